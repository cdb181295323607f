/*
 * Tests the partner editor, first on its own and then inside the main window's options pane. The
 * stand-alone tests fill the editor or type into it, then read back its getters, its duplicate
 * mark, its modified signal and the message boxes that ScriptedSeams has recorded. The restore
 * tests start from a database in which Bob and the two groups above him are deleted, type Bob's ID
 * into Alice's ID field and compare rows and tree nodes after the scripted answer. They queue the
 * answers before the key or store that raises the boxes, since a box is answered within that call.
 */
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTranslator>
#include <QtTest>

#include "DBAction.h"
#include "OptionsPartner.h"
#include "PaneFixture.h"
#include "RYManager.h"
#include "SqliteFile.h"
#include "WindowFixture.h"
#include "WindowTestMain.h"

namespace
{

QTreeWidget *treeOf(RYManager &window)
{
    return window.form().tree;
}

// Types into a line edit as a user does: every key reaches the field, which emits textEdited.
void typeInto(QLineEdit *edit, const QString &text)
{
    // Setting the focus this way selects nothing, so the keys are added at the caret; a caller
    // that wants to replace the text selects or clears it first.
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// Collects the texts of the boxes shown so far in the order they are listed, so that one
// comparison checks both their number and their wording.
QStringList boxTexts()
{
    QStringList texts;
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        texts << box.text;
    return texts;
}

// Empties the field with Backspace keys instead of clear(), because a line edit emits textEdited
// only for changes made by the user. The field has to be editable: a read-only one would ignore
// the keys and the loop would not end.
void clearByKeys(QLineEdit *edit)
{
    edit->setFocus();
    // From the end each Backspace takes one character; with the caret at the start none would go
    // and the loop would not end.
    edit->end(false);
    while (!edit->text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data is no
// test but supplies the rows with which the slot of the same name is run.
class TestOptionsPartner : public QObject
{
    Q_OBJECT

private slots:
    void getters_trimNameIdAndPasswordOnly();
    void comboBoxes_offerNoVpnMode();
    void qualityBoxFitsItsLongestTextInEveryLanguage();
    void setType_data();
    void setType();
    void typedId_marksIdOfAnotherPartner_data();
    void typedId_marksIdOfAnotherPartner();
    void readOnly_noEditIsAnnounced();
    void idKeys_lookNothingUp_andAFailedLookUpIsNoFreeId();
    void unreadMarkerFitsItsFieldInEveryLanguage();

    void restore_revivesPartnerAndGroupsInDatabaseAndTree();
    void restore_cancelPutsStoredIdBack();
    void restore_failedStore_isReportedAndAddsNoNode();
    void restore_offeredByAStoreOfAnIdNotCommitted_data();
    void restore_offeredByAStoreOfAnIdNotCommitted();
};

// Blanks around name, ID and password are dropped while inner ones stay: " 123 456 " comes back as
// "123 456". The phone field keeps its blanks, because free fields are handed back as they were
// set.
void TestOptionsPartner::getters_trimNameIdAndPasswordOnly()
{
    PaneFixture fixture;
    OptionsPartner editor;
    editor.setName(QStringLiteral("  Anna \t"));
    editor.setRYID(QStringLiteral(" 123 456 "));
    editor.setPassword(QStringLiteral(" secret "));
    editor.setFFValue(Partner::FFPhone, QStringLiteral("  +49 30 "));
    // The cast makes a field type the editor does not know; the value must be ignored here and the
    // getter must answer with a null string for the same type.
    editor.setFFValue(static_cast<Partner::CustomFieldType>(9), QStringLiteral("nowhere"));

    QCOMPARE(editor.getName(), QStringLiteral("Anna"));
    QCOMPARE(editor.getRYID(), QStringLiteral("123 456"));
    QCOMPARE(editor.getPassword(), QStringLiteral("secret"));
    QCOMPARE(editor.getFFValue(Partner::FFPhone), QStringLiteral("  +49 30 "));
    QVERIFY(editor.getFFValue(static_cast<Partner::CustomFieldType>(9)).isNull());
    QVERIFY(editor.checkForm());
}

void TestOptionsPartner::comboBoxes_offerNoVpnMode()
{
    PaneFixture fixture;
    OptionsPartner editor;
    QStringList types;
    // Text and ID are joined into one string per entry, so the comparison notices a wrong order,
    // wording or ID alike.
    for (int i = 0; i < editor.form().comboBoxType->count(); ++i)
        types << editor.form().comboBoxType->itemText(i) + QLatin1Char('=') +
                     editor.form().comboBoxType->itemData(i).toString();
    QCOMPARE(types, (QStringList{"Remote control=1", "Presentation=2", "File transfer=3"}));
    QCOMPARE(editor.form().comboBoxQuality->count(), 4);
    QCOMPARE(editor.form().comboBoxQuality->itemText(3), QStringLiteral("Custom settings"));
    // The editor is not shown in this test, so isVisible would be false for every label; isHidden
    // tells whether the label itself has been hidden.
    QVERIFY(editor.form().labelAlreadyAssignedMsg->isHidden());
    QCOMPARE(editor.form().labelFF1->text(), QStringLiteral("Contact:"));
    QCOMPARE(editor.form().labelFF8->text(), QStringLiteral("Free field 8:"));

    // An emptied box has no current entry. The getter must then answer 0, which is none of the IDs
    // 1 to 3 offered above.
    editor.form().comboBoxType->clear();
    QCOMPARE(editor.getType(), 0);
}

// Compares the drawn width of each quality text with the room the style leaves for text in the
// box, once untranslated and once for each shipped catalogue. A wider text would be cut off on
// screen.
void TestOptionsPartner::qualityBoxFitsItsLongestTextInEveryLanguage()
{
    PaneFixture fixture;
    // The empty first entry stands for the untranslated texts: nothing is loaded for it, and a
    // translator without a catalogue leaves the texts as they are.
    QStringList catalogues{QString()};
    const QDir shipped(QStringLiteral(":/RYManager/Resources/translations"));
    for (const QString &name : shipped.entryList({QStringLiteral("rymanager_*.qm")}))
        catalogues << shipped.filePath(name);
    // Guards the listing itself: with a wrong resource path only the untranslated entry would be
    // left and the loop would pass after one language. More than 7 entries means at least seven
    // catalogues besides it.
    QVERIFY(catalogues.size() > 7);

    for (const QString &catalogue : std::as_const(catalogues)) {
        QTranslator translator;
        QVERIFY(catalogue.isEmpty() || translator.load(catalogue));
        // Installed before the editor is built, so that the box is filled and laid out with the
        // translated texts.
        QCoreApplication::installTranslator(&translator);
        OptionsPartner editor;
        editor.show();
        // The width is measured only once the window is on screen, because the layout has given
        // the box its real size by then.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QComboBox *box = editor.form().comboBoxQuality;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.frame = true;
        // This is the rectangle in which the style places the current text. Frame and arrow button
        // are already taken off, so its width is what a text may use.
        const int room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                             .width();
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            QVERIFY2(box->fontMetrics().horizontalAdvance(text) <= room,
                     qPrintable(catalogue + QStringLiteral(": ") + text));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

void TestOptionsPartner::setType_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<int>("expectedQuality");

    // Both boxes show entry 2 before the call.
    QTest::newRow("an offered ID") << 3 << 3 << 3;
    // 0 and -1 both move the boxes from entry 2 to the first one, whose ID is 1 in either box.
    QTest::newRow("0 selects the first entry") << 0 << 1 << 1;
    QTest::newRow("a negative ID selects the first entry") << -1 << 1 << 1;
    // The same ID 4 is unknown to the type box, which offers 1 to 3, but known to the quality box:
    // the type stays at 2 while the quality becomes 4.
    QTest::newRow("the VPN mode leaves the type as it was") << 4 << 2 << 4;
    QTest::newRow("an ID no entry carries changes nothing") << 99 << 2 << 2;
}

void TestOptionsPartner::setType()
{
    QFETCH(int, id);
    QFETCH(int, expectedType);
    QFETCH(int, expectedQuality);
    PaneFixture fixture;
    OptionsPartner editor;
    // Starting from 2 and not from the first entry lets the rows tell "nothing changed" (2) from
    // "first entry selected" (1).
    editor.setType(2);
    editor.setQuality(2);
    editor.setType(id);
    editor.setQuality(id);
    QCOMPARE(editor.getType(), expectedType);
    QCOMPARE(editor.getQuality(), expectedQuality);
}

void TestOptionsPartner::typedId_marksIdOfAnotherPartner_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<bool>("marked");

    QTest::newRow("the partner's own ID") << "111111111" << 0 << false;
    QTest::newRow("a live partner's ID") << "333333333" << 0 << true;
    // One Backspace leaves eight digits, 33333333, which neither stored partner holds.
    QTest::newRow("one more character taken away frees it") << "333333333" << 1 << false;
    QTest::newRow("blanks around a live partner's ID") << " 333333333 " << 0 << true;
    QTest::newRow("a free ID") << "999" << 0 << false;
    QTest::newRow("emptied after a mark") << "333333333" << 9 << false;
}

// Alice is being edited while Carol holds 333333333. Each row types an ID, takes back some
// characters and commits the rest with Return, after which the flag and the label in the form must
// agree.
void TestOptionsPartner::typedId_marksIdOfAnotherPartner()
{
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(bool, marked);
    PaneFixture fixture;
    const int alice = TreeFixture::storePartner(QStringLiteral("Alice"), QStringLiteral("111111111"));
    TreeFixture::storePartner(QStringLiteral("Carol"), QStringLiteral("333333333"));
    OptionsPartner editor;
    editor.show();
    // Tells the editor whose ID is being edited, so that Alice's own row in the database does not
    // count as a duplicate.
    editor.setPartnerObjectID(alice);
    QSignalSpy modified(&editor, &OptionsPartner::modified);

    typeInto(editor.form().lineEditRelaymoID, typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(editor.form().lineEditRelaymoID, Qt::Key_Backspace);
    // The look-up belongs to Return and not to the keys before it, so the mark can be judged only
    // from here on.
    QTest::keyClick(editor.form().lineEditRelaymoID, Qt::Key_Return);

    QCOMPARE(editor.isDublicate(), marked);
    QCOMPARE(editor.form().labelAlreadyAssignedMsg->isVisible(), marked);
    // Each character typed or taken back announces one edit and Return announces none: " 333333333
    // " gives 11, and 333333333 with one Backspace gives 10.
    QCOMPARE(modified.count(), typed.size() + backspaces);
    // An ID held by a live partner is only marked in the form. The box with an offer to restore
    // belongs to the ID of a deleted partner.
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// Keys sent to fields and to a box in read-only mode must not emit modified, since a listener
// would take that for an edit to be stored.
void TestOptionsPartner::readOnly_noEditIsAnnounced()
{
    PaneFixture fixture;
    OptionsPartner editor;
    editor.show();
    editor.setReadOnlyMode(true);
    QSignalSpy modified(&editor, &OptionsPartner::modified);
    typeInto(editor.form().lineEditName, QStringLiteral("x"));
    typeInto(editor.form().lineEditRelaymoID, QStringLiteral("1"));
    typeInto(editor.form().lineEditFF3, QStringLiteral("y"));
    QTest::keyClick(editor.form().comboBoxType, Qt::Key_Down);
    QCOMPARE(modified.count(), 0);
    QVERIFY(!editor.form().comboBoxType->isEnabled());
    QVERIFY(!editor.form().comboBoxQuality->isEnabled());
    QVERIFY(editor.form().lineEditPassword->isReadOnly());

    // The same key counts once editing is allowed again, which shows that the zero above came from
    // the mode and not from a spy that hears nothing.
    editor.setReadOnlyMode(false);
    typeInto(editor.form().lineEditName, QStringLiteral("x"));
    QCOMPARE(modified.count(), 1);
}

// Keeps typing apart from looking up: keys change the text only, while Return and checkId read the
// database. A look-up refused by a lock yields Unread, which is neither free nor taken, and the
// same call finds Carol's ID once the lock is gone.
void TestOptionsPartner::idKeys_lookNothingUp_andAFailedLookUpIsNoFreeId()
{
    PaneFixture fixture;
    const int alice = TreeFixture::storePartner(QStringLiteral("Alice"), QStringLiteral("11"));
    TreeFixture::storePartner(QStringLiteral("Carol"), QStringLiteral("33"));
    OptionsPartner editor;
    editor.show();
    editor.setPartnerObjectID(alice);
    editor.setRYID(QStringLiteral("11"));
    QLineEdit *id = editor.form().lineEditRelaymoID;
    // The lock needs a connection of its own, because SQLite does not hold back the connection
    // that took it.
    SqliteFile colleague(DBObjectManager::current()->getDB().databaseName());
    // Exclusive and not immediate: the look-up to be refused is a read, and an immediate lock
    // would let it through.
    QVERIFY(colleague.exec(QStringLiteral("BEGIN EXCLUSIVE")));

    // Another user's lock refuses every statement: keys run none.
    const DBReads keys;
    // The first key replaces the selected 11, so that the field ends up holding 33.
    id->selectAll();
    typeInto(id, QStringLiteral("33"));
    QVERIFY(keys.allRead());

    // The look-up on Return fails: that is no free ID, the user who asked for it hears so once, and it is made again
    // when asked.
    QTest::keyClick(id, Qt::Key_Return);
    QVERIFY(!editor.isDublicate());
    const QStringList told{QStringLiteral("The Partner ID 33 could not be checked: the database is in use by another "
                                          "user; try again.")};
    QCOMPARE(boxTexts(), told);
    // Called directly, the check tells of its failure through the result alone; the last
    // comparison still finds just the one box raised by Return.
    QCOMPARE(editor.checkId(), OptionsPartner::IdCheck::Unread);
    colleague.exec(QStringLiteral("ROLLBACK"));
    // The text has not changed since the failed attempt, so this result shows that the failure was
    // not kept as an answer for 33.
    QCOMPARE(editor.checkId(), OptionsPartner::IdCheck::Taken);
    QVERIFY(editor.isDublicate());
    QVERIFY(editor.form().labelAlreadyAssignedMsg->isVisible());
    QCOMPARE(boxTexts(), told);
}

// The marker set by setFFUnread is the field's placeholder text, which Qt draws while the field is
// empty. It is measured against the room inside the line edit, untranslated and in each shipped
// language.
void TestOptionsPartner::unreadMarkerFitsItsFieldInEveryLanguage()
{
    PaneFixture fixture;
    QStringList catalogues{QString()};
    const QDir shipped(QStringLiteral(":/RYManager/Resources/translations"));
    for (const QString &name : shipped.entryList({QStringLiteral("rymanager_*.qm")}))
        catalogues << shipped.filePath(name);
    // Fails when fewer than seven catalogues are found, which would otherwise let the loop pass
    // with languages left out.
    QVERIFY(catalogues.size() > 7);

    for (const QString &catalogue : std::as_const(catalogues)) {
        QTranslator translator;
        QVERIFY(catalogue.isEmpty() || translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
        OptionsPartner editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setFFUnread(Partner::FFContact);
        QLineEdit *field = editor.form().lineEditFF1;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        // initFrom leaves the frame width at 0; the style needs it to work out the contents
        // rectangle, and without it the room would come out too large.
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QMargins margins = field->textMargins();
        // A line edit keeps two pixels free on each side of its text.
        const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() -
                         margins.left() - margins.right() - 4;
        const QString marker = field->placeholderText();
        // An empty marker would fit into any field, so the width check proves something only after
        // this one.
        QVERIFY(!marker.isEmpty());
        QVERIFY2(field->fontMetrics().horizontalAdvance(marker) <= room,
                 qPrintable(catalogue + QStringLiteral(": ") + marker));
        QCoreApplication::removeTranslator(&translator);
    }
}

namespace
{

// Holds the rows for the restore tests: Alice is live, while Bob lies in the deleted group Old
// inside the deleted group Archive. Reviving him therefore has to revive two groups as well. The
// members keep the row IDs for the checks afterwards.
struct RestoreFixture
{
    RestoreFixture()
    {
        // The order follows the nesting, since each row needs the ID of the group it lies in:
        // Archive, then Old, then Bob.
        archive = TreeFixture::storeGroup(QStringLiteral("Archive"), -1, true);
        old = TreeFixture::storeGroup(QStringLiteral("Old"), archive, true);
        alice = TreeFixture::storePartner(QStringLiteral("Alice"), QStringLiteral("111111111"));
        bob = TreeFixture::storePartner(QStringLiteral("Bob"), QStringLiteral("222222222"), old, true);
        // Comes last, so that the rows are stored before a test builds its window.
        fixture.readyForWindow();
    }

    // As a member it is constructed before the constructor body runs and so exists when the first
    // row is stored.
    WindowFixture fixture;
    int archive = 0;
    int old = 0;
    int alice = 0;
    int bob = 0;
};

// Shows Alice's "Common" page in the window's pane and types Bob's ID into her ID field, and Return when committed.
OptionsPartner *typeBobsIdIntoAlice(RYManager &window, bool committed = true)
{
    QTreeWidget *tree = treeOf(window);
    RYTreeWidgetItem *alice = TreeDump::findNode(tree, QStringLiteral("Alice (111111111)"));
    tree->setCurrentItem(alice);
    OptionsTab *pane = window.form().optionsWidget;
    // The pane may take over the selected node only from the event loop, and keys sent too early
    // would edit another node. A timeout yields a null pointer, which the callers check before
    // they go on.
    if (!QTest::qWaitFor([&]() { return pane->shownItem() == alice; }))
        return nullptr;
    // A field on a hidden page cannot take the focus, so the partner page is brought to the front
    // before the keys.
    pane->tabs()->setCurrentWidget(pane->form().tab_partner);
    OptionsPartner *editor = pane->form().widgetPartner;
    clearByKeys(editor->form().lineEditRelaymoID);
    typeInto(editor->form().lineEditRelaymoID, QStringLiteral("222222222"));
    // Without Return the ID stays typed but not looked up, which leaves the offer to the next
    // store.
    if (committed)
        QTest::keyClick(editor->form().lineEditRelaymoID, Qt::Key_Return);
    return editor;
}

} // namespace

// Return on a deleted partner's ID raises the question, Yes revives Bob with his two groups, and a
// second box reports it. The test follows this through the boxes, the IsDeleted columns and the
// tree, and then checks that the pane moves to Bob without giving Alice his ID.
void TestOptionsPartner::restore_revivesPartnerAndGroupsInDatabaseAndTree()
{
    RestoreFixture restore;
    RYManager window;
    // Declared after the window and therefore destroyed before it, while the window it was given
    // still exists.
    ClosedAtEnd closed(window);
    window.show();
    // The answers are used up in the order of the boxes: Yes for the question, Ok for the report.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes, QMessageBox::Ok});
    OptionsPartner *editor = typeBobsIdIntoAlice(window);
    QVERIFY(editor);

    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Relaymo Manager"));
    QCOMPARE(boxes.at(0).text, QStringLiteral("The RelaymoID cannot be changed to 222222222, because a partner "
                                              "with "
                                              "this ID already exists in the database that has been deleted.\n\nDo "
                                              "you want to restore the deleted partner?"));
    QCOMPARE(boxes.at(1).text, QStringLiteral("The partner\nBob - 222222222\nhas been restored."));

    QCOMPARE(TreeRecords::column("Partner", "IsDeleted", restore.bob).toInt(), 0);
    QCOMPARE(TreeRecords::column("PartnerGroup", "IsDeleted", restore.old).toInt(), 0);
    QCOMPARE(TreeRecords::column("PartnerGroup", "IsDeleted", restore.archive).toInt(), 0);
    // The indent of two blanks per level shows the depth at which the nodes were added: Archive
    // has two, Old four and Bob six.
    QStringList texts = TreeDump::visibleTexts(treeOf(window));
    QVERIFY2(texts.contains(QStringLiteral("  Archive")) && texts.contains(QStringLiteral("    Old")) &&
                 texts.contains(QStringLiteral("      Bob (222222222)")),
             qPrintable(texts.join(QLatin1Char('\n'))));

    // Alice keeps her own ID; the pane then moves on to Bob, storing Alice's edits on the way.
    QCOMPARE(editor->getRYID(), QStringLiteral("111111111"));
    QVERIFY(!editor->isDublicate());
    OptionsTab *pane = window.form().optionsWidget;
    // The move to Bob is still pending when the key press returns, which is why Alice's ID could
    // be read above. This check lets the event loop run until the pane has moved.
    QTRY_COMPARE(pane->shownItem(), TreeDump::findNode(treeOf(window), QStringLiteral("Bob (222222222)")));
    QCOMPARE(editor->getRYID(), QStringLiteral("222222222"));
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 2);
    // Alice's ID is read from the table, since the editor shows Bob by now.
    QSqlQuery aliceId = MainConnection::run(QStringLiteral("SELECT Address FROM Relaymo WHERE Partner_ID=:p"),
                                            {{QStringLiteral(":p"), restore.alice}});
    QVERIFY(aliceId.next());
    QCOMPARE(aliceId.value(0).toString(), QStringLiteral("111111111"));
}

// Cancel leaves Bob deleted and without a node. The typed ID gives way to the one stored for
// Alice, which also takes the duplicate mark away.
void TestOptionsPartner::restore_cancelPutsStoredIdBack()
{
    RestoreFixture restore;
    RYManager window;
    ClosedAtEnd closed(window);
    window.show();
    ScriptedSeams::answerMessageBoxes({QMessageBox::Cancel});
    OptionsPartner *editor = typeBobsIdIntoAlice(window);
    QVERIFY(editor);
    QSignalSpy modified(editor, &OptionsPartner::modified);

    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(editor->getRYID(), QStringLiteral("111111111"));
    QVERIFY(!editor->isDublicate());
    QVERIFY(editor->form().labelAlreadyAssignedMsg->isHidden());
    QCOMPARE(TreeRecords::column("Partner", "IsDeleted", restore.bob).toInt(), 1);
    QVERIFY(!TreeDump::findNode(treeOf(window), QStringLiteral("Bob (222222222)")));
    Q_UNUSED(modified);
}

// The user agrees, but the update of Bob's row fails. The second box must then be an error, and
// neither the database nor the tree may show a part of the restore.
void TestOptionsPartner::restore_failedStore_isReportedAndAddsNoNode()
{
    RestoreFixture restore;
    RYManager window;
    ClosedAtEnd closed(window);
    window.show();
    // The WHEN clause limits the refusal to rows named Bob, so other partners can still be stored.
    // It is set up before the Return that starts the restore.
    MainConnection::run(QStringLiteral("CREATE TRIGGER refuseRevival BEFORE UPDATE ON Partner WHEN NEW.Name = "
                                       "'Bob' "
                                       "BEGIN SELECT RAISE(ABORT, 'partner rows are locked'); END"));
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes, QMessageBox::Ok});
    OptionsPartner *editor = typeBobsIdIntoAlice(window);
    QVERIFY(editor);

    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(1).text, QStringLiteral("The partner\nBob - 222222222\ncould not be "
                                              "restored. Nothing was changed."));
    QCOMPARE(TreeRecords::column("Partner", "IsDeleted", restore.bob).toInt(), 1);
    // The trigger sits on Partner alone and would not have stopped the groups. Had they been
    // revived before Bob failed, these columns would read 0.
    QCOMPARE(TreeRecords::column("PartnerGroup", "IsDeleted", restore.old).toInt(), 1);
    QCOMPARE(TreeRecords::column("PartnerGroup", "IsDeleted", restore.archive).toInt(), 1);
    QVERIFY(!TreeDump::findNode(treeOf(window), QStringLiteral("Bob (222222222)")));
    // The typed ID still belongs to the deleted partner, so Alice is not stored with it.
    QVERIFY(editor->isDublicate());
}

// Each row pairs the answer to the offer with the value Bob's IsDeleted must have afterwards.
void TestOptionsPartner::restore_offeredByAStoreOfAnIdNotCommitted_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("bobDeleted");
    QTest::newRow("restored") << int(QMessageBox::Yes) << 0;
    QTest::newRow("cancelled") << int(QMessageBox::Cancel) << 1;
}

// A store (F5, a new partner, closing) that meets the typed ID before any Return makes the same offer as Return.
void TestOptionsPartner::restore_offeredByAStoreOfAnIdNotCommitted()
{
    QFETCH(int, answer);
    QFETCH(int, bobDeleted);
    RestoreFixture restore;
    RYManager window;
    ClosedAtEnd closed(window);
    window.show();
    ScriptedSeams::answerMessageBoxes({QMessageBox::StandardButton(answer), QMessageBox::Ok});
    OptionsPartner *editor = typeBobsIdIntoAlice(window, false);
    QVERIFY(editor);
    // Typing alone must not raise the offer, so the boxes seen below come from the store.
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());

    window.form().optionsWidget->storeObject();
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QVERIFY(!boxes.isEmpty());
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("The RelaymoID cannot be changed to 222222222")),
             qPrintable(boxes.at(0).text));
    // A restore shows the offer and then the report, which makes two boxes. A cancel ends after
    // the offer, and the Ok queued behind it stays unused.
    QCOMPARE(boxes.size(), bobDeleted ? 1 : 2);
    QCOMPARE(TreeRecords::column("Partner", "IsDeleted", restore.bob).toInt(), bobDeleted);
    // Neither answer gives Alice the typed ID: field and table both hold 111111111 afterwards.
    QCOMPARE(editor->getRYID(), QStringLiteral("111111111"));
    QCOMPARE(MainConnection::scalar(QStringLiteral("SELECT Address FROM Relaymo WHERE Partner_ID=:p"),
                                    {{QStringLiteral(":p"), restore.alice}})
                 .toString(),
             QStringLiteral("111111111"));
}

// The moc output is included below because a class with Q_OBJECT that is defined in a source file
// needs its generated code in that same file.
RYM_WINDOW_TEST_MAIN(TestOptionsPartner)
#include "tst_optionspartner.moc"

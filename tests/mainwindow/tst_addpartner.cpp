/*
 * Drives the new-partner dialog, first alone and then through the main window, against a test
 * database. The dialog tests read its widgets and the partner that OK builds; the window tests
 * store rows, close the database, build the window, select a tree node and call addPartner(). The
 * dialog is then answered by a callback that types the entry kept in three globals, so enter() has
 * to run before addPartner(). Results are checked in the database rows, in the tree and in the
 * message boxes recorded meanwhile. Changes by a second user are made with the window already
 * open, which leaves its tree behind the database.
 */
#include <QtTest>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AddPartnerForm.h"
#include "OptionsTab.h"
#include "LaunchFixture.h"
#include "RYManager.h"
#include "RelaymoConnection.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "TestProfile.h"
#include "WindowTestMain.h"

using namespace LaunchFixture;

namespace
{
// Looks a widget up by its object name among all descendants of the parent. The result is null
// when either the name or the type T does not fit, and the callers use it unchecked, so the names
// given here must follow the dialog's own.
template <typename T> T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

// What the user types into the new-partner dialog before pressing OK.
QString enteredAlias;
// The dialog callback receives nothing but the dialog, so the entry travels through these globals.
// enter() sets all three together, so nothing is left over from an entry before.
QString enteredId;
bool enteredNotKnown = false;

// Writes into the widgets as a user would, but does not press a button. The box is ticked last, so
// that an ID typed beforehand is still in the field when the tick takes effect.
void fillForm(QDialog &dialog, const QString &alias, const QString &id, bool notKnown)
{
    child<QLineEdit>(dialog, "lineEditAlias")->setText(alias);
    child<QLineEdit>(dialog, "lineEditPartnerID")->setText(id);
    child<QCheckBox>(dialog, "checkBoxPartnerID")->setChecked(notKnown);
}

// Shown again after the entry was refused, the dialog holds it still; the user gives up then.
int answerNewPartner(QDialog &dialog)
{
    // The count includes the dialog being answered now. Without this branch a refused entry would
    // be typed and confirmed again each time the dialog came back, and addPartner() would not
    // return.
    if (ScriptedSeams::dialogCount() > 1) {
        child<QPushButton>(dialog, "buttonCancel")->click();
        return dialog.result();
    }
    fillForm(dialog, enteredAlias, enteredId, enteredNotKnown);
    // click() runs the dialog's handler before it returns, so result() already holds the outcome
    // and can be handed back as the answer of the dialog.
    child<QPushButton>(dialog, "buttonOK")->click();
    return dialog.result();
}

// Fills in an entry that OK would accept before cancelling, so that Cancel alone can be the reason
// why nothing is stored.
int cancelNewPartner(QDialog &dialog)
{
    fillForm(dialog, QStringLiteral("Someone"), QStringLiteral("123"), false);
    child<QPushButton>(dialog, "buttonCancel")->click();
    return dialog.result();
}

// Prepares the answer for the dialogs that the next addPartner() opens. A test that adds two
// partners calls it before each, and relies on the dialog count starting anew, as the second
// dialog would be cancelled otherwise.
void enter(const QString &alias, const QString &id, bool notKnown = false)
{
    enteredAlias = alias;
    enteredId = id;
    enteredNotKnown = notKnown;
    ScriptedSeams::answerDialogs(answerNewPartner);
}

// Compares with the ID as it is stored, so a test that enters "123 456 789" has to ask for
// "123456789". With several matches the highest address row comes first; with no match the empty
// result becomes 0, which stands for no such partner.
int partnerWithAddress(const QString &address)
{
    return scalar(QStringLiteral("SELECT Partner_ID FROM Relaymo WHERE Address = :address ORDER BY ID DESC"),
                  {{QStringLiteral(":address"), address}})
        .toInt();
}

// Takes the highest ID for the newest row, which holds as long as the IDs grow with each partner
// stored.
int newestPartner()
{
    return scalar(QStringLiteral("SELECT MAX(ID) FROM Partner")).toInt();
}

// Gives the texts in the order in which the boxes were shown. Nothing is cleared by reading, so
// comparing with the same list twice shows that no box was added in between.
QStringList boxTexts()
{
    QStringList texts;
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        texts << box.text;
    return texts;
}

// Stores one connection for the partner. A connection refers to the address row and not to the
// partner, hence the lookup first. The partner needs an address row already, otherwise the lookup
// gives 0 and the connection would hang on nothing.
int storeConnection(int partnerId)
{
    const int address =
        scalar(QStringLiteral("SELECT ID FROM Relaymo WHERE Partner_ID = :id"), {{QStringLiteral(":id"), partnerId}})
            .toInt();
    RelaymoConnection connection;
    connection.Start = QDateTime(QDate(2011, 12, 1), QTime(9, 0));
    connection.Finish = QDateTime(QDate(2011, 12, 1), QTime(10, 0));
    connection.Hash = 4711;
    connection.Relaymo_ID = address;
    connection.Store(false);
    return connection.ID;
}
} // namespace

// The new-partner dialog and what the main window makes of its entry: a new partner, the adoption
// of an unknown one, the notice for a known one, the revival of a hidden one.
class TestAddPartner : public QObject
{
    Q_OBJECT

private slots:
    void formShowsFinalTexts();
    void idFieldFollowsNotKnown();
    // QtTest takes a slot ending in _data as the source of rows for the test of the same name and
    // runs that test once for each row.
    void okBuildsPartner_data();
    void okBuildsPartner();
    void newIdCreatesPartnerInSelectedGroup();
    void partnerSelectedAddsNoPartner();
    void emptyAliasNamesNewPartner();
    void cancelledDialogStoresNothing();
    void notKnownNeverRevivesPartnerWithoutId();
    void unknownPartnerIsAdopted();
    void namedPartnerIsReportedAndSelected();
    void deletedPartnerIsRevivedWithConnections();
    void partnerBelowDeletedGroupIsRevived();
    void liveColleaguePartnerIsNotTakenOver();
    void liveUnknownPartnerStoredMeanwhileIsAdopted();
    void shownPartnerDeletedMeanwhileIsRevivedOnce();
    void colleaguePartnerWhilePaneEditsAreRefused_data();
    void colleaguePartnerWhilePaneEditsAreRefused();
    void refusedStoreNamesTheReason_data();
    void refusedStoreNamesTheReason();
};

void TestAddPartner::formShowsFinalTexts()
{
    TestProfile profile;
    profile.initSettings();
    AddPartnerForm form(nullptr, -1);
    QCOMPARE(form.windowTitle(), QStringLiteral("New partner"));
    QCOMPARE(child<QLabel>(form, "labelAlias")->text(), QStringLiteral("Alias:"));
    QCOMPARE(child<QLabel>(form, "labelPartnerID")->text(), QStringLiteral("Partner ID:"));
    QCOMPARE(child<QCheckBox>(form, "checkBoxPartnerID")->text(), QStringLiteral("Not known"));
    QPushButton *ok = child<QPushButton>(form, "buttonOK");
    QPushButton *cancel = child<QPushButton>(form, "buttonCancel");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(ok->isDefault());
    auto *row = form.findChild<QHBoxLayout *>(QStringLiteral("hlOKCancel"));
    QVERIFY(row);
    // The position in the row layout is what puts OK after Cancel; a higher index means further
    // along the row.
    QVERIFY(row->indexOf(ok) > row->indexOf(cancel));
    QCOMPARE(child<QLineEdit>(form, "lineEditPartnerID")->maxLength(), 20);
    QVERIFY(form.isModal());
    QVERIFY(form.minimumSize().width() >= 285 && form.minimumSize().height() >= 120);
}

// Ticking "Not known" disables the ID field but must leave its text alone, so that a user who
// unticks the box gets the typed ID back.
void TestAddPartner::idFieldFollowsNotKnown()
{
    TestProfile profile;
    profile.initSettings();
    AddPartnerForm form(nullptr, -1);
    auto *id = child<QLineEdit>(form, "lineEditPartnerID");
    auto *notKnown = child<QCheckBox>(form, "checkBoxPartnerID");
    id->setText(QStringLiteral("123"));
    QVERIFY(id->isEnabled());
    notKnown->setChecked(true);
    QVERIFY(!id->isEnabled());
    QCOMPARE(id->text(), QStringLiteral("123"));
    notKnown->setChecked(false);
    QVERIFY(id->isEnabled());
}

// Each row is an entry followed by what OK must make of it. In the refused rows the name and
// address are placeholders, since the test returns before it reads them.
void TestAddPartner::okBuildsPartner_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("notKnown");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");

    QTest::newRow("ID with blanks between digit groups") << "Anna" << " 123 456 789 " << false << true << "Anna"
                                                        << "123456789";
    QTest::newRow("ID with tabs") << "Anna" << "\t12\t34" << false << true << "Anna" << "1234";
    // The literals are split after each escape because a hex escape in C++ takes in every hex
    // digit that follows: written in one piece, the digits 456 would become part of the escape for
    // the second byte.
    QTest::newRow("ID with no-break spaces") << "Anna" << QString::fromUtf8("123\xC2\xA0" "456\xC2\xA0" "789")
                                            << false << true << "Anna" << "123456789";
    // The bytes are the UTF-8 form of U+2003, a space outside Latin-1. Together with the rows
    // around it this requires Unicode white space to be removed, not just blanks and tabs.
    QTest::newRow("ID with an em space") << "Anna" << QString::fromUtf8("123\xE2\x80\x83" "456") << false << true
                                         << "Anna" << "123456";
    QTest::newRow("ID with ideographic spaces around it")
        << "Anna" << QString::fromUtf8("\xE3\x80\x80" "123456\xE3\x80\x80") << false << true << "Anna"
        << "123456";
    // An ID is judged after its spaces are removed: two no-break spaces leave an empty text, which
    // is refused just as an empty field is.
    QTest::newRow("ID of no-break spaces only refused") << "Dora" << QString::fromUtf8("\xC2\xA0\xC2\xA0") << false
                                                       << false << "" << "";
    // White space is the only thing taken out. Dashes stay, so "12-345-678" and "12345678" are
    // different addresses.
    QTest::newRow("ID with dashes is kept as typed") << "Anna" << "12-345-678" << false << true << "Anna"
                                                    << "12-345-678";
    QTest::newRow("alias trimmed") << "  Bert  " << "5" << false << true << "Bert" << "5";
    QTest::newRow("empty alias") << "" << "5" << false << true << "New partner" << "5";
    QTest::newRow("alias of blanks") << "   " << "5" << false << true << "New partner" << "5";
    QTest::newRow("alias with markup and emoji") << QString::fromUtf8("<b>Zo\xC3\xAB</b> \xF0\x9F\x98\x80") << "5"
                                                 << false << true
                                                 << QString::fromUtf8("<b>Zo\xC3\xAB</b> \xF0\x9F\x98\x80") << "5";
    QTest::newRow("Not known without ID") << "Carl" << "" << true << true << "Carl" << "";
    // The tick decides, not the text: the field still holds 999, yet the partner gets an empty
    // address.
    QTest::newRow("Not known wins over a typed ID") << "Carl" << "999" << true << true << "Carl" << "";
    QTest::newRow("empty ID refused") << "Dora" << "" << false << false << "" << "";
    QTest::newRow("ID of blanks only refused") << "Dora" << "    " << false << false << "" << "";
}

// Calls CheckForm() directly and then presses OK. For a refused entry both together may show a
// single box, so the check asked on its own has to stay silent if the button is to give the
// warning.
void TestAddPartner::okBuildsPartner()
{
    QFETCH(QString, alias);
    QFETCH(QString, id);
    QFETCH(bool, notKnown);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    QFETCH(QString, address);

    TestProfile profile;
    profile.initSettings();
    AddPartnerForm form(nullptr, 17);
    fillForm(form, alias, id, notKnown);
    QCOMPARE(form.CheckForm(), accepted);
    child<QPushButton>(form, "buttonOK")->click();

    if (!accepted) {
        // The form is not run here, and a QDialog starts with the result Rejected. The value
        // therefore tells that OK did not accept the form, not that somebody cancelled it.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(!form.getPartner());
        QCOMPARE(boxTexts(), QStringList({"Please verify your details."}));
        QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Warning);
        return;
    }
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    // The partner belongs to the caller once it is fetched, so the test takes it over and frees
    // it.
    std::unique_ptr<Partner> partner(form.getPartner());
    QVERIFY(partner);
    QCOMPARE(partner->Name, name);
    // The group number given to the constructor, 17, must arrive in the partner unchanged; no such
    // group is stored for it.
    QCOMPARE(partner->PartnerGroup_ID, 17);
    QVERIFY(!partner->IsDeleted);
    QVERIFY(partner->IsEmpty());
    QVERIFY(partner->addressRecord);
    QCOMPARE(partner->addressRecord->Address, address);
    QCOMPARE(partner->addressRecord->Password, QString());
    QCOMPARE(partner->addressRecord->M_ID, 1);
    QCOMPARE(partner->addressRecord->Q_ID, 1);
}

void TestAddPartner::newIdCreatesPartnerInSelectedGroup()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int group = storeGroup(QStringLiteral("Customers"));
    // The window's start-up guard ends the process when the database is open already. Storing the
    // group opened it, so it has to be closed before the window is built; the other tests that
    // prepare rows do the same.
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    // addPartner() takes the target group from the selection, so whatever the window selected at
    // its start has to go first.
    tree->clearSelection();
    groupNode(tree, group)->setSelected(true);
    const int before = partnerCount();
    enter(QStringLiteral("Anna"), QStringLiteral("123 456 789"));
    window.addPartner();

    QCOMPARE(partnerCount(), before + 1);
    const int id = partnerWithAddress(QStringLiteral("123456789"));
    const QVariantMap row = partnerRow(id);
    QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("Anna"));
    QCOMPARE(row.value(QStringLiteral("PartnerGroup_ID")).toInt(), group);
    QCOMPARE(row.value(QStringLiteral("IsDeleted")).toInt(), 0);
    RYTreeWidgetItem *node = partnerNode(tree, id);
    QVERIFY(node);
    // The qualified call asks for the parent that Qt itself keeps, which is the node's real place
    // in the tree.
    QCOMPARE(node->QTreeWidgetItem::parent(), groupNode(tree, group));
    QVERIFY(node->isSelected());
}

// With a partner selected, addPartner() must return before it opens a dialog. An entry is prepared
// all the same: should the dialog open, Bert would be stored and the counts below would show it.
void TestAddPartner::partnerSelectedAddsNoPartner()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int group = storeGroup(QStringLiteral("Customers"));
    const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), QString(), group);
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    tree->clearSelection();
    partnerNode(tree, anna)->setSelected(true);
    const int before = partnerCount();
    enter(QStringLiteral("Bert"), QStringLiteral("2"));
    // The entry is not offered for a partner, and an entry still offered for the node selected before does nothing.
    window.addPartner();

    QCOMPARE(ScriptedSeams::dialogCount(), 0);
    QCOMPARE(partnerCount(), before);
    QCOMPARE(partnerWithAddress(QStringLiteral("2")), 0);
}

void TestAddPartner::emptyAliasNamesNewPartner()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    DBObjectManager::dispose();

    RYManager window;
    enter(QString(), QStringLiteral("31"));
    window.addPartner();
    QCOMPARE(partnerRow(partnerWithAddress(QStringLiteral("31"))).value(QStringLiteral("Name")).toString(),
             QStringLiteral("New partner"));
}

void TestAddPartner::cancelledDialogStoresNothing()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    DBObjectManager::dispose();

    RYManager window;
    const int before = partnerCount();
    ScriptedSeams::answerDialogs(cancelNewPartner);
    window.addPartner();
    // Exactly one dialog proves that the cancel path was really taken; an unchanged partner count
    // alone would also result if no dialog had opened.
    QCOMPARE(ScriptedSeams::dialogCount(), 1);
    QCOMPARE(partnerCount(), before);
}

// A partner entered as "Not known" has no ID to be recognised by, so it must become a new row each
// time. Eve and Zed are the two wrong matches on offer, one deleted and open to revival, one live
// and open to being reported as known.
void TestAddPartner::notKnownNeverRevivesPartnerWithoutId()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    // Stored IDs that are empty texts, not NULL: an empty entered ID would match them.
    const QString emptyId = QString(QLatin1String(""));
    const int eve = storePartner(QStringLiteral("Eve"), emptyId);
    deleteAsOtherUser(eve);
    const int zed = storePartner(QStringLiteral("Zed"), emptyId);
    // Makes sure that the two rows which could be matched by mistake exist; without them the test
    // would pass without testing anything.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM Relaymo WHERE Address = ''")).toInt(), 2);
    DBObjectManager::dispose();

    RYManager window;
    const int before = partnerCount();
    // The typed 123 is dropped because of the tick, so Fred is stored without an ID just like
    // Gina, who leaves the field empty.
    enter(QStringLiteral("Fred"), QStringLiteral("123"), true);
    window.addPartner();
    // Fred is selected now; the next partner goes below the root as well.
    window.form().tree->clearSelection();
    window.getRootItem()->setSelected(true);
    enter(QStringLiteral("Gina"), QString(), true);
    window.addPartner();

    QCOMPARE(partnerCount(), before + 2);
    QCOMPARE(partnerRow(eve).value(QStringLiteral("IsDeleted")).toInt(), 1);
    QCOMPARE(partnerRow(eve).value(QStringLiteral("Name")).toString(), QStringLiteral("Eve"));
    QCOMPARE(partnerRow(zed).value(QStringLiteral("Name")).toString(), QStringLiteral("Zed"));
    const int gina = newestPartner();
    QCOMPARE(partnerRow(gina).value(QStringLiteral("Name")).toString(), QStringLiteral("Gina"));
    QCOMPARE(partnerRow(gina).value(QStringLiteral("Address")).toString(), QString());
    // Fred was stored directly before Gina with nothing in between, so his ID is one below hers.
    QCOMPARE(partnerRow(gina - 1).value(QStringLiteral("Name")).toString(), QStringLiteral("Fred"));
    QVERIFY(partnerNode(window.form().tree, gina));
    QCOMPARE(partnerNode(window.form().tree, gina)->QTreeWidgetItem::parent(), window.getRootItem());
}

// A partner that has an ID but no name is listed below the window's node for unknown partners.
// Entering its ID with a name must fill in that row and move its node to the selected group,
// without storing a second partner.
void TestAddPartner::unknownPartnerIsAdopted()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int group = storeGroup(QStringLiteral("Customers"));
    const int unknown = storePartner(QString(), QStringLiteral("555"), QStringLiteral("pw"));
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    QCOMPARE(partnerNode(tree, unknown)->QTreeWidgetItem::parent(), window.getUnknownItem());
    // Another user writes a note meanwhile; the adoption must not undo it.
    changeAsOtherUser(unknown, [](Partner &partner) { partner.Notes = QStringLiteral("note from elsewhere"); });
    tree->clearSelection();
    groupNode(tree, group)->setSelected(true);
    const int before = partnerCount();
    // The blank is removed before the search, so "5 55" finds the partner stored as "555".
    enter(QStringLiteral("Bob"), QStringLiteral("5 55"));
    window.addPartner();

    QCOMPARE(partnerCount(), before);
    const QVariantMap row = partnerRow(unknown);
    QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("Bob"));
    QCOMPARE(row.value(QStringLiteral("PartnerGroup_ID")).toInt(), group);
    QCOMPARE(row.value(QStringLiteral("Notes")).toString(), QStringLiteral("note from elsewhere"));
    // The node must have moved: a count of two would mean that the old one stayed below the
    // unknown partners.
    QCOMPARE(partnerNodeCount(tree, unknown), 1);
    RYTreeWidgetItem *node = partnerNode(tree, unknown);
    QCOMPARE(node->QTreeWidgetItem::parent(), groupNode(tree, group));
    QCOMPARE(node->text(0), QStringLiteral("Bob (555)"));
    // The partner alone, so that the detail pane shows it rather than the group selected before.
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{node});
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// A live partner with a name keeps its name and group. The entry is dropped, a box says that the
// ID is taken, and the selection goes to the partner found.
void TestAddPartner::namedPartnerIsReportedAndSelected()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int group = storeGroup(QStringLiteral("Customers"));
    const int carl = storePartner(QStringLiteral("Carl"), QStringLiteral("777"), QString(), group);
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    tree->clearSelection();
    groupNode(tree, group)->setSelected(true);
    const int before = partnerCount();
    enter(QStringLiteral("Other"), QStringLiteral("7 7 7"));
    window.addPartner();

    QCOMPARE(partnerCount(), before);
    QCOMPARE(boxTexts(), QStringList({"There is already a partner with this id"}));
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Relaymo Manager"));
    QCOMPARE(partnerRow(carl).value(QStringLiteral("Name")).toString(), QStringLiteral("Carl"));
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{partnerNode(tree, carl)});
    // Selection and current item are separate in a Qt tree, so both are checked; keyboard moves
    // start from the current item.
    QCOMPARE(tree->currentItem(), partnerNode(tree, carl));
}

// The ID is in the database but not yet in this window's tree. The search must therefore reach the
// database, as a look at the nodes alone would lead to a second partner with the same ID.
void TestAddPartner::liveColleaguePartnerIsNotTakenOver()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int mine = storeGroup(QStringLiteral("Mine"));
    const int theirs = storeGroup(QStringLiteral("Theirs"));
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    // A colleague stores a partner with this ID after this tree was built.
    const int colleague = storePartner(QStringLiteral("Colleague's"), QStringLiteral("4711"), QString(), theirs);
    // Confirms the starting point: the row was stored behind the window's back and has no node
    // yet.
    QVERIFY(!partnerNode(tree, colleague));
    tree->clearSelection();
    groupNode(tree, mine)->setSelected(true);
    const int before = partnerCount();
    enter(QStringLiteral("My partner"), QStringLiteral("47 11"));
    window.addPartner();

    QCOMPARE(partnerCount(), before);
    const QVariantMap row = partnerRow(colleague);
    QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("Colleague's"));
    QCOMPARE(row.value(QStringLiteral("PartnerGroup_ID")).toInt(), theirs);
    QCOMPARE(boxTexts(), QStringList({"There is already a partner with this id"}));
    // The tree is brought up to date and shows the colleague's partner, selected alone.
    QCOMPARE(partnerNodeCount(tree, colleague), 1);
    QCOMPARE(partnerNode(tree, colleague)->QTreeWidgetItem::parent(), groupNode(tree, theirs));
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{partnerNode(tree, colleague)});
}

// Differs from the colleague's named partner only in the missing name, and that decides the
// outcome: the row is adopted into the selected group and no box appears.
void TestAddPartner::liveUnknownPartnerStoredMeanwhileIsAdopted()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int mine = storeGroup(QStringLiteral("Mine"));
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    // An import stores a nameless partner for a new ID after this tree was built.
    const int imported = storePartner(QString(), QStringLiteral("4712"));
    tree->clearSelection();
    groupNode(tree, mine)->setSelected(true);
    const int before = partnerCount();
    enter(QStringLiteral("Imported"), QStringLiteral("4712"));
    window.addPartner();

    QCOMPARE(partnerCount(), before);
    const QVariantMap row = partnerRow(imported);
    QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("Imported"));
    QCOMPARE(row.value(QStringLiteral("PartnerGroup_ID")).toInt(), mine);
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    QCOMPARE(partnerNodeCount(tree, imported), 1);
    QCOMPARE(partnerNode(tree, imported)->QTreeWidgetItem::parent(), groupNode(tree, mine));
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{partnerNode(tree, imported)});
}

// Deleting only sets IsDeleted, so the row, its address and its connections are still there.
// Entering the ID again must clear the mark and take over the new name and group, instead of
// storing a partner without that past.
void TestAddPartner::deletedPartnerIsRevivedWithConnections()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int group = storeGroup(QStringLiteral("Customers"));
    const int dora = storePartner(QStringLiteral("Dora"), QStringLiteral("888"), QStringLiteral("pw"));
    const int connection = storeConnection(dora);
    QVERIFY(connection > 0);
    deleteAsOtherUser(dora);
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    QVERIFY(!partnerNode(tree, dora));
    tree->clearSelection();
    groupNode(tree, group)->setSelected(true);
    const int before = partnerCount();
    enter(QStringLiteral("Dora Two"), QStringLiteral("888"));
    window.addPartner();

    QCOMPARE(partnerCount(), before);
    const QVariantMap row = partnerRow(dora);
    QCOMPARE(row.value(QStringLiteral("IsDeleted")).toInt(), 0);
    QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("Dora Two"));
    QCOMPARE(row.value(QStringLiteral("PartnerGroup_ID")).toInt(), group);
    // Reads the partner through the manager with deleted ones left out, so getting one at all
    // shows that it counts as live again.
    std::unique_ptr<Partner> stored(DBObjectManager::current()->getPartnerByID(dora, DBObjectManager::ExcludeDeleted));
    QVERIFY(stored);
    // The entry carries no password, so "pw" can only come from the old address row, which must
    // not be overwritten by an empty one.
    QCOMPARE(stored->addressRecord->Password, QStringLiteral("pw"));
    // Follows the connection to its address row and from there to the partner. The answer is dora
    // only if both the address row and the link to it survived the revival.
    QCOMPARE(scalar(QStringLiteral("SELECT Relaymo.Partner_ID FROM RelaymoConnection INNER JOIN Relaymo ON "
                                   "Relaymo.ID = RelaymoConnection.Relaymo_ID WHERE RelaymoConnection.ID = :id"),
                    {{QStringLiteral(":id"), connection}})
                 .toInt(),
             dora);
    QCOMPARE(partnerNodeCount(tree, dora), 1);
    QCOMPARE(partnerNode(tree, dora)->QTreeWidgetItem::parent(), groupNode(tree, group));
}

// Hans is not deleted himself, only his group is. Although he has a name, entering his ID moves
// and renames him without the box that a named partner in a live group brings.
void TestAddPartner::partnerBelowDeletedGroupIsRevived()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int group = storeGroup(QStringLiteral("Former customers"));
    const int hans = storePartner(QStringLiteral("Hans"), QStringLiteral("999"), QString(), group);
    {
        std::unique_ptr<PartnerGroup> deleted(DBObjectManager::current()->getPartnerGroupByID(group));
        QVERIFY(deleted);
        deleted->Delete();
    }
    const int target = storeGroup(QStringLiteral("Current customers"));
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    // Shown below the root, so that a live partner is never out of sight.
    QCOMPARE(partnerNode(tree, hans)->QTreeWidgetItem::parent(), window.getRootItem());
    tree->clearSelection();
    groupNode(tree, target)->setSelected(true);
    const int before = partnerCount();
    enter(QStringLiteral("Hans B"), QStringLiteral("999"));
    window.addPartner();

    QCOMPARE(partnerCount(), before);
    QCOMPARE(partnerRow(hans).value(QStringLiteral("PartnerGroup_ID")).toInt(), target);
    QCOMPARE(partnerRow(hans).value(QStringLiteral("Name")).toString(), QStringLiteral("Hans B"));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    QCOMPARE(partnerNodeCount(tree, hans), 1);
    QCOMPARE(partnerNode(tree, hans)->QTreeWidgetItem::parent(), groupNode(tree, target));
}

// Here the tree still shows a partner whose row was deleted after the window was built. The
// revival must bring that node in line with the row, not add a second one beside it.
void TestAddPartner::shownPartnerDeletedMeanwhileIsRevivedOnce()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int ida = storePartner(QString(), QStringLiteral("321"));
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    QVERIFY(partnerNode(tree, ida));
    deleteAsOtherUser(ida);
    const int before = partnerCount();
    enter(QStringLiteral("Ida"), QStringLiteral("321"));
    window.addPartner();

    QCOMPARE(partnerCount(), before);
    const QVariantMap row = partnerRow(ida);
    QCOMPARE(row.value(QStringLiteral("IsDeleted")).toInt(), 0);
    QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("Ida"));
    QCOMPARE(partnerNodeCount(tree, ida), 1);
    // The test selects nothing itself, so the partner goes where the window's selection at start
    // leads: below the root.
    QCOMPARE(partnerNode(tree, ida)->QTreeWidgetItem::parent(), window.getRootItem());
}

// The .moc include needs only the class declaration above it, so tests defined further down belong
// to the run as well. QtTest runs the slots in the order of their declaration, not of their
// definition.
RYM_WINDOW_TEST_MAIN(TestAddPartner)
#include "tst_addpartner.moc"

void TestAddPartner::colleaguePartnerWhilePaneEditsAreRefused_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QStringList>("boxes");
    // The refresh that would show the colleague's partner cannot store the pane's edits. Under the lock the action ends
    // with that one box, instead of waiting on the lock once more.
    QTest::newRow("another user holds the write lock")
        << "locked" << QStringList{"The database is in use by another user; try again. Your changes were kept."};
    // A refusal that is not a lock does not end the action: the failed save is reported first,
    // then the notice about the known ID follows.
    QTest::newRow("the database refuses the group's notes")
        << "refused"
        << QStringList{"The partner group could not be saved: disk refused. Your changes were kept.",
                       "There is already a partner with this id"};
}

// Showing the colleague's partner needs a refresh of the tree, and that needs the pane's typed
// notes stored first. When this fails, the tree must stay as it is, because a refresh would lose
// the notes.
void TestAddPartner::colleaguePartnerWhilePaneEditsAreRefused()
{
    QFETCH(QString, cause);
    QFETCH(QStringList, boxes);
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int friends = storeGroup(QStringLiteral("Friends"));
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    OptionsTab *pane = window.form().optionsWidget;
    tree->setCurrentItem(groupNode(tree, friends));
    // The pane follows the selection only after the event loop has run. Keys sent before that
    // would not go into the notes of this group.
    QTRY_COMPARE(pane->shownItem(), groupNode(tree, friends));
    pane->tabs()->setCurrentWidget(pane->form().tab_notes);
    QTest::keyClicks(pane->form().textEditNotes, QStringLiteral("call back"));
    // A colleague stores a partner with the entered ID after this tree was built.
    const int colleague = storePartner(QStringLiteral("Colleague's"), QStringLiteral("4711"));
    std::unique_ptr<SqliteFile> lockHolder;
    if (cause == QLatin1String("locked")) {
        // A second connection to the same file plays the other user. BEGIN IMMEDIATE takes
        // SQLite's write lock at once while reading stays possible, so the ID can still be looked
        // up. The colleague's row had to be stored before this point.
        lockHolder = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
        QVERIFY(lockHolder->exec(QStringLiteral("BEGIN IMMEDIATE")));
    } else {
        // The trigger blocks updates of groups alone, so only the saving of the notes fails. Its
        // text, "disk refused", is what the expected box repeats.
        run(QStringLiteral("CREATE TRIGGER refuseGroup BEFORE UPDATE ON PartnerGroup BEGIN SELECT "
                           "RAISE(ABORT, 'disk refused'); END"));
    }
    const int before = partnerCount();
    enter(QStringLiteral("My partner"), QStringLiteral("4711"));
    window.addPartner();
    // Nothing is left to hand to the pane, which would ask again.
    for (QTimer *timer : window.findChildren<QTimer *>())
        QVERIFY(timer->interval() != 200 || !timer->isActive());

    QCOMPARE(boxTexts(), boxes);
    QCOMPARE(partnerCount(), before);
    // The missing node shows that the refresh did not take place, even though the partner is in
    // the database.
    QVERIFY(!partnerNode(tree, colleague));
    // The pane keeps its group and what was typed into it.
    QCOMPARE(pane->shownItem(), groupNode(tree, friends));
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{groupNode(tree, friends)});
    QCOMPARE(pane->form().textEditNotes->toPlainText(), QStringLiteral("call back"));
    // The pane must go on refusing a refresh as long as it holds edits that are not stored.
    QVERIFY(!pane->canRefresh());

    // Both causes are taken away whichever row is running: the pointer is empty in the trigger
    // row, and IF EXISTS covers the lock row. After that the same edits must be stored without any
    // further box.
    lockHolder.reset();
    run(QStringLiteral("DROP TRIGGER IF EXISTS refuseGroup"));
    pane->storeObject();
    QCOMPARE(boxTexts(), boxes);
    QCOMPARE(scalar(QStringLiteral("SELECT Notes FROM PartnerGroup WHERE ID = :id"), {{QStringLiteral(":id"), friends}})
                 .toString(),
             QStringLiteral("call back"));
}

// For the lock rows the cause is also the SQL word put after BEGIN. The last column is how often
// the log may mention a locked database: once for a lock, and not at all when a trigger refuses
// the row.
void TestAddPartner::refusedStoreNamesTheReason_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("waits");
    const QString inUse = QStringLiteral("The partner could not be stored: the database is in use by another user; try again.");
    QTest::newRow("another user holds the write lock") << "IMMEDIATE" << inUse << 1;
    QTest::newRow("another user's lock blocks reading too") << "EXCLUSIVE" << inUse << 1;
    // The reason in the box is the database's own message, word for word the text that the trigger
    // raises.
    QTest::newRow("the database refuses the row")
        << "refused" << "The partner could not be stored: the partner table takes no rows." << 0;
}

// A store that fails must show one box with the reason and then offer the dialog again. The second
// dialog is cancelled by answerNewPartner(), which is why a single box is expected for two
// dialogs.
void TestAddPartner::refusedStoreNamesTheReason()
{
    QFETCH(QString, cause);
    QFETCH(QString, box);
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    storePartner(QStringLiteral("Dave"), QStringLiteral("111"));
    DBObjectManager::dispose();

    QFETCH(int, waits);
    RYManager window;
    // The window has shown its selection before the user acts.
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), window.getRootItem());
    const int before = partnerCount();
    SqliteFile colleague(DBObjectManager::current()->getDB().databaseName());
    const bool locked = cause != QLatin1String("refused");
    if (locked)
        QVERIFY(colleague.exec(QStringLiteral("BEGIN ") + cause));
    else
        QVERIFY(colleague.exec(QStringLiteral("CREATE TRIGGER NoPartner BEFORE INSERT ON Partner BEGIN "
                                              "SELECT RAISE(ABORT, 'the partner table takes no rows.'); END")));
    enter(QStringLiteral("New one"), QStringLiteral("4711"));
    window.addPartner();
    // The lock has to go before the partners are counted below, since an exclusive one can keep
    // this program from reading too.
    if (locked)
        QVERIFY(colleague.exec(QStringLiteral("ROLLBACK")));

    QCOMPARE(boxTexts(), QStringList{box});
    QCOMPARE(partnerCount(), before);
    // The dialog came back with the entry, for an OK once the cause has gone.
    QCOMPARE(ScriptedSeams::dialogCount(), 2);
    // One action meets another user's lock once: what follows the first refusal does not wait again.
    QCOMPARE(TestProfile::readFile(profile.logFile()).count(QStringLiteral("database is locked")), waits);
}

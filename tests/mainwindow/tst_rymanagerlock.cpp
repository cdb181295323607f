#include <QtTest>

#include <memory>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

#include "ChangeLog.h"
#include "DBAction.h"
#include "OptionsTab.h"
#include "PaneEditsFixture.h"
#include "RYManager.h"
#include "ScriptedSeams.h"
#include "Seams.h"
#include "TreeFixture.h"
#include "WindowFixture.h"
#include "WindowTestMain.h"

namespace
{

const QString kBob = QStringLiteral("Bob (987654321)");

int waitsInLog(const TestProfile &profile)
{
    return int(TestProfile::readFile(profile.logFile()).count(QStringLiteral("database is locked")));
}

void storeCustomField(int partnerId, Partner::CustomFieldType type, const QString &value)
{
    MainConnection::run(QStringLiteral("INSERT INTO CustomField (UniqueID, Value, Type, PartnerID) "
                                       "VALUES (:u, :v, :t, :p)"),
                        {{QStringLiteral(":u"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                         {QStringLiteral(":v"), value},
                         {QStringLiteral(":t"), int(type)},
                         {QStringLiteral(":p"), partnerId}});
}

QString storedField(int partnerId, Partner::CustomFieldType type)
{
    return MainConnection::scalar(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:p AND Type=:t"),
                                  {{QStringLiteral(":p"), partnerId}, {QStringLiteral(":t"), int(type)}})
        .toString();
}

// Another program holding the shared file: BEGIN IMMEDIATE lets others read, BEGIN EXCLUSIVE not even that (as
// every writer does while it commits).
std::unique_ptr<SqliteFile> holdLock(const QString &kind)
{
    auto colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
    if (!colleague->exec(QStringLiteral("BEGIN ") + kind))
        qWarning("the colleague could not take the lock");
    return colleague;
}

// An entry of the window's menu bar chosen as the mouse does it: a click on the menu's title, then on the entry.
void chooseFromMenuBar(RYManager &window, QAction *entry)
{
    QMenuBar *bar = window.menuBar();
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        if (!menu || !menu->actions().contains(entry))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no menu holds ") + entry->text()));
}

// The other program of a test whose dialog lets it go while the dialog is open, what the log held then, and the file
// the user names in the dialog, if any.
std::unique_ptr<SqliteFile> dialogsColleague;
QString logFile;
QString logWhenReleased;
QString fileToName;

// The dialog as a user meets it: the lock ends while it is open, and the user confirms it by a key on OK.
int releaseAndConfirm(QDialog &dialog)
{
    dialogsColleague.reset();
    logWhenReleased = TestProfile::readFile(logFile);
    if (auto *path = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditConnectionFile")))
        path->setText(fileToName);
    if (auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK")))
        QTest::keyClick(ok, Qt::Key_Space);
    return dialog.result();
}

// The change poll gives up at once under a lock, but logs the lock it found: a test that counts the waits of one road
// keeps it out of the count.
void stopChangePoll(RYManager &window)
{
    if (QTimer *poll = timerWithInterval(window, 3000))
        poll->stop();
}

// What a user does in one of the pane's fields: three letters at the end of a text, the next entry of a list, a click
// on a button.
void editField(QWidget *field)
{
    if (auto *button = qobject_cast<QPushButton *>(field)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    field->setFocus();
    if (qobject_cast<QComboBox *>(field)) {
        QTest::keyClick(field, Qt::Key_Down);
        return;
    }
    QTest::keyClick(field, Qt::Key_End, qobject_cast<QTextEdit *>(field) ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClicks(field, QStringLiteral("xyz"));
}

QString storedValue(const QString &what, const TreeFixture::Ids &ids)
{
    if (what == QLatin1String("contact"))
        return storedField(ids.anna, Partner::FFContact);
    if (what == QLatin1String("group notes"))
        return TreeRecords::column("PartnerGroup", "Notes", ids.customers).toString();
    if (what == QLatin1String("address") || what == QLatin1String("mode")) {
        return MainConnection::scalar(QStringLiteral("SELECT %1 FROM Relaymo WHERE Partner_ID=:p")
                                          .arg(what == QLatin1String("mode") ? "M_ID" : "Address"),
                                      {{QStringLiteral(":p"), ids.anna}})
            .toString();
    }
    return TreeRecords::column("Partner", what == QLatin1String("name") ? "Name" : "Notes", ids.anna).toString();
}

// New partner as a user meets it: on the first showing the user types an entry, another program takes the lock, and
// the user presses OK; on a later one the lock has gone, and the user presses OK on what the dialog shows.
QString newPartnerLock;
std::unique_ptr<SqliteFile> newPartnerColleague;
QStringList newPartnerShown;

int newPartnerThroughTheLock(QDialog &dialog)
{
    auto *alias = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditAlias"));
    auto *id = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPartnerID"));
    newPartnerShown << alias->text() + QStringLiteral(" | ") + id->text();
    if (ScriptedSeams::dialogCount() == 1) {
        alias->setText(QStringLiteral("Carla"));
        id->setText(QStringLiteral("555 666 777"));
        newPartnerColleague = holdLock(newPartnerLock);
    } else {
        newPartnerColleague.reset();
    }
    dialog.findChild<QPushButton *>(QStringLiteral("buttonOK"))->click();
    return dialog.result();
}

QStringList boxTexts()
{
    QStringList texts;
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        texts << box.text;
    return texts;
}

} // namespace

// The window while another user's lock holds the shared file: one wait per action, none for a timer, and nothing
// that could not be read taken for what is stored.
class TestRYManagerLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tripwire_failsAnEventWhoseActionsEachWaitOnTheLock();
    void paneFilledUnderTheLock_unreadFieldsNeitherShownNorWrittenBack();
    void keysUnderTheLock_runNoStatementAndAreStoredAfterIt_data();
    void keysUnderTheLock_runNoStatementAndAreStoredAfterIt();
    void filterUnderTheLock_leavesThePaneAndItsEditsAlone();
    void calendarEntryUnderTheLock_readsTheRangeOnce();
    void paneStoreUnderTheLock_waitsOnce_data();
    void paneStoreUnderTheLock_waitsOnce();
    void typedIdLeftUnderTheLock_waitsOnlyForTheStore_data();
    void typedIdLeftUnderTheLock_waitsOnlyForTheStore();
    void refreshUnderTheLock_keepsTheTreeAndReadsItLater();
    void pollUnderTheLock_givesUpAtOnce();
    void pollUnderTheLock_logsItWhenItBeginsAndWhenItEnds();
    void startWithATreeItCannotRead_showsNoPartnersAndStoresNoTreeState();
    void deletionRefusedPartWay_deletesNothing_data();
    void deletionRefusedPartWay_deletesNothing();
    void dialogOpenedUnderTheLock_waitsOnceAndItsOkIsAnActionOfItsOwn_data();
    void dialogOpenedUnderTheLock_waitsOnceAndItsOkIsAnActionOfItsOwn();
    void newPartnerRefusedForTheLock_opensAgainWithWhatWasTyped_data();
    void newPartnerRefusedForTheLock_opensAgainWithWhatWasTyped();
};

void TestRYManagerLock::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestRYManagerLock::paneFilledUnderTheLock_unreadFieldsNeitherShownNorWrittenBack()
{
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    storeCustomField(ids.anna, Partner::FFContact, QStringLiteral("R1CONTACT"));
    storeCustomField(ids.anna, Partner::FFCompany, QStringLiteral("R1COMPANY"));
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    ScriptedSeams::answerMessageBoxes();
    QTreeWidget *tree = treeOf(window);
    OptionsTab *pane = window.form().optionsWidget;
    RYTreeWidgetItem *anna = TreeDump::findNode(tree, kAnna);
    Ui_OptionsPartnerClass &editor = pane->form().widgetPartner->form();

    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    clickNode(tree, anna);
    QTRY_COMPARE_WITH_TIMEOUT(pane->shownItem(), anna, 30000);
    QCOMPARE(waitsInLog(fixture.profile), 1);
    // The statements the selection did not run after the refusal are one line of the log, which names the first.
    const QStringList skipped = TestProfile::readFile(fixture.profile.logFile())
                                    .split(QLatin1Char('\n'))
                                    .filter(QStringLiteral("another user's lock refused this action already"));
    QCOMPARE(skipped.size(), 1);
    QVERIFY2(skipped.first().contains(QStringLiteral("not run, nor any later statement of this action")),
             qPrintable(skipped.first()));
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The selection could not be read completely: the database is in "
                                                    "use by another user; try again. What could not be read is marked "
                                                    "as such and is not saved.")});
    for (QLineEdit *field : {editor.lineEditFF1, editor.lineEditFF2}) {
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText(), QStringLiteral("could not be read"));
        QVERIFY(field->isReadOnly());
    }

    // Once the lock is gone, an edit of her notes is stored without her unread fields.
    colleague.reset();
    pane->tabs()->setCurrentWidget(pane->form().tab_notes);
    QTest::keyClicks(pane->form().textEditNotes, QStringLiteral("call back"));
    clickNode(tree, TreeDump::findNode(tree, kBob));
    QTRY_VERIFY(pane->shownItem() != anna);
    QCOMPARE(TreeRecords::column("Partner", "Notes", ids.anna).toString(), QStringLiteral("call back"));
    QCOMPARE(storedField(ids.anna, Partner::FFContact), QStringLiteral("R1CONTACT"));
    QCOMPARE(storedField(ids.anna, Partner::FFCompany), QStringLiteral("R1COMPANY"));

    // Chosen again, she shows what is stored.
    clickNode(tree, anna);
    QTRY_COMPARE(pane->shownItem(), anna);
    QCOMPARE(editor.lineEditFF1->text(), QStringLiteral("R1CONTACT"));
    QVERIFY(!editor.lineEditFF1->isReadOnly());
}

void TestRYManagerLock::keysUnderTheLock_runNoStatementAndAreStoredAfterIt_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a custom field") << kAnna << "tab_partner" << "lineEditFF1" << "contact" << "^xyz$";
    QTest::newRow("the name") << kAnna << "tab_partner" << "lineEditName" << "name" << "^Anna Schmidtxyz$";
    QTest::newRow("the Partner ID") << kAnna << "tab_partner" << "lineEditRelaymoID" << "address" << "^123456789xyz$";
    QTest::newRow("the connection type") << kAnna << "tab_partner" << "comboBoxType" << "mode" << "^2$";
    QTest::newRow("a partner's notes") << kAnna << "tab_notes" << "textEditNotes" << "notes" << "^xyz$";
    QTest::newRow("insert note") << kAnna << "tab_notes" << "pushButtonTimestamp" << "notes" << "^\\*{4} .* \\*{4}\n";
    QTest::newRow("a group's notes") << "Customers" << "tab_notes" << "textEditNotes" << "group notes" << "^xyz$";
}

void TestRYManagerLock::keysUnderTheLock_runNoStatementAndAreStoredAfterIt()
{
    QFETCH(QString, node);
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    stopChangePoll(window);
    ScriptedSeams::answerMessageBoxes();
    QTreeWidget *tree = treeOf(window);
    OptionsTab *pane = window.form().optionsWidget;
    RYTreeWidgetItem *shown = TreeDump::findNode(tree, node);
    clickNode(tree, shown);
    QTRY_COMPARE(pane->shownItem(), shown);
    pane->tabs()->setCurrentWidget(pane->findChild<QWidget *>(page));
    QWidget *edited = pane->findChild<QWidget *>(field);
    QVERIFY(edited);

    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    editField(edited);
    QCOMPARE(waitsInLog(fixture.profile), 0);
    QVERIFY(pane->tabs()->tabText(pane->tabs()->currentIndex()).endsWith(QLatin1Char('*')));
    QVERIFY(!pane->canRefresh());

    colleague.reset();
    pane->storeObject();
    QCOMPARE(boxTexts(), QStringList());
    QVERIFY(pane->canRefresh());
    const QString value = storedValue(stored, ids);
    QVERIFY2(QRegularExpression(expected).match(value).hasMatch(), qPrintable(value));
}

void TestRYManagerLock::filterUnderTheLock_leavesThePaneAndItsEditsAlone()
{
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    stopChangePoll(window);
    ScriptedSeams::answerMessageBoxes();
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("Mr Smith"));
    QVERIFY(pane);
    RYTreeWidgetItem *anna = pane->shownItem();
    QTRY_VERIFY(!timerWithInterval(window, 200)->isActive());

    // Her node stays in the filtered tree: the filter's turn neither reads her again nor stores her edits.
    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    QTest::keyClicks(filterField(window), QStringLiteral("Anna"));
    QTRY_VERIFY(!timerWithInterval(window, 500)->isActive() && !timerWithInterval(window, 200)->isActive());
    QCOMPARE(waitsInLog(fixture.profile), 0);
    QCOMPARE(boxTexts(), QStringList());
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(pane->form().widgetPartner->form().lineEditFF1->text(), QStringLiteral("Mr Smith"));
    QVERIFY(!pane->canRefresh());

    colleague.reset();
    pane->storeObject();
    QCOMPARE(storedField(ids.anna, Partner::FFContact), QStringLiteral("Mr Smith"));
}

void TestRYManagerLock::calendarEntryUnderTheLock_readsTheRangeOnce()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    stopChangePoll(window);
    ScriptedSeams::answerMessageBoxes();
    OptionsTab *pane = showPageOfAnna(window, QStringLiteral("tab_connections"));
    QVERIFY(pane);
    // A range whose two ends both move to today.
    pane->form().dateEditFrom->setDate(QDate(2001, 1, 1));
    pane->form().dateEditTo->setDate(QDate(2001, 1, 2));

    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    pane->setCalendarToday();
    QCOMPARE(waitsInLog(fixture.profile), 1);
    QCOMPARE(pane->form().dateEditFrom->date(), QDate::currentDate());
    QCOMPARE(pane->form().dateEditTo->date(), QDate::currentDate());
    QVERIFY(pane->form().labelConnectionsUnread->isVisibleTo(pane));
}

void TestRYManagerLock::paneStoreUnderTheLock_waitsOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("another user holds the write lock") << "IMMEDIATE";
    QTest::newRow("another user's lock blocks reading too") << "EXCLUSIVE";
}

void TestRYManagerLock::paneStoreUnderTheLock_waitsOnce()
{
    QFETCH(QString, kind);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("Mr Smith"));
    QVERIFY(pane);
    RYTreeWidgetItem *anna = pane->shownItem();
    ScriptedSeams::answerMessageBoxes();

    std::unique_ptr<SqliteFile> colleague = holdLock(kind);
    clickNode(treeOf(window), TreeDump::findNode(treeOf(window), kBob));
    QTRY_COMPARE_WITH_TIMEOUT(ScriptedSeams::shownBoxes().size(), 1, 30000);
    QCOMPARE(boxTexts(), QStringList{kLockedMessage});
    QCOMPARE(waitsInLog(fixture.profile), 1);
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(pane->form().widgetPartner->form().lineEditFF1->text(), QStringLiteral("Mr Smith"));

    colleague.reset();
    pane->storeObject();
    QCOMPARE(storedField(ids.anna, Partner::FFContact), QStringLiteral("Mr Smith"));
}

void TestRYManagerLock::typedIdLeftUnderTheLock_waitsOnlyForTheStore_data()
{
    QTest::addColumn<bool>("toAnotherNode");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("waits");
    QTest::newRow("a click on another node") << true << QStringList{kLockedMessage} << 1;
    QTest::newRow("Tab to the next field") << false << QStringList() << 0;
}

// Leaving the Partner ID field is no commitment of the typed ID: only a store that follows looks it up, once.
void TestRYManagerLock::typedIdLeftUnderTheLock_waitsOnlyForTheStore()
{
    QFETCH(bool, toAnotherNode);
    QFETCH(QStringList, boxes);
    QFETCH(int, waits);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    stopChangePoll(window);
    ScriptedSeams::answerMessageBoxes();
    OptionsTab *pane = showPageOfAnna(window, QStringLiteral("tab_partner"));
    QVERIFY(pane);
    RYTreeWidgetItem *anna = pane->shownItem();
    QLineEdit *idField = pane->form().widgetPartner->form().lineEditRelaymoID;

    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    QTest::mouseClick(idField, Qt::LeftButton);
    QTest::keyClick(idField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(idField, QStringLiteral("555555555"));
    if (toAnotherNode)
        clickNode(treeOf(window), TreeDump::findNode(treeOf(window), kBob));
    else
        QTest::keyClick(idField, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(boxTexts(), boxes, 30000);
    QCOMPARE(waitsInLog(fixture.profile), waits);
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(idField->text(), QStringLiteral("555555555"));
    QVERIFY(pane->tabs()->tabText(pane->tabs()->currentIndex()).endsWith(QLatin1Char('*')));

    colleague.reset();
    pane->storeObject();
    QCOMPARE(storedValue(QStringLiteral("address"), ids), QStringLiteral("555555555"));
}

void TestRYManagerLock::refreshUnderTheLock_keepsTheTreeAndReadsItLater()
{
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    ScriptedSeams::answerMessageBoxes();
    QTreeWidget *tree = treeOf(window);
    tree->setCurrentItem(TreeDump::findNode(tree, kBob));
    QTRY_VERIFY(!timerWithInterval(window, 200)->isActive());
    const QStringList before = TreeDump::dump(tree);
    WindowFixture::asUser(QStringLiteral("colleague"),
                          [] { TreeRecords::storePartner(QStringLiteral("Carol"), QStringLiteral("13579")); });

    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    QTest::keyClick(&window, Qt::Key_F5);
    QCOMPARE(TreeDump::dump(tree), before);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{TreeDump::findNode(tree, kBob)});
    const QString message = QStringLiteral("The partner list could not be read: the database is in use by another "
                                           "user; try again. It is read again as soon as it can be.");
    QCOMPARE(boxTexts(), QStringList{message});
    QCOMPARE(window.statusBar()->currentMessage(), message);
    QCOMPARE(waitsInLog(fixture.profile), 1);

    // The poll reads it once the lock is gone, without a word, and a close stores the selection it kept.
    colleague.reset();
    window.refreshTimer_timeout();
    QVERIFY(TreeDump::findNode(tree, QStringLiteral("Carol (13579)")));
    QCOMPARE(window.statusBar()->currentMessage(), QString());
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    window.close();
    QCOMPARE(FormHelper::getUserSetting(QStringLiteral("RYTreeWidget.ItemsSelected"), QStringLiteral("testuser")).toString(),
             TreeDump::findNode(tree, kBob)->objectName());
    Q_UNUSED(ids)
}

void TestRYManagerLock::pollUnderTheLock_givesUpAtOnce()
{
    WindowFixture fixture;
    // The change marker tells a change by the second.
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0, 0));
    ScriptedSeams::fixClock(start);
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    ScriptedSeams::answerMessageBoxes();
    QTreeWidget *tree = treeOf(window);
    window.refreshTimer_timeout();
    ScriptedSeams::fixClock(start.addSecs(60));
    WindowFixture::asUser(QStringLiteral("colleague"),
                          [] { TreeRecords::storePartner(QStringLiteral("Carol"), QStringLiteral("13579")); });

    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    QElapsedTimer clock;
    clock.start();
    window.refreshTimer_timeout();
    // A turn of the poll takes none of the wait that a user's action sits out.
    QVERIFY2(clock.elapsed() < TestProfile::kLockWaitMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!TreeDump::findNode(tree, QStringLiteral("Carol (13579)")));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());

    colleague.reset();
    window.refreshTimer_timeout();
    QVERIFY(TreeDump::findNode(tree, QStringLiteral("Carol (13579)")));
}

// A turn of the poll that finds another user's lock gives up as it should: not worth an error line every 3 seconds.
void TestRYManagerLock::pollUnderTheLock_logsItWhenItBeginsAndWhenItEnds()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    ScriptedSeams::answerMessageBoxes();
    window.refreshTimer_timeout();
    const qsizetype logStart = TestProfile::readFile(fixture.profile.logFile()).size();

    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    for (int turn = 0; turn < 3; ++turn)
        window.refreshTimer_timeout();
    const QString underTheLock = TestProfile::readFile(fixture.profile.logFile()).mid(logStart);
    colleague.reset();
    window.refreshTimer_timeout();
    window.refreshTimer_timeout();
    const QString afterIt = TestProfile::readFile(fixture.profile.logFile()).mid(logStart + underTheLock.size());

    const QRegularExpression warningOrError(QStringLiteral("\\[(WARN|ERROR)\\]"));
    const QStringList begun = underTheLock.split(QLatin1Char('\n')).filter(warningOrError);
    QCOMPARE(begun.size(), 1);
    // In the driver's words, which stay English whatever the user's language.
    QVERIFY2(begun.first().contains(QStringLiteral("[WARN] - Changelog: another user's lock holds this back; the "
                                                   "timers try again at their next turns: database is locked [")),
             qPrintable(underTheLock));
    const QStringList ended = afterIt.split(QLatin1Char('\n')).filter(warningOrError);
    QCOMPARE(ended.size(), 1);
    QVERIFY2(ended.first().contains(QStringLiteral("[WARN] - Another user's lock no longer holds this back: [")),
             qPrintable(afterIt));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestRYManagerLock::startWithATreeItCannotRead_showsNoPartnersAndStoresNoTreeState()
{
    WindowFixture fixture;
    TreeFixture::build();
    const QString stored = QStringLiteral("{stored-selection}");
    FormHelper::setUserSetting(QStringLiteral("RYTreeWidget.ItemsSelected"), QStringLiteral("testuser"), stored);
    // A damaged schema: the groups' table is gone, and no partner can be read with them.
    MainConnection::run(QStringLiteral("ALTER TABLE PartnerGroup RENAME TO PartnerGroupElsewhere"));
    fixture.readyForWindow();
    ScriptedSeams::answerMessageBoxes();
    {
        RYManager window;
        showAndActivate(window);
        QTreeWidget *tree = treeOf(window);
        // No partial list that would pass for the address book: the fixed nodes, and the message.
        QCOMPARE(TreeDump::visibleTexts(tree), (QStringList{"All partner", "  Unknown partner"}));
        QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("The partner list could not be read: ")));
        QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
        QCOMPARE(ScriptedSeams::shownBoxes().first().text, window.statusBar()->currentMessage());
        window.close();
    }
    QCOMPARE(FormHelper::getUserSetting(QStringLiteral("RYTreeWidget.ItemsSelected"), QStringLiteral("testuser"))
                 .toString(),
             stored);
}

void TestRYManagerLock::deletionRefusedPartWay_deletesNothing_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("waits");
    const QString inUse = QStringLiteral("the database is in use by another user; try again");
    QTest::newRow("another user holds the write lock") << "IMMEDIATE" << inUse << 1;
    QTest::newRow("another user reads the file while the deletion commits") << "reader" << inUse << 1;
    QTest::newRow("the database refuses one record") << "trigger" << "the partner stays" << 0;
}

void TestRYManagerLock::deletionRefusedPartWay_deletesNothing()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    QFETCH(int, waits);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    QTreeWidget *tree = treeOf(window);
    RYTreeWidgetItem *customers = TreeDump::findNode(tree, QStringLiteral("Customers"));
    tree->setCurrentItem(customers);
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), customers);
    tree->setFocus();
    const QStringList before = TreeDump::dump(tree);

    std::unique_ptr<SqliteFile> colleague;
    if (cause == QLatin1String("trigger")) {
        colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
        QVERIFY(colleague->exec(QStringLiteral("CREATE TRIGGER KeepZeta BEFORE UPDATE OF IsDeleted ON Partner WHEN "
                                               "NEW.Name = 'zeta corp' BEGIN SELECT RAISE(ABORT, 'the partner "
                                               "stays.'); END")));
    } else if (cause == QLatin1String("reader")) {
        // A read that is still going on when the deletion has written its rows: the commit cannot take the file.
        colleague = holdLock(QString());
        QVERIFY(colleague->scalar(QStringLiteral("SELECT COUNT(*) FROM Partner")).isValid());
    } else {
        colleague = holdLock(cause);
    }
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    QTest::keyClick(tree, Qt::Key_Delete);
    if (cause != QLatin1String("trigger"))
        colleague.reset();

    QCOMPARE(boxTexts(), (QStringList{QStringLiteral("Do you really want to delete this/these Group(s)?"),
                                      QStringLiteral("Nothing was deleted: %1.").arg(reason)}));
    QCOMPARE(waitsInLog(fixture.profile), waits);
    QCOMPARE(TreeDump::dump(tree), before);
    for (const int group : {ids.customers, ids.berlin})
        QCOMPARE(TreeRecords::column("PartnerGroup", "IsDeleted", group).toInt(), 0);
    for (const int partner : {ids.anna, ids.namelessInGroup, ids.zeta})
        QCOMPARE(TreeRecords::column("Partner", "IsDeleted", partner).toInt(), 0);
    QCOMPARE(window.form().optionsWidget->shownItem(), customers);
}

// A dialog chosen from the menu while another program holds the file, reads included: all that its opening reads is
// one action with the click, which waits once, and the dialog comes. The dialog runs a loop of its own: what the user
// does in it after the lock ended is an action of its own, which the refusal at its opening does not end; nor does
// that refusal end the rest of the click once the dialog closed (the refresh after an import, with the pane's edits).
void TestRYManagerLock::dialogOpenedUnderTheLock_waitsOnceAndItsOkIsAnActionOfItsOwn_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("importsAFile");
    QTest::newRow("Extras, Options") << QStringLiteral("actionOptions") << false;
    QTest::newRow("Import connections") << QStringLiteral("actionImport_connections") << false;
    QTest::newRow("Import connections of a file, edits pending in the pane")
        << QStringLiteral("actionImport_connections") << true;
    QTest::newRow("About") << QStringLiteral("actionAbout") << false;
}

void TestRYManagerLock::dialogOpenedUnderTheLock_waitsOnceAndItsOkIsAnActionOfItsOwn()
{
    QFETCH(QString, entry);
    QFETCH(bool, importsAFile);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    QTemporaryDir folder;
    fileToName.clear();
    if (importsAFile) {
        QVERIFY(typeIntoContactOfAnna(window, QStringLiteral("Mr Smith")));
        fileToName = folder.filePath(QStringLiteral("connections.txt"));
        QFile file(fileToName);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ScriptedSeams::answerMessageBoxes();
    ScriptedSeams::answerDialogs(releaseAndConfirm);
    // Shown as the user sees it, with what it reads to show.
    ScriptedSeams::readFor(200);
    logFile = fixture.profile.logFile();
    logWhenReleased.clear();
    dialogsColleague = holdLock(QStringLiteral("EXCLUSIVE"));
    const QString refusedAtOnce = QStringLiteral("another user's lock refused this action already");

    chooseFromMenuBar(window, window.findChild<QAction *>(entry));
    QTRY_VERIFY(!Seams::isUserAsked());
    QCOMPARE(ScriptedSeams::dialogCount(), 1);
    QVERIFY(!dialogsColleague);
    QCOMPARE(int(logWhenReleased.count(QStringLiteral("database is locked"))), 1);
    // Nothing the user did in the dialog was refused for the lock its opening met.
    const QString log = TestProfile::readFile(fixture.profile.logFile());
    QCOMPARE(log.count(refusedAtOnce), logWhenReleased.count(refusedAtOnce));
    QCOMPARE(waitsInLog(fixture.profile), 1);
    QVERIFY(!boxTexts().contains(kLockedMessage));
    if (importsAFile)
        QCOMPARE(storedField(ids.anna, Partner::FFContact), QStringLiteral("Mr Smith"));
}

// The entry is refused after one wait and the dialog comes back with it; the next OK is an action of its own, which
// stores it without a word typed again.
void TestRYManagerLock::newPartnerRefusedForTheLock_opensAgainWithWhatWasTyped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("another user holds the write lock") << QStringLiteral("IMMEDIATE");
    QTest::newRow("another user's lock blocks reading too") << QStringLiteral("EXCLUSIVE");
}

void TestRYManagerLock::newPartnerRefusedForTheLock_opensAgainWithWhatWasTyped()
{
    QFETCH(QString, kind);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    stopChangePoll(window);
    QTreeWidget *tree = treeOf(window);
    RYTreeWidgetItem *customers = TreeDump::findNode(tree, QStringLiteral("Customers"));
    clickNode(tree, customers);
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), customers);
    ScriptedSeams::answerMessageBoxes();
    ScriptedSeams::answerDialogs(newPartnerThroughTheLock);
    newPartnerLock = kind;
    newPartnerShown.clear();

    QTest::keyClick(tree, Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(!Seams::isUserAsked());

    QVERIFY(!newPartnerColleague);
    QCOMPARE(ScriptedSeams::dialogCount(), 2);
    QCOMPARE(newPartnerShown, (QStringList{QStringLiteral(" | "), QStringLiteral("Carla | 555 666 777")}));
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The partner could not be stored: the database is in use by "
                                                    "another user; try again.")});
    QCOMPARE(waitsInLog(fixture.profile), 1);
    const QVariant stored = MainConnection::scalar(
        QStringLiteral("SELECT p.PartnerGroup_ID FROM Partner p JOIN Relaymo r ON r.Partner_ID = p.ID "
                       "WHERE p.Name = 'Carla' AND r.Address = '555666777'"));
    QCOMPARE(stored.toInt(), ids.customers);
    QVERIFY(TreeDump::findNode(tree, QStringLiteral("Carla (555666777)")));
}

// The tests' own check of a road split into actions: one turn of the loop whose two actions each wait on the lock.
void TestRYManagerLock::tripwire_failsAnEventWhoseActionsEachWaitOnTheLock()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    DBObjectManager::current();
    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    const auto readOnce = [] {
        const DBAction action;
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM Partner"));
        DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Test"));
        return DBAction::metLock();
    };
    int metLock = -1;
    // A timer event, which the application leaves to its handler, unlike a queued call.
    QTimer::singleShot(1, this, [&] { metLock = int(readOnce()) + int(readOnce()); });
    // The tripwire's failure comes while the loop runs; were it missing, the check below would pass unexpectedly.
    QEXPECT_FAIL("", "one turn of the loop met the lock in two waiting actions", Continue);
    QTRY_VERIFY(metLock >= 0);
    QCOMPARE(metLock, 2);
}

RYM_WINDOW_TEST_MAIN(TestRYManagerLock)
#include "tst_rymanagerlock.moc"

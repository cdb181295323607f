/*
 * Builds the main window on a prepared database and drives it as a user would, with keys, clicks
 * and menu actions, while a second user or a second connection changes or locks the same database.
 * The tests follow the path from the tree through a short selection timer to the pane, and the
 * rebuild of the tree by F5 or by the change poll. Their common concern is what must survive:
 * unsaved edits, open editors, focus, selection and scroll position. A usual test makes the
 * fixture, fills the database, calls readyForWindow() and then constructs the window, which opens
 * the database itself. Boxes are answered from a script that has to be set before the step that
 * shows them.
 */
#include <QtTest>

#include <memory>

#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include "AppSettings.h"
#include "DBAction.h"
#include "LockOnStatement.h"
#include "OptionsTab.h"
#include "RYManager.h"
#include "RYTableWidget.h"
#include "RelaymoConnection.h"
#include "RYTreeWidget.h"
#include "RYTreeWidgetItem.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "TreeFixture.h"
#include "TreeHelper.h"
#include "WindowFixture.h"
#include "PaneEditsFixture.h"
#include "WindowTestMain.h"

namespace
{
// A connection log line as Relaymo writes it, for the import that runs at start.
void writeConnectionLog(const QString &home)
{
    const QString folder = home + QStringLiteral("/Library/Logs/Relaymo");
    QDir().mkpath(folder);
    // The file is closed when it goes out of scope, so the line is on disk before the caller
    // builds the window that imports it.
    QFile log(folder + QStringLiteral("/connections.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Text));
    log.write("123456789\t01-03-2024 10:00:00\t01-03-2024 11:00:00\tjohn\tRemoteControl\t"
              "{c5b0e3a2-1111-4c2b-9d7e-0123456789ab}\n");
}

int connectionCount()
{
    QSqlQuery query(DBObjectManager::current()->getDB());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection"));
    // -1 stands for a query that gave no row, which keeps a failed count apart from an empty table
    // in the check for 0.
    return query.next() ? query.value(0).toInt() : -1;
}


// A connection of the partner that began a minute ago, so that the pane's list of this month shows it.
int storeConnectionToday(int partnerId)
{
    RelaymoConnection connection;
    // The connection points to the partner's row in the table Relaymo, not to the partner itself,
    // so that row's ID is looked up first. A partner without such a row cannot be used here.
    connection.Relaymo_ID = MainConnection::scalar(QStringLiteral("SELECT ID FROM Relaymo WHERE Partner_ID=:p"),
                                                   {{QStringLiteral(":p"), partnerId}})
                                .toInt();
    connection.Start = QDateTime::currentDateTimeUtc().addSecs(-60);
    connection.Finish = connection.Start.addSecs(30);
    connection.WindowsUser = QStringLiteral("john");
    connection.Notes = QStringLiteral("");
    connection.Hash = 1;
    if (!connection.Store(false))
        qWarning("storing a connection failed");
    // The ID is given by the storing, and callers use it to read the row's columns back
    // afterwards.
    return connection.ID;
}

void typeIntoNotes(OptionsTab *pane, const QString &text)
{
    pane->form().textEditNotes->setFocus();
    QTest::keyClicks(pane->form().textEditNotes, text);
}

} // namespace

// In the tests the window is declared after the fixture, so it is destroyed before the fixture it
// runs on. Lock holders declared after the window go earlier still and free the database before
// the window ends.
class TestRYManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction_buildsTheFrame();
    void construction_opensTheDatabaseAndDisposesItAtTheEnd();
    void readOnly_data();
    void readOnly();
    void databaseOpenedEarly_endsWithFailure();
    void startUnderAnotherUsersLock_data();
    void startUnderAnotherUsersLock();
    void lockArrivingDuringTheBuildEndsItWhereItIsMet_data();
    void lockArrivingDuringTheBuildEndsItWhereItIsMet();
    void selectionHandOver_waitsForTheSelectionToSettle();
    void selectionHandOver_clearedSelectionSendsNull();
    void selectPartner_selectsAndTellsThePane();
    void editDelete_followsTreeFocus();
    void findShortcuts_focusTheFilter();
    void changePoll_showsAnotherUsersChange_data();
    void changePoll_showsAnotherUsersChange();
    void changePoll_waitsForUnsavedEdits();
    void changePoll_readsConnectionsUnreadUnderTheLockAgain_data();
    void changePoll_readsConnectionsUnreadUnderTheLockAgain();
    void refresh_tellsThePaneBeforeNodesGo();
    void refresh_storesPaneEdits();
    void refresh_keepsTheUserWhereTheyWere();
    void refresh_underAnotherUsersLock_keepsTheSelection();
    void refresh_waitsForOpenEditor();
    void refresh_waitsForModalDialog();
    void refresh_keepsCommentBeingTyped_data();
    void refresh_keepsCommentBeingTyped();
    void refresh_keepsPageAndFocus_data();
    void refresh_keepsPageAndFocus();
    void refresh_refusedStoreKeepsEditsAndWaits_data();
    void refresh_refusedStoreKeepsEditsAndWaits();
    void refresh_keepsCursorAndSelection_data();
    void refresh_keepsCursorAndSelection();
    void refusedStore_treeStaysOnThePanesPartner();
    void emptySelection_refusedStoreKeepsEdits_data();
    void emptySelection_refusedStoreKeepsEdits();
    void delete_refusedStoreUnderLockKeepsThePartner();
    void close_refusedStoreAsksFirst_data();
    void close_refusedStoreAsksFirst();
    void refresh_partnerDeletedByAnotherUser_treeTakesTheFocus();
    void treeState_storedOnCloseAndRestoredPerUser();
    void showEvent_restoresGeometryOnce();
};

void TestRYManager::initTestCase()
{
    // The tests close and hide their windows. With Qt's default the closing of the last one would
    // ask the application to quit, in the middle of the run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// Pins the state of a freshly built window that has not been shown: title, size, tool bar, menus,
// shortcuts, timers and the tree's settings.
void TestRYManager::construction_buildsTheFrame()
{
    WindowFixture fixture;
    fixture.readyForWindow();
    RYManager window;
    Ui_RYManagerClass &ui = window.form();

    QCOMPARE(RYManager::current(), &window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Relaymo Manager"));
    QVERIFY(window.isRemoteProgramInstalled());
    QVERIFY(!window.isReadOnly());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Nine tenths of the usable screen, but at least 694 x 698. On a usable area of 800 x 600 that
    // gives 720 x 698, since 540 falls below the lower limit for the height.
    QCOMPARE(window.size(), QSize(qMax(694, int(available.width() * 0.9)), qMax(698, int(available.height() * 0.9))));

    // The filter sits at the right end of the tool bar, after the reset button.
    QList<QWidget *> toolBarWidgets;
    // The order of the tool bar's actions is the order on screen, so the positions checked below
    // are counted from the left.
    for (QAction *action : ui.toolBar->actions())
        toolBarWidgets << ui.toolBar->widgetForAction(action);
    QCOMPARE(toolBarWidgets.size(), 4);
    QCOMPARE(toolBarWidgets.at(1), window.findChild<QToolButton *>(QStringLiteral("resetFilterButton")));
    QCOMPARE(toolBarWidgets.at(2), filterField(window));
    QCOMPARE(filterField(window)->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    QVERIFY(!ui.actionExport_manager->isVisible());
    QVERIFY(ui.menuEdit->menuAction()->isVisible());
    QVERIFY(ui.menuExtras->menuAction()->isVisible());

    auto *addMenu = window.findChild<QMenu *>(QStringLiteral("addMenu"));
    QVERIFY(addMenu);
    QCOMPARE(ui.newToolbarButton->menu(), addMenu);
    QStringList entries;
    for (QAction *action : addMenu->actions())
        entries << action->text();
    QCOMPARE(entries, (QStringList{"New partner...", "New group..."}));

    // The order in which findChildren returns the shortcuts is not the point here, so the texts
    // are sorted before they are compared. The exact list also catches an additional shortcut.
    QStringList keys;
    for (QShortcut *shortcut : window.findChildren<QShortcut *>())
        keys << shortcut->key().toString();
    keys.sort();
    QCOMPARE(keys, (QStringList{"Ctrl+F", "F3"}));

    // The timers are told apart by their interval: 3000 ms is the poll for other users' changes,
    // 200 ms the delay before a selection goes to the pane. Changing an interval in the window
    // means changing it here.
    QVERIFY(timerWithInterval(window, 3000) && timerWithInterval(window, 3000)->isActive());
    QVERIFY(timerWithInterval(window, 500) && !timerWithInterval(window, 500)->isActive());
    QVERIFY(timerWithInterval(window, 200));

    QCOMPARE(treeOf(window)->selectionBehavior(), QAbstractItemView::SelectItems);
    QCOMPARE(treeOf(window)->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(treeOf(window)->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(treeOf(window)->header()->isHidden());
}

void TestRYManager::construction_opensTheDatabaseAndDisposesItAtTheEnd()
{
    WindowFixture fixture;
    fixture.readyForWindow();
    // Makes sure that the fixture has left the database closed, or the check inside the block
    // would prove nothing about the window.
    QVERIFY(!DBObjectManager::isInitialized());
    {
        // The inner block ends the window's life while the fixture still exists, so that the
        // closed database can be checked after it.
        RYManager window;
        QVERIFY(DBObjectManager::isInitialized());
    }
    QVERIFY(!DBObjectManager::isInitialized());
}

void TestRYManager::readOnly_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only database") << true;
    QTest::newRow("writable database") << false;
}

void TestRYManager::readOnly()
{
    QFETCH(bool, readOnly);
    WindowFixture fixture;
    TreeFixture::build();
    // The flag must be in the database before the window is constructed, because the window reads
    // it while it is being built.
    if (readOnly)
        FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), QStringLiteral("true"));
    fixture.readyForWindow();
    writeConnectionLog(fixture.profile.home());

    RYManager window;
    Ui_RYManagerClass &ui = window.form();
    QCOMPARE(window.isReadOnly(), readOnly);
    QCOMPARE(window.windowTitle().endsWith(QStringLiteral(" (Read-Only)")), readOnly);
    QCOMPARE(ui.menuEdit->menuAction()->isVisible(), !readOnly);
    QCOMPARE(ui.menuExtras->menuAction()->isVisible(), !readOnly);
    QVERIFY(ui.menuFile->menuAction()->isVisible());
    QVERIFY(ui.menuView->menuAction()->isVisible());

    // With the root selected, New is on exactly when the database may be written.
    treeOf(window)->setCurrentItem(window.getRootItem());
    window.selectedTreeObjectChanges();
    QCOMPARE(ui.newToolbarButton->isEnabled(), !readOnly);
    QCOMPARE(ui.actionNewGroup->isEnabled(), !readOnly);
    QCOMPARE(ui.actionNewPartner->isEnabled(), !readOnly);

    // The import timer imports the product's log at once; a read-only program has none.
    QCOMPARE(connectionCount(), readOnly ? 0 : 1);
}

// The window under test ends the program when the database is already open, so this runs in a
// helper process. In this process it would take the test run down with it.
void TestRYManager::databaseOpenedEarly_endsWithFailure()
{
    WindowFixture fixture;
    QProcess helper;
    // Both output channels are read as one text, so it does not matter to which of them the helper
    // writes its box and its messages.
    helper.setProcessChannelMode(QProcess::MergedChannels);
    helper.start(QStringLiteral(RYM_EARLY_OPEN_HELPER), {});
    QVERIFY(helper.waitForFinished(60000));
    const QString output = QString::fromUtf8(helper.readAll());
    // A crash may also leave a number as exit code, so the normal end is checked before the code
    // itself.
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QVERIFY2(helper.exitCode() == 1, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("BOX Relaymo Manager: Error: Database opened too early! Quitting...")),
             qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("WINDOW BUILT")), qPrintable(output));
    // The helper works in the fixture's profile, which is why its log line turns up in the log
    // file looked at here.
    QVERIFY(TestProfile::readFile(fixture.profile.logFile()).contains(QStringLiteral("The Database was opend early.")));
}

// Another program holds the database locked, reads included, when the window opens it: the user is asked once
// whether to try again, and an address book that was not read is never shown as an empty one.
void TestRYManager::startUnderAnotherUsersLock_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("quit: no window on the closed database") << QMessageBox::Cancel;
    QTest::newRow("try again after the lock ended: the tree shows the partners") << QMessageBox::Retry;
}

void TestRYManager::startUnderAnotherUsersLock()
{
    QFETCH(QMessageBox::StandardButton, answer);
    WindowFixture fixture;
    TreeFixture::build();
    // The path has to be read now, while the fixture's connection is still there; readyForWindow()
    // closes the database.
    const QString path = DBObjectManager::current()->getDB().databaseName();
    fixture.readyForWindow();
    auto otherProgram = std::make_unique<SqliteFile>(path);
    QVERIFY(otherProgram->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ScriptedSeams::answerMessageBoxes({answer});
    // The lock goes away while the question is open, because the other connection is closed and
    // its transaction ends with it. In the Retry row the second try can therefore succeed; in the
    // Cancel row the database is free too, so the refused start comes from the answer alone.
    ScriptedSeams::whileBoxOpen([&] { otherProgram.reset(); });

    RYManager window;
    const bool triedAgain = answer == QMessageBox::Retry;
    QCOMPARE(DBObjectManager::isInitialized(), triedAgain);
    QCOMPARE(DBObjectManager::isStartRefused(), !triedAgain);
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("The database '%1' is in use by another user").arg(path)),
             qPrintable(boxes.at(0).text));
    QVERIFY(!boxes.at(0).text.contains(QStringLiteral("Please check your configuration")));
    // One line for both answers: the first opening met the lock, and neither quitting nor the
    // second try may add another.
    QCOMPARE(logLinesWith(fixture.profile.logFile(), QStringLiteral("database is locked")), 1);
    if (!triedAgain) {
        // Nothing was built: no tree, no pane, no poll that would run statements on the closed connection.
        QVERIFY(window.findChildren<QWidget *>().isEmpty());
        QVERIFY(window.findChildren<QTimer *>().isEmpty());
        // Without a database there is no tree, so the checks below would work on null.
        return;
    }
    QTreeWidget *tree = treeOf(window);
    QVERIFY(TreeDump::findNode(tree, QStringLiteral("Berlin")));
    QVERIFY(TreeDump::findNode(tree, kAnna));
    QVERIFY(TreeDump::findNode(tree, QStringLiteral("Bob (987654321)")));
    // Statements sent to a connection that is not open would leave these words in the log, even if
    // the tree looks right in the end.
    QVERIFY(!TestProfile::readFile(fixture.profile.logFile()).contains(QStringLiteral("not open")));
}

// Another program takes the database after the opening read it, while the window is being built: the step that meets
// the lock ends the build there after one wait, with no box of its own (the start asks whether to try again), and a
// read that the lock refused makes no read-only window.
void TestRYManager::lockArrivingDuringTheBuildEndsItWhereItIsMet_data()
{
    QTest::addColumn<QString>("words"); // of the statement that meets the lock
    QTest::newRow("the read-only flag") << QStringLiteral("'Manager.IsReadOnly'");
    QTest::newRow("the partner tree") << QStringLiteral("PartnerGroup_ID IS NULL");
    QTest::newRow("the favourites") << QStringLiteral("IsFavorite=1");
}

void TestRYManager::lockArrivingDuringTheBuildEndsItWhereItIsMet()
{
    QFETCH(QString, words);
    WindowFixture fixture;
    TreeFixture::build();
    const QString path = DBObjectManager::current()->getDB().databaseName();
    fixture.readyForWindow();
    writeConnectionLog(fixture.profile.home());
    // Takes the lock when a statement containing the given words comes up. The words must
    // therefore match the SQL text of the window's build; after a change to that SQL the row has
    // to follow.
    LockOnStatement otherProgram(path, words);
    ScriptedSeams::answerMessageBoxes();

    RYManager window;
    // Guards the test itself: if no statement contained the words, no lock was taken and the
    // checks below would pass for nothing.
    QVERIFY(otherProgram.taken());
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    // One line means one wait. If the build had gone on to the next statement, that one would have
    // met the lock as well and logged it again.
    QCOMPARE(logLinesWith(fixture.profile.logFile(), QStringLiteral("database is locked")), 1);
    QVERIFY(!window.isReadOnly());
    // The note that a lock was met must not outlast the start, or later actions would take it for
    // their own.
    QVERIFY(!DBAction::metLock());
}

void TestRYManager::selectionHandOver_waitsForTheSelectionToSettle()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    QTreeWidget *tree = treeOf(window);
    // The construction itself selects a node. Its hand-over has to be over before the signal is
    // connected, or it would be counted with the ones caused below.
    QTRY_VERIFY(!timerWithInterval(window, 200)->isActive());
    QList<RYTreeWidgetItem *> handOver;
    connect(&window, &RYManager::selectedItemChanged, this, [&](RYTreeWidgetItem *item) { handOver << item; });
    RYTreeWidgetItem *bob = TreeDump::findNode(tree, "Bob (987654321)");
    RYTreeWidgetItem *customers = TreeDump::findNode(tree, "Customers");
    RYTreeWidgetItem *suppliers = TreeDump::findNode(tree, "Suppliers");

    // The clock starts before the first change, so the time measured covers at least the full
    // delay after the last one.
    QElapsedTimer clock;
    clock.start();
    tree->setCurrentItem(suppliers);
    customers->setSelected(true);
    bob->setSelected(true);
    QCOMPARE(handOver.count(), 0);
    QTRY_COMPARE(handOver.count(), 1);
    // The timer runs 200 ms, but Qt's coarse timers may fire a little early, so the lower limit is
    // set to 180 ms.
    QVERIFY2(clock.elapsed() >= 180, qPrintable(QString::number(clock.elapsed())));
    // With three nodes selected the pane gets the first of the tree's selection list, which need
    // not be the node clicked last.
    QCOMPARE(handOver.at(0), tree->selectedItems().first());
    QCOMPARE(tree->selectedItems().size(), 3);
    QVERIFY(!timerWithInterval(window, 200)->isActive()); // once per settled selection
    QCOMPARE(window.form().optionsWidget->shownItem(), tree->selectedItems().first());
}

// An empty selection is handed over as well, as a null item. Slots on selectedItemChanged must
// therefore expect null, and the pane then shows no item.
void TestRYManager::selectionHandOver_clearedSelectionSendsNull()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    // Waits until the root node selected at the start has reached the pane, so that the single
    // hand-over counted below is the one of the cleared selection.
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), window.getRootItem());
    QList<RYTreeWidgetItem *> handOver;
    connect(&window, &RYManager::selectedItemChanged, this, [&](RYTreeWidgetItem *item) { handOver << item; });
    treeOf(window)->clearSelection();
    QTRY_COMPARE(handOver.count(), 1);
    QVERIFY(handOver.at(0) == nullptr);
    QVERIFY(window.form().optionsWidget->shownItem() == nullptr);
}

void TestRYManager::selectPartner_selectsAndTellsThePane()
{
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    treeOf(window)->clearSelection();
    // The pane asks for a partner by database ID through this signal, and the test sends it in the
    // pane's place. The tree follows at once, while the pane gets the node after the selection
    // delay, hence the waiting check at the end.
    emit window.form().optionsWidget->selectPartner(ids.anna);
    RYTreeWidgetItem *anna = TreeDump::findNode(treeOf(window), kAnna);
    QCOMPARE(treeOf(window)->selectedItems(), QList<QTreeWidgetItem *>{anna});
    QCOMPARE(treeOf(window)->currentItem(), anna);
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), anna);
}

// Delete and Cut belong to the tree's nodes. While a text field has the focus they must be off, or
// the Delete key pressed in the filter would hit the selected group.
void TestRYManager::editDelete_followsTreeFocus()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    QAction *deleteAction = window.form().actionDelete;

    treeOf(window)->setCurrentItem(TreeDump::findNode(treeOf(window), "Customers"));
    filterField(window)->setFocus();
    QTRY_VERIFY(filterField(window)->hasFocus());
    // Called by hand because the selection was changed before the focus moved. The actions must
    // stay off even when they are worked out anew with a group selected.
    window.selectedTreeObjectChanges();
    QVERIFY(!deleteAction->isEnabled());
    QVERIFY(!window.form().actionCut->isEnabled());

    treeOf(window)->setFocus();
    QTRY_VERIFY(treeOf(window)->hasFocus());
    // No update is called here: the change of focus alone has to switch the actions on, and below
    // off again.
    QVERIFY(deleteAction->isEnabled());
    QVERIFY(window.form().actionCut->isEnabled());

    filterField(window)->setFocus();
    QTRY_VERIFY(!deleteAction->isEnabled());
}

void TestRYManager::findShortcuts_focusTheFilter()
{
    WindowFixture fixture;
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    filterField(window)->setText(QStringLiteral("abc"));
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_F3)}) {
        // Each shortcut starts from the tree with nothing selected in the filter. That way both
        // the focus and the selected "abc" must come from the shortcut, not from the round before.
        treeOf(window)->setFocus();
        QTRY_VERIFY(treeOf(window)->hasFocus());
        filterField(window)->deselect();
        QTest::keySequence(&window, keys);
        QTRY_VERIFY(filterField(window)->hasFocus());
        QCOMPARE(filterField(window)->selectedText(), QStringLiteral("abc"));
    }
}

void TestRYManager::changePoll_showsAnotherUsersChange_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable") << false;
    QTest::newRow("read-only") << true;
}

// Runs the poll on its real timer. The read-only row shows that a program that may not write still
// follows the changes of others.
void TestRYManager::changePoll_showsAnotherUsersChange()
{
    QFETCH(bool, readOnly);
    WindowFixture fixture;
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0, 0));
    ScriptedSeams::fixClock(start);
    TreeFixture::build();
    if (readOnly)
        FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), QStringLiteral("true"));
    fixture.readyForWindow();
    RYManager window;
    // The first poll only learns who wrote last.
    window.refreshTimer_timeout();
    RYTreeWidgetItem *rootBefore = window.getRootItem();

    // The clock is fixed, so without this step the colleague's change would carry the same time as
    // the fixture's own records.
    ScriptedSeams::fixClock(start.addSecs(60));
    WindowFixture::asUser(QStringLiteral("colleague"), []() {
        TreeFixture::storePartner(QStringLiteral("Zed from elsewhere"), QStringLiteral("314159265"));
    });
    // 7 seconds leave room for two rounds of the 3-second poll.
    QTRY_VERIFY_WITH_TIMEOUT(TreeDump::findNode(treeOf(window), "Zed from elsewhere (314159265)") != nullptr, 7000);
    // The tests recognise a rebuilt tree by its new root node; an unchanged pointer means that the
    // tree was left alone.
    QVERIFY(window.getRootItem() != rootBefore);
}

// The poll must not rebuild the tree while the pane holds unsaved edits, and it must not store
// them on its own either. They stay until they are stored, and the colleague's change appears
// later.
void TestRYManager::changePoll_waitsForUnsavedEdits()
{
    WindowFixture fixture;
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0, 0));
    ScriptedSeams::fixClock(start);
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    window.refreshTimer_timeout();
    OptionsTab *pane = showPageOfAnna(window, QStringLiteral("tab_notes"));
    QVERIFY(pane);
    typeIntoNotes(pane, QStringLiteral("to be stored"));
    // canRefresh() is false as long as edits wait in the pane; the asterisk on the tab is the
    // visible sign of the same state.
    QVERIFY(!pane->canRefresh());
    QCOMPARE(pane->tabs()->currentWidget(), pane->form().tab_notes);
    QVERIFY(pane->tabs()->tabText(pane->tabs()->currentIndex()).endsWith(QLatin1Char('*')));

    ScriptedSeams::fixClock(start.addSecs(60));
    WindowFixture::asUser(QStringLiteral("colleague"), []() {
        TreeFixture::storePartner(QStringLiteral("Zed from elsewhere"), QStringLiteral("314159265"));
    });
    RYTreeWidgetItem *rootBefore = window.getRootItem();
    window.refreshTimer_timeout();
    QCOMPARE(window.getRootItem(), rootBefore);

    // Once the edits are stored the marker is read again. Storing them rewrote the marker too, so the poll
    // rebuilds the tree at the next change of another user, which then shows both changes.
    pane->storeObject();
    QVERIFY(pane->canRefresh());
    QVERIFY(!pane->tabs()->tabText(pane->tabs()->currentIndex()).contains(QLatin1Char('*')));
    window.refreshTimer_timeout();
    // Again a minute further, so that this change is newer than both the first colleague's and the
    // user's own storing.
    ScriptedSeams::fixClock(start.addSecs(120));
    WindowFixture::asUser(QStringLiteral("colleague"), []() {
        TreeFixture::storePartner(QStringLiteral("Yves from elsewhere"), QStringLiteral("271828182"));
    });
    window.refreshTimer_timeout();
    QVERIFY(window.getRootItem() != rootBefore);
    // The rebuild reads the whole tree, so the change passed over while the edits were open must
    // show up together with the new one.
    QVERIFY(TreeDump::findNode(treeOf(window), "Zed from elsewhere (314159265)") != nullptr);
    QVERIFY(TreeDump::findNode(treeOf(window), "Yves from elsewhere (271828182)") != nullptr);
}

// The pane holds a pointer to a tree node, and a rebuild deletes the nodes. It has to be told
// first, or it would go on using a deleted record.
void TestRYManager::refresh_tellsThePaneBeforeNodesGo()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    QTreeWidget *tree = treeOf(window);
    RYTreeWidgetItem *anna = TreeDump::findNode(tree, kAnna);
    tree->setCurrentItem(anna);
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), anna);

    // The QPointer turns null when the record is deleted. The slot on shownNodeGoing uses it to
    // see whether the record was still alive when the signal came.
    QPointer<DBObjectBase> oldRecord(anna->getDBObject());
    QStringList told;
    connect(&window, &RYManager::shownNodeGoing, this,
            [&]() { told << (oldRecord.isNull() ? "released too late" : "released"); });
    connect(&window, &RYManager::selectedItemChanged, this,
            [&](RYTreeWidgetItem *item) { told << (item ? "shown" : "nothing shown"); });
    // The refresh does its work before it returns, so the order of the signals can be checked
    // directly, with no waiting.
    window.refreshView();
    QVERIFY(oldRecord.isNull());
    // Told before the nodes went, then given the rebuilt node within the same refresh.
    QCOMPARE(told, QStringList({"released", "shown"}));
    QCOMPARE(window.form().optionsWidget->shownItem(), TreeDump::findNode(tree, kAnna));
}

// An explicit refresh stores pending edits before it rebuilds, unlike the poll, which leaves the
// tree alone while edits wait.
void TestRYManager::refresh_storesPaneEdits()
{
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    OptionsTab *pane = showPageOfAnna(window, QStringLiteral("tab_notes"));
    QVERIFY(pane);
    typeIntoNotes(pane, QStringLiteral("stored by the refresh"));
    QVERIFY(!pane->canRefresh());
    window.refreshView();
    QVERIFY(pane->canRefresh());
    QCOMPARE(TreeRecords::column("Partner", "Notes", ids.anna).toString(), QStringLiteral("stored by the refresh"));
}

void TestRYManager::refresh_keepsTheUserWhereTheyWere()
{
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    // 150 partners, named Filler 000 to Filler 149, make the tree longer than its view. Without
    // them there would be no scroll position to lose.
    for (int i = 0; i < 150; ++i)
        TreeFixture::storePartner(QStringLiteral("Filler %1").arg(i, 3, 10, QLatin1Char('0')), QString(),
                                  ids.suppliers);
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    QTreeWidget *tree = treeOf(window);
    TreeDump::findNode(tree, "Customers")->setExpanded(true);
    TreeDump::findNode(tree, "Berlin")->setExpanded(true);
    TreeDump::findNode(tree, "Suppliers")->setExpanded(true);
    tree->setCurrentItem(TreeDump::findNode(tree, kAnna));
    // Scrolling comes last, since expanding nodes changes the range of the scroll bar and setting
    // the current item may scroll by itself.
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum() / 2);
    const int scrolled = tree->verticalScrollBar()->value();
    // At 0 a tree that jumped back to the top would pass the comparison below.
    QVERIFY(scrolled > 0);
    filterField(window)->setFocus();
    QTRY_VERIFY(filterField(window)->hasFocus());

    RYTreeWidgetItem *rootBefore = window.getRootItem();
    window.refreshView();
    QVERIFY(window.getRootItem() != rootBefore);
    QVERIFY(TreeDump::findNode(tree, "Customers")->isExpanded());
    QVERIFY(TreeDump::findNode(tree, "Berlin")->isExpanded());
    QVERIFY(TreeDump::findNode(tree, "Suppliers")->isExpanded());
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{TreeDump::findNode(tree, kAnna)});
    QCOMPARE(tree->currentItem(), TreeDump::findNode(tree, kAnna));
    QCOMPARE(tree->verticalScrollBar()->value(), scrolled);
    QVERIFY(filterField(window)->hasFocus());
}

void TestRYManager::refresh_underAnotherUsersLock_keepsTheSelection()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    QTreeWidget *tree = treeOf(window);
    // The stored tree state names Bob; the user has since chosen Anna.
    tree->setCurrentItem(TreeDump::findNode(tree, "Bob (987654321)"));
    TreeHelper::storeState(tree);
    tree->setCurrentItem(TreeDump::findNode(tree, kAnna));
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), TreeDump::findNode(tree, kAnna));
    SqliteFile colleague(DBObjectManager::current()->getDB().databaseName());
    // An immediate transaction keeps others from writing but lets them read. The refresh can load
    // the partners, yet it cannot store the tree's state first, so it must carry the selection
    // over in memory.
    QVERIFY(colleague.exec(QStringLiteral("BEGIN IMMEDIATE")));

    RYTreeWidgetItem *rootBefore = window.getRootItem();
    window.refreshView();
    QVERIFY(window.getRootItem() != rootBefore);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{TreeDump::findNode(tree, kAnna)});
    QCOMPARE(window.form().optionsWidget->shownItem(), TreeDump::findNode(tree, kAnna));
}

// A rebuild would delete the node whose name is being edited, and the editor with it. The refresh
// is put off and made up for once the editor closes.
void TestRYManager::refresh_waitsForOpenEditor()
{
    WindowFixture fixture;
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0, 0));
    ScriptedSeams::fixClock(start);
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    window.refreshTimer_timeout();
    QTreeWidget *tree = treeOf(window);
    RYTreeWidgetItem *suppliers = TreeDump::findNode(tree, "Suppliers");
    tree->setCurrentItem(suppliers);
    tree->editItem(suppliers, 0);
    // While an item is edited, the view returns its editor as the widget of that index, so the
    // same call later shows whether the editor is still the same one.
    QWidget *editor = tree->indexWidget(tree->currentIndex());
    QVERIFY(editor);
    RYTreeWidgetItem *rootBefore = window.getRootItem();

    // Neither an explicit refresh nor another user's change rebuilds the tree under the editor.
    window.refreshView();
    // The colleague's change gives the poll a reason to rebuild; with nothing new it would leave
    // the tree alone anyway.
    ScriptedSeams::fixClock(start.addSecs(60));
    WindowFixture::asUser(QStringLiteral("colleague"), []() {
        TreeFixture::storePartner(QStringLiteral("Zed from elsewhere"), QStringLiteral("314159265"));
    });
    window.refreshTimer_timeout();
    QCOMPARE(window.getRootItem(), rootBefore);
    QCOMPARE(tree->indexWidget(tree->currentIndex()), editor);

    QTest::keyClick(editor, Qt::Key_Escape);
    // Escape ends the editing without a change. The explicit refresh asked for earlier was kept
    // and now runs by itself.
    QTRY_VERIFY(window.getRootItem() != rootBefore);
    QTRY_VERIFY_WITH_TIMEOUT(TreeDump::findNode(tree, "Zed from elsewhere (314159265)") != nullptr, 7000);
}

// A modal dialog may work on the nodes of the tree, so a refresh asked for meanwhile waits until
// the dialog is gone.
void TestRYManager::refresh_waitsForModalDialog()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    RYTreeWidgetItem *rootBefore = window.getRootItem();
    {
        QDialog dialog(&window);
        dialog.setModal(true);
        // Shown with show() and not exec(), which would block here until the dialog is closed and
        // leave no way to refresh under it.
        dialog.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
        window.refreshView();
        QCOMPARE(window.getRootItem(), rootBefore);
    }
    // The dialog ended with the block above, and the postponed refresh has to follow without being
    // asked for again.
    QTRY_VERIFY(window.getRootItem() != rootBefore);
}

void TestRYManager::refresh_keepsCommentBeingTyped_data()
{
    QTest::addColumn<bool>("byAnotherUser");
    QTest::newRow("F5 while a comment is typed") << false;
    QTest::newRow("another user's change while a comment is typed") << true;
}

void TestRYManager::refresh_keepsCommentBeingTyped()
{
    QFETCH(bool, byAnotherUser);
    WindowFixture fixture;
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0, 0));
    ScriptedSeams::fixClock(start);
    const TreeFixture::Ids ids = TreeFixture::build();
    // Stored before the window opens, so that the connection is in the list when the page is read.
    const int connection = storeConnectionToday(ids.anna);
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    window.refreshTimer_timeout();
    OptionsTab *pane = showPageOfAnna(window, QStringLiteral("tab_connections"));
    QVERIFY(pane);
    RYTableWidget *table = pane->form().tableWidget;
    QCOMPARE(table->rowCount(), 2);
    // Column 7 of the first row is the comment cell: what is typed there is stored in the Notes of
    // the connection made above.
    table->editItem(table->item(0, 7));
    // The view puts its cell editor into the viewport, and with one cell open it is the line edit
    // found there.
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("typed during a refresh"));
    RYTreeWidgetItem *rootBefore = window.getRootItem();

    if (byAnotherUser) {
        ScriptedSeams::fixClock(start.addSecs(60));
        WindowFixture::asUser(QStringLiteral("colleague"), []() {
            TreeFixture::storePartner(QStringLiteral("Zed from elsewhere"), QStringLiteral("314159265"));
        });
        // Waits for a real run of the poll, so that the checks below come after it had its chance
        // to rebuild the tree.
        QSignalSpy polled(timerWithInterval(window, 3000), &QTimer::timeout);
        QVERIFY(polled.wait(7000));
    } else {
        QTest::keyClick(editor, Qt::Key_F5);
        // The 250 ms timer repeats a refresh that could not run yet. Being active shows that F5
        // was kept for later and not dropped.
        QVERIFY(timerWithInterval(window, 250)->isActive());
    }
    QCOMPARE(window.getRootItem(), rootBefore);
    QVERIFY(table->isEditing());
    QCOMPARE(editor->text(), QStringLiteral("typed during a refresh"));

    // Return commits the comment, which is stored in the database before the rebuild reads the
    // list again. In the other order the new list would show the old text.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(TreeRecords::column("RelaymoConnection", "Notes", connection).toString(),
                 QStringLiteral("typed during a refresh"));
    // The rebuild comes from the retry timer after F5 and from a later poll after the colleague's
    // change, so the limit is set by the slower poll.
    QTRY_VERIFY_WITH_TIMEOUT(window.getRootItem() != rootBefore, 7000);
    QCOMPARE(pane->shownItem(), TreeDump::findNode(treeOf(window), kAnna));
    QCOMPARE(pane->tabs()->currentWidget(), pane->form().tab_connections);
    QCOMPARE(table->item(0, 7)->text(), QStringLiteral("typed during a refresh"));
}

void TestRYManager::refresh_keepsPageAndFocus_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("Contact field on the Common page") << "tab_partner" << "lineEditFF1";
    QTest::newRow("notes on the Notes page") << "tab_notes" << "textEditNotes";
}

void TestRYManager::refresh_keepsPageAndFocus()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    OptionsTab *pane = showPageOfAnna(window, page);
    QVERIFY(pane);
    // The column holds the object name of the widget, so the names in the data rows must match
    // those in the form.
    auto *typedInto = pane->findChild<QWidget *>(field);
    QVERIFY(typedInto);
    QTest::mouseClick(typedInto, Qt::LeftButton);
    QTRY_VERIFY(typedInto->hasFocus());
    RYTreeWidgetItem *rootBefore = window.getRootItem();

    QTest::keyClick(typedInto, Qt::Key_F5);
    // Checked without waiting: with a focused field and no edits pending there is no reason to
    // postpone, so F5 rebuilds at once.
    QVERIFY(window.getRootItem() != rootBefore);
    QCOMPARE(pane->shownItem(), TreeDump::findNode(treeOf(window), kAnna));
    QCOMPARE(pane->tabs()->currentWidget()->objectName(), page);
    // It is the same widget, not just one of the same name: the pane and its fields live on while
    // the tree's nodes are replaced.
    QCOMPARE(QApplication::focusWidget(), typedInto);

    // What the user types next goes into the field, not into the filter.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mr Smith"));
    QCOMPARE(filterField(window)->text(), QString());
    QVERIFY(!pane->canRefresh());
    pane->storeObject();
    const QString stored = storedText(field, ids.anna);
    QVERIFY2(stored.contains(QStringLiteral("Mr Smith")), qPrintable(stored));
}

void TestRYManager::refresh_refusedStoreKeepsEditsAndWaits_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    QTest::newRow("another user holds the write lock") << "locked" << kLockedMessage;
    QTest::newRow("the typed Partner ID is taken") << "taken" << kTakenMessage;
}

// The refresh wants to store the edits first. If that is refused, the user is told once, the edits
// stay in the pane, and the tree is not rebuilt until they are stored.
void TestRYManager::refresh_refusedStoreKeepsEditsAndWaits()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    // No answers are given, so the box that comes up closes with its escape button. It is recorded
    // all the same.
    ScriptedSeams::answerMessageBoxes();
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("Mr Smith"));
    QVERIFY(pane);
    RYTreeWidgetItem *anna = pane->shownItem();
    Ui_OptionsPartnerClass &editor = pane->form().widgetPartner->form();
    // Depending on the cause, either a second connection holds the write lock or the ID field gets
    // an ID that is taken. The lock lasts as long as the returned connection, so the pointer has
    // to be kept.
    std::unique_ptr<SqliteFile> colleague = refuseTheStore(cause, editor);
    // F5 is to come from the Contact field, so it gets the focus back after the cause was set up.
    QTest::mouseClick(editor.lineEditFF1, Qt::LeftButton);
    RYTreeWidgetItem *rootBefore = window.getRootItem();

    QTest::keyClick(editor.lineEditFF1, Qt::Key_F5);
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, message);
    QCOMPARE(window.getRootItem(), rootBefore);
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(editor.lineEditFF1->text(), QStringLiteral("Mr Smith"));
    QCOMPARE(pane->tabs()->tabText(pane->tabs()->currentIndex()), QStringLiteral("Common*"));
    QVERIFY(!pane->canRefresh());

    // The postponed refresh neither asks again nor rebuilds while the edits wait.
    QSignalSpy retried(timerWithInterval(window, 250), &QTimer::timeout);
    QVERIFY(retried.wait(2000));
    QVERIFY(retried.wait(2000));
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(window.getRootItem(), rootBefore);
    QCOMPARE(editor.lineEditFF1->text(), QStringLiteral("Mr Smith"));

    // Once the cause is gone and the edits are stored, the refresh comes.
    allowTheStore(colleague, editor);
    // Stored by hand, since the retry does not try it again. With the edits gone from the pane the
    // waiting refresh can run.
    pane->storeObject();
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QTRY_VERIFY(window.getRootItem() != rootBefore);
    QCOMPARE(pane->shownItem(), TreeDump::findNode(treeOf(window), kAnna));
    QCOMPARE(storedText(QStringLiteral("lineEditFF1"), ids.anna), QStringLiteral("Mr Smith"));
}

void TestRYManager::changePoll_readsConnectionsUnreadUnderTheLockAgain_data()
{
    QTest::addColumn<bool>("notesTyped");
    QTest::newRow("nothing pending") << false;
    // The pane keeps edits that the lock kept from being stored, which holds the tree's rebuild back.
    QTest::newRow("notes typed before the lock") << true;
}

// A list that could not be read under a lock must not pass for an empty one. The page says that it
// is unread, and the poll reads it again later, even if pending edits forbid a rebuild of the
// tree.
void TestRYManager::changePoll_readsConnectionsUnreadUnderTheLockAgain()
{
    QFETCH(bool, notesTyped);
    WindowFixture fixture;
    ScriptedSeams::answerMessageBoxes();
    const TreeFixture::Ids ids = TreeFixture::build();
    storeConnectionToday(ids.anna);
    fixture.readyForWindow();
    RYManager window;
    window.refreshTimer_timeout();
    // Starts on another page, so that the switch to the connections happens under the lock taken
    // below.
    OptionsTab *pane = showPageOfAnna(window, QStringLiteral("tab_notes"));
    QVERIFY(pane);
    if (notesTyped)
        typeIntoNotes(pane, QStringLiteral("typed before the lock"));
    QTableWidget *table = pane->form().tableWidget;
    {
        // As a large import holds the file once its cache spills to it.
        SqliteFile otherProgram(DBObjectManager::current()->getDB().databaseName());
        // An exclusive transaction keeps readers out as well, which a mere write lock would not
        // do; the list has to fail in reading.
        QVERIFY(otherProgram.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        pane->tabs()->setCurrentWidget(pane->form().tab_connections);
        QCOMPARE(table->rowCount(), 0);
        // Asks whether the label would show if the pane did, so the answer does not depend on the
        // window being on screen.
        QVERIFY(pane->form().labelConnectionsUnread->isVisibleTo(pane));
        // A poll under the lock must leave the list marked as unread, so that the next poll still
        // knows there is something to read.
        window.refreshTimer_timeout();
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(otherProgram.exec(QStringLiteral("ROLLBACK")));
    }
    const qsizetype boxes = ScriptedSeams::shownBoxes().size();
    // Leaving the Notes page tries to store the typed notes, and the refusal shows one box.
    // Without notes there is nothing to store; the unread list itself opens no box.
    QCOMPARE(boxes, notesTyped ? 1 : 0);

    window.refreshTimer_timeout();
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(!pane->form().labelConnectionsUnread->isVisibleTo(pane));
    // Reading the list stores nothing: the typed notes are still pending, and no second box has
    // asked about them.
    QCOMPARE(pane->canRefresh(), !notesTyped);
    QCOMPARE(ScriptedSeams::shownBoxes().size(), boxes);
}

void TestRYManager::refresh_keepsCursorAndSelection_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byAnotherUser");
    QTest::newRow("Contact, F5") << "tab_partner" << "lineEditFF1" << false;
    QTest::newRow("Contact, another user's change") << "tab_partner" << "lineEditFF1" << true;
    QTest::newRow("notes, F5") << "tab_notes" << "textEditNotes" << false;
}

void TestRYManager::refresh_keepsCursorAndSelection()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(bool, byAnotherUser);
    WindowFixture fixture;
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0, 0));
    ScriptedSeams::fixClock(start);
    const TreeFixture::Ids ids = TreeFixture::build();
    // Both fields need a text that can be selected. The notes are a column of the partner, while
    // the Contact field has its value in a row of CustomField.
    MainConnection::run(QStringLiteral("UPDATE Partner SET Notes='OLD' WHERE ID=:p"), {{QStringLiteral(":p"), ids.anna}});
    MainConnection::run(QStringLiteral("INSERT INTO CustomField (UniqueID, PartnerID, Type, Value) "
                                       "VALUES ('{0c1d2e3f-0000-4000-8000-000000000001}', :p, 1, 'OLD')"),
                        {{QStringLiteral(":p"), ids.anna}});
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    window.refreshTimer_timeout();
    OptionsTab *pane = showPageOfAnna(window, page);
    QVERIFY(pane);
    auto *typedInto = pane->findChild<QWidget *>(field);
    QVERIFY(typedInto);
    QTest::mouseClick(typedInto, Qt::LeftButton);
    QTRY_VERIFY(typedInto->hasFocus());
    // Selects the whole "OLD" without changing it, so no edit is pending and both F5 and the poll
    // rebuild the tree at once.
    QTest::keyClick(typedInto, Qt::Key_A, Qt::ControlModifier);
    RYTreeWidgetItem *rootBefore = window.getRootItem();

    if (byAnotherUser) {
        ScriptedSeams::fixClock(start.addSecs(60));
        WindowFixture::asUser(QStringLiteral("colleague"), []() {
            TreeFixture::storePartner(QStringLiteral("Zed from elsewhere"), QStringLiteral("314159265"));
        });
        window.refreshTimer_timeout();
    } else {
        QTest::keyClick(typedInto, Qt::Key_F5);
    }
    QVERIFY(window.getRootItem() != rootBefore);
    QCOMPARE(QApplication::focusWidget(), typedInto);

    // The selection made before the refresh is still there: the typed text replaces it.
    QTest::keyClicks(typedInto, QStringLiteral("NEW"));
    pane->storeObject();
    const QString stored = storedText(field, ids.anna);
    // An exact comparison: with the selection lost, the typed text would be added to the old one,
    // as in "OLDNEW".
    QCOMPARE(stored, QStringLiteral("NEW"));
}

// The pane refuses to leave a partner whose edits cannot be stored. The tree has to go back to
// that partner too, or its selection would name Bob while the pane edits Anna.
void TestRYManager::refusedStore_treeStaysOnThePanesPartner()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    ScriptedSeams::answerMessageBoxes();
    QTreeWidget *tree = treeOf(window);
    RYTreeWidgetItem *anna = TreeDump::findNode(tree, kAnna);
    RYTreeWidgetItem *bob = TreeDump::findNode(tree, "Bob (987654321)");
    tree->setCurrentItem(anna);
    OptionsTab *pane = window.form().optionsWidget;
    QTRY_COMPARE(pane->shownItem(), anna);
    // Bob's ID typed for Anna: her edits cannot be stored.
    QLineEdit *idField = pane->form().widgetPartner->form().lineEditRelaymoID;
    idField->setFocus();
    idField->selectAll();
    QTest::keyClicks(idField, QStringLiteral("987654321"));

    // The item must lie inside the view, since the click goes to the middle of its rectangle in
    // viewport coordinates.
    tree->scrollToItem(bob);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(bob).center());
    // The click starts the selection delay, and the store is tried when the pane is given the new
    // node, so the box comes a little later.
    QTRY_COMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{anna});
    QCOMPARE(tree->currentItem(), anna);
    // Setting the selection back must not start the delay again. Another hand-over would try the
    // store once more and bring up a second box.
    QVERIFY(!timerWithInterval(window, 200)->isActive());
    QCOMPARE(idField->text(), QStringLiteral("987654321"));
}

void TestRYManager::emptySelection_refusedStoreKeepsEdits_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    QTest::newRow("the typed Partner ID is taken") << "taken" << kTakenMessage;
    QTest::newRow("another user holds the write lock") << "locked" << kLockedMessage;
}

// Like the click on another partner, but with nothing selected afterwards: the pane would have
// gone empty and taken the edits with it.
void TestRYManager::emptySelection_refusedStoreKeepsEdits()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    ScriptedSeams::answerMessageBoxes();
    QTreeWidget *tree = treeOf(window);
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("dup2"));
    QVERIFY(pane);
    RYTreeWidgetItem *anna = pane->shownItem();
    Ui_OptionsPartnerClass &editor = pane->form().widgetPartner->form();
    std::unique_ptr<SqliteFile> colleague = refuseTheStore(cause, editor);

    // A click on the empty part of the tree below its last row.
    const QPoint below(10, tree->viewport()->height() - 5);
    // Checks that the point really is below the last row; on a node the click would test the
    // change of partner instead.
    QVERIFY(!tree->itemAt(below));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, below);
    // The long limit is for the row with the lock, where the store first waits for the database
    // before it gives up.
    QTRY_COMPARE_WITH_TIMEOUT(ScriptedSeams::shownBoxes().size(), 1, 15000);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, message);
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{anna});
    QVERIFY(!timerWithInterval(window, 200)->isActive());
    QCOMPARE(editor.lineEditFF1->text(), QStringLiteral("dup2"));
    QCOMPARE(pane->tabs()->tabText(pane->tabs()->currentIndex()), QStringLiteral("Common*"));

    allowTheStore(colleague, editor);
    pane->storeObject();
    // Still one box in total: once the cause is gone the kept text is stored without another
    // question.
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(storedText(QStringLiteral("lineEditFF1"), ids.anna), QStringLiteral("dup2"));
}

void TestRYManager::delete_refusedStoreUnderLockKeepsThePartner()
{
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("Mr Smith"));
    QVERIFY(pane);
    RYTreeWidgetItem *anna = pane->shownItem();
    Ui_OptionsPartnerClass &editor = pane->form().widgetPartner->form();
    std::unique_ptr<SqliteFile> colleague = refuseTheStore(QStringLiteral("locked"), editor);
    // The one scripted answer confirms the deletion. The box after it, which reports the lock, has
    // none and closes with its escape button.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});

    window.treeContextMenuDelete();
    // The deletion stops at the lock that refused the edits, instead of waiting on it a second time.
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 2);
    QCOMPARE(ScriptedSeams::shownBoxes().last().text, kLockedMessage);
    // Deleting would need a transaction of its own. One failed begin shows that it was not even
    // tried after the edits had been refused.
    QCOMPARE(logLinesWith(fixture.profile.logFile(), QStringLiteral("Begin Transaction failed")), 1);
    // Deletion is a mark in the partner's row, so the row can still be read, and 0 shows that the
    // mark was not set.
    QCOMPARE(TreeRecords::column("Partner", "IsDeleted", ids.anna).toInt(), 0);
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(editor.lineEditFF1->text(), QStringLiteral("Mr Smith"));

    // Closing the other connection ends its lock. The kept edits can then be stored, which shows
    // that the failed deletion left the pane in working order.
    colleague.reset();
    pane->storeObject();
    QCOMPARE(storedText(QStringLiteral("lineEditFF1"), ids.anna), QStringLiteral("Mr Smith"));
}

void TestRYManager::close_refusedStoreAsksFirst_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("discard");
    QTest::addColumn<QString>("message");
    QTest::newRow("lock, close button, kept open") << "locked" << false << false << kLockedMessage;
    QTest::newRow("lock, File > Exit, discarded") << "locked" << true << true << kLockedMessage;
    QTest::newRow("taken ID, File > Exit, kept open") << "taken" << true << false << kTakenMessage;
    QTest::newRow("taken ID, close button, discarded") << "taken" << false << true << kTakenMessage;
}

// Closing is the last chance to store. If that is refused, the user chooses between staying and
// losing the edits, and the close button and the menu entry must lead to the same question.
void TestRYManager::close_refusedStoreAsksFirst()
{
    QFETCH(QString, cause);
    QFETCH(bool, byMenu);
    QFETCH(bool, discard);
    QFETCH(QString, message);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("Mr Smith"));
    QVERIFY(pane);
    Ui_OptionsPartnerClass &editor = pane->form().widgetPartner->form();
    std::unique_ptr<SqliteFile> colleague = refuseTheStore(cause, editor);
    // Unanswered, the box takes its escape button.
    ScriptedSeams::answerMessageBoxes(discard ? QList<QMessageBox::StandardButton>{QMessageBox::Discard}
                                              : QList<QMessageBox::StandardButton>{});
    const auto closeWindow = [&]() {
        if (byMenu)
            window.form().actionExit->trigger();
        else
            window.close();
    };

    closeWindow();
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    const ScriptedSeams::ShownBox question = ScriptedSeams::shownBoxes().first();
    QCOMPARE(question.text, message);
    QCOMPARE(question.informativeText,
             QStringLiteral("Keep the window open to save the changes later, or discard them and close."));
    QCOMPARE(window.isVisible(), !discard);
    if (discard) {
        // The Contact field had no value before, so an empty text means that the discarded edit
        // did not reach the database.
        QCOMPARE(storedText(QStringLiteral("lineEditFF1"), ids.anna), QString());
        // The window's state is not written under the lock that refused the edits: that would wait on it again.
        const int refusedBegins = logLinesWith(fixture.profile.logFile(), QStringLiteral("Begin Transaction failed"));
        // Under the lock the one failed begin is that of the refused edits. With a taken ID the
        // database is free and the store fails for another reason, so no begin fails.
        QCOMPARE(refusedBegins, cause == QLatin1String("locked") ? 1 : 0);
        // A taken ID does not stop other writes, so here the window's size is stored on closing as
        // usual.
        if (cause != QLatin1String("locked"))
            QCOMPARE(FormHelper::getUserSetting(QStringLiteral("RYManager.Width"), QStringLiteral("testuser")).toInt(),
                     window.width());
        return;
    }
    QCOMPARE(pane->shownItem(), TreeDump::findNode(treeOf(window), kAnna));
    QCOMPARE(editor.lineEditFF1->text(), QStringLiteral("Mr Smith"));
    QCOMPARE(pane->tabs()->tabText(pane->tabs()->currentIndex()), QStringLiteral("Common*"));

    allowTheStore(colleague, editor);
    // The second closing goes the same way as the first. Now the store succeeds, so the window
    // closes without a question and the edits are in the database.
    closeWindow();
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(storedText(QStringLiteral("lineEditFF1"), ids.anna), QStringLiteral("Mr Smith"));
}

void TestRYManager::refresh_partnerDeletedByAnotherUser_treeTakesTheFocus()
{
    WindowFixture fixture;
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0, 0));
    ScriptedSeams::fixClock(start);
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    showAndActivate(window);
    window.refreshTimer_timeout();
    OptionsTab *pane = showPageOfAnna(window, QStringLiteral("tab_partner"));
    QVERIFY(pane);
    QLineEdit *contact = pane->form().widgetPartner->form().lineEditFF1;
    QTest::mouseClick(contact, Qt::LeftButton);
    QTRY_VERIFY(contact->hasFocus());

    ScriptedSeams::fixClock(start.addSecs(60));
    WindowFixture::asUser(QStringLiteral("colleague"), [&ids]() {
        // The caller owns the partner object it gets from the lookup, hence the unique_ptr.
        std::unique_ptr<Partner> anna(DBObjectManager::current()->getPartnerByID(ids.anna, DBObjectManager::ExcludeDeleted));
        anna->Delete();
    });
    window.refreshTimer_timeout();
    QVERIFY(!TreeDump::findNode(treeOf(window), kAnna));
    // The Contact field had the focus, but its partner is gone. Without a deliberate choice the
    // focus would move on to some other widget, so the tree takes it.
    QCOMPARE(QApplication::focusWidget(), treeOf(window));
    // The next key goes to the tree, not to the filter, which would hide every partner.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B"));
    QCOMPARE(filterField(window)->text(), QString());
}

// Three windows in a row on one database: the first stores its state on closing, the second gets
// it back as the same user, and the third belongs to a colleague and must see none of it.
void TestRYManager::treeState_storedOnCloseAndRestoredPerUser()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    {
        RYManager window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *tree = treeOf(window);
        TreeDump::findNode(tree, "Customers")->setExpanded(true);
        TreeDump::findNode(tree, "Berlin")->setExpanded(true);
        tree->setCurrentItem(TreeDump::findNode(tree, kAnna));
        // Adds Bob to the selection without making him the current node; Anna keeps that place in
        // this window.
        TreeDump::findNode(tree, "Bob (987654321)")->setSelected(true);
        window.close();
    }
    {
        RYManager window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *tree = treeOf(window);
        QVERIFY(TreeDump::findNode(tree, "Customers")->isExpanded());
        QVERIFY(TreeDump::findNode(tree, "Berlin")->isExpanded());
        // Suppliers was left closed, so this shows that the stored nodes are opened and not simply
        // the whole tree.
        QVERIFY(!TreeDump::findNode(tree, "Suppliers")->isExpanded());
        QCOMPARE(tree->selectedItems().size(), 2);
        QVERIFY(TreeDump::findNode(tree, kAnna)->isSelected());
        QVERIFY(TreeDump::findNode(tree, "Bob (987654321)")->isSelected());
        // Anna was current when the window closed, yet after the restore it is Bob. The pane does
        // not follow the current node but the first selected one, which is checked next.
        QCOMPARE(tree->currentItem(), TreeDump::findNode(tree, "Bob (987654321)"));
        auto *first = static_cast<RYTreeWidgetItem *>(tree->selectedItems().first());
        QTRY_COMPARE(window.form().optionsWidget->shownItem(), first);
        window.close();
    }
    WindowFixture::asUser(QStringLiteral("colleague"), []() {
        RYManager window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *tree = treeOf(window);
        QVERIFY(!TreeDump::findNode(tree, "Customers")->isExpanded());
        QVERIFY(!TreeDump::findNode(tree, kAnna)->isSelected());
        // Nothing is selected for a user without a stored state, unlike in a database where no
        // state has been stored at all, where the window starts on the root.
        QCOMPARE(tree->selectedItems().size(), 0);
    });
}

void TestRYManager::showEvent_restoresGeometryOnce()
{
    WindowFixture fixture;
    // The sizes lie above the lower limits of 694 x 698 and differ from the nine tenths of the
    // screen, so they can be recognised after the first showing.
    FormHelper::setUserSetting(QStringLiteral("RYManager.Maximized"), QStringLiteral("testuser"), false);
    FormHelper::setUserSetting(QStringLiteral("RYManager.Width"), QStringLiteral("testuser"), 720);
    FormHelper::setUserSetting(QStringLiteral("RYManager.Height"), QStringLiteral("testuser"), 710);
    FormHelper::setUserSetting(QStringLiteral("RYManager.Top"), QStringLiteral("testuser"), 0);
    FormHelper::setUserSetting(QStringLiteral("RYManager.Left"), QStringLiteral("testuser"), 0);
    fixture.readyForWindow();
    RYManager window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(720, 710));
    window.resize(760, 740);
    // Hiding and showing brings a second show event. Restoring the stored geometry again would
    // throw the window back to 720 x 710 and undo the user's resizing.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(760, 740));
}

RYM_WINDOW_TEST_MAIN(TestRYManager)
#include "tst_rymanager.moc"

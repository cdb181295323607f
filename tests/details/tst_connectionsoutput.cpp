/*
 * Drives the Connections tab through its table, menus and buttons, and checks what reaches the
 * database, the disk, the desktop and the message boxes. A test stores a partner with connections,
 * writes and imports recordings where it needs them, and only then makes the pane and fills it
 * through showConnections. Actions are triggered from the context menu or by simulated clicks,
 * while scripted seams answer the boxes and record opened addresses. The tests with a lock open a
 * second connection to the same database file and check that a refused deletion is reported once
 * and leaves the list marked as unread.
 */
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

#include "ConnectionRows.h"
#include "ConnectionTableExport.h"
#include "LaunchFixture.h"
#include "PaneFixture.h"
#include "RecordingsImporter.h"
#include "Seams.h"
#include "SqliteFile.h"
#include "TranslatedTexts.h"
#include "WindowTestMain.h"

namespace
{

// The start of the first connection in each test; later ones are whole days after it. Fixed in
// UTC, it does not depend on the time zone of the machine.
const QDateTime kMarch = QDateTime(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC);

struct Listed
{
    int id = 0;
    QString uniqueId;
};

// Storing a connection returns only its number, so the identifier that ties a recording to it is
// read back from the database.
QString uniqueIdOf(int connectionId)
{
    return PaneFixture::connectionColumn(connectionId, "UniqueID").toString();
}

// A recording as the product writes it, for the connection with that UniqueID, started at the given time.
QString writeRecording(const QString &folder, const QString &name, const QString &uniqueId, const QString &time,
                       const QString &seconds = QStringLiteral("12"))
{
    // An existing folder is no error here, so a test can write several recordings into the same
    // one.
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qWarning() << "cannot write" << path;
    // A time of 09:05 with the default seconds becomes "Date: 2024-03-04 09:05:12". The date is
    // the same for all recordings, even those of connections on later days; the GUID alone links a
    // recording to its connection. It is written in upper case whatever the case of the identifier
    // passed in.
    file.write(QStringLiteral("Relaymo session recording\nDate: 2024-03-04 %1:%2\nGUID: %3\nClientID: 111\n"
                              "ServerID: 2\nBEGIN\ncontent\n")
                   .arg(time, seconds, uniqueId.toUpper())
                   .toUtf8());
    return path;
}

// The pane on a partner's Connections tab for March 2024, filled from the recordings index as it stands.
void showConnections(PaneFixture &fixture, OptionsTab &pane, int partnerId, int groupBy = 0)
{
    RYTreeWidgetItem *node = fixture.addPartnerNode(partnerId);
    // Grouping and dates are in place before the partner is selected. The range takes in the whole
    // of March, so connections some days after kMarch are still listed.
    pane.form().comboBoxGroupBy->setCurrentIndex(groupBy);
    pane.form().dateEditFrom->setDate(QDate(2024, 3, 1));
    pane.form().dateEditTo->setDate(QDate(2024, 3, 31));
    pane.selectedItemChanged(node);
    pane.tabs()->setCurrentWidget(pane.form().tab_connections);
}

// Finds the row by connection number, because grouping and refilling move rows about. Header and
// summary rows report 0 and so never match a stored connection; -1 means that the connection is
// not listed.
int rowOf(OptionsTab &pane, int connectionId)
{
    QTableWidget *table = pane.form().tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (ConnectionRows::connectionId(*table, row) == connectionId)
            return row;
    }
    return -1;
}

// A right click on the row, as the platform delivers it.
QMenu *openMenu(OptionsTab &pane, const QList<int> &rows)
{
    QTableWidget *table = pane.form().tableWidget;
    // The old selection goes first, so that the menu acts on exactly the rows passed in.
    table->clearSelection();
    for (const int row : rows)
        table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, table->columnCount() - 1), true);
    // The click falls on column 1 of the first row in the list, which is inside the selection. The
    // event goes straight to the viewport without a mouse press, so several selected rows stay
    // selected. Delivery is synchronous: the menu returned below has already handled this click.
    const QPoint at = table->visualItemRect(table->item(rows.value(0), 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    return pane.tableContextMenu();
}

// A double click as the platform delivers it: a click, then the double-click press and its release.
void doubleClick(QTableWidget *table, QTableWidgetItem *item)
{
    const QPoint at = table->visualItemRect(item).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    // Hidden entries are left out, so the lists compared in the tests are what a user would see,
    // in menu order.
    for (const QAction *action : menu->actions()) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

// The text has to match in full, including the trailing "h" of a time. Callers use the result at
// once, so they ask only for entries that the menu must have.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList csvLines(const QString &path)
{
    // Text that ends in a line break yields one empty string after its last line, which counts
    // towards the size of the list.
    return TestProfile::readFile(path).split(QLatin1Char('\n'));
}

// Answers Yes to each question about a connection's recordings; while the given one is open, another program on the
// same file takes its lock and holds it until released. Warnings are recorded.
namespace LockAtQuestion
{
// The state sits at namespace scope because answer() is a plain function that receives nothing but
// the box. Scope sets it anew for each data row of a test.
QString databasePath;
QString lockStatement;
int lockedAt = 0;
int questions = 0;
bool locked = false;
QStringList warnings;
std::unique_ptr<SqliteFile> otherProgram;

int answer(QMessageBox &box)
{
    TranslatedTexts::checkBox(box.windowTitle(), box.text(), box.informativeText(), box.detailedText());
    // Anything but a question is recorded and acknowledged without being counted, so lockedAt
    // refers to recordings questions alone.
    if (box.icon() != QMessageBox::Question) {
        warnings << box.text();
        return QMessageBox::Ok;
    }
    // With lockedAt 2, the first question passes freely and the lock is taken while the second is
    // still open. The first connection is then already deleted, and the deletion belonging to the
    // second runs into the lock. The result of the statement is kept so that the test can tell
    // whether the lock was really obtained.
    if (++questions == lockedAt) {
        otherProgram = std::make_unique<SqliteFile>(databasePath);
        locked = otherProgram->exec(lockStatement);
    }
    return QMessageBox::Yes;
}

// The other program ends its lock and its connection when the scope ends, however the test ends.
struct Scope
{
    Scope(const QString &path, const QString &lock, int question)
    {
        databasePath = path;
        lockStatement = lock;
        lockedAt = question;
        questions = 0;
        locked = false;
        warnings.clear();
        Seams::setMessageBoxRunner(answer);
    }
    ~Scope()
    {
        release();
    }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

    // Static, so that a test can end the lock halfway and go on reading the database. A later call
    // from the destructor finds no connection and does nothing. ROLLBACK is sent only if the lock
    // statement had succeeded, as there is no transaction to end otherwise.
    static void release()
    {
        if (otherProgram && locked)
            otherProgram->exec(QStringLiteral("ROLLBACK"));
        otherProgram.reset();
    }
};
} // namespace LockAtQuestion

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is not a
// test itself: it supplies the rows for the slot of the same name without that ending.
class TestConnectionsOutput : public QObject
{
    Q_OBJECT

private slots:
    void exportAndPrintWriteTheShownTable();
    void menuListsRecordingsInTimeOrder();
    void deletingTheSecondOfTwoRecordings();
    void recordingsOfOneMinuteShowTheirSeconds();
    void printAndGotoSayWhatNoProgramOpened();
    void deleteConnectionOverSelectionAcrossGroups_data();
    void deleteConnectionOverSelectionAcrossGroups();
    void selectAllThenDeleteEmptiesTheTable();
    void deleteUnderAnotherProgramsLockWaitsOnceAndSaysWhy();
    void lockArrivingDuringDeletion_listShowsWhatIsStored_data();
    void lockArrivingDuringDeletion_listShowsWhatIsStored();
    void actionOnARowGoneMeanwhileDoesNothing();
    void doubleClickPlaysOrListsTheRecordings();
    void recordingDeletedFromDiskBeforeTheClick();
    void readOnlyOffersNoDeletion();
};

void TestConnectionsOutput::exportAndPrintWriteTheShownTable()
{
    PaneFixture fixture;
    ScriptedSeams::recordUrls();
    // The semicolon in the name is the separator of the export, and the comment below holds both
    // quotes and a semicolon, so both fields need quoting.
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna; Co"), QStringLiteral("111"));
    PaneFixture::storeConnection(anna, kMarch, 5400, QStringLiteral("alice"), 45.0,
                                 QStringLiteral("He said \"ok\"; done"));
    PaneFixture::storeConnection(anna, kMarch.addDays(1), 5400, QStringLiteral("bob"), 45.0, QStringLiteral("<b>"));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna, OptionsTab::GroupByUser);
    // Two groups of three rows: a header, one connection and a summary for each user.
    QCOMPARE(pane.form().tableWidget->rowCount(), 6);
    QVERIFY(pane.form().pushButtonExport->isEnabled());

    const QString path = fixture.profile.home() + QStringLiteral("/accounting.csv");
    ScriptedSeams::answerChoosers({path});
    QTest::mouseClick(pane.form().pushButtonExport, Qt::LeftButton);

    const QStringList lines = csvLines(path);
    // The caption line has seven fields and so six separators. The group and summary lines checked
    // below have seven separators, one more.
    QCOMPARE(lines.value(0), QStringLiteral("Partner;Start;Finish;Duration;Costs (EUR);User;Comment"));
    QCOMPARE(lines.value(1), QStringLiteral("User: alice;;;;;;;"));
    // The partner is shown as name and ID, "Anna; Co (111)", and is quoted because of the
    // semicolon.
    QVERIFY2(lines.value(2).startsWith(QStringLiteral("\"Anna; Co (111)\";")), qPrintable(lines.value(2)));
    // 5400 seconds become 00:01:30:00, that is days, hours, minutes and seconds. Quotes inside the
    // quoted comment are doubled.
    QVERIFY(lines.value(2).endsWith(QStringLiteral(";00:01:30:00;45.00;alice;\"He said \"\"ok\"\"; done\"")));
    QCOMPARE(lines.value(3), QStringLiteral("Summary;;;00:01:30:00;45.00;;;"));
    QCOMPARE(lines.value(4), QStringLiteral("User: bob;;;;;;;"));
    QCOMPARE(lines.value(6), QStringLiteral("Summary;;;00:01:30:00;45.00;;;"));
    // One caption line and six table rows make seven; the eighth is the empty string after the
    // final line break.
    QCOMPARE(lines.size(), 8);
    QCOMPARE(TestProfile::readFile(path), ConnectionTableExport::csvText(*pane.form().tableWidget, "EUR"));

    QTest::mouseClick(pane.form().pushButtonPrint, Qt::LeftButton);
    // Printing goes through a page written to a local file and handed to the desktop, so the
    // address opened leads to the content to compare.
    QCOMPARE(ScriptedSeams::openedUrls().size(), 1);
    QCOMPARE(TestProfile::readFile(ScriptedSeams::openedUrls().first().toLocalFile()),
             ConnectionTableExport::printPage(*pane.form().tableWidget, "EUR"));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestConnectionsOutput::menuListsRecordingsInTimeOrder()
{
    PaneFixture fixture;
    QVERIFY(fixture.profile.installStandIn());
    // Declared after the fixture whose profile it uses, and therefore destroyed before it.
    LaunchFixture::StandInReaper reaper(fixture.profile);
    ScriptedSeams::recordUrls();
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    const int recorded = PaneFixture::storeConnection(anna, kMarch, 600, QStringLiteral("alice"));
    const int plain = PaneFixture::storeConnection(anna, kMarch.addDays(1), 600, QStringLiteral("alice"));
    // The folder and one file name contain spaces, so the comparison of arguments further down
    // also shows that the path arrives as a single argument.
    const QString folder = fixture.profile.home() + QStringLiteral("/My Recordings");
    const QString uniqueId = uniqueIdOf(recorded);
    // By file name the recordings run backwards in time: a at 16:40, b at 12:00, c at 09:05. A
    // menu sorted by name or by order of writing would therefore not pass.
    writeRecording(folder, QStringLiteral("a.rys"), uniqueId, QStringLiteral("16:40"));
    const QString second = writeRecording(folder, QStringLiteral("b take two.rys"), uniqueId, QStringLiteral("12:00"));
    writeRecording(folder, QStringLiteral("c.rys"), uniqueId, QStringLiteral("09:05"));
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);

    QMenu *menu = openMenu(pane, {rowOf(pane, recorded)});
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(entryTexts(menu), QStringList({"Delete Connection", "Record at 09:05h", "Record at 12:00h",
                                            "Record at 16:40h"}));
    QMenu *atNoon = entry(menu, QStringLiteral("Record at 12:00h"))->menu();
    QCOMPARE(entryTexts(atNoon), QStringList({"Play", "Delete", "Goto"}));

    entry(atNoon, QStringLiteral("Goto"))->trigger();
    // Goto opens the folder that holds the recording, not the recording itself.
    QCOMPARE(ScriptedSeams::openedUrls(), QList<QUrl>{QUrl::fromLocalFile(folder)});
    entry(atNoon, QStringLiteral("Play"))->trigger();
    // The player is a separate process that needs time to start and note its arguments, hence the
    // wait of up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(LaunchFixture::standInArguments(fixture.profile), QStringList({"--play", second}),
                              20000);
    menu->hide();

    // A connection without recordings: the deletion alone.
    menu = openMenu(pane, {rowOf(pane, plain)});
    QCOMPARE(entryTexts(menu), QStringList{"Delete Connection"});
    menu->hide();
    // Several rows: the recordings of the first selected.
    menu = openMenu(pane, {rowOf(pane, recorded), rowOf(pane, plain)});
    // The four entries are the deletion and the three recordings of the connection selected first;
    // the second one has none to add.
    QCOMPARE(entryTexts(menu).size(), 4);
    menu->hide();
}

void TestConnectionsOutput::deletingTheSecondOfTwoRecordings()
{
    PaneFixture fixture;
    // A single Yes is enough, as deleting one recording asks one question.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    const int recorded = PaneFixture::storeConnection(anna, kMarch, 600, QStringLiteral("alice"));
    const QString folder = fixture.profile.home() + QStringLiteral("/recordings");
    const QString first = writeRecording(folder, QStringLiteral("first.rys"), uniqueIdOf(recorded), "09:00");
    const QString second = writeRecording(folder, QStringLiteral("second.rys"), uniqueIdOf(recorded), "10:00");
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);
    const int row = rowOf(pane, recorded);

    QMenu *menu = openMenu(pane, {row});
    // The outer entry picks the recording and its submenu holds the actions, so Delete here
    // concerns the 10:00 recording and not the connection.
    entry(entry(menu, QStringLiteral("Record at 10:00h"))->menu(), QStringLiteral("Delete"))->trigger();
    menu->hide();

    QVERIFY(QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(second));
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    // The question names the full path, so the user can tell which of the two files is about to
    // go.
    QCOMPARE(boxes.first().text,
             QStringLiteral("Do You really want to remove the file: ") + second + QStringLiteral(" from your system?"));
    QTableWidgetItem *marker = pane.form().tableWidget->item(row, 0);
    // The connection itself stays, so its row number still holds. Its marker now shows the one
    // recording left, and the hint speaks of playing it.
    QCOMPARE(marker->text(), QStringLiteral("1"));
    QCOMPARE(marker->toolTip(), QStringLiteral("Doubleclick here to play the file"));
    menu = openMenu(pane, {row});
    QCOMPARE(entryTexts(menu), QStringList({"Delete Connection", "Record at 09:00h"}));
    menu->hide();
}

void TestConnectionsOutput::recordingsOfOneMinuteShowTheirSeconds()
{
    PaneFixture fixture;
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    const int recorded = PaneFixture::storeConnection(anna, kMarch, 600, QStringLiteral("alice"));
    const QString folder = fixture.profile.home() + QStringLiteral("/recordings");
    // Two recordings share the minute 12:23 and differ only in their seconds, and the later one is
    // written first. The third has its minute to itself.
    writeRecording(folder, QStringLiteral("late.rys"), uniqueIdOf(recorded), QStringLiteral("12:23"), "45");
    writeRecording(folder, QStringLiteral("early.rys"), uniqueIdOf(recorded), QStringLiteral("12:23"), "10");
    writeRecording(folder, QStringLiteral("other.rys"), uniqueIdOf(recorded), QStringLiteral("09:05"), "10");
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);

    QMenu *menu = openMenu(pane, {rowOf(pane, recorded)});
    const QStringList titles = entryTexts(menu);
    menu->hide();
    // The first entry is the deletion and is skipped. Seconds appear only where the minute is not
    // enough to tell recordings apart: 12:23:10 and 12:23:45 have them, 09:05 does not.
    QCOMPARE(titles.mid(1), QStringList({"Record at 09:05h", "Record at 12:23:10h", "Record at 12:23:45h"}));
}

void TestConnectionsOutput::printAndGotoSayWhatNoProgramOpened()
{
    PaneFixture fixture;
    // Attempts to open an address are refused but still recorded, so the test can compare each
    // message with the address it is about.
    ScriptedSeams::refuseUrls();
    ScriptedSeams::answerMessageBoxes();
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    const int recorded = PaneFixture::storeConnection(anna, kMarch, 600, QStringLiteral("alice"));
    const QString folder = fixture.profile.home() + QStringLiteral("/recordings");
    writeRecording(folder, QStringLiteral("one.rys"), uniqueIdOf(recorded), QStringLiteral("09:00"));
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);

    QTest::mouseClick(pane.form().pushButtonPrint, Qt::LeftButton);
    QMenu *menu = openMenu(pane, {rowOf(pane, recorded)});
    entry(entry(menu, QStringLiteral("Record at 09:00h"))->menu(), QStringLiteral("Goto"))->trigger();
    menu->hide();

    const QList<QUrl> urls = ScriptedSeams::openedUrls();
    // The printed page comes first and the folder from Goto second. The boxes appear in the same
    // order, which lets the loop below pair them by index.
    QCOMPARE(urls.size(), 2);
    const QString page = urls.first().toLocalFile();
    // The page stays, so it can be opened by hand from where the message says it is.
    QVERIFY(QFileInfo::exists(page));
    QCOMPARE(urls.at(1), QUrl::fromLocalFile(folder));
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(boxes.at(i).icon, QMessageBox::Warning);
        // The addresses are turned into native paths before comparing, since the message shows
        // paths with the separators of the platform.
        QVERIFY2(boxes.at(i).text.contains(QDir::toNativeSeparators(urls.at(i).toLocalFile())),
                 qPrintable(boxes.at(i).text));
    }
    // Each says which folder to open by hand: the page's, and for Goto the recordings' folder itself.
    QCOMPARE(boxes.at(0).informativeText,
             QStringLiteral("The desktop has no program for it. You can open it yourself from the folder \"%1\".")
                 .arg(QDir::toNativeSeparators(QFileInfo(page).absolutePath())));
    QCOMPARE(boxes.at(1).informativeText,
             QStringLiteral("The desktop has no program for showing folders. You can open the folder \"%1\" "
                            "yourself.")
                 .arg(QDir::toNativeSeparators(folder)));
    // A busy cursor left behind by either failed action would stay over the whole application.
    QVERIFY(!QApplication::overrideCursor());
}

void TestConnectionsOutput::deleteConnectionOverSelectionAcrossGroups_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("no keeps the recording files") << QMessageBox::No;
    QTest::newRow("yes removes them") << QMessageBox::Yes;
}

void TestConnectionsOutput::deleteConnectionOverSelectionAcrossGroups()
{
    QFETCH(QMessageBox::StandardButton, answer);

    PaneFixture fixture;
    ScriptedSeams::answerMessageBoxes({answer});
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    QList<int> ids;
    // Days 0 to 2 belong to alice and days 3 and 4 to bob. The deletion will take the indices 1 to
    // 3 and so reach across both groups.
    for (int day = 0; day < 3; ++day)
        ids << PaneFixture::storeConnection(anna, kMarch.addDays(day), 600, QStringLiteral("alice"));
    for (int day = 3; day < 5; ++day)
        ids << PaneFixture::storeConnection(anna, kMarch.addDays(day), 600, QStringLiteral("bob"));
    const QString file = writeRecording(fixture.profile.home() + QStringLiteral("/rec"), QStringLiteral("one.rys"),
                                        uniqueIdOf(ids.at(1)), QStringLiteral("09:00"));
    QVERIFY(RecordingsImporter::FindSessionRecords(fixture.profile.home() + QStringLiteral("/rec")));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna, OptionsTab::GroupByUser);
    // Five connections, two headers and two summaries.
    QCOMPARE(pane.form().tableWidget->rowCount(), 9);

    // Two of alice's and one of bob's, with the summary and header rows between them in one block.
    QTableWidget *table = pane.form().tableWidget;
    const int top = rowOf(pane, ids.at(1));
    const int bottom = rowOf(pane, ids.at(3));
    // The connection at index 1 is in row 2 and the one at index 3 in row 6. Between them lie the
    // last of alice's connections, her summary and bob's header.
    QCOMPARE(bottom - top, 4);
    table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 7), true);
    const QPoint at = table->visualItemRect(table->item(top, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    entry(pane.tableContextMenu(), QStringLiteral("Delete Connection"))->trigger();
    pane.tableContextMenu()->hide();

    // The connections are marked as deleted whichever answer was given: indices 1, 2 and 3 are, 0
    // and 4 are not.
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(PaneFixture::connectionColumn(ids.at(i), "IsDeleted").toBool(), i >= 1 && i <= 3);
    // The answer decides about the recording file alone.
    QCOMPARE(QFileInfo::exists(file), answer != QMessageBox::Yes);
    // Only one of the three deleted connections has a recording, so there is one question.
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    // The table was filled again without them.
    QCOMPARE(table->rowCount(), 6);
    QVERIFY(rowOf(pane, ids.at(0)) >= 0);
    QVERIFY(rowOf(pane, ids.at(4)) >= 0);
}

void TestConnectionsOutput::deleteUnderAnotherProgramsLockWaitsOnceAndSaysWhy()
{
    PaneFixture fixture;
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    QList<int> ids;
    for (int day = 0; day < 3; ++day)
        ids << PaneFixture::storeConnection(anna, kMarch.addDays(day), 600, QStringLiteral("alice"));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);
    QTableWidget *table = pane.form().tableWidget;
    const int rows = table->rowCount();
    // The menu is opened before the lock is taken, so only the deletion itself meets it.
    QMenu *menu = openMenu(pane, {rowOf(pane, ids.at(0)), rowOf(pane, ids.at(1)), rowOf(pane, ids.at(2))});
    // The length of the log so far marks where the action begins; refusals logged while the
    // fixture was set up must not count.
    const qsizetype logStart = TestProfile::readFile(fixture.profile.logFile()).size();
    {
        // As a large import holds the file once its cache spills to it.
        SqliteFile otherProgram(DBObjectManager::current()->getDB().databaseName());
        // An exclusive transaction keeps other connections from writing and, unless the database
        // uses write-ahead logging, from reading as well. It must end before the columns are read
        // back below.
        QVERIFY(otherProgram.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        entry(menu, QStringLiteral("Delete Connection"))->trigger();
        menu->hide();
        QVERIFY(otherProgram.exec(QStringLiteral("ROLLBACK")));
    }

    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    // None of the connections has a recording, so no question is asked, and the three refusals are
    // gathered in one warning.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.first().text, QStringLiteral("3 connection(s) could not be deleted: the database is in use by "
                                                "another user; try again."));
    for (const int id : std::as_const(ids))
        QVERIFY(!PaneFixture::connectionColumn(id, "IsDeleted").toBool());
    // Read again within the refused action, the list says that it could not be read, until the poll reads it.
    QCOMPARE(table->rowCount(), 0);
    // An empty table alone would look like a partner without connections; the label tells the two
    // cases apart.
    QVERIFY(pane.form().labelConnectionsUnread->isVisibleTo(&pane));
    // Called directly in place of a turn of the poll, so the test need not wait for a timer.
    pane.retryUnreadConnections();
    QCOMPARE(table->rowCount(), rows);
    // One logged refusal is one wait: neither the other connections nor the list waited for the lock again.
    const QString log = TestProfile::readFile(fixture.profile.logFile()).mid(logStart);
    QCOMPARE(log.count(QStringLiteral("database is locked")), 1);
    QVERIFY2(!log.contains(QStringLiteral("[DatabaseConnection]")), qPrintable(log));
}

void TestConnectionsOutput::lockArrivingDuringDeletion_listShowsWhatIsStored_data()
{
    QTest::addColumn<QString>("lock"); // what another program's connection to the file begins
    QTest::addColumn<int>("lockedAtQuestion");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("summary");

    // At the second question the first of three connections has already been deleted; the second
    // is refused and the third along with it.
    const QString secondRefused = QStringLiteral("1 connection(s) were deleted. 2 connection(s) could not be deleted: "
                                                 "the database is in use by another user; try again.");
    // The costs are 10, 20 and 30 for the selected connections and 40 for the unselected one.
    // Without the first, 20 + 30 + 40 gives 90.00, and three times 600 seconds gives 00:00:30:00.
    QTest::newRow("the whole file held from the second recordings question")
        << "BEGIN EXCLUSIVE" << 2 << secondRefused << "Summary;;;00:00:30:00;90.00;;;";
    // BEGIN IMMEDIATE reserves writing and leaves readers alone, yet the test expects the same
    // outcome as for the exclusive lock, the list left unread included.
    QTest::newRow("another user writes from the second recordings question")
        << "BEGIN IMMEDIATE" << 2 << secondRefused << "Summary;;;00:00:30:00;90.00;;;";
    // One connection more is deleted before the lock arrives, so 30 + 40 gives 70.00 and twice 600
    // seconds gives 00:00:20:00.
    QTest::newRow("the whole file held from the third recordings question")
        << "BEGIN EXCLUSIVE" << 3
        << "2 connection(s) were deleted. 1 connection(s) could not be deleted: the database is in use by another "
           "user; try again."
        << "Summary;;;00:00:20:00;70.00;;;";
}

void TestConnectionsOutput::lockArrivingDuringDeletion_listShowsWhatIsStored()
{
    QFETCH(QString, lock);
    QFETCH(int, lockedAtQuestion);
    QFETCH(QString, message);
    QFETCH(QString, summary);
    PaneFixture fixture;
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    QList<int> ids;
    QStringList files;
    const QString folder = fixture.profile.home() + QStringLiteral("/rec");
    for (int day = 0; day < 3; ++day) {
        ids << PaneFixture::storeConnection(anna, kMarch.addDays(day), 600, QStringLiteral("alice"), 10.0 * (day + 1));
        // Each selected connection gets exactly one recording and so causes one question, which
        // makes the number of the question the number of the connection.
        files << writeRecording(folder, QStringLiteral("take %1.rys").arg(day), uniqueIdOf(ids.last()),
                                QStringLiteral("09:0%1").arg(day));
    }
    // Left out of the selection, this connection has to survive in every data row and is counted
    // in the expected sums.
    const int unselected = PaneFixture::storeConnection(anna, kMarch.addDays(3), 600, QStringLiteral("bob"), 40.0);
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);
    QTableWidget *table = pane.form().tableWidget;
    QMenu *menu = openMenu(pane, {rowOf(pane, ids.at(0)), rowOf(pane, ids.at(1)), rowOf(pane, ids.at(2))});
    const qsizetype logStart = TestProfile::readFile(fixture.profile.logFile()).size();
    // Declared after the fixture, so the second connection to the database is closed before the
    // fixture and its profile go away. The lock itself comes only with the question chosen by the
    // data row.
    LockAtQuestion::Scope otherProgram(DBObjectManager::current()->getDB().databaseName(), lock, lockedAtQuestion);
    entry(menu, QStringLiteral("Delete Connection"))->trigger();
    menu->hide();

    QVERIFY(LockAtQuestion::locked);
    // No question follows the one during which the lock arrived: the refusal ends the run, and the
    // user is not asked about recordings that cannot be dealt with.
    QCOMPARE(LockAtQuestion::questions, lockedAtQuestion);
    QCOMPARE(LockAtQuestion::warnings, QStringList{message});
    // Under the lock the list cannot be read again: it says so instead of counting the deleted ones.
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(pane.form().labelConnectionsUnread->isVisibleTo(&pane));
    // The checks below read the database through the ordinary connection, which an exclusive lock
    // would keep out.
    LockAtQuestion::Scope::release();
    QList<int> stored;
    for (int i = 0; i < ids.size(); ++i) {
        // With the lock at question 2 only index 0 is deleted, with question 3 the indices 0 and
        // 1.
        const bool deleted = i < lockedAtQuestion - 1;
        QCOMPARE(PaneFixture::connectionColumn(ids.at(i), "IsDeleted").toBool(), deleted);
        // The refused connection was answered with Yes too, but its file has to stay as long as
        // the connection does.
        QCOMPARE(QFileInfo::exists(files.at(i)), !deleted);
        if (!deleted)
            stored << ids.at(i);
    }
    stored << unselected;
    // One logged refusal is one wait: neither the connections after it nor the list waited for the lock again.
    const QString log = TestProfile::readFile(fixture.profile.logFile()).mid(logStart);
    QCOMPARE(log.count(QStringLiteral("database is locked")), 1);

    // The poll's next turn after the lock: the list, its sum and its export are what the database holds.
    pane.retryUnreadConnections();
    QList<int> listed;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (ConnectionRows::connectionId(*table, row) > 0)
            listed << ConnectionRows::connectionId(*table, row);
    }
    // The order counts as well: the remaining selected connections by day, then the unselected
    // one, which started last.
    QCOMPARE(listed, stored);
    QVERIFY(!pane.form().labelConnectionsUnread->isVisibleTo(&pane));
    const QString csv = fixture.profile.home() + QStringLiteral("/accounting.csv");
    ScriptedSeams::answerChoosers({csv});
    pane.exportTable();
    QCOMPARE(csvLines(csv).value(stored.size() + 1), summary);
}

void TestConnectionsOutput::selectAllThenDeleteEmptiesTheTable()
{
    PaneFixture fixture;
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    // Odd days belong to bob and even days to no user, so the selection also takes in connections
    // with an empty user name.
    for (int day = 0; day < 4; ++day)
        PaneFixture::storeConnection(anna, kMarch.addDays(day), 600, day % 2 ? QStringLiteral("bob") : QString());
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna, OptionsTab::GroupByUser);
    QTableWidget *table = pane.form().tableWidget;
    table->setFocus();
    // Everything is selected from the keyboard, as a user would do it, which takes in headers and
    // summaries too. The table needs the focus for that.
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);

    // Row 0 is a group header, so the click goes to row 1, the first connection.
    const QPoint at = table->visualItemRect(table->item(1, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    entry(pane.tableContextMenu(), QStringLiteral("Delete Connection"))->trigger();
    pane.tableContextMenu()->hide();

    // The database is asked for the number of deleted connections, because an empty table by
    // itself could also mean that the list was not read.
    QCOMPARE(MainConnection::scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection WHERE IsDeleted=1")).toInt(),
             4);
    // No header or summary is left behind once the groups have lost their connections.
    QCOMPARE(table->rowCount(), 0);
}

void TestConnectionsOutput::actionOnARowGoneMeanwhileDoesNothing()
{
    PaneFixture fixture;
    QVERIFY(fixture.profile.installStandIn());
    LaunchFixture::StandInReaper reaper(fixture.profile);
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    const int shown = PaneFixture::storeConnection(anna, kMarch, 600, QStringLiteral("alice"));
    const int other = PaneFixture::storeConnection(anna, kMarch.addDays(1), 600, QStringLiteral("alice"));
    const QString folder = fixture.profile.home() + QStringLiteral("/rec");
    const QString file = writeRecording(folder, QStringLiteral("one.rys"), uniqueIdOf(shown), QStringLiteral("09:00"));
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);

    // This menu belongs to the connection shown at this moment. It stays in use after the table
    // has changed beneath it.
    QMenu *menu = openMenu(pane, {rowOf(pane, shown)});
    // While the menu is open, another user deletes the connection and the poll fills the table again.
    MainConnection::run(QStringLiteral("UPDATE RelaymoConnection SET IsDeleted=1 WHERE ID=:id"),
                        {{QStringLiteral(":id"), shown}});
    pane.fillControls();
    QVERIFY(rowOf(pane, shown) < 0);
    // Another connection is selected on purpose: an action that went by the current selection, and
    // not by the connection the menu was opened for, would now hit the wrong one.
    pane.form().tableWidget->selectRow(rowOf(pane, other));

    entry(entry(menu, QStringLiteral("Record at 09:00h"))->menu(), QStringLiteral("Play"))->trigger();
    entry(menu, QStringLiteral("Delete Connection"))->trigger();
    menu->hide();

    // Neither the newly selected connection nor the recording of the vanished one may be touched.
    QVERIFY(!PaneFixture::connectionColumn(other, "IsDeleted").toBool());
    QVERIFY(QFileInfo::exists(file));
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    // One box for each action tried, Play first and the deletion second.
    QCOMPARE(boxes.size(), 2);
    QVERIFY(boxes.at(0).text.contains(QStringLiteral("Nothing was done")));
    QVERIFY(boxes.at(1).text.contains(QStringLiteral("Nothing was deleted")));
    // A program started by mistake would need a moment to note its arguments, so the check for
    // none waits a little first.
    QTest::qWait(300);
    QVERIFY(LaunchFixture::standInArguments(fixture.profile).isEmpty());
}

void TestConnectionsOutput::doubleClickPlaysOrListsTheRecordings()
{
    PaneFixture fixture;
    QVERIFY(fixture.profile.installStandIn());
    LaunchFixture::StandInReaper reaper(fixture.profile);
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    const int single = PaneFixture::storeConnection(anna, kMarch, 600, QStringLiteral("alice"));
    const int twice = PaneFixture::storeConnection(anna, kMarch.addDays(1), 600, QStringLiteral("alice"));
    const QString folder = fixture.profile.home() + QStringLiteral("/rec");
    const QString only = writeRecording(folder, QStringLiteral("only one.rys"), uniqueIdOf(single), "09:00");
    // Written with the later one first, so that the order of the times in the list cannot come
    // from the order of writing.
    writeRecording(folder, QStringLiteral("late.rys"), uniqueIdOf(twice), QStringLiteral("18:00"));
    writeRecording(folder, QStringLiteral("early.rys"), uniqueIdOf(twice), QStringLiteral("08:00"));
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);
    pane.show();
    // The clicks are aimed at positions of cells on the viewport, so the window has to be on
    // screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QTableWidget *table = pane.form().tableWidget;

    // With a single recording the double click plays it at once, without a menu. The cell lies in
    // column 1, so the marker column is not the only one that reacts.
    doubleClick(table, table->item(rowOf(pane, single), 1));
    QTRY_COMPARE_WITH_TIMEOUT(LaunchFixture::standInArguments(fixture.profile), QStringList({"--play", only}), 20000);

    doubleClick(table, table->item(rowOf(pane, twice), 2));
    // With two recordings a menu opens for the user to choose from, and nothing is picked on their
    // behalf. Its entries are bare times, without the "Record at" of the context menu.
    QTRY_VERIFY(pane.recordingsMenu()->isVisible());
    QCOMPARE(entryTexts(pane.recordingsMenu()), QStringList({"08:00h", "18:00h"}));
    pane.recordingsMenu()->hide();
}

void TestConnectionsOutput::recordingDeletedFromDiskBeforeTheClick()
{
    PaneFixture fixture;
    QVERIFY(fixture.profile.installStandIn());
    LaunchFixture::StandInReaper reaper(fixture.profile);
    // The notice about the missing file, then Yes to removing it.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Ok, QMessageBox::Yes});
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    const int recorded = PaneFixture::storeConnection(anna, kMarch, 600, QStringLiteral("alice"));
    const QString folder = fixture.profile.home() + QStringLiteral("/rec");
    const QString file = writeRecording(folder, QStringLiteral("gone.rys"), uniqueIdOf(recorded), "09:00");
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);
    const int row = rowOf(pane, recorded);

    QMenu *menu = openMenu(pane, {row});
    // The file goes after the menu has been built, so the menu still offers a recording that is no
    // longer there.
    QVERIFY(QFile::remove(file));
    QMenu *recording = entry(menu, QStringLiteral("Record at 09:00h"))->menu();
    entry(recording, QStringLiteral("Play"))->trigger();
    entry(recording, QStringLiteral("Delete"))->trigger();
    menu->hide();

    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    // Play gives the notice; Delete gives its question and then the message that the removal
    // failed. The question is at index 1, which is why the checks go on with index 2.
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.at(0).text, QStringLiteral("The recording no longer exists."));
    QCOMPARE(boxes.at(2).text, QStringLiteral("The recording could not be removed."));
    QVERIFY(boxes.at(2).informativeText.contains(QStringLiteral("The file no longer exists.")));
    // The file is gone all the same, so the row no longer offers it.
    QVERIFY(pane.form().tableWidget->item(row, 0)->icon().isNull());
    // As Play must not start anything for a missing file, a wrongly started player gets time to
    // show itself.
    QTest::qWait(300);
    QVERIFY(LaunchFixture::standInArguments(fixture.profile).isEmpty());
}

void TestConnectionsOutput::readOnlyOffersNoDeletion()
{
    PaneFixture fixture;
    const int anna = LaunchFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("111"));
    const int recorded = PaneFixture::storeConnection(anna, kMarch, 600, QStringLiteral("alice"));
    const QString folder = fixture.profile.home() + QStringLiteral("/rec");
    writeRecording(folder, QStringLiteral("one.rys"), uniqueIdOf(recorded), QStringLiteral("09:00"));
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    // Switched on only after the connection has been stored and the recording imported, since both
    // write to the database, and before the pane is made.
    LaunchFixture::setReadOnly();
    OptionsTab &pane = fixture.makePane();
    showConnections(fixture, pane, anna);

    QMenu *menu = openMenu(pane, {rowOf(pane, recorded)});
    QCOMPARE(entryTexts(menu), QStringList{"Record at 09:00h"});
    // Delete is missing from the submenu too, while Play and Goto, which change nothing, remain.
    QCOMPARE(entryTexts(entry(menu, QStringLiteral("Record at 09:00h"))->menu()), QStringList({"Play", "Goto"}));
    // Even reached without the menu, the deletion does nothing.
    QMetaObject::invokeMethod(&pane, "deleteConnections");
    menu->hide();
    QVERIFY(!PaneFixture::connectionColumn(recorded, "IsDeleted").toBool());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
RYM_WINDOW_TEST_MAIN(TestConnectionsOutput)
#include "tst_connectionsoutput.moc"

/*
 * Checks the connections table of an options pane against the database behind it: how rows are
 * read, grouped and summed, how a new hourly rate becomes stored prices, and how an edited comment
 * is written back. A database test stores partners and connections, adds tree nodes for them,
 * makes the pane, sets range and grouping, and then selects a node, which for a partner or group
 * is followed by opening the Connections tab. Results are read twice, as the table's text dump and
 * as the stored columns, so a value shown but not stored is noticed. In the dump a row starts with
 * its kind: 1 for a connection, 3 for a summary, 8 for a group heading. Messages, choosers and
 * opened links are read back through ScriptedSeams, and several tests use a trigger or a second
 * SQLite connection to make the database refuse.
 */
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "AppSettings.h"
#include "ConnectionTableExport.h"
#include "HourlyRate.h"
#include "PaneFixture.h"
#include "QDateTimeHelper.h"
#include "Qt4Compat.h"
#include "RecordingsImporter.h"
#include "SqliteFile.h"
#include "WindowFixture.h"
#include "ZoneGuard.h"
#include "WindowTestMain.h"

namespace
{

// The default range of the tests. The starts MarchFixture stores, 4 to 6 March at 9:00 UTC, lie
// days away from both ends, so no time zone can push one out of it.
const QDate kMarchFirst(2024, 3, 1);
const QDate kMarchLast(2024, 3, 31);

// Expected start and finish texts are built by conversion to local time and the locale helper
// instead of being written out, so those cells compare equal whatever zone and locale the test
// runs under.
QString localText(const QDateTime &utc)
{
    return QDateTimeHelper::toLocaleDateTimeString(utc.toLocalTime());
}

// A partner with three connections of 1.5 hours in March 2024 by the users "alice", "" and "bob".
struct MarchFixture : PaneFixture
{
    // The member lists are initialised before this body runs although they are declared further
    // down, so users.at(i) is valid here.
    MarchFixture()
    {
        anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123456789"));
        // Each turn moves the day, the price and the comment by one: i = 2 gives 6 March, 12.0 and
        // "c2". The distinct values let a test tell from one cell which connection a row holds.
        for (int i = 0; i < 3; ++i) {
            starts << QDateTime(QDate(2024, 3, 4 + i), QTime(9, 0), Qt::UTC);
            ids << storeConnection(anna, starts.last(), 5400, users.at(i), 10.0 + i, QStringLiteral("c%1").arg(i));
        }
        node = addPartnerNode(anna);
    }

    // The pane on the partner's Connections tab for the given range and grouping.
    OptionsTab &show(const QDate &from = kMarchFirst, const QDate &to = kMarchLast, int groupBy = 0)
    {
        // Range and grouping are set before the node is selected and the tab opened, so the read
        // that fills the table already uses them. With a partner node that read comes with the
        // change of tab, not with the selection.
        OptionsTab &pane = makePane();
        pane.form().dateEditFrom->setDate(from);
        pane.form().dateEditTo->setDate(to);
        pane.form().comboBoxGroupBy->setCurrentIndex(groupBy);
        pane.selectedItemChanged(node);
        pane.tabs()->setCurrentWidget(pane.form().tab_connections);
        return pane;
    }

    // Looks the item up by its present row, so after a sort the same row number gives another
    // connection's comment. The pane must have been made, so show() comes first.
    QTableWidgetItem *commentOf(int row) const
    {
        return pane->form().tableWidget->item(row, 7);
    }

    // ID of the stored partner, under which the constructor files the connections and builds the
    // tree node.
    int anna = 0;
    const QStringList users{QStringLiteral("alice"), QString(QLatin1String("")), QStringLiteral("bob")};
    // starts, ids and users run in parallel: one index means the same connection in each of them,
    // and ungrouped it is also the table row, as the rows come in order of start.
    QList<QDateTime> starts;
    // IDs of the stored records, by which a test reads a column back without going through the
    // table.
    QList<int> ids;
    // The partner's place in the tree; show() selects it to make the pane list this partner's
    // connections.
    RYTreeWidgetItem *node = nullptr;
};

} // namespace

// Qt Test runs a slot once for each row its _data partner adds, and a slot without a partner once.
// The tests that need the database build a fixture of their own inside the slot, so each run
// starts from freshly stored records.
class TestConnectionsTable : public QObject
{
    Q_OBJECT

private slots:
    void fill_ungroupedRowsAndSummary();
    void fill_groupedByUser();
    void fill_groupedByPartnerOrdersByIdText();
    void fill_recordingMarker();
    void fill_multiLineCommentRowIsTaller();
    void fill_rootListsVisiblePartners();
    void fill_emptyRangeAndEndBeforeStart_data();
    void fill_emptyRangeAndEndBeforeStart();
    void fill_dayBounds_data();
    void fill_dayBounds();
    void fill_underAnotherProgramsLock_saysSoUntilReadAgain_data();
    void fill_underAnotherProgramsLock_saysSoUntilReadAgain();

    void recalculate_storesAndShowsNewPrices();
    void summaryAddsTheAmountsAsShown_data();
    void summaryAddsTheAmountsAsShown();
    void recalculate_badRate_data();
    void recalculate_badRate();
    void rateReadAsTheImporterReadsIt_data();
    void rateReadAsTheImporterReadsIt();
    void rateWrittenForEveryLocale_data();
    void rateWrittenForEveryLocale();
    void storedRateShownAsRead_data();
    void storedRateShownAsRead();
    void recalculate_storedRateUnderCommaLocale_data();
    void recalculate_storedRateUnderCommaLocale();
    void recalculate_storeFailure_isReported();
    void recalculate_skipsConnectionDeletedByOtherUser();

    void comment_storedAsTyped_data();
    void comment_storedAsTyped();
    void comment_byEditor_storedOnce_afterRefills();
    void comment_afterSort_storedOnMovedRow();
    void comment_connectionDeletedByOtherUser();
    void comment_notStored_cellShowsStoredText_data();
    void comment_notStored_cellShowsStoredText();
    void sortAndRecalculate_neverTouchComments();
    void commentAndRecalculate_writeTheirColumnOnly_data();
    void commentAndRecalculate_writeTheirColumnOnly();

    void calendarShortcuts();
};

// Compares the whole dump, then the item data the text does not show. The summary holds the
// totals: three times 1.5 hours is 4:30, and 10 + 11 + 12 gives 33.00.
void TestConnectionsTable::fill_ungroupedRowsAndSummary()
{
    MarchFixture fixture;
    fixture.show();
    // Cells in order: kind, partner, start, finish, duration, price, user, comment. The duration
    // has hours in its second place, so 5400 seconds read 00:01:30:00. The summary has "-" where a
    // total makes no sense.
    const QStringList expected = {"1 | Anna (123456789) | " + localText(fixture.starts[0]) + " | " +
                                      localText(fixture.starts[0].addSecs(5400)) +
                                      " | 00:01:30:00 | 10.00 | alice | c0",
                                  "1 | Anna (123456789) | " + localText(fixture.starts[1]) + " | " +
                                      localText(fixture.starts[1].addSecs(5400)) + " | 00:01:30:00 | 11.00 |  | c1",
                                  "1 | Anna (123456789) | " + localText(fixture.starts[2]) + " | " +
                                      localText(fixture.starts[2].addSecs(5400)) + " | 00:01:30:00 | 12.00 | bob | c2",
                                  "3 | Summary | - | - | 00:04:30:00 | 33.00 | - | -"};
    QCOMPARE(fixture.tableDump(), expected);
    QTableWidget *table = fixture.pane->form().tableWidget;
    // The price and the comment cell both carry the ID of their connection, which stays with the
    // item when a sort moves it to another row.
    QCOMPARE(table->item(0, 5)->data(Qt::UserRole).toInt(), fixture.ids[0]);
    QCOMPARE(table->item(0, 7)->data(Qt::UserRole).toInt(), fixture.ids[0]);
    // The comment can be edited in place, the user name beside it cannot.
    QVERIFY(table->item(0, 7)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(table->item(0, 6)->flags() & Qt::ItemIsEditable));
    // The summary row has no ID, so its price cell can't be taken for that of a connection.
    QVERIFY(!table->item(3, 5)->data(Qt::UserRole).isValid());
    QCOMPARE(table->item(3, 1)->font().weight(), QFont::Bold);
    QVERIFY(!fixture.pane->form().tableWidget->isGrouped());
    // The buttons depend on the table having rows; fill_emptyRangeAndEndBeforeStart checks the
    // opposite case.
    QVERIFY(fixture.pane->form().pushButtonRecalculate->isEnabled());
    QVERIFY(fixture.pane->form().pushButtonExport->isEnabled());
}

// Each user gets a heading, the connections and a summary of their own; there is no grand total at
// the end. As each user has one connection, each group's total equals its one duration.
void TestConnectionsTable::fill_groupedByUser()
{
    MarchFixture fixture;
    fixture.show(kMarchFirst, kMarchLast, OptionsTab::GroupByUser);
    QStringList kinds;
    // Keeps kind, first text and duration of each row and leaves out the times, which depend on
    // the zone. A connection row becomes "1 | Anna (123456789) | 00:01:30:00", and a heading ends
    // in "-" because it has no duration.
    for (const QString &row : fixture.tableDump())
        kinds << row.section(QStringLiteral(" | "), 0, 1) + " | " + row.section(QStringLiteral(" | "), 4, 4);
    const QString data = QStringLiteral("1 | Anna (123456789) | 00:01:30:00");
    const QString summary = QStringLiteral("3 | Summary | 00:01:30:00");
    QCOMPARE(kinds, (QStringList{"8 | User:  | -", data, summary, "8 | User: alice | -", data, summary,
                                 "8 | User: bob | -", data, summary}));
    QTableWidget *table = fixture.pane->form().tableWidget;
    // Enabled and nothing else: a heading can be neither selected nor edited, so it can't be
    // mistaken for a connection.
    QCOMPARE(table->item(0, 1)->flags(), Qt::ItemIsEnabled);
    QCOMPARE(table->item(0, 1)->background().color(), QColor(Qt::lightGray));
    QCOMPARE(table->item(0, 1)->font().weight(), QFont::Bold);
    QVERIFY(fixture.pane->form().tableWidget->isGrouped());
}

// The values are chosen so that the likely wrong orders fail. By name Abe comes first, by start 2
// March comes first, and by number 900 comes before 1000; compared as text, "1000" comes before
// "900", which puts Zed on top.
void TestConnectionsTable::fill_groupedByPartnerOrdersByIdText()
{
    PaneFixture fixture;
    const int zed = TreeFixture::storePartner(QStringLiteral("Zed"), QStringLiteral("1000"));
    const int abe = TreeFixture::storePartner(QStringLiteral("Abe"), QStringLiteral("900"));
    PaneFixture::storeConnection(abe, QDateTime(QDate(2024, 3, 2), QTime(8, 0), Qt::UTC), 60, QStringLiteral("u"));
    PaneFixture::storeConnection(zed, QDateTime(QDate(2024, 3, 3), QTime(8, 0), Qt::UTC), 60, QStringLiteral("u"));
    fixture.addPartnerNode(abe);
    fixture.addPartnerNode(zed);
    OptionsTab &pane = fixture.makePane();
    pane.form().dateEditFrom->setDate(kMarchFirst);
    pane.form().dateEditTo->setDate(kMarchLast);
    pane.form().comboBoxGroupBy->setCurrentIndex(OptionsTab::GroupByPartner);
    // Selecting the root fills the table without a change of tab, unlike a partner node, so the
    // dump can be taken right away.
    pane.selectedItemChanged(fixture.root);

    QStringList firstCells;
    for (const QString &row : fixture.tableDump())
        firstCells << row.section(QStringLiteral(" | "), 0, 1);
    QCOMPARE(firstCells, (QStringList{"8 | Partner: Zed (1000)", "1 | Zed (1000)", "3 | Summary",
                                      "8 | Partner: Abe (900)", "1 | Abe (900)", "3 | Summary"}));
}

// A connection's marker depends on how many files are listed under its UniqueID: two offer to view
// the records, one offers to play the file, and none leaves the cell without tooltip and key. Each
// of the first three rows stands for one of these cases.
void TestConnectionsTable::fill_recordingMarker()
{
    MarchFixture fixture;
    // The key is read back from the stored record and parsed into a QUuid, so it matches the
    // list's key type whatever notation the column uses.
    const QUuid twice =
        QUuid::fromString(TreeRecords::column("RelaymoConnection", "UniqueID", fixture.ids[0]).toString());
    const QUuid once =
        QUuid::fromString(TreeRecords::column("RelaymoConnection", "UniqueID", fixture.ids[1]).toString());
    // The list is static and outlives the test. It is emptied first so that no earlier entry
    // counts, filled before show() because the markers are set while the table is filled, and
    // emptied again so that later tests see no files.
    RecordingsImporter::reset();
    RecordingsImporter::FileList.insert(twice, RecordingsImporter::ConnectionStruct{});
    // The same key a second time, on purpose: the list has to keep both entries, or the first row
    // would be offered as a single file to play.
    RecordingsImporter::FileList.insert(twice, RecordingsImporter::ConnectionStruct{});
    RecordingsImporter::FileList.insert(once, RecordingsImporter::ConnectionStruct{});
    fixture.show();
    RecordingsImporter::reset();

    QTableWidget *table = fixture.pane->form().tableWidget;
    QCOMPARE(table->item(0, 0)->toolTip(), QStringLiteral("Double click to view the records"));
    // The cell keeps the UniqueID in braces under its own role, apart from the connection ID that
    // other cells keep under Qt::UserRole.
    QCOMPARE(table->item(0, 0)->data(Qt::UserRole + 1).toString(), twice.toString(QUuid::WithBraces));
    QVERIFY(!table->item(0, 0)->icon().isNull());
    QCOMPARE(table->item(1, 0)->toolTip(), QStringLiteral("Double click to play the file"));
    QVERIFY(table->item(2, 0)->toolTip().isEmpty());
    QVERIFY(!table->item(2, 0)->data(Qt::UserRole + 1).isValid());
    QVERIFY(table->isColumnHidden(0));
}

// Only the middle connection gets a comment of three lines. Heights are compared with each other
// and not with pixel counts, as these change with font and style.
void TestConnectionsTable::fill_multiLineCommentRowIsTaller()
{
    MarchFixture fixture;
    // Written straight to the database and before show(), so the fill itself has to work out the
    // height; no edit in the table is involved.
    MainConnection::run(
        QStringLiteral("UPDATE RelaymoConnection SET Notes=:n WHERE ID=:id"),
        {{QStringLiteral(":n"), QStringLiteral("first\nsecond\nthird")}, {QStringLiteral(":id"), fixture.ids[1]}});
    OptionsTab &pane = fixture.show();
    QTableWidget *table = pane.form().tableWidget;
    // Rows with a one-line comment and the summary row share one height, which serves as the
    // measure for the tall row.
    QCOMPARE(table->rowHeight(0), table->rowHeight(2));
    QCOMPARE(table->rowHeight(3), table->rowHeight(0));
    // More than twice the plain height means room for the third line too; a row that grew for one
    // extra line would not pass. On failure both heights are printed.
    QVERIFY2(table->rowHeight(1) > table->rowHeight(0) * 2,
             qPrintable(QStringLiteral("%1 / %2").arg(table->rowHeight(1)).arg(table->rowHeight(0))));
}

// Selects a group node with two partners below it, both with a connection in the range. One
// partner's node is hidden, and its connection has to stay out of the list.
void TestConnectionsTable::fill_rootListsVisiblePartners()
{
    PaneFixture fixture;
    const int group = TreeFixture::storeGroup(QStringLiteral("Customers"));
    const int shown = TreeFixture::storePartner(QStringLiteral("Shown"), QStringLiteral("1"), group);
    const int filtered = TreeFixture::storePartner(QStringLiteral("Filtered"), QStringLiteral("2"), group);
    PaneFixture::storeConnection(shown, QDateTime(QDate(2024, 3, 2), QTime(8, 0), Qt::UTC), 60, QStringLiteral("u"));
    PaneFixture::storeConnection(filtered, QDateTime(QDate(2024, 3, 2), QTime(9, 0), Qt::UTC), 60, QStringLiteral("u"));
    RYTreeWidgetItem *groupNode = fixture.addGroupNode(group);
    fixture.addPartnerNode(shown, groupNode);
    // The node is hidden before the group is selected, because the list of partners is gathered
    // for that selection.
    fixture.addPartnerNode(filtered, groupNode)->setHidden(true);
    OptionsTab &pane = fixture.makePane();
    pane.form().dateEditFrom->setDate(kMarchFirst);
    pane.form().dateEditTo->setDate(kMarchLast);
    pane.selectedItemChanged(groupNode);
    pane.tabs()->setCurrentWidget(pane.form().tab_connections);
    // One connection and the summary. With the hidden partner included there would be three rows.
    QCOMPARE(fixture.tableDump().size(), 2);
    QCOMPARE(fixture.tableDump().first().section(QStringLiteral(" | "), 1, 1), QStringLiteral("Shown (1)"));
}

void TestConnectionsTable::fill_emptyRangeAndEndBeforeStart_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("no connection in the range") << QDate(2023, 1, 1) << QDate(2023, 1, 31);
    // From 31 March to 1 March: the two dates are not swapped, the range simply contains nothing.
    QTest::newRow("end before start") << kMarchLast << kMarchFirst;
}

// Without a connection in the range the table stays wholly empty, with no summary of zero, and
// whatever would work on its rows is disabled: the rate field, recalculation, export and print.
void TestConnectionsTable::fill_emptyRangeAndEndBeforeStart()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    MarchFixture fixture;
    OptionsTab &pane = fixture.show(from, to);
    QCOMPARE(pane.form().tableWidget->rowCount(), 0);
    QVERIFY(!pane.form().lineEditRate->isEnabled());
    QVERIFY(!pane.form().pushButtonRecalculate->isEnabled());
    QVERIFY(!pane.form().pushButtonExport->isEnabled());
    QVERIFY(!pane.form().pushButtonPrint->isEnabled());
    // The three records are still stored, so the empty table comes from the range and not from
    // missing data.
    QCOMPARE(MainConnection::rowCount(QStringLiteral("RelaymoConnection")), 3);
}

void TestConnectionsTable::fill_dayBounds_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    // The range ends on the day daylight-saving time begins there.
    QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
}

// Both days of the range count in full and in local time. Four connections start one second to
// either side of its two ends; the first second of 1 March and the last of 31 March must be
// listed, their neighbours must not.
void TestConnectionsTable::fill_dayBounds()
{
    QFETCH(QByteArray, zone);
    // Set before the first local time is built, because the local times below are converted with
    // the zone in force at that moment. As it is declared before the fixture, it is also undone
    // after the fixture is gone.
    ZoneGuard guard(zone.constData());
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("1"));
    // In Berlin the two ends have different offsets from UTC: 23:59:59 on 31 March is 21:59:59
    // UTC, while midnight on 1 March is 23:00 UTC of 29 February. One offset used for both ends
    // would move one of them by an hour.
    const QDateTime lastSecond(kMarchLast, QTime(23, 59, 59), Qt::LocalTime);
    const QDateTime nextDay(kMarchLast.addDays(1), QTime(0, 0, 0), Qt::LocalTime);
    const QDateTime firstSecond(kMarchFirst, QTime(0, 0, 0), Qt::LocalTime);
    const QDateTime dayBefore = firstSecond.addSecs(-1);
    // The starts are stored as UTC and out of order, so that neither the zone nor the order of
    // storing helps the result.
    for (const QDateTime &start : {lastSecond, nextDay, firstSecond, dayBefore})
        PaneFixture::storeConnection(anna, start.toUTC(), 60, QStringLiteral("u"));
    fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.form().dateEditFrom->setDate(kMarchFirst);
    pane.form().dateEditTo->setDate(kMarchLast);
    pane.selectedItemChanged(fixture.root);

    QStringList startsShown;
    for (const QString &row : fixture.tableDump())
        startsShown << row.section(QStringLiteral(" | "), 2, 2);
    // Sorted as text to leave the order of rows out of the comparison; the "-" of the summary row
    // comes first.
    startsShown.sort();
    QCOMPARE(startsShown, (QStringList{"-", QDateTimeHelper::toLocaleDateTimeString(firstSecond),
                                       QDateTimeHelper::toLocaleDateTimeString(lastSecond)}));
}

// The number of rows and the last row show whether the later read was complete. All partners give
// 3 + 2 connections and a summary: 5 times 1.5 hours is 7:30, and 33 + 2 times 30 is 93.00.
void TestConnectionsTable::fill_underAnotherProgramsLock_saysSoUntilReadAgain_data()
{
    QTest::addColumn<bool>("allPartner");
    QTest::addColumn<int>("groupBy");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastRow");

    QTest::newRow("a partner's Connections tab opened")
        << false << int(OptionsTab::GroupByNone) << 4 << "3 | Summary | - | - | 00:04:30:00 | 33.00 | - | -";
    // Three groups of heading, connection and summary make nine rows; the last group is bob's,
    // hence 12.00.
    QTest::newRow("a partner's Connections tab opened, grouped by user")
        << false << int(OptionsTab::GroupByUser) << 9 << "3 | Summary | - | - | 00:01:30:00 | 12.00 | - | -";
    QTest::newRow("All partner clicked")
        << true << int(OptionsTab::GroupByNone) << 6 << "3 | Summary | - | - | 00:07:30:00 | 93.00 | - | -";
}

// Runs in four stages: a read refused under a lock, export and print refused while the list is
// unread, a retry that succeeds once the lock is gone, and a last retry that must not touch the
// database. The pane has to remember between them whether its list was read.
void TestConnectionsTable::fill_underAnotherProgramsLock_saysSoUntilReadAgain()
{
    QFETCH(bool, allPartner);
    QFETCH(int, groupBy);
    QFETCH(int, rows);
    QFETCH(QString, lastRow);
    MarchFixture fixture;
    const int bea = TreeFixture::storePartner(QStringLiteral("Bea"), QStringLiteral("987654321"));
    // Two connections on 10 and 11 March for a second partner, so the list of all partners differs
    // from that of the first partner alone.
    for (int day = 10; day < 12; ++day)
        PaneFixture::storeConnection(bea, QDateTime(QDate(2024, 3, day), QTime(9, 0), Qt::UTC), 5400,
                                     QStringLiteral("carl"), 30.0);
    fixture.addPartnerNode(bea);
    OptionsTab &pane = fixture.makePane();
    pane.form().dateEditFrom->setDate(kMarchFirst);
    pane.form().dateEditTo->setDate(kMarchLast);
    pane.form().comboBoxGroupBy->setCurrentIndex(groupBy);
    // A partner is selected before the lock is taken, which leaves the opening of the tab as the
    // action under test. For the root the selection itself reads, so it has to wait until the lock
    // is held.
    if (!allPartner)
        pane.selectedItemChanged(fixture.node);
    // Remembers the log's length, so that the count below covers what is written from here on and
    // not the messages of the setup.
    const qsizetype logStart = TestProfile::readFile(fixture.profile.logFile()).size();
    {
        // As a large import holds the file once its cache spills to it.
        SqliteFile otherProgram(DBObjectManager::current()->getDB().databaseName());
        // An exclusive transaction keeps readers out as well, so even the query that fills the
        // table is refused. An immediate one would block writers and let that query through.
        QVERIFY(otherProgram.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        if (allPartner)
            pane.selectedItemChanged(fixture.root);
        else
            pane.tabs()->setCurrentWidget(pane.form().tab_connections);
        // A turn of the change poll while the lock lasts.
        pane.retryUnreadConnections();
        // The lock ends here, but the notice stays until the next retry: the checks that follow
        // still see an unread list.
        QVERIFY(otherProgram.exec(QStringLiteral("ROLLBACK")));
    }

    // isVisibleTo() tells whether the label would show together with the pane, so the answer does
    // not depend on the pane being on screen.
    QLabel *unread = pane.form().labelConnectionsUnread;
    QVERIFY(unread->isVisibleTo(&pane));
    QCOMPARE(unread->text(), QStringLiteral("The connections could not be read: the database is in use by another "
                                            "user. They are read again as soon as they can be."));
    QCOMPARE(pane.form().tableWidget->rowCount(), 0);
    QVERIFY(!pane.form().pushButtonExport->isEnabled());
    QVERIFY(!pane.form().pushButtonPrint->isEnabled());
    // The notice in the pane is the whole report; a box would come up again at each turn of the
    // poll.
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    // One logged refusal per action: the opening waited once, the poll's turn not at all.
    const QString log = TestProfile::readFile(fixture.profile.logFile()).mid(logStart);
    QCOMPARE(log.count(QStringLiteral("database is locked")), 2);

    // Not through the buttons either: an empty list would be written as the whole.
    const QString csv = fixture.profile.home() + QStringLiteral("/accounting.csv");
    // A file name is laid ready for the chooser. If the export went ahead it would have a path to
    // write to, and both the caption and the file would give it away.
    ScriptedSeams::answerChoosers({csv});
    ScriptedSeams::recordUrls();
    pane.exportTable();
    pane.printTable();
    QVERIFY(ScriptedSeams::chooserCaptions().isEmpty());
    QVERIFY(!QFileInfo::exists(csv));
    QVERIFY(ScriptedSeams::openedUrls().isEmpty());
    // One box for the export and one for the print, with the same text.
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    for (const ScriptedSeams::ShownBox &box : boxes)
        QCOMPARE(box.text, QStringLiteral("The list of connections could not be read; it is neither exported nor "
                                          "printed."));

    // With the lock gone, the call that was refused above now fills the table, hides the notice
    // and enables the buttons again.
    pane.retryUnreadConnections();
    QVERIFY(!unread->isVisibleTo(&pane));
    QCOMPARE(fixture.tableDump().size(), rows);
    QCOMPARE(fixture.tableDump().last(), lastRow);
    QVERIFY(pane.form().pushButtonExport->isEnabled());
    QVERIFY(pane.form().pushButtonPrint->isEnabled());

    // A list read whole is not read again at the poll's turns.
    {
        // The file is locked a second time as a trap: a retry that still read would be refused,
        // bring back the notice and empty the table. Unchanged rows show that no read was tried.
        SqliteFile otherProgram(DBObjectManager::current()->getDB().databaseName());
        QVERIFY(otherProgram.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        pane.retryUnreadConnections();
        QVERIFY(otherProgram.exec(QStringLiteral("ROLLBACK")));
    }
    QCOMPARE(fixture.tableDump().size(), rows);
    QVERIFY(!unread->isVisibleTo(&pane));
}

// A price is rate times hours: 30 times 1.5 is 45.00 for each connection, whatever its price was
// before. Grouped by user, each summary covers one connection and shows the same amount.
void TestConnectionsTable::recalculate_storesAndShowsNewPrices()
{
    MarchFixture fixture;
    OptionsTab &pane = fixture.show(kMarchFirst, kMarchLast, OptionsTab::GroupByUser);
    pane.form().lineEditRate->setText(QStringLiteral("30"));
    // A real click reaches the slot only through an enabled button and its connection; most other
    // tests call the slot directly.
    QTest::mouseClick(pane.form().pushButtonRecalculate, Qt::LeftButton);

    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, QStringLiteral("Recalculation successfully finished"));
    QStringList prices;
    for (const QString &row : fixture.tableDump())
        prices << row.section(QStringLiteral(" | "), 4, 5);
    QCOMPARE(prices, (QStringList{"- | -", "00:01:30:00 | 45.00", "00:01:30:00 | 45.00", "- | -", "00:01:30:00 | 45.00",
                                  "00:01:30:00 | 45.00", "- | -", "00:01:30:00 | 45.00", "00:01:30:00 | 45.00"}));
    // The table could show new prices without having stored them, so each record is read back.
    for (int id : fixture.ids)
        QCOMPARE(PaneFixture::connectionColumn(id, "Price").toDouble(), 45.0);
}

// Grouped and ungrouped summaries are both covered, and so is the table after a recalculation,
// where the totals are worked out anew.
void TestConnectionsTable::summaryAddsTheAmountsAsShown_data()
{
    QTest::addColumn<int>("groupBy");
    QTest::addColumn<bool>("recalculate");
    QTest::newRow("stored prices, ungrouped") << int(OptionsTab::GroupByNone) << false;
    QTest::newRow("stored prices, grouped") << int(OptionsTab::GroupByPartner) << false;
    QTest::newRow("recalculated prices") << int(OptionsTab::GroupByNone) << true;
}

// The summary has to add the rounded amounts a reader sees: three times 0.01 is 0.03, while the
// unrounded sum would be shown as 0.02. Table, CSV text and printed page must agree on it.
void TestConnectionsTable::summaryAddsTheAmountsAsShown()
{
    QFETCH(int, groupBy);
    QFETCH(bool, recalculate);
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123456789"));
    // One second at 21.60 an hour is 0.006, shown as 0.01; three of them sum to 0.018 unrounded.
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        const QDateTime start(QDate(2024, 3, 4 + i), QTime(9, 0), Qt::UTC);
        ids << PaneFixture::storeConnection(anna, start, 1, QStringLiteral("u"), 0.006);
    }
    RYTreeWidgetItem *node = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.form().dateEditFrom->setDate(kMarchFirst);
    pane.form().dateEditTo->setDate(kMarchLast);
    pane.form().comboBoxGroupBy->setCurrentIndex(groupBy);
    pane.selectedItemChanged(node);
    pane.tabs()->setCurrentWidget(pane.form().tab_connections);
    // The stored prices are set to 0 after the table was filled, so the 0.006 found later can only
    // come from the recalculation: 21.6 divided by 3600 seconds, for one second.
    if (recalculate) {
        for (int id : ids)
            MainConnection::run(QStringLiteral("UPDATE RelaymoConnection SET Price=0 WHERE ID=:id"),
                                {{QStringLiteral(":id"), id}});
        pane.form().lineEditRate->setText(QStringLiteral("21.6"));
        pane.pushButtonRecalculate_Click();
        QCOMPARE(ScriptedSeams::shownBoxes().last().text, QStringLiteral("Recalculation successfully finished"));
    }

    QStringList prices;
    for (const QString &row : fixture.tableDump())
        prices << row.section(QStringLiteral(" | "), 5, 5);
    // Takes the last four rows, because the grouped table has a heading in front of the three
    // connections and their summary.
    QCOMPARE(prices.mid(prices.size() - 4), (QStringList{"0.01", "0.01", "0.01", "0.03"}));
    // Rounding is for display: the record keeps 0.006. QCOMPARE compares doubles with a small
    // tolerance, so the division need not hit the literal bit for bit.
    for (int id : ids)
        QCOMPARE(PaneFixture::connectionColumn(id, "Price").toDouble(), 0.006);
    const QString csv = ConnectionTableExport::csvText(*pane.form().tableWidget, QStringLiteral("EUR"));
    QVERIFY2(csv.endsWith(QStringLiteral(";0.03;;;\n")), qPrintable(csv));
    QVERIFY(ConnectionTableExport::printPage(*pane.form().tableWidget, QStringLiteral("EUR"))
                .contains(QStringLiteral("<TD>0.03</TD>")));
}

// The texts pass through the rate field, which keeps five characters, so the slot may see less
// than the row gives. "1.234,5" arrives as "1.234" and is refused for its three decimals; "999.99"
// arrives as "999.9" and is a valid rate.
void TestConnectionsTable::recalculate_badRate_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a point") << "." << false;
    QTest::newRow("an unfinished exponent") << "1e" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("digit grouping, cut to 1.234 by the field's length") << "1.234,5" << false;
    QTest::newRow("negative") << "-3" << false;
    QTest::newRow("999.99, cut to 999.9 by the field's length") << "999.99" << true;
}

// A refused rate must leave no trace: the table equals the dump taken before and the stored prices
// are still 10, 11 and 12. Either way exactly one box answers.
void TestConnectionsTable::recalculate_badRate()
{
    QFETCH(QString, rate);
    QFETCH(bool, accepted);
    MarchFixture fixture;
    OptionsTab &pane = fixture.show();
    const QStringList before = fixture.tableDump();
    pane.form().lineEditRate->setText(rate);
    pane.pushButtonRecalculate_Click();

    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, accepted ? QStringLiteral("Recalculation successfully finished")
                                                                : QStringLiteral("Please check your input."));
    if (accepted) {
        // The rate counts as cut by the field: 1.5 times 999.9 is 1499.85, and three of them give
        // 4499.55, shown with digit grouping.
        QCOMPARE(PaneFixture::connectionColumn(fixture.ids[0], "Price").toDouble(), 1.5 * 999.9);
        QCOMPARE(fixture.tableDump().last().section(QStringLiteral(" | "), 5, 5), QStringLiteral("4,499.55"));
    } else {
        QCOMPARE(fixture.tableDump(), before);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(PaneFixture::connectionColumn(fixture.ids[i], "Price").toDouble(), 10.0 + i);
    }
}

// Where a row is marked as not accepted, its rate is a filler that is never compared.
void TestConnectionsTable::rateReadAsTheImporterReadsIt_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("rate");

    // A point counts as the decimal separator even where the locale writes a comma, so a stored
    // rate can be read under each of the locales tested.
    QTest::newRow("stored rate with a point under a comma locale") << "de_DE" << "12.5" << true << 12.5;
    QTest::newRow("typed comma under a comma locale") << "de_DE" << "12,5" << true << 12.5;
    // Under en_US the comma groups digits. Taking it out would turn 12,5 into 125, so the text is
    // refused instead.
    QTest::newRow("comma under a point locale") << "en_US" << "12,5" << false << 0.0;
    // Under de_DE this could mean 1234 or 1.234. With at most two decimals allowed, the doubtful
    // text is refused.
    QTest::newRow("three decimals") << "de_DE" << "1.234" << false << 0.0;
    // The limit itself is allowed, 1000 is not. Zero is a valid rate too, so a caller can't use 0
    // as a sign of failure and has to look at the returned bool.
    QTest::newRow("highest rate") << "en_US" << "999.99" << true << 999.99;
    QTest::newRow("highest rate, comma") << "de_DE" << "999,99" << true << 999.99;
    QTest::newRow("above the highest") << "en_US" << "1000" << false << 0.0;
    QTest::newRow("zero") << "de_DE" << "0" << true << 0.0;
    QTest::newRow("negative") << "en_US" << "-3" << false << 0.0;
    // A plain number parser would take this as 100; a rate may not be written with an exponent.
    QTest::newRow("exponent") << "en_US" << "1e2" << false << 0.0;
    QTest::newRow("blanks around") << "de_DE" << " 30 " << true << 30.0;
    QTest::newRow("empty") << "de_DE" << "" << false << 0.0;
    QTest::newRow("two separators") << "de_DE" << "1.2,5" << false << 0.0;
}

// Tests the reading alone, without pane or database. The -1.0 put in beforehand is no valid rate,
// so an accepted text whose value was never written out would be noticed.
void TestConnectionsTable::rateReadAsTheImporterReadsIt()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, rate);

    double read = -1.0;
    QCOMPARE(HourlyRate::read(text, QLocale(localeName), &read), accepted);
    if (accepted)
        QCOMPARE(read, rate);
}

// Each row follows one rate from one locale to another: typed under typedUnder, turned into the
// text written, then displayed under readUnder as shown. The two locales differ in several rows,
// as when a file is written on one system and opened on another.
void TestConnectionsTable::rateWrittenForEveryLocale_data()
{
    QTest::addColumn<QString>("typedUnder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readUnder");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("rate");

    QTest::newRow("comma written as typed, read as 0 under C")
        << "de_DE" << "12,5" << "12.5" << "C" << "12.5" << 12.5;
    QTest::newRow("comma shown with a comma again") << "de_DE" << "12,5" << "12.5" << "de_DE" << "12,5" << 12.5;
    QTest::newRow("point shown with a comma under a comma locale")
        << "en_US" << "12.5" << "12.5" << "fr_FR" << "12,5" << 12.5;
    // The text written is made from the number and not from what was typed, so 12,50 and 12,5 end
    // up the same.
    QTest::newRow("trailing zero dropped") << "de_DE" << "12,50" << "12.5" << "en_US" << "12.5" << 12.5;
    QTest::newRow("whole number") << "de_DE" << "30" << "30" << "de_DE" << "30" << 30.0;
    QTest::newRow("highest rate") << "de_DE" << "999,99" << "999.99" << "en_US" << "999.99" << 999.99;
    QTest::newRow("zero") << "en_US" << "0" << "0" << "de_DE" << "0" << 0.0;
    QTest::newRow("point locale that groups with an apostrophe")
        << "de_CH" << "12.5" << "12.5" << "de_DE" << "12,5" << 12.5;
}

// What a rate field takes is written in one notation that every locale reads as the same number, and shown again
// in the notation of the locale that reads it, where the field takes it back.
void TestConnectionsTable::rateWrittenForEveryLocale()
{
    QFETCH(QString, typedUnder);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, readUnder);
    QFETCH(QString, shown);
    QFETCH(double, rate);

    // The chain runs typed text, number, settings text, shown text and back to a number. The last
    // read closes the circle: what the field displays must be accepted by the field again and give
    // the same rate.
    double read = -1.0;
    QVERIFY(HourlyRate::read(typed, QLocale(typedUnder), &read));
    QCOMPARE(HourlyRate::settingsText(read), written);
    const QLocale reader(readUnder);
    bool readable = false;
    // The settings text is also read with the general number parser, not just with HourlyRate,
    // since the written notation has to be plain enough for both.
    QCOMPARE(Qt4Compat::toDouble(written, reader, &readable), rate);
    QVERIFY(readable);
    QCOMPARE(HourlyRate::shownText(written, reader), shown);
    double takenBack = -1.0;
    QVERIFY(HourlyRate::read(shown, reader, &takenBack));
    QCOMPARE(takenBack, rate);
}

// A stored text that is no valid rate under the given locale comes back unchanged, so the user
// sees what is in the settings and not a 0 or a number made from part of it.
void TestConnectionsTable::storedRateShownAsRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("shown");

    // Valid here, because the comma is the locale's decimal separator. The next two rows have the
    // same text where it is not, and it is kept as it stands.
    QTest::newRow("comma of an older file under a comma locale") << "12,5" << "de_DE" << "12,5";
    QTest::newRow("comma of an older file under C kept as stored") << "12,5" << "C" << "12,5";
    QTest::newRow("comma under a point locale kept as stored") << "12,5" << "en_US" << "12,5";
    QTest::newRow("grouped kept as stored") << "1,000" << "en_US" << "1,000";
    QTest::newRow("word kept as stored") << "abc" << "de_DE" << "abc";
    QTest::newRow("empty kept as stored") << "" << "de_DE" << "";
    // The text must not be shortened to fit the field: cut or reformatted, it could turn into a
    // number that passes for a rate.
    QTest::newRow("above the highest not cut to the field's length") << "9e99" << "en_US" << "9e99";
    QTest::newRow("negative kept as stored") << "-3" << "en_US" << "-3";
}

void TestConnectionsTable::storedRateShownAsRead()
{
    QFETCH(QString, stored);
    QFETCH(QString, localeName);
    QFETCH(QString, shown);
    QCOMPARE(HourlyRate::shownText(stored, QLocale(localeName)), shown);
}

// The bool tells where the rate comes from: true puts it in the settings, false types it into the
// field. Each way ends with the same text in the field and the same prices.
void TestConnectionsTable::recalculate_storedRateUnderCommaLocale_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stored rate with a point shown as stored") << "12.5" << true << "12,5";
    QTest::newRow("stored rate with a comma") << "12,5" << true << "12,5";
    QTest::newRow("typed rate with a comma") << "12,5" << false << "12,5";
}

void TestConnectionsTable::recalculate_storedRateUnderCommaLocale()
{
    // The pane's own display follows the system locale, which the test can't choose from inside,
    // so without a decimal comma it is skipped and not failed.
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
        QSKIP("runs as tst_connectionstable_comma_locale, under LC_ALL=de_DE.UTF-8");
    QFETCH(QString, rate);
    QFETCH(bool, stored);
    QFETCH(QString, shown);
    MarchFixture fixture;
    // The setting has to be in place before show() makes the pane, which takes the rate into its
    // field.
    if (stored)
        AppSettings::setStandardRate(rate);
    OptionsTab &pane = fixture.show();
    if (!stored) {
        // The field is emptied first, so the keys do not add to a rate already there. Typed keys
        // also pass the field's own input checks, which setText() would go round.
        pane.form().lineEditRate->clear();
        QTest::keyClicks(pane.form().lineEditRate, rate);
    }
    QCOMPARE(pane.form().lineEditRate->text(), shown);
    QTest::mouseClick(pane.form().pushButtonRecalculate, Qt::LeftButton);

    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, QStringLiteral("Recalculation successfully finished"));
    // 12.5 times 1.5 hours is 18.75. The three add up to 56.25, shown with the comma of the
    // locale.
    for (int id : fixture.ids)
        QCOMPARE(PaneFixture::connectionColumn(id, "Price").toDouble(), 18.75);
    QCOMPARE(fixture.tableDump().last().section(QStringLiteral(" | "), 5, 5), QStringLiteral("56,25"));
}

// A recalculation is stored as a whole or not at all. One record refuses its new price, and after
// that the other two must still have their old ones, both in the database and in the table.
void TestConnectionsTable::recalculate_storeFailure_isReported()
{
    MarchFixture fixture;
    OptionsTab &pane = fixture.show();
    const QStringList before = fixture.tableDump();
    // The trigger refuses the record of one user and lets the others pass. RAISE(ABORT) undoes the
    // failing statement and leaves earlier ones of the same transaction in force, so taking those
    // back is up to the code that opened it.
    MainConnection::run(QStringLiteral("CREATE TRIGGER refusePrice BEFORE UPDATE ON RelaymoConnection WHEN "
                                       "NEW.WindowsUser = 'bob' BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    pane.form().lineEditRate->setText(QStringLiteral("30"));
    pane.pushButtonRecalculate_Click();

    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    // The wording of the failure is left open; what counts is the warning icon and that no success
    // is claimed.
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Warning);
    QVERIFY(ScriptedSeams::shownBoxes().first().text != QStringLiteral("Recalculation successfully finished"));
    QCOMPARE(fixture.tableDump(), before);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(PaneFixture::connectionColumn(fixture.ids[i], "Price").toDouble(), 10.0 + i);
    // A transaction left open would draw later writes into it and keep the file locked for other
    // users.
    QVERIFY(!DBObjectManager::current()->inTransaction());
}

// The record is marked as deleted after the table was filled, so its row is still shown when the
// prices are worked out. It keeps its old 11.00 in the table and in the database, and the new
// total counts the two others: 45 + 45 is 90.00.
void TestConnectionsTable::recalculate_skipsConnectionDeletedByOtherUser()
{
    MarchFixture fixture;
    OptionsTab &pane = fixture.show();
    MainConnection::run(QStringLiteral("UPDATE RelaymoConnection SET IsDeleted=1 WHERE ID=:id"),
                        {{QStringLiteral(":id"), fixture.ids[1]}});
    pane.form().lineEditRate->setText(QStringLiteral("30"));
    pane.pushButtonRecalculate_Click();

    QStringList prices;
    for (const QString &row : fixture.tableDump())
        prices << row.section(QStringLiteral(" | "), 5, 5);
    QCOMPARE(prices, (QStringList{"45.00", "11.00", "45.00", "90.00"}));
    QCOMPARE(PaneFixture::connectionColumn(fixture.ids[1], "Price").toDouble(), 11.0);
}

// Texts a careless store would change: markup, quotes that could end an SQL literal, mixed line
// ends, blanks that might be trimmed, and a length that might be cut.
void TestConnectionsTable::comment_storedAsTyped_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("markup") << "<b>urgent</b> <script>x()</script>";
    QTest::newRow("quotes and a semicolon") << "He said \"ok\"; done 'now'";
    QTest::newRow("line breaks") << "first\nsecond\r\nthird";
    QTest::newRow("blanks around") << "  padded  ";
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('x'));
    QTest::newRow("emptied") << "";
}

// Changing the item's text is enough to store it, without an editor or a button, and it happens
// within the call, so the record can be read straight after. The first connection's comment is
// checked too, to show that one record was written.
void TestConnectionsTable::comment_storedAsTyped()
{
    QFETCH(QString, comment);
    MarchFixture fixture;
    fixture.show();
    fixture.commentOf(1)->setText(comment);
    QCOMPARE(PaneFixture::connectionColumn(fixture.ids[1], "Notes").toString(), comment);
    QCOMPARE(PaneFixture::connectionColumn(fixture.ids[0], "Notes").toString(), QStringLiteral("c0"));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    // After the store the pane may be refreshed again, so a finished edit does not hold back later
    // updates.
    QVERIFY(fixture.pane->canRefresh());
    QCOMPARE(fixture.pane->tabs()->tabText(1), QStringLiteral("Connections"));
}

// Refilling the table several times must not make it listen several times. If each fill connected
// the change signal again, one edit would be stored once per fill; the trigger counts the updates
// and finds exactly one.
void TestConnectionsTable::comment_byEditor_storedOnce_afterRefills()
{
    MarchFixture fixture;
    MainConnection::run(QStringLiteral("CREATE TABLE stores (n INTEGER)"));
    // Set up before the table is first filled, so an update made by the filling itself would be
    // counted as well.
    MainConnection::run(QStringLiteral("CREATE TRIGGER countStores AFTER UPDATE ON RelaymoConnection BEGIN "
                                       "INSERT INTO stores VALUES (NEW.ID); END"));
    OptionsTab &pane = fixture.show();
    pane.show();
    // The end moves to 30, 29 and 28 March and the grouping through its first three choices. The
    // three connections stay inside the range, so each refill works on real rows.
    for (int i = 0; i < 3; ++i) {
        pane.form().dateEditTo->setDate(kMarchLast.addDays(-1 - i));
        pane.form().comboBoxGroupBy->setCurrentIndex(i % 3);
    }
    // Back to the full range without grouping, so that row 0 is the first connection again and not
    // a heading.
    pane.form().dateEditTo->setDate(kMarchLast);
    pane.form().comboBoxGroupBy->setCurrentIndex(OptionsTab::GroupByNone);

    QTableWidget *table = pane.form().tableWidget;
    table->editItem(fixture.commentOf(0));
    // The open editor is a child of the table's viewport, which is how the test gets hold of it.
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Return);

    // The delegate commits an edit ended by Return from the event loop.
    QTRY_COMPARE(PaneFixture::connectionColumn(fixture.ids[0], "Notes").toString(), QStringLiteral("typed"));
    // The condition above already waited for the stored text, so the count is taken after the
    // update.
    QCOMPARE(MainConnection::scalar(QStringLiteral("SELECT count(*) FROM stores")).toInt(), 1);
}

// The comment goes to the connection in the row, not to the row number. Sorted by start with the
// latest first, row 0 holds the third connection, and its record must get the text while the first
// keeps "c0".
void TestConnectionsTable::comment_afterSort_storedOnMovedRow()
{
    MarchFixture fixture;
    OptionsTab &pane = fixture.show();
    pane.form().tableWidget->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    QCOMPARE(fixture.commentOf(0)->text(), QStringLiteral("c2"));
    fixture.commentOf(0)->setText(QStringLiteral("newest"));
    QCOMPARE(PaneFixture::connectionColumn(fixture.ids[2], "Notes").toString(), QStringLiteral("newest"));
    QCOMPARE(PaneFixture::connectionColumn(fixture.ids[0], "Notes").toString(), QStringLiteral("c0"));
    // The summary takes no part in the sort and stays at the end.
    QCOMPARE(fixture.tableDump().last().section(QStringLiteral(" | "), 0, 1), QStringLiteral("3 | Summary"));
}

// The row was read before another user marked the record as deleted. The late comment is refused
// with a message, and the record keeps both its old comment and its mark, so the edit does not
// bring it back.
void TestConnectionsTable::comment_connectionDeletedByOtherUser()
{
    MarchFixture fixture;
    fixture.show();
    MainConnection::run(QStringLiteral("UPDATE RelaymoConnection SET IsDeleted=1 WHERE ID=:id"),
                        {{QStringLiteral(":id"), fixture.ids[0]}});
    fixture.commentOf(0)->setText(QStringLiteral("too late"));
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             QStringLiteral("The comment could not be saved: the connection was deleted by another user."));
    QCOMPARE(PaneFixture::connectionColumn(fixture.ids[0], "Notes").toString(), QStringLiteral("c0"));
    QCOMPARE(PaneFixture::connectionColumn(fixture.ids[0], "IsDeleted").toInt(), 1);
}

// The cause is one of two keywords or, failing those, an SQL statement that the test runs on a
// second connection to the file.
void TestConnectionsTable::comment_notStored_cellShowsStoredText_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    QTest::newRow("connection deleted by another user")
        << "deleted" << "The comment could not be saved: the connection was deleted by another user.";
    // The reason in the message is the text the trigger raises, so it has to match the one in the
    // test body.
    QTest::newRow("store refused by the database: the reason is said")
        << "refused" << "The comment could not be saved: connection rows are locked.";
    // Another program's connection to the file holds its lock; the refusal comes after one wait, without a reconnect.
    QTest::newRow("another user writes: the store is refused")
        << "BEGIN IMMEDIATE"
        << "The comment could not be saved: the database is in use by another user; try again.";
    QTest::newRow("another program holds the whole file: the look-up is refused, no deletion is claimed")
        << "BEGIN EXCLUSIVE"
        << "The comment could not be saved: the database is in use by another user; try again.";
}

// Whatever stops the store, the cell must go back to the stored "c0", so that the table never
// shows a comment the database does not have. The edit goes through the real editor, as a user's
// would.
void TestConnectionsTable::comment_notStored_cellShowsStoredText()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    MarchFixture fixture;
    OptionsTab &pane = fixture.show();
    // Declared out here because the lock must last beyond the branch that takes it, until the edit
    // has been refused.
    std::unique_ptr<SqliteFile> otherProgram;
    if (cause == QLatin1String("deleted")) {
        MainConnection::run(QStringLiteral("UPDATE RelaymoConnection SET IsDeleted=1 WHERE ID=:id"),
                            {{QStringLiteral(":id"), fixture.ids[0]}});
    } else if (cause == QLatin1String("refused")) {
        MainConnection::run(QStringLiteral("CREATE TRIGGER refuseComment BEFORE UPDATE ON RelaymoConnection BEGIN "
                                           "SELECT RAISE(ABORT, 'connection rows are locked'); END"));
    } else {
        otherProgram = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
        QVERIFY(otherProgram->exec(cause));
    }
    const qsizetype logStart = TestProfile::readFile(fixture.profile.logFile()).size();
    QTableWidget *table = pane.form().tableWidget;
    table->editItem(fixture.commentOf(0));
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("too late"));
    QTest::keyClick(editor, Qt::Key_Return);

    // The edit is committed from the event loop, so the test waits for the box. The lock must
    // still be held up to this point.
    QTRY_COMPARE(ScriptedSeams::shownBoxes().size(), 1);
    if (otherProgram) {
        // Released before the record is read back below, as an exclusive lock would refuse that
        // read as well.
        QVERIFY(otherProgram->exec(QStringLiteral("ROLLBACK")));
        otherProgram.reset();
        // One logged refusal is one wait for the lock.
        const QString log = TestProfile::readFile(fixture.profile.logFile()).mid(logStart);
        QCOMPARE(log.count(QStringLiteral("database is locked")), 1);
        // A reconnect would leave this tag in the log; on failure the log is printed.
        QVERIFY2(!log.contains(QStringLiteral("[DatabaseConnection]")), qPrintable(log));
    }
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, message);
    QCOMPARE(fixture.commentOf(0)->text(), QStringLiteral("c0"));
    QCOMPARE(PaneFixture::connectionColumn(fixture.ids[0], "Notes").toString(), QStringLiteral("c0"));
    // The typed text is not lost: the message shows it.
    QCOMPARE(ScriptedSeams::shownBoxes().first().informativeText, QStringLiteral("too late"));
}

// Sorting moves items about and a recalculation sets price cells. Both change the table, and
// neither may be taken for an edited comment: each record still has the comment it was stored
// with.
void TestConnectionsTable::sortAndRecalculate_neverTouchComments()
{
    MarchFixture fixture;
    OptionsTab &pane = fixture.show(kMarchFirst, kMarchLast, OptionsTab::GroupByUser);
    // Starts at 1 because column 0 is hidden. Each other column is sorted both ways, the comment
    // column included.
    for (int column = 1; column < 8; ++column) {
        pane.form().tableWidget->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
        pane.form().tableWidget->horizontalHeader()->setSortIndicator(column, Qt::DescendingOrder);
    }
    pane.form().lineEditRate->setText(QStringLiteral("30"));
    pane.pushButtonRecalculate_Click();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(PaneFixture::connectionColumn(fixture.ids[i], "Notes").toString(), QStringLiteral("c%1").arg(i));
    QStringList kinds;
    for (const QString &row : fixture.tableDump())
        kinds << row.section(QStringLiteral(" | "), 0, 0);
    // Sorting stays within the groups: each of the three still reads heading, connection, summary.
    QCOMPARE(kinds.join(QString()), QStringLiteral("813813813"));
}

// The second value is the column the edit is allowed to set; the test watches the rest.
void TestConnectionsTable::commentAndRecalculate_writeTheirColumnOnly_data()
{
    QTest::addColumn<bool>("recalculate");
    QTest::addColumn<QString>("written");
    QTest::newRow("comment typed") << false << "Notes";
    QTest::newRow("prices recalculated") << true << "Price";
}

// A value read back and written again is another user's change undone, or a stored value cut by a reading that lost
// part of it: each edit names its own column only. SQLite runs an UPDATE OF trigger whenever a statement sets one of
// the columns, changed or not.
void TestConnectionsTable::commentAndRecalculate_writeTheirColumnOnly()
{
    QFETCH(bool, recalculate);
    QFETCH(QString, written);
    MarchFixture fixture;
    MainConnection::run(QStringLiteral("CREATE TABLE writes (id INTEGER)"));
    // The allowed column is taken out and the trigger watches what remains: for a typed comment
    // that is Price, Start, Finish and IsDeleted.
    QStringList others = {QStringLiteral("Notes"), QStringLiteral("Price"), QStringLiteral("Start"),
                          QStringLiteral("Finish"), QStringLiteral("IsDeleted")};
    others.removeOne(written);
    MainConnection::run(QStringLiteral("CREATE TRIGGER othersWritten AFTER UPDATE OF %1 ON RelaymoConnection BEGIN "
                                       "INSERT INTO writes VALUES (NEW.ID); END")
                            .arg(others.join(QStringLiteral(", "))));
    OptionsTab &pane = fixture.show();
    if (recalculate) {
        pane.form().lineEditRate->setText(QStringLiteral("30"));
        pane.pushButtonRecalculate_Click();
        // Shows that the edit did reach the records. Without it, a count of zero would also be met
        // by an edit that stored nothing.
        for (int id : fixture.ids)
            QCOMPARE(PaneFixture::connectionColumn(id, "Price").toDouble(), 45.0);
    } else {
        fixture.commentOf(0)->setText(QStringLiteral("checked"));
        QCOMPARE(PaneFixture::connectionColumn(fixture.ids[0], "Notes").toString(), QStringLiteral("checked"));
    }
    QCOMPARE(MainConnection::scalar(QStringLiteral("SELECT count(*) FROM writes")).toInt(), 0);
}

// Needs no connections, as the shortcuts just set the two date fields. Each call starts from the
// range the one before has left, so a shortcut that moved one field only would be noticed.
void TestConnectionsTable::calendarShortcuts()
{
    PaneFixture fixture;
    OptionsTab &pane = fixture.makePane();
    const QDate today = QDate::currentDate();
    // The week runs from Monday, day 1 in Qt, to the Sunday six days later, and has to contain
    // today.
    pane.setCalendarThisWeek();
    QCOMPARE(pane.form().dateEditFrom->date().dayOfWeek(), 1);
    QCOMPARE(pane.form().dateEditFrom->date().daysTo(pane.form().dateEditTo->date()), 6);
    QVERIFY(pane.form().dateEditFrom->date() <= today && today <= pane.form().dateEditTo->date());
    pane.setCalendarThisYear();
    QCOMPARE(pane.form().dateEditFrom->date(), QDate(today.year(), 1, 1));
    QCOMPARE(pane.form().dateEditTo->date(), QDate(today.year(), 12, 31));
    pane.setCalendarThisMonth();
    QCOMPARE(pane.form().dateEditFrom->date(), QDate(today.year(), today.month(), 1));
    // The last day comes from the month itself, so February and months of 30 days are covered
    // whenever the test runs.
    QCOMPARE(pane.form().dateEditTo->date(), QDate(today.year(), today.month(), today.daysInMonth()));
    // A click on the button itself picks today for both ends; the further choices are in its menu.
    QTest::mouseClick(pane.form().toolButtonCalendar, Qt::LeftButton);
    QCOMPARE(pane.form().dateEditFrom->date(), today);
    QCOMPARE(pane.form().dateEditTo->date(), today);
    QCOMPARE(pane.form().toolButtonCalendar->menu()->actions().size(), 4);
}

// Supplies the program's entry point for this test class. The .moc file has to be included after
// it because a class with Q_OBJECT is declared in this source file and not in a header.
RYM_WINDOW_TEST_MAIN(TestConnectionsTable)
#include "tst_connectionstable.moc"

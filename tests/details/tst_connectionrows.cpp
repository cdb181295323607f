/*
 * Checks how the ConnectionRows functions read a table in which connections are mixed with group
 * headers, summaries and rows of no known kind. Each test fills its own fixture through
 * fillGrouped, so the row numbers and ids in the expectations all refer to that one layout of nine
 * rows. Adding or moving a row there shifts them together. The selection tests select blocks of
 * rows and compare the ids returned, in which order matters as well as content.
 */
#include <QtTest>

#include "ConnectionRows.h"
#include "ConnectionTableFixture.h"
#include "WindowTestMain.h"

namespace
{

// Selected blocks of rows, first and last row of each.
using Blocks = QList<QPair<int, int>>;

// Two user groups with a row of no known kind between them:
// 0 header, 1-2 data (11, 12), 3 summary, 4 other, 5 header, 6-7 data (13, 14), 8 summary.
void fillGrouped(ConnectionTableFixture &fixture)
{
    const QStringList texts = {"P", "s", "f", "00:00:01:00", "1.00", "u", "c"};
    fixture.addGroupHeader(QStringLiteral("User: alice"));
    fixture.addData(11, texts);
    // The one row given a unique identifier; markedRowIsFoundByUniqueId relies on it being row 2.
    fixture.addData(12, texts, QUuid::createUuid().toString(), 2);
    fixture.addSummary(QStringLiteral("00:00:02:00"), QStringLiteral("2.00"));
    fixture.addOther(QStringLiteral("other"));
    fixture.addGroupHeader(QStringLiteral("User: bob"));
    fixture.addData(13, texts);
    fixture.addData(14, texts);
    fixture.addSummary(QStringLiteral("00:00:02:00"), QStringLiteral("2.00"));
}

void selectRows(QTableWidget &table, const Blocks &blocks)
{
    table.clearSelection();
    // Each block adds to the selection, in the order given, and that order shows in the ids the
    // tests expect. Columns 0 to 7 make the whole row selected.
    for (const auto &block : blocks)
        table.setRangeSelected(QTableWidgetSelectionRange(block.first, 0, block.second, 7), true);
}

} // namespace

class TestConnectionRows : public QObject
{
    Q_OBJECT

private slots:
    void rowKindsFollowTheSpanOfColumnTwo();
    void selectedConnections_data();
    void selectedConnections();
    void selectAllOnGroupedTable();
    void markedRowIsFoundByUniqueId();
};

void TestConnectionRows::rowKindsFollowTheSpanOfColumnTwo()
{
    ConnectionTableFixture fixture;
    fillGrouped(fixture);
    using namespace ConnectionRows;
    const QList<Kind> expected = {GroupHeaderRow, DataRow, DataRow, SummaryRow, OtherRow,
                                  GroupHeaderRow, DataRow, DataRow, SummaryRow};
    // A wrong row count ends the test here, so at(row) in the loops below stays within the lists.
    QCOMPARE(fixture.table.rowCount(), expected.size());
    for (int row = 0; row < fixture.table.rowCount(); ++row)
        QCOMPARE(kind(fixture.table, row), expected.at(row));
    // Only data rows carry a connection, though header and summary rows have items in those columns' reach.
    const QList<int> ids = {0, 11, 12, 0, 0, 0, 13, 14, 0};
    for (int row = 0; row < fixture.table.rowCount(); ++row)
        QCOMPARE(connectionId(fixture.table, row), ids.at(row));
}

void TestConnectionRows::selectedConnections_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("block over header, data, summary and the next header")
        << Blocks{{0, 5}} << QList<int>{11, 12};
    // The ids follow the order of picking, not the order in the table: row 7 gives 14, row 1 gives
    // 11, row 6 gives 13.
    QTest::newRow("rows picked one by one across two groups")
        << Blocks{{7, 7}, {1, 1}, {6, 6}} << QList<int>{14, 11, 13};
    // Row 2 lies in both blocks, yet its connection 12 is expected once, at its first place.
    QTest::newRow("overlapping blocks name each connection once")
        << Blocks{{1, 2}, {2, 7}} << QList<int>{11, 12, 13, 14};
    QTest::newRow("only header and summary rows") << Blocks{{3, 5}, {8, 8}} << QList<int>{};
    QTest::newRow("nothing selected") << Blocks{} << QList<int>{};
}

void TestConnectionRows::selectedConnections()
{
    QFETCH(Blocks, blocks);
    QFETCH(QList<int>, expected);

    ConnectionTableFixture fixture;
    fillGrouped(fixture);
    selectRows(fixture.table, blocks);
    QCOMPARE(ConnectionRows::selectedConnectionIds(fixture.table), expected);
}

void TestConnectionRows::selectAllOnGroupedTable()
{
    ConnectionTableFixture fixture;
    fillGrouped(fixture);
    fixture.table.selectAll();
    QCOMPARE(ConnectionRows::selectedConnectionIds(fixture.table), QList<int>({11, 12, 13, 14}));
}

void TestConnectionRows::markedRowIsFoundByUniqueId()
{
    ConnectionTableFixture fixture;
    fillGrouped(fixture);
    const QString marked = ConnectionRows::markedUniqueId(fixture.table, 2);
    QVERIFY(!marked.isEmpty());
    QCOMPARE(ConnectionRows::rowOfMarkedConnection(fixture.table, marked), 2);
    // A freshly made identifier belongs to no row, so the search ends with -1.
    QCOMPARE(ConnectionRows::rowOfMarkedConnection(fixture.table, QUuid::createUuid().toString()), -1);
    // Rows without recordings carry no identifier, so an empty one names no row.
    QCOMPARE(ConnectionRows::rowOfMarkedConnection(fixture.table, QString()), -1);
    QVERIFY(ConnectionRows::listsConnection(fixture.table, 13));
    QVERIFY(!ConnectionRows::listsConnection(fixture.table, 99));
}

RYM_WINDOW_TEST_MAIN(TestConnectionRows)
#include "tst_connectionrows.moc"

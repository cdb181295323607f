/*
 * Checks what DBObjectManager's finders return for rows whose contents are known. Each test opens
 * its own RecordDatabase, stores partners, groups, addresses and connections through it, and then
 * asks DBObjectManager::current() for records and compares them. The database has to exist before
 * the manager is asked. What the finders return belongs to the caller, so the tests hold it in
 * Owned or in std::unique_ptr, which also frees it when a failed check leaves a test early. The
 * last tests read the same rows with and without a partner preload and expect the same records
 * either way.
 */
#include <memory>

#include <QtTest>

#include "Currency.h"
#include "DBObjectManager.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RecordRows.h"
#include "Relaymo.h"
#include "RelaymoConnection.h"
#include "RelaymoMode.h"
#include "RelaymoQuality.h"
#include "ZoneGuard.h"

namespace
{

// Sorting makes the comparison independent of the finder's row order: records 3 and 1 give {1, 3}.
// Repeated IDs stay in, so a finder that returns one row twice still fails the test.
template <typename Record>
QList<int> idsOf(const QList<Record *> &records)
{
    QList<int> ids;
    for (const Record *record : records)
        ids << record->ID;
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Keeps the order of the records, unlike idsOf(), so a comparison with the result also checks how
// the finder sorts.
template <typename Record>
QStringList namesOf(const QList<Record *> &records)
{
    QStringList names;
    for (const Record *record : records)
        names << record->Name;
    return names;
}

// Owns the records of a list finder for the rest of a test.
template <typename Record>
class Owned
{
public:
    // Takes over the pointers along with the list. From here on nobody else may delete them.
    explicit Owned(QList<Record *> records)
        : list(std::move(records))
    {
    }
    ~Owned()
    {
        // Deletes the records but leaves the pointers in the list. That is harmless only because
        // the list itself goes away right after.
        qDeleteAll(list);
    }
    // A copy would hold the same pointers, and both destructors would delete them.
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;

    // Open to the tests for reading. The records live as long as this object, so no pointer taken
    // from the list may outlast it.
    QList<Record *> list;
};

// Everything a tree's record holds, as one line, for comparing two loads of the same rows.
QString describe(const PartnerGroup *group)
{
    // Each arg() call fills the lowest placeholders still left: the ID takes %1, the four strings
    // take %2 to %5, then come the deleted flag and the parent. The order of the calls must
    // therefore follow the order of the fields. ISO dates are written here without milliseconds.
    return QStringLiteral("group %1 %2 %3 %4 %5 %6 %7")
        .arg(group->ID)
        .arg(group->UniqueID.toString(), group->DateModified.toString(Qt::ISODate), group->Name, group->Notes)
        .arg(group->IsDeleted)
        .arg(group->ParentGroup_ID);
}

// Address record and remote-desktop data are written out along with the partner's own fields, so a
// difference in any listed field makes the two lines unequal.
QString describe(const Partner *partner)
{
    QStringList fields = {QString::number(partner->ID), partner->UniqueID.toString(),
                          partner->DateModified.toString(Qt::ISODate), partner->Name, partner->Notes,
                          QString::number(partner->IsDeleted), QString::number(partner->IsFavorite),
                          QString::number(partner->PartnerGroup_ID)};
    // Each password adds its text, its unreadable flag and its stored form. Two loads that both
    // fail to read a password are thus still told apart if they hold different stored text.
    if (const Relaymo *address = partner->addressRecord) {
        // An address record that was never stored gets a new identifier of its own at each load.
        fields << QString::number(address->ID) << (address->ID > 0 ? address->UniqueID.toString() : QString())
               << address->Address
               << address->Password.text() << QString::number(address->Password.isUnreadable())
               << address->Password.storedText() << QString::number(address->Partner_ID)
               << QString::number(address->M_ID) << QString::number(address->Q_ID);
    } else {
        // Keeps a partner whose record pointer is null apart from one that has an empty record.
        fields << QStringLiteral("no address record");
    }
    const sRDPData &rdp = partner->rdpData;
    fields << QString::number(rdp.ID) << QString::number(rdp.mainUseRDP) << rdp.mainComputer << rdp.mainUser
           << rdp.mainPassword.text() << QString::number(rdp.mainPassword.isUnreadable())
           << rdp.mainPassword.storedText() << QString::number(rdp.dispWidth) << rdp.advTSGServerName;
    // A partner without a row gets a new identifier of its own at each load.
    if (rdp.ID > 0)
        fields << rdp.UniqueID.toString();
    // The bars mark where a field begins and ends. A search for "|300|" finds that address as a
    // whole field and not the same digits inside a longer number.
    return QStringLiteral("partner ") + fields.join(QLatin1Char('|'));
}

// Walks the tree depth first: the group's own line, then each child group with all that is below
// it, then the group's partners. The indent is one space per level, so a group at depth 0 has its
// partners at depth 1, and a record that turns up under the wrong level changes the text.
void describeGroup(PartnerGroup *group, QStringList &lines, int depth)
{
    lines << QString(depth, QLatin1Char(' ')) + describe(group);
    // Lives until this call returns, so each child stays valid while its own subtree is described.
    Owned<PartnerGroup> children(group->getChildren());
    for (PartnerGroup *child : children.list)
        describeGroup(child, lines, depth + 1);
    Owned<Partner> partners(group->getPartner());
    for (const Partner *partner : partners.list)
        lines << QString(depth + 1, QLatin1Char(' ')) + describe(partner);
}

// The records of a whole tree as the main window reads them, in the order the finders give them.
QStringList describeTree()
{
    // Asks for the three parts in a fixed order: partners without a group, the top-level groups
    // with their subtrees, then the unknown partners. Two calls can be compared line by line only
    // because this order does not change.
    DBObjectManager *manager = DBObjectManager::current();
    QStringList lines;
    Owned<Partner> withoutGroup(manager->getPartnerWithoutGroup());
    for (const Partner *partner : withoutGroup.list)
        lines << describe(partner);
    Owned<PartnerGroup> topLevel(manager->getPartnerGroupsWithoutParent());
    for (PartnerGroup *group : topLevel.list)
        describeGroup(group, lines, 0);
    // The prefix on these lines shows which finder gave the partner. A nameless partner that moved
    // to the list of partners without a group would therefore not go unnoticed.
    Owned<Partner> unknown(manager->getUnknownPartner());
    for (const Partner *partner : unknown.list)
        lines << QStringLiteral("unknown ") + describe(partner);
    return lines;
}

// Puts expected IDs into the same order as idsOf(). The list is taken by value, so the caller's
// own list keeps its order and a braced list can be passed directly.
QList<int> sorted(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself: it fills the table of rows for the slot of the same name, which then runs
// once per row.
class TestFinders : public QObject
{
    Q_OBJECT

private slots:
    void containsConnection();
    void relaymoIdByAddress();
    void relaymoByPartner();
    void relaymoByPartnerWithoutIdRunsNoStatement_data();
    void relaymoByPartnerWithoutIdRunsNoStatement();
    void mergeFinderBoundsAreExclusive_data();
    void mergeFinderBoundsAreExclusive();
    void mergeFinderTakesTheLatestLiveConnection();
    void connectionById();
    void connectionsByPartnerJoinAddressAndName();
    void connectionsByPartnerCoverWholeLocalDays_data();
    void connectionsByPartnerCoverWholeLocalDays();
    void connectionsByPartnerWithoutAddressRecord();
    void allConnectionsIncludeDeletedOnes();
    void connectionsByWindowsUserIsAlwaysEmpty();
    void modesAndQualities();
    void currencies();
    void groupsWithoutParent();
    void groupById();
    void partnerById_data();
    void partnerById();
    void partnerByRelaymoAddress();
    void favoritePartners();
    void partnersWithoutGroup();
    void unknownPartners();
    void allPartners();
    void failedStatements();
    void recordsAreReadBeforePartnersAreBuilt();
    void preloadedTreeGivesEveryPartnerItsRows();
    void preloadedTreeEqualsTheTreeReadGroupByGroup();
    void preloadedRecordsAreHandedOutOnce();
};

void TestFinders::containsConnection()
{
    RecordDatabase db;
    QVERIFY(db.isOpen());
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:00:00"), 4711u);
    // A connection merged into its predecessor is stored deleted; its key must still keep the line out.
    db.connection(address, QStringLiteral("2011-12-01T10:01:00"), QStringLiteral("2011-12-01T10:30:00"), 0x0fffffffu,
                  true);

    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(manager->containsConnection(4711u));
    QVERIFY(manager->containsConnection(0x0fffffffu));
    // One above a stored key, so only an exact match of the key passes all three checks.
    QVERIFY(!manager->containsConnection(4712u));
}

void TestFinders::relaymoIdByAddress()
{
    RecordDatabase db;
    const int first = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    // A second row that the finder has to pass over when it looks for "123".
    db.address(db.partner(QStringLiteral("Bert")), QStringLiteral("456"));

    QCOMPARE(DBObjectManager::current()->getRelaymoIDByAddress(QStringLiteral("123")), first);
    // An unknown address gives -1, not 0 and not an error.
    QCOMPARE(DBObjectManager::current()->getRelaymoIDByAddress(QStringLiteral("999")), -1);
}

void TestFinders::relaymoByPartner()
{
    RecordDatabase db;
    const int partner = db.partner(QStringLiteral("Anna"));
    const int address = db.address(partner, QStringLiteral("123456789"));
    const int withoutAddress = db.partner(QStringLiteral("Bert"));

    std::unique_ptr<Relaymo> found(DBObjectManager::current()->getRelaymoByPartner(partner));
    QVERIFY(found);
    QCOMPARE(found->ID, address);
    QCOMPARE(found->Address, QStringLiteral("123456789"));
    QCOMPARE(found->Partner_ID, partner);

    // A partner without an address row still gets a record, an empty one. Callers tell the two
    // cases apart with IsEmpty() and not by a null pointer.
    std::unique_ptr<Relaymo> none(DBObjectManager::current()->getRelaymoByPartner(withoutAddress));
    QVERIFY(none);
    QVERIFY(none->IsEmpty());
    QVERIFY(none->Address.isEmpty());
}

void TestFinders::relaymoByPartnerWithoutIdRunsNoStatement_data()
{
    QTest::addColumn<int>("partnerId");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
}

void TestFinders::relaymoByPartnerWithoutIdRunsNoStatement()
{
    QFETCH(int, partnerId);
    RecordDatabase db;
    // A row that a statement for this partner ID would find.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO Relaymo (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                                   "VALUES (:uuid, '555', '', :partner, 1, 1)"),
                    {{"uuid", db.uuid()}, {"partner", partnerId}}) > 0);

    std::unique_ptr<Relaymo> record(DBObjectManager::current()->getRelaymoByPartner(partnerId));
    QVERIFY(record);
    QVERIFY(record->IsEmpty());
    // This check shows that the row was not read, since the row holds '555'. The mode and quality
    // checks below cannot show it: the stored row and a new record both have 1 there.
    QVERIFY(record->Address.isEmpty());
    QCOMPARE(record->M_ID, 1);
    QCOMPARE(record->Q_ID, 1);
}

void TestFinders::mergeFinderBoundsAreExclusive_data()
{
    QTest::addColumn<QString>("finish");
    QTest::addColumn<bool>("found");

    // The window runs from 10:00:00 to 10:10:00 and both ends are outside it. A finish at 10:00:00
    // is not found, one at 10:00:01 is; 10:09:59 is found, 10:10:00 is not.
    QTest::newRow("finish on the lower bound") << "2011-12-01T10:00:00" << false;
    QTest::newRow("finish one second after the lower bound") << "2011-12-01T10:00:01" << true;
    QTest::newRow("finish one second before the upper bound") << "2011-12-01T10:09:59" << true;
    QTest::newRow("finish on the upper bound") << "2011-12-01T10:10:00" << false;
    QTest::newRow("finish before the window") << "2011-12-01T09:59:59" << false;
}

void TestFinders::mergeFinderBoundsAreExclusive()
{
    QFETCH(QString, finish);
    QFETCH(bool, found);
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    // The connection starts at 09:00 in each row, before the window opens. Only the finish can
    // decide whether it is found.
    const int id = db.connection(address, QStringLiteral("2011-12-01T09:00:00"), finish, 1u);

    // The bounds are in UTC because the stored times are read back as UTC.
    const QDateTime lower(QDate(2011, 12, 1), QTime(10, 0), Qt::UTC);
    const QDateTime upper(QDate(2011, 12, 1), QTime(10, 10), Qt::UTC);
    std::unique_ptr<RelaymoConnection> merge(
        DBObjectManager::current()->getRelaymoConnectionMerge(QStringLiteral("123"), lower, upper));
    // Tests for null first; the ID is read only in the rows that expect a connection.
    QCOMPARE(bool(merge), found);
    if (found)
        QCOMPARE(merge->ID, id);
}

void TestFinders::mergeFinderTakesTheLatestLiveConnection()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    const int other = db.address(db.partner(QStringLiteral("Bert")), QStringLiteral("456"));
    // Four connections finish inside the window, at 10:02, 10:05, 10:08 and 10:09. The one at
    // 10:08 is deleted and the one at 10:09 belongs to another address, which leaves 10:05 as the
    // latest. A finder that skipped either condition would return a later one.
    db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:02:00"), 1u);
    const int latest =
        db.connection(address, QStringLiteral("2011-12-01T10:03:00"), QStringLiteral("2011-12-01T10:05:00"), 2u);
    db.connection(address, QStringLiteral("2011-12-01T10:05:00"), QStringLiteral("2011-12-01T10:08:00"), 3u, true);
    db.connection(other, QStringLiteral("2011-12-01T10:05:00"), QStringLiteral("2011-12-01T10:09:00"), 4u);

    const QDateTime lower(QDate(2011, 12, 1), QTime(10, 0), Qt::UTC);
    const QDateTime upper(QDate(2011, 12, 1), QTime(10, 10), Qt::UTC);
    std::unique_ptr<RelaymoConnection> merge(
        DBObjectManager::current()->getRelaymoConnectionMerge(QStringLiteral("123"), lower, upper));
    QVERIFY(merge);
    QCOMPARE(merge->ID, latest);
    QCOMPARE(merge->Finish, QDateTime(QDate(2011, 12, 1), QTime(10, 5), Qt::UTC));
    // An address that is not stored gives null, even though the window itself has connections in
    // it.
    QVERIFY(!DBObjectManager::current()->getRelaymoConnectionMerge(QStringLiteral("789"), lower, upper));
}

void TestFinders::connectionById()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    const int live = db.connection(address, QStringLiteral("2011-12-01T09:00:00"),
                                   QStringLiteral("2011-12-01T10:00:00"), 17u, false, QStringLiteral("bob"), 12.5);
    const int deleted =
        db.connection(address, QStringLiteral("2011-12-02T09:00:00"), QStringLiteral("2011-12-02T10:00:00"), 18u, true);

    std::unique_ptr<RelaymoConnection> found(DBObjectManager::current()->getRelaymoConnectionByID(live));
    QVERIFY(found);
    QCOMPARE(found->ID, live);
    QCOMPARE(found->Hash, 17u);
    QCOMPARE(found->WindowsUser, QStringLiteral("bob"));
    QCOMPARE(found->Price, 12.5);
    QCOMPARE(found->Relaymo_ID, address);
    QCOMPARE(found->Start, QDateTime(QDate(2011, 12, 1), QTime(9, 0), Qt::UTC));
    // A plain SELECT * has no joined columns.
    QVERIFY(found->Address.isEmpty());
    QVERIFY(found->PartnerName.isEmpty());

    // A deleted connection is not found by its ID, although containsConnection() still reports the
    // key of a deleted one.
    QVERIFY(!DBObjectManager::current()->getRelaymoConnectionByID(deleted));
    // Starts as false so that the finder has to set it. A flag left untouched would fail the check
    // below.
    bool ok = false;
    QVERIFY(!DBObjectManager::current()->getRelaymoConnectionByID(9999, &ok));
    // Nothing failed: there is no such connection.
    QVERIFY(ok);
    std::unique_ptr<RelaymoConnection> again(DBObjectManager::current()->getRelaymoConnectionByID(live, &ok));
    QVERIFY(again && ok);
}

void TestFinders::connectionsByPartnerJoinAddressAndName()
{
    RecordDatabase db;
    const int anna = db.partner(QStringLiteral("Anna"));
    const int address = db.address(anna, QStringLiteral("123456789"));
    const int other = db.address(db.partner(QStringLiteral("Bert")), QStringLiteral("456"));
    const int first =
        db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:00:00"), 1u);
    // Starts in the last second of 3 December and finishes on the 4th. It is expected in the
    // result, so the start decides and the finish may lie beyond the last day.
    const int second =
        db.connection(address, QStringLiteral("2011-12-03T23:59:59"), QStringLiteral("2011-12-04T00:10:00"), 2u);
    // The next three must stay out, each for one reason: this one is deleted, the next starts as 4
    // December begins, and the last belongs to Bert.
    db.connection(address, QStringLiteral("2011-12-02T09:00:00"), QStringLiteral("2011-12-02T10:00:00"), 3u, true);
    db.connection(address, QStringLiteral("2011-12-04T00:00:00"), QStringLiteral("2011-12-04T01:00:00"), 4u);
    db.connection(other, QStringLiteral("2011-12-02T09:00:00"), QStringLiteral("2011-12-02T10:00:00"), 5u);

    // The finder takes a Partner object and not an ID, so Anna is loaded first, together with the
    // address record the search needs.
    std::unique_ptr<Partner> partner(DBObjectManager::current()->getPartnerByID(anna, DBObjectManager::ExcludeDeleted));
    QVERIFY(partner);
    Owned<RelaymoConnection> found(
        DBObjectManager::current()->getRelaymoConnectionsByPartner(partner.get(), QDate(2011, 12, 1), QDate(2011, 12, 3)));
    QCOMPARE(idsOf(found.list), sorted({first, second}));
    for (const RelaymoConnection *connection : found.list) {
        // Address and name come from other tables than the connection and are filled in by this
        // finder. After getRelaymoConnectionByID() both are empty.
        QCOMPARE(connection->Address, QStringLiteral("123456789"));
        QCOMPARE(connection->PartnerName, QStringLiteral("Anna"));
        QCOMPARE(connection->getIntelliPartnerString(), QStringLiteral("Anna (123456789)"));
    }
}

void TestFinders::connectionsByPartnerCoverWholeLocalDays_data()
{
    // The strings in both lists are start times in UTC, while the day is a local one. They sit one
    // second to either side of the day's edges: for the first row 21:59:59 is inside and 22:00:00
    // is outside.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("inside");
    QTest::addColumn<QStringList>("outside");

    // The local day begins at 23:00 UTC the evening before and, after the clocks went forward, ends at 22:00 UTC.
    QTest::newRow("Berlin, daylight-saving time begins")
        << QByteArray("Europe/Berlin") << QDate(2010, 3, 28)
        << QStringList{"2010-03-27T23:00:00", "2010-03-28T12:00:00", "2010-03-28T21:59:59"}
        << QStringList{"2010-03-27T22:59:59", "2010-03-28T22:00:00"};
    // The local day begins at 22:00 UTC and, after the clocks went back, ends at 23:00 UTC: 25 hours.
    QTest::newRow("Berlin, daylight-saving time ends")
        << QByteArray("Europe/Berlin") << QDate(2010, 10, 31)
        << QStringList{"2010-10-30T22:00:00", "2010-10-31T12:00:00", "2010-10-31T22:59:59"}
        << QStringList{"2010-10-30T21:59:59", "2010-10-31T23:00:00"};
    // Here the local day and the UTC day are the same 24 hours, which checks the edges without any
    // offset.
    QTest::newRow("UTC") << QByteArray("UTC") << QDate(2010, 3, 28)
                         << QStringList{"2010-03-28T00:00:00", "2010-03-28T23:59:59"}
                         << QStringList{"2010-03-27T23:59:59", "2010-03-29T00:00:00"};
}

void TestFinders::connectionsByPartnerCoverWholeLocalDays()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QStringList, inside);
    QFETCH(QStringList, outside);
    // Set before the database is opened and any local time is worked out. Being declared first, it
    // is also destroyed last, after the records and the database.
    ZoneGuard guard(zone.constData());
    // Makes sure the zone really took effect. In January Berlin is one hour ahead of UTC, 3600
    // seconds; a summer date would give 7200. Without this check a system lacking the zone data
    // would fail further down, with a puzzling difference in the IDs.
    if (zone == "Europe/Berlin")
        QCOMPARE(QDateTime(QDate(2010, 1, 5), QTime(12, 0), Qt::LocalTime).offsetFromUtc(), 3600);

    RecordDatabase db;
    const int anna = db.partner(QStringLiteral("Anna"));
    const int address = db.address(anna, QStringLiteral("123"));
    // Counts on through both loops so that no two connections share a key: with three starts
    // inside and two outside they get 1 to 5.
    uint hash = 1;
    QList<int> expected;
    for (const QString &start : inside)
        expected << db.connection(address, start, start, hash++);
    for (const QString &start : outside)
        db.connection(address, start, start, hash++);

    std::unique_ptr<Partner> partner(DBObjectManager::current()->getPartnerByID(anna, DBObjectManager::ExcludeDeleted));
    QVERIFY(partner);
    // The same day is given as first and last. The last day counts in full, otherwise the range
    // would be empty.
    Owned<RelaymoConnection> found(DBObjectManager::current()->getRelaymoConnectionsByPartner(partner.get(), day, day));
    QCOMPARE(idsOf(found.list), sorted(expected));
}

void TestFinders::connectionsByPartnerWithoutAddressRecord()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:00:00"), 1u);

    // Built in memory and never loaded, so its address record is null. The finder has to cope with
    // that and give an empty list.
    Partner partner;
    QVERIFY(!partner.addressRecord);
    // The range covers the stored connection, so it is the partner and not the dates that keeps
    // the list empty. A plain list is enough, as no records are expected that would need deleting.
    const QList<RelaymoConnection *> found =
        DBObjectManager::current()->getRelaymoConnectionsByPartner(&partner, QDate(2000, 1, 1), QDate(2030, 1, 1));
    QVERIFY(found.isEmpty());
}

void TestFinders::allConnectionsIncludeDeletedOnes()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    const int live =
        db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:00:00"), 1u);
    const int deleted =
        db.connection(address, QStringLiteral("2011-12-02T09:00:00"), QStringLiteral("2011-12-02T10:00:00"), 2u, true);

    // The only connection finder tested here that is expected to return deleted rows; callers have
    // to look at IsDeleted themselves.
    Owned<RelaymoConnection> all(DBObjectManager::current()->getAllRelaymoConnections());
    QCOMPARE(idsOf(all.list), sorted({live, deleted}));
    for (const RelaymoConnection *connection : all.list)
        QCOMPARE(connection->IsDeleted, connection->ID == deleted);
}

void TestFinders::connectionsByWindowsUserIsAlwaysEmpty()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:00:00"), 1u);
    // The stored connection lies well inside the range of dates, so the range is not what leaves
    // the list empty.
    QVERIFY(DBObjectManager::current()
                ->getRelaymoConnectionsByWindowsUser(QStringLiteral("alice"), QDate(2000, 1, 1), QDate(2030, 1, 1))
                .isEmpty());
}

void TestFinders::modesAndQualities()
{
    RecordDatabase db;
    // Nothing is stored by this test: the four modes and four qualities are already there in a new
    // database.
    Owned<RelaymoMode> modes(DBObjectManager::current()->getRelaymoMode());
    Owned<RelaymoQuality> qualities(DBObjectManager::current()->getRelaymoQuality());
    QCOMPARE(idsOf(modes.list), QList<int>({1, 2, 3, 4}));
    QCOMPARE(idsOf(qualities.list), QList<int>({1, 2, 3, 4}));
    QStringList modeWords;
    for (const RelaymoMode *mode : modes.list)
        modeWords << mode->SamName;
    QStringList qualityWords;
    for (const RelaymoQuality *quality : qualities.list)
        qualityWords << quality->SamName;
    // Both lists are sorted before the comparison, so the test sets no rule for the order in which
    // these finders return rows.
    modeWords.sort();
    qualityWords.sort();
    QCOMPARE(modeWords, QStringList({"fileTransfer", "presentation", "remoteControl", "vpn"}));
    QCOMPARE(qualityWords, QStringList({"1", "2", "3", "4"}));
}

void TestFinders::currencies()
{
    RecordDatabase db;
    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(manager->containsCurrency(QStringLiteral("EUR")));
    QVERIFY(manager->containsCurrency(QStringLiteral("€")));
    // "EU" is the beginning of a stored value. Only a comparison of the whole value rejects it.
    QVERIFY(!manager->containsCurrency(QStringLiteral("EU")));
    QVERIFY(!manager->containsCurrency(QStringLiteral("CHF")));

    Owned<Currency> all(manager->getAllCurrency());
    QStringList values;
    for (const Currency *currency : all.list)
        values << currency->Value;
    // Sorts by character code: "$" comes before the capital letters and "€" after them, which
    // gives the order expected below.
    values.sort();
    QCOMPARE(values, QStringList({"$", "EUR", "USD", "€"}));

    // The ID is read from the table, so the test does not depend on the order in which the
    // currencies were created.
    const int usd = db.scalar(QStringLiteral("SELECT ID FROM Currency WHERE Value='USD'")).toInt();
    std::unique_ptr<Currency> byId(manager->getCurrencyByID(usd));
    QVERIFY(byId);
    QCOMPARE(byId->Value, QStringLiteral("USD"));
    QVERIFY(!byId->UniqueID.isNull());
    QVERIFY(!manager->getCurrencyByID(9999));
}

void TestFinders::groupsWithoutParent()
{
    RecordDatabase db;
    const int top = db.group(QStringLiteral("Customers"));
    db.group(QStringLiteral("Child"), top);
    db.group(QStringLiteral("Gone"), 0, true);
    // Older databases hold 0 instead of NULL for "no parent".
    const int zeroParent = db.group(QStringLiteral("Zero"));
    db.exec(QStringLiteral("UPDATE PartnerGroup SET ParentGroup_ID=0 WHERE ID=:id"), {{"id", zeroParent}});

    Owned<PartnerGroup> groups(DBObjectManager::current()->getPartnerGroupsWithoutParent());
    // Both ways of storing "no parent" count as top level. The child and the deleted group stay
    // out.
    QCOMPARE(idsOf(groups.list), sorted({top, zeroParent}));
}

void TestFinders::groupById()
{
    RecordDatabase db;
    const int live = db.group(QStringLiteral("Customers"));
    const int deleted = db.group(QStringLiteral("Gone"), 0, true);
    DBObjectManager *manager = DBObjectManager::current();

    // IgnoreDeleted means that the deleted mark is ignored, not that deleted groups are: this
    // finder returns them, while getPartnerGroupByID() gives null for the same ID.
    std::unique_ptr<PartnerGroup> ignoring(manager->getPartnerGroupByIDIgnoreDeleted(deleted));
    QVERIFY(ignoring);
    QCOMPARE(ignoring->Name, QStringLiteral("Gone"));
    QVERIFY(ignoring->IsDeleted);
    QVERIFY(!manager->getPartnerGroupByID(deleted));
    std::unique_ptr<PartnerGroup> byId(manager->getPartnerGroupByID(live));
    QVERIFY(byId);
    QCOMPARE(byId->Name, QStringLiteral("Customers"));
    // IDs of 0 and below stand for no group and give null from either finder.
    QVERIFY(!manager->getPartnerGroupByIDIgnoreDeleted(0));
    QVERIFY(!manager->getPartnerGroupByID(-3));
}

void TestFinders::partnerById_data()
{
    QTest::addColumn<bool>("deleted");
    // Held as int so that a row can also carry a number that is not one of the named flags, such
    // as the 7 below.
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("found");

    QTest::newRow("live, exclude deleted") << false << int(DBObjectManager::ExcludeDeleted) << true;
    QTest::newRow("live, include deleted") << false << int(DBObjectManager::IncludeDeleted) << true;
    QTest::newRow("deleted, exclude deleted") << true << int(DBObjectManager::ExcludeDeleted) << false;
    QTest::newRow("deleted, include deleted") << true << int(DBObjectManager::IncludeDeleted) << true;
    QTest::newRow("deleted, any other flag value includes") << true << 7 << true;
}

void TestFinders::partnerById()
{
    QFETCH(bool, deleted);
    QFETCH(int, flags);
    QFETCH(bool, found);
    RecordDatabase db;
    const int id = db.partner(QStringLiteral("Anna"), 0, deleted);
    db.address(id, QStringLiteral("123"));

    std::unique_ptr<Partner> partner(
        DBObjectManager::current()->getPartnerByID(id, static_cast<DBObjectManager::SQLFlags>(flags)));
    QCOMPARE(bool(partner), found);
    // The checks that follow read through the pointer, which is null in the row that expects
    // nothing.
    if (!found)
        return;
    QCOMPARE(partner->ID, id);
    QCOMPARE(partner->Name, QStringLiteral("Anna"));
    QCOMPARE(partner->IsDeleted, deleted);
    // The address record is loaded along with the partner; no second call is needed.
    QVERIFY(partner->addressRecord);
    QCOMPARE(partner->addressRecord->Address, QStringLiteral("123"));
}

void TestFinders::partnerByRelaymoAddress()
{
    RecordDatabase db;
    const int anna = db.partner(QStringLiteral("Anna"));
    db.address(anna, QStringLiteral("123"));
    const int twin = db.partner(QStringLiteral("Twin"), 0, true);
    // Anna and the deleted Twin now share the address "123". The calls below differ in which
    // partner is left out and in whether deleted ones count.
    db.address(twin, QStringLiteral("123"));
    DBObjectManager *manager = DBObjectManager::current();

    // -1 leaves nobody out: the first holder of the ID is found.
    std::unique_ptr<Partner> any(manager->getPartnerByRelaymoAddress(QStringLiteral("123"), -1,
                                                                     DBObjectManager::IncludeDeleted));
    QVERIFY(any);
    QCOMPARE(any->ID, anna);
    // With the partner's own ID only the other holder is found, deleted or not.
    std::unique_ptr<Partner> other(manager->getPartnerByRelaymoAddress(QStringLiteral("123"), anna,
                                                                       DBObjectManager::IncludeDeleted));
    QVERIFY(other);
    QCOMPARE(other->ID, twin);
    // With Anna left out only Twin remains, and Twin is deleted, so nothing is found.
    QVERIFY(!manager->getPartnerByRelaymoAddress(QStringLiteral("123"), anna, DBObjectManager::ExcludeDeleted));
    QVERIFY(!manager->getPartnerByRelaymoAddress(QStringLiteral("999"), -1, DBObjectManager::IncludeDeleted));
    std::unique_ptr<Partner> live(manager->getPartnerByRelaymoAddress(QStringLiteral("123"), twin,
                                                                      DBObjectManager::ExcludeDeleted));
    QVERIFY(live);
    QCOMPARE(live->ID, anna);
}

void TestFinders::favoritePartners()
{
    RecordDatabase db;
    db.partner(QStringLiteral("Zoe"), 0, false, true);
    // Being in a group does not keep a partner out of the favorites. Anna is stored after Zoe but
    // expected before her, so the list is sorted by name.
    db.partner(QStringLiteral("Anna"), db.group(QStringLiteral("G")), false, true);
    db.partner(QStringLiteral("Bert"), 0, false, false);
    db.partner(QStringLiteral("Carl"), 0, true, true);

    Owned<Partner> favorites(DBObjectManager::current()->getFavoritePartner());
    QCOMPARE(namesOf(favorites.list), QStringList({"Anna", "Zoe"}));
}

void TestFinders::partnersWithoutGroup()
{
    RecordDatabase db;
    const int group = db.group(QStringLiteral("G"));
    db.partner(QStringLiteral("Zoe"));
    db.partner(QStringLiteral("Anna"));
    db.partner(QStringLiteral("Grouped"), group);
    db.partner(QStringLiteral("Gone"), 0, true);
    // A null name and an empty one are treated alike: neither partner may appear in this list,
    // even though both have an address.
    db.address(db.partner(QString()), QStringLiteral("123"));
    db.address(db.partner(QStringLiteral("")), QStringLiteral("456"));
    const int zeroGroup = db.partner(QStringLiteral("Mia"));
    // A group ID of 0 counts as no group, just as NULL does, so Mia is expected in the list.
    db.exec(QStringLiteral("UPDATE Partner SET PartnerGroup_ID=0 WHERE ID=:id"), {{"id", zeroGroup}});

    Owned<Partner> found(DBObjectManager::current()->getPartnerWithoutGroup());
    QCOMPARE(namesOf(found.list), QStringList({"Anna", "Mia", "Zoe"}));
    for (const Partner *partner : found.list)
        QVERIFY(partner->addressRecord);
}

void TestFinders::unknownPartners()
{
    RecordDatabase db;
    const int group = db.group(QStringLiteral("G"));
    const int nullName = db.partner(QString());
    // The nameless partner stored first gets the higher address. The expected order, 100 before
    // 900, therefore shows that the list is sorted by address and not by ID.
    db.address(nullName, QStringLiteral("900"));
    const int emptyName = db.partner(QStringLiteral(""));
    db.address(emptyName, QStringLiteral("100"));
    // This partner and the two after it each miss one condition: the first is in a group, the
    // second is deleted and the third has a name.
    db.address(db.partner(QString(), group), QStringLiteral("200"));
    db.address(db.partner(QString(), 0, true), QStringLiteral("300"));
    db.address(db.partner(QStringLiteral("Named")), QStringLiteral("400"));
    // A nameless partner without an address record is in neither list.
    db.partner(QString());

    Owned<Partner> unknown(DBObjectManager::current()->getUnknownPartner());
    QList<int> ids;
    QStringList addresses;
    for (const Partner *partner : unknown.list) {
        ids << partner->ID;
        addresses << partner->addressRecord->Address;
    }
    // Compared without sorting, because here the order is part of the result.
    QCOMPARE(ids, QList<int>({emptyName, nullName}));
    QCOMPARE(addresses, QStringList({"100", "900"}));

    Owned<Partner> named(DBObjectManager::current()->getPartnerWithoutGroup());
    QCOMPARE(namesOf(named.list), QStringList({"Named"}));
}

void TestFinders::allPartners()
{
    RecordDatabase db;
    db.partner(QStringLiteral("Zoe"), db.group(QStringLiteral("G")));
    db.partner(QStringLiteral("Anna"));
    db.partner(QStringLiteral("Gone"), 0, true);

    Owned<Partner> all(DBObjectManager::current()->getAllPartner());
    // Partners with and without a group are listed together by name. Deleted ones are left out,
    // unlike in getAllRelaymoConnections().
    QCOMPARE(namesOf(all.list), QStringList({"Anna", "Zoe"}));
}

void TestFinders::failedStatements()
{
    RecordDatabase db;
    const int anna = db.partner(QStringLiteral("Anna"));
    db.address(anna, QStringLiteral("123"));
    // The tables go only after the rows are stored, so from here on the finders' statements fail
    // although the connection to the database is still open.
    for (const char *table : {"RelaymoConnection", "Currency", "PartnerGroup", "RelaymoMode", "RelaymoQuality"})
        QVERIFY(db.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))) == 0);
    QVERIFY(db.exec(QStringLiteral("ALTER TABLE Relaymo RENAME TO RelaymoAway")) == 0);
    DBObjectManager *manager = DBObjectManager::current();

    QVERIFY(!manager->containsConnection(1u));
    // The same value as for an unknown address. Most finders report a failure just as they report
    // finding nothing, so callers cannot tell the two apart.
    QCOMPARE(manager->getRelaymoIDByAddress(QStringLiteral("123")), -1);
    std::unique_ptr<Relaymo> address(manager->getRelaymoByPartner(anna));
    QVERIFY(address);
    QVERIFY(address->IsEmpty());
    // Starts as true, the opposite of connectionById(), so that only a finder that writes false
    // passes.
    bool ok = true;
    QVERIFY(!manager->getRelaymoConnectionByID(1, &ok));
    // A failed look-up is not taken for a connection that is gone.
    QVERIFY(!ok);
    QVERIFY(manager->getAllRelaymoConnections().isEmpty());
    QVERIFY(manager->getRelaymoMode().isEmpty());
    QVERIFY(manager->getRelaymoQuality().isEmpty());
    QVERIFY(!manager->containsCurrency(QStringLiteral("EUR")));
    QVERIFY(!manager->getCurrencyByID(1));
    QVERIFY(manager->getAllCurrency().isEmpty());
    QVERIFY(manager->getPartnerGroupsWithoutParent().isEmpty());
    QVERIFY(!manager->getPartnerByRelaymoAddress(QStringLiteral("123"), -1, DBObjectManager::IncludeDeleted));
    QVERIFY(manager->getUnknownPartner().isEmpty());
    // Partners themselves are still found, with an empty address record in place of the unreadable one.
    std::unique_ptr<Partner> partner(manager->getPartnerByID(anna, DBObjectManager::ExcludeDeleted));
    QVERIFY(partner);
    QVERIFY(partner->addressRecord);
    QVERIFY(partner->addressRecord->IsEmpty());

    // The failures are not shown to the caller but do reach the profile's log file. If the check
    // fails, the whole log is printed.
    const QString log = TestProfile::readFile(db.profile.logFile());
    QVERIFY2(log.contains(QStringLiteral("DBObjectManager: ")), qPrintable(log));
}

void TestFinders::recordsAreReadBeforePartnersAreBuilt()
{
    RecordDatabase db;
    db.partner(QStringLiteral("Anna"));
    db.partner(QStringLiteral("Bert"));
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    QVERIFY(query.exec(QStringLiteral("SELECT * FROM Partner ORDER BY Name")));

    QList<QSqlRecord> records;
    DBObjectManager::GetRecordsFromQuery(records, query);
    QCOMPARE(records.size(), 2);
    // All rows are copied out and the query is finished, so no statement is still open while the
    // partners are built from the copies.
    QVERIFY(!query.isActive());
    QCOMPARE(records.at(1).value(QStringLiteral("Name")).toString(), QStringLiteral("Bert"));

    QList<Partner *> partners;
    // An entry that is already in the list. It has to stay in front, since the function adds to
    // the list and does not replace it; its empty name is the first one expected below.
    partners << new Partner();
    DBObjectManager::AppendRecordsToPartnerList(records, partners);
    // Made only after the records have been added. Owned holds its own list, so anything appended
    // to partners later would not be deleted by it.
    Owned<Partner> owned(partners);
    QCOMPARE(namesOf(owned.list), QStringList({"", "Anna", "Bert"}));
}

// While a tree is built the partners' rows come from one read; a partner written by another user after
// that read still gets its own address record, and a partner without one gets an empty new one.
void TestFinders::preloadedTreeGivesEveryPartnerItsRows()
{
    RecordDatabase db;
    const int anna = db.partner(QStringLiteral("Anna"));
    db.address(anna, QStringLiteral("111"));
    db.partner(QStringLiteral("Bea"));

    DBObjectManager *manager = DBObjectManager::current();
    manager->beginPartnerPreload();
    // Preloads can be nested: two begins need two ends. The inner pair must not read or drop
    // anything that the outer one still relies on.
    manager->beginPartnerPreload();
    // Carl and his address are stored after the preload has begun, so his address is not among the
    // rows it has read and has to be fetched separately.
    const int late = db.partner(QStringLiteral("Carl"));
    db.address(late, QStringLiteral("333"));
    Owned<Partner> found(manager->getPartnerWithoutGroup());
    manager->endPartnerPreload();
    manager->endPartnerPreload();

    QCOMPARE(namesOf(found.list), QStringList({"Anna", "Bea", "Carl"}));
    QStringList addresses;
    for (const Partner *partner : found.list) {
        QVERIFY(partner->addressRecord);
        addresses << partner->addressRecord->Address;
    }
    // In the order of the names: Anna's address from the preload, nothing for Bea, who has no
    // address row, and Carl's late one.
    QCOMPARE(addresses, QStringList({"111", "", "333"}));

    // After the last end the rows are read afresh: a changed ID is seen.
    db.exec(QStringLiteral("UPDATE Relaymo SET Address='999' WHERE Partner_ID=:id"), {{"id", anna}});
    Owned<Partner> again(manager->getPartnerWithoutGroup());
    // Anna comes first by name. Rows kept from the preload would still give "111" here.
    QCOMPARE(again.list.first()->addressRecord->Address, QStringLiteral("999"));
}

// The tree read in a few statements for all gives the same records, field by field, as the tree read group by
// group: nested and deleted groups, deleted partners, partners without address record or with two, readable
// and unreadable passwords, remote-desktop rows.
void TestFinders::preloadedTreeEqualsTheTreeReadGroupByGroup()
{
    RecordDatabase db;
    const int top = db.group(QStringLiteral("Top"));
    const int middle = db.group(QStringLiteral("Middle"), top);
    const int inner = db.group(QStringLiteral("Inner"), middle);
    const int other = db.group(QStringLiteral("Other"));
    const int gone = db.group(QStringLiteral("Gone"), top, true);
    // The time 02:30 on this day does not exist in Central European local time, where the clocks
    // jump from 02:00 to 03:00. If only one of the two ways of loading took it for local time, the
    // group's lines would differ.
    db.exec(QStringLiteral("UPDATE PartnerGroup SET Notes='call first', DateModified='2023-03-26T02:30:00' "
                           "WHERE ID=:id"),
            {{"id", middle}});

    // Stores through Partner::Store() and not with plain inserts, so that the passwords reach the
    // tables in the form the program itself writes. It returns the new ID, or -1 on failure; a
    // partner that failed to store would also be missed by the line count at the end.
    auto stored = [](const QString &name, int groupId, const QString &relaymoId, const QString &password) {
        Partner partner;
        partner.Name = name;
        partner.PartnerGroup_ID = groupId;
        partner.Notes = name + QStringLiteral(" notes");
        partner.addressRecord = new Relaymo();
        partner.addressRecord->Address = relaymoId;
        partner.addressRecord->Password = password;
        partner.rdpData.mainComputer = name + QStringLiteral(".example");
        partner.rdpData.mainPassword = password + QStringLiteral("-rdp");
        partner.rdpData.dispWidth = 1024;
        return partner.Store(false) ? partner.ID : -1;
    };
    // The password has letters outside ASCII and a character that takes two UTF-16 units, so a
    // loss in conversion on either path would show.
    stored(QStringLiteral("Anna"), top, QStringLiteral("100"), QStringLiteral("pässwörd😀"));
    stored(QStringLiteral("Bert"), middle, QStringLiteral("200"), QString());
    const int carl = stored(QStringLiteral("Carl"), inner, QStringLiteral("300"), QStringLiteral("c"));
    stored(QStringLiteral("Dora"), other, QStringLiteral("400"), QStringLiteral("d"));
    stored(QStringLiteral("Egon"), 0, QStringLiteral("500"), QStringLiteral("e"));
    stored(QString(), 0, QStringLiteral("600"), QStringLiteral("unknown"));
    // A live partner inside a deleted group. The tree does not reach it, because the deleted group
    // is not listed among Top's children.
    stored(QStringLiteral("In gone group"), gone, QStringLiteral("700"), QStringLiteral("g"));
    const int deleted = stored(QStringLiteral("Deleted"), top, QStringLiteral("800"), QStringLiteral("x"));
    db.exec(QStringLiteral("UPDATE Partner SET IsDeleted=1 WHERE ID=:id"), {{"id", deleted}});
    db.partner(QStringLiteral("No address"), middle);
    // A second address record of a partner: its first is the one it shows.
    db.address(carl, QStringLiteral("301"));
    const int damaged = db.partner(QStringLiteral("Damaged"), inner);
    // Written past Store() so that the password can be text that does not read back. Mode 2 and
    // quality 3 differ from the 1 and 1 of a new record, so a column dropped by one of the loads
    // would be seen.
    db.exec(QStringLiteral("INSERT INTO Relaymo (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                           "VALUES (:uuid, '900', :pwd, :partner, 2, 3)"),
            {{"uuid", db.uuid()}, {"pwd", QString(80, QLatin1Char('C'))}, {"partner", damaged}});

    // Has to run before the preload begins: this is the reference, read with separate statements.
    // The same function then runs again inside the preload.
    const QStringList groupByGroup = describeTree();
    DBObjectManager *manager = DBObjectManager::current();
    manager->beginPartnerPreload();
    const QStringList preloaded = describeTree();
    manager->endPartnerPreload();

    QCOMPARE(preloaded, groupByGroup);
    // Two equal but empty trees would pass the comparison above, so the size is checked as well.
    // The four live groups are Top, Middle, Inner and Other; the eight partners are Anna, Bert,
    // Carl, Dora, Egon, the nameless one, "No address" and "Damaged".
    QCOMPARE(groupByGroup.size(), 4 + 8);
    const QString lines = groupByGroup.join(QLatin1Char('\n'));
    for (const char *expected : {"pässwörd😀", "pässwörd😀-rdp", "|300|", "No address", "Damaged", "unknown partner"})
        QVERIFY2(lines.contains(QString::fromUtf8(expected)), expected);
    // The bars matter here: Carl's second address must not appear as a field of its own.
    QVERIFY(!lines.contains(QStringLiteral("|301|")));
}

// During a preload each record goes to the first finder that asks; another asking reads the rows afresh.
void TestFinders::preloadedRecordsAreHandedOutOnce()
{
    RecordDatabase db;
    const int top = db.group(QStringLiteral("Top"));
    db.group(QStringLiteral("Child"), top);
    const int anna = db.partner(QStringLiteral("Anna"), top);
    db.address(anna, QStringLiteral("111"));

    DBObjectManager *manager = DBObjectManager::current();
    manager->beginPartnerPreload();
    Owned<PartnerGroup> groups(manager->getPartnerGroupsWithoutParent());
    QCOMPARE(namesOf(groups.list), QStringList({"Top"}));
    Owned<PartnerGroup> children(groups.list.first()->getChildren());
    // The first call has used up the preloaded children. This one must neither come back empty nor
    // return the same objects.
    Owned<PartnerGroup> childrenAgain(groups.list.first()->getChildren());
    Owned<Partner> partners(groups.list.first()->getPartner());
    Owned<Partner> partnersAgain(groups.list.first()->getPartner());
    manager->endPartnerPreload();

    QCOMPARE(namesOf(children.list), QStringList({"Child"}));
    QCOMPARE(namesOf(childrenAgain.list), QStringList({"Child"}));
    // The two lists must hold different objects, because each Owned deletes its own; shared
    // records would be deleted twice.
    QVERIFY(children.list.first() != childrenAgain.list.first());
    QCOMPARE(namesOf(partners.list), QStringList({"Anna"}));
    QCOMPARE(namesOf(partnersAgain.list), QStringList({"Anna"}));
    QVERIFY(partners.list.first() != partnersAgain.list.first());
    QCOMPARE(partners.list.first()->addressRecord->Address, QStringLiteral("111"));
    // The partner that was read afresh also has its address record, not only the one that came
    // from the preload.
    QCOMPARE(partnersAgain.list.first()->addressRecord->Address, QStringLiteral("111"));
}

// Provides main() with a QCoreApplication, so the tests need no display. The moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestFinders)
#include "tst_finders.moc"

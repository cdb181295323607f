/*
 * Checks how a connection record is priced, stored, soft-deleted and repriced. The pricing tests
 * feed table rows to the static functions. The storage tests open a RecordDatabase, put rows in
 * through it, act through RelaymoConnection and then read the raw row back with rowOf, past the
 * class under test. The rate travels through AppSettings, so it has to be set before prices are
 * recalculated. Failures are judged by the return value, by rows that stay as they were and by the
 * text of the log file.
 */
#include <memory>

#include <QtTest>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "RecordRows.h"
#include "RelaymoConnection.h"
#include "ScriptedSeams.h"

namespace
{

// Only the day in December 2011 and the time vary. Fixed UTC keeps differences free of daylight
// saving shifts, so 10:00 to 11:30 is 90 minutes on any machine.
QDateTime utc(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2011, 12, day), QTime(hour, minute, second), Qt::UTC);
}

// Prices are compared exactly: the last digit is what tells the two ways of dividing apart.
QString exactly(double value)
{
    // Seventeen significant digits tell any two different doubles apart, whereas QCOMPARE on
    // doubles accepts a small relative difference and would let 0.9833333333333332 pass for
    // 0.9833333333333334.
    return QString::number(value, 'g', 17);
}

// Reads with plain SQL, so the caller sees what the table holds and not what an object remembers.
// A failed query and a missing row both give an empty map; toInt() on its values then reads 0, so
// a comparison with 0 alone does not prove that the row exists.
QVariantMap rowOf(int id)
{
    QSqlQuery query(DBObjectManager::current()->getDB());
    query.prepare(QStringLiteral("SELECT * FROM RelaymoConnection WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    QVariantMap row;
    if (!query.exec() || !query.next())
        return row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.value(i));
    return row;
}

} // namespace

// Qt Test calls the slot with the _data suffix first to fill a table, then runs the test of the
// same name once per table row.
class TestRelaymoConnection : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void priceFor_data();
    void priceFor();
    void standardRate_data();
    void standardRate();
    void storeInsertsThenUpdates();
    void updateKeepsKeyUserAddressAndUuid();
    void failedInsertKeepsTheRecordNew_data();
    void failedInsertKeepsTheRecordNew();
    void deleteIsSoft();
    void deleteOfANewRecordRunsNoStatement();
    void recalculatePriceRepricesDeletedConnectionsToo();
    void recalculatePriceWithUnreadableRate();
    void recalculatePriceWritesThePriceOnly();
    void recalculatePriceStopsAtTheFirstFailure_data();
    void recalculatePriceStopsAtTheFirstFailure();
    void intelliPartnerString_data();
    void intelliPartnerString();
};

void TestRelaymoConnection::newRecord()
{
    TestProfile profile;
    const QDateTime now(QDate(2012, 1, 9), QTime(17, 30), Qt::LocalTime);
    // The clock has to be fixed before the records are built, because a new record already carries
    // the current time as its Finish and is compared with it exactly.
    ScriptedSeams::fixClock(now);
    RelaymoConnection first;
    RelaymoConnection second;
    QCOMPARE(first.ID, 0);
    QVERIFY(first.IsEmpty());
    QVERIFY(!first.Start.isValid());
    QCOMPARE(first.Finish, now);
    QVERIFY(!first.IsDeleted);
    QCOMPARE(first.Relaymo_ID, 0);
    QVERIFY(first.Notes.isEmpty());
    QVERIFY(!first.UniqueID.isNull());
    QVERIFY(first.UniqueID != second.UniqueID);
}

void TestRelaymoConnection::priceFor_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("finish");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    // 5400 seconds / 60 / 60 = 1.5 hours, times 20 gives 30.
    QTest::newRow("ninety minutes at 20") << utc(1, 10, 0) << utc(1, 11, 30) << 20.0 << 30.0;
    // 59 / 60.0 / 60.0 * 60; dividing by 3600 at once would give 0.9833333333333334.
    QTest::newRow("59 seconds at 60") << utc(1, 10, 0) << utc(1, 10, 0, 59) << 60.0 << 0.9833333333333332;
    // 225 seconds are 0.0625 hours, times 4 gives 0.25. Rounding up to whole minutes would give
    // more.
    QTest::newRow("short connection, no minimum charge") << utc(1, 10, 0) << utc(1, 10, 3, 45) << 4.0 << 0.25;
    QTest::newRow("rate 0") << utc(1, 10, 0) << utc(1, 12, 0) << 0.0 << 0.0;
    // The dates count as well as the times: this is one hour, not minus 23.
    QTest::newRow("over midnight") << utc(1, 23, 30) << utc(2, 0, 30) << 12.5 << 12.5;
    // There is no clamp at zero: minus one hour times 20 stays -20, and repricing stored rows
    // keeps the sign too.
    QTest::newRow("finish before start is negative") << utc(1, 11, 0) << utc(1, 10, 0) << 20.0 << -20.0;
}

void TestRelaymoConnection::priceFor()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, finish);
    QFETCH(double, rate);
    QFETCH(double, expected);
    QCOMPARE(exactly(RelaymoConnection::priceFor(start, finish, rate)), exactly(expected));
}

void TestRelaymoConnection::standardRate_data()
{
    QTest::addColumn<QVariant>("rate");
    QTest::addColumn<double>("expected");
    // A stored text that reads as no number prices at 0 and is logged, once however often it is read.
    QTest::addColumn<bool>("reported");

    // An invalid QVariant makes the test skip the setter. The rate is 0 here as well, but nothing
    // is logged, unlike for an unreadable text.
    QTest::newRow("not set") << QVariant() << 0.0 << false;
    QTest::newRow("integer") << QVariant("60") << 60.0 << false;
    QTest::newRow("decimal point") << QVariant("12.5") << 12.5 << false;
    // The tests run in en_US, where a comma groups digits: such a text is no number.
    QTest::newRow("decimal comma outside a comma locale, priced at 0 silently") << QVariant("12,5") << 0.0 << true;
    QTest::newRow("digit grouping, priced at 0 silently") << QVariant("1,000.5") << 0.0 << true;
    QTest::newRow("word, priced at 0 silently") << QVariant("abc") << 0.0 << true;
}

void TestRelaymoConnection::standardRate()
{
    QFETCH(QVariant, rate);
    QFETCH(double, expected);
    QFETCH(bool, reported);
    TestProfile profile;
    profile.initSettings();
    if (rate.isValid())
        AppSettings::setStandardRate(rate.toString());
    // The second call gives the log count below its meaning: a report on each read would make it
    // 2.
    QCOMPARE(RelaymoConnection::standardRate(), expected);
    QCOMPARE(RelaymoConnection::standardRate(), expected);
    // Without widgets there is no box to show; the importer's tests see the one the user gets.
    QCoreApplication::processEvents();
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    QCOMPARE(TestProfile::readFile(profile.logFile()).count(QStringLiteral("cannot be read as a number")),
             reported ? 1 : 0);
}

// Follows one object from insert to update. With ID 0 the first Store inserts and fills in ID; the
// second finds ID set and changes that same row.
void TestRelaymoConnection::storeInsertsThenUpdates()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));

    RelaymoConnection connection;
    connection.Start = utc(1, 9, 0);
    connection.Finish = utc(1, 10, 0, 30);
    connection.Notes = QStringLiteral("first call");
    connection.WindowsUser = QStringLiteral("alice");
    connection.Price = 12.5;
    connection.Hash = 0x0fedcba9u;
    connection.Relaymo_ID = address;
    // Store's argument decides whether the stored signal goes out: the count stays 0 after
    // Store(false) and becomes 1 after Store(true), though both write the row.
    QSignalSpy stored(&connection, &DBObjectBase::stored);

    QVERIFY(connection.Store(false));
    QVERIFY(connection.ID > 0);
    QCOMPARE(stored.count(), 0);
    QVariantMap row = rowOf(connection.ID);
    QCOMPARE(row.value("UniqueID").toString(), connection.UniqueID.toString(QUuid::WithBraces));
    // The text form existing files hold: no milliseconds, no zone.
    QCOMPARE(row.value("Start").toString(), QStringLiteral("2011-12-01T09:00:00"));
    QCOMPARE(row.value("Finish").toString(), QStringLiteral("2011-12-01T10:00:30"));
    QCOMPARE(row.value("Notes").toString(), QStringLiteral("first call"));
    QCOMPARE(row.value("IsDeleted").toInt(), 0);
    QCOMPARE(row.value("WindowsUser").toString(), QStringLiteral("alice"));
    QCOMPARE(row.value("Price").toDouble(), 12.5);
    QCOMPARE(row.value("Hash").toUInt(), 0x0fedcba9u);
    QCOMPARE(row.value("Relaymo_ID").toInt(), address);

    // Kept aside because a second insert in place of an update would show up as a new ID and a row
    // count of 2.
    const int id = connection.ID;
    connection.Notes = QStringLiteral("second call");
    QVERIFY(connection.Store(true));
    QCOMPARE(connection.ID, id);
    QCOMPARE(stored.count(), 1);
    QCOMPARE(db.count(QStringLiteral("RelaymoConnection")), 1);
    QCOMPARE(rowOf(id).value("Notes").toString(), QStringLiteral("second call"));

    // The loader hands over an object the caller has to delete, hence the unique_ptr. The loaded
    // times must equal the UTC values stored, so the text without a zone has to be read back as
    // UTC.
    std::unique_ptr<RelaymoConnection> loaded(DBObjectManager::current()->getRelaymoConnectionByID(id));
    QVERIFY(loaded);
    QCOMPARE(loaded->Start, connection.Start);
    QCOMPARE(loaded->Finish, connection.Finish);
    QCOMPARE(loaded->UniqueID, connection.UniqueID);
    QCOMPARE(loaded->Hash, connection.Hash);
}

// An update writes Notes, Price, Start, Finish and IsDeleted, but leaves Hash, WindowsUser,
// Relaymo_ID and UniqueID as inserted. Store still returns true, so a caller who changes one of
// the kept fields gets no sign that it was not saved.
void TestRelaymoConnection::updateKeepsKeyUserAddressAndUuid()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    // This address really exists, so the update cannot be refused for a missing address record; an
    // unchanged Relaymo_ID then shows that the column is left out.
    const int otherAddress = db.address(db.partner(QStringLiteral("Bert")), QStringLiteral("456"));
    const int id = db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:00:00"),
                                 77u, false, QStringLiteral("alice"), 1.0);
    const QVariantMap before = rowOf(id);

    std::unique_ptr<RelaymoConnection> connection(DBObjectManager::current()->getRelaymoConnectionByID(id));
    QVERIFY(connection);
    connection->Hash = 78u;
    connection->WindowsUser = QStringLiteral("mallory");
    connection->Relaymo_ID = otherAddress;
    connection->UniqueID = QUuid::createUuid();
    connection->Notes = QStringLiteral("changed");
    connection->Price = 2.5;
    connection->Start = utc(1, 8, 0);
    connection->Finish = utc(1, 11, 0);
    connection->IsDeleted = true;
    QVERIFY(connection->Store(false));

    const QVariantMap after = rowOf(id);
    // Compared with the row as read before the update, because the object already holds the new
    // values.
    for (const char *kept : {"Hash", "WindowsUser", "Relaymo_ID", "UniqueID"})
        QCOMPARE(after.value(kept), before.value(kept));
    QCOMPARE(after.value("Notes").toString(), QStringLiteral("changed"));
    QCOMPARE(after.value("Price").toDouble(), 2.5);
    QCOMPARE(after.value("Start").toString(), QStringLiteral("2011-12-01T08:00:00"));
    QCOMPARE(after.value("Finish").toString(), QStringLiteral("2011-12-01T11:00:00"));
    QCOMPARE(after.value("IsDeleted").toInt(), 1);
}

void TestRelaymoConnection::failedInsertKeepsTheRecordNew_data()
{
    QTest::addColumn<int>("relaymoId");
    QTest::addColumn<uint>("hash");

    QTest::newRow("no address record") << 0 << 5u;
    // The -1 is a marker that the test body replaces with the real address. Each case has a single
    // reason to fail: hash 5 is unused but there is no address 0, while hash 77 already belongs to
    // the stored row.
    QTest::newRow("duplicate key") << -1 << 77u;
}

// A refused insert leaves ID at 0, so the object still counts as new, and it sends no stored
// signal although Store(true) asks for one.
void TestRelaymoConnection::failedInsertKeepsTheRecordNew()
{
    QFETCH(int, relaymoId);
    QFETCH(uint, hash);
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:00:00"), 77u);

    RelaymoConnection connection;
    connection.Start = utc(2, 9, 0);
    connection.Hash = hash;
    connection.Relaymo_ID = relaymoId < 0 ? address : relaymoId;
    QSignalSpy stored(&connection, &DBObjectBase::stored);
    QVERIFY(!connection.Store(true));
    QCOMPARE(connection.ID, 0);
    QCOMPARE(stored.count(), 0);
    QCOMPARE(db.count(QStringLiteral("RelaymoConnection")), 1);
    QVERIFY(TestProfile::readFile(db.profile.logFile()).contains(QStringLiteral("Relaymo: ")));
}

void TestRelaymoConnection::deleteIsSoft()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    const int id = db.connection(address, QStringLiteral("2011-12-01T09:00:00"), QStringLiteral("2011-12-01T10:00:00"),
                                 77u);
    std::unique_ptr<RelaymoConnection> connection(DBObjectManager::current()->getRelaymoConnectionByID(id));
    QVERIFY(connection);

    // Delete() marks the row but leaves the object's own flag false, so the deletion cannot be
    // read from an object already held. Loading the same ID afterwards gives null.
    connection->Delete();
    QVERIFY(!connection->IsDeleted);
    QCOMPARE(rowOf(id).value("IsDeleted").toInt(), 1);
    QVERIFY(!DBObjectManager::current()->getRelaymoConnectionByID(id));
    // The key of a deleted connection still keeps its log line out.
    QVERIFY(DBObjectManager::current()->containsConnection(77u));
}

void TestRelaymoConnection::deleteOfANewRecordRunsNoStatement()
{
    RecordDatabase db;
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    // A row with the ID a new record holds: a statement for ID 0 would mark it deleted.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO RelaymoConnection (ID, UniqueID, Start, Finish, IsDeleted, Hash, "
                                   "Relaymo_ID) VALUES (0, :uuid, '2011-12-01T09:00:00', '2011-12-01T10:00:00', 0, 1, "
                                   ":address)"),
                    {{"uuid", db.uuid()}, {"address", address}}) >= 0);
    RelaymoConnection connection;
    connection.Delete();
    // The condition names both the ID and the flag, so the count drops to 0 whether the row was
    // marked or removed.
    QCOMPARE(db.count(QStringLiteral("RelaymoConnection"), QStringLiteral("ID=0 AND IsDeleted=0")), 1);
}

// Repricing also covers rows that the loader no longer returns, and it leaves their deletion flag
// and times alone.
void TestRelaymoConnection::recalculatePriceRepricesDeletedConnectionsToo()
{
    RecordDatabase db;
    AppSettings::setStandardRate(QStringLiteral("20"));
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    struct Case
    {
        QString start;
        QString finish;
        bool deleted;
        double price;
    };
    // At a rate of 20, 90 minutes give 30, 90 seconds are 0.025 hours and give 0.5, and a finish
    // one hour before the start gives -20.
    const QList<Case> cases = {
        {"2011-12-01T10:00:00", "2011-12-01T11:30:00", false, 30.0},
        {"2011-12-02T10:00:00", "2011-12-02T10:01:30", true, 0.5},
        {"2011-12-03T11:00:00", "2011-12-03T10:00:00", false, -20.0},
    };
    QList<int> ids;
    uint hash = 1;
    // The hash must differ from row to row, since a duplicate is refused. The starting price of
    // 999 matches no expected one, so a row that was passed over cannot slip through.
    for (const Case &c : cases)
        ids << db.connection(address, c.start, c.finish, hash++, c.deleted, QStringLiteral("alice"), 999.0);

    RelaymoConnection::recalculatePrice();

    for (int i = 0; i < cases.size(); ++i) {
        const QVariantMap row = rowOf(ids.at(i));
        QCOMPARE(row.value("Price").toDouble(), cases.at(i).price);
        QCOMPARE(row.value("IsDeleted").toInt(), cases.at(i).deleted ? 1 : 0);
        QCOMPARE(row.value("Start").toString(), cases.at(i).start);
        QCOMPARE(row.value("Finish").toString(), cases.at(i).finish);
    }
}

// An unreadable rate does not stop the repricing: it counts as 0, and the stored 45 is overwritten
// with 0.
void TestRelaymoConnection::recalculatePriceWithUnreadableRate()
{
    RecordDatabase db;
    AppSettings::setStandardRate(QStringLiteral("abc"));
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    const int id = db.connection(address, QStringLiteral("2011-12-01T10:00:00"), QStringLiteral("2011-12-01T11:00:00"),
                                 1u, false, QStringLiteral("alice"), 45.0);
    RelaymoConnection::recalculatePrice();
    QCOMPARE(rowOf(id).value("Price").toDouble(), 0.0);
}

// A comment another user typed while the prices were read must stand: the repricing names no other column (SQLite runs
// an UPDATE OF trigger whenever a statement sets one of its columns, changed or not).
void TestRelaymoConnection::recalculatePriceWritesThePriceOnly()
{
    RecordDatabase db;
    AppSettings::setStandardRate(QStringLiteral("75.5"));
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    const int id = db.connection(address, QStringLiteral("2011-12-01T10:00:00"), QStringLiteral("2011-12-01T11:30:00"),
                                 1u, false, QStringLiteral("alice"), 45.0);
    // The trigger leaves its traces in a table of its own; a statement that set Notes, even to the
    // same text, would raise the count below to 1.
    QCOMPARE(db.exec(QStringLiteral("CREATE TABLE writes (id INTEGER)")), 0);
    QCOMPARE(db.exec(QStringLiteral("CREATE TRIGGER othersWritten AFTER UPDATE OF Notes, Start, Finish, IsDeleted ON "
                                    "RelaymoConnection BEGIN INSERT INTO writes VALUES (NEW.ID); END")),
             0);
    QVERIFY(RelaymoConnection::recalculatePrice());
    // 1.5 hours at 75.5. This also shows that the row was repriced, without which an empty writes
    // table would prove nothing.
    QCOMPARE(rowOf(id).value("Price").toDouble(), 113.25);
    QCOMPARE(db.count(QStringLiteral("writes")), 0);
}

void TestRelaymoConnection::recalculatePriceStopsAtTheFirstFailure_data()
{
    QTest::addColumn<bool>("insideTransaction");

    QTest::newRow("on its own") << false;
    QTest::newRow("inside the caller's transaction") << true;
}

void TestRelaymoConnection::recalculatePriceStopsAtTheFirstFailure()
{
    QFETCH(bool, insideTransaction);
    RecordDatabase db;
    AppSettings::setStandardRate(QStringLiteral("20"));
    const int address = db.address(db.partner(QStringLiteral("Anna")), QStringLiteral("123"));
    QList<int> ids;
    // The hash doubles as the day, so 1 to 4 become 2011-12-01 to 2011-12-04. The pattern has room
    // for one digit only, which keeps the loop below 10.
    for (uint hash = 1; hash <= 4; ++hash) {
        ids << db.connection(address, QStringLiteral("2011-12-0%1T10:00:00").arg(hash),
                             QStringLiteral("2011-12-0%1T11:00:00").arg(hash), hash, false, QStringLiteral("alice"),
                             999.0);
    }
    // Refuses the second of the four rows only. RAISE(ABORT) undoes its own statement and leaves
    // earlier ones in the transaction standing, so finding the first row at 999 afterwards takes a
    // rollback of the whole repricing.
    QCOMPARE(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON RelaymoConnection WHEN OLD.ID = %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused price'); END")
                         .arg(ids.at(1))),
             0);
    // Marks where the log ends now, so that only what the repricing adds is counted below.
    const qsizetype logStart = TestProfile::readFile(db.profile.logFile()).size();
    if (insideTransaction) {
        // The failure has to reach the caller's transaction, whose succeeded() turns false. Its
        // scope ends before the rows are read, so the checks see the state after it has closed.
        DBTransaction transaction;
        QVERIFY(!RelaymoConnection::recalculatePrice());
        QVERIFY(!transaction.succeeded());
    } else {
        QVERIFY(!RelaymoConnection::recalculatePrice());
    }
    // Nothing is half-repriced, and the failure is reported once.
    for (int id : ids)
        QCOMPARE(rowOf(id).value("Price").toDouble(), 999.0);
    const QString log = TestProfile::readFile(db.profile.logFile()).mid(logStart);
    // A second report, say one for the row and one for the rollback, would break this count or the
    // count of lines.
    QCOMPARE(log.count(QStringLiteral("[ERROR]")), 1);
    QCOMPARE(log.count(QLatin1Char('\n')), 1);
    QVERIFY(log.contains(QStringLiteral("refused price")));

    // With the trigger gone the same call succeeds, so the failed run left nothing behind that
    // blocks a retry. The last row, one hour at 20, shows that repricing now gets past the row
    // refused before.
    QCOMPARE(db.exec(QStringLiteral("DROP TRIGGER refuse")), 0);
    QVERIFY(RelaymoConnection::recalculatePrice());
    QCOMPARE(rowOf(ids.at(3)).value("Price").toDouble(), 20.0);
}

void TestRelaymoConnection::intelliPartnerString_data()
{
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");

    // The parentheses depend on the name alone: with a name they stay even around an empty
    // address, without one the address stands bare.
    QTest::newRow("name and address") << "Anna" << "123456789" << "Anna (123456789)";
    QTest::newRow("no name") << "" << "123456789" << "123456789";
    QTest::newRow("name, no address") << "Anna" << "" << "Anna ()";
}

void TestRelaymoConnection::intelliPartnerString()
{
    QFETCH(QString, partner);
    QFETCH(QString, address);
    QFETCH(QString, expected);
    RelaymoConnection connection;
    connection.PartnerName = partner;
    connection.Address = address;
    QCOMPARE(connection.getIntelliPartnerString(), expected);
}

// Runs with a QCoreApplication and no widgets, which standardRate counts on when it expects no
// box.
QTEST_GUILESS_MAIN(TestRelaymoConnection)
#include "tst_relaymoconnection.moc"

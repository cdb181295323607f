#include <limits>

#include <QtTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include "QDateTimeHelper.h"
#include "SqlDateTime.h"
#include "TestProfile.h"
#include "TimeSpan.h"
#include "ZoneGuard.h"

namespace
{

bool berlinIsActive()
{
    return QDateTime(QDate(2010, 3, 5), QTime(12, 0), Qt::LocalTime).offsetFromUtc() == 3600;
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

QDateTime local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// An in-memory SQLite database with a connections table shaped like the program's, removed again on
// destruction.
class MemoryDatabase
{
public:
    MemoryDatabase()
        : name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        opened = db.open()
            && QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Connections (ID INTEGER, Start DATE NULL)"));
    }
    ~MemoryDatabase()
    {
        database().close();
        QSqlDatabase::removeDatabase(name);
    }
    MemoryDatabase(const MemoryDatabase &) = delete;
    MemoryDatabase &operator=(const MemoryDatabase &) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }
    bool isOpen() const { return opened; }

    bool insert(int id, const QDateTime &start) const
    {
        QSqlQuery query(database());
        query.prepare(QStringLiteral("INSERT INTO Connections (ID, Start) VALUES (:id, :start)"));
        query.bindValue(QStringLiteral(":id"), id);
        query.bindValue(QStringLiteral(":start"), SqlDateTime::bindValue(start));
        return query.exec();
    }

    // A row as existing files hold it, written by an earlier version of the program.
    bool insertText(int id, const QString &start) const
    {
        QSqlQuery query(database());
        query.prepare(QStringLiteral("INSERT INTO Connections (ID, Start) VALUES (:id, :start)"));
        query.bindValue(QStringLiteral(":id"), id);
        query.bindValue(QStringLiteral(":start"), start);
        return query.exec();
    }

    QVariant storedStart(int id) const
    {
        QSqlQuery query(database());
        query.prepare(QStringLiteral("SELECT Start FROM Connections WHERE ID = :id"));
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec() || !query.next())
            return QVariant();
        return query.value(0);
    }

private:
    QString name;
    bool opened = false;
};

} // namespace

class TestTimeClasses : public QObject
{
    Q_OBJECT

private slots:
    void timeSpanParts_data();
    void timeSpanParts();
    void timeSpanDefaultIsZero();
    void timeSpanAddSecs_data();
    void timeSpanAddSecs();
    void timeSpanAddSecsLeavesOriginal();

    void localeTextExact_data();
    void localeTextExact();
    void localeTextRoundTrip_data();
    void localeTextRoundTrip();
    void localeTextNotMatching_data();
    void localeTextNotMatching();
    void localeTextUsesSystemLocale();

    void sqlTextExact_data();
    void sqlTextExact();
    void sqlTextOfNullIsNull();
    void sqlValueRead_data();
    void sqlValueRead();
    void sqlValueReadKeepsFieldsOfDriverDateTime();
    void sqlValueReadInLocalTime();
    void sqliteStoresTextAndNull();
    void sqliteRoundTrip();
    void sqliteRangeIncludesBothBounds();
};

void TestTimeClasses::timeSpanParts_data()
{
    QTest::addColumn<qint64>("secs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");

    QTest::newRow("zero") << qint64(0) << "00:00:00:00" << 0 << 0 << 0;
    QTest::newRow("nineSeconds") << qint64(9) << "00:00:00:09" << 0 << 0 << 0;
    QTest::newRow("tenSeconds") << qint64(10) << "00:00:00:10" << 0 << 0 << 0;
    QTest::newRow("59seconds") << qint64(59) << "00:00:00:59" << 0 << 0 << 0;
    QTest::newRow("60seconds") << qint64(60) << "00:00:01:00" << 0 << 0 << 1;
    QTest::newRow("61seconds") << qint64(61) << "00:00:01:01" << 0 << 0 << 1;
    QTest::newRow("lastSecondOfHour") << qint64(3599) << "00:00:59:59" << 0 << 0 << 59;
    QTest::newRow("oneHour") << qint64(3600) << "00:01:00:00" << 0 << 1 << 60;
    QTest::newRow("tensInEveryPart") << qint64(36610) << "00:10:10:10" << 0 << 10 << 610;
    QTest::newRow("lastSecondOfDay") << qint64(86399) << "00:23:59:59" << 0 << 23 << 1439;
    QTest::newRow("oneDay") << qint64(86400) << "01:00:00:00" << 1 << 24 << 1440;
    QTest::newRow("dayHourMinuteSecond") << qint64(93784) << "01:02:03:04" << 1 << 26 << 1563;
    QTest::newRow("hundredDays") << qint64(8640000) << "100:00:00:00" << 100 << 2400 << 144000;
    QTest::newRow("minusOneSecond") << qint64(-1) << "00:00:00:0-1" << 0 << 0 << 0;
    QTest::newRow("minus65Seconds") << qint64(-65) << "00:00:0-1:0-5" << 0 << 0 << -1;
    QTest::newRow("minusTenMinutes") << qint64(-600) << "00:00:0-10:00" << 0 << 0 << -10;
    QTest::newRow("minusOneOfEach") << qint64(-90061) << "0-1:0-1:0-1:0-1" << -1 << -25 << -1501;
}

void TestTimeClasses::timeSpanParts()
{
    QFETCH(qint64, secs);
    QFETCH(QString, text);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(int, minutes);

    const TimeSpan span = TimeSpan().addSecs(secs);
    QCOMPARE(span.toString(), text);
    QCOMPARE(span.days(), days);
    QCOMPARE(span.hours(), hours);
    QCOMPARE(span.minutes(), minutes);
    QCOMPARE(qint64(span.seconds()), secs);
}

void TestTimeClasses::timeSpanDefaultIsZero()
{
    const TimeSpan span;
    QCOMPARE(span.seconds(), 0);
    QCOMPARE(span.toString(), QStringLiteral("00:00:00:00"));
}

void TestTimeClasses::timeSpanAddSecs_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("added");
    QTest::addColumn<int>("expected");

    constexpr int highest = std::numeric_limits<int>::max();
    constexpr int lowest = std::numeric_limits<int>::min();
    QTest::newRow("addNothing") << qint64(42) << qint64(0) << 42;
    QTest::newRow("sumOfTwoConnections") << qint64(3599) << qint64(86401) << 90000;
    QTest::newRow("negativeShortens") << qint64(100) << qint64(-165) << -65;
    QTest::newRow("negativeBackToZero") << qint64(86400) << qint64(-86400) << 0;
    QTest::newRow("upToHighest") << qint64(highest - 1) << qint64(1) << highest;
    QTest::newRow("pastHighestStops") << qint64(highest) << qint64(1) << highest;
    QTest::newRow("pastLowestStops") << qint64(lowest) << qint64(-1) << lowest;
    QTest::newRow("hugeAddendStops") << qint64(-5) << std::numeric_limits<qint64>::max() << highest;
    QTest::newRow("hugeNegativeAddendStops") << qint64(5) << std::numeric_limits<qint64>::min() << lowest;
}

void TestTimeClasses::timeSpanAddSecs()
{
    QFETCH(qint64, start);
    QFETCH(qint64, added);
    QFETCH(int, expected);

    QCOMPARE(TimeSpan().addSecs(start).addSecs(added).seconds(), expected);
}

void TestTimeClasses::timeSpanAddSecsLeavesOriginal()
{
    const TimeSpan span = TimeSpan().addSecs(61);
    const TimeSpan longer = span.addSecs(3600);
    QCOMPARE(span.seconds(), 61);
    QCOMPARE(span.toString(), QStringLiteral("00:00:01:01"));
    QCOMPARE(longer.seconds(), 3661);
}

void TestTimeClasses::localeTextExact_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("text");

    // German: two-digit day, month and year, 24-hour clock; US: no leading zeros, 12-hour clock.
    QTest::newRow("germanAfternoon") << "de_DE" << local(2010, 3, 5, 14, 7, 9) << "05.03.10 14:07";
    QTest::newRow("germanMorning") << "de_DE" << local(2009, 11, 23, 9, 5) << "23.11.09 09:05";
    QTest::newRow("germanMidnight") << "de_DE" << local(2011, 1, 1, 0, 0) << "01.01.11 00:00";
    QTest::newRow("usAfternoon") << "en_US" << local(2010, 3, 5, 14, 7, 9) << "3/5/10 2:07 PM";
    QTest::newRow("usAfterMidnight") << "en_US" << local(2010, 12, 31, 0, 30) << "12/31/10 12:30 AM";
    QTest::newRow("usNoon") << "en_US" << local(2010, 7, 14, 12, 0) << "7/14/10 12:00 PM";
    QTest::newRow("germanUtcNotConverted") << "de_DE" << utc(2010, 3, 5, 23, 30, 0) << "05.03.10 23:30";
}

void TestTimeClasses::localeTextExact()
{
    QFETCH(QString, localeName);
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, text);

    const ZoneGuard zone("Europe/Berlin");
    QVERIFY(berlinIsActive());
    const QLocale locale(localeName);
    QCOMPARE(QDateTimeHelper::toLocaleDateTimeString(dateTime, locale), text);
    QCOMPARE(text, locale.toString(dateTime.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                       + locale.toString(dateTime.time(), QLocale::ShortFormat));
}

void TestTimeClasses::localeTextRoundTrip_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QDateTime>("readBack");

    QTest::newRow("germanSecondsAndCenturyLost") << "de_DE" << local(2010, 3, 5, 14, 7, 9) << local(1910, 3, 5, 14, 7);
    QTest::newRow("germanLastMinute") << "de_DE" << local(1999, 12, 31, 23, 59, 59) << local(1999, 12, 31, 23, 59);
    QTest::newRow("usAfternoon") << "en_US" << local(2010, 3, 5, 14, 7, 9) << local(1910, 3, 5, 14, 7);
    QTest::newRow("usAfterMidnight") << "en_US" << local(1998, 12, 31, 0, 30) << local(1998, 12, 31, 0, 30);
    QTest::newRow("usNoon") << "en_US" << local(1995, 7, 14, 12, 0) << local(1995, 7, 14, 12, 0);
}

void TestTimeClasses::localeTextRoundTrip()
{
    QFETCH(QString, localeName);
    QFETCH(QDateTime, dateTime);
    QFETCH(QDateTime, readBack);

    const QLocale locale(localeName);
    const QString text = QDateTimeHelper::toLocaleDateTimeString(dateTime, locale);
    const QDateTime read = QDateTimeHelper::fromLocaleDateTimeString(text, locale);
    QCOMPARE(read, readBack);
    QCOMPARE(read.timeSpec(), Qt::LocalTime);
    // The table sorts by these texts, so a text read back must write the same text again.
    QCOMPARE(QDateTimeHelper::toLocaleDateTimeString(read, locale), text);
}

void TestTimeClasses::localeTextNotMatching_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");

    QTest::newRow("germanEmpty") << "de_DE" << QString();
    QTest::newRow("usEmpty") << "en_US" << "";
    QTest::newRow("germanIso") << "de_DE" << "2010-03-05T14:07:09";
    QTest::newRow("germanWithSeconds") << "de_DE" << "05.03.10 14:07:09";
    QTest::newRow("germanDateOnly") << "de_DE" << "05.03.10";
    QTest::newRow("germanReadsUsText") << "de_DE" << "3/5/10 2:07 PM";
    QTest::newRow("usReadsGermanText") << "en_US" << "05.03.10 14:07";
    QTest::newRow("usWithoutMarker") << "en_US" << "3/5/10 2:07";
    QTest::newRow("germanNoDay32") << "de_DE" << "32.03.10 14:07";
}

void TestTimeClasses::localeTextNotMatching()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);

    QVERIFY(!QDateTimeHelper::fromLocaleDateTimeString(text, QLocale(localeName)).isValid());
}

void TestTimeClasses::localeTextUsesSystemLocale()
{
    if (QLocale::system().name() != QStringLiteral("en_US"))
        QSKIP("the test command runs this program with LC_ALL=en_US.UTF-8");
    QCOMPARE(QDateTimeHelper::toLocaleDateTimeString(local(2010, 3, 5, 14, 7, 9)), QStringLiteral("3/5/10 2:07 PM"));
    QCOMPARE(QDateTimeHelper::fromLocaleDateTimeString(QStringLiteral("12/31/98 12:30 AM")),
             local(1998, 12, 31, 0, 30));
    QVERIFY(!QDateTimeHelper::fromLocaleDateTimeString(QStringLiteral("31.12.98 00:30")).isValid());
}

void TestTimeClasses::sqlTextExact_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("text");

    QTest::newRow("utc") << utc(2010, 3, 5, 14, 7, 9) << "2010-03-05T14:07:09";
    QTest::newRow("millisecondsDropped") << utc(2010, 3, 5, 23, 59, 59, 999) << "2010-03-05T23:59:59";
    QTest::newRow("midnight") << utc(2010, 3, 6, 0, 0, 0) << "2010-03-06T00:00:00";
    QTest::newRow("localFieldsNotConverted") << local(2010, 3, 5, 14, 7, 9) << "2010-03-05T14:07:09";
    QTest::newRow("offsetNotWritten")
        << QDateTime(QDate(2010, 3, 5), QTime(14, 7, 9), Qt::OffsetFromUTC, 7200) << "2010-03-05T14:07:09";
    // The text is written by hand within the years 1 to 9999; Qt writes the rest, and both agree at the edges.
    QTest::newRow("year 1") << utc(1, 1, 1, 0, 0, 0) << "0001-01-01T00:00:00";
    QTest::newRow("year 999") << utc(999, 12, 31, 23, 59, 59) << "0999-12-31T23:59:59";
    QTest::newRow("year 9999") << utc(9999, 12, 31, 23, 59, 59) << "9999-12-31T23:59:59";
    QTest::newRow("year 10000") << utc(10000, 1, 1, 0, 0, 0)
                                << QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC).toString(
                                       QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    QTest::newRow("year -1") << utc(-1, 6, 1, 12, 0, 0)
                             << QDateTime(QDate(-1, 6, 1), QTime(12, 0), Qt::UTC).toString(
                                    QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

void TestTimeClasses::sqlTextExact()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, text);

    const ZoneGuard zone("Europe/Berlin");
    QVERIFY(berlinIsActive());
    QCOMPARE(SqlDateTime::toSqlText(dateTime), text);
    const QVariant bound = SqlDateTime::bindValue(dateTime);
    QCOMPARE(bound.typeId(), int(QMetaType::QString));
    QCOMPARE(bound.toString(), text);
}

void TestTimeClasses::sqlTextOfNullIsNull()
{
    QVERIFY(SqlDateTime::toSqlText(QDateTime()).isNull());
    const QVariant bound = SqlDateTime::bindValue(QDateTime());
    QCOMPARE(bound.typeId(), int(QMetaType::QString));
    QVERIFY(bound.toString().isNull());
}

void TestTimeClasses::sqlValueRead_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QDateTime>("expected");

    QTest::newRow("storedText") << QVariant(QStringLiteral("2010-03-05T14:07:09")) << utc(2010, 3, 5, 14, 7, 9);
    QTest::newRow("withMilliseconds") << QVariant(QStringLiteral("2010-03-05T14:07:09.123"))
                                      << utc(2010, 3, 5, 14, 7, 9, 123);
    QTest::newRow("blankForT") << QVariant(QStringLiteral("2010-03-05 14:07:09")) << utc(2010, 3, 5, 14, 7, 9);
    QTest::newRow("blankAndMilliseconds") << QVariant(QStringLiteral("2010-03-05 23:59:59.999"))
                                          << utc(2010, 3, 5, 23, 59, 59, 999);
    QTest::newRow("utcSuffix") << QVariant(QStringLiteral("2010-03-05T14:07:09Z")) << utc(2010, 3, 5, 14, 7, 9);
    QTest::newRow("offsetConverted") << QVariant(QStringLiteral("2010-03-05T14:07:09+02:00"))
                                     << utc(2010, 3, 5, 12, 7, 9);
    QTest::newRow("driverDateTime") << QVariant(QDateTime(QDate(2010, 3, 5), QTime(14, 7, 9)))
                                    << utc(2010, 3, 5, 14, 7, 9);
    QTest::newRow("driverDate") << QVariant(QDate(2010, 3, 5)) << utc(2010, 3, 5, 0, 0, 0);
    QTest::newRow("null") << QVariant() << QDateTime();
    QTest::newRow("nullText") << QVariant(QMetaType::fromType<QString>()) << QDateTime();
    QTest::newRow("emptyText") << QVariant(QStringLiteral("")) << QDateTime();
    QTest::newRow("blankText") << QVariant(QStringLiteral("  ")) << QDateTime();
    QTest::newRow("unreadableText") << QVariant(QStringLiteral("05.03.10 14:07")) << QDateTime();
}

void TestTimeClasses::sqlValueRead()
{
    QFETCH(QVariant, value);
    QFETCH(QDateTime, expected);

    const TestProfile profile;
    const QDateTime read = SqlDateTime::fromSqlValue(value);
    QCOMPARE(read.isValid(), expected.isValid());
    if (!expected.isValid())
        return;
    QCOMPARE(read, expected);
    QCOMPARE(read.timeSpec(), Qt::UTC);
}

void TestTimeClasses::sqlValueReadKeepsFieldsOfDriverDateTime()
{
    // The SQL Server driver hands back local-time values holding the stored fields; they are UTC.
    const ZoneGuard zone("Europe/Berlin");
    QVERIFY(berlinIsActive());
    const QDateTime read = SqlDateTime::fromSqlValue(QVariant(local(2010, 3, 5, 14, 7, 9)));
    QCOMPARE(read, utc(2010, 3, 5, 14, 7, 9));
    QCOMPARE(read.timeSpec(), Qt::UTC);
    QCOMPARE(SqlDateTime::fromSqlValue(QVariant(QStringLiteral("2010-03-05T14:07:09"))).time(), QTime(14, 7, 9));
}

void TestTimeClasses::sqlValueReadInLocalTime()
{
    const ZoneGuard zone("Europe/Berlin");
    QVERIFY(berlinIsActive());
    const QDateTime read = SqlDateTime::fromSqlValue(QVariant(QStringLiteral("2010-03-05T14:07:09")), Qt::LocalTime);
    QCOMPARE(read, local(2010, 3, 5, 14, 7, 9));
    QCOMPARE(read.timeSpec(), Qt::LocalTime);
    QCOMPARE(SqlDateTime::fromSqlValue(QVariant(QStringLiteral("2010-03-05T14:07:09Z")), Qt::LocalTime),
             local(2010, 3, 5, 15, 7, 9));
}

void TestTimeClasses::sqliteStoresTextAndNull()
{
    const MemoryDatabase db;
    QVERIFY(db.isOpen());
    QVERIFY(db.insert(1, utc(2010, 3, 5, 0, 0, 0, 0)));
    QVERIFY(db.insert(2, QDateTime()));

    QSqlQuery query(db.database());
    QVERIFY(query.exec(QStringLiteral("SELECT ID, typeof(Start), Start FROM Connections ORDER BY ID")));
    QVERIFY(query.next());
    QCOMPARE(query.value(1).toString(), QStringLiteral("text"));
    QCOMPARE(query.value(2).toString(), QStringLiteral("2010-03-05T00:00:00"));
    QVERIFY(query.next());
    QCOMPARE(query.value(1).toString(), QStringLiteral("null"));
}

void TestTimeClasses::sqliteRoundTrip()
{
    const MemoryDatabase db;
    QVERIFY(db.isOpen());
    const QDateTime start = utc(2010, 3, 5, 14, 7, 9);
    QVERIFY(db.insert(1, start));
    QVERIFY(db.insert(2, QDateTime()));

    const QDateTime read = SqlDateTime::fromSqlValue(db.storedStart(1));
    QCOMPARE(read, start);
    QCOMPARE(read.timeSpec(), Qt::UTC);
    QVERIFY(!SqlDateTime::fromSqlValue(db.storedStart(2)).isValid());
}

void TestTimeClasses::sqliteRangeIncludesBothBounds()
{
    const MemoryDatabase db;
    QVERIFY(db.isOpen());
    QVERIFY(db.insert(1, utc(2010, 3, 4, 23, 59, 59)));
    QVERIFY(db.insertText(2, QStringLiteral("2010-03-05T00:00:00")));
    QVERIFY(db.insert(3, utc(2010, 3, 6, 12, 0, 0)));
    QVERIFY(db.insertText(4, QStringLiteral("2010-03-07T23:59:59")));
    QVERIFY(db.insert(5, utc(2010, 3, 8, 0, 0, 0)));
    QVERIFY(db.insert(6, QDateTime()));
    QVERIFY(db.insert(7, utc(2010, 3, 5, 0, 0, 0)));
    QVERIFY(db.insert(8, utc(2010, 3, 7, 23, 59, 59)));

    QSqlQuery query(db.database());
    query.prepare(QStringLiteral("SELECT ID FROM Connections WHERE Start >= :start AND Start <= :finish ORDER BY ID"));
    query.bindValue(QStringLiteral(":start"), SqlDateTime::bindValue(utc(2010, 3, 5, 0, 0, 0, 0)));
    query.bindValue(QStringLiteral(":finish"), SqlDateTime::bindValue(utc(2010, 3, 7, 23, 59, 59, 999)));
    QVERIFY(query.exec());
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    QCOMPARE(ids, QList<int>({2, 3, 4, 7, 8}));
}

QTEST_MAIN(TestTimeClasses)
#include "tst_timeclasses.moc"

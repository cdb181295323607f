// The tests' stand-in SQL Server, driven as the program drives a server: through QODBC and the FreeTDS driver. What it
// answers must be what a server answers, or the tests run on it would pass where a server fails.

#include <QtTest>

#include <thread>

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

#include "DBObjectManager.h"
#include "NativeAPI.h"
#include "TdsListener.h"

namespace
{
// One name serves both sides: tests hand it to the listener as its "database:" option and
// connectTo() asks for it at login. The login test below spells the name out again in its expected
// message, so a change here has to be made there too.
const QString kDatabase = QStringLiteral("standin");

// A connection as the program makes it, to the stand-in's database.
QSqlDatabase connectTo(const TdsListener &server, const QString &name)
{
    // Qt keeps the connection in a registry under this name, and adding a name already in use
    // replaces the older connection. Two connections that must live side by side, such as a writer
    // and a reader, therefore need different names.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(
        NativeAPI::sqlServerConnectionText(server.host(), kDatabase, QStringLiteral("sa"), QStringLiteral("secret")));
    // The result of open() is not looked at here. A failed login comes back as a closed handle
    // with lastError() set, which the login test depends on; elsewhere isOpen() or the first
    // statement shows the failure.
    db.open();
    return db;
}

// A query as the program makes them: forward only, which the driver runs without a server cursor.
QSqlQuery forwardQuery(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // This has to be set before the query is prepared or executed, because the driver chooses the
    // kind of cursor at that point.
    query.setForwardOnly(true);
    return query;
}

// The program's schema script, statement by statement, as the set-up runs it.
bool createSchema(QSqlDatabase &db)
{
    // The outcome travels in this flag, which the lambda captures by reference, since whatever
    // readScript() returns is not used. A single refused statement is enough to turn the result to
    // false.
    bool created = true;
    QSqlQuery query = forwardQuery(db);
    DBObjectManager::readScript(QStringLiteral(":/RYManager/Resources/database_sql2005.sql"), false,
                                [&](const QString &statement) {
                                    // A blank piece of the script counts as done without being
                                    // sent; the short-circuit keeps it from reaching exec().
                                    if (statement.trimmed().isEmpty() || query.exec(statement))
                                        return true;
                                    // The caller learns only that the set-up failed, so the
                                    // statement and the driver's message are written out at this
                                    // point, before the query is used again.
                                    qWarning() << statement << query.lastError().text();
                                    created = false;
                                    return false;
                                });
    return created;
}

// Picks the events of one kind out of the listener's log and returns their texts in log order. The
// log belongs to the server, not to a connection, so events from every connection of a test appear
// together. An event without a text yields an empty string.
QStringList eventTexts(const TdsListener &server, const QString &kind)
{
    QStringList texts;
    for (const QJsonObject &event : server.events()) {
        if (event.value(QLatin1String("event")).toString() == kind)
            texts << event.value(QLatin1String("text")).toString();
    }
    return texts;
}

// @@IDENTITY belongs to a session, so this must get the same connection that did the insert. -1
// means the query failed; a NULL identity turns into 0 through toInt(), so a test for NULL has to
// read the value itself.
int identity(QSqlDatabase &db)
{
    QSqlQuery query = forwardQuery(db);
    return query.exec(QStringLiteral("SELECT @@IDENTITY")) && query.next() ? query.value(0).toInt() : -1;
}

// The text after FROM is appended as it stands, so callers may add a WHERE clause or list several
// tables. A refused query gives -1, which no real count can be; that keeps a refusal apart from an
// empty table.
int count(QSqlDatabase &db, const QString &from)
{
    QSqlQuery query = forwardQuery(db);
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + from) && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

// Qt Test runs the private slots as tests, once for each row of the matching _data function. Each
// test starts a TdsListener of its own and connects to it through connectTo(); those that need
// tables run the schema script first. No row sees what another row stored. Results are checked
// from two sides: by what the driver hands back, and by what the listener logged.
class TestFakeTds : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds initTestCase() and cleanup() by their names: the first runs once before all
    // tests, the second after every test function and every data row. Renaming either would turn
    // it into an ordinary test.
    void initTestCase();
    void cleanup();
    void boundValuesReadBackAsFromAServer_data();
    void boundValuesReadBackAsFromAServer();
    void bytesCastToNvarcharAreReadAsUtf16_data();
    void bytesCastToNvarcharAreReadAsUtf16();
    void identityValues();
    void explicitIdentityNeedsIdentityInsert_data();
    void explicitIdentityNeedsIdentityInsert();
    void rollbackUndoesAndCommitKeeps_data();
    void rollbackUndoesAndCommitKeeps();
    void formsAServerRefusesAreRefused_data();
    void formsAServerRefusesAreRefused();
    void textComparesAsUnderTheServersCollation_data();
    void textComparesAsUnderTheServersCollation();
    void datetimesCompareAsValues_data();
    void datetimesCompareAsValues();
    void heldLockHonoursTheLockTimeout_data();
    void heldLockHonoursTheLockTimeout();
    void writerWaitsForAnotherConnectionsTransaction();
    void readerOfAWrittenTableHonoursTheLockTimeout_data();
    void readerOfAWrittenTableHonoursTheLockTimeout();
    void readerWaitsForTheTransactionsEnd_data();
    void readerWaitsForTheTransactionsEnd();
    void loginToAnUnknownDatabaseFails();

private:
    // Set once in initTestCase() and read at the start of each test. Without the driver some tests
    // fail and others are only skipped, depending on whether they use QFAIL or QSKIP.
    bool haveFreeTds = false;
};

void TestFakeTds::initTestCase()
{
    // Only the system-wide unixODBC list is read, and the section name must match in case. A
    // driver registered for a single user or under another section name counts as absent, as does
    // a file that cannot be opened.
    QFile system(QStringLiteral("/etc/odbcinst.ini"));
    haveFreeTds = system.open(QIODevice::ReadOnly) && system.readAll().contains("[FreeTDS]");
}

// This also runs when a check left the test early. By then the test's local QSqlDatabase and
// QSqlQuery objects are gone, which removeDatabase() needs in order to drop a connection without
// complaining that it is still in use. The listener is a local too, so the registered connections
// are closed only after their server has ended.
void TestFakeTds::cleanup()
{
    for (const QString &name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

void TestFakeTds::boundValuesReadBackAsFromAServer_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("bound");
    QTest::addColumn<QVariant>("read"); // value and type as QODBC hands them over (of a null only that it is null)

    // The driver sends a bound text in the server's code page (Latin-1 here, as on most servers).
    const QString quoted = QStringLiteral("Müller's \"Büro\" – Straße ½ €");
    QTest::newRow("nvarchar with umlauts and quotes") << "Partner" << "Name" << QVariant(quoted) << QVariant(quoted);
    // The piece has 13 characters, so 700 of them make 9,100, more than an nvarchar(n) can declare
    // at its limit of 4,000. Each piece also carries a quote and a line break, so a value cut or
    // escaped wrongly anywhere shows up in the comparison.
    const QString longNotes = QStringLiteral("Zeile mit Ä'\n").repeated(700);
    QTest::newRow("ntext longer than a packet") << "Partner" << "Notes" << QVariant(longNotes) << QVariant(longNotes);
    // Qt tells QString("") apart from a null QString(). The explicit empty literal is what makes
    // this row a test of an empty value rather than of NULL.
    QTest::newRow("empty ntext stays empty, not null") << "Partner" << "Notes" << QVariant(QString(""))
        << QVariant(QString(""));
    // A datetime counts in steps of 1/300 s. 500 ms is exactly 150 steps and so survives storing
    // unchanged, where a value such as 501 ms would come back rounded.
    const QDateTime moment(QDate(2026, 12, 18), QTime(7, 45, 12, 500));
    QTest::newRow("datetime with milliseconds a datetime holds") << "Partner" << "DateModified" << QVariant(moment)
        << QVariant(moment);
    // A QVariant built from a type alone is null but still knows its type, so the driver can
    // describe the parameter even though there is no value to take a type from.
    QTest::newRow("datetime null") << "Partner" << "DateModified" << QVariant(QMetaType(QMetaType::QDateTime))
        << QVariant(QMetaType(QMetaType::QDateTime));
    // The driver describes bit and tinyint as unsigned, and QODBC hands them over as such.
    QTest::newRow("bit true") << "Partner" << "IsFavorite" << QVariant(true) << QVariant(1u);
    QTest::newRow("bit false") << "Partner" << "IsFavorite" << QVariant(false) << QVariant(0u);
    QTest::newRow("bit null") << "Partner" << "IsFavorite" << QVariant(QMetaType(QMetaType::Bool))
        << QVariant(QMetaType(QMetaType::Bool));
    QTest::newRow("int null") << "Partner" << "PartnerGroup_ID" << QVariant(QMetaType(QMetaType::Int))
        << QVariant(QMetaType(QMetaType::Int));
    QTest::newRow("int") << "CustomFieldDesc" << "Type" << QVariant(-2147483647) << QVariant(-2147483647);
    // 200 lies above 127, so a tinyint read as a signed byte would come back as -56 and fail the
    // row.
    QTest::newRow("tinyint") << "RemoteDesktop" << "dispRes" << QVariant(200) << QVariant(200u);
    // The column keeps four decimals: 12.34567 is rounded up to 12.3457, whereas cutting it off
    // would give 12.3456.
    QTest::newRow("decimal rounded to its scale") << "RelaymoConnection" << "Price" << QVariant(12.34567)
        << QVariant(12.3457);
    QTest::newRow("decimal negative") << "RelaymoConnection" << "Price" << QVariant(-0.5) << QVariant(-0.5);
    // The euro sign is byte 0x80 in Windows-1252 and does not exist in strict ISO 8859-1, so this
    // row depends on which of the two code pages both ends use.
    QTest::newRow("varchar in its code page") << "Currency" << "Value" << QVariant(QStringLiteral("€ Ä"))
        << QVariant(QStringLiteral("€ Ä"));
}

// Every row is stored with a bound value through a prepared statement and read back by a second connection.
void TestFakeTds::boundValuesReadBackAsFromAServer()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariant, bound);
    QFETCH(QVariant, read);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    // The listener is declared before the connections so that it is destroyed after their local
    // handles. The "database:" option makes the name known to it; without that option the login is
    // refused, as the last test shows.
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase writer = connectTo(server, QStringLiteral("writer"));
    QVERIFY2(writer.isOpen(), qPrintable(writer.lastError().text()));
    QVERIFY(createSchema(writer));
    QSqlQuery setup = forwardQuery(writer);
    // The rows the table's foreign keys and NOT NULL columns need, with the value under test in its column.
    QVERIFY(setup.exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name) VALUES ('p', 'P')")));
    // The statements below refer to the partner and to this row by the ID 1, so both must be the
    // first rows of their tables.
    QVERIFY(setup.exec(QStringLiteral("INSERT INTO Relaymo (UniqueID, Partner_ID, "
                                      "M_ID, Q_ID) VALUES ('r', 1, 1, 1)")));
    // One INSERT for each table under test: %1 takes the column's name and :v the bound value.
    // Every statement stores the UniqueID 'q', by which the reader finds the row again. A data row
    // for a further table needs an entry here, because value() returns an empty statement for an
    // unknown key.
    const QMap<QString, QString> rows{
        {QStringLiteral("Partner"), QStringLiteral("INSERT INTO Partner (UniqueID, %1) VALUES ('q', :v)")},
        {QStringLiteral("CustomFieldDesc"),
         QStringLiteral("INSERT INTO CustomFieldDesc (UniqueID, %1) VALUES ('q', :v)")},
        {QStringLiteral("RelaymoConnection"), QStringLiteral("INSERT INTO RelaymoConnection (UniqueID, Hash, "
                                                             "Relaymo_ID, %1) VALUES ('q', 7, 1, :v)")},
        {QStringLiteral("Currency"), QStringLiteral("INSERT INTO Currency (UniqueID, %1) VALUES ('q', :v)")},
        {QStringLiteral("RemoteDesktop"), QStringLiteral("INSERT INTO RemoteDesktop (UniqueID, Partner_ID, "
                                                         "mainUseRDP, mainUseConsole, mainComputer, "
                                                         "mainUser, mainPassword, mainDomain, dispPosX, dispPosY, "
                                                         "dispWidth, dispHeight, dispColors, "
                                                         "dispFullscreen, dispCBar, dispSmartSizing, "
                                                         "dispRYMAutoSize, resAudio, resKeyboard, "
                                                         "resPrinter, resClipboard, resSmartCards, resCOM, "
                                                         "resPoS, resDrives, resPnP, programFile, "
                                                         "programPath, expWallpaper, expFonts, expAero, "
                                                         "expWinMoveDraw, expAnimate, expThemes, "
                                                         "expBitmapCache, expReconnect, advAuthenticationLevel, "
                                                         "advTSGProfileUsageMethod, "
                                                         "advTSGUsageMethod, advTSGCredentialsSource, "
                                                         "advTSGServerName, %1) VALUES ('q', 1, 1, 0, "
                                                         "'c', 'u', 'p', 'd', 0, 0, 800, 600, 16, 0, 1, 0, 1, 0, "
                                                         "0, 0, 1, 0, 0, 0, '', '', '', '', "
                                                         "0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, '', :v)")}};
    QSqlQuery insert = forwardQuery(writer);
    // The column is put in as text since a placeholder can stand only for a value, not for a name.
    QVERIFY(insert.prepare(rows.value(table).arg(column)));
    insert.bindValue(QStringLiteral(":v"), bound);
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));

    // The writer has no transaction open, so its insert is already committed and the reader does
    // not have to wait. Reading over a second connection shows that the value reached the server's
    // database and is not something the first connection remembered.
    QSqlDatabase reader = connectTo(server, QStringLiteral("reader"));
    QSqlQuery select = forwardQuery(reader);
    QVERIFY(select.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE UniqueID = :id").arg(column, table)));
    select.bindValue(QStringLiteral(":id"), QStringLiteral("q"));
    QVERIFY2(select.exec(), qPrintable(select.lastError().text()));
    QVERIFY(select.next());
    const QVariant value = select.value(0);
    // Whether the value is null is compared first and separately, because for a null neither type
    // nor content is promised.
    QCOMPARE(value.isNull(), read.isNull());
    // The type is compared by name because comparing two QVariants converts between number types:
    // an int 1 equals an unsigned 1 there, and a wrong type would go unnoticed.
    if (!read.isNull())
        QCOMPARE(value.metaType().name(), read.metaType().name());
    // QCOMPARE on two doubles allows a tiny relative difference. A decimal such as 12.3457 has no
    // exact binary form, so the values are taken out of their variants to be compared that way.
    if (read.metaType().id() == QMetaType::Double)
        QCOMPARE(value.toDouble(), read.toDouble());
    else
        QCOMPARE(value, read);
    QCOMPARE(select.record().field(0).name(), column);
    QCOMPARE(eventTexts(server, QStringLiteral("unreadable")), QStringList());
}

namespace
{
// QString::size() counts UTF-16 units, so two bytes for each unit is exact: "Łódź" gives 8 bytes
// and one emoji, a surrogate pair, gives 4. The byte order is fixed to little-endian whatever the
// host's is, and no byte order mark is written.
QByteArray utf16(const QString &text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}
} // namespace

void TestFakeTds::bytesCastToNvarcharAreReadAsUtf16_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value"); // the expression stored, :v the bound bytes
    QTest::addColumn<QVariant>("bound");
    QTest::addColumn<QVariant>("read"); // invalid where only the store is checked
    QTest::addColumn<QString>("code");  // the native error of a refused store

    // None of these letters fits the Latin-1 code page in which the driver sends a bound text, and
    // the emoji takes a surrogate pair. The text can arrive whole only as bytes.
    const QString whole = QStringLiteral("Łódź Ωmega ₽ Ğ ř \U0001F600");
    QTest::newRow("CAST to nvarchar(max)") << "Name" << "CAST(:v AS nvarchar(max))" << QVariant(utf16(whole))
                                           << QVariant(whole) << "";
    QTest::newRow("CONVERT to nvarchar(max)") << "Name" << "CONVERT(nvarchar(max), :v)" << QVariant(utf16(whole))
                                              << QVariant(whole) << "";
    // "Łódź" arrives as 8 bytes, which are 4 units; nvarchar(3) keeps the first 3 of them, "Łód".
    // An explicit cast shortens silently, unlike the store into a column that is too narrow
    // further down.
    QTest::newRow("CAST to nvarchar(n) keeps n units") << "Name" << "CAST(:v AS nvarchar(3))"
                                                       << QVariant(utf16(QStringLiteral("Łódź")))
                                                       << QVariant(QStringLiteral("Łód"))
                                                       << "";
    // An empty QByteArray is not a null one. This row and the next keep the two apart: zero bytes
    // must become an empty text, and a missing value must become NULL.
    QTest::newRow("empty bytes give an empty text") << "Name" << "CAST(:v AS nvarchar(max))" << QVariant(QByteArray(""))
                                                    << QVariant(QStringLiteral("")) << "";
    QTest::newRow("null bytes give NULL") << "Name" << "CAST(:v AS nvarchar(max))"
                                          << QVariant(QMetaType::fromType<QByteArray>())
                                          << QVariant(QMetaType::fromType<QString>()) << "";
    QTest::newRow("ntext takes the cast text") << "Notes" << "CAST(:v AS nvarchar(max))" << QVariant(utf16(whole))
                                               << QVariant(whole) << "";
    // UniqueID is nvarchar(50): the server counts UTF-16 units, two for an emoji.
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("25 emoji fill nvarchar(50)") << "UniqueID" << "CAST(:v AS nvarchar(max))"
                                                << QVariant(utf16(emoji.repeated(25))) << QVariant() << "";
    // 26 emoji make 52 units against the column's 50, so the insert is refused as a whole instead
    // of being shortened. Counted as characters, 26 would have fitted easily.
    QTest::newRow("26 emoji are too long for nvarchar(50)") << "UniqueID" << "CAST(:v AS nvarchar(max))"
                                                            << QVariant(utf16(emoji.repeated(26))) << QVariant()
                                                            << "8152";
}

// What the gateway sends for a text on SQL Server: its UTF-16LE bytes, cast to nvarchar in the statement.
void TestFakeTds::bytesCastToNvarcharAreReadAsUtf16()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QVariant, bound);
    QFETCH(QVariant, read);
    QFETCH(QString, code);
    // QSKIP leaves the function as QFAIL does, but the row is reported as skipped and does not
    // fail the run.
    if (!haveFreeTds)
        QSKIP("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("cast"));
    QVERIFY(createSchema(db));
    QSqlQuery insert = forwardQuery(db);
    // UniqueID needs a statement of its own: the general form already fills it with 'q' and would
    // name the column twice.
    const QString statement =
        column == QLatin1String("UniqueID")
            ? QStringLiteral("INSERT INTO Partner (UniqueID) VALUES (%1)").arg(value)
            : QStringLiteral("INSERT INTO Partner (UniqueID, %1) VALUES ('q', %2)").arg(column, value);
    QVERIFY(insert.prepare(statement));
    insert.bindValue(QStringLiteral(":v"), bound);
    // An empty code stands for success, so one comparison covers both kinds of row: exec() must
    // succeed exactly when no error is expected.
    QCOMPARE(insert.exec(), code.isEmpty());
    QCOMPARE(insert.lastError().nativeErrorCode(), code);
    QCOMPARE(eventTexts(server, QStringLiteral("unreadable")), QStringList());
    // A refused insert must leave nothing behind. The count goes over the same connection and so
    // also shows that the connection still works after the error.
    QCOMPARE(count(db, QStringLiteral("Partner")), code.isEmpty() ? 1 : 0);
    // An invalid QVariant marks a row where only the store is checked. The typed null of the NULL
    // row is valid, so that row still goes on to be read back.
    if (!read.isValid())
        return;
    QSqlQuery select = forwardQuery(db);
    QVERIFY(select.exec(QStringLiteral("SELECT %1 FROM Partner").arg(column)));
    QVERIFY(select.next());
    QCOMPARE(select.value(0).isNull(), read.isNull());
    // A null and an empty text both give "" here, which is why the comparison of isNull() has to
    // stand beside this one.
    QCOMPARE(select.value(0).toString(), read.toString());
}

void TestFakeTds::identityValues()
{
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("identity"));
    QVERIFY(createSchema(db));
    // The script's own rows took the currencies' first IDs.
    const int seeded = count(db, QStringLiteral("Currency"));
    // Without rows from the script the expected IDs below would say nothing about identities that
    // continue after existing rows. They also assume that the script's rows use the IDs from 1 up
    // to their count without a gap.
    QVERIFY(seeded > 0);
    QSqlQuery insert = forwardQuery(db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:id, :value)")));
    QList<int> identities;
    for (const QString &value : {QStringLiteral("A"), QStringLiteral("B")}) {
        insert.bindValue(QStringLiteral(":id"), value);
        insert.bindValue(QStringLiteral(":value"), value);
        QVERIFY(insert.exec());
        // The identity is read after each insert, since @@IDENTITY holds only the value of the
        // latest one.
        identities << identity(db);
    }
    QCOMPARE(identities, (QList<int>{seeded + 1, seeded + 2}));
    // A deleted last row's ID is not given again, and an insert into a table without an identity clears it.
    QSqlQuery change = forwardQuery(db);
    QVERIFY(change.exec(QStringLiteral("DELETE FROM Currency WHERE UniqueID = 'B'")));
    // The bound values of the last round still apply, so this stores 'B' a second time. With 3
    // rows from the script, 'A' and 'B' got 4 and 5, and the new 'B' must get 6 although 5 is free
    // again.
    QVERIFY(insert.exec());
    QCOMPARE(identity(db), seeded + 3);
    QVERIFY(change.exec(QStringLiteral("INSERT INTO RelaymoMode (ID, UniqueID) VALUES (99, 'm')")));
    QSqlQuery read = forwardQuery(db);
    // Read directly instead of through identity(), which would turn the expected NULL into 0.
    QVERIFY(read.exec(QStringLiteral("SELECT @@IDENTITY")) && read.next());
    QVERIFY(read.value(0).isNull());
}

void TestFakeTds::explicitIdentityNeedsIdentityInsert_data()
{
    // Only the last statement of a list is under test; those before it are preparation and must
    // succeed. They share one connection because IDENTITY_INSERT is a setting of the session.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("refusal"); // the native error of the last statement, empty if it ran

    const QString explicitId = QStringLiteral("INSERT INTO Currency (ID, UniqueID, Value) VALUES (40, 'x', 'x')");
    QTest::newRow("explicit ID with IDENTITY_INSERT ON") << QStringList{"SET IDENTITY_INSERT Currency ON", explicitId}
        << "";
    QTest::newRow("explicit ID without IDENTITY_INSERT") << QStringList{explicitId} << "544";
    QTest::newRow("explicit ID after IDENTITY_INSERT OFF")
        << QStringList{"SET IDENTITY_INSERT Currency ON", "SET IDENTITY_INSERT Currency OFF", explicitId} << "544";
    // The setting works in both directions: while it is ON, an insert that leaves the ID out is
    // refused, with an error number of its own.
    QTest::newRow("no ID while IDENTITY_INSERT ON")
        << QStringList{"SET IDENTITY_INSERT Currency ON", "INSERT INTO Currency (UniqueID, Value) VALUES ('x', 'x')"}
        << "545";
    QTest::newRow("IDENTITY_INSERT on a table without an identity") << QStringList{"SET IDENTITY_INSERT RelaymoMode ON"}
        << "8106";
}

void TestFakeTds::explicitIdentityNeedsIdentityInsert()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, refusal);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("identity"));
    QVERIFY(createSchema(db));
    QSqlQuery query = forwardQuery(db);
    // Runs everything but the last statement. For a list with a single entry mid(0, 0) is empty
    // and nothing runs beforehand.
    for (const QString &statement : statements.mid(0, statements.size() - 1))
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    QCOMPARE(query.exec(statements.last()), refusal.isEmpty());
    QCOMPARE(query.lastError().nativeErrorCode(), refusal);
    // An ID given explicitly must show up in @@IDENTITY just as a generated one does.
    if (refusal.isEmpty())
        QCOMPARE(identity(db), 40);
}

void TestFakeTds::rollbackUndoesAndCommitKeeps_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("rolled back") << false;
    QTest::newRow("committed") << true;
}

// What a transaction wrote is seen by another connection once it is committed, and never if it is rolled back.
void TestFakeTds::rollbackUndoesAndCommitKeeps()
{
    QFETCH(bool, commit);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("writer"));
    QVERIFY(createSchema(db));
    QSqlDatabase other = connectTo(server, QStringLiteral("other"));
    QVERIFY(db.transaction());
    QSqlQuery query = forwardQuery(db);
    QVERIFY(query.exec(QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, "
                                      "IsDeleted) VALUES ('g', 'G', 0)")));
    // An update stands beside the insert so that both a new row and changed old rows have to be
    // undone or kept.
    QVERIFY(query.exec(QStringLiteral("UPDATE UserSetting SET Value = N'x'")));
    // The writer sees its own row before the commit, without waiting for its own lock.
    QCOMPARE(count(db, QStringLiteral("PartnerGroup")), 1);
    // Another connection does not read past the open transaction's rows.
    QSqlQuery noWait = forwardQuery(other);
    // Both connections are driven from one thread. Without this the next read would wait for a
    // transaction that only the same thread can end, and the test would hang.
    QVERIFY(noWait.exec(QStringLiteral("SET LOCK_TIMEOUT 0")));
    // -1 is the refusal reported by count(). A 0 would mean the reader had looked past the lock,
    // and a 1 that it had read the uncommitted row.
    QCOMPARE(count(other, QStringLiteral("PartnerGroup")), -1);
    QVERIFY(commit ? db.commit() : db.rollback());
    QCOMPARE(count(other, QStringLiteral("PartnerGroup")), commit ? 1 : 0);
    // The update had no WHERE clause, so how many rows hold 'x' depends on the script. Only
    // whether there are any is compared with the outcome of the transaction.
    QCOMPARE(count(other, QStringLiteral("UserSetting WHERE Value LIKE N'x'")) > 0, commit);
    // The driver ends the transaction it chained to the commit or rollback when it leaves manual-commit mode.
    QCOMPARE(eventTexts(server, QStringLiteral("transaction")),
             (QStringList{"TM_BEGIN", commit ? "TM_COMMIT" : "TM_ROLLBACK", "TM_ROLLBACK"}));
}

void TestFakeTds::formsAServerRefusesAreRefused_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("code");

    QTest::newRow("LIMIT") << "SELECT * FROM Partner LIMIT 1" << "102";
    QTest::newRow("INSERT OR REPLACE") << "INSERT OR REPLACE INTO Currency (UniqueID, Value) VALUES ('a', 'b')"
        << "156";
    QTest::newRow("AUTOINCREMENT") << "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT)" << "102";
    QTest::newRow("CREATE INDEX IF NOT EXISTS") << "CREATE INDEX IF NOT EXISTS IX ON Partner (Name)" << "156";
    // formsAServerRefusesAreRefused() executes its statement without preparing it, so Qt replaces
    // no placeholder and ":id" goes out as written.
    QTest::newRow("named placeholder reaching the server") << "SELECT * FROM Partner WHERE ID = :id" << "102";
    QTest::newRow("SQLite function") << "SELECT IFNULL(Name, '') FROM Partner" << "195";
    QTest::newRow("SQLite catalog") << "SELECT name FROM sqlite_master" << "208";
    // T-SQL has no TRUE literal and takes the word for a column's name, hence the error for an
    // unknown column and not one for syntax.
    QTest::newRow("TRUE literal") << "UPDATE Partner SET IsDeleted = TRUE" << "207";
    QTest::newRow("string concatenation with ||") << "SELECT Name || 'x' FROM Partner" << "102";
    QTest::newRow("BEGIN IMMEDIATE") << "BEGIN IMMEDIATE" << "102";
    QTest::newRow("unknown statement") << "UPSERT Partner SET Name = 'x'" << "102";
    QTest::newRow("unknown column type") << "CREATE TABLE T (ID INTEGER, Flag BOOLEAN)" << "2715";
    QTest::newRow("unclosed quote") << "SELECT 'abc FROM Partner" << "105";
}

// A form the stand-in does not read as T-SQL fails as a server fails it, and is logged as unreadable.
void TestFakeTds::formsAServerRefusesAreRefused()
{
    QFETCH(QString, statement);
    QFETCH(QString, code);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("refused"));
    QVERIFY(createSchema(db));
    QSqlQuery query = forwardQuery(db);
    QVERIFY(!query.exec(statement));
    QCOMPARE(query.lastError().nativeErrorCode(), code);
    // The list must hold exactly this one text, unchanged. That shows three things: the refusal
    // was logged once, the driver passed the statement on as written, and nothing in the schema
    // script was unreadable.
    QCOMPARE(eventTexts(server, QStringLiteral("unreadable")), QStringList{statement});
    // The connection stays usable.
    QCOMPARE(count(db, QStringLiteral("Partner")), 0);
}

void TestFakeTds::textComparesAsUnderTheServersCollation_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("matches");

    // The schema script's currencies include "EUR"; Partner holds one row named "Äpfel".
    QTest::newRow("case does not count") << "Currency WHERE Value = 'eur'" << 1;
    QTest::newRow("case of an umlaut does not count") << "Partner WHERE Name = N'äPFEL'" << 1;
    // Case is ignored but accents are not: 'ä' equals 'Ä' in the row above, while 'A' does not
    // equal 'Ä' here.
    QTest::newRow("accents count") << "Partner WHERE Name = N'Apfel'" << 0;
    // An = comparison treats the shorter text as if it were filled up with blanks, so blanks at
    // the end make no difference. Blanks at the start shift the letters and do.
    QTest::newRow("trailing blanks do not count") << "Currency WHERE Value = 'EUR   '" << 1;
    QTest::newRow("leading blanks count") << "Currency WHERE Value = ' EUR'" << 0;
    QTest::newRow("ntext searched with LIKE") << "Partner WHERE Notes LIKE N'%note%'" << 1;
    // The row's DateModified was written as the text "2026-12-18T07:45:12", which the server takes as that moment. A
    // datetime holds 1/300 s: the bounds are the ticks beside it (".001" would be rounded to the moment itself).
    QTest::newRow("datetime written as text compares as the moment")
        << "Partner WHERE DateModified < '2026-12-18 07:45:12.003' AND DateModified > '2026-12-18 07:45:11.997'" << 1;
}

void TestFakeTds::textComparesAsUnderTheServersCollation()
{
    QFETCH(QString, condition);
    QFETCH(int, matches);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("collation"));
    QVERIFY(createSchema(db));
    QSqlQuery insert = forwardQuery(db);
    QVERIFY(
        insert.exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name, Notes, DateModified) VALUES ('p', N'Äpfel', "
                                   "N'A note', '2026-12-18T07:45:12')")));
    // A condition the server refuses gives -1, so the rows that expect 0 cannot pass because of an
    // error.
    QCOMPARE(count(db, condition), matches);
    QCOMPARE(eventTexts(server, QStringLiteral("unreadable")), QStringList());
}

void TestFakeTds::datetimesCompareAsValues_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("bound"); // bound as the program binds a date-time: a text
    QTest::addColumn<int>("matches");
    QTest::addColumn<QString>("code"); // the native error, empty if the statement ran

    // Two partners modified at 2026-11-30 23:30 and 2026-12-31 23:30: a month's bounds in UTC for Europe/Berlin fall
    // on the same dates, where a comparison as text would put the blank of a stored value before the bound's "T".
    QTest::newRow("lower bound on a stored value's date") << "DateModified >= :bound" << "2026-11-30T23:00:00" << 2
                                                          << "";
    // December in Berlin ends at 22:59:59 UTC, so the value of 23:30 on that date lies outside and
    // 1 row remains. As text the blank after the stored date sorts before the bound's "T", and
    // both rows would match.
    QTest::newRow("upper bound on a stored value's date") << "DateModified <= :bound" << "2026-12-31T22:59:59" << 1
                                                          << "";
    QTest::newRow("equal to the second") << "DateModified = :bound" << "2026-11-30T23:30:00" << 1 << "";
    QTest::newRow("bound on the left") << ":bound > DateModified" << "2026-11-30T23:30:01" << 1 << "";
    QTest::newRow("column named with its table") << "Partner.DateModified < :bound" << "2026-12-31T23:00:00" << 1
                                                 << "";
    // Both ends are tight: the first value equals the lower bound and counts, while the second
    // lies one second above the upper bound and does not.
    QTest::newRow("between a bound and a literal") << "DateModified BETWEEN :bound AND '2026-12-31T23:29:59'"
                                                   << "2026-11-30T23:30:00" << 1 << "";
    QTest::newRow("literal with a T") << "DateModified > '2026-12-31T23:00:00'" << "" << 1 << "";
    // A conversion error is expected here, so the count of -1 is never compared.
    QTest::newRow("text that names no moment") << "DateModified < :bound" << "soon" << -1 << "241";
}

// The program binds date-times as text; a server converts such a text to the column's type and compares moments.
void TestFakeTds::datetimesCompareAsValues()
{
    QFETCH(QString, condition);
    QFETCH(QString, bound);
    QFETCH(int, matches);
    QFETCH(QString, code);
    if (!haveFreeTds)
        QSKIP("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("datetimes"));
    QVERIFY(createSchema(db));
    QSqlQuery insert = forwardQuery(db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified) VALUES (:id, 'P', "
                                          ":modified)")));
    // The date text also serves as the UniqueID, which gives the two rows different ones.
    for (const QString &modified : {QStringLiteral("2026-11-30T23:30:00"), QStringLiteral("2026-12-31T23:30:00")}) {
        insert.bindValue(QStringLiteral(":id"), modified);
        insert.bindValue(QStringLiteral(":modified"), modified);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    QSqlQuery select = forwardQuery(db);
    QVERIFY(select.prepare(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE ") + condition));
    // The row with a literal has no placeholder in its statement, so there is nothing to bind.
    if (condition.contains(QLatin1String(":bound")))
        select.bindValue(QStringLiteral(":bound"), bound);
    QCOMPARE(select.exec(), code.isEmpty());
    QCOMPARE(select.lastError().nativeErrorCode(), code);
    if (code.isEmpty()) {
        QVERIFY(select.next());
        QCOMPARE(select.value(0).toInt(), matches);
    }
    // This holds for the conversion error as well: the statement was read and understood, and only
    // its value was refused.
    QCOMPARE(eventTexts(server, QStringLiteral("unreadable")), QStringList());
}

void TestFakeTds::heldLockHonoursTheLockTimeout_data()
{
    QTest::addColumn<QString>("timeout"); // the connection's SET LOCK_TIMEOUT, empty for none
    QTest::addColumn<bool>("sameBatch");  // sent with the held statement, without a semicolon
    QTest::addColumn<QString>("code");    // the native error of the held statement, empty if it ran
    QTest::addColumn<QString>("event");

    QTest::newRow("shorter timeout: error 1222") << "SET LOCK_TIMEOUT 50" << false << "1222" << "locktimeout";
    QTest::newRow("no wait: error 1222") << "SET LOCK_TIMEOUT 0" << false << "1222" << "locktimeout";
    // The setting has to take effect within the batch, before the statement that follows it. Only
    // a line break separates the two.
    QTest::newRow("no wait in the same batch: error 1222") << "SET LOCK_TIMEOUT 0" << true << "1222" << "locktimeout";
    QTest::newRow("default: waits the lock out") << "" << false << "" << "lockwait";
    QTest::newRow("wait for ever: waits the lock out") << "SET LOCK_TIMEOUT -1" << false << "" << "lockwait";
    QTest::newRow("longer timeout: waits the lock out") << "SET LOCK_TIMEOUT 60000" << false << "" << "lockwait";
}

void TestFakeTds::heldLockHonoursTheLockTimeout()
{
    QFETCH(QString, timeout);
    QFETCH(bool, sameBatch);
    QFETCH(QString, code);
    QFETCH(QString, event);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    // The "lockon" option names the text FROM UserSetting, which the held statement contains and
    // the final count on Partner does not. No second connection is needed to create the lock.
    TdsListener server({QStringLiteral("database:") + kDatabase, QStringLiteral("lockon:FROM UserSetting:1")});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("locked"));
    QVERIFY(createSchema(db));
    QSqlQuery query = forwardQuery(db);
    const QString held = QStringLiteral("SELECT Value FROM UserSetting");
    // Sent as a batch of its own, the setting stays with the session and applies to the next
    // statement.
    if (!timeout.isEmpty() && !sameBatch)
        QVERIFY(query.exec(timeout));
    QCOMPARE(query.exec(sameBatch ? timeout + QLatin1Char('\n') + held : held), code.isEmpty());
    QCOMPARE(query.lastError().nativeErrorCode(), code);
    if (!code.isEmpty())
        QVERIFY2(query.lastError().databaseText().contains(QLatin1String("Lock request time out period exceeded.")),
                 qPrintable(query.lastError().databaseText()));
    else
        QVERIFY(query.next());
    // Ends the result before the same connection runs the next statement, as a connection normally
    // carries only one open result at a time.
    query.finish();
    // The log names the held statement alone, even when SET LOCK_TIMEOUT was sent in the same
    // batch.
    QCOMPARE(eventTexts(server, event), QStringList{held});
    // Statements that do not name it run at once.
    QCOMPARE(count(db, QStringLiteral("Partner")), 0);
}

// A connection's open transaction holds the database's write lock: another connection's write waits for it, up to its
// lock timeout, and then fails as under another user's lock.
void TestFakeTds::writerWaitsForAnotherConnectionsTransaction()
{
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase first = connectTo(server, QStringLiteral("first"));
    QVERIFY(createSchema(first));
    QSqlDatabase second = connectTo(server, QStringLiteral("second"));
    // Nothing is written in this transaction: its start alone must hold the lock that the other
    // connection's update runs into.
    QVERIFY(first.transaction());
    QSqlQuery write = forwardQuery(second);
    // A limit is needed because this same thread has to commit the first transaction afterwards.
    // With an endless wait the commit would never be reached.
    QVERIFY(write.exec(QStringLiteral("SET LOCK_TIMEOUT 100")));
    QVERIFY(!write.exec(QStringLiteral("UPDATE Partner SET Name = 'x'")));
    QCOMPARE(write.lastError().nativeErrorCode(), QStringLiteral("1222"));
    QVERIFY(first.commit());
    // The same statement now runs, which ties the refusal to the open transaction. Partner is
    // empty, so it changes no row, but that still counts as success.
    QVERIFY2(write.exec(QStringLiteral("UPDATE Partner SET Name = 'x'")), qPrintable(write.lastError().text()));
}

void TestFakeTds::readerOfAWrittenTableHonoursTheLockTimeout_data()
{
    QTest::addColumn<int>("timeout");   // the reader's SET LOCK_TIMEOUT
    QTest::addColumn<QString>("from");  // what the reader counts
    QTest::addColumn<QString>("code");  // the native error of the read while the writer's transaction is open
    QTest::addColumn<int>("committed"); // what the read counts once the transaction is committed

    QTest::newRow("no wait: error 1222 at once") << 0 << "PartnerGroup" << "1222" << 1;
    QTest::newRow("shorter timeout: error 1222 after it") << 300 << "PartnerGroup" << "1222" << 1;
    // Partner stays empty, so the join finds nothing even after the commit and the expected count
    // is 0. What matters is that the lock is noticed for a table that is not named first.
    QTest::newRow("written table among others") << 0 << "Partner, PartnerGroup WHERE Partner.ID = PartnerGroup.ID"
                                                << "1222" << 0;
    QTest::newRow("written table in a sub-select") << 0 << "Partner WHERE ID IN (SELECT ID FROM PartnerGroup)"
                                                   << "1222" << 0;
    // The lock on reading covers the tables written, not the whole database: this read must
    // succeed while the transaction is still open.
    QTest::newRow("table the transaction did not write") << 0 << "Partner" << "" << 0;
}

// A table another connection's open transaction wrote is read only once that transaction ended, as under a server's
// default READ COMMITTED; the writer itself reads it at once.
void TestFakeTds::readerOfAWrittenTableHonoursTheLockTimeout()
{
    QFETCH(int, timeout);
    QFETCH(QString, from);
    QFETCH(QString, code);
    QFETCH(int, committed);
    if (!haveFreeTds)
        QSKIP("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase writer = connectTo(server, QStringLiteral("writer"));
    QVERIFY(createSchema(writer));
    QSqlDatabase reader = connectTo(server, QStringLiteral("reader"));
    QSqlQuery read = forwardQuery(reader);
    QVERIFY(read.exec(QStringLiteral("SET LOCK_TIMEOUT %1").arg(timeout)));
    QVERIFY(writer.transaction());
    QSqlQuery write = forwardQuery(writer);
    QVERIFY(write.exec(QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) VALUES ('g', 'G', 0)")));
    QCOMPARE(count(writer, QStringLiteral("PartnerGroup")), 1);

    QElapsedTimer clock;
    clock.start();
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + from;
    QCOMPARE(read.exec(statement), code.isEmpty());
    // Taken straight after the statement, so that the checks below do not add to the measured
    // time.
    const qint64 waited = clock.elapsed();
    QCOMPARE(read.lastError().nativeErrorCode(), code);
    read.finish();
    if (!code.isEmpty()) {
        // The lower bound proves that the reader really waited, the upper that it gave up on time,
        // with two seconds to spare for a slow machine. A timeout of 300 must end between 300 and
        // 2299 ms.
        QVERIFY2(waited >= timeout && waited < timeout + 2000, qPrintable(QString::number(waited)));
        QCOMPARE(eventTexts(server, QStringLiteral("locktimeout")).size(), 1);
    }

    QVERIFY(writer.commit());
    clock.restart();
    // The reader's lock timeout is still in force, so a lock left over after the commit would show
    // up here as -1.
    QCOMPARE(count(reader, from), committed);
    QVERIFY(clock.elapsed() < 2000);
    // A "lockwait" event stands for a wait that ended in success. Here each read either failed at
    // its limit or ran at once, so there must be none.
    QCOMPARE(eventTexts(server, QStringLiteral("lockwait")), QStringList());
}

void TestFakeTds::readerWaitsForTheTransactionsEnd_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("committed") << true;
    QTest::newRow("rolled back") << false;
}

// A reader without a lock timeout of its own waits while another connection's transaction is open, and then reads
// what that transaction left.
void TestFakeTds::readerWaitsForTheTransactionsEnd()
{
    QFETCH(bool, commit);
    if (!haveFreeTds)
        QSKIP("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server({QStringLiteral("database:") + kDatabase});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase reader = connectTo(server, QStringLiteral("reader"));
    QVERIFY(createSchema(reader));

    // The writer is a connection of its own thread, which ends its transaction while the reader waits.
    const int openFor = 500;
    // The semaphore starts at zero, so the reader is held back until the writer has inserted its
    // row. Without it the read could run first and find no lock at all.
    QSemaphore written;
    // A plain bool is enough: the thread writes it, and the test reads it only after join().
    bool ended = false;
    // The thread uses the test's locals by reference, so it must be joined before the function
    // returns. For the same reason no QVERIFY may stand between here and join(): leaving early
    // would destroy a running std::thread, which ends the whole program.
    std::thread colleague([&]() {
        {
            // Qt allows a connection to be used only in the thread that created it, so this one is
            // opened, used and removed here. The inner block destroys the handle and the query
            // before the connection is removed.
            QSqlDatabase writer = connectTo(server, QStringLiteral("writer"));
            QSqlQuery write = forwardQuery(writer);
            const bool wrote = writer.transaction() &&
                               write.exec(QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) "
                                                         "VALUES ('g', 'G', 0)"));
            // Released even when the write failed, or the test would wait at acquire() for ever.
            // The flag ended then stays false and the check after join() reports it.
            written.release();
            if (wrote) {
                QThread::msleep(openFor);
                ended = commit ? writer.commit() : writer.rollback();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    });
    written.acquire();
    QElapsedTimer clock;
    clock.start();
    // This blocks in the driver until the other thread ends its transaction, as no SET
    // LOCK_TIMEOUT was sent on this connection.
    const int seen = count(reader, QStringLiteral("PartnerGroup"));
    const qint64 waited = clock.elapsed();
    colleague.join();
    QVERIFY(ended);
    QCOMPARE(seen, commit ? 1 : 0);
    // The clock starts only after the semaphore was passed, when the writer may already be some
    // way into its 500 ms. A measured wait of 400 ms or more is therefore accepted.
    QVERIFY2(waited >= openFor - 100, qPrintable(QString::number(waited)));
    QCOMPARE(eventTexts(server, QStringLiteral("lockwait")).size(), 1);
    QCOMPARE(eventTexts(server, QStringLiteral("locktimeout")), QStringList());
}

void TestFakeTds::loginToAnUnknownDatabaseFails()
{
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    // Started without a "database:" option, so the name that connectTo() asks for is unknown to
    // this listener.
    TdsListener server;
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    QSqlDatabase db = connectTo(server, QStringLiteral("unknown"));
    QVERIFY(!db.isOpen());
    // The driver's text must carry the server's own message including the name asked for, not
    // merely some failure to connect.
    QVERIFY2(db.lastError().databaseText().contains(QLatin1String("Cannot open database \"standin\"")),
             qPrintable(db.lastError().databaseText()));
}

// The generated main() creates the application object, which Qt's SQL module needs to load its
// driver plugins, and then runs the slots. The moc file is included below because a class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFakeTds)
#include "tst_faketds.moc"

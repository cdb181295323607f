/*
 * Checks how a database is set up on SQL Server: which statements are sent in which order, what is
 * removed again after a failure, and what the user and the log are told. Some tests put a
 * recording FakeSqlServer in place of the session and compare its list of events; others send the
 * real FreeTDS driver to a local TdsListener and look at what arrived there. Expected lists and
 * messages are put together from the constants and helpers at the top. initTestCase() has to
 * prepare the driver manager's settings before its first use, and init() empties the shared list
 * of recorded message boxes.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "FakeSqlServerSession.h"
#include "ManagerScope.h"
#include "NativeAPI.h"
#include "Seams.h"
#include "SqliteFile.h"
#include "TdsListener.h"
#include "TestProfile.h"
#include "sDBData.h"

namespace
{
// What a message box held at the moment it would have been shown. The values are copied, because
// recordBox() only gets a reference to the box. It fills the struct by position, so the fields and
// its initialiser must keep the same order.
struct RecordedBox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    // Only compared with the address of the expected parent and never dereferenced here.
    QWidget *parent;
    // True if no override cursor was set at that moment, so that a wait cursor still in place when
    // the box opens is noticed.
    bool normalCursor;
};
// recordBox() is a free function with no object to write to, so its results land here. A test can
// count on the entries being those of its own data row.
QList<RecordedBox> recordedBoxes;

// Takes the place of running the box. It answers at once without calling exec(), since a modal box
// would wait for a click that never comes in a test run.
int recordBox(QMessageBox &box)
{
    recordedBoxes << RecordedBox{box.icon(), box.windowTitle(), box.text(), box.parentWidget(),
                                 QGuiApplication::overrideCursor() == nullptr};
    return QMessageBox::Ok;
}

// The values are chosen so that a slip in the quoting shows: "]" ends a bracketed name, an
// apostrophe ends a string literal, and ";--" behind an unescaped apostrophe would end the
// statement and turn the rest into a comment. The backslash in the host separates the server from
// its named instance.
sDBData creationData(bool insertCurrentData)
{
    sDBData data;
    data.database = QStringLiteral("Sales]2010's");
    data.host = QStringLiteral("dbhost\\SQLEXPRESS");
    data.user = QStringLiteral("o'brien");
    data.password = QStringLiteral("pa'ss;--");
    // The administrator's login opens the connection to the server, while the user and password
    // above belong to the login that is to be made. If the two pairs were mixed up, the session's
    // arguments and the sp_addlogin statement would both differ from what is expected.
    data.adminUser = QStringLiteral("sa");
    data.adminPassword = QStringLiteral("admin secret");
    data.insertCurrentData = insertCurrentData;
    return data;
}

// The same name is quoted in two ways. As an identifier in brackets its "]" is doubled and the
// apostrophe stays, so Sales]2010's becomes [Sales]]2010's]. As a string literal the apostrophe is
// doubled and the "]" stays, which gives 'Sales]2010''s'.
const QString kCreateDatabase = QStringLiteral("CREATE DATABASE [Sales]]2010's]");
// The arguments are, in this order, the login, its password, its default database and its default
// language.
const QString kAddLogin = QStringLiteral("EXEC sp_addlogin 'o''brien', 'pa''ss;--', 'Sales]2010''s', 'german'");
// sp_grantdbaccess and sp_addrolemember act on the current database. Without a successful USE
// before them they would change master, where the session starts.
const QString kUse = QStringLiteral("USE [Sales]]2010's]");
const QString kGrant = QStringLiteral("EXEC sp_grantdbaccess 'o''brien', 'o''brien'");
const QString kRole = QStringLiteral("EXEC sp_addrolemember 'db_owner', 'o''brien'");
// The unconditional removal, expected where the statement that made the database is known to have
// succeeded.
const QString kDrop = QStringLiteral("DROP DATABASE [Sales]]2010's]");
const QString kDropLogin = QStringLiteral("EXEC sp_droplogin 'o''brien'");
// One row with two counts answers for both names before anything is made. A later clean-up needs
// that answer to tell what this attempt made from what was there already. presenceRow() has to
// keep the same order of columns.
const QString kPresence = QStringLiteral("SELECT (SELECT COUNT(*) FROM sys.databases WHERE name = N'Sales]2010''s'), "
                                         "(SELECT COUNT(*) FROM sys.server_principals WHERE name = 'o''brien')");
// The conditional form is expected when the connection broke while CREATE DATABASE was running, so
// that nobody knows whether the database came into being.
const QString kDropIfThere = QStringLiteral(
    "IF EXISTS (SELECT 1 FROM sys.databases WHERE name = N'Sales]2010''s') DROP DATABASE [Sales]]2010's]");
const QString kDropLoginIfThere = QStringLiteral(
    "IF EXISTS (SELECT 1 FROM sys.server_principals WHERE name = 'o''brien') EXEC sp_droplogin 'o''brien'");
// These sentences serve twice: as part of the expected message, and in the "remaining" column of
// the listener test, which sorts them by their beginnings "The database" and "The login". A new
// wording has to keep those beginnings or change the filters as well.
const QString kDatabaseRemains =
    QStringLiteral("The database \"Sales]2010's\" could not be removed from the server and may remain there.");
const QString kLoginRemains =
    QStringLiteral("The login \"o'brien\" could not be removed from the server and may remain there.");

// What the user is told of a failed creation: the step, then what became of what the attempt had made.
const QString kFailed = QStringLiteral("This step failed: %1.\n");
// The placeholder takes one of the step texts below. The line break at the end is part of the
// message, so what became of the attempt's work can be appended directly.
const QString kLost = QStringLiteral("The connection to the server was lost during this step: %1.\n");
const QString kChecking =
    QStringLiteral("checking whether the database \"Sales]2010's\" and the login \"o'brien\" exist already");
const QString kCreatingDatabase = QStringLiteral("creating the database \"Sales]2010's\"");
const QString kCreatingLogin = QStringLiteral("creating the login \"o'brien\"");
const QString kSwitching = QStringLiteral("switching to the database \"Sales]2010's\"");
const QString kGranting = QStringLiteral("giving the login \"o'brien\" access to the database \"Sales]2010's\"");
const QString kOwner = QStringLiteral("making the login \"o'brien\" owner of the database \"Sales]2010's\"");
const QString kBeginning = QStringLiteral("beginning the transaction");
const QString kTables = QStringLiteral("creating the tables of the database \"Sales]2010's\"");
const QString kCopying = QStringLiteral("copying the current data into the database \"Sales]2010's\"");
const QString kCommitting = QStringLiteral("committing the new database \"Sales]2010's\"");
// The three endings exclude each other: this one if all that was made is gone, the second behind a
// sentence naming what remains, the third if there was nothing to remove. When nothing was removed
// and something may remain, the message names only the remains and takes none of them.
const QString kRemoved = QStringLiteral("What this attempt had made on the server was removed again.");
const QString kElseRemoved = QStringLiteral("Everything else this attempt had made on the server was removed again.");
const QString kNothingMade = QStringLiteral("This attempt made nothing on the server.");

// What FreeTDS reports when the server closes the connection in the middle of a statement.
QSqlError lostInTheMiddle()
{
    // The tests append text() of this same error to the expected messages, so how Qt joins the
    // driver's text and the database's text is not repeated in them. QSqlError takes the native
    // code as a string.
    return QSqlError(QStringLiteral("QODBC: Unable to execute statement"),
                     QStringLiteral("[FreeTDS][SQL Server]Unexpected EOF from the server"), QSqlError::StatementError,
                     QStringLiteral("20017"));
}

// The answer to the look-up of the two names before the creation: how often each is there.
QSqlRecord presenceRow(int databases, int logins)
{
    // The fields are appended first, because setValue() with an index that the record does not
    // have is ignored. presenceRow(0, 1), for example, says that the database is not there and the
    // login is.
    QSqlRecord record;
    record.append(QSqlField(QStringLiteral("databases"), QMetaType(QMetaType::Int)));
    record.append(QSqlField(QStringLiteral("logins"), QMetaType(QMetaType::Int)));
    record.setValue(0, databases);
    record.setValue(1, logins);
    return record;
}

// The statements of the SQL Server script, read here without the gateway's reader: the text between
// semicolons at line ends, its line ends removed.
QStringList serverScript(bool withInserts)
{
    QFile file(QStringLiteral(":/RYManager/Resources/database_sql2005.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The script is stored as UTF-16. A byte order mark at its start decides the byte order and is
    // dropped by the decoder; left in, it would become an invisible first character of the first
    // statement and spoil the comparison.
    QStringDecoder decoder(QStringDecoder::Utf16);
    const QString text = decoder.decode(file.readAll());
    QStringList statements;
    QString current;
    // Lines are joined without anything between them: "CREATE TABLE T (", "  A int" and ");"
    // become "CREATE TABLE T (  A int);". A semicolon inside a line ends nothing, so a statement
    // is not cut at one within a literal.
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        current += line;
        if (line.endsWith(QLatin1Char(';'))) {
            // The closing semicolon stays in the statement, since the result is compared with the
            // recorded events character for character.
            statements << current;
            current.clear();
        }
    }
    // Keeps a last statement without a closing semicolon. If the script ends with a line break,
    // the split yields an empty last piece, and the check prevents a blank statement at the end.
    if (!current.isEmpty())
        statements << current;
    // Drops the seed rows for a creation that copies the current data instead. Leading blanks do
    // not matter to the test for INSERT, but upper and lower case do.
    if (!withInserts)
        statements.erase(
            std::remove_if(statements.begin(), statements.end(),
                           [](const QString &s) { return s.trimmed().startsWith(QLatin1String("INSERT")); }),
            statements.end());
    return statements;
}

// failedCreation() cuts this list by index: OPEN is at 0, the look-up at 1, CREATE DATABASE at 2,
// BEGIN at 7 and the first script statement at 8. What stands before BEGIN is outside the
// transaction, so a rollback does not undo it and the clean-up has to drop it. The rows of a copy
// do not appear here; successfulCreation() looks for them in the tables.
QStringList successfulEvents(bool insertCurrentData)
{
    QStringList events = {QStringLiteral("OPEN"), kPresence, kCreateDatabase, kAddLogin, kUse, kGrant, kRole,
                          QStringLiteral("BEGIN")};
    // The flag is turned round: a copy brings its own rows, so the script then goes without its
    // INSERT statements.
    events << serverScript(!insertCurrentData);
    events << QStringLiteral("COMMIT") << QStringLiteral("CLOSE");
    return events;
}
} // namespace

// QTestLib runs the private slots in the order of their declaration and feeds each test from the
// slot of the same name ending in _data. QFETCH looks a column up by name and type, so a column
// that is added, renamed or retyped has to change in both slots of a pair. The tests with
// FakeSqlServer run without an ODBC driver; those with TdsListener need FreeTDS.
class TestSqlServerCreation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void successfulCreation_data();
    void successfulCreation();
    void failedCreation_data();
    void failedCreation();
    void failedCreationIsToldInTheUsersLanguage_data();
    void failedCreationIsToldInTheUsersLanguage();
    void scriptFailureWithoutErrorIsPassedOver();
    void masterDatabaseDoesNotOpen();
    void connectionLossIsToldFromARefusal_data();
    void connectionLossIsToldFromARefusal();
    void lostConnectionIsCleanedUpOverANewOne_data();
    void lostConnectionIsCleanedUpOverANewOne();
    void testConnectionAgainstClosedPort();
    void connectionText_data();
    void connectionText();
    void loginReachesTheDriverManagerQuoted_data();
    void loginReachesTheDriverManagerQuoted();
    void valueTheDriverCannotCarryIsNeverSent();
    void createdDatabaseOpensOnTheStandIn_data();
    void createdDatabaseOpensOnTheStandIn();

private:
    // The driver manager's settings of this test: the system's drivers, and a trace of every call.
    QTemporaryDir odbcFolder;
    // Set once in initTestCase(). Tests that need the driver fail when it is false instead of
    // being skipped, so a machine without FreeTDS cannot pass the run unnoticed.
    bool haveFreeTds = false;
};

// Writes a private odbcinst.ini: an [ODBC] section that switches the trace on, followed by the
// system's own entries unchanged. loginReachesTheDriverManagerQuoted() reads that trace. Without
// the copied entries the name in "DRIVER=FreeTDS" would lead to no driver.
void TestSqlServerCreation::initTestCase()
{
    // The driver manager reads where its settings are once per process, so this comes first.
    QFile system(QStringLiteral("/etc/odbcinst.ini"));
    // A system file that is missing or cannot be read counts as one without drivers. That is no
    // failure at this point, since many of the tests do without a driver.
    const QByteArray drivers = system.open(QIODevice::ReadOnly) ? system.readAll() : QByteArray();
    haveFreeTds = drivers.contains("[FreeTDS]");
    QFile ini(odbcFolder.filePath(QStringLiteral("odbcinst.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[ODBC]\nTrace=Yes\nTraceFile=" + odbcFolder.filePath(QStringLiteral("trace.log")).toLocal8Bit() +
              "\n\n" + drivers);
    // Closing flushes what is still buffered, so the driver manager finds the complete file when
    // it reads it.
    ini.close();
    // The variable names a folder, not a file, which is why the file in it has to be called
    // odbcinst.ini.
    qputenv("ODBCSYSINI", odbcFolder.path().toLocal8Bit());
}

// QTestLib calls this before every single data row, not just once for a test function, so boxes of
// one row are not counted in the next.
void TestSqlServerCreation::init()
{
    recordedBoxes.clear();
}

void TestSqlServerCreation::successfulCreation_data()
{
    QTest::addColumn<bool>("insertCurrentData");
    QTest::newRow("empty database with the seed rows") << false;
    QTest::newRow("copy of the current data") << true;
}

// Runs the whole creation with a fake whose target is a real SQLite file. The statements for SQL
// Server are checked as text, while the copied rows are checked in that file against the program's
// own database.
void TestSqlServerCreation::successfulCreation()
{
    QFETCH(bool, insertCurrentData);
    TestProfile profile;
    profile.initSettings();
    ManagerScope managerScope;
    Seams::setMessageBoxRunner(recordBox);
    const QString targetPath = profile.workDir() + QStringLiteral("/server.db");
    // The target is made before the creation starts, because copied rows are written into its
    // tables and read back from them.
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(targetPath, false));
    const QString targetName = QStringLiteral("fake-server");
    {
        // The fake and its scope live in a block of their own, so they are gone before
        // removeDatabase() is called. Qt warns there, and remaining queries stop working, if
        // something still holds the connection.
        FakeSqlServer fake;
        fake.target = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), targetName);
        fake.target.setDatabaseName(targetPath);
        QVERIFY(fake.target.open());
        FakeSqlServerScope scope(fake);
        if (insertCurrentData) {
            QVERIFY(DBObjectManager::current()->getDB().isOpen());
            QSqlQuery partner = DBObjectManager::current()->getNewQuery();
            // The name contains an umlaut, an apostrophe doubled for SQL, and a character that
            // takes two UTF-16 units. Damage done by an encoding or by quoting on the way shows
            // when the tables are compared.
            QVERIFY(partner.exec(QStringLiteral("INSERT INTO Partner(UniqueID, Name, IsDeleted, IsFavorite) "
                                                "VALUES ('{p}', 'Ä''s \U0001F600', 0, 1)")));
        }
        sDBData data = creationData(insertCurrentData);
        QWidget parent;

        const QPair<bool, QString> result = DBObjectManager::CreateDatabaseMicrosoft(data, &parent);
        QVERIFY2(result.first, qPrintable(result.second));
        QCOMPARE(result.second, QString());
        // The session goes to master, since the new database does not exist yet, and it uses the
        // administrator's login rather than the one being made.
        QCOMPARE(fake.sessionArguments, (QStringList{data.host, QStringLiteral("master"), data.adminUser,
                                                     data.adminPassword, QStringLiteral("TempConnection")}));
        // The whole list is compared in order, so a missing, additional or swapped statement fails
        // the test, as does a connection that is not closed at the end.
        QCOMPARE(fake.events, successfulEvents(insertCurrentData));
        QCOMPARE(fake.events.count(QStringLiteral("BEGIN")), 1);
        QVERIFY(fake.cursorWasWaitAtEveryStatement);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        QCOMPARE(recordedBoxes.size(), 1);
        QCOMPARE(recordedBoxes.at(0).icon, QMessageBox::Information);
        QCOMPARE(recordedBoxes.at(0).title, QStringLiteral("Create database: Success"));
        QCOMPARE(recordedBoxes.at(0).text, QStringLiteral("Database successfully created!"));
        QCOMPARE(recordedBoxes.at(0).parent, &parent);
        QVERIFY(recordedBoxes.at(0).normalCursor);

        const QString log = TestProfile::readFile(profile.logFile());
        QVERIFY(log.contains(QStringLiteral("[INFO] - Trying to create database. (Microsoft SQL)\n")));
        QVERIFY(log.contains(QStringLiteral("[INFO] - Database successfully created.\n")));
        QVERIFY(!log.contains(QStringLiteral("[ERROR]")));
        QVERIFY2(!log.contains(data.password) && !log.contains(data.adminPassword), "no password is logged");

        // With a copy, each table must hold the same rows as its source. Without one, these tables
        // stay empty in the target even though the script's INSERT statements are among the
        // expected events.
        for (const QString &table : DBObjectManager::getTableNames()) {
            const QList<QStringList> copied = SqliteFile::dumpTable(fake.target, table);
            if (insertCurrentData)
                QCOMPARE(copied, SqliteFile::dumpTable(DBObjectManager::current()->getDB(), table));
            else
                QVERIFY(copied.isEmpty());
        }
        // Two empty tables would also have compared as equal, so this makes sure that the inserted
        // partner really arrived.
        if (insertCurrentData)
            QCOMPARE(SqliteFile::dumpTable(fake.target, QStringLiteral("Partner")).size(), 1);
        fake.target.close();
        // Closing is not enough: fake.target is itself a handle to the named connection and has to
        // let go of it before the name is removed.
        fake.target = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(targetName);
}

// In each row one step fails. The expected clean-up follows from how far the attempt had come: a
// failed CREATE DATABASE leaves nothing to remove, a failed sp_addlogin only the database, and
// from USE on both the database and the login go, in this order. "add login", for example, expects
// DROP DATABASE alone, sent over a second session.
void TestSqlServerCreation::failedCreation_data()
{
    QTest::addColumn<QString>("failPrefix");
    QTest::addColumn<bool>("insertCurrentData");
    QTest::addColumn<bool>("closeSource");
    QTest::addColumn<bool>("lost"); // the failing statement breaks the connection instead of being refused
    QTest::addColumn<QList<int>>("before"); // how often the database and the login were there; empty: no answer
    QTest::addColumn<QString>("failure");   // the message for the user
    QTest::addColumn<QString>("logged");    // the log's line
    // True from the first script statement on, when the transaction is open. A refused BEGIN has
    // opened none, so no ROLLBACK may follow it.
    QTest::addColumn<bool>("rolledBack");
    QTest::addColumn<QStringList>("cleanup"); // the statements of the clean-up's own connection

    const QList<int> neither{0, 0};
    // The fake's refusal consists of its note on the connection, "refused: " and the statement.
    // The rows therefore only have to append the statement that they make fail.
    const QString both = FakeSqlServer::connectionNote() + QStringLiteral("refused: ");
    // Without knowing what is there already, nothing is made.
    QTest::newRow("look-up before the creation")
        << QStringLiteral("SELECT (SELECT COUNT(*) FROM sys.databases") << false << false << false << neither
        << kFailed.arg(kChecking) + kNothingMade + QStringLiteral("\n\n") + both + kPresence
        << QStringLiteral("Could not create database Sales]2010's. Error message:\n") + both + kPresence << false
        << QStringList();
    QTest::newRow("create database") << kCreateDatabase << false << false << false << neither
                                     << kFailed.arg(kCreatingDatabase) + kNothingMade + QStringLiteral("\n\n") + both +
                                            kCreateDatabase
                                     << QStringLiteral("Could not create database Sales]2010's. Error message:\n") +
                                            both + kCreateDatabase
                                     << false << QStringList();
    QTest::newRow("add login") << QStringLiteral("EXEC sp_addlogin") << false << false << false << neither
                               << kFailed.arg(kCreatingLogin) + kRemoved + QStringLiteral("\n\n") + both + kAddLogin
                               << QStringLiteral("Could not create user login. Error message:\n") + both + kAddLogin
                               << false << QStringList{kDrop};
    QTest::newRow("use database: the server's words follow")
        << kUse << false << false << false << neither
        << kFailed.arg(kSwitching) + kRemoved + QStringLiteral("\n\n") + both + kUse
        << QStringLiteral("Could not switch to database Sales]2010's. Error message:\n") + both + kUse << false
        << QStringList{kDrop, kDropLogin};
    QTest::newRow("grant access") << QStringLiteral("EXEC sp_grantdbaccess") << false << false << false << neither
                                  << kFailed.arg(kGranting) + kRemoved + QStringLiteral("\n\n") + both + kGrant
                                  << QStringLiteral("Could not grant database access. Error message:\n") + both + kGrant
                                  << false << QStringList{kDrop, kDropLogin};
    QTest::newRow("add role member") << QStringLiteral("EXEC sp_addrolemember") << false << false << false << neither
                                     << kFailed.arg(kOwner) + kRemoved + QStringLiteral("\n\n") + both + kRole
                                     << QStringLiteral("Could not create user role. Error message:\n") + both + kRole
                                     << false << QStringList{kDrop, kDropLogin};
    // Nothing was begun that a rollback could end; what the steps before it made is removed.
    const QString beginLogged =
        QStringLiteral("Could not begin the transaction of the new database Sales]2010's. Error message:\n");
    QTest::newRow("begin refused: a failed step, not tables made outside a transaction")
        << QStringLiteral("BEGIN") << false << false << false << neither
        << kFailed.arg(kBeginning) + kRemoved + QStringLiteral("\n\n") + both + QStringLiteral("BEGIN")
        << beginLogged + both + QStringLiteral("BEGIN") << false << QStringList{kDrop, kDropLogin};
    // The index counts within the script including its INSERT statements: 8 is the ninth
    // statement. The fake finds the statement by its beginning, while the expected message takes
    // it by position, so both have to point to the same one when the script's order changes.
    const QString currencyTable = serverScript(true).at(8);
    QTest::newRow("script statement") << QStringLiteral("CREATE TABLE Currency") << false << false << false << neither
                                      << kFailed.arg(kTables) + kRemoved + QStringLiteral("\n\n") + both + currencyTable
                                      << QStringLiteral("Could not create table. Error message:\n") + both +
                                             currencyTable
                                      << true << QStringList{kDrop, kDropLogin};
    // A copy sends the script without its INSERT statements, so the position is counted in that
    // shorter list. Index 11 is the twelfth of the remaining statements.
    const QString remoteDesktopTable = serverScript(false).at(11);
    QTest::newRow("script statement, copy asked for")
        << QStringLiteral("CREATE TABLE RemoteDesktop") << true << false << false << neither
        << kFailed.arg(kTables) + kRemoved + QStringLiteral("\n\n") + both + remoteDesktopTable
        << QStringLiteral("Could not create table. Error message:\n") + both + remoteDesktopTable << true
        << QStringList{kDrop, kDropLogin};
    // Nothing is kept of a creation whose commit did not go through.
    const QString commitLogged = QStringLiteral("Could not commit the new database Sales]2010's. Error message:\n");
    QTest::newRow("commit refused: a failed step, not a success")
        << QStringLiteral("COMMIT") << false << false << false << neither
        << kFailed.arg(kCommitting) + kRemoved + QStringLiteral("\n\n") + both + QStringLiteral("COMMIT")
        << commitLogged + both + QStringLiteral("COMMIT") << true << QStringList{kDrop, kDropLogin};
    // The copy's failure is in the log, with the driver's words of the statement that failed.
    QTest::newRow("copy from a closed connection")
        << QString() << true << true << false << neither << kFailed.arg(kCopying) + kRemoved
        << QStringLiteral("Could not insert from current database.") << true << QStringList{kDrop, kDropLogin};

    // A broken connection may have let the statement run: what it makes is removed if it is there now, unless it
    // was there before. The message says that the connection was lost, at which step, and what became of what was
    // made; the driver's words follow.
    const QString lost = QStringLiteral("\n\n") + FakeSqlServer::connectionNote() + lostInTheMiddle().text();
    // The log's heading is the same for a refusal and for a lost connection; only the words of the
    // driver behind it differ.
    const QString createLogged = QStringLiteral("Could not create database Sales]2010's. Error message:\n") +
                                 FakeSqlServer::connectionNote() + lostInTheMiddle().text();
    const QString loginLogged = QStringLiteral("Could not create user login. Error message:\n") +
                                FakeSqlServer::connectionNote() + lostInTheMiddle().text();
    // The look-up had answered 0 and 0. If the database is there now, this attempt made it and may
    // remove it; if it is not, the conditional statement does nothing.
    QTest::newRow("create database, connection lost: told only as the driver's words")
        << kCreateDatabase << false << false << true << neither << kLost.arg(kCreatingDatabase) + kRemoved + lost
        << createLogged << false << QStringList{kDropIfThere};
    // With 1 and 0 the database was there before the attempt, so it must not be dropped. No second
    // connection is expected, and the message says that nothing was made.
    QTest::newRow("create database, connection lost, database there before")
        << kCreateDatabase << false << false << true << QList<int>{1, 0}
        << kLost.arg(kCreatingDatabase) + kNothingMade + lost << createLogged << false << QStringList();
    // Without an answer from the look-up, a database found now could be an older one. It is left
    // alone and named to the user instead.
    QTest::newRow("create database, connection lost, no answer whether it was there")
        << kCreateDatabase << false << false << true << QList<int>()
        << kLost.arg(kCreatingDatabase) + kDatabaseRemains + lost << createLogged << false << QStringList();
    // The two removals differ because the database is certain to have been made by the step
    // before, while the outcome for the login is open.
    QTest::newRow("add login, connection lost: told only as the driver's words")
        << QStringLiteral("EXEC sp_addlogin") << false << false << true << neither
        << kLost.arg(kCreatingLogin) + kRemoved + lost << loginLogged << false << QStringList{kDrop, kDropLoginIfThere};
    // With 0 and 1 the login was there before and is not touched. The message still says that all
    // was removed, because the database was the only thing this attempt had made.
    QTest::newRow("add login, connection lost, login there before")
        << QStringLiteral("EXEC sp_addlogin") << false << false << true << QList<int>{0, 1}
        << kLost.arg(kCreatingLogin) + kRemoved + lost << loginLogged << false << QStringList{kDrop};
    // Here the two cases meet: the database is dropped because this attempt made it, and the login
    // is only named because nobody knows whose it is. The message therefore ends with the sentence
    // on everything else.
    QTest::newRow("add login, connection lost, no answer whether it was there")
        << QStringLiteral("EXEC sp_addlogin") << false << false << true << QList<int>()
        << kLost.arg(kCreatingLogin) + kLoginRemains + QLatin1Char('\n') + kElseRemoved + lost << loginLogged << false
        << QStringList{kDrop};
    // The database and the login were finished before the transaction began, so both removals are
    // unconditional whatever became of the commit. ROLLBACK is expected although the connection is
    // broken.
    QTest::newRow("commit, connection lost: a failed step, not a success")
        << QStringLiteral("COMMIT") << false << false << true << neither << kLost.arg(kCommitting) + kRemoved + lost
        << commitLogged + FakeSqlServer::connectionNote() + lostInTheMiddle().text() << true
        << QStringList{kDrop, kDropLogin};
}

// Runs one row and cuts the recorded events at the failed step. What stands before the cut must
// match a successful creation, and what stands behind it must be exactly the expected clean-up.
void TestSqlServerCreation::failedCreation()
{
    QFETCH(QString, failPrefix);
    QFETCH(bool, insertCurrentData);
    QFETCH(bool, closeSource);
    QFETCH(bool, lost);
    QFETCH(QList<int>, before);
    QFETCH(QString, failure);
    QFETCH(QString, logged);
    QFETCH(bool, rolledBack);
    QFETCH(QStringList, cleanup);
    TestProfile profile;
    profile.initSettings();
    ManagerScope managerScope;
    Seams::setMessageBoxRunner(recordBox);
    // The copy then fails on the side of the program's own database. No statement of the server is
    // refused in that row, which is why it comes with an empty failPrefix.
    if (closeSource)
        DBObjectManager::current()->getDB().close();
    // The set-up above may have written to the log as well. Only what is added behind this point
    // is searched later, so such lines cannot satisfy or spoil the checks.
    const qsizetype logStart = TestProfile::readFile(profile.logFile()).size();

    FakeSqlServer fake;
    fake.failPrefix = failPrefix;
    // With a driver error of its own, the fake reports the broken connection where it would
    // otherwise report a refusal.
    if (lost)
        fake.driverError = lostInTheMiddle();
    // An empty list leaves the look-up without a row, which is how a row of the data asks for the
    // case of an unknown earlier state.
    if (!before.isEmpty())
        fake.rows.insert(kPresence, {presenceRow(before.at(0), before.at(1))});
    fake.target = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fake-server"));
    fake.target.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(fake.target.open());
    {
        // The scope ends before the target is closed and its name removed, so the fake is no
        // longer in use by then.
        FakeSqlServerScope scope(fake);
        sDBData data = creationData(insertCurrentData);
        const QPair<bool, QString> result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
        QVERIFY(!result.first);
        QCOMPARE(result.second, failure);
    }
    fake.target.close();
    fake.target = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fake-server"));

    // Up to the failure the steps ran as in a successful creation; after it only the clean-up ran.
    const QStringList success = successfulEvents(insertCurrentData);
    // The copy is not an event of its own. When it fails, the last thing recorded before is the
    // final statement of the script, which stands directly before COMMIT in the successful list.
    qsizetype failedAt = success.indexOf(QStringLiteral("COMMIT")) - 1;
    if (!failPrefix.isEmpty()) {
        // The index of the first event that begins with the prefix. "EXEC sp_addlogin" gives 3, so
        // events 0 to 3 have to match the successful list and the clean-up starts at 4.
        failedAt = std::find_if(fake.events.cbegin(), fake.events.cend(),
                                [&failPrefix](const QString &event) { return event.startsWith(failPrefix); }) -
                   fake.events.cbegin();
    }
    QVERIFY(failedAt > 0);
    QCOMPARE(fake.events.mid(0, failedAt + 1), success.mid(0, failedAt + 1));
    // The clean-up runs on a connection of its own, after the creation's connection is closed.
    QStringList expectedCleanup;
    if (rolledBack)
        expectedCleanup << QStringLiteral("ROLLBACK");
    expectedCleanup << QStringLiteral("CLOSE");
    // For a failed script statement this gives ROLLBACK, CLOSE, OPEN, DROP DATABASE, sp_droplogin,
    // CLOSE. With nothing to remove, no second connection may be opened at all, and the number of
    // sessions stays at 1.
    if (!cleanup.isEmpty())
        expectedCleanup << QStringLiteral("OPEN") << cleanup << QStringLiteral("CLOSE");
    QCOMPARE(fake.events.mid(failedAt + 1), expectedCleanup);
    QCOMPARE(fake.sessions, cleanup.isEmpty() ? 1 : 2);
    // The expected list is the same whether one or two sessions were opened, and it names master
    // and the administrator's login.
    QCOMPARE(fake.sessionArguments, (QStringList{QStringLiteral("dbhost\\SQLEXPRESS"), QStringLiteral("master"),
                                                 QStringLiteral("sa"), QStringLiteral("admin secret"),
                                                 QStringLiteral("TempConnection")}));

    QVERIFY(fake.cursorWasWaitAtEveryStatement);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // A failure is handed back as text to the caller, so the creation must not show a box of its
    // own for it.
    QVERIFY(recordedBoxes.isEmpty());
    const QString log = TestProfile::readFile(profile.logFile()).mid(logStart);
    // The line break is part of what is searched for. The expected text therefore has to reach to
    // the end of its line in the log, and additional words behind it would fail the check.
    QVERIFY2(log.contains(QStringLiteral("[ERROR] - ") + logged + QLatin1Char('\n')), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("Database successfully created.")));
    if (closeSource)
        QVERIFY(log.contains(QStringLiteral("[ERROR] - Connection Lost!!!\n")));
}

void TestSqlServerCreation::failedCreationIsToldInTheUsersLanguage_data()
{
    // The rows use plain literals. QTestLib converts them from UTF-8 into the QString of the
    // column, so the accented letters arrive intact.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told"); // the message before the driver's words

    // The connection broke while the login was being made, and whether it was there before is unknown: it is named.
    QTest::newRow("French: the login that may remain is a login, not a connection")
        << "fr"
        << "La connexion au serveur a été perdue pendant cette étape : création de l'identifiant de connexion "
           "\"o'brien\".\nL'identifiant de connexion \"o'brien\" n'a pas pu être supprimé du serveur et s'y trouve "
           "peut-être encore.\nTout ce que cette tentative avait créé d'autre sur le serveur a été supprimé.";
    QTest::newRow("German") << "de"
                            << "Die Verbindung zum Server brach bei diesem Schritt ab: Anlegen der Anmeldung "
                               "\"o'brien\".\nDie Anmeldung \"o'brien\" konnte nicht vom Server entfernt werden und "
                               "ist dort möglicherweise noch vorhanden.\nAlles andere, was dieser Versuch auf dem "
                               "Server angelegt hatte, wurde wieder entfernt.";
}

// The fake gets no row for the look-up, so it stays unknown whether the login was there before.
// That brings out three sentences at once: the step, the login that may remain, and the removal of
// everything else. The driver's words behind them are expected untranslated.
void TestSqlServerCreation::failedCreationIsToldInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, told);
    TestProfile profile;
    profile.initSettings();
    Seams::setMessageBoxRunner(recordBox);
    FakeSqlServer fake;
    fake.failPrefix = QStringLiteral("EXEC sp_addlogin");
    fake.driverError = lostInTheMiddle();
    FakeSqlServerScope scope(fake);
    sDBData data = creationData(false);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/RYManager/Resources/translations/rymanager_%1.qm").arg(language)));
    // The catalogue has to be installed before the call, because the texts are looked up while the
    // message is put together. It is taken out again right after the call, before the checks,
    // since a failing check leaves the function at once.
    QCoreApplication::installTranslator(&catalogue);
    const QPair<bool, QString> result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
    QCoreApplication::removeTranslator(&catalogue);

    QVERIFY(!result.first);
    QCOMPARE(result.second, told + QStringLiteral("\n\n") + FakeSqlServer::connectionNote() + lostInTheMiddle().text());
}

// A script statement that reports failure but carries no error does not stop the creation. The
// statements behind it and the COMMIT are still expected, and the user is told of a success.
void TestSqlServerCreation::scriptFailureWithoutErrorIsPassedOver()
{
    TestProfile profile;
    profile.initSettings();
    Seams::setMessageBoxRunner(recordBox);
    FakeSqlServer fake;
    fake.failPrefix = QStringLiteral("CREATE TABLE Currency");
    fake.failWithoutError = true;
    FakeSqlServerScope scope(fake);
    sDBData data = creationData(false);

    const QPair<bool, QString> result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
    QVERIFY2(result.first, qPrintable(result.second));
    QCOMPARE(fake.events, successfulEvents(false));
    QCOMPARE(recordedBoxes.size(), 1);
    QCOMPARE(recordedBoxes.at(0).text, QStringLiteral("Database successfully created!"));
}

// When the first connection fails, nothing has been made and nothing may be sent. The message
// consists of the program's sentence, a blank line and the driver's words.
void TestSqlServerCreation::masterDatabaseDoesNotOpen()
{
    TestProfile profile;
    profile.initSettings();
    Seams::setMessageBoxRunner(recordBox);
    FakeSqlServer fake;
    fake.openFails = true;
    FakeSqlServerScope scope(fake);
    sDBData data = creationData(false);

    const QPair<bool, QString> result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
    QVERIFY(!result.first);
    QCOMPARE(result.second, QStringLiteral("Could not connect to the master database of the server.\n\n"
                                           "Login failed for user 'sa'."));
    QCOMPARE(fake.events.mid(0, 1), QStringList{QStringLiteral("OPEN")});
    // The pattern keeps each event that is not exactly OPEN or CLOSE, so a BEGIN or any statement
    // would show up here. How often the connection was opened or closed is left open.
    QCOMPARE(fake.events.filter(QRegularExpression(QStringLiteral("^(?!OPEN$|CLOSE$)"))), QStringList());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(recordedBoxes.isEmpty());
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY(log.contains(QStringLiteral("[ERROR] - Could not open the master database. Error message:\n"
                                        "Login failed for user 'sa'.\n")));
}

// The native code is not enough to decide: several of the losses carry the code 0, so the driver's
// text counts as well. The expected value is true for a broken connection and for a timeout, since
// in both cases it is unknown whether the statement ran.
void TestSqlServerCreation::connectionLossIsToldFromARefusal_data()
{
    QTest::addColumn<QString>("databaseText");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("lost");

    // As FreeTDS reports them through this Qt version: the server closed or reset the connection in the middle of
    // a statement, a statement on a connection broken before, no answer within the driver's timeout.
    QTest::newRow("closed in the middle of a statement")
        << "[FreeTDS][SQL Server]Unexpected EOF from the server" << "20017" << true;
    QTest::newRow("statement on a broken connection") << "[FreeTDS][SQL Server]Communication link failure" << "0"
                                                      << true;
    QTest::newRow("no answer in time") << "[FreeTDS][SQL Server]Timeout expired" << "0" << true;
    QTest::newRow("connection reset") << "[FreeTDS][SQL Server]Unknown error" << "0" << true;
    // Refusals by the server.
    QTest::newRow("login exists") << "[FreeTDS][SQL Server]The server principal 'o'brien' already exists." << "15025"
                                  << false;
    QTest::newRow("database exists")
        << "[FreeTDS][SQL Server]Database 'Sales' already exists. Choose a different database name." << "1801"
        << false;
    // The database's name contains the driver's message, even behind a "]" like the one that ends
    // the driver's prefix. A mere search for those words would take this refusal for a lost
    // connection.
    QTest::newRow("refusal naming a database called like the driver's message")
        << "[FreeTDS][SQL Server]Database 'x]Communication link failure' already exists. Choose a different database "
           "name."
        << "1801" << false;
    QTest::newRow("no error") << "" << "" << false;
    // Newer Qt versions add the SQLSTATE of each record, which decides.
    QTest::newRow("with SQLSTATE: link failure") << "[FreeTDS][SQL Server]Unexpected EOF from the server, 08S01"
                                                 << "20017" << true;
    QTest::newRow("with SQLSTATE: timeout") << "[FreeTDS][SQL Server]Timeout expired, HYT00" << "0" << true;
    QTest::newRow("with SQLSTATE: connection not open") << "[unixODBC][Driver Manager]Connection not open, 08003"
                                                        << "0" << true;
    // The SQLSTATEs stand behind the last comma, one for each record and separated by semicolons.
    // The first is a mere warning, 01000, and only the second, 08S01, tells of the broken link, so
    // looking at the first alone would miss the loss.
    QTest::newRow("with SQLSTATE: warning, then link failure")
        << "[FreeTDS][SQL Server]Changed database context to 'master'. [FreeTDS][SQL Server]Communication link "
           "failure, 01000;08S01"
        << "5701;0" << true;
    // Here the only state is 42000, which does not stand for a connection problem, so the error
    // counts as a refusal.
    QTest::newRow("with SQLSTATE: refusal") << "[FreeTDS][SQL Server]Database 'Sales' already exists. Choose a "
                                               "different database name., 42000"
                                            << "1801" << false;
}

// The distinction decides how a failed creation is told and cleaned up: after a refusal the
// statement has made nothing, after a loss it may have. An empty text stands for a default
// QSqlError, which must not count as a loss.
void TestSqlServerCreation::connectionLossIsToldFromARefusal()
{
    QFETCH(QString, databaseText);
    QFETCH(QString, code);
    QFETCH(bool, lost);
    const QSqlError error = databaseText.isEmpty()
                                ? QSqlError()
                                : QSqlError(QStringLiteral("QODBC: Unable to execute statement"), databaseText,
                                            QSqlError::StatementError, code);
    QCOMPARE(SqlServerSession::isConnectionLoss(error), lost);
}

void TestSqlServerCreation::lostConnectionIsCleanedUpOverANewOne_data()
{
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QString>("told");        // the message before the driver's words
    QTest::addColumn<QString>("logged");      // the beginning of the log's line
    QTest::addColumn<bool>("reconnects");     // whether the clean-up logs in again after the failure
    QTest::addColumn<QStringList>("removed"); // what the clean-up removed after the connection was lost
    QTest::addColumn<QStringList>("remaining");

    const QString grant = QStringLiteral("Could not grant database access. Error message:\n");
    const QString create = QStringLiteral("Could not create database Sales]2010's. Error message:\n");
    const QString addLogin = QStringLiteral("Could not create user login. Error message:\n");
    // The stand-in's answer to the look-up before the creation: neither name is there, or the database is.
    const QString neither = QStringLiteral("row:COUNT(*) FROM sys.databases=0,0");
    const QString databaseThere = QStringLiteral("row:COUNT(*) FROM sys.databases=1,0");
    // The driver says only "Unexpected EOF from the server" or "Unknown error"; the message says what was lost where.
    QTest::newRow("lost at the grant: removed over a new connection")
        << QStringList{"dropon:sp_grantdbaccess"} << kLost.arg(kGranting) + kRemoved << grant << true
        << QStringList{kDrop, kDropLogin} << QStringList();
    QTest::newRow("lost in the script: removed over a new connection")
        << QStringList{"dropon:CREATE TABLE Currency"} << kLost.arg(kTables) + kRemoved
        << QStringLiteral("Could not create table. Error message:\n") << true << QStringList{kDrop, kDropLogin}
        << QStringList();
    // The server is gone for good, so the clean-up does not get as far as a login and removes
    // nothing. Both things are named, and the sentence on everything else is missing because
    // nothing else was removed.
    QTest::newRow("server gone after the loss: database and login named")
        << QStringList{"dropon:sp_grantdbaccess", "gone-after-drop"}
        << kLost.arg(kGranting) + kDatabaseRemains + QLatin1Char('\n') + kLoginRemains << grant << false
        << QStringList() << QStringList{kDatabaseRemains, kLoginRemains};
    // The clean-up goes on after a refused removal. The refused DROP DATABASE is reported by the
    // listener as a refusal and not as a statement, so only sp_droplogin is expected among the
    // removals.
    QTest::newRow("drop refused after the loss: the database named")
        << QStringList{"dropon:sp_grantdbaccess", "failon:DROP DATABASE"}
        << kLost.arg(kGranting) + kDatabaseRemains + QLatin1Char('\n') + kElseRemoved << grant << true
        << QStringList{kDropLogin} << QStringList{kDatabaseRemains};
    // The statement that makes a thing may have run before the connection broke.
    QTest::newRow("lost at create database: removed if there")
        << QStringList{"dropon:CREATE DATABASE", neither} << kLost.arg(kCreatingDatabase) + kRemoved << create << true
        << QStringList{kDropIfThere} << QStringList();
    QTest::newRow("reset at create database: removed if there")
        << QStringList{"reseton:CREATE DATABASE", neither} << kLost.arg(kCreatingDatabase) + kRemoved << create << true
        << QStringList{kDropIfThere} << QStringList();
    QTest::newRow("lost at add login: database removed, login removed if there")
        << QStringList{"dropon:sp_addlogin", neither} << kLost.arg(kCreatingLogin) + kRemoved << addLogin << true
        << QStringList{kDrop, kDropLoginIfThere} << QStringList();
    QTest::newRow("lost at create database, server gone: the database named")
        << QStringList{"dropon:CREATE DATABASE", neither, "gone-after-drop"}
        << kLost.arg(kCreatingDatabase) + kDatabaseRemains << create << false << QStringList()
        << QStringList{kDatabaseRemains};
    // The look-up found the name taken, so there is nothing of this attempt to remove and the
    // clean-up does not log in again.
    QTest::newRow("lost at create database of a name taken before: nothing removed")
        << QStringList{"dropon:CREATE DATABASE", databaseThere} << kLost.arg(kCreatingDatabase) + kNothingMade << create
        << false << QStringList() << QStringList();
    QTest::newRow("lost at add login, no answer whether it was there: the login named")
        << QStringList{"dropon:sp_addlogin", "norow:COUNT(*) FROM sys.databases"}
        << kLost.arg(kCreatingLogin) + kLoginRemains + QLatin1Char('\n') + kElseRemoved << addLogin << true
        << QStringList{kDrop} << QStringList{kLoginRemains};
    // A refused or lost begin or commit fails as every other step does.
    const QString begin =
        QStringLiteral("Could not begin the transaction of the new database Sales]2010's. Error message:\n");
    QTest::newRow("begin refused: removed over a new connection")
        << QStringList{"failon:TM_BEGIN"} << kFailed.arg(kBeginning) + kRemoved << begin << true
        << QStringList{kDrop, kDropLogin} << QStringList();
    QTest::newRow("lost at the begin: removed over a new connection")
        << QStringList{"dropon:TM_BEGIN"} << kLost.arg(kBeginning) + kRemoved << begin << true
        << QStringList{kDrop, kDropLogin} << QStringList();
    const QString commit = QStringLiteral("Could not commit the new database Sales]2010's. Error message:\n");
    QTest::newRow("commit refused: removed over a new connection")
        << QStringList{"failon:TM_COMMIT"} << kFailed.arg(kCommitting) + kRemoved << commit << true
        << QStringList{kDrop, kDropLogin} << QStringList();
    QTest::newRow("lost at the commit: removed over a new connection")
        << QStringList{"dropon:TM_COMMIT"} << kLost.arg(kCommitting) + kRemoved << commit << true
        << QStringList{kDrop, kDropLogin} << QStringList();
    QTest::newRow("switch to the database refused: the server's words follow")
        << QStringList{"failon:USE ["} << kFailed.arg(kSwitching) + kRemoved
        << QStringLiteral("Could not switch to database Sales]2010's. Error message:\n") << true
        << QStringList{kDrop, kDropLogin} << QStringList();
    // A refusal is certain: the database was not made. That needs no clean-up and no second login,
    // unlike a connection lost at the same statement.
    QTest::newRow("create database refused: nothing to remove")
        << QStringList{"failon:CREATE DATABASE", neither} << kFailed.arg(kCreatingDatabase) + kNothingMade << create
        << false << QStringList() << QStringList();
    QTest::newRow("add login refused: the database removed")
        << QStringList{"failon:sp_addlogin", neither} << kFailed.arg(kCreatingLogin) + kRemoved << addLogin << true
        << QStringList{kDrop} << QStringList();
}

// Against the stand-in server through the real driver: what the server received after the connection was lost.
void TestSqlServerCreation::lostConnectionIsCleanedUpOverANewOne()
{
    QFETCH(QStringList, modes);
    QFETCH(QString, told);
    QFETCH(QString, logged);
    QFETCH(bool, reconnects);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, remaining);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    // The listener has to be up before the creation starts, because the host to connect to is
    // taken from it.
    TdsListener server(modes);
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    TestProfile profile;
    profile.initSettings();
    Seams::setMessageBoxRunner(recordBox);
    sDBData data = creationData(false);
    data.host = server.host();

    const QPair<bool, QString> result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
    QVERIFY(!result.first);
    // The driver's words follow as detail.
    QVERIFY2(result.second.startsWith(told + QStringLiteral("\n\n")), qPrintable(result.second));
    // Only blank lines behind the program's own sentences would mean that the driver's explanation
    // was lost on the way to the user.
    QVERIFY2(!result.second.mid(told.size()).trimmed().isEmpty(), qPrintable(result.second));
    QVERIFY(recordedBoxes.isEmpty());

    const QList<QJsonObject> events = server.events();
    // The first dropped or refused event is the failure that the modes asked for. What was logged
    // in or sent before it belongs to the creation, and what comes after it to the clean-up.
    const auto lost = std::find_if(events.cbegin(), events.cend(), [](const QJsonObject &event) {
        const QString kind = event.value(QLatin1String("event")).toString();
        return kind == QLatin1String("dropped") || kind == QLatin1String("refused");
    });
    QVERIFY(lost != events.cend());
    // A refusal is told with the server's own words, to the user and in the log.
    const QString log = TestProfile::readFile(profile.logFile());
    if (lost->value(QLatin1String("event")).toString() == QLatin1String("refused")) {
        QVERIFY2(result.second.contains(QLatin1String("Refused: ")), qPrintable(result.second));
        QVERIFY2(log.contains(QStringLiteral("[ERROR] - ") + logged + QStringLiteral("[FreeTDS][SQL Server]Refused: ")),
                 qPrintable(log));
    }
    QStringList loginsAfter;
    QStringList removalsAfter;
    // Collects the logins and the removals behind the failure in the order of their arrival. Other
    // statements sent in that time are passed over, so the test does not fix them.
    for (auto event = lost; event != events.cend(); ++event) {
        const QString kind = event->value(QLatin1String("event")).toString();
        const QString text = event->value(QLatin1String("text")).toString();
        if (kind == QLatin1String("login"))
            loginsAfter << event->value(QLatin1String("user")).toString() + QLatin1Char('|') +
                               event->value(QLatin1String("database")).toString();
        else if (kind == QLatin1String("statement") &&
                 (text.contains(QLatin1String("DROP ")) || text.contains(QLatin1String("sp_droplogin"))))
            removalsAfter << text;
    }
    // At most one new login is allowed, made by the administrator on master. It has to be there
    // exactly when the row says that the clean-up connects again.
    QCOMPARE(loginsAfter, reconnects ? QStringList{QStringLiteral("sa|master")} : QStringList());
    QCOMPARE(removalsAfter, removed);

    QVERIFY(log.contains(QStringLiteral("[ERROR] - ") + logged));
    // What remains is logged by name.
    QCOMPARE(log.contains(QStringLiteral("[ERROR] - The database Sales]2010's could not be removed")),
             !remaining.filter(QRegularExpression(QStringLiteral("^The database"))).isEmpty());
    // The comparison works both ways: a login that may remain has to be in the log, and one that
    // was removed or never made must not be reported as remaining.
    QCOMPARE(log.contains(QStringLiteral("[ERROR] - The login o'brien could not be removed")),
             !remaining.filter(QRegularExpression(QStringLiteral("^The login"))).isEmpty());
}

// Uses port 1 of the local machine, where no server is expected to listen, so the attempt fails
// without depending on a network.
void TestSqlServerCreation::testConnectionAgainstClosedPort()
{
    TestProfile profile;
    profile.initSettings();
    QElapsedTimer timer;
    timer.start();
    const QPair<bool, QString> result =
        DBObjectManager::TestConnection(QStringLiteral("127.0.0.1,1"), QStringLiteral("rymanager"),
                                        QStringLiteral("sa"), QStringLiteral("secret"), QString());
    QVERIFY(!result.first);
    QVERIFY(!result.second.trimmed().isEmpty());
    // A closed port refuses at once. Reaching five seconds would mean that the attempt sat out a
    // timeout while the user was waiting.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // The connection made for the test has to be taken out of Qt's list again, even after a
    // failure, so that its name is free for the next attempt.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("UserTestConnection")));
    QVERIFY(!result.second.contains(QStringLiteral("secret")));
}

void TestSqlServerCreation::connectionText_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("text");
#ifdef Q_OS_MACOS
    // On macOS the server is handed over inside OPTIONS, behind "-S", and the database follows as
    // a key of its own after the next semicolon.
    const QString prefix =
        QStringLiteral("DSN=RYM SQL Server;DRIVER=/Library/ODBC/OpenLink SQL Server Lite ODBC Driver "
                       "(Unicode) v6.0.bundle/Contents/MacOS/sql_mt_lu.so;MARS_Connection=yes;"
                       "OPTIONS=-C MACINTOSH -N 0 -O 1 -S ");
    QTest::newRow("with database") << QStringLiteral("dbhost") << QStringLiteral("rymanager")
                                   << prefix + QStringLiteral("dbhost;DATABASE=rymanager;");
    QTest::newRow("without database") << QStringLiteral("dbhost") << QString() << prefix + QStringLiteral("dbhost;");
    QTest::newRow("named instance") << QStringLiteral("dbhost\\SQLEXPRESS") << QStringLiteral("rymanager")
                                    << prefix + QStringLiteral("dbhost\\SQLEXPRESS;DATABASE=rymanager;");
#else
    // These settings come after the server and the database whatever the two contain, so the rows
    // only spell out the beginning.
    const QString tail = QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;");
    QTest::newRow("with database") << QStringLiteral("dbhost") << QStringLiteral("rymanager")
                                   << QStringLiteral("DRIVER=FreeTDS;SERVER=dbhost;DATABASE=rymanager;") + tail;
    // Without a database the key is left out altogether instead of being sent with an empty value.
    QTest::newRow("without database") << QStringLiteral("dbhost") << QString()
                                      << QStringLiteral("DRIVER=FreeTDS;SERVER=dbhost;") + tail;
    QTest::newRow("named instance") << QStringLiteral("dbhost\\SQLEXPRESS") << QStringLiteral("rymanager")
                                    << QStringLiteral("DRIVER=FreeTDS;SERVER=dbhost\\SQLEXPRESS;DATABASE=rymanager;") +
                                           tail;
    // A port behind a comma in the host becomes a setting of its own: ",1433" is cut off the
    // server's name and turns into "Port=1433". A named instance has no comma and keeps its
    // backslash in SERVER.
    QTest::newRow("with port") << QStringLiteral("10.0.0.5,1433") << QStringLiteral("rymanager")
                               << QStringLiteral("DRIVER=FreeTDS;SERVER=10.0.0.5;Port=1433;DATABASE=rymanager;") + tail;
    QTest::newRow("with port, without database") << QStringLiteral("127.0.0.1,1") << QString()
                                                 << QStringLiteral("DRIVER=FreeTDS;SERVER=127.0.0.1;Port=1;") + tail;
    // FreeTDS reads a braced value up to the first "};" and takes a doubled "}" as two.
    QTest::newRow("database with semicolon and brace is braced, the brace kept single")
        << QStringLiteral("dbhost") << QStringLiteral("a;b}c")
        << QStringLiteral("DRIVER=FreeTDS;SERVER=dbhost;DATABASE={a;b}c};") + tail;
    // A value is braced for an equals sign alone, even without a semicolon in it.
    QTest::newRow("server with an equals sign is quoted")
        << QStringLiteral("db=host") << QString() << QStringLiteral("DRIVER=FreeTDS;SERVER={db=host};") + tail;
#endif
}

// Compares the text only and opens no connection, so it needs neither a driver nor a server.
void TestSqlServerCreation::connectionText()
{
    QFETCH(QString, host);
    QFETCH(QString, database);
    QFETCH(QString, text);
    QCOMPARE(NativeAPI::sqlServerConnectionText(host, database), text);
}

void TestSqlServerCreation::loginReachesTheDriverManagerQuoted_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("login"); // the end of the text as the driver manager's trace shows it

    // The trace masks a password up to its first ";", character for character.
    QTest::newRow("plain values stay as they are") << "rymanager" << "sa" << "secret"
                                                   << "DATABASE=rymanager;TDS_Version=7.4;ClientCharset=UTF-8;"
                                                      "UID=sa;PWD=******;";
    // The password is sent as {pa;ss=word}. Up to the first semicolon that is "{pa", three
    // characters, so the trace shows three stars and then the rest in clear, including the closing
    // brace.
    QTest::newRow("semicolon and equals sign in the password")
        << "rymanager" << "sa" << "pa;ss=word" << "UID=sa;PWD=***;ss=word};";
    QTest::newRow("closing brace in the password stays single")
        << "rymanager" << "sa" << "pa;s}s" << "UID=sa;PWD=***;s}s};";
    // The database my;db} is sent as {my;db}} followed by a semicolon. The first "};" in that text
    // begins at the second brace, so the driver reads my;db} again.
    QTest::newRow("user and database with semicolons and braces")
        << "my;db}" << "o'brien;x" << "secret"
        << "DATABASE={my;db}};TDS_Version=7.4;ClientCharset=UTF-8;UID={o'brien;x};PWD=******;";
}

// Looks at the connection text as the driver manager received it, which takes in the user and
// password that sqlServerConnectionText() is not given.
void TestSqlServerCreation::loginReachesTheDriverManagerQuoted()
{
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, login);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TestProfile profile;
    profile.initSettings();
    const QString tracePath = odbcFolder.filePath(QStringLiteral("trace.log"));
    // The trace of earlier calls is removed, so the first connection text found below is the one
    // of this attempt.
    QFile::remove(tracePath);

    // A closed local port: the text reaches the driver manager and the driver, and the login fails at once.
    const QPair<bool, QString> result =
        DBObjectManager::TestConnection(QStringLiteral("127.0.0.1,1"), database, user, password, QString());
    QVERIFY(!result.first);

    const QString trace = TestProfile::readFile(tracePath);
    // The group is greedy and runs to the last "][length" on the line, so a bracket inside a value
    // does not cut the text short.
    const QRegularExpressionMatch connect =
        QRegularExpression(QStringLiteral("Str In = \\[(.*)\\]\\[length")).match(trace);
    QVERIFY2(connect.hasMatch(), qPrintable(trace.left(2000)));
    const QString text = connect.captured(1);
    QVERIFY2(text.startsWith(QStringLiteral("DRIVER=FreeTDS;SERVER=127.0.0.1;Port=1;DATABASE=")), qPrintable(text));
    // The rows give only the end of the text, as the login is appended behind the fixed settings.
    QVERIFY2(text.endsWith(login), qPrintable(text));
    // Nothing is appended behind the quoted login that the driver could read as a setting of its own.
    QCOMPARE(text.count(QStringLiteral("PWD=")), 1);
    QCOMPARE(text.count(QStringLiteral("UID=")), 1);
}

// A stored password the driver could not carry (an older version let it be stored) fails to connect rather than
// log in with another password.
void TestSqlServerCreation::valueTheDriverCannotCarryIsNeverSent()
{
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server;
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    TestProfile profile;
    profile.initSettings();

    // In braces this password would be sent as {pa};ss}, and the driver, which stops at the first
    // "};", would log in with "pa". As no quoting can carry the value, the attempt has to end
    // before anything is sent.
    const QPair<bool, QString> result = DBObjectManager::TestConnection(
        server.host(), QStringLiteral("rymanager"), QStringLiteral("sa"), QStringLiteral("pa};ss"), QString());
    QVERIFY(!result.first);
    // The listener was up and reachable, so an empty list shows that the program held the login
    // back and not that the server was missing.
    QCOMPARE(server.logins(), QStringList());
    QVERIFY(TestProfile::readFile(profile.logFile())
                .contains(QStringLiteral("[ERROR] - The SQL Server connection to %1 cannot be made: the server, "
                                         "database, login or password contains \"};\"")
                              .arg(server.host())));
}

// The main() made here needs only the class declaration, so the definitions below can follow it.
// It also sets up the application object without which no QWidget could be created.
QTEST_MAIN(TestSqlServerCreation)
void TestSqlServerCreation::createdDatabaseOpensOnTheStandIn_data()
{
    QTest::addColumn<bool>("insertCurrentData");
    QTest::newRow("empty database with the seed rows") << false;
    QTest::newRow("copy of the current data") << true;
}

// The whole set-up on a server that keeps what it is given: the new database then opens as the program's
// database, passes the start's version check, and holds what was copied into it.
void TestSqlServerCreation::createdDatabaseOpensOnTheStandIn()
{
    QFETCH(bool, insertCurrentData);
    if (!haveFreeTds)
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
    TdsListener server;
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    TestProfile profile;
    profile.initSettings();
    ManagerScope managerScope;
    Seams::setMessageBoxRunner(recordBox);
    // Contains umlauts, an apostrophe and double quotes, which have to survive the copy through
    // the real driver and the way back.
    const QString partner = QStringLiteral("Ä's \"Büro\"");
    if (insertCurrentData) {
        QSqlQuery insert = DBObjectManager::current()->getNewQuery();
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO Partner(UniqueID, Name, IsDeleted, IsFavorite) "
                                              "VALUES ('{p}', :name, 0, 1)")));
        // The name is bound rather than written into the statement, so it needs no quoting on the
        // source side and any damage found later comes from the copy or from reading it back.
        insert.bindValue(QStringLiteral(":name"), partner);
        QVERIFY(insert.exec());
    }
    sDBData data = creationData(insertCurrentData);
    data.host = server.host();

    const QPair<bool, QString> result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
    QVERIFY2(result.first, qPrintable(result.second));
    // The manager of the local database is put away before the settings change, so that the next
    // call of current() starts afresh with the settings for SQL Server.
    DBObjectManager::dispose();
    AppSettings::setUseSqlServer(true);
    AppSettings::setSqlHost(server.host());
    // The settings take the plain values, without doubled brackets or apostrophes. From here on
    // the program logs in with the new login and no longer as the administrator, so the rights
    // granted in the creation are what it relies on.
    AppSettings::setSqlDatabase(data.database);
    AppSettings::setSqlUser(data.user);
    AppSettings::setSqlPwd(data.password);

    QVERIFY(DBObjectManager::current()->isInitialized());
    // Makes sure that the manager really works on SQL Server now; the query below would otherwise
    // find the partner in the local database and prove nothing.
    QCOMPARE(DBObjectManager::current()->getDbType(), 1);
    QSqlQuery names = DBObjectManager::current()->getNewQuery();
    QVERIFY(names.exec(QStringLiteral("SELECT Name FROM Partner")));
    QStringList stored;
    while (names.next())
        stored << names.value(0).toString();
    QCOMPARE(stored, insertCurrentData ? QStringList{partner} : QStringList());
    // The last login the server saw is o'brien|pa'ss;--|Sales]2010's: user, password and database
    // arrived exactly as they were given.
    QCOMPARE(server.logins().last(), data.user + QLatin1Char('|') + data.password + QLatin1Char('|') + data.database);
    QStringList unread;
    // Statements that the listener could not make sense of are gathered by their text, so that a
    // failing comparison shows which ones they were.
    for (const QJsonObject &event : server.events()) {
        if (event.value(QLatin1String("event")).toString() == QLatin1String("unreadable"))
            unread << event.value(QLatin1String("text")).toString();
    }
    QCOMPARE(unread, QStringList());
    // The one box is the creation's report of success. Opening the new database, with its version
    // check, must not bring up another.
    QVERIFY(recordedBoxes.size() == 1);
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY2(!log.contains(QStringLiteral("[ERROR]")), qPrintable(log));
}

#include "tst_sqlservercreation.moc"

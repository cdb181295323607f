#include <QtTest>

#include <QJsonObject>
#include <QSqlQuery>

#include "DBAction.h"
#include "DBObjectManager.h"
#include "ManagerScope.h"
#include "ScriptedSeams.h"
#include "TdsListener.h"
#include "TestProfile.h"

namespace
{
// The stand-in's answer to the start's version check, so that the main connection opens on it.
const QString kVersionRow = QStringLiteral("row:FROM UserSetting=3.4");
// The database the program is set up for, empty: the check's other reads are answered without tables.
const QString kDatabase = QStringLiteral("database:rymanager");
const QString kModesUnread = QStringLiteral("norow:FROM RelaymoMode");
const QString kHeldStatement = QStringLiteral("SELECT Name FROM Partner WHERE ID=1");
const QString kLockText = QStringLiteral("Lock request time out period exceeded.");

QString setting(int milliseconds)
{
    return QStringLiteral("statement SET LOCK_TIMEOUT %1").arg(milliseconds);
}

// The program set up for the stand-in server, as the options dialog stores it.
void configureServer(TestProfile &profile, const TdsListener &server)
{
    TestProfile::writeIni(profile.profileDir(), {{QStringLiteral("useSqlServer"), true},
                                                 {QStringLiteral("sqlHost"), server.host()},
                                                 {QStringLiteral("sqlDatabase"), QStringLiteral("rymanager")},
                                                 {QStringLiteral("sqlUser"), QStringLiteral("sa")}});
    profile.initSettings();
}

QString kindOf(const QJsonObject &event)
{
    return event.value(QLatin1String("event")).toString();
}

// Each event as one line: its kind, its statement text, and how long a statement waited for the lock.
QStringList described(const QList<QJsonObject> &events)
{
    QStringList lines;
    for (const QJsonObject &event : events) {
        QString line = kindOf(event);
        if (event.contains(QLatin1String("text")))
            line += QLatin1Char(' ') + event.value(QLatin1String("text")).toString();
        if (event.contains(QLatin1String("milliseconds")))
            line += QStringLiteral(" after %1 ms").arg(event.value(QLatin1String("milliseconds")).toInt());
        lines << line;
    }
    return lines;
}

// The server's events from the first of the given kind on.
QStringList describedFrom(const TdsListener &server, const QString &kind)
{
    QList<QJsonObject> events = server.events();
    while (!events.isEmpty() && kindOf(events.first()) != kind)
        events.removeFirst();
    return described(events);
}

// Runs one statement of the program on the main connection.
bool runStatement(const QString &statement)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(statement);
    return DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Test"));
}

int errorLines(const TestProfile &profile)
{
    return int(TestProfile::readFile(profile.logFile()).count(QStringLiteral("[ERROR] - ")));
}
} // namespace

// The main connection to a SQL Server under another user's lock, through the real ODBC driver to the tests' stand-in
// server: a user's action waits once, a timer's turn not at all, and the refusal is told as the lock it is.
class TestSqlServerLocks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startUnderTheLock_waitsOnceAndAsks();
    void statementUnderTheLock_data();
    void statementUnderTheLock();
    void reconnectWaitsAsTheConnectionDid_data();
    void reconnectWaitsAsTheConnectionDid();
};

void TestSqlServerLocks::init()
{
    QFile system(QStringLiteral("/etc/odbcinst.ini"));
    if (!system.open(QIODevice::ReadOnly) || !system.readAll().contains("[FreeTDS]"))
        QFAIL("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
}

// Left at the server's default, the start's first read would wait as long as the colleague's lock lasts.
void TestSqlServerLocks::startUnderTheLock_waitsOnceAndAsks()
{
    TdsListener server({kDatabase, kModesUnread, TdsListener::lockOn(QStringLiteral("FROM UserSetting"))});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    TestProfile profile;
    configureServer(profile, server);
    ManagerScope scope;
    ScriptedSeams::answerMessageBoxes({QMessageBox::Retry, QMessageBox::Cancel});

    DBObjectManager::current();
    QVERIFY(!DBObjectManager::isInitialized());
    QVERIFY(DBObjectManager::isStartRefused());
    const QString label = server.host() + QStringLiteral(".rymanager");
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    for (const ScriptedSeams::ShownBox &box : boxes)
        QCOMPARE(box.text, QStringLiteral("The database '%1' is in use by another user and cannot be read now.\n\n"
                                          "Try again when the other user is done, or quit Relaymo Manager and start "
                                          "it later.")
                               .arg(label));
    // Each attempt's connection is told the wait before its first statement, and the version check waits it once.
    const QStringList attempts =
        described(server.events()).filter(QRegularExpression(QStringLiteral("^(login|lock)|LOCK_TIMEOUT")));
    QCOMPARE(attempts.size(), 6);
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(attempts.at(3 * attempt), QStringLiteral("login"));
        QCOMPARE(attempts.at(3 * attempt + 1), setting(TestProfile::kLockWaitMs));
        const QString held = attempts.at(3 * attempt + 2);
        QVERIFY2(held.startsWith(QStringLiteral("locktimeout ")), qPrintable(held));
        QVERIFY2(held.contains(QStringLiteral("SELECT Value FROM UserSetting")), qPrintable(held));
        QVERIFY2(held.endsWith(QStringLiteral(" after %1 ms").arg(TestProfile::kLockWaitMs)), qPrintable(held));
    }
    const QString log = TestProfile::readFile(profile.logFile());
    QCOMPARE(log.count(QStringLiteral("[WARN] - The database '%1' is in use by another user: [FreeTDS][SQL Server]")
                           .arg(label) +
                       kLockText),
             2);
    QVERIFY2(!log.contains(QStringLiteral("Database Check failed")), qPrintable(log));
}

void TestSqlServerLocks::statementUnderTheLock_data()
{
    QTest::addColumn<bool>("timer");
    QTest::addColumn<QStringList>("sent"); // what the server received from the action's first statement on
    QTest::addColumn<QString>("logged");   // the log's one line of the lock
    QTest::addColumn<int>("errors");       // the error lines the action adds to the log

    const QString held = QStringLiteral("locktimeout ") + kHeldStatement;
    const QString arrived = QStringLiteral("statement ") + kHeldStatement;
    QTest::newRow("a user's action waits once: its later statements are not run")
        << false << QStringList{arrived, held + QStringLiteral(" after %1 ms").arg(TestProfile::kLockWaitMs)}
        << QStringLiteral("[ERROR] - Test: ") << 1;
    QTest::newRow("a timer's turn gives up at once, and the wait is set back after it")
        << true
        << QStringList{setting(0), arrived, held + QStringLiteral(" after 0 ms"), setting(TestProfile::kLockWaitMs)}
        << QStringLiteral("[WARN] - Test: another user's lock holds this back; the timers try again at their next "
                          "turns: [FreeTDS][SQL Server]") +
               kLockText
        << 0;
}

void TestSqlServerLocks::statementUnderTheLock()
{
    QFETCH(bool, timer);
    QFETCH(QStringList, sent);
    QFETCH(QString, logged);
    QFETCH(int, errors);
    TdsListener server({kDatabase, kVersionRow, kModesUnread, TdsListener::lockOn(QStringLiteral("FROM Partner"))});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    TestProfile profile;
    configureServer(profile, server);
    ManagerScope scope;
    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY2(DBObjectManager::isInitialized(), qPrintable(TestProfile::readFile(profile.logFile())));
    const qsizetype eventsBefore = server.events().size();
    const int errorsBefore = errorLines(profile);

    {
        const DBAction action(timer ? DBAction::GiveUp : DBAction::WaitOnce);
        QVERIFY(!runStatement(kHeldStatement));
        QVERIFY(DBAction::metLock());
        QVERIFY(manager->lastFailureWasLockTimeout());
        QCOMPARE(manager->lastFailureReason(), QStringLiteral("the database is in use by another user; try again"));
        // Neither the statement that the lock holds nor any other is sent again within the action.
        QVERIFY(!runStatement(kHeldStatement));
        QVERIFY(!runStatement(QStringLiteral("SELECT * FROM ChangeLog")));
        QVERIFY(manager->lastFailureWasLockTimeout());
    }
    QCOMPARE(described(server.events().mid(eventsBefore)), sent);
    QCOMPARE(TestProfile::readFile(profile.logFile()).count(logged), 1);
    QCOMPARE(errorLines(profile), errorsBefore + errors);
    // Another user's lock is no lost connection: nothing reconnects.
    QCOMPARE(server.logins().size(), 1);
}

void TestSqlServerLocks::reconnectWaitsAsTheConnectionDid_data()
{
    QTest::addColumn<bool>("timer");
    QTest::addColumn<int>("wait"); // what the new connection is told

    QTest::newRow("a user's action: the whole wait") << false << TestProfile::kLockWaitMs;
    QTest::newRow("a timer's turn: no wait") << true << 0;
}

void TestSqlServerLocks::reconnectWaitsAsTheConnectionDid()
{
    QFETCH(bool, timer);
    QFETCH(int, wait);
    TdsListener server({kDatabase, kVersionRow, kModesUnread, QStringLiteral("dropon:FROM Partner")});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    TestProfile profile;
    configureServer(profile, server);
    ManagerScope scope;
    DBObjectManager::current();
    QVERIFY2(DBObjectManager::isInitialized(), qPrintable(TestProfile::readFile(profile.logFile())));

    {
        const DBAction action(timer ? DBAction::GiveUp : DBAction::WaitOnce);
        QVERIFY(!runStatement(kHeldStatement));
    }
    // The connection made after the loss is told the wait before the statement runs again on it.
    const QStringList afterLoss = describedFrom(server, QStringLiteral("dropped"));
    const qsizetype retried = afterLoss.indexOf(QStringLiteral("dropped ") + kHeldStatement, 1);
    QVERIFY2(retried > 0, qPrintable(afterLoss.join(QLatin1Char('\n'))));
    const QStringList reconnect = afterLoss.mid(1, retried - 1);
    QCOMPARE(reconnect.filter(QRegularExpression(QStringLiteral("^login$|LOCK_TIMEOUT"))),
             (QStringList{QStringLiteral("login"), setting(wait)}));
    QCOMPARE(reconnect.last(), setting(wait));
}

QTEST_MAIN(TestSqlServerLocks)
#include "tst_sqlserverlocks.moc"

#include <memory>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QSqlQuery>
#include <QtTest>

#include "BackendFixture.h"
#include "DBObjectManager.h"
#include "RYManager.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "WindowTestMain.h"

using namespace BackendFixture;

namespace
{

// As long as a user's action waits for another user's lock, in milliseconds.
const int kLockWait = 10000;
const QString kRefusedUser = QStringLiteral("mallory");

QString logLine(int n, const QString &user)
{
    return QStringLiteral("123456789\t0%1-03-2024 10:00:00\t0%1-03-2024 11:00:00\t%2\tRemoteControl\t"
                          "{c5b0e3a2-1111-4c2b-9d7e-0000000000%3}")
        .arg(n)
        .arg(user)
        .arg(n, 2, 10, QLatin1Char('0'));
}

// The product's log with a line for each user, in this order.
void writeProductLog(const Backend &backend, const QStringList &users)
{
    const QString path = backend.profile.home() + QStringLiteral("/Library/Logs/Relaymo/connections.txt");
    QDir().mkpath(QFileInfo(path).path());
    QFile log(path);
    QVERIFY(log.open(QIODevice::WriteOnly));
    for (int i = 0; i < users.size(); ++i)
        log.write(logLine(i + 1, users.at(i)).toUtf8() + '\n');
}

// The first start with its set-up, as the program makes it: the starts after it ask for no set-up.
std::unique_ptr<RYManager> firstStart(Backend &backend)
{
    std::unique_ptr<RYManager> window = backend.openWindow();
    AppSettings::setFirstStart(false);
    AppSettings::setShowOptionsOnStart(false);
    return window;
}

// The users of the stored connections, sorted, as the open database holds them.
QStringList storedUsers()
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.setForwardOnly(true);
    QStringList users;
    if (!query.exec(QStringLiteral("SELECT WindowsUser FROM RelaymoConnection")))
        return {QStringLiteral("not read: ") + query.lastError().text()};
    while (query.next())
        users << query.value(0).toString();
    users.sort();
    return users;
}

int transactionsBegun(const Backend &backend)
{
    int begun = 0;
    for (const QJsonObject &event : backend.server->events()) {
        if (event.value(QLatin1String("event")).toString() == QLatin1String("transaction") &&
            event.value(QLatin1String("text")).toString() == QLatin1String("TM_BEGIN"))
            ++begun;
    }
    return begun;
}

// The SQLite file refuses the line of one user, as a database refuses a value its column cannot take.
void refuseUserOnTheFile(const QString &user)
{
    SqliteFile file(DBObjectManager::current()->getDB().databaseName());
    QVERIFY(file.exec(QStringLiteral("CREATE TRIGGER refuseUser BEFORE INSERT ON RelaymoConnection WHEN "
                                     "NEW.WindowsUser = '%1' BEGIN SELECT RAISE(ABORT, 'value refused'); END")
                          .arg(user)));
}

} // namespace

// The import of the product's log that each start runs, on each kind of database.
class TestStartImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedLine_isLeftOutAndToldOnce_data();
    void refusedLine_isLeftOutAndToldOnce();
    void startUnderAnotherUsersWriteLock_opensTheWindowAndAsksNothing_data();
    void startUnderAnotherUsersWriteLock_opensTheWindowAndAsksNothing();
    void startWithNothingNew_beginsNoTransaction();
};

void TestStartImport::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestStartImport::refusedLine_isLeftOutAndToldOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QString>("reason");
    // A value the server refuses for the line (its error 8152, text too long), not the database failing.
    QTest::newRow("SQLite") << kSQLite << QStringList{"anna", "Łukasz", kRefusedUser, "Dvořák"}
                            << QStringLiteral("value refused.");
    QTest::newRow("SQL Server") << kSqlServer << QStringList{"anna", kRefusedUser, "Jürgen", "Zoë"}
                                << QStringLiteral("String or binary data would be truncated.");
}

// One line of the log that the database refuses keeps none of the others out, at this start or any later one; the
// user is told of it once, in the window.
void TestStartImport::refusedLine_isLeftOutAndToldOnce()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, users);
    QFETCH(QString, reason);
    Backend backend(kind, {}, {QStringLiteral("refuse:8152:") + kRefusedUser});
    QVERIFY2(backend.missing().isEmpty(), qPrintable(backend.missing()));
    std::unique_ptr<RYManager> window = firstStart(backend);
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    if (!backend.onServer())
        refuseUserOnTheFile(kRefusedUser);
    window->close();
    window.reset();
    writeProductLog(backend, users);
    ScriptedSeams::answerMessageBoxes();

    window = backend.openWindow();
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    QStringList stored = users;
    stored.removeOne(kRefusedUser);
    stored.sort();
    QCOMPARE(storedUsers(), stored);
    QTRY_COMPARE(ScriptedSeams::shownBoxes().size(), 1);
    const QString refusedLine = logLine(users.indexOf(kRefusedUser) + 1, kRefusedUser);
    const QString told = ScriptedSeams::shownBoxes().first().text;
    QVERIFY2(told.startsWith(
                 QStringLiteral("The database refused these lines of the connection log; they were not imported:\n\n") +
                 QString(refusedLine).replace(QLatin1Char('\t'), QStringLiteral("  ")) + QLatin1Char('\n')),
             qPrintable(told));
    // In the database's own words.
    QVERIFY2(told.endsWith(reason), qPrintable(told));
    QVERIFY2(!TestProfile::readFile(backend.profile.logFile()).contains(QStringLiteral("nothing of this run was kept")),
             qPrintable(backend.diagnosis()));

    // The next start reads the whole log again and meets the refusal again: the rest stays stored, nothing is told.
    window->close();
    window.reset();
    window = backend.openWindow();
    QCOMPARE(storedUsers(), stored);
    QCoreApplication::processEvents();
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QVERIFY2(backend.unreadStatements().isEmpty(), qPrintable(backend.unreadStatements().join(QLatin1Char('\n'))));
}

void TestStartImport::startUnderAnotherUsersWriteLock_opensTheWindowAndAsksNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("SQLite: BEGIN IMMEDIATE") << kSQLite;
    QTest::newRow("SQL Server: a lock on the import's inserts") << kSqlServer;
}

// Another user holds the write lock while the program starts with new lines in the product's log: the window opens
// within one wait and asks nothing; the import gives up at once and leaves the lines to a later turn.
void TestStartImport::startUnderAnotherUsersWriteLock_opensTheWindowAndAsksNothing()
{
    QFETCH(QString, kind);
    Backend backend(kind, {}, {QStringLiteral("lockon:INSERT INTO RelaymoConnection:600")});
    QVERIFY2(backend.missing().isEmpty(), qPrintable(backend.missing()));
    std::unique_ptr<RYManager> window = firstStart(backend);
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    const QString file = DBObjectManager::current()->getDB().databaseName();
    window->close();
    window.reset();
    std::unique_ptr<SqliteFile> colleague;
    if (!backend.onServer()) {
        colleague = std::make_unique<SqliteFile>(file);
        QVERIFY(colleague->exec(QStringLiteral("BEGIN IMMEDIATE")));
    }
    writeProductLog(backend, {"anna", "Jürgen"});
    ScriptedSeams::answerMessageBoxes();
    const qsizetype logStart = TestProfile::readFile(backend.profile.logFile()).size();

    QElapsedTimer clock;
    clock.start();
    window = backend.openWindow();
    const qint64 took = clock.elapsed();

    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    QVERIFY(!DBObjectManager::isStartRefused());
    QVERIFY2(took < kLockWait, qPrintable(QString::number(took)));
    QVERIFY2(ScriptedSeams::shownBoxes().isEmpty(), qPrintable(backend.diagnosis()));
    QVERIFY(window->getRootItem());
    QCOMPARE(storedUsers(), QStringList());
    const QString logged = TestProfile::readFile(backend.profile.logFile()).mid(logStart);
    QCOMPARE(logged.count(QStringLiteral("another user's lock holds this back")), 1);
    QVERIFY2(!logged.contains(QStringLiteral("[ERROR]")), qPrintable(logged));
}

// A start whose log holds only lines stored before takes no write lock on SQL Server either.
void TestStartImport::startWithNothingNew_beginsNoTransaction()
{
    Backend backend(kSqlServer);
    QVERIFY2(backend.missing().isEmpty(), qPrintable(backend.missing()));
    std::unique_ptr<RYManager> window = firstStart(backend);
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    window->close();
    window.reset();
    writeProductLog(backend, {"anna", "Jürgen"});
    window = backend.openWindow();
    QCOMPARE(storedUsers(), QStringList({"Jürgen", "anna"}));
    window->close();
    window.reset();
    const int before = transactionsBegun(backend);

    window = backend.openWindow();
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    QCOMPARE(transactionsBegun(backend), before);
    QCOMPARE(storedUsers(), QStringList({"Jürgen", "anna"}));
}

RYM_WINDOW_TEST_MAIN(TestStartImport)
#include "tst_startimport.moc"

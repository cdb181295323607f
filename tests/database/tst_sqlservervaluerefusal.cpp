#include <QtTest>

#include <QSqlQuery>

#include "DBAction.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "ManagerScope.h"
#include "TdsListener.h"
#include "TestProfile.h"

namespace
{
// The stand-in's answer to the start's version check, so that the main connection opens on it; the database is
// empty, and every statement below is refused before it would reach a table.
const QString kVersionRow = QStringLiteral("row:FROM UserSetting=3.4");
const QString kDatabase = QStringLiteral("database:rymanager");
const QString kModesUnread = QStringLiteral("norow:FROM RelaymoMode");
const QString kStatement = QStringLiteral("INSERT INTO RelaymoConnection (WindowsUser) VALUES (:user)");

void configureServer(TestProfile &profile, const TdsListener &server)
{
    TestProfile::writeIni(profile.profileDir(), {{QStringLiteral("useSqlServer"), true},
                                                 {QStringLiteral("sqlHost"), server.host()},
                                                 {QStringLiteral("sqlDatabase"), QStringLiteral("rymanager")},
                                                 {QStringLiteral("sqlUser"), QStringLiteral("sa")}});
    profile.initSettings();
}
} // namespace

// What the import takes for the fault of a line's values, which sets the line aside, and what for the database's,
// which fails the run whole: through the real ODBC driver to the tests' stand-in server.
class TestSqlServerValueRefusal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusedStatement_isTheValuesOrTheDatabasesFault_data();
    void refusedStatement_isTheValuesOrTheDatabasesFault();
};

void TestSqlServerValueRefusal::init()
{
    QFile system(QStringLiteral("/etc/odbcinst.ini"));
    if (!system.open(QIODevice::ReadOnly) || !system.readAll().contains("[FreeTDS]"))
        QSKIP("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
}

void TestSqlServerValueRefusal::refusedStatement_isTheValuesOrTheDatabasesFault_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("theDatabase");
    const QString user = QStringLiteral("mallory");
    QTest::newRow("server: text too long for its column (8152)") << "refuse:8152:mallory" << user << false;
    QTest::newRow("server: date out of range (242)") << "refuse:242:mallory" << user << false;
    QTest::newRow("server: unique key (2627)") << "refuse:2627:mallory" << user << false;
    // Sent in the server's code page, the text is refused by the driver before it reaches the server.
    QTest::newRow("driver: a text outside the server's code page (2402)")
        << "norow:INSERT INTO RelaymoConnection" << QStringLiteral("Łukasz") << false;
    QTest::newRow("server: another user's lock (1222)") << "lockon:RelaymoConnection:60" << user << true;
    QTest::newRow("server: a refusal of the statement") << "failon:RelaymoConnection" << user << true;
    QTest::newRow("the connection dropped") << "dropon:RelaymoConnection" << user << true;
}

void TestSqlServerValueRefusal::refusedStatement_isTheValuesOrTheDatabasesFault()
{
    QFETCH(QString, mode);
    QFETCH(QString, user);
    QFETCH(bool, theDatabase);
    TdsListener server({kDatabase, kVersionRow, kModesUnread, mode});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    TestProfile profile;
    configureServer(profile, server);
    ManagerScope scope;
    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY2(DBObjectManager::isInitialized(), qPrintable(TestProfile::readFile(profile.logFile())));

    // As the import stores a line: in a transaction, on a timer's turn.
    const DBAction turn(DBAction::GiveUp);
    DBTransaction transaction;
    QVERIFY(transaction.succeeded());
    QSqlQuery query = manager->getNewQuery();
    query.prepare(kStatement);
    query.bindValue(QStringLiteral(":user"), user);
    if (DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Test"))) {
        // A driver that carries every character passes the text on, and the stand-in answers the statement unrun.
        QVERIFY(mode.startsWith(QLatin1String("norow:")));
        return;
    }
    QVERIFY2(manager->lastFailureWasTheDatabase() == theDatabase, qPrintable(manager->lastFailureText()));
    QVERIFY(!transaction.commit());
}

QTEST_MAIN(TestSqlServerValueRefusal)
#include "tst_sqlservervaluerefusal.moc"

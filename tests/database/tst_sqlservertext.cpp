// Texts on SQL Server, through the real ODBC driver to the tests' stand-in server: every character arrives and is read
// back whole, a text the column cannot hold is refused before the store, and a refused statement is no lost
// connection.

#include <QtTest>

#include <QJsonObject>
#include <QSqlQuery>

#include <memory>

#include "Currency.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "ManagerScope.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "Relaymo.h"
#include "RelaymoConnection.h"
#include "ServerDatabase.h"
#include "TdsListener.h"
#include "TestProfile.h"

namespace
{
const QString kDatabase = QStringLiteral("rymtext");
const QString kLost = QStringLiteral("[DatabaseConnection] Lost");

QStringList eventTexts(const TdsListener &server, const QString &kind)
{
    QStringList texts;
    for (const QJsonObject &event : server.events()) {
        if (event.value(QLatin1String("event")).toString() == kind)
            texts << event.value(QLatin1String("text")).toString();
    }
    return texts;
}

int rowCount(const QString &table)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && query.next() ? query.value(0).toInt() : -1;
}

// The program's gateway opened on a database of its schema on the stand-in.
class ServerFixture
{
public:
    explicit ServerFixture(const QStringList &modes = {}) : server(QStringList{"database:" + kDatabase} + modes)
    {
        if (!server.isListening() || !ServerDatabase::create(server, kDatabase))
            return;
        ServerDatabase::configure(profile, server, kDatabase);
        DBObjectManager::current();
    }

    QString log() const
    {
        return TestProfile::readFile(profile.logFile());
    }

    TestProfile profile;
    TdsListener server;
    ManagerScope scope;
};
} // namespace

class TestSqlServerText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textsAreStoredAndReadBackWhole_data();
    void textsAreStoredAndReadBackWhole();
    void statementRunForManyRowsIsPreparedOnce();
    void refusedStatementIsToldOnceAndNotRunAgain();
    void currencyOutsideTheCodePageIsRefused_data();
    void currencyOutsideTheCodePageIsRefused();
};

void TestSqlServerText::init()
{
    QFile system(QStringLiteral("/etc/odbcinst.ini"));
    if (!system.open(QIODevice::ReadOnly) || !system.readAll().contains("[FreeTDS]"))
        QSKIP("The FreeTDS driver is not registered with unixODBC (/etc/odbcinst.ini); run scripts/install-deps.sh.");
}

void TestSqlServerText::textsAreStoredAndReadBackWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notes");

    QTest::newRow("outside the code page") << QStringLiteral("Łódź Ωmega ₽ Ğ ł ř \U0001F600")
                                           << QStringLiteral("Notiz: ł ř Ω ₽ \U0001F600\nzweite Zeile");
    QTest::newRow("inside the code page, quotes and colons") << QStringLiteral("Müller & Söhne 'a' \"b\" :c €")
                                                             << QStringLiteral("12:30 :name 'x'");
    QTest::newRow("empty stays empty, null stays null") << QStringLiteral("") << QString();
    QTest::newRow("long notes, characters of several bytes across the driver's reads")
        << QStringLiteral("Jürgen") << QString(QStringLiteral("äł€\U0001F600")).repeated(150);
}

// Stored through the records as the window stores them, read back after a restart of the gateway.
void TestSqlServerText::textsAreStoredAndReadBackWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, notes);
    ServerFixture fixture;
    QVERIFY2(DBObjectManager::isInitialized(), qPrintable(fixture.server.failure() + fixture.log()));

    int groupId = 0;
    int partnerId = 0;
    int connectionId = 0;
    {
        const DBAction action;
        PartnerGroup group;
        group.Name = text;
        group.Notes = notes;
        QVERIFY(group.Store(false));
        groupId = group.ID;
        Partner partner;
        partner.Name = text;
        partner.Notes = notes;
        partner.PartnerGroup_ID = groupId;
        QVERIFY(partner.Store(false));
        partnerId = partner.ID;
        Relaymo address;
        address.Partner_ID = partnerId;
        address.Address = QStringLiteral("123456789");
        QVERIFY(address.Store(false));
        RelaymoConnection connection;
        connection.Relaymo_ID = address.ID;
        connection.Start = QDateTime(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC);
        connection.Finish = connection.Start.addSecs(600);
        connection.WindowsUser = text;
        connection.Notes = notes;
        connection.Hash = 7;
        QVERIFY(connection.Store(false));
        connectionId = connection.ID;
    }
    DBObjectManager::dispose();
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());

    const DBAction action;
    const std::unique_ptr<PartnerGroup> group(DBObjectManager::current()->getPartnerGroupByID(groupId));
    const std::unique_ptr<Partner> partner(
        DBObjectManager::current()->getPartnerByID(partnerId, DBObjectManager::ExcludeDeleted));
    const std::unique_ptr<RelaymoConnection> connection(
        DBObjectManager::current()->getRelaymoConnectionByID(connectionId));
    QVERIFY(group && partner && connection);
    for (const QString &read : {group->Name, partner->Name, connection->WindowsUser}) {
        QCOMPARE(read, text);
        QCOMPARE(read.isNull(), text.isNull());
    }
    for (const QString &read : {group->Notes, partner->Notes, connection->Notes}) {
        QCOMPARE(read, notes);
        QCOMPARE(read.isNull(), notes.isNull());
    }
    // The values travel apart from the statements, which the server reads as they are.
    for (const QString &statement : eventTexts(fixture.server, QStringLiteral("statement"))) {
        if (!text.isEmpty())
            QVERIFY2(!statement.contains(text), qPrintable(statement));
    }
    QCOMPARE(eventTexts(fixture.server, QStringLiteral("unreadable")), QStringList());
    QVERIFY(!fixture.log().contains(QStringLiteral("[ERROR]")));
}

// An import stores many rows with one statement in one transaction: the texts' casts are written into it once, not
// prepared again for each row, and a null among the texts keeps its place and stays NULL.
void TestSqlServerText::statementRunForManyRowsIsPreparedOnce()
{
    ServerFixture fixture;
    QVERIFY2(DBObjectManager::isInitialized(), qPrintable(fixture.server.failure() + fixture.log()));
    const QString statement = QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) "
                                             "VALUES (:uid, 'All', :name, :value)");
    const DBAction action;
    {
        DBTransaction transaction;
        QSqlQuery *first = nullptr;
        QString sent;
        for (int row = 0; row < 4; ++row) {
            QSqlQuery *query = DBObjectManager::current()->transactionQuery(statement);
            QVERIFY(query);
            if (!first)
                first = query;
            QCOMPARE(query, first);
            query->bindValue(QStringLiteral(":uid"), QStringLiteral("u%1").arg(row));
            query->bindValue(QStringLiteral(":name"), QStringLiteral("\u03A9%1").arg(row));
            query->bindValue(QStringLiteral(":value"), row % 2 ? QString() : QStringLiteral("\u20BD"));
            QVERIFY(DBObjectManager::ExecQueryAndRetry(*query, QStringLiteral("Test")));
            if (sent.isEmpty())
                sent = query->lastQuery();
            QCOMPARE(query->lastQuery(), sent);
        }
        QVERIFY(transaction.commit());
    }
    QSqlQuery read = DBObjectManager::current()->getNewQuery();
    QVERIFY(read.exec(
        QStringLiteral("SELECT Name, Value FROM UserSetting WHERE UniqueID LIKE 'u%' ORDER BY UniqueID")));
    QStringList stored;
    while (read.next()) {
        stored << read.value(0).toString() + QLatin1Char('=') +
                      (read.value(1).isNull() ? QStringLiteral("NULL") : read.value(1).toString());
    }
    QCOMPARE(stored, (QStringList{"\u03A90=\u20BD", "\u03A91=NULL", "\u03A92=\u20BD", "\u03A93=NULL"}));
}

// A statement the server refuses outside a transaction: told once with the server's words, not run again after a
// reconnect, and nothing stored.
void TestSqlServerText::refusedStatementIsToldOnceAndNotRunAgain()
{
    ServerFixture fixture({QStringLiteral("failon:INSERT INTO PartnerGroup")});
    QVERIFY2(DBObjectManager::isInitialized(), qPrintable(fixture.server.failure() + fixture.log()));
    const qsizetype logins = fixture.server.logins().size();
    {
        const DBAction action;
        PartnerGroup group;
        group.Name = QStringLiteral("Kunden Kraków ř ₽");
        QVERIFY(!group.Store(false));
        QVERIFY(!DBObjectManager::current()->lastFailureReason().isEmpty());
    }
    QCOMPARE(eventTexts(fixture.server, QStringLiteral("refused")).size(), 1);
    QCOMPARE(fixture.server.logins().size(), logins);
    const QString log = fixture.log();
    QVERIFY2(!log.contains(kLost), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("[ERROR]")), 1);
    const DBAction action;
    QCOMPARE(rowCount(QStringLiteral("PartnerGroup")), 0);
}

void TestSqlServerText::currencyOutsideTheCodePageIsRefused_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unstorable");

    QTest::newRow("in the code page, € and Š above Latin-1") << QStringLiteral("€ Š £ Ä ß") << QString();
    QTest::newRow("rouble") << QStringLiteral("RUB ₽") << QStringLiteral("₽");
    QTest::newRow("each character once, in order") << QStringLiteral("zł ₽ ł Ω ₽") << QStringLiteral("ł₽Ω");
    QTest::newRow("emoji") << QStringLiteral("\U0001F4B0 coins") << QStringLiteral("\U0001F4B0");
    QTest::newRow("control character of the Latin-1 range") << QStringLiteral("a\u0081b") << QStringLiteral("\u0081");
}

void TestSqlServerText::currencyOutsideTheCodePageIsRefused()
{
    QFETCH(QString, value);
    QFETCH(QString, unstorable);
    ServerFixture fixture;
    QVERIFY2(DBObjectManager::isInitialized(), qPrintable(fixture.server.failure() + fixture.log()));
    const DBAction action;
    QCOMPARE(Currency::unstorableCharacters(value), unstorable);
    const int before = rowCount(QStringLiteral("Currency"));
    Currency currency;
    currency.Value = value;
    QCOMPARE(currency.Store(false), unstorable.isEmpty());
    QCOMPARE(rowCount(QStringLiteral("Currency")), before + (unstorable.isEmpty() ? 1 : 0));
    if (!unstorable.isEmpty())
        return;
    const std::unique_ptr<Currency> stored(DBObjectManager::current()->getCurrencyByID(currency.ID));
    QVERIFY(stored);
    QCOMPARE(stored->Value, value);
}

QTEST_MAIN(TestSqlServerText)
#include "tst_sqlservertext.moc"

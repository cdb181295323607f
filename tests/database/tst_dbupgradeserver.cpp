#include <QtTest>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>

#include <memory>

#include "AppSettings.h"
#include "CryptoHelper.h"
#include "DBObjectManager.h"
#include "OldDatabaseFixture.h"
#include "ScriptedSeams.h"
#include "SqlServerSession.h"
#include "TestProfile.h"

namespace
{
const QString kConnectionNote = QStringLiteral("[server note]");
const QString kSelectAddresses = QStringLiteral("SELECT ID, Password FROM Relaymo;");
const QString kSelectDesks = QStringLiteral("SELECT ID, mainPassword FROM RemoteDesktop;");
const QString kUpdateAddress = QStringLiteral("UPDATE Relaymo SET Password=:pw WHERE ID=:id;");
const QString kUpdateDesk = QStringLiteral("UPDATE RemoteDesktop SET mainPassword=:pw WHERE ID=:id;");
const QString kUpdateVersion = QStringLiteral("UPDATE UserSetting SET Value=:ver WHERE Name='Manager.DBVersion';");
const QString kAlterPassword255 = QStringLiteral("ALTER TABLE Relaymo ALTER COLUMN Password nvarchar(255) NULL;");
const QString kAlterPrice = QStringLiteral("ALTER TABLE RelaymoConnection ALTER COLUMN Price DECIMAL(18,4) NULL;");
const QString kAlterPassword500 = QStringLiteral("ALTER TABLE Relaymo ALTER COLUMN Password nvarchar(500) NULL;");
const QString kAlterDesk500 = QStringLiteral("ALTER TABLE RemoteDesktop ALTER COLUMN mainPassword nvarchar(500) NULL;");

struct Statement
{
    QString text;
    QVariantMap values;
};

// What the scripted server holds and was asked.
struct FakeServer
{
    bool openFails = false;
    QString failPrefix;
    QList<QPair<QVariant, QVariant>> addressRows;
    QList<QPair<QVariant, QVariant>> deskRows;

    QStringList sessionArguments;
    int sessions = 0;
    QStringList events;
    QList<Statement> statements;
};
FakeServer *server = nullptr;

QSqlRecord passwordRow(const QString &column, const QPair<QVariant, QVariant> &values)
{
    QSqlRecord record;
    record.append(QSqlField(QStringLiteral("ID"), QMetaType::fromType<int>()));
    record.append(QSqlField(column, QMetaType::fromType<QString>()));
    record.setValue(0, values.first);
    record.setValue(1, values.second);
    return record;
}

// Stands in for the ODBC session: records each statement with its values and answers from the script.
class FakeSession : public SqlServerSession
{
public:
    bool open() override
    {
        server->events << QStringLiteral("OPEN");
        return !server->openFails;
    }

    bool exec(const QString &statement) override
    {
        return exec(statement, {});
    }

    bool exec(const QString &statement, const QVariantMap &values) override
    {
        server->events << statement;
        server->statements << Statement{statement, values};
        lastRows.clear();
        if (!server->failPrefix.isEmpty() && statement.startsWith(server->failPrefix)) {
            lastError = QStringLiteral("[refused by server]");
            return false;
        }
        lastError.clear();
        if (statement == kSelectAddresses) {
            for (const auto &row : std::as_const(server->addressRows))
                lastRows << passwordRow(QStringLiteral("Password"), row);
        } else if (statement == kSelectDesks) {
            for (const auto &row : std::as_const(server->deskRows))
                lastRows << passwordRow(QStringLiteral("mainPassword"), row);
        }
        return true;
    }

    QList<QSqlRecord> rows() override
    {
        return lastRows;
    }

    bool transaction() override
    {
        server->events << QStringLiteral("BEGIN");
        return true;
    }

    bool commit() override
    {
        server->events << QStringLiteral("COMMIT");
        return true;
    }

    bool rollback() override
    {
        server->events << QStringLiteral("ROLLBACK");
        return true;
    }

    QString connectionError() const override
    {
        return server->openFails ? QStringLiteral("Login failed for user 'dbadmin'.") : kConnectionNote;
    }

    QString statementError() const override
    {
        return lastError;
    }

    bool statementErrorValid() const override
    {
        return !lastError.isEmpty();
    }

    QSqlDatabase database() override
    {
        return QSqlDatabase();
    }

    void close() override
    {
        server->events << QStringLiteral("CLOSE");
    }

private:
    QString lastError;
    QList<QSqlRecord> lastRows;
};

class FakeServerScope
{
public:
    explicit FakeServerScope(FakeServer &fake)
    {
        server = &fake;
        SqlServerSession::setFactory([](const QString &host, const QString &database, const QString &user,
                                        const QString &password, const QString &connectionName) {
            ++server->sessions;
            server->sessionArguments = {host, database, user, password, connectionName};
            return std::unique_ptr<SqlServerSession>(new FakeSession());
        });
    }
    ~FakeServerScope()
    {
        SqlServerSession::setFactory(nullptr);
        server = nullptr;
    }
    FakeServerScope(const FakeServerScope &) = delete;
    FakeServerScope &operator=(const FakeServerScope &) = delete;
};

// What the update dialog showed, and how the person at it answers.
struct DialogScript
{
    bool accept = true;
    QString user;
    QString password;

    QString info;
    QString server;
    QString database;
    bool serverEditable = true;
    bool databaseEditable = true;
};
DialogScript script;

int answerUpdateDialog(QDialog &dialog)
{
    auto *info = dialog.findChild<QLabel *>(QStringLiteral("labelInfo"));
    auto *server = dialog.findChild<QLineEdit *>(QStringLiteral("lineServer"));
    auto *database = dialog.findChild<QLineEdit *>(QStringLiteral("lineDatabase"));
    auto *user = dialog.findChild<QLineEdit *>(QStringLiteral("lineUser"));
    auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("linePassword"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!info || !server || !database || !user || !password || !buttons)
        return QDialog::Rejected;
    script.info = info->text();
    script.server = server->text();
    script.database = database->text();
    script.serverEditable = server->isEnabled();
    script.databaseEditable = database->isEnabled();
    if (!script.accept) {
        buttons->button(QDialogButtonBox::Cancel)->click();
        return dialog.result();
    }
    user->setText(script.user);
    password->setText(script.password);
    buttons->button(QDialogButtonBox::Ok)->click();
    return dialog.result();
}

// A profile configured for a SQL Server that cannot be reached, so that the gateway stands with its
// SQL Server type and a closed main connection; the upgrade then runs on the scripted session.
class ServerProfile
{
public:
    ServerProfile()
    {
        profile.initSettings();
        AppSettings::setUseSqlServer(true);
        AppSettings::setSqlHost(QStringLiteral("127.0.0.1,1"));
        AppSettings::setSqlDatabase(QStringLiteral("Partners"));
        AppSettings::setSqlUser(QStringLiteral("reader"));
        script = DialogScript();
        script.user = QStringLiteral("dbadmin");
        script.password = QStringLiteral("admin's secret");
        ScriptedSeams::answerDialogs(answerUpdateDialog);
    }
    ~ServerProfile()
    {
        DBObjectManager::dispose();
    }
    ServerProfile(const ServerProfile &) = delete;
    ServerProfile &operator=(const ServerProfile &) = delete;

    DBObjectManager *gateway()
    {
        DBObjectManager *manager = DBObjectManager::current();
        ScriptedSeams::answerMessageBoxes();
        return manager;
    }

    QString log() const
    {
        return TestProfile::readFile(profile.logFile());
    }

    TestProfile profile;
};

QStringList statementsFor(const QString &version, int addressRows, int deskRows)
{
    QStringList expected{QStringLiteral("OPEN"), QStringLiteral("BEGIN")};
    QString current = version;
    if (current == QLatin1String("3.1")) {
        expected << remoteDesktopUpgradeStatement(QStringLiteral(":/RYManager/Resources/database_sql2005.sql"))
                 << kAlterPassword255 << kAlterPrice;
        current = QStringLiteral("3.2");
    }
    expected << kAlterPassword500 << kAlterDesk500;
    if (current == QLatin1String("3.2")) {
        expected << kSelectAddresses;
        for (int i = 0; i < addressRows; ++i)
            expected << kUpdateAddress;
        expected << kSelectDesks;
        for (int i = 0; i < deskRows; ++i)
            expected << kUpdateDesk;
    }
    expected << kUpdateVersion << QStringLiteral("COMMIT") << QStringLiteral("CLOSE");
    return expected;
}

QList<Statement> statementsStartingWith(const QString &text)
{
    QList<Statement> found;
    for (const Statement &statement : std::as_const(server->statements)) {
        if (statement.text.startsWith(text))
            found << statement;
    }
    return found;
}
} // namespace

class TestDBUpgradeServer : public QObject
{
    Q_OBJECT

private slots:
    void upgradeRunsTheVersionsStatements_data();
    void upgradeRunsTheVersionsStatements();
    void passwordsAreConvertedToCurrentForm();
    void cancelledDialogEndsWithoutSession();
    void unreachableServerIsLogged();
    void failedStatementRollsBack_data();
    void failedStatementRollsBack();
};

void TestDBUpgradeServer::upgradeRunsTheVersionsStatements_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("3.1") << QStringLiteral("3.1");
    QTest::newRow("3.2") << QStringLiteral("3.2");
    QTest::newRow("3.3") << QStringLiteral("3.3");
}

void TestDBUpgradeServer::upgradeRunsTheVersionsStatements()
{
    QFETCH(QString, version);
    ServerProfile start;
    DBObjectManager *gateway = start.gateway();
    QCOMPARE(gateway->getDbType(), 1);
    const QString logBefore = start.log();
    FakeServer fake;
    const bool oldPasswords = version != QLatin1String("3.3");
    fake.addressRows = {{7, CryptoHelper::EncryptString(QStringLiteral("secret"))},
                        {9, CryptoHelper::EncryptString(QStringLiteral("other"))}};
    // RemoteDesktop is new in a 3.1 database, so it holds nothing to convert.
    if (version == QLatin1String("3.2"))
        fake.deskRows = {{3, CryptoHelper::EncryptString(QStringLiteral("desk"))}};
    FakeServerScope scope(fake);

    QVERIFY(gateway->databaseUpdate(version));

    QCOMPARE(ScriptedSeams::dialogCount(), 1);
    QCOMPARE(script.info, QStringLiteral("The database needs to be updated to the new version of Relaymo Manager.\n"
                                         "Please enter a username and password that is allowed to alter the "
                                         "database."));
    QCOMPARE(script.server, QStringLiteral("127.0.0.1,1"));
    QCOMPARE(script.database, QStringLiteral("Partners"));
    QVERIFY(!script.serverEditable);
    QVERIFY(!script.databaseEditable);
    QCOMPARE(fake.sessions, 1);
    QCOMPARE(fake.sessionArguments, (QStringList{QStringLiteral("127.0.0.1,1"), QStringLiteral("Partners"),
                                                  QStringLiteral("dbadmin"), QStringLiteral("admin's secret"),
                                                  QStringLiteral("TempConnection")}));
    QCOMPARE(fake.events, statementsFor(version, oldPasswords ? fake.addressRows.size() : 0,
                                        oldPasswords ? fake.deskRows.size() : 0));
    const QList<Statement> versionRows = statementsStartingWith(kUpdateVersion);
    QCOMPARE(versionRows.size(), 1);
    QCOMPARE(versionRows.first().values, (QVariantMap{{QStringLiteral(":ver"), QStringLiteral("3.4")}}));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    const QString added = start.log().mid(logBefore.size());
    QVERIFY2(!added.contains(QStringLiteral("[ERROR]")), qPrintable(added));
    QVERIFY(!start.log().contains(QStringLiteral("admin's secret")));
}

void TestDBUpgradeServer::passwordsAreConvertedToCurrentForm()
{
    ServerProfile start;
    DBObjectManager *gateway = start.gateway();
    FakeServer fake;
    fake.addressRows = {{7, CryptoHelper::EncryptString(QStringLiteral("secret"))},
                        {8, QVariant(QMetaType::fromType<QString>())},
                        {9, QStringLiteral("")},
                        {11, CryptoHelper::EncryptString(QStringLiteral("Grüße"))}};
    fake.deskRows = {{3, CryptoHelper::EncryptString(QStringLiteral("desk secret"))}};
    FakeServerScope scope(fake);

    QVERIFY(gateway->databaseUpdate(QStringLiteral("3.2")));

    const QList<Statement> addresses = statementsStartingWith(QStringLiteral("UPDATE Relaymo "));
    const QList<Statement> desks = statementsStartingWith(QStringLiteral("UPDATE RemoteDesktop "));
    const QList<QPair<int, QString>> expectedAddresses = {
        {7, QStringLiteral("secret")}, {8, QString()}, {9, QString()}, {11, QStringLiteral("Grüße")}};
    QCOMPARE(addresses.size(), expectedAddresses.size());
    for (int i = 0; i < addresses.size(); ++i) {
        const QVariant id = addresses.at(i).values.value(QStringLiteral(":id"));
        QCOMPARE(id.metaType(), QMetaType::fromType<int>());
        QCOMPARE(id.toInt(), expectedAddresses.at(i).first);
        const QString text = addresses.at(i).values.value(QStringLiteral(":pw")).toString();
        QVERIFY2(!text.isEmpty(), "an empty password is stored encrypted as well");
        bool ok = false;
        QCOMPARE(CryptoHelper::DecryptFromHex(text, &ok), expectedAddresses.at(i).second);
        QVERIFY(ok);
    }
    QCOMPARE(desks.size(), 1);
    QCOMPARE(desks.first().values.value(QStringLiteral(":id")).toInt(), 3);
    QCOMPARE(CryptoHelper::DecryptFromHex(desks.first().values.value(QStringLiteral(":pw")).toString()),
             QStringLiteral("desk secret"));
}

void TestDBUpgradeServer::cancelledDialogEndsWithoutSession()
{
    ServerProfile start;
    DBObjectManager *gateway = start.gateway();
    const QString logBefore = start.log();
    FakeServer fake;
    FakeServerScope scope(fake);
    script.accept = false;

    QVERIFY(!gateway->databaseUpdate(QStringLiteral("3.1")));

    QCOMPARE(ScriptedSeams::dialogCount(), 1);
    QCOMPARE(fake.sessions, 0);
    QVERIFY(fake.events.isEmpty());
    QCOMPARE(start.log(), logBefore);
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestDBUpgradeServer::unreachableServerIsLogged()
{
    ServerProfile start;
    DBObjectManager *gateway = start.gateway();
    FakeServer fake;
    fake.openFails = true;
    FakeServerScope scope(fake);

    QVERIFY(!gateway->databaseUpdate(QStringLiteral("3.2")));

    QCOMPARE(fake.events, QStringList{QStringLiteral("OPEN")});
    QVERIFY(start.log().contains(QStringLiteral(
        "[ERROR] - Update: Connection to database failed. Error message: 'Login failed for user 'dbadmin'.' \n")));
}

void TestDBUpgradeServer::failedStatementRollsBack_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<QString>("failure");

    QTest::newRow("3.1 table") << QStringLiteral("3.1") << QStringLiteral("CREATE TABLE RemoteDesktop")
                               << QStringLiteral("Could not create table RemoteDesktop. ");
    QTest::newRow("3.1 password type") << QStringLiteral("3.1") << kAlterPassword255
                                       << QStringLiteral("Could not update Password column. ");
    QTest::newRow("3.1 price type") << QStringLiteral("3.1") << kAlterPrice
                                    << QStringLiteral("Could not update Price column. ");
    QTest::newRow("3.2 password width") << QStringLiteral("3.2") << kAlterPassword500
                                        << QStringLiteral("Could not update Password column. (RY2)");
    QTest::newRow("3.3 desktop password width") << QStringLiteral("3.3") << kAlterDesk500
                                                << QStringLiteral("Could not update Password column. (RDP)");
    QTest::newRow("3.2 reading addresses") << QStringLiteral("3.2") << kSelectAddresses
                                           << QStringLiteral("Could not get Relaymo passwords.");
    QTest::newRow("3.2 writing addresses") << QStringLiteral("3.2") << kUpdateAddress
                                           << QStringLiteral("Could not update Relaymo passwords.");
    QTest::newRow("3.2 reading desktops") << QStringLiteral("3.2") << kSelectDesks
                                          << QStringLiteral("Could not get RDP passwords.");
    QTest::newRow("3.2 writing desktops") << QStringLiteral("3.2") << kUpdateDesk
                                          << QStringLiteral("Could not update RDP passwords.");
    QTest::newRow("3.3 version") << QStringLiteral("3.3") << kUpdateVersion
                                 << QStringLiteral("Could not update database version.");
}

void TestDBUpgradeServer::failedStatementRollsBack()
{
    QFETCH(QString, version);
    QFETCH(QString, failAt);
    QFETCH(QString, failure);
    ServerProfile start;
    DBObjectManager *gateway = start.gateway();
    FakeServer fake;
    fake.failPrefix = failAt;
    fake.addressRows = {{7, CryptoHelper::EncryptString(QStringLiteral("secret"))}};
    fake.deskRows = {{3, CryptoHelper::EncryptString(QStringLiteral("desk"))}};
    FakeServerScope scope(fake);

    QVERIFY(!gateway->databaseUpdate(version));

    QVERIFY(!fake.events.contains(QStringLiteral("COMMIT")));
    const int failed = fake.events.indexOf(failAt.startsWith(QLatin1String("CREATE"))
                                               ? statementsFor(version, 1, 1).at(2)
                                               : failAt);
    QVERIFY(failed > 0);
    QCOMPARE(fake.events.value(failed + 1), QStringLiteral("ROLLBACK"));
    QVERIFY2(fake.events.size() <= failed + 3, "nothing runs after the rollback but closing");
    QVERIFY(statementsStartingWith(kUpdateVersion).isEmpty() || failAt == kUpdateVersion);
    QVERIFY(start.log().contains(
        QStringLiteral("[ERROR] - ") + failure + QStringLiteral("[refused by server]") + kConnectionNote + '\n'));
}

QTEST_MAIN(TestDBUpgradeServer)
#include "tst_dbupgradeserver.moc"

#include <QProcess>
#include <QtTest>

#include "AppSettings.h"
#include "ConnectionImporter.h"
#include "ImportFixture.h"

namespace
{

QString standInProgram()
{
    return QStringLiteral(RYM_STANDIN_BUNDLE "/Contents/MacOS/Relaymo");
}

QProcessEnvironment standInEnvironment(const ImportFixture &fixture)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), fixture.profile.home());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("standin user"));
    return environment;
}

QString argumentsFile(const ImportFixture &fixture)
{
    return fixture.productFolder() + QStringLiteral("/standin-arguments.txt");
}

QStringList logLines(const ImportFixture &fixture)
{
    return TestProfile::readFile(fixture.productLog()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestStandInSession : public QObject
{
    Q_OBJECT

private slots:
    void sessionClosedBySignalIsImported();
    void sessionClosedByTimeoutIsImported();
    void sessionLineOfTheStandInMatchesTheLogPattern();
    void startWithoutIdLogsNoSession();
};

void TestStandInSession::sessionClosedBySignalIsImported()
{
    ImportFixture fixture;
    AppSettings::setMinSecForConnectionImport(0);
    const int known = ImportFixture::addPartner(QStringLiteral("Known Ltd"), QStringLiteral("123456789"));
    // A log whose last line has no line end: the session must still get a line of its own.
    fixture.copyFixture(QStringLiteral("log-no-final-line-end.txt"));

    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QProcess standIn;
    standIn.setProcessEnvironment(standInEnvironment(fixture));
    const QStringList arguments = {"-i", "123456789", "-B", "cwBlAGMAcgBlAHQAAAAAAA==", "--mode", "remoteControl",
                                   "--quality", "1"};
    standIn.start(standInProgram(), arguments);
    QVERIFY2(standIn.waitForStarted(10000), qPrintable(standIn.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(argumentsFile(fixture)), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(TestProfile::readFile(argumentsFile(fixture)), arguments.join('\n') + '\n', 10000);

    standIn.terminate();
    QVERIFY(standIn.waitForFinished(10000));
    QCOMPARE(standIn.exitStatus(), QProcess::NormalExit);
    QCOMPARE(standIn.exitCode(), 0);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    const QStringList lines = logLines(fixture);
    QCOMPARE(lines.size(), 3);
    ConnectionImporter::LogLine session;
    QVERIFY(ConnectionImporter::parseLine(lines.last(), session));
    QCOMPARE(session.relaymoId, QStringLiteral("123456789"));
    QCOMPARE(session.user, QStringLiteral("standin user"));
    QVERIFY(session.start >= before.addMSecs(-before.time().msec()));
    QVERIFY(session.start <= session.finish);
    QVERIFY(session.finish <= after);
    QVERIFY(!QUuid::fromString(session.guid).isNull());

    QFile log(fixture.productLog());
    QCOMPARE(ConnectionImporter::importConnections(log), 3);
    QCOMPARE(ImportFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection WHERE Relaymo_ID=:id AND "
                                                  "UniqueID=:guid AND WindowsUser='standin user'"),
                                   {{QStringLiteral(":id"), known}, {QStringLiteral(":guid"), session.guid}})
                 .toInt(),
             1);
}

void TestStandInSession::sessionClosedByTimeoutIsImported()
{
    ImportFixture fixture;
    AppSettings::setMinSecForConnectionImport(0);
    QProcess standIn;
    QProcessEnvironment environment = standInEnvironment(fixture);
    environment.insert(QStringLiteral("RELAYMO_STANDIN_CLOSE_AFTER_MS"), QStringLiteral("300"));
    standIn.setProcessEnvironment(environment);
    standIn.start(standInProgram(), {"-i", "987654321", "--mode", "fileTransfer", "--quality", "2"});
    QVERIFY(standIn.waitForFinished(15000));
    QCOMPARE(standIn.exitCode(), 0);

    const QStringList lines = logLines(fixture);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().split(QLatin1Char('\t')).value(4), QStringLiteral("FileTransfer"));

    // The product's own log, found and imported as the import timer does; the ID was unknown before.
    ConnectionImporter importer;
    QCOMPARE(ImportFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection INNER JOIN Relaymo ON "
                                                  "Relaymo.ID = RelaymoConnection.Relaymo_ID WHERE "
                                                  "Relaymo.Address='987654321'"))
                 .toInt(),
             1);
}

void TestStandInSession::sessionLineOfTheStandInMatchesTheLogPattern()
{
    ImportFixture fixture;
    QProcess standIn;
    QProcessEnvironment environment = standInEnvironment(fixture);
    environment.insert(QStringLiteral("RELAYMO_STANDIN_CLOSE_AFTER_MS"), QStringLiteral("50"));
    environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("Jörg Müller"));
    standIn.setProcessEnvironment(environment);
    standIn.start(standInProgram(), {"-i", "42", "-P", "secret"});
    QVERIFY(standIn.waitForFinished(15000));

    const QStringList groups = ConnectionImporter::logLineCaptures(logLines(fixture).value(0));
    QCOMPARE(groups.size(), 6);
    QCOMPARE(groups.at(0), QStringLiteral("42"));
    QCOMPARE(groups.at(3), QStringLiteral("Jörg Müller"));
    QCOMPARE(groups.at(4), QStringLiteral("RemoteControl"));
    QVERIFY(ConnectionImporter::parseLogDateTime(groups.at(1)).isValid());
    QVERIFY(ConnectionImporter::parseLogDateTime(groups.at(2)).isValid());
}

void TestStandInSession::startWithoutIdLogsNoSession()
{
    ImportFixture fixture;
    QProcess standIn;
    QProcessEnvironment environment = standInEnvironment(fixture);
    environment.insert(QStringLiteral("RELAYMO_STANDIN_CLOSE_AFTER_MS"), QStringLiteral("50"));
    standIn.setProcessEnvironment(environment);
    standIn.start(standInProgram(), {"--play", fixture.profile.home() + QStringLiteral("/session.rys")});
    QVERIFY(standIn.waitForFinished(15000));
    QCOMPARE(standIn.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(fixture.productLog()));
    QCOMPARE(TestProfile::readFile(argumentsFile(fixture)),
             QStringLiteral("--play\n") + fixture.profile.home() + QStringLiteral("/session.rys\n"));
}

QTEST_MAIN(TestStandInSession)
#include "tst_standinsession.moc"

/*
 * Runs a separate program from a macOS bundle and checks that what it leaves on disk fits the
 * importers of connections and recordings. Each test builds an ImportFixture, starts the process
 * with its home set to the fixture's, waits for it to end and then reads the log, argument, window
 * or recording files. The log line is the link between the two sides: its GUID finds the imported
 * connection in the database and the recording in the index. The files may be read as final only
 * once the process has ended, by a signal or by the close delay set in its environment.
 */
#include <QProcess>
#include <QtTest>

#include "AppSettings.h"
#include "ConnectionImporter.h"
#include "RecordingsImporter.h"
#include "ImportFixture.h"
#include "WindowTestMain.h"

namespace
{

// The path leads to the executable inside the bundle, so QProcess owns the real process:
// environment, terminate() and exit code then apply to it directly.
QString standInProgram()
{
    return QStringLiteral(RYM_STANDIN_BUNDLE "/Contents/MacOS/Relaymo");
}

// Starts from the test's own environment, so a variable set for the test run reaches the child
// too, unless a test removes it.
QProcessEnvironment standInEnvironment(const ImportFixture &fixture)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child must write below the same home that the fixture's paths point to; otherwise the
    // tests would look for its files in the wrong place.
    environment.insert(QStringLiteral("HOME"), fixture.profile.home());
    // The offscreen platform lets the child open its window on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The space in the name shows that the user field of a log line survives as a whole.
    environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("standin user"));
    return environment;
}

// Holds one argument per line, each ended by a line end, so a test can compare it with the joined
// argument list.
QString argumentsFile(const ImportFixture &fixture)
{
    return fixture.productFolder() + QStringLiteral("/standin-arguments.txt");
}

QString windowText(const ImportFixture &fixture)
{
    return TestProfile::readFile(fixture.productFolder() + QStringLiteral("/standin-window.txt"));
}

// Skipping empty parts drops the piece after the final line end: "a\nb\n" counts as two lines, not
// three.
QStringList logLines(const ImportFixture &fixture)
{
    return TestProfile::readFile(fixture.productLog()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The class keeps no state: each test has a fixture and a process of its own, so the order of the
// tests does not matter. QTest runs a slot ending in _data first, to fill the table for the slot
// of the same name.
class TestStandInSession : public QObject
{
    Q_OBJECT

private slots:
    void sessionClosedBySignalIsImported();
    void sessionClosedByTimeoutIsImported();
    void sessionLineOfTheStandInMatchesTheLogPattern();
    void startWithoutIdLogsNoSession();
    void sessionIsRecordedWhenAFolderIsSet();
    void sessionIsNotRecordedByDefault();
    void argumentsAreWrittenOnlyWhenAskedAndForTheUserAlone_data();
    void argumentsAreWrittenOnlyWhenAskedAndForTheUserAlone();
    void playShowsTheRecordingHeader_data();
    void playShowsTheRecordingHeader();
};

void TestStandInSession::sessionClosedBySignalIsImported()
{
    ImportFixture fixture;
    // The session lasts only moments, so a minimum above 0 seconds could keep it out of the
    // import.
    AppSettings::setMinSecForConnectionImport(0);
    // The returned number is compared with Relaymo_ID further down: the connection must be filed
    // under this known record.
    const int known = ImportFixture::addPartner(QStringLiteral("Known Ltd"), QStringLiteral("123456789"));
    // A log whose last line has no line end: the session must still get a line of its own.
    fixture.copyFixture(QStringLiteral("log-no-final-line-end.txt"));

    // One second of slack on each side, here and in "after", keeps the time checks clear of
    // rounding.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QProcess standIn;
    standIn.setProcessEnvironment(standInEnvironment(fixture));
    const QStringList arguments = {"-i", "123456789", "-B", "cwBlAGMAcgBlAHQAAAAAAA==", "--mode", "remoteControl",
                                   "--quality", "1"};
    standIn.start(standInProgram(), arguments);
    QVERIFY2(standIn.waitForStarted(10000), qPrintable(standIn.errorString()));
    // The file can exist before its text is complete, so the test waits first for the file and
    // then for its full content. Only then is the program known to be far enough along to be told
    // to close.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(argumentsFile(fixture)), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(TestProfile::readFile(argumentsFile(fixture)), arguments.join('\n') + '\n', 10000);

    standIn.terminate();
    QVERIFY(standIn.waitForFinished(10000));
    // On Unix a process that dies of an unhandled signal is reported as CrashExit, so NormalExit
    // proves that the program caught the signal and closed by itself.
    QCOMPARE(standIn.exitStatus(), QProcess::NormalExit);
    QCOMPARE(standIn.exitCode(), 0);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    const QStringList lines = logLines(fixture);
    // Two lines come from the copied log and one from the session. Had the session been appended
    // to the unfinished line, there would be only two.
    QCOMPARE(lines.size(), 3);
    ConnectionImporter::LogLine session;
    QVERIFY(ConnectionImporter::parseLine(lines.last(), session));
    QCOMPARE(session.relaymoId, QStringLiteral("123456789"));
    QCOMPARE(session.user, QStringLiteral("standin user"));
    // The log keeps whole seconds, so the lower bound is cut to a whole second as well:
    // 10:00:04.700 becomes 10:00:04.000.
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

// Here the program closes by its own timer, with no signal, and the log does not exist beforehand.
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
    // Fields are separated by tabs and counted from 0: ID, start, finish, user, mode. The argument
    // "fileTransfer" must appear in the log with a capital F.
    QCOMPARE(lines.first().split(QLatin1Char('\t')).value(4), QStringLiteral("FileTransfer"));

    // The product's own log, found and imported as the import timer does; the ID was unknown before.
    ConnectionImporter importer;
    // No method of the importer is called, so the row must be there as soon as its constructor
    // returns. The join goes by address because the test has no record ID for a partner it never
    // added.
    QCOMPARE(ImportFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection INNER JOIN Relaymo ON "
                                                  "Relaymo.ID = RelaymoConnection.Relaymo_ID WHERE "
                                                  "Relaymo.Address='987654321'"))
                 .toInt(),
             1);
}

// Leaves out --mode, so the mode found in the line is the program's default. The user name with
// umlauts has to come through the environment, the log and the pattern unchanged.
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
    // Checked before the at() calls, which need a list long enough for their index.
    QCOMPARE(groups.size(), 6);
    QCOMPARE(groups.at(0), QStringLiteral("42"));
    QCOMPARE(groups.at(3), QStringLiteral("Jörg Müller"));
    QCOMPARE(groups.at(4), QStringLiteral("RemoteControl"));
    QVERIFY(ConnectionImporter::parseLogDateTime(groups.at(1)).isValid());
    QVERIFY(ConnectionImporter::parseLogDateTime(groups.at(2)).isValid());
}

// Playing a recording is not a session, so not even an empty log may appear. The recording named
// here is never created: the program must say so in its window and still exit with 0.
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
    QVERIFY2(windowText(fixture).startsWith(QStringLiteral("Cannot play the recording:\n") + fixture.profile.home() +
                                            QStringLiteral("/session.rys\n")),
             qPrintable(windowText(fixture)));
}

void TestStandInSession::sessionIsRecordedWhenAFolderIsSet()
{
    ImportFixture fixture;
    AppSettings::setMinSecForConnectionImport(0);
    // The test does not create this folder, and the space in its name has to survive the way
    // through the environment.
    const QString folder = fixture.profile.home() + QStringLiteral("/Relaymo Recordings");
    QProcess standIn;
    QProcessEnvironment environment = standInEnvironment(fixture);
    environment.insert(QStringLiteral("RELAYMO_STANDIN_CLOSE_AFTER_MS"), QStringLiteral("300"));
    environment.insert(QStringLiteral("RELAYMO_STANDIN_RECORDINGS"), folder);
    standIn.setProcessEnvironment(environment);
    standIn.start(standInProgram(), {"-i", "123456789", "--mode", "remoteControl", "--quality", "1"});
    QVERIFY(standIn.waitForFinished(15000));
    QCOMPARE(standIn.exitCode(), 0);

    ConnectionImporter::LogLine session;
    QVERIFY(ConnectionImporter::parseLine(logLines(fixture).value(0), session));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.rys")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // A file name with a space makes the index prove that it copes with one.
    QVERIFY2(files.first().contains(QLatin1Char(' ')), qPrintable(files.first()));

    // The recordings index files the recording under the connection the log line gives.
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    // FileList can hold several recordings under one GUID; values() returns them all, so the size
    // check also catches a recording indexed twice.
    const QList<RecordingsImporter::ConnectionStruct> found =
        RecordingsImporter::FileList.values(QUuid::fromString(session.guid));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().clientId, 123456789);
    QCOMPARE(found.first().filePath, QDir(folder).filePath(files.first()));
    // The index gives date and time by the local clock. A start at 09:30 UTC is expected as
    // "10:30h" in a zone one hour ahead, and near midnight the date can differ too.
    const QDateTime startLocal = session.start.toLocalTime();
    QCOMPARE(found.first().date, startLocal.toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(found.first().time, startLocal.toString(QStringLiteral("HH:mm")) + QLatin1Char('h'));
}

void TestStandInSession::sessionIsNotRecordedByDefault()
{
    ImportFixture fixture;
    QProcess standIn;
    QProcessEnvironment environment = standInEnvironment(fixture);
    environment.insert(QStringLiteral("RELAYMO_STANDIN_CLOSE_AFTER_MS"), QStringLiteral("50"));
    // Removed in case the environment of the test run sets it, which would turn recording on.
    environment.remove(QStringLiteral("RELAYMO_STANDIN_RECORDINGS"));
    standIn.setProcessEnvironment(environment);
    standIn.start(standInProgram(), {"-i", "42"});
    QVERIFY(standIn.waitForFinished(15000));

    // The logged line proves that a session did take place; without it, finding no recording would
    // mean nothing.
    QCOMPARE(logLines(fixture).size(), 1);
    QDirIterator files(fixture.profile.home(), {QStringLiteral("*.rys")}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(!files.hasNext());
}

// The arguments carry the partner's password in clear: only a test asks for them, and nobody but the user reads them,
// even in a file an earlier session left readable.
void TestStandInSession::argumentsAreWrittenOnlyWhenAskedAndForTheUserAlone_data()
{
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("leftBefore");
    QTest::newRow("not asked") << false << false;
    QTest::newRow("asked") << true << false;
    // Only the asked case starts with an old file. The unasked row must start without one, because
    // its check is that no file exists afterwards.
    QTest::newRow("asked, a readable file left before") << true << true;
}

void TestStandInSession::argumentsAreWrittenOnlyWhenAskedAndForTheUserAlone()
{
    QFETCH(bool, asked);
    QFETCH(bool, leftBefore);
    ImportFixture fixture;
    if (leftBefore) {
        QVERIFY(QDir().mkpath(fixture.productFolder()));
        QFile left(argumentsFile(fixture));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("old\n");
        left.close();
        // Adds the read bits explicitly, so the old file is readable by others whatever umask the
        // test runs with.
        QVERIFY(left.setPermissions(left.permissions() | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    QProcess standIn;
    QProcessEnvironment environment = standInEnvironment(fixture);
    environment.insert(QStringLiteral("RELAYMO_STANDIN_CLOSE_AFTER_MS"), QStringLiteral("50"));
    // The asked rows do not set the variable: they rely on the test's own environment to hold it
    // already.
    if (!asked)
        environment.remove(QStringLiteral("RELAYMO_STANDIN_RECORD_ARGUMENTS"));
    standIn.setProcessEnvironment(environment);
    const QStringList arguments = {"-i", "42", "-P", "partner secret"};
    standIn.start(standInProgram(), arguments);
    QVERIFY(standIn.waitForFinished(15000));
    QCOMPARE(standIn.exitCode(), 0);

    // Holds for every row: the password must stay out of the window text even when the arguments
    // are written.
    QVERIFY(!windowText(fixture).contains(QStringLiteral("partner secret")));
    QCOMPARE(QFileInfo::exists(argumentsFile(fixture)), asked);
    if (!asked)
        return;
    // An exact comparison, so the "old" line of an earlier file must be gone and not merely
    // followed by the new text.
    QCOMPARE(TestProfile::readFile(argumentsFile(fixture)), arguments.join('\n') + '\n');
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask keeps only the six bits of group and others. Mode 0644 would leave two read bits
    // and fail; 0600 leaves none.
    QCOMPARE(QFileInfo(argumentsFile(fixture)).permissions() & others, QFileDevice::Permissions());
}

void TestStandInSession::playShowsTheRecordingHeader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");

    // BEGIN is the last line shown; the screen content after it must not reach the window.
    QTest::newRow("header up to BEGIN")
        << QByteArray("Relaymo session recording\nDate: 2024-03-04 09:00:12\nGUID: {abc}\nClientID: 1\nServerID: "
                      "2\nBEGIN\nscreen content\n")
        << "Relaymo session recording\nDate: 2024-03-04 09:00:12\nGUID: {abc}\nClientID: 1\nServerID: 2\nBEGIN";
    // Writes 25 lines without BEGIN but expects only the first 20, so a file with no end mark
    // cannot fill the window.
    QByteArray noEnd;
    QStringList twenty;
    for (int line = 1; line <= 25; ++line) {
        noEnd += "line " + QByteArray::number(line) + '\n';
        if (line <= 20)
            twenty << QStringLiteral("line %1").arg(line);
    }
    QTest::newRow("no BEGIN: twenty lines at most") << noEnd << twenty.join(QLatin1Char('\n'));
}

void TestStandInSession::playShowsTheRecordingHeader()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);

    ImportFixture fixture;
    const QString path = fixture.profile.home() + QStringLiteral("/My Recordings/take one.rys");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the buffered content, so the other process finds the whole file when it
    // starts.
    file.close();
    QProcess standIn;
    QProcessEnvironment environment = standInEnvironment(fixture);
    environment.insert(QStringLiteral("RELAYMO_STANDIN_CLOSE_AFTER_MS"), QStringLiteral("50"));
    standIn.setProcessEnvironment(environment);
    standIn.start(standInProgram(), {"--play", path});
    QVERIFY(standIn.waitForFinished(15000));

    // The expected text carries no final line end of its own, so one is added here.
    QCOMPARE(windowText(fixture), QStringLiteral("Playing the recording:\n") + path + QStringLiteral("\n\n") + shown +
                                      QLatin1Char('\n'));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// for the test to link.
RYM_WINDOW_TEST_MAIN(TestStandInSession)
#include "tst_standinsession.moc"

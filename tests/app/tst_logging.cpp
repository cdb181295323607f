/*
 * Drives the program's logger against real files and checks the text, sizes and file names it
 * leaves on disk. A test prepares its profile first, with an ini file where it needs one, then
 * calls initSettings(), and only then logs. Where a program start is played through,
 * ManageLogfile() rotates an oversized log before LogBegin() sets the new run apart and the level
 * calls append their lines. The logger keeps the configuration it had at its first entry, so
 * folder and on/off switch must be set before that. ScriptedSeams fixes the clock and records
 * message boxes, while MountedTmpfs provides a full or read-only disk.
 */
#include <QtTest>

#include <memory>

#include <sys/mount.h>

#include "AppSettings.h"
#include "Logging.h"
#include "MountedTmpfs.h"
#include "ScriptedSeams.h"
#include "Startup.h"
#include "TestProfile.h"

namespace
{
// The fill character marks whose bytes a file holds, so a test can tell old content from new after
// a rotation. A failed QVERIFY here marks the test as failed but returns only from this helper;
// the caller runs on. The file is closed on return, so its full size is on disk for what follows.
void writeFileOfSize(const QString &path, qint64 size, char fill)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(size, fill)) == size);
}

QString oldLogOf(const TestProfile &profile)
{
    return profile.profileDir() + QStringLiteral("/rymanager_old.log");
}
} // namespace

// Qt Test runs the private slots as tests, in the order declared; a slot ending in _data supplies
// the rows for the one it is named after. All run in one process, so each test sets up a
// TestProfile of its own.
class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void rotationAtStart_data();
    void rotationAtStart();
    void lineFormat_data();
    void lineFormat();
    void messageIsNotAFormat_data();
    void messageIsNotAFormat();
    void beginWritesTwoEmptyLines();
    void debugLinesAreDropped();
    void loggingOffWritesNothingButRotates();
    void missingFolderIsNotCreated();
    void configurationIsReadOnce();
    void canWriteIn_data();
    void canWriteIn();
    void unopenableLogReportedOnceAtStart();
    void lineCutByAFullDiskIsEndedBeforeTheNext();
};

void TestLogging::rotationAtStart_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<QString>("loggingPath"); // null: the key is absent

    // The limit itself is still allowed: 1048576 bytes (1024 * 1024) stay in place, and one byte
    // more is moved away.
    QTest::newRow("one byte over the limit") << qint64(1048577) << true << QString();
    QTest::newRow("exactly the limit") << qint64(1048576) << false << QString();
    QTest::newRow("small") << qint64(10) << false << QString();
    QTest::newRow("empty loggingPath means the profile folder") << qint64(1048577) << true << "";
    QTest::newRow("blank loggingPath means the profile folder") << qint64(1048577) << true << "   ";
}

void TestLogging::rotationAtStart()
{
    QFETCH(qint64, size);
    QFETCH(bool, rotated);
    QFETCH(QString, loggingPath);

    TestProfile profile;
    // isNull(), not isEmpty(): a null path leaves the key out of the ini file, while an empty or
    // blank one is written there and must lead to the profile folder as well.
    if (!loggingPath.isNull())
        TestProfile::writeIni(profile.profileDir(), {{"loggingPath", loggingPath}});
    profile.initSettings();
    writeFileOfSize(profile.logFile(), size, '#');
    // Stands for the result of an earlier rotation. A new rotation must replace it, so its size
    // becomes that of the log; appending would give 1048584 bytes instead of 1048577. Without a
    // rotation it keeps its 7 bytes.
    writeFileOfSize(oldLogOf(profile), 7, 'o');
    // A file of the same name in the working directory is none of the program's business.
    const QString unrelated = profile.workDir() + QStringLiteral("/rymanager.log");
    // Over the limit on purpose: were the working directory searched, this file would be rotated
    // or written to, and the last two checks would notice.
    writeFileOfSize(unrelated, 1048577, 'u');

    // Rotation has to come before LogBegin(), or the two line breaks would go into the file being
    // moved away and the old log would be larger than the size written.
    AppSettings::ManageLogfile();
    Logging::LogBegin();
    Logging::LogInfo(QStringLiteral("after rotation"));

    const QFileInfo log(profile.logFile());
    const QFileInfo old(oldLogOf(profile));
    QVERIFY(log.exists());
    if (rotated) {
        QCOMPARE(old.size(), size);
        QVERIFY(!TestProfile::readFile(profile.logFile()).contains(QLatin1Char('#')));
        QVERIFY(TestProfile::readFile(profile.logFile()).startsWith(QStringLiteral("\n\n[")));
    } else {
        QCOMPARE(old.size(), qint64(7));
        QVERIFY(log.size() > size);
        // The new run is appended: first the untouched filling, then the two line breaks of
        // LogBegin(), then the first entry.
        QVERIFY(TestProfile::readFile(profile.logFile()).startsWith(QString(size, QLatin1Char('#')) + "\n\n["));
    }
    QVERIFY(TestProfile::readFile(profile.logFile()).endsWith(QStringLiteral("] - after rotation\n")));
    QCOMPARE(QFileInfo(unrelated).size(), qint64(1048577));
    QVERIFY(!QFileInfo::exists(profile.workDir() + QStringLiteral("/rymanager_old.log")));
}

void TestLogging::lineFormat_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("expected");

    // The two dates show which parts are padded: day, hour, minute and second have two digits, the
    // month has none added. So 9 January gives 09.1.2012 and 1 December gives 01.12.2011.
    const QDateTime december(QDate(2011, 12, 1), QTime(9, 5, 3));
    const QDateTime january(QDate(2012, 1, 9), QTime(17, 30, 0));
    QTest::newRow("two-digit month, info") << december << "INFO" << "[01.12.2011 09:05:03][INFO] - message\n";
    QTest::newRow("one-digit month, warn") << january << "WARN" << "[09.1.2012 17:30:00][WARN] - message\n";
    QTest::newRow("error") << january << "ERROR" << "[09.1.2012 17:30:00][ERROR] - message\n";
    QTest::newRow("fatal") << december << "FATAL" << "[01.12.2011 09:05:03][FATAL] - message\n";
}

void TestLogging::lineFormat()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, level);
    QFETCH(QString, expected);

    TestProfile profile;
    profile.initSettings();
    ScriptedSeams::fixClock(now);
    const QString message = QStringLiteral("message");
    if (level == QLatin1String("INFO"))
        Logging::LogInfo(message);
    else if (level == QLatin1String("WARN"))
        Logging::LogWarn(message);
    else if (level == QLatin1String("ERROR"))
        Logging::LogError(message);
    else
        Logging::LogFatal(message);

    // The whole file is compared, so an entry logged without LogBegin() must bring no empty lines
    // with it.
    QCOMPARE(TestProfile::readFile(profile.logFile()), expected);
}

void TestLogging::messageIsNotAFormat_data()
{
    QTest::addColumn<QString>("message");

    // Place markers of QString::arg() (%1, %L1) and of printf (%d, %s, %%) must reach the file as
    // they are; a message used as a format string would lose or change them.
    QTest::newRow("%1") << "value %1 stays";
    QTest::newRow("%d and %s") << "100% done, %d of %s";
    QTest::newRow("%n and %%") << "%n %% %L1";
    QTest::newRow("non-ASCII") << QStringLiteral("Gr\u00fc\u00dfe aus K\u00f6ln");
}

void TestLogging::messageIsNotAFormat()
{
    QFETCH(QString, message);

    TestProfile profile;
    profile.initSettings();
    ScriptedSeams::fixClock(QDateTime(QDate(2011, 12, 1), QTime(9, 5, 3)));
    Logging::LogWarn(message);
    // The expected line is joined with + so that the message is not read as a format here either.
    QCOMPARE(TestProfile::readFile(profile.logFile()), "[01.12.2011 09:05:03][WARN] - " + message + "\n");
}

void TestLogging::beginWritesTwoEmptyLines()
{
    TestProfile profile;
    profile.initSettings();
    ScriptedSeams::fixClock(QDateTime(QDate(2012, 1, 9), QTime(17, 30, 0)));
    Logging::LogBegin();
    QCOMPARE(TestProfile::readFile(profile.logFile()), QStringLiteral("\n\n"));
    Logging::LogInfo(QStringLiteral("first"));
    Logging::LogBegin();
    // Three line breaks in a row: one ends the entry, two come from the second LogBegin(), which
    // appends and does not start the file afresh.
    QCOMPARE(TestProfile::readFile(profile.logFile()),
             QStringLiteral("\n\n[09.1.2012 17:30:00][INFO] - first\n\n\n"));
}

void TestLogging::debugLinesAreDropped()
{
    TestProfile profile;
    profile.initSettings();
    Logging::LogDebug(QStringLiteral("never written"));
    QVERIFY(!QFileInfo::exists(profile.logFile()));

    // A debug line does not even configure the logger: a setting changed afterwards still counts.
    AppSettings::setLoggingActivated(false);
    // Had LogDebug() fixed the configuration, logging would still count as active and this line
    // would be written, as configurationIsReadOnce() shows for a real entry.
    Logging::LogInfo(QStringLiteral("off"));
    QVERIFY(!QFileInfo::exists(profile.logFile()));
}

void TestLogging::loggingOffWritesNothingButRotates()
{
    TestProfile profile;
    TestProfile::writeIni(profile.profileDir(), {{"isLoggingActivated", false}});
    profile.initSettings();
    writeFileOfSize(profile.logFile(), 1048577, 'a');

    // Rotation does not depend on the switch: the oversized log is moved away, and since nothing
    // is written afterwards, no new one takes its place.
    AppSettings::ManageLogfile();
    Logging::LogBegin();
    Logging::LogInfo(QStringLiteral("info"));
    Logging::LogError(QStringLiteral("error"));

    QCOMPARE(QFileInfo(oldLogOf(profile)).size(), qint64(1048577));
    QVERIFY(!QFileInfo::exists(profile.logFile()));
}

void TestLogging::missingFolderIsNotCreated()
{
    TestProfile profile;
    const QString missing = profile.home() + QStringLiteral("/no/such/folder");
    TestProfile::writeIni(profile.profileDir(), {{"loggingPath", missing}});
    profile.initSettings();

    AppSettings::ManageLogfile();
    // An expected message must be announced before the call that prints it, and each announcement
    // covers one message. One that does not come fails the test, so both calls must try to open
    // the file and report it.
    QTest::ignoreMessage(QtDebugMsg, "Could not open log file");
    Logging::LogBegin();
    QTest::ignoreMessage(QtDebugMsg, "Could not open log file");
    Logging::LogWarn(QStringLiteral("lost"));

    // Looking at the topmost missing folder shows that no part of the path was created; the next
    // check shows that the log does not fall back to the profile folder.
    QVERIFY(!QFileInfo::exists(profile.home() + QStringLiteral("/no")));
    QVERIFY(!QFileInfo::exists(profile.logFile()));
}

void TestLogging::configurationIsReadOnce()
{
    TestProfile profile;
    profile.initSettings();
    Logging::LogInfo(QStringLiteral("one"));

    const QString elsewhere = profile.home() + QStringLiteral("/elsewhere");
    // The folder must exist, otherwise the missing log in it would prove nothing about the
    // configuration.
    QVERIFY(QDir().mkpath(elsewhere));
    AppSettings::setLoggingPath(elsewhere);
    AppSettings::setLoggingActivated(false);
    Logging::LogInfo(QStringLiteral("two"));

    QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/rymanager.log")));
    const QStringList lines = TestProfile::readFile(profile.logFile()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The clock is not fixed here, so only the end of the line can be compared.
    QVERIFY(lines.at(1).endsWith(QStringLiteral("[INFO] - two")));
}

void TestLogging::canWriteIn_data()
{
    QTest::addColumn<QString>("folder"); // below the test's home
    QTest::addColumn<QString>("existingLog");
    QTest::addColumn<bool>("writable");

    // A null existingLog means no log beforehand, "<folder>" a directory under the log's name.
    // Other text only says that a log exists; the test fills it with five bytes of its own.
    QTest::newRow("empty folder, no file left behind") << "logs" << QString() << true;
    QTest::newRow("existing log untouched") << "logs" << "kept\n" << true;
    QTest::newRow("missing folder") << "no/such/folder" << QString() << false;
    QTest::newRow("log name taken by a folder") << "logs" << "<folder>" << false;
    QTest::newRow("read-only filesystem") << "readonly" << QString() << false;
}

void TestLogging::canWriteIn()
{
    QFETCH(QString, folder);
    QFETCH(QString, existingLog);
    QFETCH(bool, writable);

    TestProfile profile;
    const QString path = profile.home() + QLatin1Char('/') + folder;
    const QString log = path + QStringLiteral("/rymanager.log");
    // Declared after the profile and therefore destroyed before it, so the mount is given up while
    // the folder beneath it still exists. It must last until the checks are done.
    std::unique_ptr<MountedTmpfs> readOnly;
    if (folder == QLatin1String("readonly")) {
        QVERIFY(QDir().mkpath(path));
        // Mounting needs root, and root is not held back by a folder's permission bits; a
        // read-only mount refuses writing to root too.
        readOnly = std::make_unique<MountedTmpfs>(path, "size=64k", MS_RDONLY);
        if (!readOnly->isMounted())
            QSKIP("no filesystem can be mounted here (needs root)");
    } else if (folder == QLatin1String("logs")) {
        QVERIFY(QDir().mkpath(path));
    }
    if (existingLog == QLatin1String("<folder>"))
        QVERIFY(QDir().mkpath(log));
    else if (!existingLog.isNull())
        writeFileOfSize(log, 5, 'k');

    QCOMPARE(Logging::canWriteIn(path), writable);
    // The answer must leave no trace: no log where there was none, and the same five bytes where
    // there was one.
    if (existingLog.isNull())
        QVERIFY(!QFileInfo::exists(log));
    else if (existingLog != QLatin1String("<folder>"))
        QCOMPARE(TestProfile::readFile(log), QStringLiteral("kkkkk"));
}

void TestLogging::unopenableLogReportedOnceAtStart()
{
    TestProfile profile;
    const QString folder = profile.home() + QStringLiteral("/logs");
    // A directory under the log's name makes opening fail whoever runs the test, though the
    // logging folder itself exists.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/rymanager.log")));
    TestProfile::writeIni(profile.profileDir(), {{"loggingPath", folder}});
    profile.initSettings();
    ScriptedSeams::answerMessageBoxes();

    // One message for each of the three calls below: a failed opening does not keep the next entry
    // from trying again.
    for (int line = 0; line < 3; ++line)
        QTest::ignoreMessage(QtDebugMsg, "Could not open log file");
    Logging::LogBegin();
    Logging::LogInfo(QStringLiteral("lost"));
    Logging::LogWarn(QStringLiteral("lost too"));
    // The failed entries show no box themselves; together with this call exactly one appears.
    Startup::reportUnusableLog();

    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Warning);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             QStringLiteral("The log file cannot be written:\n%1/rymanager.log\nRelaymo Manager keeps no log until "
                            "another logging folder is chosen in the options.")
                 .arg(folder));
}

// A full disk takes only the start of a long line: the next entry after room was made starts a line of its own,
// so that every entry is still found at the start of a line.
void TestLogging::lineCutByAFullDiskIsEndedBeforeTheNext()
{
    TestProfile profile;
    const QString folder = profile.home() + QStringLiteral("/logs");
    QVERIFY(QDir().mkpath(folder));
    MountedTmpfs disk(folder, "size=64k");
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    TestProfile::writeIni(profile.profileDir(), {{"loggingPath", folder}});
    profile.initSettings();
    ScriptedSeams::fixClock(QDateTime(QDate(2012, 1, 9), QTime(17, 30, 0)));
    const QString log = folder + QStringLiteral("/rymanager.log");

    // Gives the log its first page before the disk is filled, so the long entry still finds some
    // room there.
    Logging::LogInfo(QStringLiteral("before"));
    QVERIFY(disk.fill());
    // Longer than what is left of the log file's last page of memory.
    const QString cut = QStringLiteral("cut ") + QString(8000, QLatin1Char('x'));
    Logging::LogError(cut);
    disk.unfill();
    Logging::LogWarn(QStringLiteral("after"));
    Logging::LogInfo(QStringLiteral("last"));

    const QStringList lines = TestProfile::readFile(log).split(QLatin1Char('\n'));
    // Four entries and the empty rest after the last line break. A missing break after the cut
    // line would give fewer parts, and one added again before the last entry would give more.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("[09.1.2012 17:30:00][INFO] - before"));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("[09.1.2012 17:30:00][ERROR] - cut xxx")));
    // With pages of 4096 bytes, the first line takes 36 and leaves 4060 for the cut one, well
    // below the 8004 characters of the message alone.
    QVERIFY2(lines.at(1).size() < cut.size(), "the disk took the whole line");
    QCOMPARE(lines.at(2), QStringLiteral("[09.1.2012 17:30:00][WARN] - after"));
    QCOMPARE(lines.at(3), QStringLiteral("[09.1.2012 17:30:00][INFO] - last"));
    QCOMPARE(lines.at(4), QString());
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included below,
// after the class.
QTEST_MAIN(TestLogging)
#include "tst_logging.moc"

/*
 * Checks how NativeAPI and AppSettings find the user name, folders, product version, installation
 * directory, session store and documents on this platform. The AppSettings tests build a
 * TestProfile and call initSettings first, then create bundles or stores on disk. They read the
 * outcome back from return values, the log file and what ScriptedSeams recorded. Chooser answers
 * have to be queued before the first look-up, because its result, even an empty one, is kept for
 * later calls. The zone tests change the process-wide TZ variable and put it back through a scope
 * object.
 */
#include <csignal>

#include <pwd.h>
#include <time.h>
#include <unistd.h>

#include <QtTest>

#include "AppSettings.h"
#include "NativeAPI.h"
#include "ScriptedSeams.h"
#include "Seams.h"
#include "TestProfile.h"

namespace
{
// Counted as an exact substring, two spaces after the dash included, so a change to the logged
// wording has to be made here too.
const QString notFoundLine = QStringLiteral("[INFO] -  \"Relaymo.exe\": File not found in given Path.");

// Each failed probe for the product logs one line, so the count shows whether a search ran. It
// covers the whole log of the profile; compare it before and after a call to judge that call
// alone.
int notFoundLines(const TestProfile &profile)
{
    return TestProfile::readFile(profile.logFile()).count(notFoundLine);
}

// An empty directory of the right name is enough for the look-up. Missing parents are created too,
// so the folder passed in need not exist.
bool makeBundle(const QString &folder)
{
    return QDir().mkpath(folder + QStringLiteral("/Relaymo.app"));
}

void writeVersion(const QString &version)
{
    // The destructor writes the pending value, so the file is on disk when the function returns.
    QSettings preferences(NativeAPI::relaymoPreferencesFile(), QSettings::NativeFormat);
    preferences.setValue(QStringLiteral("Version"), version);
}

// A native store as the product keeps it; on this system a file of that name in the working directory.
bool writeStore(const QString &name, const QString &folder)
{
    // Backslashes are ordinary characters in a Unix file name, so a name shaped like a registry
    // path becomes one single file.
    QSettings store(name, QSettings::NativeFormat);
    store.setValue(QStringLiteral("SessionRecorderDirectory"), folder);
    // Without this the file might appear only when the store is destroyed, after the check in the
    // return statement.
    store.sync();
    return QFileInfo(QDir::current().filePath(name)).isFile();
}
} // namespace

// Qt Test runs the private slots in the order declared here and feeds a test from the slot of the
// same name with _data appended, once per row.
class TestNativeAPI : public QObject
{
    Q_OBJECT

private slots:
    void pinnedZoneConvertsAsTheSystemZone();
    void pinningKeepsAZoneThatIsSet();
    void userNameFromLogName();
    void userNameFallsBackToAccount();
    void specialFolders();
    void parseVersion_data();
    void parseVersion();
    void versionFromPreferenceFile_data();
    void versionFromPreferenceFile();
    void installationFoundInHomeAndCached();
    void cachedFolderRemovedIsSearchedAgain();
    void cachedFolderRemovedAsksAgain();
    void nothingFoundAsksOnce_data();
    void nothingFoundAsksOnce();
    void chosenFolderIsCached();
    void portableCopyUsesRelativeFolder();
    void portableCopyWithoutProductSearchesAsUsual();
    void checkForExecutable();
    void appDirectory();
    void appDirectoryMissing();
    void sessionFolderFromNativeStores_data();
    void sessionFolderFromNativeStores();
    void currentSessionFolder();
    void desktopOpenerTellsWhetherAProgramTookIt_data();
    void desktopOpenerTellsWhetherAProgramTookIt();
    void documentsByLanguage_data();
    void documentsByLanguage();
    void documentsForSystemLocale();
};

void TestNativeAPI::userNameFromLogName()
{
    TestProfile profile(QStringLiteral("anna.berger"));
    QCOMPARE(NativeAPI::getEnvironmentUserName(), QStringLiteral("anna.berger"));
}

// A null name leaves LOGNAME unset, and the expected name then comes from the account entry of the
// effective user.
void TestNativeAPI::userNameFallsBackToAccount()
{
    // Braces are needed: with parentheses the line would declare a function instead of an object.
    TestProfile profile{QString()};
    QVERIFY(!qEnvironmentVariableIsSet("LOGNAME"));
    // The entry lies in static storage that a later call may overwrite, so the name is copied out
    // before the function under test runs.
    const passwd *entry = getpwuid(geteuid());
    QVERIFY(entry);
    const QString expected = QString::fromLocal8Bit(entry->pw_name);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(NativeAPI::getEnvironmentUserName(), expected);
    // Set but empty is a different state from unset, and has to lead to the account name as well.
    qputenv("LOGNAME", QByteArray());
    QCOMPARE(NativeAPI::getEnvironmentUserName(), expected);
}

void TestNativeAPI::specialFolders()
{
    TestProfile profile;
    QCOMPARE(NativeAPI::getSpecialFolderPath(NativeAPI::UserLogsFolder), profile.home() + "/Library/Logs");
    QVERIFY(NativeAPI::relaymoPreferencesFile().startsWith(profile.home() + "/Library/Preferences/"));
    // A look-up writes nothing into the home folder.
    QVERIFY(!QFileInfo::exists(profile.home() + "/Library"));
    QCOMPARE(NativeAPI::getSpecialFolderPath(NativeAPI::ApplicationsFolder), QStringLiteral("/Applications"));
    QVERIFY(NativeAPI::LockMutex());
}

// The result has three numbers whatever the text holds. A missing or non-numeric part counts as 0
// without moving the parts after it, so "7.x.5" gives 7, 0, 5, and a fourth part is dropped.
void TestNativeAPI::parseVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("5.0.4830") << "5.0.4830" << QList<int>{5, 0, 4830};
    QTest::newRow("five-digit build") << "7.0.12345" << QList<int>{7, 0, 12345};
    QTest::newRow("two-digit major") << "10.0.1234" << QList<int>{10, 0, 1234};
    QTest::newRow("two-digit minor") << "7.12.3" << QList<int>{7, 12, 3};
    QTest::newRow("empty") << "" << QList<int>{0, 0, 0};
    QTest::newRow("garbage") << "garbage" << QList<int>{0, 0, 0};
    QTest::newRow("no build") << "7.0" << QList<int>{7, 0, 0};
    QTest::newRow("major only") << "8" << QList<int>{8, 0, 0};
    QTest::newRow("fourth part ignored") << "7.0.4831.2" << QList<int>{7, 0, 4831};
    QTest::newRow("non-numeric part") << "7.x.5" << QList<int>{7, 0, 5};
}

void TestNativeAPI::parseVersion()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    QCOMPARE(NativeAPI::parseVersion(text), expected);
}

void TestNativeAPI::versionFromPreferenceFile_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("expected");

    // A null text, unlike an empty one, makes the test skip writing the preference file.
    QTest::newRow("no file") << QString() << QList<int>{0, 0, 0};
    QTest::newRow("4830") << "5.0.4830" << QList<int>{5, 0, 4830};
    QTest::newRow("two-digit major") << "10.2.1234" << QList<int>{10, 2, 1234};
}

void TestNativeAPI::versionFromPreferenceFile()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, expected);

    TestProfile profile;
    profile.initSettings();
    // With a bundle in the home folder the directory search ends by itself, so no chooser comes
    // up.
    QVERIFY(makeBundle(profile.home()));
    if (!stored.isNull())
        writeVersion(stored);
    QVERIFY(NativeAPI::relaymoPreferencesFile().startsWith(profile.home() + "/Library/Preferences/"));

    QCOMPARE(AppSettings::getRelaymoVersion(), expected);
    // The bundle is an empty directory, so the version can come only from the preference file; an
    // empty path argument makes no difference to that.
    QCOMPARE(NativeAPI::getRelaymoVersion(std::wstring()), expected);
    QVERIFY(ScriptedSeams::chooserCaptions().isEmpty());
}

// Needs a machine without the product in /Applications, because that folder is tried before the
// home folder.
void TestNativeAPI::installationFoundInHomeAndCached()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());

    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), profile.home());
    QCOMPARE(AppSettings::getAbsoluteRelaymoFilePath(), profile.home() + "/Relaymo.app");
    QVERIFY(ScriptedSeams::chooserCaptions().isEmpty());
    // "/Applications/Relaymo 7" and "/Applications" were tried first.
    QCOMPARE(notFoundLines(profile), 2);

    // A second search would probe the two missing places again and raise the count from 2 to 4;
    // standing at 2, it shows that the kept folder was used.
    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), profile.home());
    QCOMPARE(notFoundLines(profile), 2);
}

// The Programs folder is not among the places searched, so the first call has to ask. Once it is
// gone, the kept folder fails its check and the usual places are searched, which now succeeds
// without a second question.
void TestNativeAPI::cachedFolderRemovedIsSearchedAgain()
{
    TestProfile profile;
    profile.initSettings();
    const QString chosen = profile.home() + QStringLiteral("/Programs");
    QVERIFY(makeBundle(chosen));
    ScriptedSeams::answerChoosers({chosen});
    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), chosen);

    QVERIFY(QDir(chosen).removeRecursively());
    QVERIFY(makeBundle(profile.home()));
    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), profile.home());
    QCOMPARE(ScriptedSeams::chooserCaptions().size(), 1);
}

void TestNativeAPI::cachedFolderRemovedAsksAgain()
{
    TestProfile profile;
    profile.initSettings();
    const QString chosen = profile.home() + QStringLiteral("/Programs");
    QVERIFY(makeBundle(chosen));
    ScriptedSeams::answerChoosers({chosen});
    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), chosen);

    QVERIFY(QDir(chosen).removeRecursively());
    // An empty list stands for a user who cancels the chooser.
    ScriptedSeams::answerChoosers({});
    QVERIFY(AppSettings::getRelaymoInstallationDirectory().isEmpty());
    QCOMPARE(ScriptedSeams::chooserCaptions().size(), 1);
    // Bringing the bundle back changes nothing. A kept folder is checked against the disk again,
    // but an empty result stays for the rest of the run.
    QVERIFY(makeBundle(chosen));
    QVERIFY(AppSettings::getRelaymoInstallationDirectory().isEmpty());
    QCOMPARE(ScriptedSeams::chooserCaptions().size(), 1);
}

// Cancelling and picking a folder without the bundle have to end alike: an empty result after one
// question.
void TestNativeAPI::nothingFoundAsksOnce_data()
{
    QTest::addColumn<bool>("pickEmptyFolder");

    QTest::newRow("cancelled") << false;
    QTest::newRow("folder without the product") << true;
}

void TestNativeAPI::nothingFoundAsksOnce()
{
    QFETCH(bool, pickEmptyFolder);

    TestProfile profile;
    profile.initSettings();
    const QString empty = profile.home() + QStringLiteral("/empty");
    QVERIFY(QDir().mkpath(empty));
    ScriptedSeams::answerChoosers(pickEmptyFolder ? QStringList{empty} : QStringList{});

    const QString first = AppSettings::getRelaymoInstallationDirectory();
    QVERIFY(first.isEmpty());
    QCOMPARE(ScriptedSeams::chooserCaptions(), QStringList{QStringLiteral("Select Relaymo Directory")});
    // The path is the directory, a slash and the bundle name, so an empty directory still gives a
    // non-empty path. Whether the product was found has to be read from the directory.
    QCOMPARE(AppSettings::getAbsoluteRelaymoFilePath(), QStringLiteral("/Relaymo.app"));

    // A product installed later in the run is not looked for again.
    QVERIFY(makeBundle(profile.home()));
    QVERIFY(AppSettings::getRelaymoInstallationDirectory().isEmpty());
    // The outer parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(AppSettings::getRelaymoVersion(), (QList<int>{0, 0, 0}));
    QCOMPARE(ScriptedSeams::chooserCaptions().size(), 1);
}

void TestNativeAPI::chosenFolderIsCached()
{
    TestProfile profile;
    profile.initSettings();
    const QString chosen = profile.home() + QStringLiteral("/Programs");
    QVERIFY(makeBundle(chosen));
    ScriptedSeams::answerChoosers({chosen});

    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), chosen);
    // The number of probes in the first search does not matter here, only that the second call
    // adds none.
    const int linesAfterSearch = notFoundLines(profile);
    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), chosen);
    QCOMPARE(ScriptedSeams::chooserCaptions().size(), 1);
    QCOMPARE(notFoundLines(profile), linesAfterSearch);
}

// The bundle in the Relaymo folder under home is reached as "../Relaymo", and that relative text
// is handed back as it is, not made absolute.
void TestNativeAPI::portableCopyUsesRelativeFolder()
{
    TestProfile profile;
    // The flag has to be in the file before initSettings runs, or the settings would start without
    // it.
    TestProfile::writeIni(profile.profileDir(), {{"ManagerPortable", true}});
    profile.initSettings();
    QVERIFY(makeBundle(profile.home() + QStringLiteral("/Relaymo")));
    // A product in the home folder must not win over the portable one.
    QVERIFY(makeBundle(profile.home()));

    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), QStringLiteral("../Relaymo"));
    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), QStringLiteral("../Relaymo"));
    QCOMPARE(AppSettings::getAbsoluteRelaymoFilePath(), QStringLiteral("../Relaymo/Relaymo.app"));
    QVERIFY(ScriptedSeams::chooserCaptions().isEmpty());
    // No failed probe at all means that the portable folder was tried before /Applications.
    QCOMPARE(notFoundLines(profile), 0);
}

// The portable flag only puts one more place in front: when "../Relaymo" holds no bundle, the
// normal search goes on and reaches the home folder.
void TestNativeAPI::portableCopyWithoutProductSearchesAsUsual()
{
    TestProfile profile;
    TestProfile::writeIni(profile.profileDir(), {{"ManagerPortable", true}});
    profile.initSettings();
    QVERIFY(makeBundle(profile.home()));

    QCOMPARE(AppSettings::getRelaymoInstallationDirectory(), profile.home());
    QVERIFY(ScriptedSeams::chooserCaptions().isEmpty());
}

void TestNativeAPI::checkForExecutable()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(makeBundle(profile.home()));
    QVERIFY(AppSettings::checkForExecutable(profile.home() + "/Relaymo.app"));
    QCOMPARE(notFoundLines(profile), 0);
    QVERIFY(!AppSettings::checkForExecutable(QString()));
    QVERIFY(!AppSettings::checkForExecutable(profile.home() + "/Other.app"));
    // The empty path and the wrong name add one line each. The logged text is fixed and names
    // Relaymo.exe even when another file was asked for.
    QCOMPARE(notFoundLines(profile), 2);
}

void TestNativeAPI::appDirectory()
{
    TestProfile profile;
    profile.initSettings();
    const QString data = profile.home() + QStringLiteral("/Library/Logs/Relaymo");
    QVERIFY(QDir().mkpath(data));
    QCOMPARE(AppSettings::getRelaymoAppDirectory().absolutePath(), data);
    QVERIFY(!TestProfile::readFile(profile.logFile()).contains(QStringLiteral("WARN")));
}

// Without the Relaymo subfolder the result falls back to its parent, Library/Logs, and a warning
// is logged. The spelling "doesnt" is part of that logged text.
void TestNativeAPI::appDirectoryMissing()
{
    TestProfile profile;
    profile.initSettings();
    QCOMPARE(AppSettings::getRelaymoAppDirectory().absolutePath(), profile.home() + "/Library/Logs");
    QVERIFY(TestProfile::readFile(profile.logFile())
                .contains(QStringLiteral("[WARN] - Directory 'Relaymo' doesnt exist under the current user scope.\n")));
}

// A null folder means that the store is not written. When both stores exist, the machine's folder
// wins over the user's.
void TestNativeAPI::sessionFolderFromNativeStores_data()
{
    QTest::addColumn<QString>("userFolder");
    QTest::addColumn<QString>("machineFolder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no stores") << QString() << QString() << QString();
    QTest::newRow("user store") << "/rec/user" << QString() << "/rec/user";
    QTest::newRow("machine store") << QString() << "/rec/machine" << "/rec/machine";
    QTest::newRow("machine wins") << "/rec/user" << "/rec/machine" << "/rec/machine";
}

void TestNativeAPI::sessionFolderFromNativeStores()
{
    QFETCH(QString, userFolder);
    QFETCH(QString, machineFolder);
    QFETCH(QString, expected);

    TestProfile profile;
    profile.initSettings();
    if (!userFolder.isNull())
        QVERIFY(writeStore(QStringLiteral("HKEY_CURRENT_USER\\Software\\Relaymo\\Version4"), userFolder));
    if (!machineFolder.isNull())
        QVERIFY(writeStore(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Relaymo\\Version4"), machineFolder));
    // The stores of the older product generation are not read.
    QVERIFY(writeStore(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Relaymo3"), QStringLiteral("/rec/old")));

    // The older store is present in each row, so the empty result for "no stores" shows that it
    // was passed over, not that it was absent.
    QCOMPARE(AppSettings::getRelaymoSessionFolder(), expected);
}

// Both folders are set at once, so the flag alone decides which is returned; until it is switched
// on, the manager's own folder counts.
void TestNativeAPI::currentSessionFolder()
{
    TestProfile profile;
    profile.initSettings();
    const QString userStore = QStringLiteral("HKEY_CURRENT_USER\\Software\\Relaymo\\Version4");
    QVERIFY(writeStore(userStore, QStringLiteral("/rec/product")));
    AppSettings::setSessionFolder(QStringLiteral("/rec/mine"));

    QCOMPARE(AppSettings::getCurrentSessionFolder(), QStringLiteral("/rec/mine"));
    AppSettings::setUseRelaymoSessionFolder(true);
    QCOMPARE(AppSettings::getCurrentSessionFolder(), QStringLiteral("/rec/product"));
}

void TestNativeAPI::desktopOpenerTellsWhetherAProgramTookIt_data()
{
    QTest::addColumn<QString>("xdgOpenDoes");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("runsOn");

    QTest::newRow("no program for it") << "echo \"xdg-open: no method available\" >&2; exit 3" << false << false;
    QTest::newRow("file does not exist") << "exit 2" << false << false;
    QTest::newRow("desktop opened it") << "exit 0" << true << false;
    QTest::newRow("viewer runs in the foreground") << "exec sleep 30" << true << true;
}

void TestNativeAPI::desktopOpenerTellsWhetherAProgramTookIt()
{
    QFETCH(QString, xdgOpenDoes);
    QFETCH(bool, opened);
    QFETCH(bool, runsOn);

    TestProfile profile;
    // Takes the scripted replacements out, so that openUrl really starts a program.
    Seams::resetAll();
    // A stand-in for xdg-open, first on the search path, that notes its arguments and process.
    const QString bin = profile.home() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    QFile script(bin + QStringLiteral("/xdg-open"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Arguments and process number are written before the row's own line runs, so they are there
    // even when the script ends with an error. Both markers are filled in one pass, which leaves a
    // percent sign in the inserted text alone.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/arguments'\necho $$ > '%1/pid'\n%2\n")
                     .arg(profile.home(), xdgOpenDoes)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The old path stays behind the new folder because the script still has to find sleep.
    qputenv("PATH", bin.toUtf8() + ':' + path);
    const QString page = profile.home() + QStringLiteral("/print page.html");

    QElapsedTimer timer;
    timer.start();
    const bool result = Seams::openUrl(QUrl::fromLocalFile(page));
    const qint64 took = timer.elapsed();
    // Put back before the first check, since a failing check returns from the function at once.
    qputenv("PATH", path);

    QCOMPARE(result, opened);
    // The script prints one line per argument, so this one line proves that the page arrived as a
    // single plain path, with its space neither split nor encoded.
    QCOMPARE(TestProfile::readFile(profile.home() + QStringLiteral("/arguments")), page + QLatin1Char('\n'));
    // A call that waited for the foreground viewer would take its full 30 seconds, well over this
    // limit.
    QVERIFY2(took < 10000, qPrintable(QString::number(took)));
    // An empty file reads as 0, and kill with 0 would address the test's own process group; hence
    // the check for a positive number before it.
    const pid_t viewer = TestProfile::readFile(profile.home() + QStringLiteral("/pid")).trimmed().toInt();
    // A viewer that xdg-open runs in the foreground goes on after the call came back.
    QVERIFY(viewer > 0);
    // Signal 0 delivers nothing and only asks whether the process exists. An ended child that
    // nobody has waited for still exists, so the rows that expect false also need the script to
    // have been reaped.
    const bool running = kill(viewer, 0) == 0;
    // Ended before the comparison, so that a failing row leaves no sleeping process behind.
    if (running)
        kill(viewer, SIGTERM);
    QCOMPARE(running, runsOn);
}

// Locales that start with "de" get the German documents whatever the country; others, French and
// "C" included, get the English ones.
void TestNativeAPI::documentsByLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");

    QTest::newRow("de_AT") << "de_AT" << "DE";
    QTest::newRow("de_DE") << "de_DE" << "DE";
    QTest::newRow("de_CH") << "de_CH" << "DE";
    QTest::newRow("fr_FR") << "fr_FR" << "EN";
    QTest::newRow("en_US") << "en_US" << "EN";
    QTest::newRow("C") << "C" << "EN";
}

void TestNativeAPI::documentsByLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);

    TestProfile profile;
    profile.initSettings();
    AppSettings::OpenManual(locale);
    AppSettings::OpenMSSQLHelp(locale);

    const QString folder = QCoreApplication::applicationDirPath();
    const QList<QUrl> urls = ScriptedSeams::openedUrls();
    QCOMPARE(urls.size(), 2);
    QCOMPARE(urls.at(0).scheme(), QStringLiteral("file"));
    QCOMPARE(urls.at(0).toLocalFile(), folder + "/RYManager_Manual_" + language + ".pdf");
    QCOMPARE(urls.at(1).toLocalFile(), folder + "/SQLServer_Configuration_" + language + ".pdf");
}

// Without an argument the system's locale decides, so the expected language is worked out from it
// and the test holds on a machine of any language.
void TestNativeAPI::documentsForSystemLocale()
{
    TestProfile profile;
    profile.initSettings();
    AppSettings::OpenManual();
    const QString language = QLocale::system().name().startsWith(QLatin1String("de")) ? "DE" : "EN";
    const QString manual = QCoreApplication::applicationDirPath() + "/RYManager_Manual_" + language + ".pdf";
    QCOMPARE(ScriptedSeams::openedUrls(), QList<QUrl>{QUrl::fromLocalFile(manual)});
}

namespace
{
// TZ as the test found it, restored when the scope ends.
struct ZoneVariable
{
    // The value alone cannot tell an unset variable from an empty one, as both read as empty; the
    // flag keeps them apart.
    bool wasSet = qEnvironmentVariableIsSet("TZ");
    QByteArray value = qgetenv("TZ");
    // Runs on a failed check too, so a changed zone does not reach the tests that follow.
    ~ZoneVariable()
    {
        if (wasSet)
            qputenv("TZ", value);
        else
            qunsetenv("TZ");
        tzset();
    }
};

// Folds the offsets at the middle of each month into one number in which their order counts. Two
// months at 3600 give 3600 * 7 + 3600 = 28800. Sampling each month covers summer time, and twelve
// steps stay far below the range of 64 bits.
qint64 offsetsOfTheYear()
{
    qint64 sum = 0;
    for (int month = 1; month <= 12; ++month)
        sum = sum * 7 + QDateTime(QDate(2024, month, 15), QTime(12, 0)).offsetFromUtc();
    return sum;
}
} // namespace

void TestNativeAPI::pinnedZoneConvertsAsTheSystemZone()
{
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
        QSKIP("this system has no zone file");
    ZoneVariable restore;
    qunsetenv("TZ");
    // The C library has to take in the removal first, or the offsets measured next could be those
    // of the former zone.
    tzset();
    const qint64 systemOffsets = offsetsOfTheYear();
    NativeAPI::pinLocalTimeZone();
    // The leading colon makes the C library read the zone from the named file, which is the one it
    // uses when TZ is unset; the offsets therefore have to stay the same.
    QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QCOMPARE(offsetsOfTheYear(), systemOffsets);
}

void TestNativeAPI::pinningKeepsAZoneThatIsSet()
{
    ZoneVariable restore;
    qputenv("TZ", "Europe/Berlin");
    tzset();
    NativeAPI::pinLocalTimeZone();
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
    // Berlin is on summer time in July, two hours ahead of UTC: 2 * 3600 = 7200.
    QCOMPARE(QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);
}

QTEST_MAIN(TestNativeAPI)
#include "tst_nativeapi.moc"

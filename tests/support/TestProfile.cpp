/*
 * Gives a test a home folder of its own and puts the process back afterwards. The constructor
 * redirects HOME, LOGNAME and the working directory, resets the program's settings and logging,
 * and installs scripted answers so that no window waits for a person. A test then usually writes
 * an ini with writeIni() and calls initSettings(). The destructor shuts down the program's shared
 * objects and restores the environment. All of this is state of the whole process, so two profiles
 * must not overlap.
 */
#include "TestProfile.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>

#include "AppSettings.h"
#include "ChangeLog.h"
#include "DBObjectManager.h"
#include "Logging.h"
#include "RecordingsImporter.h"
#include "ScriptedSeams.h"
#include "Seams.h"

TestProfile::TestProfile(const QString &userName)
    : previousDir(QDir::currentPath()), previousHome(qgetenv("HOME")), previousLogName(qgetenv("LOGNAME"))
{
    // Creates home and work in one go; the change of directory below needs both to exist.
    QDir(root.path()).mkpath(QStringLiteral("home/work"));
    qputenv("HOME", home().toLocal8Bit());
    // A null name means no LOGNAME at all, while an empty one that is not null sets it to an empty
    // value.
    if (userName.isNull())
        qunsetenv("LOGNAME");
    else
        qputenv("LOGNAME", userName.toLocal8Bit());
    QDir::setCurrent(workDir());
    // The stand-ins the tests start (directly or through the program) tell them what they were asked.
    qputenv("RELAYMO_STANDIN_RECORD_ARGUMENTS", "1");
    AppSettings::reset();
    Logging::reset();
    // Nothing may wait for a person: boxes and dialogs answer as a cancel, choosers as nothing chosen.
    ScriptedSeams::answerMessageBoxes();
    ScriptedSeams::answerDialogs(nullptr);
    ScriptedSeams::answerChoosers({});
    ScriptedSeams::recordUrls();
    ScriptedSeams::readFor(0);
    // TdsListener::lockOn() derives its lock time from the same constant, so a lock made there
    // outlasts this wait.
    Seams::setLockWaitMs(kLockWaitMs);
}

TestProfile::~TestProfile()
{
    // The gateway goes first, while the settings, the log and the profile's folder are still
    // there.
    DBObjectManager::dispose();
    ChangeLog::reset();
    RecordingsImporter::reset();
    AppSettings::reset();
    Logging::reset();
    Seams::resetAll();
    // The reading time is kept in ScriptedSeams, so it is set back here by itself.
    ScriptedSeams::readFor(0);
    // Leaves the temporary folder before it is removed, which happens when root is destroyed after
    // this body.
    QDir::setCurrent(previousDir);
    qputenv("HOME", previousHome);
    qputenv("LOGNAME", previousLogName);
}

QString TestProfile::home() const
{
    return root.path() + QStringLiteral("/home");
}

QString TestProfile::workDir() const
{
    return home() + QStringLiteral("/work");
}

QString TestProfile::profileDir() const
{
    return home() + QStringLiteral("/Library/Logs/Relaymo Manager");
}

QString TestProfile::logFile() const
{
    return profileDir() + QStringLiteral("/rymanager.log");
}

void TestProfile::writeIni(const QString &folder, const QVariantMap &values)
{
    QDir().mkpath(folder);
    QSettings ini(folder + QStringLiteral("/rymanager.ini"), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    // Writes the values out now, so that whoever opens the file next finds them.
    ini.sync();
}

void TestProfile::initSettings()
{
    AppSettings::Init();
}

static bool copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    // Hidden entries are copied too. Leaving out "." and ".." keeps the recursion from going round
    // in circles.
    for (const QFileInfo &entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // Folders recurse; files are copied and given the source's permissions, so that a program
        // in the bundle can still be started. QFile::copy() does not overwrite, so copying onto
        // files already there returns false.
        const bool ok = entry.isDir() ? copyTree(entry.filePath(), target)
                                      : QFile::copy(entry.filePath(), target) &&
                                            QFile::setPermissions(target, entry.permissions());
        if (!ok)
            return false;
    }
    return true;
}

bool TestProfile::installStandIn() const
{
    return copyTree(QStringLiteral(RYM_STANDIN_BUNDLE), home() + QStringLiteral("/Relaymo.app"));
}

QString TestProfile::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a test cannot tell it from an empty file by
    // the text.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

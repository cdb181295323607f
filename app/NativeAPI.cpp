#include "NativeAPI.h"

#include <malloc.h>
#include <pwd.h>
#include <time.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "ProductFiles.h"

namespace
{
QString accountName()
{
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// Only the path: a look-up creates nothing, so that a portable copy leaves the host's home as it found it. What
// the program writes below it (the user's profile folder) is created where it is written.
QString libraryFolder(const QString &name)
{
    return QDir::homePath() + QStringLiteral("/Library/") + name;
}
} // namespace

QString NativeAPI::getEnvironmentUserName()
{
    const QByteArray logName = qgetenv("LOGNAME");
    if (!logName.isEmpty())
        return QString::fromLocal8Bit(logName);
    return accountName();
}

QString NativeAPI::getSpecialFolderPath(SpecialFolder folder)
{
    switch (folder) {
    case UserLogsFolder:
        return libraryFolder(QStringLiteral("Logs"));
    case ApplicationsFolder:
        return QStringLiteral("/Applications");
    }
    return libraryFolder(QStringLiteral("Logs")) + QLatin1Char('/');
}

bool NativeAPI::LockMutex()
{
    return true;
}

QString NativeAPI::relaymoPreferencesFile()
{
    return libraryFolder(QStringLiteral("Preferences")) + QLatin1Char('/') + gRelaymoPreferencesFileName;
}

QList<int> NativeAPI::getRelaymoVersion(const std::wstring &)
{
    const QSettings preferences(relaymoPreferencesFile(), QSettings::NativeFormat);
    return parseVersion(preferences.value(gRelaymoVersionKey).toString());
}

QList<int> NativeAPI::parseVersion(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    QList<int> result;
    for (int i = 0; i < 3; ++i)
        result << (i < parts.size() ? parts.at(i).trimmed().toInt() : 0);
    return result;
}

bool NativeAPI::sqlServerCarries(const QString &value)
{
#ifdef Q_OS_MACOS
    Q_UNUSED(value);
    return true;
#else
    // FreeTDS ends a braced value at the first "};" and has no escape for it.
    return !value.contains(QLatin1String("};"));
#endif
}

QString NativeAPI::odbcValue(const QString &value)
{
    static const QRegularExpression special(QStringLiteral("[;{}=\\[\\]()?*!@,]|^\\s|\\s$"));
    if (!value.contains(special))
        return value;
#ifdef Q_OS_MACOS
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
#else
    // FreeTDS does not undo a doubled "}": inside braces every character but the sequence "};" stands for
    // itself, and the ";" that follows the value ends a trailing "}" correctly.
    return QLatin1Char('{') + value + QLatin1Char('}');
#endif
}

QString NativeAPI::sqlServerConnectionText(const QString &host, const QString &database, const QString &user,
                                           const QString &password)
{
    for (const QString &value : {host, database, user, password}) {
        if (!sqlServerCarries(value))
            return QString();
    }
    QString text = sqlServerConnectionText(host, database);
    if (!user.isEmpty())
        text += QStringLiteral("UID=") + odbcValue(user) + QLatin1Char(';');
    if (!password.isEmpty())
        text += QStringLiteral("PWD=") + odbcValue(password) + QLatin1Char(';');
    return text;
}

QString NativeAPI::sqlServerConnectionText(const QString &host, const QString &database)
{
#ifdef Q_OS_MACOS
    QString text = QStringLiteral("DSN=RYM SQL Server;DRIVER=/Library/ODBC/OpenLink SQL Server Lite ODBC Driver "
                                  "(Unicode) v6.0.bundle/Contents/MacOS/sql_mt_lu.so;MARS_Connection=yes;"
                                  "OPTIONS=") +
                   odbcValue(QStringLiteral("-C MACINTOSH -N 0 -O 1 -S ") + host);
    if (!database.isEmpty())
        text += QStringLiteral(";DATABASE=") + odbcValue(database);
    return text + QLatin1Char(';');
#else
    // FreeTDS takes the port separately; "server,port" is the usual SQL Server notation for it.
    QString server = host;
    QString port;
    const int comma = host.lastIndexOf(QLatin1Char(','));
    if (comma > 0) {
        server = host.left(comma);
        port = host.mid(comma + 1).trimmed();
    }
    QString text = QStringLiteral("DRIVER=FreeTDS;SERVER=") + odbcValue(server) + QLatin1Char(';');
    if (!port.isEmpty())
        text += QStringLiteral("Port=") + odbcValue(port) + QLatin1Char(';');
    if (!database.isEmpty())
        text += QStringLiteral("DATABASE=") + odbcValue(database) + QLatin1Char(';');
    return text + QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;");
#endif
}

bool NativeAPI::openWithDesktop(const QUrl &url)
{
#ifdef Q_OS_MACOS
    return QDesktopServices::openUrl(url);
#else
    // Qt counts a started xdg-open as opened, though it fails a moment later when the desktop has no program for
    // the target. Without a desktop environment it runs that program in the foreground instead, and must outlive
    // this call: so the shell below reports xdg-open's status when it ends within three seconds, and leaves it
    // running otherwise.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(url);
    static const QString waitBriefly = QStringLiteral("\"$1\" \"$2\" & opener=$!\n"
                                                      "tries=0\n"
                                                      "while kill -0 \"$opener\" 2>/dev/null; do\n"
                                                      "  [ \"$tries\" -ge 30 ] && exit 0\n"
                                                      "  tries=$((tries + 1)); sleep 0.1\n"
                                                      "done\n"
                                                      "wait \"$opener\"\n");
    QProcess shell;
    shell.setStandardInputFile(QProcess::nullDevice());
    // No pipe that the program it starts would keep: this process stops reading once the shell ends.
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), waitBriefly, QStringLiteral("sh"), xdgOpen, target});
    if (!shell.waitForStarted())
        return false;
    if (!shell.waitForFinished(10000))
        return true;
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
#endif
}

void NativeAPI::pinLocalTimeZone()
{
    const QString zoneFile = QStringLiteral("/etc/localtime");
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(zoneFile))
        return;
    qputenv("TZ", ":" + zoneFile.toLocal8Bit());
    tzset();
}

void NativeAPI::releaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

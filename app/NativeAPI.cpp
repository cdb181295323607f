#include "NativeAPI.h"

#include <malloc.h>
#include <pwd.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "ProductFiles.h"

namespace
{
QString accountName()
{
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString libraryFolder(const QString &name)
{
    const QString path = QDir::homePath() + QStringLiteral("/Library/") + name;
    QDir().mkpath(path);
    return path;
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

QString NativeAPI::odbcValue(const QString &value)
{
    static const QRegularExpression special(QStringLiteral("[;{}=\\[\\]()?*!@,]|^\\s|\\s$"));
    if (!value.contains(special))
        return value;
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

QString NativeAPI::sqlServerConnectionText(const QString &host, const QString &database, const QString &user,
                                           const QString &password)
{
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

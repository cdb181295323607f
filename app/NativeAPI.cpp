#include "NativeAPI.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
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
    if (!logName.isNull())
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

#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <string>

// The one place that knows the operating system. The program keeps the Mac folder layout below the
// home directory (~/Library/Logs, ~/Library/Preferences) on every system, so paths and files are alike.
// The folder paths are only looked up; none is created here.
class NativeAPI
{
public:
    enum SpecialFolder
    {
        UserLogsFolder = 0,
        ApplicationsFolder = 1
    };

    // The current user: LOGNAME, or the account name of the process when LOGNAME is unset or empty.
    static QString getEnvironmentUserName();
    static QString getSpecialFolderPath(SpecialFolder folder);
    // Single-instance hook of the start; several instances may run on this system.
    static bool LockMutex();
    // Major, minor and build of the installed product, from the "Version" key of its preference file.
    static QList<int> getRelaymoVersion(const std::wstring &installationDirectory);
    // Splits a version text on dots; a missing or non-numeric part counts as 0.
    static QList<int> parseVersion(const QString &version);
    // The ODBC connection text for a SQL Server host ("server" or "server\\instance") and database;
    // the database field is left out when the name is empty.
    static QString sqlServerConnectionText(const QString &host, const QString &database);
    // The same with the login: UID and PWD follow when not empty. Empty when a value cannot be carried
    // (sqlServerCarries), so that no altered login is ever sent.
    static QString sqlServerConnectionText(const QString &host, const QString &database, const QString &user,
                                           const QString &password);
    // Whether the SQL Server driver of this system receives the value unchanged from a connection text.
    static bool sqlServerCarries(const QString &value);
    // A value of an ODBC connection text: as it is when it holds nothing the text's syntax gives a meaning,
    // else in braces, quoted as the SQL Server driver of this system reads them, so that a ";" in a password
    // cannot start another setting.
    static QString odbcValue(const QString &value);
    // The product's preference file in the user's ~/Library/Preferences.
    static QString relaymoPreferencesFile();
    // Opens a file, folder or link with the desktop's program for it; false when no program took it.
    static bool openWithDesktop(const QUrl &url);
    // Lets the C library read the local time zone once. Without TZ it looks at the system's zone file again at
    // every conversion of a local time, and the tree converts one modification time per partner; TZ then names
    // that same file. A TZ that is set is left as it is.
    static void pinLocalTimeZone();
    // Hands the memory that the process has freed back to the system (the C library keeps it otherwise).
    static void releaseFreeMemory();
};

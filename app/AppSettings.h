#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QObject>
#include <QString>

#include "Partner.h"

class QSettings;

// Configuration facade: the settings file "rymanager.ini" in the profile directory, the lookups of the
// installed product, the log rotation and the program-wide settings kept in the database.
class AppSettings : public QObject
{
    Q_OBJECT

public:
    enum RelaymoVersion
    {
        Version3 = 0,
        Version4 = 1
    };

    static void Init();
    // Closes the settings file and forgets every cached answer, as at program start.
    static void reset();

    // How many writes the settings file has refused so far (a full disk, a file that cannot be replaced). A
    // caller that saves several keys compares the count before and after; a refused value is not kept in
    // memory either, so the program goes on with what the file holds.
    static int refusedWrites();
    // The settings file in use, as its path was given.
    static QString settingsFileName();

    static bool isShowSQLConfig();
    static bool isFirstStart();
    static void setFirstStart(bool value);
    static bool isManagerPortable();
    static bool isShowOptionsOnStart();
    static void setShowOptionsOnStart(bool value);
    static QDir getProfileDir();

    static QString getLoggingPath();
    static void setLoggingPath(const QString &value);
    static bool getLoggingActivated();
    static void setLoggingActivated(bool value);
    static void ManageLogfile();

    static bool getUseRelaymoSessionFolder();
    static void setUseRelaymoSessionFolder(bool value);
    static QString getSessionFolder();
    static void setSessionFolder(const QString &value);

    static bool getUseSqlServer();
    static void setUseSqlServer(bool value);
    static QString getSqlHost();
    static void setSqlHost(const QString &value);
    static QString getSqlDatabase();
    static void setSqlDatabase(const QString &value);
    static QString getSqlUser();
    static void setSqlUser(const QString &value);
    // readable, when given, is false when the stored text could not be decrypted (another passphrase, a
    // damaged text): the password reads as empty then, and the stored text must be kept.
    static QString getSqlPwd(bool *readable = nullptr);
    static void setSqlPwd(const QString &value);
    static QString getCryptoPassphrase();
    static QString getSQLiteDatabase();
    static void setSQLiteDatabase(const QString &value);

    static int getStandardMode();
    static void setStandardMode(int value);
    static int getStandardQuality();
    static void setStandardQuality(int value);
    static QString getStandardRate();
    static void setStandardRate(const QString &value);
    // The stored rate read as Qt 4 read it (Qt4Compat::toDouble: the system locale, then the C locale); false, and
    // 0, for a text that reads as no number.
    static bool readStandardRate(double *rate);
    // The rate connections are priced with. A stored text that reads as no number prices at 0; it is logged and the
    // user is told once per run, so that no connection is priced at 0 unnoticed.
    static double getStandardRateForPricing();
    // Writes the rate in the notation that reads the same under every locale ("12.5").
    static void setStandardRateValue(double value);
    static QString getStandardCurrency();
    static void setStandardCurrency(const QString &value);
    static int getMergeDistanceMin();
    static void setMergeDistanceMin(int value);
    static int getMinSecForConnectionImport();
    static void setMinSecForConnectionImport(int value);

    static QString getAppVersion();

    // The installed product.
    static RelaymoVersion getRelaymoVersionUsing();
    static QString getRelaymoInstallationDirectory();
    static QString getAbsoluteRelaymoFilePath();
    static bool checkForExecutable(const QString &path);
    static QList<int> getRelaymoVersion();
    static QString getRelaymoSessionFolder();
    static QString getCurrentSessionFolder();
    static QDir getRelaymoAppDirectory();
    static void OpenManual();
    static void OpenMSSQLHelp();
    // The same for the language of the given locale name (de_AT, fr_FR, ...).
    static void OpenManual(const QString &localeName);
    static void OpenMSSQLHelp(const QString &localeName);

    // Settings kept in the database (rows of user "All" in table UserSetting, captions in CustomFieldDesc).
    // While the database is open, a flag that cannot be read protects: read-only, and the login asked. Where read is
    // given, it says whether the value was read: a flag that protects for want of a read is no stored value.
    static bool getIsReadOnlyMode(bool *read = nullptr);
    static bool getUseLogin(bool *read = nullptr);
    // False when the row could not be written; the stored flag is then unchanged.
    static bool setUseLogin(bool value);
    // Read (if given) false when the digest could not be read, which is no "no password".
    static QByteArray getAdminPwdHash(bool *read = nullptr);
    // Stores the digest of the trimmed password. Refuses (false) a password with characters outside
    // Latin-1, whose digest would match other passwords, and reports false when the row was not written.
    static bool setAdminPwdHash(const QString &password);
    // Whether setAdminPwdHash would take the password (only Latin-1 characters once trimmed).
    static bool isAdminPwdAcceptable(const QString &password);
    // The stored form of the administrator password: MD5 of the trimmed Latin-1 text as 32 lower-case hex
    // digits. A null text for a password with characters outside Latin-1.
    static QString adminPwdDigest(const QString &password);
    // The stored caption, else the default; read (if given) false when the caption could not be read.
    static QString getFFDescByType(Partner::CustomFieldType type, bool *read = nullptr);
    // The caption a custom field shows while none is stored, in the language of the moment.
    static QString defaultFFDesc(Partner::CustomFieldType type);
    // False when the caption could not be written.
    static bool setFFDescByType(Partner::CustomFieldType type, const QString &name);
    static QString getApplicationTitle(bool nameOnly = false);

private:
    static QVariant value(const QString &key, const QVariant &defaultValue);
    // False when the file did not take the value (the key then keeps its stored value).
    static bool setValue(const QString &key, const QVariant &value);
    static int intValue(const QString &key, int defaultValue);
    static bool boolValue(const QString &key, bool defaultValue);
    static void openDocument(const QString &nameTemplate, const QString &localeName);

    static QSettings *settings;
    static int refusedWriteCount;
    static bool unreadableRateReported;
    static bool unreadableRateMessagePending;
    static QDir profileDir;
    static bool showoptionsonstart;
    static QString applicationPath;
    static RelaymoVersion ryVersion;
};

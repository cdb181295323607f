#pragma once

#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "AppSettings.h"
#include "Constants.h"

// A settings file of its own in a temporary working directory, so that a benchmark neither reads nor
// writes the user's profile: the database is the given file, nothing is logged, and the file is opened
// as a portable copy does, without a dated backup of it.
class BenchProfile
{
public:
    explicit BenchProfile(const QString &databasePath)
        : previousDir(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
        {
            QSettings ini(folder.filePath(gProfileFileName), QSettings::IniFormat);
            ini.setValue(gSettingProfile, gSettingProfile_Local);
            ini.setValue(gManagerPortable, true);
            ini.setValue(QStringLiteral("isLoggingActivated"), false);
            ini.setValue(QStringLiteral("sqliteDatabase"), QDir(previousDir).absoluteFilePath(databasePath));
            ini.sync();
        }
        AppSettings::Init();
    }
    ~BenchProfile()
    {
        AppSettings::reset();
        QDir::setCurrent(previousDir);
    }
    BenchProfile(const BenchProfile &) = delete;
    BenchProfile &operator=(const BenchProfile &) = delete;

    bool isValid() const
    {
        return folder.isValid();
    }

private:
    QTemporaryDir folder;
    QString previousDir;
};

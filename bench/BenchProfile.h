#pragma once

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "AppSettings.h"
#include "Constants.h"
#include "Seams.h"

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

namespace bench
{

// Modal questions answered without a person: every dialog rejected, every message box answered OK, no folder
// chosen.
inline void useHeadlessSeams()
{
    Seams::setDialogRunner([](QDialog &) { return 0; });
    Seams::setMessageBoxRunner([](QMessageBox &) { return int(QMessageBox::Ok); });
    Seams::setDirectoryChooser(
        [](QWidget *, const QString &, const QString &, QFileDialog::Options) { return QString(); });
}

} // namespace bench

#include "ExportManagerForm.h"

#include <filesystem>
#include <system_error>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QShowEvent>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "AppSettings.h"
#include "Constants.h"
#include "DBObjectManager.h"
#include "FormHelper.h"
#include "Logging.h"
#include "Seams.h"
#include "qobjecthelper.h"

QString ExportManagerForm::bundleOverride;
QString ExportManagerForm::siblingOverride;

namespace
{
const QString kTempConnection = QStringLiteral("TempConnection");
const QString kSourceConnection = QStringLiteral("ExportSourceConnection");
// Keys of the settings file, as AppSettings reads them.
const QString kUseSqlServerKey = QStringLiteral("useSqlServer");
const QString kSqliteDatabaseKey = QStringLiteral("sqliteDatabase");
const QString kLoggingPathKey = QStringLiteral("loggingPath");
const QString kAllUsers = QStringLiteral("All");
// Fixed row IDs: portable copies made earlier carry the same ones.
const QString kUseLoginID = QStringLiteral("{2c0bf098-017f-488a-b3a8-e7402da55c10}");
const QString kAdminPwdID = QStringLiteral("{f384415d-c471-4b0b-8d7e-2ea6bf9250cf}");
const QString kIsReadOnlyID = QStringLiteral("{595f5c7b-15f0-4c34-89d9-b16ac1da92a4}");

// The absolute path with every existing part resolved (links, "..", "."), so that two spellings of one folder
// compare equal whether or not the folder exists yet.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        missing.prepend(existing.mid(slash + 1));
        existing = existing.left(slash);
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    for (const QString &part : missing)
        resolved += (resolved.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return resolved;
}

bool liesInside(const QString &child, const QString &parent)
{
    if (child == parent)
        return false;
    if (parent == QLatin1String("/"))
        return true;
    return child.startsWith(parent + QLatin1Char('/'));
}

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A whole folder with everything in it; links stay links, permissions are kept (the program must stay executable).
bool copyFolder(const QString &source, const QString &target)
{
    std::error_code error;
    std::filesystem::copy(nativePath(source), nativePath(target),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks,
                          error);
    if (error) {
        Logging::LogError(QStringLiteral("RYM Export: Could not copy '%1' to '%2': %3")
                              .arg(source, target, QString::fromLocal8Bit(error.message().c_str())));
        return false;
    }
    return true;
}

// Where an older backup of the destination waits while an export runs.
QString previousBackupPath(const QString &database)
{
    const QFileInfo file(database);
    return file.dir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".bak.previous"));
}

bool removeEntry(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return true;
    if (entry.isDir() && !entry.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// Where the copy of the database is built; it takes the database's name only once protected, filled and checked.
QString buildingPath(const QString &database)
{
    const QFileInfo file(database);
    return file.dir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".export"));
}

// What an export that was killed may have left: the copy being built with its journal, and the name under which
// earlier versions made the copy before they protected it.
void removeLeftovers(const QString &database)
{
    const QString building = buildingPath(database);
    for (const QString &path :
         {building, building + QStringLiteral("-journal"), database + QStringLiteral(".partial")}) {
        if (!removeEntry(path))
            Logging::LogWarn(QStringLiteral("RYM Export: Could not remove '%1' left by an earlier export.").arg(path));
    }
}

bool logFailure(const QString &message)
{
    Logging::LogError(message);
    return false;
}

// Commits what succeeded, takes back what did not.
bool finishTransaction(QSqlDatabase &connection, bool succeeded)
{
    if (succeeded && !connection.commit()) {
        Logging::LogError(QStringLiteral("RYM Export: Could not commit: %1").arg(connection.lastError().text()));
        succeeded = false;
    }
    if (!succeeded)
        connection.rollback();
    return succeeded;
}

// The copy gets every table but the settings, of which only the database version goes with it: the others belong
// to the users of the database in use, and the copy's protection rows are already there.
bool copyTables(const QSqlDatabase &source, const QSqlDatabase &copy)
{
    for (const QString &table : DBObjectManager::getTableNames()) {
        if (table != QLatin1String("UserSetting") && !DBObjectManager::CopyTable(source, copy, table))
            return false;
    }
    QSqlQuery version(source);
    version.prepare(QStringLiteral("SELECT UniqueID, UserName, Name, Value FROM UserSetting WHERE Name = :version"));
    version.bindValue(QStringLiteral(":version"), gSettingDBVersion);
    if (!version.exec())
        return logFailure(version.lastError().text());
    QSqlQuery insert(copy);
    insert.prepare(QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) "
                                  "VALUES (:uniqueid, :username, :name, :value)"));
    while (version.next()) {
        insert.bindValue(QStringLiteral(":uniqueid"), version.value(0));
        insert.bindValue(QStringLiteral(":username"), version.value(1));
        insert.bindValue(QStringLiteral(":name"), version.value(2));
        insert.bindValue(QStringLiteral(":value"), version.value(3));
        if (!insert.exec())
            return logFailure(insert.lastError().text());
    }
    return true;
}
} // namespace

ExportManagerForm::ExportManagerForm(QWidget *parent)
    : QDialog(parent)
{
    {
        RYWaitCursor waitCursor;
        ui.setupUi(this);
    }
    geometryRestored = false;
    initialize();
}

void ExportManagerForm::setProgramLocations(const QString &applicationBundle, const QString &siblingTool)
{
    bundleOverride = applicationBundle;
    siblingOverride = siblingTool;
}

QString ExportManagerForm::applicationBundlePath()
{
    if (!bundleOverride.isEmpty())
        return bundleOverride;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../.."));
}

QString ExportManagerForm::siblingToolPath()
{
    if (!siblingOverride.isEmpty())
        return siblingOverride;
    return QDir(QCoreApplication::applicationDirPath()).filePath(gFileNameTransvera);
}

void ExportManagerForm::initialize()
{
    setWindowTitle(tr("Export manager"));
    // The form puts OK first; the program's dialogs keep OK last.
    ui.hlOKCancel->removeWidget(ui.pushButtonOK);
    ui.hlOKCancel->addWidget(ui.pushButtonOK);
    wireUpSignals();
    ui.labelConfirmPasswordMsg->hide();
    updateUI();
}

void ExportManagerForm::wireUpSignals()
{
    connect(ui.pushButtonBrowse, &QPushButton::clicked, this, &ExportManagerForm::pushButtonBrowse_clicked);
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &ExportManagerForm::pushButtonOK_clicked);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &ExportManagerForm::pushButtonCancel_clicked);
    connect(ui.lineEditDestination, &QLineEdit::textChanged, this, &ExportManagerForm::updateUI);
    connect(ui.lineEditPasswordConfirm, &QLineEdit::textChanged, this, &ExportManagerForm::updateUI);
    connect(ui.lineEditPassword, &QLineEdit::textChanged, this, &ExportManagerForm::updateUI);
}

void ExportManagerForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (geometryRestored)
        return;
    FormHelper::restoreState(this);
    geometryRestored = true;
}

void ExportManagerForm::closeEvent(QCloseEvent *event)
{
    FormHelper::storeState(this);
    QDialog::closeEvent(event);
}

void ExportManagerForm::pushButtonCancel_clicked()
{
    reject();
}

void ExportManagerForm::checkBoxUseCurrentPwd_CheckChanged()
{
    updateUI();
}

void ExportManagerForm::updateUI()
{
    const QString password = ui.lineEditPassword->text().trimmed();
    if (password.isEmpty()) {
        ui.pushButtonOK->setEnabled(false);
        return;
    }
    if (password == ui.lineEditPasswordConfirm->text().trimmed()) {
        ui.labelConfirmPasswordMsg->hide();
        ui.pushButtonOK->setEnabled(!ui.lineEditDestination->text().trimmed().isEmpty());
        return;
    }
    ui.pushButtonOK->setEnabled(false);
    ui.labelConfirmPasswordMsg->show();
}

void ExportManagerForm::pushButtonBrowse_clicked()
{
    const QString chosen =
        Seams::getExistingDirectory(this, tr("Open destination folder"), QDir::currentPath(), QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        ui.lineEditDestination->setText(QDir::toNativeSeparators(chosen));
}

void ExportManagerForm::inform(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, tr("Relaymo Manager"), text, QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}

bool ExportManagerForm::checkForm()
{
    const QString destination = ui.lineEditDestination->text().trimmed();
    QDir().mkpath(destination);
    return QFileInfo(destination).isDir();
}

QString ExportManagerForm::refusalOf(const QString &destination) const
{
    struct Place
    {
        QString path;
        // A folder below the working directory touches none of the files the start reads there; and a program
        // started from the desktop has the root folder as its working directory, below which everything lies.
        bool refuseInside;
        QString name;
    };
    QList<Place> places = {
        {QDir::currentPath(), false, tr("the working directory")},
        {AppSettings::getProfileDir().absolutePath(), true, tr("the profile folder")},
        {applicationBundlePath(), true, tr("the running Relaymo Manager")},
        {siblingToolPath(), true, tr("the running Relaymo Manager")},
    };
    if (!AppSettings::getUseSqlServer())
        places.append({QFileInfo(AppSettings::getSQLiteDatabase()).absolutePath(), true,
                       tr("the folder of the database in use")});

    const QString target = resolvedPath(destination);
    for (const Place &place : places) {
        const QString path = resolvedPath(place.path);
        if (target == path || liesInside(path, target) || (place.refuseInside && liesInside(target, path)))
            return place.name;
    }
    return QString();
}

void ExportManagerForm::pushButtonOK_clicked()
{
    const QString destination = ui.lineEditDestination->text().trimmed();
    const QDir folder(destination);
    const QDir portableProduct(folder.path() + QLatin1Char('/') + gRelaymoPortableDirNew);

    // Refused before anything is written: a digest of such a password would match other passwords.
    if (AppSettings::adminPwdDigest(ui.lineEditPassword->text()).isNull()) {
        Logging::LogError(QStringLiteral("RYM Export: The password holds characters outside Latin-1."));
        inform(QMessageBox::Warning,
               tr("The administrative password may only hold characters of the Latin-1 character set. "
                  "Please choose another password."));
        return;
    }
    const QString refused = refusalOf(destination);
    if (!refused.isEmpty()) {
        Logging::LogError(QStringLiteral("RYM Export: Destination refused: '%1' is, holds or lies inside %2.")
                              .arg(destination, refused));
        inform(QMessageBox::Warning,
               tr("Relaymo Manager cannot be exported to this folder: it is, holds or lies inside %1, and the "
                  "export would overwrite files in use.\n\nPlease choose a different destination.")
                   .arg(refused));
        return;
    }
    if (!checkForm()) {
        inform(QMessageBox::Information, tr("Please check your input."));
        return;
    }
    if (!ui.readOnly->isChecked())
        inform(QMessageBox::Information,
               tr("You chose to export read-and-write. (not read-only)\n\nPlease note that you can not reimport "
                  "changes made to your exported database!"));

    if (!exportManager(folder)) {
        inform(QMessageBox::Warning, tr("Export not successful!"));
        return;
    }
    inform(QMessageBox::Information,
           tr("Relaymo Manager successfully exported!\n\nCopy Relaymo Portable to the following location to use it "
              "with your exported Relaymo Manager Portable:\n%1")
               .arg(QDir::cleanPath(portableProduct.absolutePath())));
    accept();
}

bool ExportManagerForm::exportManager(QDir destination)
{
    RYWaitCursor waitCursor;
    Logging::LogInfo(QStringLiteral("RYM Export: Exporting Relaymo Manager (Portable)..."));
    if (!destination.exists())
        return false;

    databaseStep = DatabaseStep();
    if (!exportDatabase(destination)) {
        undoDatabase();
        return false;
    }
    // A destination without its program or settings is no portable copy: such a failure is one of the export.
    if (!copyBundle(applicationBundlePath(), destination, gFileNameRYManager) ||
        !copyBundle(siblingToolPath(), destination, gFileNameTransvera) || !exportSettings(destination)) {
        undoDatabase();
        return false;
    }
    emit progressed(QStringLiteral("settings written"));
    finishDatabase();
    return true;
}

bool ExportManagerForm::copyBundle(const QString &source, const QDir &destination, const QString &name)
{
    if (!QFileInfo(source).isDir()) {
        Logging::LogError(QStringLiteral("RYM Export: Could not find '%1'.").arg(source));
        return false;
    }
    // Copied under a passing name first, so that a copy that breaks off leaves the earlier one in place.
    const QString staging = destination.filePath(QLatin1Char('.') + name + QStringLiteral(".partial"));
    const QString target = destination.filePath(name);
    removeEntry(staging);
    if (!copyFolder(source, staging)) {
        removeEntry(staging);
        return false;
    }
    if (!removeEntry(target) || !QFile::rename(staging, target)) {
        Logging::LogError(QStringLiteral("RYM Export: Could not replace '%1'.").arg(target));
        removeEntry(staging);
        return false;
    }
    return true;
}

bool ExportManagerForm::exportDatabase(QDir destination)
{
    const QString target = destination.filePath(gDatabaseFileName);
    const QString building = buildingPath(target);
    removeLeftovers(target);
    if (!buildCopy(building)) {
        removeEntry(building);
        return false;
    }
    emit progressed(QStringLiteral("database checked"));
    return putInPlace(building, target);
}

bool ExportManagerForm::buildCopy(const QString &building)
{
    // The protection is committed before any data arrives: whatever state a killed export leaves the file in,
    // it holds the login rows or no data at all.
    if (!DBObjectManager::CreateDatabaseSQLite(building, false))
        return logFailure(QStringLiteral("RYM Export: CreateDatabaseSQLite: Could not create database."));
    emit progressed(QStringLiteral("database created"));
    bool succeeded = false;
    {
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kTempConnection);
        copy.setDatabaseName(building);
        if (!copy.open()) {
            Logging::LogError(QStringLiteral("RYM Export: Could not connect to tmp database"));
        } else if (protect(copy)) {
            emit progressed(QStringLiteral("database protected"));
            succeeded = copyData(copy);
        }
        copy.close();
    }
    QSqlDatabase::removeDatabase(kTempConnection);
    if (!succeeded)
        return false;
    emit progressed(QStringLiteral("data copied"));
    QString problem;
    if (!DBObjectManager::CheckSQLite(building, &problem))
        return logFailure(QStringLiteral("RYM Export: The copy of the database fails its check: %1").arg(problem));
    return true;
}

bool ExportManagerForm::protect(QSqlDatabase &copy)
{
    const QString digest = AppSettings::adminPwdDigest(ui.lineEditPassword->text());
    auto insert = [&copy](const QString &uniqueId, const QString &name, const QVariant &value) {
        QSqlQuery query(copy);
        query.prepare(QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) "
                                     "VALUES (:uniqueid, :username, :name, :value)"));
        query.bindValue(QStringLiteral(":uniqueid"), uniqueId);
        query.bindValue(QStringLiteral(":username"), kAllUsers);
        query.bindValue(QStringLiteral(":name"), name);
        query.bindValue(QStringLiteral(":value"), value);
        if (query.exec())
            return true;
        Logging::LogError(query.lastError().text());
        return false;
    };
    copy.transaction();
    const bool inserted = insert(kUseLoginID, gSettingUseLogin, 1) && insert(kAdminPwdID, gSettingAdminPwd, digest) &&
                          insert(kIsReadOnlyID, gSettingIsReadOnly, ui.readOnly->isChecked() ? 1 : 0);
    return finishTransaction(copy, inserted);
}

bool ExportManagerForm::copyData(QSqlDatabase &copy)
{
    if (AppSettings::getUseSqlServer())
        return copyDataFrom(DBObjectManager::current()->getDB(), copy);
    const QString path = AppSettings::getSQLiteDatabase();
    if (!QFileInfo::exists(path))
        return logFailure(QStringLiteral("RYM Export: Source database does not exist."));
    bool copied = false;
    {
        QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSourceConnection);
        source.setDatabaseName(path);
        source.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_READONLY"));
        if (source.open()) {
            // One read transaction over all tables: another user may be writing the shared file right now.
            copied = source.transaction() && copyDataFrom(source, copy);
            source.rollback();
        } else {
            Logging::LogError(
                QStringLiteral("RYM Export: Could not open '%1': %2").arg(path, source.lastError().text()));
        }
        source.close();
    }
    QSqlDatabase::removeDatabase(kSourceConnection);
    return copied;
}

bool ExportManagerForm::copyDataFrom(const QSqlDatabase &source, QSqlDatabase &copy)
{
    copy.transaction();
    if (finishTransaction(copy, copyTables(source, copy)))
        return true;
    return logFailure(QStringLiteral("RYM Export: Could not copy database to tmp file"));
}

bool ExportManagerForm::putInPlace(const QString &building, const QString &target)
{
    const QString backup = target + QStringLiteral(".bak");
    databaseStep.target = target;
    const QFileInfo earlier(target);
    // An empty file is no database: it neither becomes the backup nor pushes the older one out.
    if (earlier.exists() && earlier.size() == 0 && !QFile::remove(target))
        return failInPlace(building, QStringLiteral("RYM Export: Could not delete old database. Please delete "
                                                    "manually, or choose a different destination."));
    if (QFileInfo::exists(target)) {
        // The older backup is only set aside until the export has succeeded, so that a failed one loses nothing.
        const QString previous = previousBackupPath(target);
        removeEntry(previous);
        if (QFileInfo::exists(backup) && !QFile::rename(backup, previous))
            return failInPlace(building, QStringLiteral("RYM Export: Could not delete old database. Please delete "
                                                        "manually, or choose a different destination."));
        databaseStep.backupSetAside = QFileInfo::exists(previous);
        if (!QFile::rename(target, backup))
            return failInPlace(building, QStringLiteral("RYM Export: Could not rename old database. Please delete "
                                                        "manually, or choose a different destination."));
        databaseStep.movedAside = true;
    }
    if (QFileInfo::exists(target) || !QFile::rename(building, target))
        return failInPlace(building, QStringLiteral("RYM Export: Could not put the copy of the database in place "
                                                    "as '%1'.").arg(target));
    databaseStep.created = true;
    emit progressed(QStringLiteral("database in place"));
    return true;
}

bool ExportManagerForm::failInPlace(const QString &building, const QString &message)
{
    Logging::LogError(message);
    removeEntry(building);
    return false;
}

bool ExportManagerForm::exportSettings(QDir destination)
{
    const QString path = destination.filePath(gProfileFileName);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(gSettingProfile, gSettingProfile_Local);
    settings.setValue(gFirstStart, false);
    settings.setValue(gManagerPortable, true);
    // A settings file already in the destination may name another database, a server or a log folder elsewhere;
    // the copy opens its own file and writes nothing outside its folder.
    settings.setValue(kUseSqlServerKey, false);
    settings.setValue(kSqliteDatabaseKey, gDatabaseFileName);
    settings.remove(kLoggingPathKey);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        Logging::LogError(QStringLiteral("RYM Export: Could not write the settings file '%1'.").arg(path));
        return false;
    }
    return true;
}

void ExportManagerForm::undoDatabase()
{
    const DatabaseStep step = databaseStep;
    databaseStep = DatabaseStep();
    if (step.target.isEmpty())
        return;
    // A copy that an export failing later had put in place goes, so that the earlier database takes its name back.
    if (step.created && QFileInfo::exists(step.target) && !QFile::remove(step.target))
        Logging::LogError(QStringLiteral("RYM Export: Could not remove the unfinished copy '%1'.").arg(step.target));
    const QString backup = step.target + QStringLiteral(".bak");
    if (step.movedAside && !QFileInfo::exists(step.target) && !QFile::rename(backup, step.target))
        Logging::LogError(QStringLiteral("RYM Export: Could not put the earlier database '%1' back.").arg(backup));
    const QString previous = previousBackupPath(step.target);
    if (step.backupSetAside && !QFileInfo::exists(backup) && !QFile::rename(previous, backup))
        Logging::LogError(QStringLiteral("RYM Export: Could not put the earlier backup '%1' back.").arg(previous));
}

void ExportManagerForm::finishDatabase()
{
    if (databaseStep.backupSetAside && !removeEntry(previousBackupPath(databaseStep.target)))
        Logging::LogWarn(QStringLiteral("RYM Export: Could not delete the older backup '%1'.")
                             .arg(previousBackupPath(databaseStep.target)));
    databaseStep = DatabaseStep();
}

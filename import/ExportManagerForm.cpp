#include "ExportManagerForm.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>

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

// A hidden name beside a file or folder of the destination, for a passing state of it.
QString passingPath(const QString &path, const QString &suffix)
{
    const QFileInfo file(path);
    return file.dir().filePath(QLatin1Char('.') + file.fileName() + suffix);
}

// Where an older backup of the destination waits while an export runs.
QString previousBackupPath(const QString &database)
{
    return passingPath(database, QStringLiteral(".bak.previous"));
}

bool entryExists(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// Where an earlier bundle waits while the new one is renamed in, where the system cannot swap the two.
QString setAsidePath(const QString &bundle)
{
    return passingPath(bundle, QStringLiteral(".previous"));
}

// An export killed between setting an earlier bundle aside and renaming the new one in left the copy without it:
// the earlier bundle takes its name back before anything else is written.
void takeBackBundle(const QString &bundle)
{
    const QString setAside = setAsidePath(bundle);
    if (entryExists(bundle) || !entryExists(setAside))
        return;
    if (!QFile::rename(setAside, bundle))
        Logging::LogError(QStringLiteral("RYM Export: Could not put the earlier '%1' back.").arg(setAside));
}

// Renames in one step, over an existing file of the new name as well (which QFile::rename refuses).
bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    if (error) {
        Logging::LogError(QStringLiteral("RYM Export: Could not rename '%1' to '%2': %3")
                              .arg(from, to, QString::fromLocal8Bit(error.message().c_str())));
        return false;
    }
    return true;
}

// Swaps two entries in one step where the system offers it, so that neither name ever stands empty.
bool exchangeEntries(const QString &first, const QString &second)
{
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    return ::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                       QFile::encodeName(second).constData(), RENAME_EXCHANGE) == 0;
#else
    Q_UNUSED(first);
    Q_UNUSED(second);
    return false;
#endif
}

// Gives the database a second name as the backup while it keeps its own, so that the copy can replace it in one
// step. A hard link costs nothing; a filesystem without links (the FAT of many sticks) gets a copy, made whole
// under a passing name first.
bool keepAsBackup(const QString &database, const QString &backup)
{
    std::error_code error;
    std::filesystem::create_hard_link(nativePath(database), nativePath(backup), error);
    if (!error)
        return true;
    const QString copying = passingPath(backup, QStringLiteral(".copy"));
    QFile::remove(copying);
    if (QFile::copy(database, copying) && QFileInfo(copying).size() == QFileInfo(database).size() &&
        QFile::rename(copying, backup))
        return true;
    QFile::remove(copying);
    return false;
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

// What an export that was killed may have left: the copy being built with its journal, the new file (and journal)
// that the creation of that copy builds under a name of its own, an unfinished copy of the backup, and the name
// under which earlier versions made the copy before they protected it. An older backup set aside goes back to its
// name when the backup is missing, as if that export had not begun.
void removeLeftovers(const QString &database)
{
    const QString building = buildingPath(database);
    QStringList leftovers = {building, building + QStringLiteral("-journal"), database + QStringLiteral(".partial"),
                             passingPath(database + QStringLiteral(".bak"), QStringLiteral(".copy"))};
    const QFileInfo built(building);
    const QStringList created = built.dir().entryList(
        {built.fileName() + QStringLiteral(".*.new"), built.fileName() + QStringLiteral(".*.new-journal")},
        QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : created)
        leftovers << built.dir().filePath(name);
    const QString backup = database + QStringLiteral(".bak");
    const QString previous = previousBackupPath(database);
    if (entryExists(previous) && (entryExists(backup) || !QFile::rename(previous, backup)))
        leftovers << previous;
    for (const QString &path : leftovers) {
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

    for (const QString &bundle : {gFileNameRYManager, gFileNameTransvera})
        takeBackBundle(destination.filePath(bundle));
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
    const QString setAside = setAsidePath(target);
    removeEntry(setAside);
    removeEntry(staging);
    if (!copyFolder(source, staging)) {
        removeEntry(staging);
        return false;
    }
    emit progressed(name + QStringLiteral(" copied"));
    QString earlier;
    if (!replaceBundle(staging, target, setAside, &earlier)) {
        Logging::LogError(QStringLiteral("RYM Export: Could not replace '%1'.").arg(target));
        removeEntry(staging);
        return false;
    }
    emit progressed(name + QStringLiteral(" in place"));
    if (!earlier.isEmpty() && !removeEntry(earlier))
        Logging::LogWarn(QStringLiteral("RYM Export: Could not remove the earlier bundle '%1'.").arg(earlier));
    return true;
}

bool ExportManagerForm::replaceBundle(const QString &staging, const QString &target, const QString &setAside,
                                      QString *earlier)
{
    if (!entryExists(target))
        return renameOver(staging, target);
    // A folder cannot be renamed over a folder that holds anything. Swapped in one step, the copy has a program at
    // every moment; without the swap the earlier bundle keeps a name of its own until the new one is in place.
    if (exchangeEntries(staging, target)) {
        *earlier = staging;
        return true;
    }
    if (!renameOver(target, setAside))
        return false;
    emit progressed(QFileInfo(target).fileName() + QStringLiteral(" set aside"));
    if (renameOver(staging, target)) {
        *earlier = setAside;
        return true;
    }
    renameOver(setAside, target);
    return false;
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
        source.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(Seams::lockWaitMs()));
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
    // An empty file is no database: it neither becomes the backup nor pushes the older one out; the copy replaces it.
    if (entryExists(target) && !(earlier.isFile() && earlier.size() == 0)) {
        // The older backup is only set aside until the export has succeeded, so that a failed one loses nothing.
        const QString previous = previousBackupPath(target);
        removeEntry(previous);
        if (entryExists(backup) && !QFile::rename(backup, previous))
            return failInPlace(building, QStringLiteral("RYM Export: Could not delete old database. Please delete "
                                                        "manually, or choose a different destination."));
        databaseStep.backupSetAside = entryExists(previous);
        // The earlier database keeps its own name until the copy replaces it in one step: an export killed at any
        // moment leaves the copy a database to start with.
        if (!keepAsBackup(target, backup))
            return failInPlace(building, QStringLiteral("RYM Export: Could not rename old database. Please delete "
                                                        "manually, or choose a different destination."));
        databaseStep.backupKept = true;
        emit progressed(QStringLiteral("earlier database kept"));
    }
    if (!renameOver(building, target))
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
    const QString backup = step.target + QStringLiteral(".bak");
    if (step.created && step.backupKept) {
        // The earlier database takes its name back in one step, over the copy that an export failing later had put
        // in place.
        if (!renameOver(backup, step.target))
            Logging::LogError(QStringLiteral("RYM Export: Could not put the earlier database '%1' back.").arg(backup));
    } else if (step.created) {
        if (!QFile::remove(step.target))
            Logging::LogError(
                QStringLiteral("RYM Export: Could not remove the unfinished copy '%1'.").arg(step.target));
    } else if (step.backupKept && !QFile::remove(backup)) {
        // The earlier database never left its name; the backup was only its second name.
        Logging::LogError(QStringLiteral("RYM Export: Could not remove the backup '%1' of an export that failed.")
                              .arg(backup));
    }
    const QString previous = previousBackupPath(step.target);
    if (step.backupSetAside && !entryExists(backup) && !QFile::rename(previous, backup))
        Logging::LogError(QStringLiteral("RYM Export: Could not put the earlier backup '%1' back.").arg(previous));
}

void ExportManagerForm::finishDatabase()
{
    if (databaseStep.backupSetAside && !removeEntry(previousBackupPath(databaseStep.target)))
        Logging::LogWarn(QStringLiteral("RYM Export: Could not delete the older backup '%1'.")
                             .arg(previousBackupPath(databaseStep.target)));
    databaseStep = DatabaseStep();
}

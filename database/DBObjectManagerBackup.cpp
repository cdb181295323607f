// Dated copies of the SQLite file beside it: a new one when the newest is two or more days old, at most three;
// the oldest go only after a new copy was made and checked.

#include "DBObjectManager.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "Constants.h"
#include "Logging.h"
#include "Seams.h"

namespace
{
const QString kBackupConnection = QStringLiteral("BackupConnection");
const QString kCheckConnection = QStringLiteral("BackupCheckConnection");

// SQLite's result codes (the low byte of an extended code) for a file that is damaged or no database at all, and for
// a statement that another user's lock refused.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

int primaryCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

bool isDamage(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

bool isLock(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

// Why a look at a file could not run, beside its words: SQLite found the file damaged or no database at all, or
// another user's lock refused a statement (lock then holds the refusal).
struct LookFailure
{
    bool damaged = false;
    QSqlError lock;

    void note(const QSqlError &error)
    {
        damaged = isDamage(error);
        if (isLock(error))
            lock = error;
    }
};

// SQLite's own quick check of an open file, or of the given tables and their indexes: one row "ok" per statement
// when nothing is wrong. failure tells a file found damaged from a check that could not run (a lock held too long,
// a failed read).
bool passesQuickCheck(const QSqlDatabase &connection, QString *problem, LookFailure *failure = nullptr,
                      const QStringList &tables = {})
{
    QStringList statements;
    for (const QString &table : tables)
        statements << QStringLiteral("PRAGMA quick_check(%1)").arg(table);
    if (tables.isEmpty())
        statements << QStringLiteral("PRAGMA quick_check");
    QSqlQuery query(connection);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            *problem = query.lastError().text();
            if (failure)
                failure->note(query.lastError());
            return false;
        }
        if (!query.next()) {
            *problem = QStringLiteral("no result");
            return false;
        }
        const QString first = query.value(0).toString();
        if (first != QLatin1String("ok") || query.next()) {
            *problem = first;
            if (failure)
                failure->damaged = true;
            return false;
        }
    }
    return true;
}

// The tables a start reads before the window shows: all of the schema's but the connections and the change log,
// which grow with every session and make up nearly all of a large file. Only names of our schema are ever put
// into a statement; the list is read from the file so that a database of an older version is checked as well.
bool startTables(const QSqlDatabase &connection, QStringList *tables, QString *problem, LookFailure *failure)
{
    static const QStringList kStartTables = {
        QStringLiteral("PartnerGroup"),  QStringLiteral("Partner"),        QStringLiteral("Relaymo"),
        QStringLiteral("RemoteDesktop"), QStringLiteral("CustomFieldDesc"), QStringLiteral("CustomField"),
        QStringLiteral("RelaymoMode"),   QStringLiteral("RelaymoQuality"), QStringLiteral("Currency"),
        QStringLiteral("UserSetting")};
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
        *problem = query.lastError().text();
        failure->note(query.lastError());
        return false;
    }
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (kStartTables.contains(name))
            *tables << name;
    }
    return true;
}

// The program's schema: an empty file, or one that lost its tables, passes SQLite's check but holds no database
// of ours, and must never stand in for one.
bool holdsSchema(const QSqlDatabase &connection, QString *problem)
{
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='Partner'")) ||
        !query.next() || query.value(0).toInt() == 0) {
        *problem = QStringLiteral("no table Partner");
        return false;
    }
    const bool prepared = query.prepare(QStringLiteral("SELECT COUNT(*) FROM UserSetting WHERE Name=:name"));
    query.bindValue(QStringLiteral(":name"), gSettingDBVersion);
    if (!prepared || !query.exec() || !query.next() || query.value(0).toInt() == 0) {
        *problem = QStringLiteral("no database version");
        return false;
    }
    return true;
}

// Opens an SQLite file read-only for one look; false with the reason when it cannot be opened or fails the look.
bool inspectFile(const QString &path, const std::function<bool(const QSqlDatabase &)> &look, QString *problem)
{
    bool passed = false;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheckConnection);
        connection.setDatabaseName(path);
        connection.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(Seams::lockWaitMs()));
        if (connection.open())
            passed = look(connection);
        else
            *problem = connection.lastError().text();
        connection.close();
    }
    QSqlDatabase::removeDatabase(kCheckConnection);
    return passed;
}

bool checkCopy(const QString &path, QString *problem)
{
    return inspectFile(
        path,
        [problem](const QSqlDatabase &connection) {
            return passesQuickCheck(connection, problem) && holdsSchema(connection, problem);
        },
        problem);
}

// A consistent copy made by SQLite itself, so that a file another user is writing is copied whole. It is
// made under a temporary name and takes the backup's name only once it passed SQLite's check and holds the
// schema: a failed, damaged or empty copy never stands where a good backup is expected. A database that fails
// its own check is not copied at all. An existing file of the backup's name is never replaced. A copy that another
// user's lock kept from reading the source sets failure's lock instead of the warning.
bool copyDatabase(const QString &source, const QString &target, LookFailure *failure)
{
    if (QFileInfo::exists(target))
        return false;
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    bool copied = false;
    QString problem;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBackupConnection);
        connection.setDatabaseName(source);
        connection.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(Seams::lockWaitMs()));
        if (!connection.open()) {
            problem = connection.lastError().text();
        } else if (!passesQuickCheck(connection, &problem, failure)) {
            problem = QStringLiteral("the database fails its check: ") + problem;
        } else {
            QSqlQuery query(connection);
            copied = query.exec(QStringLiteral("VACUUM INTO '%1'").arg(QString(partial).replace(
                QLatin1Char('\''), QStringLiteral("''"))));
            if (!copied) {
                problem = query.lastError().text();
                failure->note(query.lastError());
            }
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(kBackupConnection);
    if (copied && !checkCopy(partial, &problem)) {
        copied = false;
        problem = QStringLiteral("the copy fails its check: ") + problem;
    }
    if (copied && !QFile::rename(partial, target)) {
        copied = false;
        problem = QStringLiteral("the copy could not be named '%1'").arg(target);
    }
    if (!copied) {
        QFile::remove(partial);
        if (!failure->lock.isValid())
            Logging::LogWarn(
                QStringLiteral("Backup of the database failed; the older backups are kept: %1").arg(problem));
    }
    return copied;
}

QRegularExpression backupNamePattern(const QString &databaseName)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(databaseName) +
                              QStringLiteral("\\.(\\d{4}-\\d{2}-\\d{2})\\.bak$"));
}

QStringList backupNames(const QDir &folder, const QRegularExpression &backupName)
{
    QStringList backups;
    for (const QString &entry : folder.entryList(QDir::Files, QDir::Name)) {
        if (backupName.match(entry).hasMatch())
            backups << entry;
    }
    return backups;
}
// Whether a new copy is due beside these backups (oldest first): none yet, or the newest two or more days old.
bool copyDue(const QStringList &backups, const QRegularExpression &backupName)
{
    if (backups.isEmpty())
        return true;
    const QDate newest = QDate::fromString(backupName.match(backups.last()).captured(1), Qt::ISODate);
    return !newest.isValid() || newest.daysTo(Seams::currentDateTime().date()) >= 2;
}
} // namespace

void DBObjectManager::BackupSQLite(const QString &path, QSqlError *lock)
{
    const QFileInfo database(path);
    const QDir folder(database.absolutePath());
    const QString name = database.fileName();
    const QRegularExpression backupName = backupNamePattern(name);
    const QStringList backups = backupNames(folder, backupName);

    const QDate today = Seams::currentDateTime().date();
    const bool makeCopy = copyDue(backups, backupName);
    // Old backups make room only for a new copy that was made and checked.
    const QString copy = name + QLatin1Char('.') + today.toString(Qt::ISODate) + QStringLiteral(".bak");
    LookFailure failure;
    const bool copyFailed = makeCopy && !copyDatabase(path, folder.filePath(copy), &failure);
    if (lock)
        *lock = failure.lock;
    if (copyFailed)
        return;
    const qsizetype toDelete = backups.size() - (makeCopy ? 2 : 3);
    for (qsizetype i = 0; i < toDelete; ++i)
        QFile::remove(folder.filePath(backups.at(i)));
}

QStringList DBObjectManager::SQLiteBackups(const QString &path)
{
    const QFileInfo database(path);
    const QDir folder(database.absolutePath());
    QStringList paths;
    for (const QString &backup : backupNames(folder, backupNamePattern(database.fileName())))
        paths << folder.filePath(backup);
    return paths;
}

QString DBObjectManager::newestSQLiteBackup(const QString &path)
{
    const QStringList backups = SQLiteBackups(path);
    for (auto backup = backups.crbegin(); backup != backups.crend(); ++backup) {
        QString problem;
        const auto look = [&problem](const QSqlDatabase &connection) { return holdsSchema(connection, &problem); };
        if (inspectFile(*backup, look, &problem))
            return *backup;
    }
    return QString();
}

bool DBObjectManager::isBackupDue(const QString &path)
{
    const QFileInfo database(path);
    const QRegularExpression backupName = backupNamePattern(database.fileName());
    return copyDue(backupNames(QDir(database.absolutePath()), backupName), backupName);
}

bool DBObjectManager::isDamagedSQLite(const QString &path, bool whole, QString *problem, QSqlError *lock)
{
    LookFailure failure;
    const auto look = [problem, whole, &failure](const QSqlDatabase &connection) {
        QStringList tables;
        if (!whole && !startTables(connection, &tables, problem, &failure))
            return false;
        return passesQuickCheck(connection, problem, &failure, tables);
    };
    if (inspectFile(path, look, problem))
        return false;
    *lock = failure.lock;
    if (!failure.damaged && !lock->isValid())
        Logging::LogWarn(QStringLiteral("The database '%1' could not be checked: %2").arg(path, *problem));
    return failure.damaged;
}

bool DBObjectManager::holdsNoTableOfOurs(const QString &path, QSqlError *lock)
{
    LookFailure failure;
    const auto look = [&failure](const QSqlDatabase &connection) {
        const QStringList ours = getTableNames();
        QSqlQuery query(connection);
        if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
            failure.note(query.lastError());
            return false;
        }
        while (query.next()) {
            // SQLite takes table names in any case.
            if (ours.contains(query.value(0).toString(), Qt::CaseInsensitive))
                return false;
        }
        QString problem;
        return !query.lastError().isValid() && passesQuickCheck(connection, &problem, &failure);
    };
    QString problem;
    const bool none = inspectFile(path, look, &problem);
    *lock = failure.lock;
    return none;
}

bool DBObjectManager::isDamageError(const QSqlError &error)
{
    return isDamage(error);
}

bool DBObjectManager::isSQLiteLock(const QSqlError &error)
{
    return isLock(error);
}

bool DBObjectManager::CheckSQLite(const QString &path, QString *problem)
{
    return checkCopy(path, problem);
}

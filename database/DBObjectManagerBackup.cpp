// Dated copies of the SQLite file beside it: a new one when the newest is two or more days old, at most three.

#include "DBObjectManager.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "Logging.h"
#include "Seams.h"

namespace
{
const QString kBackupConnection = QStringLiteral("BackupConnection");

// A consistent copy made by SQLite itself, so that a file another user is writing is copied whole.
// SQLite refuses to write over an existing file, so a copy of the same name is never replaced.
bool copyDatabase(const QString &source, const QString &target)
{
    bool copied = false;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBackupConnection);
        connection.setDatabaseName(source);
        connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_READONLY"));
        if (connection.open()) {
            QSqlQuery query(connection);
            copied = query.exec(QStringLiteral("VACUUM INTO '%1'").arg(QString(target).replace(
                QLatin1Char('\''), QStringLiteral("''"))));
            if (!copied)
                Logging::LogWarn(QStringLiteral("Backup of the database failed: %1").arg(query.lastError().text()));
            connection.close();
        }
    }
    QSqlDatabase::removeDatabase(kBackupConnection);
    return copied;
}
} // namespace

void DBObjectManager::BackupSQLite(const QString &path)
{
    const QFileInfo database(path);
    const QDir folder(database.absolutePath());
    const QString name = database.fileName();
    const QRegularExpression backupName(QStringLiteral("^") + QRegularExpression::escape(name) +
                                        QStringLiteral("\\.(\\d{4}-\\d{2}-\\d{2})\\.bak$"));

    QStringList backups;
    for (const QString &entry : folder.entryList(QDir::Files, QDir::Name)) {
        if (backupName.match(entry).hasMatch())
            backups << entry;
    }

    const QDate today = Seams::currentDateTime().date();
    bool makeCopy = true;
    qsizetype toDelete = 0;
    if (!backups.isEmpty()) {
        const QDate newest =
            QDate::fromString(backupName.match(backups.last()).captured(1), Qt::ISODate);
        makeCopy = !newest.isValid() || newest.daysTo(today) >= 2;
        toDelete = backups.size() - (makeCopy ? 2 : 3);
    }
    for (qsizetype i = 0; i < toDelete; ++i)
        QFile::remove(folder.filePath(backups.at(i)));
    if (makeCopy)
        copyDatabase(path, folder.filePath(name + QLatin1Char('.') + today.toString(Qt::ISODate) + QStringLiteral(".bak")));
}

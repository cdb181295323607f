#include "ChangeLog.h"

#include <optional>

#include <QSqlError>
#include <QSqlRecord>

#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "Logging.h"
#include "NativeAPI.h"
#include "Seams.h"
#include "SqlDateTime.h"

QString ChangeLog::userName;
QDateTime ChangeLog::modified;

namespace
{
// UserName is NOT NULL, and a null QString would bind SQL NULL.
QString currentUserName()
{
    const QString name = NativeAPI::getEnvironmentUserName();
    return name.isNull() ? QString(QLatin1String("")) : name;
}
} // namespace

void ChangeLog::WriteLog()
{
    DBObjectManager *manager = DBObjectManager::current();
    // Work that was rolled back did not happen: other users would reload for nothing.
    if (manager->transactionFailed())
        return;
    // Both statements as one, joining the caller's transaction: a half-written marker would leave the table
    // empty. Inside a transaction a failed statement is not retried (a reconnect would end it) but ends the
    // operation, whose work then is not kept either.
    DBTransaction transaction;
    std::optional<QSqlQuery> ownClear;
    QSqlQuery &clear = manager->preparedQuery(QStringLiteral("DELETE FROM ChangeLog"), ownClear);
    if (!DBObjectManager::ExecQueryAndRetry(clear, QStringLiteral("DBObjectBase")))
        return;

    std::optional<QSqlQuery> ownInsert;
    QSqlQuery &insert = manager->preparedQuery(
        QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName , DateModified ) VALUES ( :uuid , :name , :date )"),
        ownInsert);
    insert.bindValue(QStringLiteral(":uuid"), uuidText(QUuid::createUuid()));
    insert.bindValue(QStringLiteral(":name"), currentUserName());
    insert.bindValue(QStringLiteral(":date"), SqlDateTime::bindValue(Seams::currentDateTime()));
    DBObjectManager::ExecQueryAndRetry(insert, QStringLiteral("Partner"));
}

bool ChangeLog::Changes()
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM ChangeLog "));
    if (!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Changelog")) || !query.next())
        return false;

    const QSqlRecord record = query.record();
    const QString writer = record.value(QStringLiteral("UserName")).toString();
    const QDateTime time =
        SqlDateTime::fromSqlValue(record.value(QStringLiteral("DateModified")), Qt::LocalTime);

    // Nothing is known of the writes before the program started: the first poll only learns the state.
    if (modified.isNull() && userName.isEmpty()) {
        userName = writer;
        modified = time;
    }

    bool changed = false;
    if (writer == currentUserName())
        changed = false;
    else if (writer == userName)
        changed = modified.secsTo(time) != 0;
    else
        changed = modified.secsTo(Seams::currentDateTime()) != 0;

    userName = writer;
    modified = time;
    return changed;
}

void ChangeLog::reset()
{
    userName.clear();
    modified = QDateTime();
}

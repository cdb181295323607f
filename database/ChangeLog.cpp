#include "ChangeLog.h"

#include <QSqlError>
#include <QSqlRecord>

#include "DBObjectManager.h"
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
    // Run directly, without the retry: a reconnect would end the caller's transaction.
    QSqlQuery clear = DBObjectManager::current()->getNewQuery();
    if (!clear.exec(QStringLiteral("DELETE FROM ChangeLog")))
        Logging::LogError(QStringLiteral("DBObjectBase: ") + clear.lastError().text());

    QSqlQuery insert = DBObjectManager::current()->getNewQuery();
    insert.prepare(QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName , DateModified ) "
                                  "VALUES ( :uuid , :name , :date )"));
    insert.bindValue(QStringLiteral(":uuid"), uuidText(QUuid::createUuid()));
    insert.bindValue(QStringLiteral(":name"), currentUserName());
    insert.bindValue(QStringLiteral(":date"), SqlDateTime::bindValue(Seams::currentDateTime()));
    if (!insert.exec())
        Logging::LogError(QStringLiteral("Partner: ") + insert.lastError().text());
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

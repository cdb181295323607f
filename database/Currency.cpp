#include "Currency.h"

#include <QSqlRecord>

#include "DBObjectManager.h"
#include "RecordColumns.h"

namespace
{
const QString kTag = QStringLiteral("Currency");
} // namespace

Currency::Currency() = default;

void Currency::Load(const QSqlQuery &query)
{
    const QSqlRecord row = query.record();
    ID = columnValue(row, QStringLiteral("ID")).toInt();
    UniqueID = QUuid::fromString(columnValue(row, QStringLiteral("UniqueID")).toString());
    Value = columnValue(row, QStringLiteral("Value")).toString();
}

bool Currency::Store(bool)
{
    // A stored currency is never changed: only new texts are written.
    if (!IsEmpty())
        return true;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value ) VALUES (:uuid, :value)"));
    query.bindValue(QStringLiteral(":uuid"), uuidText(UniqueID));
    // The column is NOT NULL: a null text is written as an empty one.
    query.bindValue(QStringLiteral(":value"), Value.isNull() ? QString(QLatin1String("")) : Value);
    if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
        return false;
    ID = DBObjectManager::lastInsertID(query);
    return true;
}

void Currency::Delete()
{
    deleteRow();
}

bool Currency::deleteRow()
{
    if (IsEmpty())
        return true;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("DELETE FROM Currency WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), ID);
    return DBObjectManager::ExecQueryAndRetry(query, kTag);
}

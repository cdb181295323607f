#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The value of a named column in the row a query stands on; a column the statement does not have
// gives an invalid value (0 or an empty text when converted), as the records' Load operations expect.
inline QVariant columnValue(const QSqlRecord &row, const QString &name)
{
    const int index = row.indexOf(name);
    return index < 0 ? QVariant() : row.value(index);
}

/*
 * Gives tests a few helpers on the connection that DBObjectManager currently holds, so the gateway
 * must be up when they are called. scalar() and rowCount() both go through run(). A failed
 * statement is only logged and yields no row, so scalar() then returns an invalid value and
 * rowCount() returns 0.
 */
#include "MainConnection.h"

#include <QDebug>
#include <QSqlError>

#include "DBObjectManager.h"

QSqlQuery MainConnection::run(const QString &statement, const QVariantMap &values)
{
    QSqlQuery query(DBObjectManager::current()->getDB());
    // Read forward once, as the program reads: on SQL Server a scrollable query would open a server cursor.
    query.setForwardOnly(true);
    query.prepare(statement);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec())
        qWarning() << statement << query.lastError().text();
    return query;
}

QVariant MainConnection::scalar(const QString &statement, const QVariantMap &values)
{
    QSqlQuery query = run(statement, values);
    return query.next() ? query.value(0) : QVariant();
}

int MainConnection::rowCount(const QString &table)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

void MainConnection::refuseCommitsAfterInsertsInto(const QString &table)
{
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    run(QStringLiteral("CREATE TABLE IF NOT EXISTS CommitRefusal (Missing INTEGER REFERENCES CommitRefusal(Held) "
                       "DEFERRABLE INITIALLY DEFERRED, Held INTEGER UNIQUE)"));
    // For a table T the trigger is refuseCommitOfT. Its row refers to Held = -1, which no row has,
    // since the trigger leaves Held NULL.
    run(QStringLiteral("CREATE TRIGGER refuseCommitOf%1 AFTER INSERT ON %1 BEGIN INSERT INTO CommitRefusal "
                       "(Missing) VALUES (-1); END")
            .arg(table));
}

#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Statements of a test's own on the gateway's main connection, to set up rows and read back what the
// program stored.
struct MainConnection
{
    // Runs a statement with the values bound by placeholder name; a failure is reported as a warning.
    static QSqlQuery run(const QString &statement, const QVariantMap &values = {});
    // The first column of the first row, or an invalid value when there is none.
    static QVariant scalar(const QString &statement, const QVariantMap &values = {});
    static int rowCount(const QString &table);
    // From now on each COMMIT of a transaction that inserted into the table is refused, while every statement
    // before it passes: the insert also adds a row that breaks a deferred foreign key, which SQLite checks only at
    // the COMMIT.
    static void refuseCommitsAfterInsertsInto(const QString &table);
};

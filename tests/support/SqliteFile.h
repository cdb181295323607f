#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// A connection of the test's own to an SQLite file, independent of the gateway's connections.
class SqliteFile
{
public:
    struct Column
    {
        QString name;
        QString type; // lower case
        bool notNull;
    };

    explicit SqliteFile(const QString &path);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    bool isOpen() const;
    QSqlDatabase &database();

    // Runs a statement with the values bound in order; a failure is reported as a warning.
    bool exec(const QString &statement, const QVariantList &values = {});
    // The first column of the first row, or an invalid value when there is none.
    QVariant scalar(const QString &statement);
    // The names of the file's own tables, sorted.
    QStringList tables();
    // The tables a table's foreign keys point at.
    QStringList referencedTables(const QString &table);
    QList<Column> columns(const QString &table);
    // Every row of the table as SQL literals, so that value, storage type and NULL are compared at once.
    QList<QStringList> dump(const QString &table);
    // The same for a table on any SQLite connection.
    static QList<QStringList> dumpTable(const QSqlDatabase &connection, const QString &table);

private:
    static int counter;
    QString name;
    QSqlDatabase db;
};

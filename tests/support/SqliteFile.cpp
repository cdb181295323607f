#include "SqliteFile.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

// Numbers the connections "probe-1", "probe-2" and so on, because Qt replaces a connection when
// its name is added again.
int SqliteFile::counter = 0;

SqliteFile::SqliteFile(const QString &path)
    : name(QStringLiteral("probe-") + QString::number(++counter))
{
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.open();
}

SqliteFile::~SqliteFile()
{
    db.close();
    // This handle has to let go of the connection before removeDatabase(), or Qt warns that it is
    // still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool SqliteFile::isOpen() const
{
    return db.isOpen();
}

QSqlDatabase &SqliteFile::database()
{
    return db;
}

bool SqliteFile::exec(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    bool ok = query.prepare(statement);
    // Values are bound by position from 0, and not at all if the prepare failed, so the warning
    // shows the prepare's error.
    for (int i = 0; ok && i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    ok = ok && query.exec();
    if (!ok)
        qWarning() << statement << query.lastError().text();
    return ok;
}

QVariant SqliteFile::scalar(const QString &statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement) || !query.next())
        return QVariant();
    return query.value(0);
}

QStringList SqliteFile::tables()
{
    QStringList names;
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"));
    while (query.next())
        names << query.value(0).toString();
    names.sort();
    return names;
}

QStringList SqliteFile::referencedTables(const QString &table)
{
    QStringList names;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(table));
    while (query.next())
        names << query.value(2).toString();
    return names;
}

QList<SqliteFile::Column> SqliteFile::columns(const QString &table)
{
    QList<Column> result;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        result << Column{query.value(1).toString(), query.value(2).toString().toLower(), query.value(3).toBool()};
    return result;
}

QList<QStringList> SqliteFile::dump(const QString &table)
{
    return dumpTable(db, table);
}

QList<QStringList> SqliteFile::dumpTable(const QSqlDatabase &connection, const QString &table)
{
    QStringList quoted;
    QSqlQuery info(connection);
    info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (info.next())
        quoted << QStringLiteral("quote(\"%1\")").arg(info.value(1).toString());
    QList<QStringList> rows;
    QSqlQuery query(connection);
    // Ordering by rowid makes two dumps comparable. An unknown table leaves the column list empty,
    // so the SELECT fails and no rows come back, the same as for an empty table.
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(QLatin1Char(',')), table)))
        return rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < quoted.size(); ++i)
            row << query.value(i).toString();
        rows << row;
    }
    return rows;
}

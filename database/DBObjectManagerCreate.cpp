// Creation of new databases from the embedded schema scripts, and copying tables between databases.

#include "DBObjectManager.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QUuid>

#include "Logging.h"
#include "Seams.h"
#include "SqlServerSession.h"
#include "qobjecthelper.h"
#include "sDBData.h"

namespace
{
const QString kTempConnection = QStringLiteral("TempConnection");

// A name as a bracketed identifier, so that no character of it can end the identifier.
QString sqlIdentifier(const QString &name)
{
    return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QStringLiteral("]]")) + QLatin1Char(']');
}

// A text as a single-quoted literal, so that no character of it can end the literal.
QString sqlLiteral(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A text as a Unicode literal, for names that may hold characters outside the server's code page.
QString sqlUnicodeLiteral(const QString &text)
{
    return QLatin1Char('N') + sqlLiteral(text);
}

// Whether a name is taken on the server, as read before the creation.
enum class Presence { Absent, Present, Unknown };

// What a failed creation may have left of one thing it makes.
enum class Leftover {
    None,     // not made, or there before the creation
    Made,     // made by this creation
    Possible, // the connection broke while it was being made, and it was not there before: removed if it exists
    Unsure,   // as Possible, but whether it was there before is unknown: never removed, only named
};

// Which of the two names the server holds already, so that the clean-up after a broken connection never removes
// a database or a login that was there before. The login is compared as the plain literal sp_addlogin is given,
// so that it matches the name as the server stored it.
bool readPresence(SqlServerSession &session, const sDBData &data, Presence &database, Presence &login)
{
    database = login = Presence::Unknown;
    if (!session.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM sys.databases WHERE name = ") +
                      sqlUnicodeLiteral(data.database) +
                      QStringLiteral("), (SELECT COUNT(*) FROM sys.server_principals WHERE name = ") +
                      sqlLiteral(data.user) + QLatin1Char(')')))
        return false;
    const QList<QSqlRecord> rows = session.rows();
    if (rows.size() == 1 && rows.first().count() == 2) {
        database = rows.first().value(0).toInt() > 0 ? Presence::Present : Presence::Absent;
        login = rows.first().value(1).toInt() > 0 ? Presence::Present : Presence::Absent;
    }
    return true;
}

// What a failed statement that makes something leaves of it: a refusal nothing, a broken connection perhaps the
// thing itself, since the statement may have run on the server.
Leftover afterFailure(const SqlServerSession &session, Presence before)
{
    if (!session.connectionLost() || before == Presence::Present)
        return Leftover::None;
    return before == Presence::Absent ? Leftover::Possible : Leftover::Unsure;
}

// Removes what a failed creation had made, over a connection of its own: the creation's connection may have
// been lost, which may be why it failed. What stays on the server is logged, and returned as one line each
// for the user.
QStringList removeFailedCreation(const sDBData &data, Leftover database, Leftover login)
{
    auto removable = [](Leftover leftover) { return leftover == Leftover::Made || leftover == Leftover::Possible; };
    std::unique_ptr<SqlServerSession> session;
    bool connected = false;
    if (removable(database) || removable(login)) {
        session = SqlServerSession::create(data.host, QStringLiteral("master"), data.adminUser, data.adminPassword,
                                           kTempConnection);
        connected = session->open();
        if (!connected) {
            Logging::LogError(QStringLiteral("Could not connect to the server to remove the failed database. Error "
                                             "message:\n%1")
                                  .arg(session->connectionError()));
        }
    }
    // The statement for a thing perhaps made checks first that it exists.
    auto removed = [&session, connected](Leftover leftover, const QString &statement, const QString &existence,
                                         const QString &what) {
        if (leftover == Leftover::None)
            return true;
        if (leftover == Leftover::Unsure) {
            Logging::LogError(QStringLiteral("%1 could not be removed from the server after the failed creation: "
                                             "the connection broke while it was being made, and whether it was "
                                             "there before is unknown.")
                                  .arg(what));
            return false;
        }
        const QString text = leftover == Leftover::Made
                                 ? statement
                                 : QStringLiteral("IF EXISTS (") + existence + QStringLiteral(") ") + statement;
        if (connected && session->exec(text))
            return true;
        Logging::LogError(QStringLiteral("%1 could not be removed from the server after the failed creation. "
                                         "Error message:\n%2")
                              .arg(what, session->connectionError() + session->statementError()));
        return false;
    };
    QStringList remaining;
    if (!removed(database, QStringLiteral("DROP DATABASE ") + sqlIdentifier(data.database),
                 QStringLiteral("SELECT 1 FROM sys.databases WHERE name = ") + sqlUnicodeLiteral(data.database),
                 QStringLiteral("The database %1").arg(data.database)))
        remaining << QObject::tr("The database \"%1\" could not be removed from the server and may remain there.")
                         .arg(data.database);
    // The login belongs to the database that failed; leaving it would block the next attempt.
    if (!removed(login, QStringLiteral("EXEC sp_droplogin ") + sqlLiteral(data.user),
                 QStringLiteral("SELECT 1 FROM sys.server_principals WHERE name = ") + sqlLiteral(data.user),
                 QStringLiteral("The login %1").arg(data.user)))
        remaining << QObject::tr("The login \"%1\" could not be removed from the server and may remain there.")
                         .arg(data.user);
    if (session)
        session->close();
    return remaining;
}

// Runs the whole script in one transaction. Every failed statement is logged; when any failed, nothing of
// the script is kept and the result is false, so that no caller works on a file with tables missing.
bool createSQLiteTables(const QString &path, bool withData)
{
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kTempConnection);
    connection.setDatabaseName(path);
    if (!connection.open())
        return false;
    bool succeeded = connection.transaction();
    if (!succeeded)
        Logging::LogError(connection.lastError().text());
    {
        QSqlQuery query(connection);
        DBObjectManager::readScript(QStringLiteral(":/RYManager/Resources/database.sql"), !withData,
                                    [&query, &succeeded](const QString &statement) {
                                        // The text after the last statement (blank lines) is no statement.
                                        if (statement.trimmed().isEmpty())
                                            return true;
                                        if (query.prepare(statement) && query.exec())
                                            return true;
                                        succeeded = false;
                                        if (query.lastError().isValid())
                                            Logging::LogError(query.lastError().text());
                                        return true;
                                    });
    }
    if (succeeded && !connection.commit()) {
        Logging::LogError(connection.lastError().text());
        succeeded = false;
    }
    if (!succeeded)
        connection.rollback();
    connection.close();
    return succeeded;
}
// Renames a database built beside its target into place. A file that appeared there meanwhile is kept; only an
// empty one is replaced, with its permissions, so that a shared file stays open to the users it was open to.
bool placeDatabase(const QString &building, const QString &path)
{
    const QFileInfo target(path);
    bool placed = false;
    if (!target.exists()) {
        placed = QFile::rename(building, path);
    } else if (target.size() == 0) {
        // SQLite discards a journal left beside an empty file; beside the new one it would be played back
        // and empty it again.
        QFile::remove(path + QStringLiteral("-journal"));
        QFile::setPermissions(building, target.permissions());
        placed = std::rename(QFile::encodeName(building).constData(), QFile::encodeName(path).constData()) == 0;
    }
    if (!placed)
        Logging::LogError(QStringLiteral("The new database could not take the name '%1'.").arg(path));
    return placed;
}
} // namespace

bool DBObjectManager::readScript(const QString &resource, bool skipInserts,
                                 const std::function<bool(const QString &)> &statement)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setAutoDetectUnicode(true);
    while (!stream.atEnd()) {
        QString text;
        while (!stream.atEnd()) {
            const QString line = stream.readLine();
            text += line;
            if (line.endsWith(QLatin1Char(';')))
                break;
        }
        if (skipInserts && text.trimmed().startsWith(QLatin1String("INSERT INTO"), Qt::CaseInsensitive))
            continue;
        if (!statement(text))
            break;
    }
    return true;
}

bool DBObjectManager::CreateDatabaseSQLite(const QString &path, bool withData)
{
    Logging::LogInfo(QStringLiteral("Trying to create SQLite database: %1").arg(path));
    if (!QFile::exists(QStringLiteral(":/RYManager/Resources/database.sql")))
        return false;
    if (QFileInfo(path).size() > 0) {
        Logging::LogError(QStringLiteral("The file '%1' is not empty; no database is created over it.").arg(path));
        return false;
    }
    // Built beside its target under a name of its own and renamed only when complete, so that a creation
    // that is killed or fails leaves nothing under the database's name.
    const QString building =
        path + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".new");
    const bool created = createSQLiteTables(building, withData);
    QSqlDatabase::removeDatabase(kTempConnection);
    if (!created || !placeDatabase(building, path)) {
        QFile::remove(building);
        return false;
    }
    Logging::LogInfo(QStringLiteral("Database successfully created."));
    return true;
}

QPair<bool, QString> DBObjectManager::CreateDatabaseMicrosoft(sDBData &data, QWidget *parent)
{
    Logging::LogInfo(QStringLiteral("Trying to create database. (Microsoft SQL)"));
    RYWaitCursor waitCursor;
    const QString script = QStringLiteral(":/RYManager/Resources/database_sql2005.sql");
    if (!QFile::exists(script)) {
        const QString failure = QStringLiteral("Could not create database. Internal error. Please contact the support.");
        Logging::LogError(failure);
        return qMakePair(false, failure);
    }

    std::unique_ptr<SqlServerSession> session =
        SqlServerSession::create(data.host, QStringLiteral("master"), data.adminUser, data.adminPassword,
                                 kTempConnection);
    if (!session->open()) {
        const QString failure =
            QStringLiteral("Could not open the master database. Error message:\n%1").arg(session->connectionError());
        Logging::LogError(failure);
        return qMakePair(false, failure);
    }

    Leftover database = Leftover::None;
    Leftover login = Leftover::None;
    bool transactionBegun = false;
    QString failure;
    auto errors = [&session]() { return session->connectionError() + session->statementError(); };

    auto run = [&]() -> bool {
        Presence databaseBefore = Presence::Unknown;
        Presence loginBefore = Presence::Unknown;
        if (!readPresence(*session, data, databaseBefore, loginBefore)) {
            failure = QStringLiteral("Could not create database %1. Error message:\n%2").arg(data.database, errors());
            return false;
        }
        if (!session->exec(QStringLiteral("CREATE DATABASE ") + sqlIdentifier(data.database))) {
            failure = QStringLiteral("Could not create database %1. Error message:\n%2").arg(data.database, errors());
            database = afterFailure(*session, databaseBefore);
            return false;
        }
        database = Leftover::Made;
        if (!session->exec(QStringLiteral("EXEC sp_addlogin ") + sqlLiteral(data.user) + QStringLiteral(", ") +
                           sqlLiteral(data.password) + QStringLiteral(", ") + sqlLiteral(data.database) +
                           QStringLiteral(", 'german'"))) {
            failure = QStringLiteral("Could not create user login. Error message:\n%1").arg(errors());
            login = afterFailure(*session, loginBefore);
            return false;
        }
        login = Leftover::Made;
        if (!session->exec(QStringLiteral("USE ") + sqlIdentifier(data.database))) {
            failure = QStringLiteral("Could not switch to database %1. Error message:\n%2")
                          .arg(data.database, session->connectionError());
            return false;
        }
        if (!session->exec(QStringLiteral("EXEC sp_grantdbaccess ") + sqlLiteral(data.user) + QStringLiteral(", ") +
                           sqlLiteral(data.user))) {
            failure = QStringLiteral("Could not grant database access. Error message:\n%1").arg(errors());
            return false;
        }
        if (!session->exec(QStringLiteral("EXEC sp_addrolemember 'db_owner', ") + sqlLiteral(data.user))) {
            failure = QStringLiteral("Could not create user role. Error message:\n%1").arg(errors());
            return false;
        }
        session->transaction();
        transactionBegun = true;
        bool scriptOk = true;
        readScript(script, data.insertCurrentData, [&](const QString &statement) {
            if (session->exec(statement) || !session->statementErrorValid())
                return true;
            failure = QStringLiteral("Could not create table. Error message:\n%1").arg(errors());
            scriptOk = false;
            return false;
        });
        if (!scriptOk)
            return false;
        if (data.insertCurrentData) {
            const QSqlDatabase source = current()->getDB();
            const QSqlDatabase target = session->database();
            for (const QString &table : getTableNames()) {
                if (!CopyTable(source, target, table)) {
                    failure = QStringLiteral("Could not insert from current database.");
                    return false;
                }
            }
        }
        return true;
    };

    if (!run()) {
        if (transactionBegun)
            session->rollback();
        // Closed first: while it is open, the new database is in use by it and cannot be dropped.
        session->close();
        Logging::LogError(failure);
        const QStringList remaining = removeFailedCreation(data, database, login);
        if (!remaining.isEmpty())
            failure += QStringLiteral("\n\n") + remaining.join(QLatin1Char('\n'));
        waitCursor.restore();
        waitCursor.setWait();
        return qMakePair(false, failure);
    }

    session->commit();
    session->close();
    waitCursor.restore();
    Logging::LogInfo(QStringLiteral("Database successfully created."));
    QMessageBox box(QMessageBox::Information, QObject::tr("Create database: Success"),
                    QObject::tr("Database successfully created!"), QMessageBox::Ok, parent);
    Seams::execMessageBox(box);
    waitCursor.setWait();
    return qMakePair(true, QString());
}

QStringList DBObjectManager::getTableNames()
{
    return {QStringLiteral("PartnerGroup"),   QStringLiteral("Partner"),        QStringLiteral("CustomFieldDesc"),
            QStringLiteral("CustomField"),    QStringLiteral("RelaymoMode"),    QStringLiteral("RelaymoQuality"),
            QStringLiteral("Relaymo"),        QStringLiteral("RelaymoConnection"), QStringLiteral("Currency"),
            QStringLiteral("UserSetting"),    QStringLiteral("ChangeLog"),      QStringLiteral("RemoteDesktop")};
}

bool DBObjectManager::hasTableIdentity(const QString &table)
{
    return table.compare(QLatin1String("RelaymoMode"), Qt::CaseInsensitive) != 0 &&
           table.compare(QLatin1String("RelaymoQuality"), Qt::CaseInsensitive) != 0;
}

bool DBObjectManager::CopyTable(const QSqlDatabase &source, const QSqlDatabase &target, const QString &table)
{
    const QString select = QStringLiteral("SELECT * FROM ") + table;
    const QString identityOn = QStringLiteral("SET IDENTITY_INSERT ") + table + QStringLiteral(" ON");
    const QString identityOff = QStringLiteral("SET IDENTITY_INSERT ") + table + QStringLiteral(" OFF");
    const bool useIdentity = target.driverName() == QLatin1String("QODBC") && hasTableIdentity(table);
    auto fail = [](const QString &statement, const QSqlQuery &query) {
        Logging::LogError(QStringLiteral("CopyTable failed: %1 - %2").arg(statement, query.lastError().text()));
        return false;
    };

    if (!source.isOpen()) {
        Logging::LogError(QStringLiteral("Connection Lost!!!"));
        return false;
    }
    QSqlQuery rows(source);
    rows.setForwardOnly(true);
    if (!rows.exec(select))
        return fail(select, rows);
    if (!rows.next())
        return true;

    const QSqlRecord record = rows.record();
    QStringList columns;
    QStringList placeholders;
    for (int i = 0; i < record.count(); ++i) {
        columns << record.fieldName(i);
        placeholders << QLatin1Char(':') + record.fieldName(i);
    }
    const QString insert = QStringLiteral("INSERT INTO ") + table + QLatin1Char('(') +
                           columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES( ") +
                           placeholders.join(QStringLiteral(", ")) + QStringLiteral(" )");

    QSqlQuery writer(target);
    writer.setForwardOnly(true);
    if (useIdentity && !writer.exec(identityOn))
        return fail(identityOn, writer);
    if (!writer.prepare(insert))
        return fail(insert, writer);
    do {
        for (int i = 0; i < columns.size(); ++i)
            writer.bindValue(placeholders.at(i), rows.value(i));
        if (!writer.exec())
            return fail(insert, writer);
    } while (rows.next());
    if (useIdentity && !writer.exec(identityOff))
        return fail(identityOff, writer);
    return true;
}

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

// What the clean-up after a failed creation did: whether it removed anything, and one line for the user for each
// thing that may remain on the server.
struct Cleanup
{
    bool removed = false;
    QStringList remaining;
};

// Removes what a failed creation had made, over a connection of its own: the creation's connection may have
// been lost, which may be why it failed. What stays on the server is logged, and named for the user.
Cleanup removeFailedCreation(const sDBData &data, Leftover database, Leftover login)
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
    Cleanup cleanup;
    // The statement for a thing perhaps made checks first that it exists.
    auto removed = [&session, connected, &cleanup](Leftover leftover, const QString &statement,
                                                   const QString &existence, const QString &what) {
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
        if (connected && session->exec(text)) {
            cleanup.removed = true;
            return true;
        }
        Logging::LogError(QStringLiteral("%1 could not be removed from the server after the failed creation. "
                                         "Error message:\n%2")
                              .arg(what, session->connectionError() + session->statementError()));
        return false;
    };
    if (!removed(database, QStringLiteral("DROP DATABASE ") + sqlIdentifier(data.database),
                 QStringLiteral("SELECT 1 FROM sys.databases WHERE name = ") + sqlUnicodeLiteral(data.database),
                 QStringLiteral("The database %1").arg(data.database)))
        cleanup.remaining << QObject::tr(
                                 "The database \"%1\" could not be removed from the server and may remain there.")
                                 .arg(data.database);
    // The login belongs to the database that failed; leaving it would block the next attempt.
    if (!removed(login, QStringLiteral("EXEC sp_droplogin ") + sqlLiteral(data.user),
                 QStringLiteral("SELECT 1 FROM sys.server_principals WHERE name = ") + sqlLiteral(data.user),
                 QStringLiteral("The login %1").arg(data.user)))
        cleanup.remaining << QObject::tr("The login \"%1\" could not be removed from the server and may remain there.")
                                 .arg(data.user);
    if (session)
        session->close();
    return cleanup;
}

// A step of the creation that failed: the English line for the log, and for the user the step in the program's
// words, whether the connection was lost during it, and the server's or the driver's words.
struct FailedStep
{
    QString logged;
    QString step;
    bool lost = false;
    QString detail;
};

// The message of a failed creation. A connection lost in the middle of a step leaves the driver nothing better to
// say than "Unknown error" or "Unexpected EOF from the server": the message says in the program's words at which
// step the connection was lost and what became of what the attempt had made; the driver's words follow as detail.
QString failureMessage(const FailedStep &failed, const Cleanup &cleanup)
{
    QStringList lines;
    lines << (failed.lost ? QObject::tr("The connection to the server was lost during this step: %1.").arg(failed.step)
                          : QObject::tr("This step failed: %1.").arg(failed.step));
    lines << cleanup.remaining;
    if (cleanup.removed && cleanup.remaining.isEmpty())
        lines << QObject::tr("What this attempt had made on the server was removed again.");
    else if (cleanup.removed)
        lines << QObject::tr("Everything else this attempt had made on the server was removed again.");
    else if (cleanup.remaining.isEmpty())
        lines << QObject::tr("This attempt made nothing on the server.");
    QString message = lines.join(QLatin1Char('\n'));
    if (!failed.detail.isEmpty())
        message += QStringLiteral("\n\n") + failed.detail;
    return message;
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
        Logging::LogError(QStringLiteral("Could not create database. Internal error. Please contact the support."));
        return qMakePair(false, QObject::tr("Could not create database. Internal error. Please contact the support."));
    }

    std::unique_ptr<SqlServerSession> session =
        SqlServerSession::create(data.host, QStringLiteral("master"), data.adminUser, data.adminPassword,
                                 kTempConnection);
    if (!session->open()) {
        Logging::LogError(
            QStringLiteral("Could not open the master database. Error message:\n%1").arg(session->connectionError()));
        return qMakePair(false, QObject::tr("Could not connect to the master database of the server.") +
                                    QStringLiteral("\n\n") + session->connectionError());
    }

    Leftover database = Leftover::None;
    Leftover login = Leftover::None;
    bool transactionBegun = false;
    FailedStep failed;
    auto fail = [&failed, &session](const QString &logged, const QString &detail, const QString &step) {
        failed = FailedStep{logged, step, session->connectionLost(), detail};
        return false;
    };
    auto errors = [&session]() { return session->connectionError() + session->statementError(); };

    auto run = [&]() -> bool {
        Presence databaseBefore = Presence::Unknown;
        Presence loginBefore = Presence::Unknown;
        if (!readPresence(*session, data, databaseBefore, loginBefore)) {
            return fail(QStringLiteral("Could not create database %1. Error message:\n%2").arg(data.database, errors()),
                        errors(),
                        QObject::tr("checking whether the database \"%1\" and the login \"%2\" exist already")
                            .arg(data.database, data.user));
        }
        if (!session->exec(QStringLiteral("CREATE DATABASE ") + sqlIdentifier(data.database))) {
            database = afterFailure(*session, databaseBefore);
            return fail(QStringLiteral("Could not create database %1. Error message:\n%2").arg(data.database, errors()),
                        errors(), QObject::tr("creating the database \"%1\"").arg(data.database));
        }
        database = Leftover::Made;
        if (!session->exec(QStringLiteral("EXEC sp_addlogin ") + sqlLiteral(data.user) + QStringLiteral(", ") +
                           sqlLiteral(data.password) + QStringLiteral(", ") + sqlLiteral(data.database) +
                           QStringLiteral(", 'german'"))) {
            login = afterFailure(*session, loginBefore);
            return fail(QStringLiteral("Could not create user login. Error message:\n%1").arg(errors()), errors(),
                        QObject::tr("creating the login \"%1\"").arg(data.user));
        }
        login = Leftover::Made;
        if (!session->exec(QStringLiteral("USE ") + sqlIdentifier(data.database))) {
            return fail(
                QStringLiteral("Could not switch to database %1. Error message:\n%2").arg(data.database, errors()),
                errors(), QObject::tr("switching to the database \"%1\"").arg(data.database));
        }
        if (!session->exec(QStringLiteral("EXEC sp_grantdbaccess ") + sqlLiteral(data.user) + QStringLiteral(", ") +
                           sqlLiteral(data.user))) {
            return fail(
                QStringLiteral("Could not grant database access. Error message:\n%1").arg(errors()), errors(),
                QObject::tr("giving the login \"%1\" access to the database \"%2\"").arg(data.user, data.database));
        }
        if (!session->exec(QStringLiteral("EXEC sp_addrolemember 'db_owner', ") + sqlLiteral(data.user))) {
            return fail(
                QStringLiteral("Could not create user role. Error message:\n%1").arg(errors()), errors(),
                QObject::tr("making the login \"%1\" owner of the database \"%2\"").arg(data.user, data.database));
        }
        if (!session->transaction()) {
            return fail(QStringLiteral("Could not begin the transaction of the new database %1. Error message:\n%2")
                            .arg(data.database, errors()),
                        errors(), QObject::tr("beginning the transaction"));
        }
        transactionBegun = true;
        bool scriptOk = true;
        readScript(script, data.insertCurrentData, [&](const QString &statement) {
            if (session->exec(statement) || !session->statementErrorValid())
                return true;
            scriptOk = fail(QStringLiteral("Could not create table. Error message:\n%1").arg(errors()), errors(),
                            QObject::tr("creating the tables of the database \"%1\"").arg(data.database));
            return false;
        });
        if (!scriptOk)
            return false;
        if (data.insertCurrentData) {
            const QSqlDatabase source = current()->getDB();
            const QSqlDatabase target = session->database();
            for (const QString &table : getTableNames()) {
                if (!CopyTable(source, target, table)) {
                    // CopyTable has logged the driver's words; the session's last statement is not the one
                    // that failed.
                    failed =
                        FailedStep{QStringLiteral("Could not insert from current database."),
                                   QObject::tr("copying the current data into the database \"%1\"").arg(data.database),
                                   false, QString()};
                    return false;
                }
            }
        }
        if (!session->commit()) {
            return fail(
                QStringLiteral("Could not commit the new database %1. Error message:\n%2").arg(data.database, errors()),
                errors(), QObject::tr("committing the new database \"%1\"").arg(data.database));
        }
        return true;
    };

    if (!run()) {
        if (transactionBegun)
            session->rollback();
        // Closed first: while it is open, the new database is in use by it and cannot be dropped.
        session->close();
        Logging::LogError(failed.logged);
        const Cleanup cleanup = removeFailedCreation(data, database, login);
        waitCursor.restore();
        waitCursor.setWait();
        return qMakePair(false, failureMessage(failed, cleanup));
    }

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
        if (!bindTextWhole(writer) || !writer.exec())
            return fail(insert, writer);
    } while (rows.next());
    if (useIdentity && !writer.exec(identityOff))
        return fail(identityOff, writer);
    return true;
}

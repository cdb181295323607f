#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariantMap>
#include <QString>

#include <functional>
#include <memory>

// One short-lived connection to a SQL Server on which database creation and the schema upgrade run
// their statements. The real session talks to the server over ODBC; tests put a scripted one in its place.
class SqlServerSession
{
public:
    virtual ~SqlServerSession() = default;

    virtual bool open() = 0;
    // Prepares and executes one statement.
    virtual bool exec(const QString &statement) = 0;
    // Prepares one statement, binds the values by placeholder name and executes it.
    virtual bool exec(const QString &statement, const QVariantMap &values);
    // The rows the last statement returned.
    virtual QList<QSqlRecord> rows();
    virtual bool transaction() = 0;
    virtual bool commit() = 0;
    virtual bool rollback() = 0;
    virtual QString connectionError() const = 0;
    virtual QString statementError() const = 0;
    // Whether the last failed statement left an error behind (a failure without one is passed over by scripts).
    virtual bool statementErrorValid() const = 0;
    // Whether the last statement or the commit failed because the connection broke (or the answer did not come in
    // time) rather than because the server refused it: it may have run on the server.
    virtual bool connectionLost() const = 0;
    // The connection itself, for table copies into it.
    virtual QSqlDatabase database() = 0;
    // Closes the connection and forgets its name.
    virtual void close() = 0;

    using Factory = std::function<std::unique_ptr<SqlServerSession>(
        const QString &host, const QString &database, const QString &user, const QString &password,
        const QString &connectionName)>;
    static std::unique_ptr<SqlServerSession> create(const QString &host, const QString &database, const QString &user,
                                                    const QString &password, const QString &connectionName);
    // Replaces the way sessions are made; an empty factory puts the ODBC session back.
    static void setFactory(Factory factory);
    // Whether the driver's error says the connection broke or timed out, as opposed to a refusal by the server.
    static bool isConnectionLoss(const QSqlError &error);
    // A session over a connection that is open already (the main SQLite connection); it is left open.
    static std::unique_ptr<SqlServerSession> onConnection(const QSqlDatabase &connection);
};

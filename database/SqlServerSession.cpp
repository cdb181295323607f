#include "SqlServerSession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "DBObjectManager.h"

namespace
{
// Statements on a connection through one query, kept for the rows of the last statement.
class ConnectionSession : public SqlServerSession
{
public:
    explicit ConnectionSession(const QSqlDatabase &connection)
        : connection(connection)
    {
    }

    bool open() override
    {
        if (!connection.isOpen() && !DBObjectManager::openConnection(connection, openFailure))
            return false;
        query = std::make_unique<QSqlQuery>(connection);
        return true;
    }

    bool exec(const QString &statement) override
    {
        return exec(statement, {});
    }

    bool exec(const QString &statement, const QVariantMap &values) override
    {
        if (!query || !query->prepare(statement))
            return false;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query->bindValue(it.key(), it.value());
        return query->exec();
    }

    QList<QSqlRecord> rows() override
    {
        QList<QSqlRecord> result;
        while (query && query->next())
            result << query->record();
        return result;
    }

    bool transaction() override
    {
        return connection.transaction();
    }

    bool commit() override
    {
        return connection.commit();
    }

    bool rollback() override
    {
        return connection.rollback();
    }

    QString connectionError() const override
    {
        return openFailure.isEmpty() ? connection.lastError().text() : openFailure;
    }

    QString statementError() const override
    {
        return query ? query->lastError().text() : QString();
    }

    bool statementErrorValid() const override
    {
        return query && query->lastError().isValid();
    }

    QSqlDatabase database() override
    {
        return connection;
    }

    void close() override
    {
        query.reset();
    }

protected:
    QSqlDatabase connection;
    std::unique_ptr<QSqlQuery> query;
    QString openFailure;
};

// A connection of its own to a SQL Server, closed and forgotten with the session.
class OdbcSession : public ConnectionSession
{
public:
    OdbcSession(const QString &host, const QString &database, const QString &user, const QString &password,
                const QString &name)
        : ConnectionSession(DBObjectManager::InitMicrosoftSQL(host, database, user, password, name)), name(name)
    {
    }

    ~OdbcSession() override
    {
        close();
    }

    void close() override
    {
        if (!connection.isValid())
            return;
        query.reset();
        connection.close();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

private:
    QString name;
};

SqlServerSession::Factory &factory()
{
    static SqlServerSession::Factory current;
    return current;
}
} // namespace

std::unique_ptr<SqlServerSession> SqlServerSession::create(const QString &host, const QString &database,
                                                           const QString &user, const QString &password,
                                                           const QString &connectionName)
{
    if (factory())
        return factory()(host, database, user, password, connectionName);
    return std::make_unique<OdbcSession>(host, database, user, password, connectionName);
}

bool SqlServerSession::exec(const QString &statement, const QVariantMap &values)
{
    return values.isEmpty() && exec(statement);
}

QList<QSqlRecord> SqlServerSession::rows()
{
    return {};
}

std::unique_ptr<SqlServerSession> SqlServerSession::onConnection(const QSqlDatabase &connection)
{
    return std::make_unique<ConnectionSession>(connection);
}

void SqlServerSession::setFactory(Factory replacement)
{
    factory() = std::move(replacement);
}

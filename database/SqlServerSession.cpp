#include "SqlServerSession.h"

#include <QSqlError>
#include <QSqlQuery>

#include "DBObjectManager.h"

namespace
{
class OdbcSession : public SqlServerSession
{
public:
    OdbcSession(const QString &host, const QString &database, const QString &user, const QString &password,
                const QString &name)
        : name(name), connection(DBObjectManager::InitMicrosoftSQL(host, database, user, password, name))
    {
    }

    ~OdbcSession() override
    {
        close();
    }

    bool open() override
    {
        if (!connection.open())
            return false;
        query = std::make_unique<QSqlQuery>(connection);
        return true;
    }

    bool exec(const QString &statement) override
    {
        return query && query->prepare(statement) && query->exec();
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
        return connection.lastError().text();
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
        if (!connection.isValid())
            return;
        query.reset();
        connection.close();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

private:
    QString name;
    QSqlDatabase connection;
    std::unique_ptr<QSqlQuery> query;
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

void SqlServerSession::setFactory(Factory replacement)
{
    factory() = std::move(replacement);
}

#include "SqlServerSession.h"

#include <algorithm>

#include <QRegularExpression>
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
        // rows() reads each answer once, in order: no server cursor is needed for that.
        query->setForwardOnly(true);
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
        return DBObjectManager::bindTextWhole(*query) && query->exec();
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
        if (connection.transaction())
            return true;
        // The driver leaves a refused begin's or commit's error on the connection, not on the last statement.
        transactionFailure = connection.lastError();
        return false;
    }

    bool commit() override
    {
        if (connection.commit())
            return true;
        transactionFailure = connection.lastError();
        return false;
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

    bool connectionLost() const override
    {
        return isConnectionLoss(transactionFailure) || (query && isConnectionLoss(query->lastError()));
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
    QSqlError transactionFailure;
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

bool SqlServerSession::isConnectionLoss(const QSqlError &error)
{
    if (error.type() == QSqlError::NoError)
        return false;
    const QString text = error.databaseText().trimmed();
    // Newer Qt versions end the text with the SQLSTATE of each record (", 08S01" or ", 01000;08S01"): class 08 is
    // a broken connection, HYT00 and HYT01 a timeout.
    static const QRegularExpression states(QStringLiteral(", ((?:[0-9A-Z]{5};)*[0-9A-Z]{5})$"));
    const QRegularExpressionMatch stated = states.match(text);
    if (stated.hasMatch()) {
        const QStringList codes = stated.captured(1).split(QLatin1Char(';'));
        return std::any_of(codes.cbegin(), codes.cend(), [](const QString &code) {
            return code.startsWith(QLatin1String("08")) || code == QLatin1String("HYT00") ||
                   code == QLatin1String("HYT01");
        });
    }
    // Older ones give the records' messages only. The driver's own messages for those states follow its
    // "[vendor][driver]" prefix and end the text or come before the next record; a server's message never
    // comes as one of these. FreeTDS says "Unknown error" when the connection is reset: no answer came.
    static const QRegularExpression lost(
        QStringLiteral("\\](?:Communication link failure|Connection failure during transaction|Timeout expired|"
                       "Connection timeout expired|Unexpected EOF from the server|Read from the server failed|"
                       "Write to the server failed|Adaptive Server connection timed out|Unknown error)(?= \\[|$)"));
    return lost.match(text).hasMatch();
}

std::unique_ptr<SqlServerSession> SqlServerSession::onConnection(const QSqlDatabase &connection)
{
    return std::make_unique<ConnectionSession>(connection);
}

void SqlServerSession::setFactory(Factory replacement)
{
    factory() = std::move(replacement);
}

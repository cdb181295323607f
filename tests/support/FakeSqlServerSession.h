#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "SqlServerSession.h"

// One statement the scripted server was given, with the values bound to it.
struct FakeSqlStatement
{
    QString text;
    QVariantMap values;
};

// What the scripted SQL Server was asked, and how it answers.
struct FakeSqlServer
{
    // What connectionError() reports while the connection stands.
    static QString connectionNote();

    bool openFails = false;
    // Statements beginning with this are refused; "BEGIN" and "COMMIT" refuse the transaction's begin and commit.
    QString failPrefix;
    // A refused statement leaves no valid error behind.
    bool failWithoutError = false;
    // The error a refused statement leaves; empty means "refused: " and the statement.
    QString refusal;
    // When valid, the error a refused statement leaves as the driver gives it, in place of `refusal`. When it
    // says the connection broke, every later statement of that session fails as on a broken connection.
    QSqlError driverError;
    // The rows answering a statement, by its text.
    QHash<QString, QList<QSqlRecord>> rows;
    // The connection handed out for table copies.
    QSqlDatabase target;

    QStringList sessionArguments;
    int sessions = 0;
    // OPEN, BEGIN, COMMIT, ROLLBACK, CLOSE and each statement's text, in order.
    QStringList events;
    QList<FakeSqlStatement> statements;
    bool cursorWasWaitAtEveryStatement = true;
};

// Stands in for the ODBC session: records each statement with its values and answers from the script.
class FakeSqlServerSession : public SqlServerSession
{
public:
    FakeSqlServerSession(FakeSqlServer &server, const QString &user);

    bool open() override;
    bool exec(const QString &statement) override;
    bool exec(const QString &statement, const QVariantMap &values) override;
    QList<QSqlRecord> rows() override;
    bool transaction() override;
    bool commit() override;
    bool rollback() override;
    QString connectionError() const override;
    QString statementError() const override;
    bool statementErrorValid() const override;
    bool connectionLost() const override;
    QSqlDatabase database() override;
    void close() override;

private:
    // Whether the script refuses the statement (or "BEGIN", "COMMIT"); if so, the error it leaves is set.
    bool refused(const QString &statement);

    FakeSqlServer &server;
    QString user;
    QString lastError;
    bool errorValid = false;
    QSqlError lastDriverError;
    bool broken = false;
    QList<QSqlRecord> lastRows;
};

// Installs the scripted server for one test and puts the ODBC session back afterwards.
class FakeSqlServerScope
{
public:
    explicit FakeSqlServerScope(FakeSqlServer &server);
    ~FakeSqlServerScope();
    FakeSqlServerScope(const FakeSqlServerScope &) = delete;
    FakeSqlServerScope &operator=(const FakeSqlServerScope &) = delete;
};

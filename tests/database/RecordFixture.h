#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtTest>

#include "ChangeLog.h"
#include "DBObjectManager.h"
#include "TestProfile.h"

// A fresh profile with its own SQLite database, opened through the gateway, for one test function.
// The gateway and the change marker's memory are put back before the profile's folders go.
class RecordFixture
{
public:
    RecordFixture()
    {
        profile.initSettings();
        ChangeLog::reset();
        QVERIFY(DBObjectManager::current()->getDB().isOpen());
    }
    ~RecordFixture()
    {
        DBObjectManager::dispose();
        ChangeLog::reset();
    }
    RecordFixture(const RecordFixture &) = delete;
    RecordFixture &operator=(const RecordFixture &) = delete;

    // Runs a statement of the test's own on the main connection; the values are bound by name.
    static QSqlQuery run(const QString &statement, const QVariantMap &values = {})
    {
        QSqlQuery query(DBObjectManager::current()->getDB());
        query.prepare(statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(it.key(), it.value());
        if (!query.exec())
            qWarning() << statement << query.lastError().text();
        return query;
    }

    static QVariant scalar(const QString &statement, const QVariantMap &values = {})
    {
        QSqlQuery query = run(statement, values);
        return query.next() ? query.value(0) : QVariant();
    }

    static int rowCount(const QString &table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // The row of a table with the given key, as the finders hand it to the records.
    static QSqlRecord row(const QString &table, int id)
    {
        QSqlQuery query = run(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ID=:id"),
                              {{QStringLiteral(":id"), id}});
        return query.next() ? query.record() : QSqlRecord();
    }

    QString log() const
    {
        return TestProfile::readFile(profile.logFile());
    }

    TestProfile profile;
};

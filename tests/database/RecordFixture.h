#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtTest>

#include "ChangeLog.h"
#include "DBObjectManager.h"
#include "MainConnection.h"
#include "TestProfile.h"

// A fresh profile with its own SQLite database, opened through the gateway, for one test function.
// The gateway and the change marker's memory are put back before the profile's folders go.
class RecordFixture : public MainConnection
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

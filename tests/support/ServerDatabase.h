#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "DBObjectManager.h"
#include "NativeAPI.h"
#include "TdsListener.h"
#include "TestProfile.h"

// A database of the program's schema and version on the stand-in server, and a profile that uses it, as the set-up
// leaves them; the stand-in's mode "database:NAME" must have made the database.
namespace ServerDatabase
{

inline bool create(const TdsListener &server, const QString &database)
{
    const QString name = QStringLiteral("ServerDatabase");
    bool created = true;
    {
        // db and the query live in this inner block so that both are gone before removeDatabase(),
        // which expects no user of the connection to be left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        db.setDatabaseName(NativeAPI::sqlServerConnectionText(server.host(), database, QStringLiteral("sa"),
                                                              QStringLiteral("secret")));
        if (!db.open()) {
            qWarning() << db.lastError().text();
            created = false;
        }
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // Blank pieces of the script count as run. A failure also clears created here, so the
        // result does not hang on the return value alone.
        const auto run = [&](const QString &statement) {
            if (statement.trimmed().isEmpty() || query.exec(statement))
                return true;
            qWarning() << statement << query.lastError().text();
            created = false;
            return false;
        };
        const QString script = QStringLiteral(":/RYManager/Resources/database_sql2005.sql");
        // The && chain stops at the first failure: no script without an open connection, and no
        // version row on a schema that is only partly there.
        created = created && DBObjectManager::readScript(script, false, run) &&
                  run(QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) VALUES ('%1', 'All', "
                                     "'Manager.DBVersion', '3.4')")
                          .arg(QUuid::createUuid().toString()));
    }
    QSqlDatabase::removeDatabase(name);
    return created;
}

inline void configure(TestProfile &profile, const TdsListener &server, const QString &database)
{
    // The file is written before initSettings(), so the values are there when the settings start
    // up.
    TestProfile::writeIni(profile.profileDir(), {{QStringLiteral("useSqlServer"), true},
                                                 {QStringLiteral("sqlHost"), server.host()},
                                                 {QStringLiteral("sqlDatabase"), database},
                                                 {QStringLiteral("sqlUser"), QStringLiteral("sa")}});
    profile.initSettings();
}

} // namespace ServerDatabase

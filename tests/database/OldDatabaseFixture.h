#pragma once

// SQLite databases as earlier releases left them, built from a new database, and a connection of the
// test's own to look at them before and after the program opened them.
//
// Schema 3.1 had no RemoteDesktop table; 3.1 and 3.2 kept passwords in the cipher's old 8-bit form;
// 3.3 already had the current tables and password form. Apart from that, the tables are those of a new
// database, so each fixture is a new database with the differences put in.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>
#include <QtDebug>

#include "DBObjectManager.h"

// A connection of the test's own to an SQLite file, independent of the gateway's connections.
class DatabaseFile
{
public:
    explicit DatabaseFile(const QString &path)
        : name(QStringLiteral("fixture-") + QString::number(++counter()))
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    ~DatabaseFile()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    DatabaseFile(const DatabaseFile &) = delete;
    DatabaseFile &operator=(const DatabaseFile &) = delete;

    bool isOpen() const
    {
        return db.isOpen();
    }

    // Runs a statement with values bound by name; the new row's ID for an INSERT, 0 for others, -1 on failure.
    int exec(const QString &statement, const QVariantMap &values = {})
    {
        QSqlQuery query(db);
        query.prepare(statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!query.exec()) {
            qWarning() << statement << query.lastError().text();
            return -1;
        }
        return statement.startsWith(QLatin1String("INSERT")) ? query.lastInsertId().toInt() : 0;
    }

    QVariant scalar(const QString &statement, const QVariantMap &values = {})
    {
        QSqlQuery query(db);
        query.prepare(statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!query.exec() || !query.next())
            return QVariant();
        return query.value(0);
    }

    // The first column of every row a statement returns, as integers.
    QList<int> integers(const QString &statement, const QVariantMap &values = {})
    {
        QList<int> result;
        QSqlQuery query(db);
        query.prepare(statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!query.exec())
            qWarning() << statement << query.lastError().text();
        while (query.next())
            result << query.value(0).toInt();
        return result;
    }

    QString version()
    {
        return scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'")).toString();
    }

    QStringList tables()
    {
        QStringList names;
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                                  "ORDER BY name"));
        while (query.next())
            names << query.value(0).toString();
        return names;
    }

    // The stored statement that created a table, view or trigger.
    QString schemaOf(const QString &objectName)
    {
        return scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name=:name"), {{"name", objectName}})
            .toString();
    }

    // Name, declared type and NOT NULL flag of each column, in order.
    QStringList columns(const QString &table)
    {
        QStringList result;
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (query.next())
            result << query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString() +
                          (query.value(3).toBool() ? QStringLiteral(" NOT NULL") : QString());
        return result;
    }

    // Every row of the table as SQL literals, so that value, type and NULL are compared at once.
    QList<QStringList> dump(const QString &table, const QStringList &leaveOut = {})
    {
        QStringList selected;
        QSqlQuery info(db);
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.next()) {
            if (!leaveOut.contains(info.value(1).toString()))
                selected << QStringLiteral("quote(\"%1\")").arg(info.value(1).toString());
        }
        QList<QStringList> rows;
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(selected.join(QLatin1Char(',')), table)))
            return rows;
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < selected.size(); ++i)
                row << query.value(i).toString();
            rows << row;
        }
        return rows;
    }

    // The statement text of every table, view and trigger. Indexes are left out: they hold no data of
    // their own, and the program may add some whenever it opens a file.
    QStringList schema()
    {
        QStringList result;
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'view', "
                                  "'trigger') ORDER BY type, name"));
        while (query.next())
            result << QStringLiteral("%1 %2: %3").arg(query.value(0).toString(), query.value(1).toString(),
                                                      query.value(2).toString());
        return result;
    }

    // Everything the file holds: the schema text of every object and the rows of every table.
    QStringList contents()
    {
        QStringList result = schema();
        for (const QString &table : tables()) {
            for (const QStringList &row : dump(table))
                result << table + QStringLiteral(": ") + row.join(QStringLiteral(" | "));
        }
        return result;
    }

    static QString uuid()
    {
        return QUuid::createUuid().toString(QUuid::WithBraces);
    }

    int partner(const QString &name, bool deleted = false)
    {
        return exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified, IsDeleted, IsFavorite) "
                                   "VALUES (:uuid, :name, '2010-06-01T12:00:00', :deleted, 0)"),
                    {{"uuid", uuid()}, {"name", name}, {"deleted", deleted ? 1 : 0}});
    }

    // The address record of a partner: its Relaymo ID and the stored password text (NULL when null).
    int address(int partnerId, const QVariant &relaymoId, const QVariant &storedPassword = QStringLiteral(""))
    {
        return exec(QStringLiteral("INSERT INTO Relaymo (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                                   "VALUES (:uuid, :address, :password, :partner, 1, 1)"),
                    {{"uuid", uuid()}, {"address", relaymoId}, {"password", storedPassword}, {"partner", partnerId}});
    }

    int connection(int addressId, uint hash)
    {
        return exec(QStringLiteral("INSERT INTO RelaymoConnection (UniqueID, Start, Finish, Notes, IsDeleted, "
                                   "WindowsUser, Price, Hash, Relaymo_ID) VALUES (:uuid, '2010-06-01T10:00:00', "
                                   "'2010-06-01T10:30:00', '', 0, 'alice', 0, :hash, :address)"),
                    {{"uuid", uuid()}, {"hash", hash}, {"address", addressId}});
    }

    int customField(int partnerId, int type, const QString &value)
    {
        return exec(QStringLiteral("INSERT INTO CustomField (UniqueID, Value, Type, PartnerID) "
                                   "VALUES (:uuid, :value, :type, :partner)"),
                    {{"uuid", uuid()}, {"value", value}, {"type", type}, {"partner", partnerId}});
    }

    int remoteDesktop(int partnerId, const QVariant &storedPassword)
    {
        return exec(
            QStringLiteral(
                "INSERT INTO RemoteDesktop (UniqueID, mainUseRDP, mainUseConsole, mainComputer, mainUser, "
                "mainPassword, mainDomain, dispRes, dispPosX, dispPosY, dispWidth, dispHeight, dispColors, "
                "dispFullscreen, dispCBar, dispSmartSizing, dispRYMAutoSize, resAudio, resKeyboard, resPrinter, "
                "resClipboard, resSmartCards, resCOM, resPoS, resDrives, resPnP, programFile, programPath, "
                "expWallpaper, expFonts, expAero, expWinMoveDraw, expAnimate, expThemes, expBitmapCache, "
                "expReconnect, advAuthenticationLevel, advTSGProfileUsageMethod, advTSGUsageMethod, "
                "advTSGCredentialsSource, advTSGServerName, Partner_ID) VALUES (:uuid, 1, 0, 'desk', 'admin', "
                ":password, 'office', 5, 10, 10, 1295, 1059, 4, 1, 1, 0, 1, 0, 2, 1, 1, 1, 0, 0, '', '', '', '', "
                "0, 0, 0, 0, 0, 1, 1, 1, 2, 0, 2, 4, '', :partner)"),
            {{"uuid", uuid()}, {"password", storedPassword}, {"partner", partnerId}});
    }

private:
    static int &counter()
    {
        static int value = 0;
        return value;
    }

    QString name;
    QSqlDatabase db;
};

// Makes a new database at the path and turns it into one of schema "3.1", "3.2" or "3.3" (any other
// text is only written as the version). The seed rows stay.
inline bool buildOldDatabase(const QString &path, const QString &version)
{
    QFile::remove(path);
    if (!DBObjectManager::CreateDatabaseSQLite(path, true))
        return false;
    DatabaseFile file(path);
    if (version == QLatin1String("3.1") && file.exec(QStringLiteral("DROP TABLE RemoteDesktop")) < 0)
        return false;
    return file.exec(QStringLiteral("UPDATE UserSetting SET Value=:version WHERE Name='Manager.DBVersion'"),
                     {{"version", version}}) == 0;
}

// The statement with which the upgrade adds table RemoteDesktop, made from the table in a schema script:
// its lines joined into one, and the password column as narrow as the version that introduced the table had it.
inline QString remoteDesktopUpgradeStatement(const QString &script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QStringDecoder(QStringDecoder::Utf16).decode(file.readAll());
    QString statement;
    bool inTable = false;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("CREATE TABLE RemoteDesktop"))) {
            inTable = true;
            statement = line;
        } else if (inTable && line.trimmed() == QLatin1String(");")) {
            break;
        } else if (inTable) {
            statement += (statement.endsWith(QLatin1Char('(')) ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    statement.replace(QStringLiteral("mainPassword nvarchar(500) NOT NULL"),
                      QStringLiteral("mainPassword nvarchar(255)  NOT NULL"));
    return statement + QStringLiteral(" );");
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#pragma once

// Rows for the record tests, written with plain statements on the gateway's connection, so that a test of
// a finder or a record does not depend on the Store operations of other records.

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <QtTest>

#include "DBObjectManager.h"
#include "TestProfile.h"

// A fresh profile with its newly created database; the gateway is disposed before the profile goes.
class RecordDatabase
{
public:
    RecordDatabase()
    {
        profile.initSettings();
        DBObjectManager::current();
    }
    ~RecordDatabase()
    {
        DBObjectManager::dispose();
    }
    RecordDatabase(const RecordDatabase &) = delete;
    RecordDatabase &operator=(const RecordDatabase &) = delete;

    bool isOpen() const
    {
        return DBObjectManager::isInitialized() && DBObjectManager::current()->getDB().isOpen();
    }

    // Runs a statement with named values; the new row's ID for an INSERT, 0 for others, -1 on failure.
    static int exec(const QString &statement, const QVariantMap &values = {})
    {
        QSqlQuery query(DBObjectManager::current()->getDB());
        query.prepare(statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!query.exec()) {
            qWarning() << statement << query.lastError().text();
            return -1;
        }
        return statement.startsWith(QLatin1String("INSERT")) ? query.lastInsertId().toInt() : 0;
    }

    static QVariant scalar(const QString &statement, const QVariantMap &values = {})
    {
        QSqlQuery query(DBObjectManager::current()->getDB());
        query.prepare(statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!query.exec() || !query.next())
            return QVariant();
        return query.value(0);
    }

    static int count(const QString &table, const QString &condition = QStringLiteral("1=1"),
                     const QVariantMap &values = {})
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition), values).toInt();
    }

    static QString uuid()
    {
        return QUuid::createUuid().toString(QUuid::WithBraces);
    }

    static int group(const QString &name, int parentId = 0, bool deleted = false)
    {
        return exec(QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted, ParentGroup_ID) "
                                   "VALUES (:uuid, :name, :deleted, :parent)"),
                    {{"uuid", uuid()},
                     {"name", name},
                     {"deleted", deleted ? 1 : 0},
                     {"parent", parentId > 0 ? QVariant(parentId) : QVariant(QMetaType::fromType<int>())}});
    }

    static int partner(const QString &name, int groupId = 0, bool deleted = false, bool favorite = false)
    {
        return exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite, PartnerGroup_ID) "
                                   "VALUES (:uuid, :name, :deleted, :favorite, :group)"),
                    {{"uuid", uuid()},
                     {"name", name},
                     {"deleted", deleted ? 1 : 0},
                     {"favorite", favorite ? 1 : 0},
                     {"group", groupId > 0 ? QVariant(groupId) : QVariant(QMetaType::fromType<int>())}});
    }

    // The address record of a partner, holding its Relaymo ID.
    static int address(int partnerId, const QString &relaymoId)
    {
        return exec(QStringLiteral("INSERT INTO Relaymo (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                                   "VALUES (:uuid, :address, '', :partner, 1, 1)"),
                    {{"uuid", uuid()}, {"address", relaymoId}, {"partner", partnerId}});
    }

    // A connection with its times in the stored text form ("yyyy-MM-ddTHH:mm:ss", UTC).
    static int connection(int addressId, const QString &start, const QString &finish, uint hash,
                          bool deleted = false, const QString &user = QStringLiteral("alice"), double price = 0.0)
    {
        return exec(QStringLiteral("INSERT INTO RelaymoConnection (UniqueID, Start, Finish, Notes, IsDeleted, "
                                   "WindowsUser, Price, Hash, Relaymo_ID) VALUES (:uuid, :start, :finish, '', "
                                   ":deleted, :user, :price, :hash, :address)"),
                    {{"uuid", uuid()},
                     {"start", start},
                     {"finish", finish},
                     {"deleted", deleted ? 1 : 0},
                     {"user", user},
                     {"price", price},
                     {"hash", hash},
                     {"address", addressId}});
    }

    TestProfile profile;
};

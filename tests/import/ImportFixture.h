#pragma once

#include <memory>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtTest>

#include "ChangeLog.h"
#include "DBObjectManager.h"
#include "MainConnection.h"
#include "Partner.h"
#include "RecordingsImporter.h"
#include "Relaymo.h"
#include "TestProfile.h"

// A fresh profile with its own SQLite database for one test function, and helpers to put a connection log in
// the product's folder and to read back what an import stored.
class ImportFixture : public MainConnection
{
public:
    struct StoredConnection
    {
        QString address;
        QString partnerName;
        QString start;
        QString finish;
        QString user;
        double price = 0.0;
        unsigned int hash = 0;
        bool deleted = false;
        QString uniqueId;
    };

    explicit ImportFixture(const QVariantMap &settings = {})
    {
        if (!settings.isEmpty())
            TestProfile::writeIni(profile.profileDir(), settings);
        profile.initSettings();
        ChangeLog::reset();
        RecordingsImporter::reset();
        DBObjectManager::current();
    }
    ~ImportFixture()
    {
        DBObjectManager::dispose();
        ChangeLog::reset();
        RecordingsImporter::reset();
    }
    ImportFixture(const ImportFixture &) = delete;
    ImportFixture &operator=(const ImportFixture &) = delete;

    static QString fixture(const QString &name)
    {
        return QStringLiteral(RYM_TEST_DATA_DIR "/import/") + name;
    }

    // ~/Library/Logs/Relaymo, where the product keeps its connection log.
    QString productFolder() const
    {
        return profile.home() + QStringLiteral("/Library/Logs/Relaymo");
    }

    QString productLog() const
    {
        return productFolder() + QStringLiteral("/connections.txt");
    }

    // Puts a copy of a fixture where it can be changed: in the product's folder or under the given name.
    QString copyFixture(const QString &name, const QString &target = QString()) const
    {
        const QString path = target.isEmpty() ? productLog() : target;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        if (!QFile::copy(fixture(name), path))
            qWarning() << "cannot copy fixture" << name;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    static void appendLine(const QString &path, const QString &line)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write(line.toUtf8() + '\n');
    }

    // Moves the file's modification time on, so that the next tick sees a change however fast the test runs.
    static void touchLater(const QString &path, int seconds = 5)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime now = QFileInfo(path).lastModified();
        QVERIFY(file.setFileTime(now.addSecs(seconds), QFileDevice::FileModificationTime));
    }

    // Stores a partner with its address record; gives the address record's ID.
    static int addPartner(const QString &name, const QString &address, bool deleted = false)
    {
        Partner partner;
        partner.Name = name;
        partner.IsDeleted = deleted;
        partner.addressRecord = new Relaymo();
        partner.addressRecord->Address = address;
        if (!partner.Store(false))
            qWarning() << "cannot store partner" << name;
        return partner.addressRecord->ID;
    }

    // Stores a connection row as an earlier import left it.
    static void addConnection(int relaymoId, const QString &start, const QString &finish, const QString &user,
                              unsigned int hash, double price = 0.0)
    {
        run(QStringLiteral("INSERT INTO RelaymoConnection (UniqueID, Start, Finish, Notes, IsDeleted, WindowsUser, "
                           "Price, Hash, Relaymo_ID) VALUES (:uuid, :start, :finish, '', 0, :user, :price, :hash, "
                           ":ryid)"),
            {{QStringLiteral(":uuid"), QUuid::createUuid().toString()},
             {QStringLiteral(":start"), start},
             {QStringLiteral(":finish"), finish},
             {QStringLiteral(":user"), user},
             {QStringLiteral(":price"), price},
             {QStringLiteral(":hash"), QVariant(static_cast<uint>(hash))},
             {QStringLiteral(":ryid"), relaymoId}});
    }

    // Every stored connection with its partner, by start (then key).
    static QList<StoredConnection> connections()
    {
        QList<StoredConnection> rows;
        QSqlQuery query = run(QStringLiteral(
            "SELECT Relaymo.Address, Partner.Name, RelaymoConnection.Start, RelaymoConnection.Finish, "
            "RelaymoConnection.WindowsUser, RelaymoConnection.Price, RelaymoConnection.Hash, "
            "RelaymoConnection.IsDeleted, RelaymoConnection.UniqueID FROM RelaymoConnection LEFT JOIN Relaymo ON "
            "Relaymo.ID = RelaymoConnection.Relaymo_ID LEFT JOIN Partner ON Partner.ID = Relaymo.Partner_ID "
            "ORDER BY RelaymoConnection.Start, RelaymoConnection.Hash"));
        while (query.next()) {
            StoredConnection row;
            row.address = query.value(0).toString();
            row.partnerName = query.value(1).toString();
            row.start = query.value(2).toString();
            row.finish = query.value(3).toString();
            row.user = query.value(4).toString();
            row.price = query.value(5).toDouble();
            row.hash = query.value(6).toUInt();
            row.deleted = query.value(7).toBool();
            row.uniqueId = query.value(8).toString();
            rows << row;
        }
        return rows;
    }

    QString log() const
    {
        return TestProfile::readFile(profile.logFile());
    }

    // Permissions do not keep the superuser from reading a file.
    static bool runningAsRoot()
    {
        return ::geteuid() == 0;
    }

    TestProfile profile;
};

#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariantMap>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/types.h>

#include "DBObjectManager.h"
#include "FormHelper.h"
#include "MainConnection.h"
#include "NativeAPI.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "TestProfile.h"

// Shared ground of the window tests for launching, favourites, new partners and the small dialogs:
// a fresh profile with a database and the product stand-in, records written the way another user
// would write them, and the stand-in's own record of what it was started with.
namespace LaunchFixture
{
inline QSqlQuery run(const QString &statement, const QVariantMap &values = {})
{
    return MainConnection::run(statement, values);
}

inline QVariant scalar(const QString &statement, const QVariantMap &values = {})
{
    return MainConnection::scalar(statement, values);
}

inline int partnerCount()
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM Partner")).toInt();
}

inline QVariantMap partnerRow(int id)
{
    QSqlQuery query = run(QStringLiteral("SELECT Partner.Name, Partner.Notes, Partner.IsDeleted, Partner.IsFavorite, "
                                         "Partner.PartnerGroup_ID, Relaymo.Address FROM Partner LEFT JOIN Relaymo "
                                         "ON Relaymo.Partner_ID = Partner.ID WHERE Partner.ID = :id"),
                          {{QStringLiteral(":id"), id}});
    QVariantMap row;
    if (!query.next())
        return row;
    for (int i = 0; i < query.record().count(); ++i)
        row.insert(query.record().fieldName(i), query.value(i));
    return row;
}

// Stores a partner as another user or an earlier run would have; the caller gets its ID.
inline int storePartner(const QString &name, const QString &address, const QString &password = QString(),
                        int groupId = -1, bool favorite = false)
{
    Partner partner;
    partner.Name = name;
    partner.PartnerGroup_ID = groupId;
    partner.IsFavorite = favorite;
    partner.addressRecord = new Relaymo();
    partner.addressRecord->Address = address;
    partner.addressRecord->Password = password;
    if (!partner.Store(false))
        qWarning() << "storing partner" << name << "failed";
    return partner.ID;
}

inline int storeGroup(const QString &name, int parentId = -1)
{
    PartnerGroup group;
    group.Name = name;
    group.ParentGroup_ID = parentId;
    group.Store(false);
    return group.ID;
}

// Changes a partner's row the way another user's program would: loaded afresh, changed, stored.
template <typename Change> void changeAsOtherUser(int partnerId, Change change)
{
    std::unique_ptr<Partner> partner(
        DBObjectManager::current()->getPartnerByID(partnerId, DBObjectManager::IncludeDeleted));
    QVERIFY(partner);
    change(*partner);
    QVERIFY(partner->Store(false));
}

inline void deleteAsOtherUser(int partnerId)
{
    std::unique_ptr<Partner> partner(
        DBObjectManager::current()->getPartnerByID(partnerId, DBObjectManager::IncludeDeleted));
    QVERIFY(partner);
    partner->Delete();
}

// Read-only mode is a database flag; the database must be closed again before the window opens it.
inline void setReadOnly()
{
    FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), true);
    DBObjectManager::dispose();
}

inline RYTreeWidgetItem *nodeOf(QTreeWidget *tree, const char *className, int id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *node = dynamic_cast<RYTreeWidgetItem *>(*it);
        DBObjectBase *record = node ? node->getDBObject() : nullptr;
        if (record && record->ID == id && QLatin1String(record->metaObject()->className()) == QLatin1String(className))
            return node;
    }
    return nullptr;
}

inline RYTreeWidgetItem *partnerNode(QTreeWidget *tree, int id)
{
    return nodeOf(tree, "Partner", id);
}

inline RYTreeWidgetItem *groupNode(QTreeWidget *tree, int id)
{
    return nodeOf(tree, "PartnerGroup", id);
}

inline int partnerNodeCount(QTreeWidget *tree, int id)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *node = dynamic_cast<RYTreeWidgetItem *>(*it);
        auto *partner = node ? qobject_cast<Partner *>(node->getDBObject()) : nullptr;
        if (partner && partner->ID == id)
            ++count;
    }
    return count;
}

// The version the installed product advertises, as its preference file holds it.
inline void writeRelaymoVersion(const QString &version)
{
    const QString file = NativeAPI::relaymoPreferencesFile();
    QDir().mkpath(QFileInfo(file).path());
    QSettings preferences(file, QSettings::IniFormat);
    preferences.setValue(QStringLiteral("Version"), version);
    preferences.sync();
}

inline QString standInArgumentsFile(const TestProfile &profile)
{
    return profile.home() + QStringLiteral("/Library/Logs/Relaymo/standin-arguments.txt");
}

// The arguments the stand-in received, one per line; empty until it has written them.
inline QStringList standInArguments(const TestProfile &profile)
{
    QFile file(standInArgumentsFile(profile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// The stand-ins that this profile's bundle started; the launch detaches them on purpose.
inline QList<pid_t> standInProcesses(const TestProfile &profile)
{
    QList<pid_t> found;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        bool isNumber = false;
        const pid_t pid = QFileInfo(folder).fileName().toInt(&isNumber);
        if (!isNumber)
            continue;
        const QString executable = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
        if (executable.startsWith(profile.home() + QLatin1Char('/')))
            found << pid;
    }
    return found;
}

// Ends them and waits until they are gone, so that none still writes into the profile while it is removed.
inline bool endStandIns(const TestProfile &profile)
{
    for (const pid_t pid : standInProcesses(profile))
        ::kill(pid, SIGTERM);
    return QTest::qWaitFor([&profile]() { return standInProcesses(profile).isEmpty(); }, 10000);
}

// Ends this profile's stand-ins when the test function ends, whatever way it ends.
class StandInReaper
{
public:
    explicit StandInReaper(const TestProfile &profile) : profile(profile)
    {
    }
    ~StandInReaper()
    {
        if (!endStandIns(profile))
            qWarning() << "a stand-in did not end";
    }
    StandInReaper(const StandInReaper &) = delete;
    StandInReaper &operator=(const StandInReaper &) = delete;

private:
    const TestProfile &profile;
};
} // namespace LaunchFixture

#pragma once

// Plain baselines shared by the benchmark programs: a plain QtSql SELECT of the partner tree's rows, and a plain
// QTreeWidget filled with the tree's nodes.

#include <cstdio>

#include <QIcon>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariantMap>

#include "DBObjectManager.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "Relaymo.h"

namespace bench
{

// Reads every value of every row, as building the records does, and gives the number of rows.
inline int readAll(QSqlQuery &query)
{
    int rows = 0;
    qsizetype bytes = 0;
    while (query.next()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            bytes += record.value(i).toString().size();
        ++rows;
    }
    if (query.lastError().isValid())
        std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return bytes < 0 ? -1 : rows;
}

inline int plainSelect(const QString &statement, const QVariantMap &values = {})
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(statement);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(query.lastError().text()), qPrintable(statement));
        return -1;
    }
    return readAll(query);
}

struct TreeRows
{
    int groups = 0;
    int partners = 0;
    int rdpRows = 0;
};

// The tree's rows as the records read them: groups, partners with their Relaymo rows, remote-desktop rows.
inline TreeRows selectTreeRows()
{
    TreeRows rows;
    rows.groups = plainSelect(QStringLiteral("SELECT * FROM PartnerGroup WHERE IsDeleted=0"));
    rows.partners = plainSelect(QStringLiteral("SELECT Partner.*, Relaymo.* FROM Partner LEFT JOIN Relaymo ON "
                                               "Relaymo.Partner_ID = Partner.ID WHERE Partner.IsDeleted=0"));
    rows.rdpRows = plainSelect(QStringLiteral("SELECT RemoteDesktop.* FROM RemoteDesktop INNER JOIN Partner ON "
                                              "Partner.ID = RemoteDesktop.Partner_ID WHERE Partner.IsDeleted=0"));
    return rows;
}

// The records of the whole tree, loaded as the tree loads them.
struct Records
{
    struct Group
    {
        PartnerGroup *group = nullptr;
        QList<Group> children;
        QList<Partner *> partners;
    };
    QList<Group> topLevel;
    QList<Partner *> withoutGroup;
    QList<Partner *> unknown;
    QList<QObject *> all;

    ~Records()
    {
        qDeleteAll(all);
    }

    Group load(PartnerGroup *group)
    {
        all << group;
        Group node;
        node.group = group;
        for (PartnerGroup *child : group->getChildren())
            node.children << load(child);
        node.partners = group->getPartner();
        for (Partner *partner : node.partners)
            all << partner;
        return node;
    }

    void loadAll()
    {
        // As fillTreeWidget reads them.
        DBObjectManager *manager = DBObjectManager::current();
        manager->beginPartnerPreload();
        withoutGroup = manager->getPartnerWithoutGroup();
        for (PartnerGroup *group : manager->getPartnerGroupsWithoutParent())
            topLevel << load(group);
        unknown = manager->getUnknownPartner();
        manager->endPartnerPreload();
        for (Partner *partner : withoutGroup + unknown)
            all << partner;
    }
};

struct Pictures
{
    QIcon open{QStringLiteral(":/RYManager/Resources/tree-Folder-open.png")};
    QIcon closed{QStringLiteral(":/RYManager/Resources/tree-folder-closed.png")};
    QIcon user{QStringLiteral(":/RYManager/Resources/tree-user.png")};
};

// A plain item keeps the partner's name and Relaymo ID for the plain filter loop.
inline QTreeWidgetItem *plainPartner(Partner *partner, const Pictures &pictures)
{
    auto *item = new QTreeWidgetItem(QStringList{partner->getIntelliName()});
    item->setIcon(0, pictures.user);
    item->setData(0, Qt::UserRole, partner->Name);
    item->setData(0, Qt::UserRole + 1, partner->addressRecord ? partner->addressRecord->Address : QString());
    return item;
}

inline QTreeWidgetItem *plainGroup(const Records::Group &group, const Pictures &pictures, bool open)
{
    auto *item = new QTreeWidgetItem(QStringList{group.group->Name});
    item->setIcon(0, open ? pictures.open : pictures.closed);
    item->setData(0, Qt::UserRole, group.group->Name);
    for (const Records::Group &child : group.children)
        item->addChild(plainGroup(child, pictures, true));
    for (Partner *partner : group.partners)
        item->addChild(plainPartner(partner, pictures));
    return item;
}

inline int plainFill(QTreeWidget &tree, const Records &records, const Pictures &pictures)
{
    tree.clear();
    auto *root = new QTreeWidgetItem(QStringList{QStringLiteral("All partner")});
    root->setIcon(0, pictures.open);
    auto *unknown = new QTreeWidgetItem(QStringList{QStringLiteral("Unknown partner")});
    unknown->setIcon(0, pictures.closed);
    root->addChild(unknown);
    for (Partner *partner : records.withoutGroup)
        root->addChild(plainPartner(partner, pictures));
    for (const Records::Group &group : records.topLevel)
        root->addChild(plainGroup(group, pictures, false));
    for (Partner *partner : records.unknown)
        unknown->addChild(plainPartner(partner, pictures));
    tree.addTopLevelItem(root);
    // Qt's sort of the whole tree; an item's own sortChildren sorts one level only.
    tree.sortItems(0, Qt::AscendingOrder);
    root->setExpanded(true);
    tree.setCurrentItem(root);
    tree.resizeColumnToContents(0);
    int items = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++items;
    return items;
}

} // namespace bench

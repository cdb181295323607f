// The main window's partner tree: building it from the database, adding single nodes, the folder icons,
// sorting and the filter.

#include "RYManager.h"

#include <memory>

#include <QIcon>
#include <QLineEdit>
#include <QSet>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include "DBAction.h"
#include "DBObjectManager.h"
#include "Logging.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYTreeWidget.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "TreeHelper.h"
#include "qobjecthelper.h"

namespace
{

// Fixed identities of the two nodes without a record, so that the stored tree state can name them.
const QString kRootObjectName = QStringLiteral("{84ca2211-f29c-4a43-ad9d-a60b1c67690f}");
const QString kUnknownObjectName = QStringLiteral("{a5311d5f-a2e6-456b-888e-45330f31e707}");

const Qt::ItemFlags kRootFlags = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
const Qt::ItemFlags kUnknownFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

RYTreeWidgetItem *createFixedNode(const QString &objectName, const QString &text, const QIcon &icon,
                                  Qt::ItemFlags flags, int nodeType)
{
    auto *node = new RYTreeWidgetItem(nullptr);
    node->setObjectName(objectName);
    node->setData(0, Qt::DisplayRole, text);
    node->setData(0, Qt::DecorationRole, icon);
    node->setFlags(flags);
    node->nodeType = nodeType;
    return node;
}

void collectGroupIds(QTreeWidgetItem *node, QSet<int> &ids)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem *child = node->child(i);
        if (auto *group = qobject_cast<PartnerGroup *>(recordOf(child))) {
            ids.insert(group->ID);
            collectGroupIds(child, ids);
        }
    }
}

bool containsText(const QString &text, const QString &filter)
{
    return text.indexOf(filter, 0, Qt::CaseInsensitive) >= 0;
}

// Partners match by name or Relaymo ID, groups by name; notes, custom fields and the node text are not searched.
bool matchesFilter(RYTreeWidgetItem *node, const QString &filter)
{
    if (auto *partner = qobject_cast<Partner *>(node->getDBObject())) {
        return containsText(partner->Name, filter) ||
               (partner->addressRecord && containsText(partner->addressRecord->Address, filter));
    }
    if (auto *group = qobject_cast<PartnerGroup *>(node->getDBObject()))
        return containsText(group->Name, filter);
    return false;
}

} // namespace

RYTreeWidgetItem *RYManager::createPartnerNode(Partner *partner) const
{
    auto *node = new RYTreeWidgetItem(partner);
    node->setObjectName(partner->UniqueID.toString(QUuid::WithBraces));
    node->setData(0, Qt::DisplayRole, partner->getIntelliName());
    node->setData(0, Qt::DecorationRole, partnerIcon);
    node->setFlags(pFlags);
    node->nodeType = RYTreeWidgetItem::RecordNode;
    partner->setSibling(node);
    return node;
}

RYTreeWidgetItem *RYManager::createGroupNode(PartnerGroup *group, bool open) const
{
    auto *node = new RYTreeWidgetItem(group);
    node->setObjectName(group->UniqueID.toString(QUuid::WithBraces));
    node->setData(0, Qt::DisplayRole, group->Name);
    node->setData(0, Qt::DecorationRole, open ? folderOpenIcon : folderClosedIcon);
    node->setFlags(gFlags);
    node->nodeType = RYTreeWidgetItem::RecordNode;
    return node;
}

bool RYManager::fillTreeWidget()
{
    // The new tree is built apart from the view and takes the old one's place only when it was read whole: a tree built
    // from reads that failed would lose partners in silence, and its state would be stored at the close.
    const DBReads reads;
    RYTreeWidgetItem *root = nullptr;
    RYTreeWidgetItem *unknown = nullptr;
    readTree(&root, &unknown);
    const bool read = reads.allRead();
    if (!read) {
        // The failed statement's own line says why. A timer's turn under another user's lock has its lock logged once
        // when it begins and once when it ends, not at every turn.
        if (!DBAction::metLock() || DBAction::waitsOnLocks())
            Logging::LogWarn(QStringLiteral("Main Window: the partner tree could not be read; the tree shown stays."));
        if (ui.tree->topLevelItemCount() > 0) {
            // Its nodes own their records.
            delete root;
            return false;
        }
        // At the start there is no tree to keep: the fixed nodes stand alone until the partners are read.
        delete root;
        createFixedNodes(&root, &unknown);
    }

    disconnect(ui.tree, &QTreeWidget::itemChanged, this, &RYManager::treeItemChanged);

    // The detail pane lets go of its node before the nodes, and the records they own, are deleted.
    if (ui.tree->topLevelItemCount() > 0)
        emit shownNodeGoing();

    ui.tree->setColumnCount(1);
    ui.tree->cancelDragDropOpertaion();
    ui.tree->clear();
    cutItems.clear();
    rootItem = root;
    unknownItem = unknown;

    rootItem->sortChildren(0, treeSortOrder());
    ui.tree->addTopLevelItem(rootItem);

    rootItem->setExpanded(true);
    rootItem->setSelected(true);
    // The column follows its contents by its resize mode; a resize of our own would lay out every row once more.
    ui.tree->setCurrentItem(rootItem);

    if (!filterEdit->text().trimmed().isEmpty())
        filterTreeByFilterText();

    connect(ui.tree, &QTreeWidget::itemChanged, this, &RYManager::treeItemChanged);
    treeRead = read;
    return read;
}

void RYManager::createFixedNodes(RYTreeWidgetItem **root, RYTreeWidgetItem **unknown) const
{
    *root = createFixedNode(kRootObjectName, tr("All partner"), folderOpenIcon, kRootFlags,
                            RYTreeWidgetItem::AllPartnerNode);
    *unknown = createFixedNode(kUnknownObjectName, tr("Unknown partner"), folderClosedIcon, kUnknownFlags,
                               RYTreeWidgetItem::UnknownPartnerNode);
    (*root)->addChild(*unknown);
}

void RYManager::readTree(RYTreeWidgetItem **root, RYTreeWidgetItem **unknown)
{
    // The root's subtree is built before it enters the view: the view then lays it out once.
    createFixedNodes(root, unknown);

    DBObjectManager *manager = DBObjectManager::current();
    manager->beginPartnerPreload();
    for (Partner *partner : manager->getPartnerWithoutGroup())
        (*root)->addChild(createPartnerNode(partner));
    for (PartnerGroup *group : manager->getPartnerGroupsWithoutParent()) {
        RYTreeWidgetItem *node = createGroupNode(group, false);
        addChildNodesRecursive(node, group);
        (*root)->addChild(node);
    }
    for (Partner *partner : manager->getUnknownPartner())
        (*unknown)->addChild(createPartnerNode(partner));
    // A live partner is never hidden: one whose group no node shows (a deleted group above it, as an
    // import revives the partner and not its groups) stands directly below the root. Nothing is stored.
    QSet<int> shownGroups;
    collectGroupIds(*root, shownGroups);
    for (Partner *partner : manager->getPartnersOutsideGroups(shownGroups))
        (*root)->addChild(createPartnerNode(partner));
    manager->endPartnerPreload();
}

void RYManager::addChildNodesRecursive(RYTreeWidgetItem *node, PartnerGroup *group)
{
    for (PartnerGroup *child : group->getChildren()) {
        RYTreeWidgetItem *childNode = createGroupNode(child, true);
        node->addChild(childNode);
        addChildNodesRecursive(childNode, child);
    }
    for (Partner *partner : group->getPartner())
        node->addChild(createPartnerNode(partner));
}

void RYManager::addPartnerToTree(Partner *partner)
{
    if (!partner)
        return;
    RYTreeWidgetItem *node = createPartnerNode(partner);
    QTreeWidgetItem *parentNode = nullptr;
    if (partner->PartnerGroup_ID < 1) {
        parentNode = partner->isUnknown() ? static_cast<QTreeWidgetItem *>(unknownItem) : rootItem;
    } else {
        for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
            auto *group = qobject_cast<PartnerGroup *>(recordOf(*it));
            if (group && group->ID == partner->PartnerGroup_ID) {
                parentNode = *it;
                break;
            }
        }
    }
    // No node shows the partner's group when another user deleted it meanwhile: the partner is shown
    // below the root until the next rebuild, so that its record stays owned by a node and in sight.
    if (!parentNode)
        parentNode = rootItem;
    parentNode->addChild(node);
    if (parentNode != rootItem && parentNode != unknownItem)
        parentNode->setExpanded(true);
    TreeHelper::unselectAll(ui.tree);
    node->setSelected(true);
    ui.tree->setCurrentItem(node, 0, QItemSelectionModel::NoUpdate);
}

void RYManager::addGroupToTree(PartnerGroup *group)
{
    if (!group)
        return;
    RYTreeWidgetItem *node = createGroupNode(group, true);
    QTreeWidgetItem *parentNode = nullptr;
    if (group->ParentGroup_ID < 1) {
        parentNode = rootItem;
    } else {
        for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
            auto *shown = qobject_cast<PartnerGroup *>(recordOf(*it));
            if (shown && shown->ID == group->ParentGroup_ID) {
                parentNode = *it;
                break;
            }
        }
    }
    if (!parentNode)
        parentNode = rootItem;
    parentNode->addChild(node);
    if (parentNode != rootItem)
        parentNode->setExpanded(true);

    const TreeHelper::State state = TreeHelper::currentState(ui.tree);
    rootItem->sortChildren(0, treeSortOrder());
    TreeHelper::applyState(ui.tree, state);
    TreeHelper::setFocusOnObject(ui.tree, node);
    ui.tree->editItem(node, 0);
}

bool RYManager::undeleteGroupRecursive(int groupId)
{
    QSet<int> visited;
    return undeleteGroupRecursive(groupId, visited);
}

bool RYManager::undeleteGroupRecursive(int groupId, QSet<int> &visited)
{
    std::unique_ptr<PartnerGroup> group(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(groupId));
    if (!group || !group->IsDeleted)
        return false;
    visited.insert(group->ID);
    group->IsDeleted = false;
    if (group->ParentGroup_ID > 0) {
        // A damaged database may hold deleted groups that name each other, or themselves, as parent. The
        // walk up ends where the ring closes, and that group becomes a top-level group: left in the ring,
        // the revived groups would hang below none that the tree reaches and vanish at the next rebuild.
        if (visited.contains(group->ParentGroup_ID))
            group->ParentGroup_ID = 0;
        else
            undeleteGroupRecursive(group->ParentGroup_ID, visited);
    }
    group->Store(false);
    addGroupToTree(group.release());
    return true;
}

void RYManager::setTreeItemVisible(QTreeWidgetItem *node)
{
    for (QTreeWidgetItem *item = node; item; item = item->parent()) {
        if (item->treeWidget())
            item->setHidden(false);
    }
}

void RYManager::treeItemCollapsed(QTreeWidgetItem *item)
{
    BlockSignals block(ui.tree);
    if (item && !qobject_cast<Partner *>(recordOf(item)))
        item->setData(0, Qt::DecorationRole, folderOpenIcon);
}

void RYManager::treeItemExpanded(QTreeWidgetItem *item)
{
    BlockSignals block(ui.tree);
    if (item && !qobject_cast<Partner *>(recordOf(item)))
        item->setData(0, Qt::DecorationRole, folderClosedIcon);
}

Qt::SortOrder RYManager::treeSortOrder() const
{
    return ui.actionAscending->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void RYManager::treeSortItemsChildren(QTreeWidgetItem *node)
{
    RYTreeWidgetItem *sortNode = nodeOf(node);
    if (!sortNode)
        return;
    BlockSignals block(ui.tree);
    const TreeHelper::State state = TreeHelper::currentState(ui.tree);
    sortNode->sortChildren(0, treeSortOrder());
    TreeHelper::applyState(ui.tree, state);
}

void RYManager::treeSortOrderChangedDESC(bool checked)
{
    {
        BlockSignals blockAction(ui.actionAscending);
        BlockSignals blockTree(ui.tree);
        ui.actionAscending->setChecked(!checked);
    }
    treeSortItemsChildren(rootItem);
    if (!filterEdit->text().trimmed().isEmpty())
        filterTreeByFilterText();
}

void RYManager::treeSortOrderChangedASC(bool checked)
{
    {
        BlockSignals blockAction(ui.actionDescending);
        BlockSignals blockTree(ui.tree);
        ui.actionDescending->setChecked(!checked);
    }
    treeSortItemsChildren(rootItem);
    if (!filterEdit->text().trimmed().isEmpty())
        filterTreeByFilterText();
}

void RYManager::filterTreeByFilterText()
{
    RYWaitCursor waitCursor;
    filterTimer->stop();
    ui.tree->setUpdatesEnabled(false);

    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    QTreeWidgetItem *previous = selected.size() == 1 ? selected.first() : nullptr;
    const QString filter = filterEdit->text().trimmed();

    if (filter.isEmpty()) {
        for (QTreeWidgetItemIterator it(rootItem); *it; ++it) {
            RYTreeWidgetItem *node = nodeOf(*it);
            if (node && node->nodeType != RYTreeWidgetItem::AllPartnerNode && node->isHidden())
                node->setHidden(false);
        }
        rootItem->setText(0, tr("All partner"));
    } else {
        // The nodes that stay visible, the matches and every node above them, are found first; each node's
        // state is then set once instead of hiding all and showing the matches again, which costs a
        // view update per node and step. The outcome is the same.
        QSet<QTreeWidgetItem *> visible;
        for (QTreeWidgetItemIterator it(rootItem); *it; ++it) {
            RYTreeWidgetItem *node = nodeOf(*it);
            if (node && node->nodeType == RYTreeWidgetItem::RecordNode && matchesFilter(node, filter)) {
                for (QTreeWidgetItem *item = node; item && !visible.contains(item); item = item->parent())
                    visible.insert(item);
            }
        }
        for (QTreeWidgetItemIterator it(rootItem); *it; ++it) {
            RYTreeWidgetItem *node = nodeOf(*it);
            if (!node || node->nodeType == RYTreeWidgetItem::AllPartnerNode)
                continue;
            const bool hide = !visible.contains(node);
            if (node->isHidden() != hide)
                node->setHidden(hide);
        }
        rootItem->setText(0, tr("All partner - filtered"));
    }

    if (previous) {
        QTreeWidgetItem *kept = previous->isHidden() ? rootItem : previous;
        kept->setSelected(true);
        ui.tree->setCurrentItem(kept);
        // The pane's node that stays is left alone: shown again, it would be read again and its edits stored.
        if (kept != ui.optionsWidget->shownItem())
            treeSelectionChanged();
    }
    ui.tree->setUpdatesEnabled(true);
}

void RYManager::resetFilter()
{
    filterEdit->setText(QString());
    updateUI();
}

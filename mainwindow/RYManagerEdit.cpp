// The main window's editing of the partner tree: its context menu and the enabling of its entries, new
// groups, renaming, Cut and Paste, deleting, and the handling of changed node texts and double clicks.

#include "RYManager.h"

#include <memory>

#include <QBrush>
#include <QCursor>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include "DBAction.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "Logging.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYTreeWidget.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "Seams.h"
#include "TreeHelper.h"
#include "qobjecthelper.h"

namespace
{

// The records of a node and of every node below it, inner ones first. Inside a transaction a refused statement ends
// it, and the ones after it are not run.
void deleteRecordsBelow(QTreeWidgetItem *node)
{
    for (int i = 0; i < node->childCount(); ++i)
        deleteRecordsBelow(node->child(i));
    if (DBObjectBase *record = recordOf(node))
        record->Delete();
}

bool isRoot(QTreeWidgetItem *item)
{
    RYTreeWidgetItem *node = nodeOf(item);
    return node && node->nodeType == RYTreeWidgetItem::AllPartnerNode;
}

void markCut(QTreeWidgetItem *node, bool cut)
{
    node->setForeground(0, QBrush(cut ? Qt::lightGray : Qt::black));
}

// Why the database did not take the change: its own words, or another user's lock.
QString notStoredText()
{
    return RYManager::tr("The change could not be stored: %1.").arg(DBObjectManager::current()->lastFailureReason());
}

// The same for the log, in the database's own words whatever the user's language.
QString databaseWords()
{
    const QString words = DBObjectManager::current()->lastFailureText();
    return words.isEmpty() ? QStringLiteral("the database gave no reason") : words;
}

const QString kDeletedMeanwhile = QStringLiteral("the row was deleted by another user");

QString deletedText(DBObjectBase *record)
{
    return qobject_cast<Partner *>(record) ? RYManager::tr("This partner has been deleted by another user.")
                                           : RYManager::tr("This partner group has been deleted by another user.");
}

struct RowWrite
{
    bool done = true;
    bool gone = false;
    QString refusal;
    // The refusal for the log, in English.
    QString cause;
};

RowWrite refusedWrite(const QString &refusal, const QString &cause, bool gone = false)
{
    return RowWrite{false, gone, refusal, cause};
}

// The store refuses a partner whose Relaymo ID another partner holds (an older database may hold such
// pairs); the user is told which ID stands in the way.
RowWrite refusedStore(const Partner &partner)
{
    const RowWrite refused = refusedWrite(notStoredText(), databaseWords());
    // Another user's lock has ended the action: the look-up would only meet it again.
    if (DBObjectManager::current()->lastFailureWasLockTimeout())
        return refused;
    const QString address = partner.addressRecord ? partner.addressRecord->Address : QString();
    if (!address.isEmpty()) {
        const std::unique_ptr<Partner> other(DBObjectManager::current()->getPartnerByRelaymoAddress(
            address, partner.ID, DBObjectManager::IncludeDeleted));
        if (other)
            return refusedWrite(
                RYManager::tr("The change could not be stored: another partner already has the Relaymo ID %1.")
                    .arg(address),
                QStringLiteral("another partner holds the Relaymo ID ") + address);
    }
    return refused;
}

RowWrite refusedStore(const PartnerGroup &)
{
    return refusedWrite(notStoredText(), databaseWords());
}

Partner *loadRow(const Partner &partner)
{
    return DBObjectManager::current()->getPartnerByID(partner.ID, DBObjectManager::IncludeDeleted);
}

PartnerGroup *loadRow(const PartnerGroup &group)
{
    return DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(group.ID);
}

void followRow(Partner *shown, const Partner &)
{
    RYManager::reloadPartner(shown);
}

void followRow(PartnerGroup *shown, const PartnerGroup &row)
{
    shown->Name = row.Name;
    shown->Notes = row.Notes;
    shown->IsDeleted = row.IsDeleted;
    shown->ParentGroup_ID = row.ParentGroup_ID;
    shown->DateModified = row.DateModified;
}

// The change is made on a fresh copy of the row and the copy is stored; only a stored copy is brought
// into the record the tree shows, so that a refused write leaves that record as it was.
template <typename Record, typename Change>
RowWrite storeFromRow(Record *shown, Change change)
{
    const DBReads reads;
    const std::unique_ptr<Record> row(loadRow(*shown));
    if (!reads.allRead())
        return refusedWrite(notStoredText(), databaseWords());
    // A row that is gone from the table altogether was deleted as surely as one marked deleted.
    if (!row || row->IsDeleted)
        return refusedWrite(deletedText(shown), kDeletedMeanwhile, true);
    change(*row);
    if (!row->Store(false))
        return refusedStore(*row);
    followRow(shown, *row);
    return RowWrite();
}

} // namespace

bool RYManager::isMoveTarget(QTreeWidgetItem *target)
{
    return isRoot(target) || qobject_cast<PartnerGroup *>(recordOf(target));
}

int RYManager::parentIdOfTarget(QTreeWidgetItem *target)
{
    auto *group = qobject_cast<PartnerGroup *>(recordOf(target));
    return group ? group->ID : -1;
}

RYManager::TreeWrite RYManager::checkMoveTargetRow(QTreeWidgetItem *target, const QList<QTreeWidgetItem *> &moved)
{
    TreeWrite check;
    auto *targetGroup = qobject_cast<PartnerGroup *>(recordOf(target));
    if (!targetGroup)
        return check;
    QSet<int> movedGroups;
    for (QTreeWidgetItem *node : moved) {
        if (auto *group = qobject_cast<PartnerGroup *>(recordOf(node)))
            movedGroups.insert(group->ID);
    }
    // The target's line of parents as the database holds it now: a deleted group anywhere on it hides the
    // target from every tree, and a moved group on it would make the move a cycle.
    QSet<int> seen;
    for (int id = targetGroup->ID; id > 0 && !seen.contains(id); ) {
        seen.insert(id);
        const DBReads reads;
        const std::unique_ptr<PartnerGroup> row(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id));
        if (!reads.allRead())
            return TreeWrite{false, false, notStoredText(), databaseWords()};
        if (!row || row->IsDeleted) {
            return TreeWrite{false, true, tr("The current group was deleted by another user."),
                             QStringLiteral("the target group was deleted by another user")};
        }
        if (movedGroups.contains(row->ID)) {
            return TreeWrite{false, true, tr("Another user has moved the target group below a group you are moving."),
                             QStringLiteral("another user moved the target group below a moved group")};
        }
        id = row->ParentGroup_ID;
    }
    return check;
}

RYManager::TreeWrite RYManager::storeParentFromTree(RYTreeWidgetItem *node, int parentId)
{
    DBObjectBase *record = node ? node->getDBObject() : nullptr;
    RowWrite write;
    if (auto *partner = qobject_cast<Partner *>(record))
        write = storeFromRow(partner, [parentId](Partner &row) { row.PartnerGroup_ID = parentId; });
    else if (auto *group = qobject_cast<PartnerGroup *>(record))
        write = storeFromRow(group, [parentId](PartnerGroup &row) { row.ParentGroup_ID = parentId; });
    else
        write.done = false;
    return TreeWrite{write.done, write.gone, write.refusal, write.cause};
}

RYManager::TreeWrite RYManager::storeGroupNameFromTree(RYTreeWidgetItem *node, const QString &name)
{
    auto *group = qobject_cast<PartnerGroup *>(node ? node->getDBObject() : nullptr);
    RowWrite write;
    if (group)
        write = storeFromRow(group, [&name](PartnerGroup &row) { row.Name = name; });
    else
        write.done = false;
    return TreeWrite{write.done, write.gone, write.refusal, write.cause};
}

void RYManager::reportTreeRefusal(const TreeWrite &write, const std::function<void()> &afterBox)
{
    if (write.done || write.refusal.isEmpty())
        return;
    Logging::LogWarn(QStringLiteral("Tree: change refused: %1").arg(write.cause));
    // Told once the handler that refused has returned: a refusal may come from inside a drop or from the
    // in-place editor's commit, where neither a modal box nor a rebuild of the tree may run.
    QTimer::singleShot(0, this, [this, write, afterBox]() {
        QMessageBox box(QMessageBox::Warning, tr("Relaymo Manager"), write.refusal, QMessageBox::Ok, this);
        box.setDefaultButton(QMessageBox::Ok);
        Seams::execMessageBox(box);
        if (write.gone)
            refreshView();
        else if (afterBox)
            afterBox();
    });
}

void RYManager::fillTreeContextMenu()
{
    if (!treeContextMenu)
        treeContextMenu = new QMenu(ui.tree);
    treeContextMenu->clear();
    treeConnectAction = treeContextMenu->addAction(tr("Connect"), this, &RYManager::connectPartnerFromTree);
    treeAddToFavoritesAction = treeContextMenu->addAction(tr("Add to favorites"), this, &RYManager::addToFavorites);
    treeContextMenu->addSeparator();
    treeNewGroupAction = treeContextMenu->addAction(tr("New group..."), this, &RYManager::addGroup);
    treeNewPartnerAction = treeContextMenu->addAction(tr("New partner..."), this, &RYManager::addPartner);
    treeContextMenu->addSeparator();
    treeContextMenu->addAction(tr("Refresh"), this, &RYManager::refreshView);
    treeContextMenu->addSeparator();
    treeCutAction = treeContextMenu->addAction(tr("Cut"), this, &RYManager::cutObject);
    treePasteAction = treeContextMenu->addAction(tr("Paste"), this, &RYManager::pasteObject);
    treeRenameAction = treeContextMenu->addAction(tr("Rename"), this, &RYManager::renameObject);
    treeContextMenu->addSeparator();
    treeDeleteAction = treeContextMenu->addAction(tr("Delete"), this, &RYManager::treeContextMenuDelete);
}

RYManager::TreeActions RYManager::enabledTreeActions() const
{
    TreeActions on;
    const bool writable = !readOnly;
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    if (selected.size() >= 2) {
        on.cut = writable && TreeHelper::areSelectedItemsSameDBObjectType(ui.tree);
        on.remove = writable;
    } else if (selected.size() == 1) {
        const bool cutPending = !cutNodes().isEmpty();
        QTreeWidgetItem *node = selected.first();
        DBObjectBase *record = recordOf(node);
        if (isRoot(node)) {
            on.newEntry = writable;
            on.paste = writable && cutPending;
        } else if (qobject_cast<Partner *>(record)) {
            on.connect = remoteProgramInstalled;
            on.addToFavorites = writable;
            on.cut = writable;
            on.remove = writable;
        } else if (qobject_cast<PartnerGroup *>(record)) {
            on.newEntry = writable;
            on.cut = writable;
            on.paste = writable && cutPending;
            on.rename = writable;
            on.remove = writable;
        }
    }
    return on;
}

void RYManager::updateTreeContextMenu()
{
    if (!treeConnectAction)
        return;
    const TreeActions on = enabledTreeActions();
    treeConnectAction->setEnabled(on.connect);
    treeAddToFavoritesAction->setEnabled(on.addToFavorites);
    treeNewGroupAction->setEnabled(on.newEntry);
    treeNewPartnerAction->setEnabled(on.newEntry);
    treeCutAction->setEnabled(on.cut);
    treePasteAction->setEnabled(on.paste);
    treeRenameAction->setEnabled(on.rename);
    treeDeleteAction->setEnabled(on.remove);
}

void RYManager::treeShowContextMenu(const QPoint &position)
{
    Q_UNUSED(position)
    if (!treeContextMenu || ui.tree->selectedItems().isEmpty())
        return;
    // The entries follow the selection of this moment, which may be younger than the last settled one.
    updateTreeContextMenu();
    treeContextMenu->popup(QCursor::pos());
}

void RYManager::addGroup()
{
    const DBAction action;
    if (!settleSelection() || !enabledTreeActions().newEntry)
        return;
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    QTreeWidgetItem *parentNode = selected.isEmpty() ? nullptr : selected.first();
    auto *parent = qobject_cast<PartnerGroup *>(recordOf(parentNode));
    if (parent) {
        const TreeWrite check = checkMoveTargetRow(parentNode, {});
        if (!check.done) {
            reportTreeRefusal(check);
            return;
        }
    }

    auto group = std::make_unique<PartnerGroup>();
    group->Name = tr("New group");
    group->IsDeleted = false;
    group->ParentGroup_ID = parent ? parent->ID : 0;
    if (!group->Store(false)) {
        reportTreeRefusal(TreeWrite{false, false, notStoredText(), databaseWords()});
        return;
    }
    addGroupToTree(group.release());
}

void RYManager::renameObject()
{
    if (!settleSelection() || !enabledTreeActions().rename)
        return;
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    if (!selected.isEmpty() && qobject_cast<PartnerGroup *>(recordOf(selected.first())))
        ui.tree->editItem(selected.first(), 0);
}

RYManager::NodeKey RYManager::keyOf(QTreeWidgetItem *node)
{
    NodeKey key;
    if (RYTreeWidgetItem *shown = nodeOf(node))
        key.nodeType = shown->nodeType;
    if (DBObjectBase *record = recordOf(node)) {
        key.group = qobject_cast<PartnerGroup *>(record) != nullptr;
        key.id = record->ID;
    }
    return key;
}

QList<QTreeWidgetItem *> RYManager::nodesOf(const QList<NodeKey> &keys) const
{
    QList<QTreeWidgetItem *> nodes;
    if (keys.isEmpty())
        return nodes;
    QHash<NodeKey, QTreeWidgetItem *> byKey;
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        if (nodeOf(*it))
            byKey.insert(keyOf(*it), *it);
    }
    for (const NodeKey &key : keys) {
        if (QTreeWidgetItem *node = byKey.value(key))
            nodes.append(node);
    }
    return nodes;
}

QList<QTreeWidgetItem *> RYManager::cutNodes() const
{
    // Only nodes that show a record are cut; the keys find them again after a rebuild.
    return nodesOf(cutItems);
}

void RYManager::cutObject()
{
    if (!settleSelection() || !enabledTreeActions().cut)
        return;
    for (QTreeWidgetItem *node : cutNodes())
        markCut(node, false);
    cutItems.clear();
    pasteMode = 1;
    // The root and "Unknown partner" are not moved: only nodes that show a record are taken.
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    for (QTreeWidgetItem *node : selected) {
        if (!recordOf(node))
            continue;
        markCut(node, true);
        cutItems.append(keyOf(node));
    }
}

void RYManager::pasteObject()
{
    const DBAction action;
    if (!settleSelection() || !enabledTreeActions().paste)
        return;
    RYWaitCursor waitCursor;
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    if (selected.size() != 1) {
        Logging::LogDebug(QStringLiteral("Paste not allowed because no object or more than one selected"));
        return;
    }
    QTreeWidgetItem *target = selected.first();
    // The cut nodes are looked up now: those that left the tree since the Cut are not pasted.
    const QList<QTreeWidgetItem *> nodes = cutNodes();
    if (readOnly || pasteMode != 1 || nodes.isEmpty() || !isMoveTarget(target) || nodes.contains(target)
        || TreeHelper::isChildOf(target, nodes)) {
        Logging::LogDebug(QStringLiteral("Paste could not be processed."));
        return;
    }
    const TreeWrite check = checkMoveTargetRow(target, nodes);
    if (!check.done) {
        reportTreeRefusal(check);
        return;
    }

    const int parentId = parentIdOfTarget(target);
    TreeWrite refused;
    // What could not be moved stays cut, to be pasted again.
    QList<NodeKey> stillCut;
    for (QTreeWidgetItem *item : nodes) {
        RYTreeWidgetItem *node = nodeOf(item);
        const TreeWrite write = storeParentFromTree(node, parentId);
        if (!write.done) {
            stillCut.append(keyOf(node));
            refused.done = false;
            refused.gone = refused.gone || write.gone;
            if (!refused.refusal.contains(write.refusal)) {
                refused.refusal += (refused.refusal.isEmpty() ? QString() : QStringLiteral("\n")) + write.refusal;
                refused.cause += (refused.cause.isEmpty() ? QString() : QStringLiteral("; ")) + write.cause;
            }
            continue;
        }
        // Out of the tree the node changes colour and text without reaching treeItemChanged.
        if (QTreeWidgetItem *from = node->parent())
            from->removeChild(node);
        markCut(node, false);
        node->updateAfterDBObjectStore();
        target->addChild(node);
        TreeHelper::setFocusOnObject(ui.tree, node);
    }
    target->setExpanded(true);
    cutItems = stillCut;
    pasteMode = stillCut.isEmpty() ? 0 : 1;
    reportTreeRefusal(refused);
}

QList<QTreeWidgetItem *> RYManager::selectedTopMostNodes() const
{
    // A node below another selected node goes with that node's subtree; visiting it on its own would touch
    // a node already deleted, whichever of the two was selected first.
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    QList<QTreeWidgetItem *> topMost;
    for (QTreeWidgetItem *node : selected) {
        if (!TreeHelper::isChildOf(node, selected))
            topMost.append(node);
    }
    return topMost;
}

void RYManager::treeContextMenuDelete()
{
    const DBAction action;
    if (!settleSelection())
        return;
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    if (selected.isEmpty() || !enabledTreeActions().remove)
        return;
    QList<NodeKey> asked;
    for (QTreeWidgetItem *node : selectedTopMostNodes()) {
        if (nodeOf(node))
            asked << keyOf(node);
    }

    DBObjectBase *firstRecord = recordOf(selected.first());
    QString question;
    if (qobject_cast<Partner *>(firstRecord))
        question = tr("Do you really want to delete this/these Partner(s)?");
    else if (qobject_cast<PartnerGroup *>(firstRecord))
        question = tr("Do you really want to delete this/these Group(s)?");
    else
        question = tr("Do you really want to delete all Groups and Partners?");
    QMessageBox box(QMessageBox::Question, tr("Relaymo Manager"), question, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setDefaultButton(QMessageBox::No);
    if (Seams::execMessageBox(box) != QMessageBox::Yes)
        return;

    RYWaitCursor waitCursor;
    // The nodes the question asked about, found again: whatever the selection became meanwhile, nothing else goes,
    // and a node that left the tree while the question was open is not visited.
    const QList<QTreeWidgetItem *> nodes = nodesOf(asked);
    if (nodes.isEmpty())
        return;
    // The detail pane's edits of a node that goes are stored first; the lock that refused them ends the action.
    const bool paneNodeGoes = isPaneNodeAmong(nodes);
    if (paneNodeGoes && !storePaneEdits() && DBAction::metLock())
        return;
    if (!deleteRecords(nodes)) {
        QMessageBox refused(QMessageBox::Warning, tr("Relaymo Manager"),
                            tr("Nothing was deleted: %1.").arg(DBObjectManager::current()->lastFailureReason()),
                            QMessageBox::Ok, this);
        Seams::execMessageBox(refused);
        return;
    }
    if (paneNodeGoes)
        emit shownNodeGoing();
    if (QTreeWidgetItem *parent = nodes.first()->parent())
        TreeHelper::setFocusOnObject(ui.tree, parent);
    for (QTreeWidgetItem *node : nodes)
        deleteNodesRecursive(node);
    fillFavoriteMenu();
}

bool RYManager::deleteRecords(const QList<QTreeWidgetItem *> &nodes)
{
    // The selection goes as a whole or not at all: a group whose partners stay live inside it, or nodes that leave the
    // tree while their rows stay, would be undone by the next refresh or never shown again.
    DBTransaction transaction;
    for (QTreeWidgetItem *node : nodes)
        deleteRecordsBelow(node);
    return transaction.commit();
}

void RYManager::deleteNodesRecursive(QTreeWidgetItem *node)
{
    if (!node)
        return;
    QList<QTreeWidgetItem *> children;
    for (int i = 0; i < node->childCount(); ++i)
        children.append(node->child(i));
    for (QTreeWidgetItem *child : std::as_const(children))
        deleteNodesRecursive(child);

    if (!recordOf(node))
        return;
    cutItems.removeAll(keyOf(node));
    if (QTreeWidgetItem *parent = node->parent())
        parent->removeChild(node);
    delete node;
}

void RYManager::treeItemChanged(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    const DBAction action;
    RYTreeWidgetItem *node = nodeOf(item);
    DBObjectBase *record = node ? node->getDBObject() : nullptr;
    if (auto *group = qobject_cast<PartnerGroup *>(record))
        renameGroupFromTree(node, group);
    else if (auto *partner = qobject_cast<Partner *>(record))
        movePartnerOutOfUnknown(node, partner);
}

void RYManager::renameGroupFromTree(RYTreeWidgetItem *node, PartnerGroup *group)
{
    const QString name = node->text(0).trimmed();
    if (name.isEmpty()) {
        node->setText(0, group->Name);
        return;
    }
    if (group->Name == name)
        return;
    if (readOnly) {
        node->setText(0, group->Name);
        return;
    }
    const TreeWrite write = storeGroupNameFromTree(node, name);
    if (!write.done) {
        const QString typed = node->text(0);
        node->setText(0, group->Name);
        reportTreeRefusal(write, [this, key = keyOf(node), typed]() { editNameAgain(key, typed); });
        return;
    }
    // Sorting moves nodes: it waits until the editor's commit, which is still running, has finished with
    // the node; the node is found again in case the tree was rebuilt meanwhile.
    QTimer::singleShot(0, this, [this, key = keyOf(node)]() {
        const QList<QTreeWidgetItem *> renamed = nodesOf({key});
        if (renamed.isEmpty())
            return;
        treeSortItemsChildren(rootItem);
        TreeHelper::setFocusOnObject(ui.tree, renamed.first());
        treeSelectionChanged();
    });
}

void RYManager::editNameAgain(const NodeKey &key, const QString &typed)
{
    const QList<QTreeWidgetItem *> nodes = nodesOf({key});
    if (nodes.isEmpty())
        return;
    QTreeWidgetItem *node = nodes.first();
    ui.tree->editItem(node, 0);
    if (auto *editor = qobject_cast<QLineEdit *>(ui.tree->itemWidget(node, 0)))
        editor->setText(typed);
}

void RYManager::movePartnerOutOfUnknown(RYTreeWidgetItem *node, Partner *partner)
{
    if (partner->isUnknown() || !unknownItem)
        return;
    RYTreeWidgetItem *parentNode = nodeOf(node->parent());
    if (!parentNode || parentNode->objectName() != unknownItem->objectName())
        return;

    // The group's node is looked for before the partner's node leaves; without it the partner goes below
    // the root rather than nowhere.
    QTreeWidgetItem *groupNode = nullptr;
    if (partner->PartnerGroup_ID >= 1) {
        for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
            auto *group = qobject_cast<PartnerGroup *>(recordOf(*it));
            if (group && group->ID == partner->PartnerGroup_ID) {
                groupNode = *it;
                break;
            }
        }
    }
    parentNode->removeChild(node);
    if (groupNode) {
        groupNode->addChild(node);
        groupNode->setExpanded(true);
        treeSortItemsChildren(groupNode);
    } else {
        rootItem->addChild(node);
        treeSortItemsChildren(rootItem);
    }
    if (!filterEdit->text().trimmed().isEmpty())
        filterTreeByFilterText();
}

bool RYManager::isNodeInTree(QTreeWidgetItem *node) const
{
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        if (*it == node)
            return true;
    }
    return false;
}

bool RYManager::isPaneNodeAmong(const QList<QTreeWidgetItem *> &nodes) const
{
    for (QTreeWidgetItem *node = ui.optionsWidget->shownItem(); node; node = node->parent()) {
        if (nodes.contains(node))
            return true;
    }
    return false;
}

bool RYManager::releasePaneNodeAmong(const QList<QTreeWidgetItem *> &going)
{
    // The pane lets go of its node, and of edits that could not be stored, only when the node goes.
    if (!isPaneNodeAmong(going))
        return true;
    // The user was told to try again; the action would wait on the same lock.
    if (!storePaneEdits() && DBAction::metLock())
        return false;
    emit shownNodeGoing();
    return true;
}

void RYManager::treeItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    const DBAction action;
    if (!item || !settleSelection())
        return;
    RYWaitCursor waitCursor;
    if (auto *partner = qobject_cast<Partner *>(recordOf(item)))
        connectPartner(partner);
    // The launch may have shown a dialog during which the tree was rebuilt.
    if (isNodeInTree(item))
        item->setExpanded(!item->isExpanded());
}

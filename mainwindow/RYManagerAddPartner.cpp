#include "RYManager.h"

#include <memory>

#include <QMessageBox>
#include <QSet>
#include <QTreeWidgetItemIterator>

#include "AddPartnerForm.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "Logging.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "Seams.h"
#include "SimpleLockingHelper.h"
#include "TreeHelper.h"
#include "qobjecthelper.h"

namespace
{
void showInformation(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, RYManager::tr("Relaymo Manager"), text, QMessageBox::Ok, parent);
    Seams::execMessageBox(box);
}

QString addressOf(const Partner &partner)
{
    return partner.addressRecord ? partner.addressRecord->Address : QString();
}
} // namespace

void RYManager::addPartner()
{
    const DBAction action;
    if (!settleSelection() || !enabledTreeActions().newEntry)
        return;
    int groupId = -1;
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    if (!selected.isEmpty()) {
        auto *node = dynamic_cast<RYTreeWidgetItem *>(selected.first());
        if (auto *group = node ? qobject_cast<PartnerGroup *>(node->getDBObject()) : nullptr)
            groupId = group->ID;
    }

    AddPartnerForm dialog(this, groupId);
    // A partner that could not be stored opens the dialog again with what was typed. Its OK is an action of its own,
    // and so is the store that follows it: an OK once the lock has gone stores the entry instead of being refused for
    // the lock an earlier OK met.
    while (Seams::execDialog(dialog) == QDialog::Accepted) {
        const DBSeparateAction afterOk;
        if (settleNewPartner(std::unique_ptr<Partner>(dialog.getPartner())))
            return;
    }
}

bool RYManager::settleNewPartner(std::unique_ptr<Partner> entered)
{
    if (TreeHelper::containsPartnerAddress(ui.tree, entered.get())) {
        Partner *shown = TreeHelper::getPartnerByAddressFromTree(ui.tree, addressOf(*entered));
        // The tree may be older than the row: decide on the row as it is now. A partner deleted meanwhile
        // leaves the tree first, and is then found below among the rows the tree does not show.
        const DBReads reads;
        if (shown && reloadPartner(shown)) {
            // A partner below a deleted group is shown below the root only so that it is not lost; it is
            // revived into the chosen group as a hidden one is, and its node makes way for the new one.
            if (!isGroupChainLive(shown->PartnerGroup_ID))
                return storeEnteredPartner(entered.release(), partnerNode(shown));
            return adoptShownPartner(shown, *entered);
        }
        // A look-up that failed is no "deleted meanwhile".
        if (!reads.allRead()) {
            reportStoreFailure();
            return false;
        }
        if (!mayDecideAfter(refreshTree()))
            return false;
    }
    return storeEnteredPartner(entered.release());
}

bool RYManager::mayDecideAfter(Refresh refresh)
{
    // A tree that could not be read, or a refresh that met another user's lock (the user was told): deciding on the old
    // tree could give a second partner the ID, and the rest of the action would wait on the lock again.
    return refresh == Refresh::Rebuilt || (refresh == Refresh::Waiting && !DBAction::metLock());
}

bool RYManager::isGroupChainLive(int groupId)
{
    QSet<int> seen;
    for (int id = groupId; id >= 1;) {
        // A ring of groups reaches no top-level group: the tree shows none of them.
        if (seen.contains(id))
            return false;
        seen.insert(id);
        const std::unique_ptr<PartnerGroup> group(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id));
        if (!group || group->IsDeleted)
            return false;
        id = group->ParentGroup_ID;
    }
    return true;
}

QTreeWidgetItem *RYManager::partnerNode(const Partner *partner) const
{
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        if (recordOf(*it) == partner)
            return *it;
    }
    return nullptr;
}

bool RYManager::adoptShownPartner(Partner *shown, const Partner &entered)
{
    if (shown->isUnknown()) {
        RYWaitCursor waitCursor;
        shown->Name = entered.Name;
        shown->PartnerGroup_ID = entered.PartnerGroup_ID;
        if (!shown->Store(true)) {
            reportStoreFailure();
            return false;
        }
    } else {
        showInformation(this, QMessageBox::Information, tr("There is already a partner with this id"));
    }
    // The partner alone: the detail pane shows the first selected node, and moving the adopted node
    // brings back the selection from before.
    TreeHelper::unselectAll(ui.tree);
    TreeHelper::setFocusOnObject(ui.tree, static_cast<DBObjectBase *>(shown));
    treeSelectionChanged();
    return true;
}

bool RYManager::storeEnteredPartner(Partner *enteredPartner, QTreeWidgetItem *replacedNode)
{
    RYWaitCursor waitCursor;
    std::unique_ptr<Partner> entered(enteredPartner);
    const QString address = addressOf(*entered);
    // A partner without Relaymo ID is always new: the rows without ID belong to other partners.
    std::unique_ptr<Partner> hidden;
    const DBReads reads;
    if (!address.isEmpty()) {
        hidden.reset(DBObjectManager::current()->getPartnerByRelaymoAddress(address, -1,
                                                                            DBObjectManager::IncludeDeleted));
    }
    const bool liveHolder = hidden && !hidden->IsDeleted && isGroupChainLive(hidden->PartnerGroup_ID);
    // A look-up that failed is no "no partner has this ID".
    if (!reads.allRead()) {
        reportStoreFailure();
        return false;
    }
    if (liveHolder) {
        // Another user has stored a partner with this ID since the tree was built. It is not taken over:
        // the tree is brought up to date and decides as it does for a partner it shows.
        const Refresh refresh = refreshTree();
        if (!mayDecideAfter(refresh))
            return false;
        const bool refreshed = refresh == Refresh::Rebuilt;
        if (Partner *shown = TreeHelper::getPartnerByAddressFromTree(ui.tree, address))
            return adoptShownPartner(shown, *entered);
        showInformation(this, QMessageBox::Information, tr("There is already a partner with this id"));
        // A tree that could not be refreshed has no node for the partner: the pane keeps what it shows.
        if (refreshed) {
            TreeHelper::unselectAll(ui.tree);
            TreeHelper::setFocusOnObject(ui.tree, hidden->ID);
            treeSelectionChanged();
        }
        return true;
    }
    if (hidden) {
        hidden->IsDeleted = false;
        hidden->Name = entered->Name;
        hidden->PartnerGroup_ID = entered->PartnerGroup_ID;
        if (!hidden->addressRecord)
            hidden->addressRecord = new Relaymo();
        hidden->addressRecord->Address = address;
        entered = std::move(hidden);
    }
    bool read = true;
    if (!SimpleLockingHelper::storePartner(entered.get(), nullptr, &read)) {
        // Read, the user was asked and chose not to store it.
        if (!read)
            reportStoreFailure();
        return read;
    }
    if (!entered->Store(false)) {
        reportStoreFailure();
        return false;
    }
    // The detail pane lets go of the node before it goes; the node stays while the pane holds edits of it that met
    // another user's lock, until the next refresh.
    if (replacedNode && isNodeInTree(replacedNode) && releasePaneNodeAmong({replacedNode})) {
        if (QTreeWidgetItem *parent = replacedNode->parent())
            parent->removeChild(replacedNode);
        delete replacedNode;
    }
    addPartnerToTree(entered.release());
    return true;
}

void RYManager::reportStoreFailure()
{
    showInformation(this, QMessageBox::Warning,
                    tr("The partner could not be stored: %1.").arg(DBObjectManager::current()->lastFailureReason()));
}

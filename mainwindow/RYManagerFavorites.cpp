#include "RYManager.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidgetItemIterator>

#include "DBAction.h"
#include "DBObjectManager.h"
#include "ManageFavoritesForm.h"
#include "Partner.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "Seams.h"
#include "qobjecthelper.h"

bool RYManager::reloadPartner(Partner *partner)
{
    const std::unique_ptr<Partner> row(
        DBObjectManager::current()->getPartnerByID(partner->ID, DBObjectManager::ExcludeDeleted));
    if (!row)
        return false;
    partner->Name = row->Name;
    partner->Notes = row->Notes;
    partner->IsDeleted = row->IsDeleted;
    partner->IsFavorite = row->IsFavorite;
    partner->PartnerGroup_ID = row->PartnerGroup_ID;
    partner->DateModified = row->DateModified;
    partner->rdpData = row->rdpData;
    if (!partner->addressRecord) {
        std::swap(partner->addressRecord, row->addressRecord);
        return true;
    }
    if (!row->addressRecord)
        return true;
    // The address record object stays the one the detail pane may be showing; only its values follow the row.
    Relaymo *mine = partner->addressRecord;
    const Relaymo *fresh = row->addressRecord;
    mine->ID = fresh->ID;
    mine->UniqueID = fresh->UniqueID;
    mine->DateModified = fresh->DateModified;
    mine->Partner_ID = fresh->Partner_ID;
    mine->M_ID = fresh->M_ID;
    mine->Q_ID = fresh->Q_ID;
    mine->Address = fresh->Address;
    mine->Password = fresh->Password;
    return true;
}

void RYManager::followStoredPartner(const Partner &stored, const QDateTime &rowModified)
{
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        auto *shown = qobject_cast<Partner *>(recordOf(*it));
        if (!shown || shown->ID != stored.ID)
            continue;
        shown->IsFavorite = stored.IsFavorite;
        // Compared to the second, as the check before a store compares it.
        if (shown->DateModified.msecsTo(rowModified) / 1000 == 0)
            shown->DateModified = stored.DateModified;
    }
}

bool RYManager::fillFavoriteMenu()
{
    QMenu *menu = ui.menuFavorites;
    const DBReads reads;
    const QList<QPair<int, QString>> favorites = DBObjectManager::current()->getFavoriteNames();
    // A read that failed is no "no favourites": the menu keeps what it showed.
    if (!reads.allRead() && !menu->isEmpty())
        return false;
    // clear() deletes the actions the menu owns; the shared "Add to favorites" lives in the context menu.
    menu->clear();
    if (!readOnly) {
        if (treeAddToFavoritesAction)
            menu->addAction(treeAddToFavoritesAction);
        QAction *manage = menu->addAction(tr("Manage favorites..."));
        connect(manage, &QAction::triggered, this, &RYManager::manageFavorites);
        menu->addSeparator();
    }
    for (const auto &[id, name] : favorites) {
        auto *action = new QAction(name, menu);
        action->setData(id);
        connect(action, &QAction::triggered, this, &RYManager::connectPartnerFromFavMenu);
        menu->addAction(action);
    }
    // Read-only mode offers nothing but favourites; a later rebuild that finds some shows the menu again.
    menu->menuAction()->setVisible(!(favorites.isEmpty() && readOnly));
    return reads.allRead();
}

void RYManager::removeFromFavoriteMenu(const QList<int> &partnerIds)
{
    for (QAction *action : ui.menuFavorites->actions()) {
        if (partnerIds.contains(action->data().toInt()))
            delete action;
    }
}

void RYManager::addToFavorites()
{
    const DBAction action;
    if (!settleSelection())
        return;
    RYWaitCursor waitCursor;
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    if (selected.size() != 1 || !enabledTreeActions().addToFavorites)
        return;
    auto *partner = qobject_cast<Partner *>(recordOf(selected.first()));
    const DBReads reads;
    if (!partner || !reloadPartner(partner)) {
        // A look-up that failed is no "deleted meanwhile".
        if (!reads.allRead())
            reportStoreFailure();
        return;
    }
    partner->IsFavorite = true;
    if (!partner->Store(false)) {
        // The record the tree shows keeps the stored state, so that a later store does not write the mark.
        partner->IsFavorite = false;
        reportStoreFailure();
    }
    fillFavoriteMenu();
}

void RYManager::manageFavorites()
{
    QList<int> removed;
    {
        ManageFavoritesForm dialog(this);
        if (!dialog.isListRead()) {
            QMessageBox box(
                QMessageBox::Warning, tr("Relaymo Manager"),
                tr("The favorites could not be read: %1.").arg(DBObjectManager::current()->lastFailureReason()),
                QMessageBox::Ok, this);
            Seams::execMessageBox(box);
            return;
        }
        Seams::execDialog(dialog);
        removed = dialog.removedPartners();
    }
    // A visit that removed nothing leaves the menu as it is: a refused Remove does not meet the lock once more.
    if (removed.isEmpty())
        return;
    RYWaitCursor waitCursor;
    // The removals are stored already: the menu is worth no wait. Unread, it still lists what the dialog removed,
    // and those entries go.
    const DBSeparateAction turn(DBAction::GiveUp);
    if (!fillFavoriteMenu())
        removeFromFavoriteMenu(removed);
}

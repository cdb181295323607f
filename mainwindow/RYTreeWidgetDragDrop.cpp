// Drag and drop in the partner tree: a partner into a group, a group below another group, either to the
// root. The moved record's new parent is stored before the node moves.

#include "RYTreeWidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include "DBAction.h"
#include "RYManager.h"
#include "RYTreeWidgetItem.h"
#include "TreeHelper.h"
#include "qobjecthelper.h"

namespace
{

// A drag that another widget or program started carries no node of this tree.
bool comesFromElsewhere(const QDropEvent *event, const QObject *tree)
{
    return event->source() && event->source() != tree;
}

// targetTakesNodes: the target is the root or a group. Nothing goes onto itself or into its own subtree.
bool canDropOn(const QTreeWidget *tree, RYTreeWidgetItem *dragged, QTreeWidgetItem *target, bool targetTakesNodes)
{
    if (!dragged || !dragged->getDBObject() || dragged->treeWidget() != tree || !targetTakesNodes)
        return false;
    return target != dragged && !TreeHelper::isChildOf(target, dragged);
}

} // namespace

Qt::DropActions RYTreeWidget::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void RYTreeWidget::setReadOnly(bool value)
{
    readOnly = value;
}

void RYTreeWidget::cancelDragDropOpertaion()
{
    dragItem = nullptr;
}

void RYTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    dragItem = selected.isEmpty() ? nullptr : dynamic_cast<RYTreeWidgetItem *>(selected.first());
    if (readOnly) {
        event->ignore();
        return;
    }
    QTreeWidget::dragEnterEvent(event);
}

void RYTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // The base handling keeps auto-scrolling and the drop indicator going; whether the move is taken is
    // decided here, also over a partner, where the view alone would take it.
    QTreeWidget::dragMoveEvent(event);
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    if (!readOnly && !comesFromElsewhere(event, this)
        && canDropOn(this, dragItem, target, RYManager::isMoveTarget(target))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void RYTreeWidget::dropEvent(QDropEvent *event)
{
    const DBAction action;
    BlockSignals blocker(this);
    RYTreeWidgetItem *dragged = dragItem;
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    const bool accepted = !readOnly && !comesFromElsewhere(event, this)
                          && canDropOn(this, dragged, target, RYManager::isMoveTarget(target));
    dragItem = nullptr;
    // The node is moved here rather than by the view, so that it lands inside the node it was dropped on,
    // the parent just stored, even where the view's indicator showed a place beside that node.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (!accepted) {
        event->ignore();
        return;
    }

    RYManager::TreeWrite write = RYManager::checkMoveTargetRow(target, {dragged});
    if (write.done)
        write = RYManager::storeParentFromTree(dragged, RYManager::parentIdOfTarget(target));
    if (!write.done) {
        event->ignore();
        if (RYManager *window = RYManager::current())
            window->reportTreeRefusal(write);
        return;
    }

    if (QTreeWidgetItem *from = dragged->parent())
        from->removeChild(dragged);
    dragged->updateAfterDBObjectStore();
    target->addChild(dragged);
    target->setExpanded(true);
    clearSelection();
    dragged->setSelected(true);
    setCurrentItem(dragged, 0, QItemSelectionModel::NoUpdate);
    // The node has moved already. The drop reports no action to the drag: a move, the only action an
    // internal drag offers, would have the view remove the selected rows once the drag returns, and the
    // selection is now the moved node in its new place.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

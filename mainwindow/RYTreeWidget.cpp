// The partner tree widget apart from drag and drop (RYTreeWidgetDragDrop.cpp).

#include "RYTreeWidget.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "DBAction.h"
#include "RYManager.h"

namespace
{
// A name being typed is stored when the user ends the edit (Return, a click elsewhere in the window), never because
// a box or another window took the focus: what the editor holds then is only the part typed so far. The editor stays
// open and has the focus again when the window comes back.
class NameEditDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }
};
} // namespace

RYTreeWidget::RYTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setItemDelegate(new NameEditDelegate(this));
}

bool RYTreeWidget::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A key or click of the user's (F2) opens the editor here; the window's own calls of editItem settle themselves.
    const bool userOpensEditor = trigger != AllEditTriggers && (trigger & editTriggers())
                                 && (model()->flags(index) & Qt::ItemIsEditable);
    if (userOpensEditor && state() != EditingState) {
        RYManager *window = RYManager::current();
        if (window && !window->settleSelection())
            return false;
    }
    return QTreeWidget::edit(index, trigger, event);
}

void RYTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    RYManager *window = RYManager::current();
    if (window && !window->settleSelection())
        return;
    // The drag runs a loop of its own until the drop, which is an action of its own.
    const DBActionPause pause;
    QTreeWidget::startDrag(supportedActions);
}

void RYTreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
}

void RYTreeWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click connects to the partner (the window's handler); the base handling would open the
    // in-place editor or fold the node instead.
    emit doubleClicked(indexAt(event->position().toPoint()));
}

void RYTreeWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A drag carries exactly one node, taken with the left button alone.
    if (event->buttons() == Qt::LeftButton && selectedItems().size() == 1)
        QTreeWidget::mouseMoveEvent(event);
}

void RYTreeWidget::focusInEvent(QFocusEvent *event)
{
    emit focusChanged();
    QTreeWidget::focusInEvent(event);
}

void RYTreeWidget::focusOutEvent(QFocusEvent *event)
{
    emit focusChanged();
    QTreeWidget::focusOutEvent(event);
}

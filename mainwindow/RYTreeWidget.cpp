// The partner tree widget apart from drag and drop (RYTreeWidgetDragDrop.cpp).

#include "RYTreeWidget.h"

#include <QFocusEvent>
#include <QMouseEvent>

RYTreeWidget::RYTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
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

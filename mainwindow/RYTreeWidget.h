#pragma once

#include <QTreeWidget>

class RYTreeWidgetItem;

// The partner tree: drags start only from one selected node with the left button, a double click
// connects instead of editing, and a drop writes the moved record's new parent before the view moves it.
class RYTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit RYTreeWidget(QWidget *parent = nullptr);

    void cancelDragDropOpertaion();
    // Read-only mode refuses every drop.
    void setReadOnly(bool readOnly);

signals:
    void focusChanged();

protected:
    // Renaming and dragging act on the selection: a selection change still pending is settled first.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    Qt::DropActions supportedDropActions() const override;

private:
    RYTreeWidgetItem *dragItem = nullptr;
    bool readOnly = false;
};

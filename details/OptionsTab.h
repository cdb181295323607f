#pragma once

#include <QWidget>

class QLabel;
class QTabWidget;
class RYTreeWidgetItem;

// The detail pane beside the partner tree: shows the node the tree hands over, and stores the edits
// made in it before the node changes, before a refresh and when the window closes.
class OptionsTab : public QWidget
{
    Q_OBJECT

public:
    explicit OptionsTab(QWidget *parent = nullptr);

    // True while no edits wait to be stored, so that a rebuild of the tree loses nothing.
    bool canRefresh() const;
    // Stores pending edits for whoever holds the edit latch; the latch itself is left to the caller.
    void StoreFromAnywhere();
    // Stores the pending edits of the shown record; false when they could not be stored.
    bool store();

    // The node shown; null when none is. Never kept past the window's announcement of a rebuild.
    RYTreeWidgetItem *shownItem() const;
    QTabWidget *tabs() const;

signals:
    void selectPartner(int partnerId);

public slots:
    void storeObject();
    void selectedItemChanged(RYTreeWidgetItem *item);
    void storeRequest();
    void currentTabChanged(int index);

private:
    void buildForm();
    void fillControls();
    void removeEditMarks();

    bool readOnly = false;
    bool pendingEdits = false;
    RYTreeWidgetItem *shownNode = nullptr;
    QTabWidget *tabWidget = nullptr;
    QLabel *kindLabel = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *addressLabel = nullptr;
};

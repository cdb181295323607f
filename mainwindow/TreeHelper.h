#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class DBObjectBase;
class Partner;
class QTreeWidget;
class QTreeWidgetItem;

// Operations on the partner tree that do not belong to the window: its state per user (expanded
// and selected nodes), selection, and the look-ups the detail pane and the tree editing need.
class TreeHelper
{
public:
    // The expanded and the selected nodes by object name, in the form the per-user rows hold them.
    struct State
    {
        QVariant expanded;
        QVariant selected;
    };

    static void storeState(QTreeWidget *tree);
    static void restoreState(QTreeWidget *tree);
    // A rebuild of the tree within one run keeps its state in memory: the per-user rows are written at the end of the
    // run, and a write to them would wait while another user holds the database's write lock.
    static State currentState(QTreeWidget *tree);
    static void applyState(QTreeWidget *tree, const State &state);
    static void unselectAll(QTreeWidget *tree);
    static void selectAll(QTreeWidget *tree);
    static void setFocusOnObject(QTreeWidget *tree, QTreeWidgetItem *node);
    static void setFocusOnObject(QTreeWidget *tree, DBObjectBase *record);
    static void setFocusOnObject(QTreeWidget *tree, int partnerId);
    static void setFocusOnObject(QTreeWidget *tree, const QString &address);
    static QList<Partner *> getFilteredPartnerListFromNode(QTreeWidgetItem *node);
    static bool containsPartnerAddress(QTreeWidget *tree, Partner *partner);
    static Partner *getPartnerByAddressFromTree(QTreeWidget *tree, const QString &address);
    static bool isChildOf(QTreeWidgetItem *node, QTreeWidgetItem *ancestor);
    static bool isChildOf(QTreeWidgetItem *node, const QList<QTreeWidgetItem *> &ancestors);
    static bool areSelectedItemsSameDBObjectType(QTreeWidget *tree);
    static bool containsObject(QTreeWidget *tree, DBObjectBase *record);
};

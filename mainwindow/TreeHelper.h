#pragma once

#include <QList>
#include <QString>

class DBObjectBase;
class Partner;
class QTreeWidget;
class QTreeWidgetItem;

// Operations on the partner tree that do not belong to the window: its state per user (expanded
// and selected nodes), selection, and the look-ups the detail pane and the tree editing need.
class TreeHelper
{
public:
    static void storeState(QTreeWidget *tree);
    static void restoreState(QTreeWidget *tree);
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

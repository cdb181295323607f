#pragma once

#include <QString>
#include <QTreeWidgetItem>

class DBObjectBase;

// A node of the partner tree: the root "All partner", the "Unknown partner" node, or a node that
// shows, and owns, a partner or a group. Groups sort before partners; texts compare by number value
// or without regard to case.
class RYTreeWidgetItem : public QTreeWidgetItem
{
public:
    enum NodeType
    {
        AllPartnerNode = 1,
        UnknownPartnerNode = 2,
        RecordNode = 3
    };

    explicit RYTreeWidgetItem(DBObjectBase *record = nullptr);
    ~RYTreeWidgetItem() override;

    DBObjectBase *getDBObject() const;
    void setDBObject(DBObjectBase *record);
    QString objectName() const;
    void setObjectName(const QString &name);
    QTreeWidgetItem *parent() const;
    QTreeWidgetItem *child(int index) const;

    void sortChildren(int column, Qt::SortOrder order);
    static bool itemLessThan(const QPair<QTreeWidgetItem *, int> &left, const QPair<QTreeWidgetItem *, int> &right);
    static bool itemGreaterThan(const QPair<QTreeWidgetItem *, int> &left,
                                const QPair<QTreeWidgetItem *, int> &right);

    // The shown record was stored: its name in the tree follows.
    void updateAfterDBObjectStore();

    int nodeType = RecordNode;

private:
    DBObjectBase *dbObject = nullptr;
    QString objName;
};

// The tree node behind an item, or nullptr for an item of another kind.
RYTreeWidgetItem *nodeOf(QTreeWidgetItem *item);
// The record an item shows: nullptr for the fixed nodes and for items of another kind.
DBObjectBase *recordOf(QTreeWidgetItem *item);

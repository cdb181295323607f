#pragma once

#include <QTreeWidgetItem>

class DBObjectBase;

// A node of the partner tree. A record node shows, and owns, a partner or a group.
class RYTreeWidgetItem : public QTreeWidgetItem
{
public:
    enum NodeType
    {
        AllPartnerNode = 1,
        UnknownPartnerNode = 2,
        RecordNode = 3
    };

    explicit RYTreeWidgetItem(DBObjectBase *record = nullptr, NodeType type = RecordNode);
    ~RYTreeWidgetItem() override;

    DBObjectBase *getDBObject() const;
    NodeType nodeType() const;
    // The shown partner was stored: its name in the tree follows.
    void updateAfterDBObjectStore();

private:
    DBObjectBase *record;
    NodeType type;
};

#include "RYTreeWidgetItem.h"

#include "DBObjectBase.h"
#include "Partner.h"

RYTreeWidgetItem::RYTreeWidgetItem(DBObjectBase *record, NodeType type)
    : record(record), type(type)
{
}

RYTreeWidgetItem::~RYTreeWidgetItem()
{
    delete record;
}

DBObjectBase *RYTreeWidgetItem::getDBObject() const
{
    return record;
}

RYTreeWidgetItem::NodeType RYTreeWidgetItem::nodeType() const
{
    return type;
}

void RYTreeWidgetItem::updateAfterDBObjectStore()
{
    if (auto *partner = qobject_cast<Partner *>(record))
        setText(0, partner->getIntelliName());
}

#include "RYTreeWidgetItem.h"

#include <algorithm>

#include <QList>
#include <QPair>

#include "DBObjectBase.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RecordTrace.h"

namespace
{

using IndexedItem = QPair<QTreeWidgetItem *, int>;

// Texts that read as numbers compare by value, so that "9" sorts before "10"; all others compare as
// text without regard to case. The whole text must be a number: "12 (345)" is text.
int compareTexts(const QString &left, const QString &right)
{
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const double leftValue = left.toDouble(&leftIsNumber);
    const double rightValue = right.toDouble(&rightIsNumber);
    if (leftIsNumber && rightIsNumber)
        return leftValue < rightValue ? -1 : (rightValue < leftValue ? 1 : 0);
    return QString::compare(left, right, Qt::CaseInsensitive);
}

int compareItems(const IndexedItem &left, const IndexedItem &right)
{
    return compareTexts(left.first->data(0, Qt::DisplayRole).toString(),
                        right.first->data(0, Qt::DisplayRole).toString());
}

DBObjectBase *recordOf(QTreeWidgetItem *item)
{
    auto *node = dynamic_cast<RYTreeWidgetItem *>(item);
    return node ? node->getDBObject() : nullptr;
}

} // namespace

RYTreeWidgetItem::RYTreeWidgetItem(DBObjectBase *record)
    : QTreeWidgetItem(QTreeWidgetItem::Type), dbObject(record)
{
}

RYTreeWidgetItem::~RYTreeWidgetItem()
{
    // A partner keeps a link to its node; the record dies with the node, so the link cannot dangle.
    delete dbObject;
    dbObject = nullptr;
    qCDebug(lcRecords) << "Object destroyed: RYTreeWidgetItem";
}

DBObjectBase *RYTreeWidgetItem::getDBObject() const
{
    return dbObject;
}

void RYTreeWidgetItem::setDBObject(DBObjectBase *record)
{
    dbObject = record;
}

QString RYTreeWidgetItem::objectName() const
{
    return objName;
}

void RYTreeWidgetItem::setObjectName(const QString &name)
{
    objName = name;
}

QTreeWidgetItem *RYTreeWidgetItem::parent() const
{
    return QTreeWidgetItem::parent();
}

QTreeWidgetItem *RYTreeWidgetItem::child(int index) const
{
    return QTreeWidgetItem::child(index);
}

bool RYTreeWidgetItem::itemLessThan(const QPair<QTreeWidgetItem *, int> &left,
                                    const QPair<QTreeWidgetItem *, int> &right)
{
    return compareItems(left, right) < 0;
}

bool RYTreeWidgetItem::itemGreaterThan(const QPair<QTreeWidgetItem *, int> &left,
                                       const QPair<QTreeWidgetItem *, int> &right)
{
    return compareItems(left, right) > 0;
}

void RYTreeWidgetItem::sortChildren(int, Qt::SortOrder order)
{
    const QList<QTreeWidgetItem *> children = takeChildren();
    QList<IndexedItem> groups;
    QList<IndexedItem> partners;
    QList<int> fixedPositions;
    for (int i = 0; i < children.size(); ++i) {
        QTreeWidgetItem *item = children.at(i);
        if (item->childCount() > 0) {
            if (auto *node = dynamic_cast<RYTreeWidgetItem *>(item))
                node->sortChildren(0, order);
        }
        DBObjectBase *record = recordOf(item);
        if (qobject_cast<PartnerGroup *>(record))
            groups.append(IndexedItem(item, i));
        else if (qobject_cast<Partner *>(record))
            partners.append(IndexedItem(item, i));
        else
            fixedPositions.append(i);
    }

    const auto lessThan = order == Qt::AscendingOrder ? &RYTreeWidgetItem::itemLessThan
                                                      : &RYTreeWidgetItem::itemGreaterThan;
    std::stable_sort(groups.begin(), groups.end(), lessThan);
    std::stable_sort(partners.begin(), partners.end(), lessThan);
    const QList<IndexedItem> joined = groups + partners;

    // Nodes without a record (the Unknown partner node below the root) stay at their old index.
    QList<QTreeWidgetItem *> ordered;
    ordered.reserve(children.size());
    int next = 0;
    for (int i = 0; i < children.size(); ++i) {
        if (!fixedPositions.isEmpty() && fixedPositions.first() == i) {
            ordered.append(children.at(i));
            fixedPositions.removeFirst();
        }
        if (next < joined.size())
            ordered.append(joined.at(next++).first);
    }
    addChildren(ordered);
}

void RYTreeWidgetItem::updateAfterDBObjectStore()
{
    if (auto *partner = qobject_cast<Partner *>(dbObject))
        setText(0, partner->getIntelliName());
    else if (auto *group = qobject_cast<PartnerGroup *>(dbObject))
        setText(0, group->Name);
}

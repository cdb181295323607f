#include "DBObjectBase.h"

#include "RecordTrace.h"

DBObjectBase::DBObjectBase()
    : UniqueID(QUuid::createUuid())
{
}

DBObjectBase::~DBObjectBase()
{
    qCDebug(lcRecords) << "DBObject: Base Destructor called";
}

bool DBObjectBase::Store(bool)
{
    return true;
}

void DBObjectBase::Delete()
{
}

void DBObjectBase::Load(QSqlQuery &)
{
}

bool DBObjectBase::IsEmpty() const
{
    return ID <= 0;
}

QString DBObjectBase::getIntelliName() const
{
    return QString(QLatin1String(""));
}

RYTreeWidgetItem *DBObjectBase::sibling() const
{
    return treeNode;
}

void DBObjectBase::setSibling(RYTreeWidgetItem *node)
{
    treeNode = node;
}

QString DBObjectBase::uuidText(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithBraces);
}

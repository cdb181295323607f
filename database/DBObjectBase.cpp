#include "DBObjectBase.h"

#include <QRandomGenerator>

#include "RecordTrace.h"

DBObjectBase::DBObjectBase()
    : UniqueID(newUniqueId())
{
}

QUuid DBObjectBase::newUniqueId()
{
    // Every record gets an identifier at construction, and the tree and the import build thousands of them that
    // take their stored identifier at once. Drawing each from the system's entropy source costs microseconds a
    // record; a generator seeded once from it gives random (version 4) identifiers at a fraction of that.
    thread_local QRandomGenerator generator = QRandomGenerator::securelySeeded();
    quint32 words[4];
    generator.fillRange(words);
    const auto byte = [&words](int index) { return static_cast<uchar>(words[2 + index / 4] >> (8 * (index % 4))); };
    return QUuid(words[0], static_cast<ushort>(words[1]), static_cast<ushort>(((words[1] >> 16) & 0x0FFF) | 0x4000),
                 static_cast<uchar>((byte(0) & 0x3F) | 0x80), byte(1), byte(2), byte(3), byte(4), byte(5), byte(6),
                 byte(7));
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

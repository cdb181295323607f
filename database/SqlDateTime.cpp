#include "SqlDateTime.h"

#include "Logging.h"
#include "Seams.h"

namespace
{

// A value that names no zone keeps its fields; one that names a zone keeps its instant.
QDateTime inSpec(const QDateTime &dateTime, Qt::TimeSpec timeSpec)
{
    if (dateTime.timeSpec() == Qt::LocalTime)
        return QDateTime(dateTime.date(), dateTime.time(), timeSpec);
    return dateTime.toTimeSpec(timeSpec);
}

} // namespace

QString SqlDateTime::toSqlText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QVariant SqlDateTime::bindValue(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return QVariant(toSqlText(dateTime));
}

QDateTime SqlDateTime::fromSqlValue(const QVariant &value, Qt::TimeSpec timeSpec)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return inSpec(value.toDateTime(), timeSpec);
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0), timeSpec);
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QDateTime();
    // Qt's ISO reading also takes a blank for the "T", a fraction of a second and a zone suffix.
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        Logging::LogWarn(QStringLiteral("Unreadable date-time in the database: \"%1\"").arg(text));
        return QDateTime();
    }
    return inSpec(parsed, timeSpec);
}

QDateTime SqlDateTime::nowToTheSecond()
{
    const QDateTime now = Seams::currentDateTime();
    return now.addMSecs(-now.time().msec());
}

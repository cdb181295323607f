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
    QString text;
    text.reserve(19);
    appendSqlText(text, dateTime);
    return text;
}

// Written by hand: an import writes two for every line it stores and two more for every line's duplicate key,
// and QDateTime::toString with a format costs several times the rest of it. Years outside 1 to 9999 take Qt's
// way, which writes them in its own form.
void SqlDateTime::appendSqlText(QString &text, const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return;
    const QDate date = dateTime.date();
    const QTime clock = dateTime.time();
    if (date.year() < 1 || date.year() > 9999) {
        text += dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        return;
    }
    const auto digits = [&text](int value, int width) {
        for (int divisor = width == 4 ? 1000 : 10; divisor > 0; divisor /= 10)
            text += QLatin1Char(static_cast<char>('0' + value / divisor % 10));
    };
    digits(date.year(), 4);
    text += QLatin1Char('-');
    digits(date.month(), 2);
    text += QLatin1Char('-');
    digits(date.day(), 2);
    text += QLatin1Char('T');
    digits(clock.hour(), 2);
    text += QLatin1Char(':');
    digits(clock.minute(), 2);
    text += QLatin1Char(':');
    digits(clock.second(), 2);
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

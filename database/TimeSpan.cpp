#include "TimeSpan.h"

#include <limits>

namespace
{

// Every part is at least two digits wide; a negative part keeps its sign behind the padding "0"
// ("0-5"), which is how the connections table has always shown a finish that lies before its start.
QString twoDigits(int part)
{
    const QString digits = QString::number(part);
    return part <= 9 ? QStringLiteral("0") + digits : digits;
}

} // namespace

TimeSpan::TimeSpan(int totalSecs)
    : totalSecs(totalSecs)
{
}

TimeSpan TimeSpan::addSecs(qint64 secs) const
{
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    // Clamping the addend first keeps the 64-bit sum itself from overflowing.
    const qint64 addend = qBound(2 * lowest, secs, 2 * highest);
    return TimeSpan(static_cast<int>(qBound(lowest, totalSecs + addend, highest)));
}

int TimeSpan::days() const
{
    return totalSecs / 86400;
}

int TimeSpan::hours() const
{
    return totalSecs / 3600;
}

int TimeSpan::minutes() const
{
    return totalSecs / 60;
}

int TimeSpan::seconds() const
{
    return totalSecs;
}

QString TimeSpan::toString() const
{
    return QStringLiteral("%1:%2:%3:%4")
        .arg(twoDigits(days()), twoDigits(totalSecs % 86400 / 3600), twoDigits(totalSecs % 3600 / 60),
             twoDigits(totalSecs % 60));
}

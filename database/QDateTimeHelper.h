#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Start and finish of a connection as the connections table shows them: the locale's short date, one
// blank, its short time. The table sorts by these texts, so reading one back must use the same format.
class QDateTimeHelper
{
public:
    QDateTimeHelper() = delete;

    // The date-time is written as it stands; callers turn stored UTC values into local time first.
    static QString toLocaleDateTimeString(const QDateTime &dateTime);
    static QString toLocaleDateTimeString(const QDateTime &dateTime, const QLocale &locale);

    // Gives a local time, or an invalid date-time when the text does not match the format. Parts the
    // short formats leave out (seconds, the century of a two-digit year) are not restored.
    static QDateTime fromLocaleDateTimeString(const QString &text);
    static QDateTime fromLocaleDateTimeString(const QString &text, const QLocale &locale);

private:
    static QString dateTimeFormat(const QLocale &locale);
};

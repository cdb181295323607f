#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The one form in which date-times reach the database: the text "yyyy-MM-ddTHH:mm:ss".
//
// Existing SQLite files hold exactly this text (no milliseconds, no zone), and the range queries
// compare it as text. Qt 6 binds a QDateTime as "yyyy-MM-ddTHH:mm:ss.000" (plus "Z" for UTC), which
// sorts after the stored "…T00:00:00" and so drops the connections that lie exactly on a lower bound.
// Every statement that binds a date-time therefore binds bindValue(), never the QDateTime itself.
class SqlDateTime
{
public:
    SqlDateTime() = delete;

    // The date and time fields as they stand, without converting the zone: callers convert first
    // (a date range turns its local day bounds into UTC). Milliseconds are dropped. A null or invalid
    // date-time gives a null text.
    static QString toSqlText(const QDateTime &dateTime);
    // toSqlText appended to a text; an invalid date-time appends nothing.
    static void appendSqlText(QString &text, const QDateTime &dateTime);
    // toSqlText as a bind value; a null date-time binds SQL NULL.
    static QVariant bindValue(const QDateTime &dateTime);

    // Reads a stored date-time: the text form above, also with milliseconds or a blank for the "T", or
    // the QDateTime that SQL Server's driver hands back. A value without a zone of its own is taken in
    // the given timeSpec (connection times are UTC; a record's modification time is local); a text with a
    // zone is converted to it. NULL, an empty text or an unreadable one gives an invalid date-time.
    static QDateTime fromSqlValue(const QVariant &value, Qt::TimeSpec timeSpec = Qt::UTC);
    // The clock's time as the database keeps it, in whole seconds: a record holding it in memory stays
    // equal to the same record reloaded.
    static QDateTime nowToTheSecond();
};

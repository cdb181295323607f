#pragma once

#include <QString>
#include <QtGlobal>

// A duration in whole seconds, written as days, hours, minutes and seconds for the connections table.
class TimeSpan
{
public:
    TimeSpan() = default;

    // A sum beyond the 32-bit count stops at its limit instead of overflowing into the opposite sign.
    TimeSpan addSecs(qint64 secs) const;

    int days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;

    QString toString() const;

private:
    explicit TimeSpan(int totalSecs);

    int totalSecs = 0;
};

#pragma once

#include <ctime>

#include <QByteArray>
#include <QtGlobal>

// Switches the process to another time zone for one scope, so that a conversion the code must not make
// shows up as a shifted hour (the test programs otherwise run in UTC, where it would go unnoticed).
class ZoneGuard
{
public:
    explicit ZoneGuard(const char *zone)
        : hadZone(qEnvironmentVariableIsSet("TZ")), previousZone(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneGuard()
    {
        if (hadZone)
            qputenv("TZ", previousZone);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZoneGuard(const ZoneGuard &) = delete;
    ZoneGuard &operator=(const ZoneGuard &) = delete;

private:
    bool hadZone;
    QByteArray previousZone;
};

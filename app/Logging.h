#pragma once

#include <QString>

// The program's log file: one line per message, "[dd.M.yyyy HH:mm:ss][LEVEL] - message".
// The file is opened and closed for every line, so other programs may read or move it in between.
class Logging
{
public:
    static void LogInfo(const QString &message);
    static void LogWarn(const QString &message);
    static void LogError(const QString &message);
    static void LogFatal(const QString &message);
    static void LogDebug(const QString &message);
    static void LogBegin();
    static void CheckConfigure();
    static void DoLog(const QString &level, const QString &message);

    // Forgets the configuration, so that the next line reads the settings again (a new test profile).
    static void reset();

private:
    static bool _isConfigured;
    static bool _isEnabled;
};

extern QString _loggingFile;

#pragma once

#include <QString>

class QFile;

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

    // Whether a line could not be written since the configuration was read: the log file cannot be opened.
    static bool hasFailed();
    // Whether the log file can be opened for writing in this folder; leaves behind no file that was not there.
    static bool canWriteIn(const QString &folder);

    // Forgets the configuration, so that the next line reads the settings again (a new test profile).
    static void reset();

private:
    static bool openForAppend(QFile &file);

    static bool _isConfigured;
    static bool _isEnabled;
    static bool _hasFailed;
    // The last line was only partly written: the file does not end with a line break.
    static bool _lineCut;
};

extern QString _loggingFile;

/*
 * Appends time-stamped lines to one log file, with state shared by the whole program. The level
 * methods pass their text to DoLog, which reads the settings on first use, opens the file, writes
 * one entry and lets the file close again. Debug messages are dropped. Settings changed later take
 * effect only after reset.
 */
#include "Logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QtDebug>

#include "AppSettings.h"
#include "Constants.h"
#include "Seams.h"

bool Logging::_isConfigured = false;
bool Logging::_isEnabled = false;
bool Logging::_hasFailed = false;
bool Logging::_lineCut = false;
// Empty until CheckConfigure has run and again after reset; it is filled even when logging is
// switched off.
QString _loggingFile;
static const QString _loggingFileName = gLogfileName;

bool Logging::openForAppend(QFile &file)
{
    if (file.open(QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered))
        return true;
    qDebug() << "Could not open log file";
    // Stays set until reset, even if later lines can be written.
    _hasFailed = true;
    return false;
}

void Logging::LogInfo(const QString &message)
{
    DoLog(QStringLiteral("INFO"), message);
}

void Logging::LogWarn(const QString &message)
{
    DoLog(QStringLiteral("WARN"), message);
}

void Logging::LogError(const QString &message)
{
    DoLog(QStringLiteral("ERROR"), message);
}

void Logging::LogFatal(const QString &message)
{
    DoLog(QStringLiteral("FATAL"), message);
}

void Logging::LogDebug(const QString &)
{
}

void Logging::CheckConfigure()
{
    if (_isConfigured)
        return;
    // Set before the settings are read, so that a log call made during that reading would return
    // at the check above instead of recursing.
    _isConfigured = true;
    _isEnabled = AppSettings::getLoggingActivated();
    _loggingFile = AppSettings::getLoggingPath() + QLatin1Char('/') + _loggingFileName;
}

void Logging::LogBegin()
{
    CheckConfigure();
    if (!_isEnabled)
        return;
    QFile file(_loggingFile);
    if (openForAppend(file))
        QTextStream(&file) << "\n\n";
}

void Logging::DoLog(const QString &level, const QString &message)
{
    CheckConfigure();
    if (!_isEnabled)
        return;
    QFile file(_loggingFile);
    if (!openForAppend(file))
        return;
    const QDateTime now = Seams::currentDateTime();
    QByteArray line;
    // A line cut short (a full disk) is ended first, so that this entry starts a line of its own.
    if (_lineCut)
        line += '\n';
    line += (QLatin1Char('[') + now.toString(QStringLiteral("dd.M.yyyy")) + QLatin1Char(' ') +
             now.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("][") + level + QStringLiteral("] - ") +
             message + QLatin1Char('\n'))
                .toUtf8();
    // Written in one piece and unbuffered, so that the count says how much of it reached the file.
    const qint64 written = file.write(line);
    // If 25 bytes of a 40-byte entry are written, byte 24 is no line break and the next entry
    // starts with one. If only that leading break gets through, the flag clears, as the old line
    // is then ended. When nothing is written the flag keeps its value.
    if (written > 0)
        _lineCut = line.at(written - 1) != '\n';
}

bool Logging::hasFailed()
{
    return _hasFailed;
}

bool Logging::canWriteIn(const QString &folder)
{
    QFile file(QDir(folder).filePath(_loggingFileName));
    // Must be asked before opening, because opening for append creates a missing file; append mode
    // also leaves an existing log's content alone.
    const bool existed = file.exists();
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    file.close();
    if (!existed)
        file.remove();
    return true;
}

void Logging::reset()
{
    _isConfigured = false;
    _isEnabled = false;
    _hasFailed = false;
    _lineCut = false;
    _loggingFile.clear();
}

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QFile;
class RelaymoConnection;

// Turns the lines of Relaymo's connection log ("connections.txt") into stored, priced connections of the
// partners that hold the lines' Relaymo IDs. One object, owned by the import timer, watches the product's log;
// the static importConnections() imports any file of the log's format, in one transaction.
class ConnectionImporter : public QObject
{
    Q_OBJECT

public:
    // One log line as the importer reads it: the fields trimmed, the times as written (the log holds UTC).
    struct LogLine
    {
        QString relaymoId;
        QDateTime start;
        QDateTime finish;
        QString user;
        QString guid;
    };

    // What importConnections() reports for a run whose database work failed, or that could not begin because
    // another operation holds a transaction open: nothing of the run is kept.
    static constexpr int ImportFailed = -1;
    // What importConnections() reports for a file that exists but cannot be opened for reading.
    static constexpr int ImportUnreadable = -2;
    // Lines whose store failed that one run sets aside, each costing a repetition of the run, before it gives up.
    static constexpr int MaxSetAsideLines = 20;

    // What a run does with a last line that has no line end: the product may still be writing the log it
    // grows, so the timer waits for the line end while the log changes; any other file is read to its last byte.
    enum class LastLine
    {
        WaitForLineEnd,
        Read
    };

    explicit ConnectionImporter(QObject *parent = nullptr);

    // Finds the log in the product's folder, remembers it and imports it once, to its last byte.
    void initialize();
    // Imports the log again when it changed since the last run, or when it did not change since a run that left
    // its last line for want of a line end; true when this call stored at least one line, also when it found the
    // log for the first time.
    bool import();

    // The whole import of one file, to its last byte: the number of lines stored, ImportUnreadable when the file
    // cannot be opened, ImportFailed when the run could not be stored (nothing of it is kept then).
    static int importConnections(QFile &file);
    // The hours from start to finish times the standard rate.
    static double calculatePrice(QDateTime start, QDateTime finish);
    // Lengthens the earlier connection by the later one's duration, reprices it and marks the later one
    // deleted; stores nothing.
    static void mergeConnections(RelaymoConnection *earlier, RelaymoConnection *later);

    // The capture groups 1 to 6 of a log line, as Qt 4's QRegExp made them; empty when the line does not match.
    // The stored duplicate keys and user names were made from exactly these captures (a line with trailing
    // white space has the mode word and GUID inside its user field), so no other engine may produce them.
    static QStringList logLineCaptures(const QString &line);
    // The line's fields; false when the line does not match.
    static bool parseLine(const QString &line, LogLine &parsed);
    // The same, always through the pattern's captures; parseLine gives the same for every line, only faster.
    static bool parseLineWithPattern(const QString &line, LogLine &parsed);
    // A log time "dd-MM-yyyy hh:mm:ss" as UTC; invalid when the text is no such time.
    static QDateTime parseLogDateTime(QStringView text);
    // The duplicate key: Qt 4's string hash of the ID, both times in ISO form and the user, joined.
    static QString duplicateKeyText(const LogLine &line);
    static unsigned int duplicateKey(const LogLine &line);

    QString getLogFilePath() const;
    QDateTime getLastModified() const;

    // Lines read and then looked up together; tests make it small to cross the boundary with a few lines.
    static void setLinesPerChunk(int lines);
    static int linesPerChunk();

private:
    // Where the last successful run over the log stopped (the end of the last line it read), with what is needed
    // to tell that the log only grew since: a digest of the bytes before that point, and the database and
    // minimum duration the run worked with (a lowered minimum makes dropped lines importable).
    struct ResumePoint
    {
        qint64 offset = 0;
        QByteArray digest;
        QString database;
        int minSeconds = 0;
    };

    // Looks for the log in the product's folder and imports it when found; the number of lines stored.
    int findLog(LastLine lastLine);
    // Imports the log, from the resume point when it only grew; false when the run did not complete.
    bool importLog(LastLine lastLine, int *count);
    bool canResume(const ResumePoint &point) const;
    ResumePoint resumePointAt(qint64 offset) const;

    QString logFilePath;
    QDateTime lastModified;
    ResumePoint resumePoint;
    // The last run left a last line without line end; it is read once the log stays unchanged for a tick.
    bool lastLineLeft = false;
};

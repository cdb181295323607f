#pragma once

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

    // What importConnections() reports for a run whose database work failed: the run was rolled back whole.
    static constexpr int ImportFailed = -1;

    explicit ConnectionImporter(QObject *parent = nullptr);

    // Finds the log in the product's folder, remembers it and imports it once.
    void initialize();
    // Imports the log again when it changed since the last run; true when this call stored at least one line.
    bool import();

    // The whole import of one file: the number of lines stored, 0 when the file cannot be opened, ImportFailed
    // when a statement failed (nothing of the run is kept then).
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
    // A log time "dd-MM-yyyy hh:mm:ss" as UTC; invalid when the text is no such time.
    static QDateTime parseLogDateTime(const QString &text);
    // The duplicate key: Qt 4's string hash of the ID, both times in ISO form and the user, joined.
    static QString duplicateKeyText(const LogLine &line);
    static unsigned int duplicateKey(const LogLine &line);

    QString getLogFilePath() const;
    QDateTime getLastModified() const;

private:
    QString logFilePath;
    QDateTime lastModified;
};

#pragma once

#include <QMultiHash>
#include <QString>
#include <QUuid>

class QIODevice;

// The index of Relaymo's session recordings ("*.rys" files) in the recording folder, filed under the GUID of the
// connection each one recorded. Rebuilt whenever the number of recordings in the folder changed.
class RecordingsImporter
{
public:
    // One recording file as its header describes it.
    struct ConnectionStruct
    {
        int clientId = 0;
        int serverId = 0;
        QString guid;
        QString filePath;
        QString dirPath;
        QString time;
        // The two digits of the seconds that follow the minutes on the Date line; empty when none follow.
        QString seconds;
        QString date;
    };

    RecordingsImporter() = delete;

    // Rebuilds the index when the folder holds another number of "*.rys" entries than at the last rebuild;
    // true exactly when it rebuilt.
    static bool FindSessionRecords(QString folder);

    // Reads the header of one recording (at most 20 lines, up to the line containing "BEGIN", and no more than a
    // few kilobytes however long its lines are); guidSeen tells whether a GUID line was among them.
    static ConnectionStruct readHeader(QIODevice &device, bool *guidSeen);
    // Applies one header line to the record; true when the line ends the header. The header patterns are matched
    // with Qt 4's QRegExp: its captures (the first keyword, the longest run after it) decide which value a line
    // with several candidates gives.
    static bool readHeaderLine(const QString &line, ConnectionStruct &record, bool *guidSeen);

    // Forgets the index, as at program start.
    static void reset();

    // Number of folder entries matching "*.rys" at the last rebuild.
    static int FileAmount;
    // Every recording with a usable header, by connection UniqueID; several recordings may share one.
    static QMultiHash<QUuid, ConnectionStruct> FileList;
};

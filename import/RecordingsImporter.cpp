/*
 * Indexes the *.rys recordings of a folder by the connection GUID in their text headers.
 * FindSessionRecords() lists the folder and, when the number of entries differs from the last
 * scan, rebuilds the static FileList from scratch. For that, fileRecording() opens one file at a
 * time and readHeader() passes its first lines to readHeaderLine(), which fills one record. A file
 * without a usable GUID is logged and left out. FileList and FileAmount are shared by all callers
 * and belong together, so reset() clears both.
 */
#include "RecordingsImporter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtCore5Compat/QRegExp>

#include "Logging.h"
#include "TextLineReader.h"
#include "qobjecthelper.h"

// Entries seen by the last scan, not recordings filed: with five entries and one corrupt header it
// is 5 while FileList holds 4. Counting only the filed ones would make every later scan see a
// change.
int RecordingsImporter::FileAmount = 0;
QMultiHash<QUuid, RecordingsImporter::ConnectionStruct> RecordingsImporter::FileList;

namespace
{

const int kMaxHeaderLines = 20;
// A header is a few short lines; a damaged or foreign file (one without line ends, say) must not be read whole.
const qint64 kMaxHeaderBytes = 64 * 1024;
const qint64 kMaxHeaderLineBytes = 4096;

QRegExp headerPattern(const char *pattern)
{
    return QRegExp(QString::fromLatin1(pattern), Qt::CaseSensitive, QRegExp::RegExp);
}

// The capture groups 1 to n of the line, or an empty list when the line does not match.
QStringList captures(QRegExp &pattern, const QString &line)
{
    if (pattern.indexIn(line, 0) != 0)
        return {};
    QStringList groups;
    // Group 0, the whole match, is skipped, so for the header patterns at(0) is the keyword and
    // at(1) the first value.
    for (int group = 1; group <= pattern.captureCount(); ++group)
        groups << pattern.cap(group);
    return groups;
}

int readInt(const QString &digits)
{
    bool ok = false;
    // Digits too large for an int, such as 99999999999, give 0 as well.
    const int value = digits.toInt(&ok, 10);
    return ok ? value : 0;
}

QDir recordingFolder(const QString &folder)
{
    // Subfolders whose names match are listed and counted too; the scan skips them when it reads
    // headers.
    QDir dir(folder, QStringLiteral("*.rys"), QDir::Name | QDir::IgnoreCase, QDir::AllEntries | QDir::NoDotAndDotDot);
    return dir;
}

void fileRecording(const QFileInfo &entry)
{
    QFile file(entry.absoluteFilePath());
    bool guidSeen = false;
    RecordingsImporter::ConnectionStruct record;
    if (file.open(QIODevice::ReadOnly))
        record = RecordingsImporter::readHeader(file, &guidSeen);
    // The paths are set before the GUID check because the log message below needs them, even for a
    // file that could not be opened.
    record.filePath = entry.absoluteFilePath();
    record.dirPath = entry.absolutePath();
    const QUuid connection = QUuid::fromString(record.guid);
    // A GUID line without a readable GUID files the recording under no connection at all.
    if (!guidSeen || connection.isNull()) {
        Logging::LogInfo(QStringLiteral("Recording: IllegalHeader - File (") + record.filePath +
                         QStringLiteral(") is too old or corrupt. This file cannot be attached to a connection."));
        return;
    }
    RecordingsImporter::FileList.insert(connection, record);
    Logging::LogDebug(QStringLiteral("SessionRecordingFile found with legal Header"));
}

} // namespace

bool RecordingsImporter::FindSessionRecords(QString folder)
{
    const QDir dir = recordingFolder(folder);
    // No folder chosen is no recordings, not the working directory an empty path would name.
    const QFileInfoList entries = folder.trimmed().isEmpty() ? QFileInfoList() : dir.entryInfoList();
    const int count = static_cast<int>(entries.size());
    Logging::LogDebug(QStringLiteral("Directory Name: ") + dir.dirName() + QStringLiteral(" - Files inside : ") +
                      QString::number(count) + QStringLiteral(" - Last Inside : ") + QString::number(FileAmount));
    // The count is the only sign of change looked at; when it is equal, FileList stays as it is
    // and false tells the caller so.
    if (count == FileAmount)
        return false;

    RYWaitCursor waitCursor;
    FileList.clear();
    FileAmount = count;
    for (const QFileInfo &entry : entries) {
        if (entry.isFile())
            fileRecording(entry);
    }
    return true;
}

RecordingsImporter::ConnectionStruct RecordingsImporter::readHeader(QIODevice &device, bool *guidSeen)
{
    ConnectionStruct record;
    *guidSeen = false;
    TextLineReader reader(device, 0, kMaxHeaderBytes, kMaxHeaderLineBytes);
    TextLineReader::Line line;
    // Fields found before the loop ends are kept, whether BEGIN, the line limit or the reader
    // ended it.
    for (int lines = 0; lines < kMaxHeaderLines && reader.readLine(line); ++lines) {
        if (readHeaderLine(line.text, record, guidSeen))
            break;
    }
    return record;
}

bool RecordingsImporter::readHeaderLine(const QString &line, ConnectionStruct &record, bool *guidSeen)
{
    static QRegExp date = headerPattern("^.*(Date).*(\\d{4,4}.\\d{2,2}.\\d{2,2}).(\\d{2,2}).(\\d{2,2}).*$");
    static QRegExp guid = headerPattern("^.*(GUID).*(\\{.*\\}).*$");
    static QRegExp client = headerPattern("^.*(ClientID).*(\\d+).*$");
    static QRegExp server = headerPattern("^.*(ServerID).*(\\d+).*$");
    static QRegExp begin = headerPattern("^.*(BEGIN).*$");

    QStringList groups = captures(date, line);
    if (!groups.isEmpty() && !groups.at(1).isEmpty()) {
        record.date = groups.at(1).trimmed();
        record.time = groups.at(2).trimmed() + QLatin1Char(':') + groups.at(3).trimmed() + QLatin1Char('h');
        // Two recordings of one minute are told apart by their seconds.
        static const QRegularExpression seconds(QStringLiteral("^.(\\d{2})"));
        // Uses the positions the date pattern kept from its last match, so it must run before that
        // pattern is matched again. "Date: 2010.05.14 09:30:27" gives the date 2010.05.14, the
        // time 09:30h and, from the rest ":27", the seconds 27.
        const QRegularExpressionMatch found = seconds.match(line.mid(date.pos(4) + date.cap(4).size()));
        record.seconds = found.hasMatch() ? found.captured(1) : QString();
    }
    groups = captures(guid, line);
    if (!groups.isEmpty() && !groups.at(1).isEmpty()) {
        record.guid = groups.at(1).trimmed().toLower();
        *guidSeen = true;
    }
    groups = captures(client, line);
    if (!groups.isEmpty() && !groups.at(1).isEmpty())
        record.clientId = readInt(groups.at(1));
    groups = captures(server, line);
    if (!groups.isEmpty() && !groups.at(1).isEmpty())
        record.serverId = readInt(groups.at(1));
    // True ends the header; the BEGIN line itself has been searched for fields by then.
    return !captures(begin, line).isEmpty();
}

void RecordingsImporter::reset()
{
    // With the count at 0, the next scan of a folder with at least one entry reads it again.
    FileAmount = 0;
    FileList.clear();
}

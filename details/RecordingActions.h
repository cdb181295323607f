#pragma once

#include <QList>
#include <QMultiHash>
#include <QString>
#include <QUuid>

#include "RecordingsImporter.h"

class QTableWidgetItem;
class QWidget;

// What the detail pane does with the session recordings of a connection: find them in its copy of the recordings
// index, play one with the product, show its folder, remove its file.
namespace RecordingActions
{
using Recording = RecordingsImporter::ConnectionStruct;
using RecordingsCopy = QMultiHash<QUuid, Recording>;

// The connection a UniqueID text names; null for an empty or unreadable text. A connection logged without a GUID
// has no UniqueID, and recordings that name none must not be offered under every such connection.
QUuid connectionKey(const QString &uniqueId);
// The recordings of a connection, ordered by their time text, then their seconds; those of equal time keep the
// copy's order. None for an empty or null identifier.
QList<Recording> recordingsOf(const RecordingsCopy &copy, const QUuid &connection);
QList<Recording> recordingsOf(const RecordingsCopy &copy, const QString &uniqueId);
// The texts that name the recordings in a menu, one for each in the same order: the time, and where two share it,
// the time with its seconds.
QStringList menuTimes(const QList<Recording> &recordings);
// Whether the copy still holds the recording with that file under the connection.
bool holdsRecording(const RecordingsCopy &copy, const QString &uniqueId, const QString &filePath);

// The product's program, as the launch of a connection starts it.
QString productProgram();
// The arguments that make the product play a recording: "--play" and the path, each one argument.
QStringList playArguments(const QString &filePath);
// Starts the product detached on the recording; false when it could not be started.
bool play(const QString &filePath);
// Opens the folder in the desktop's file manager; when the desktop refused, tells the user and returns false.
bool showFolder(const QString &dirPath, QWidget *parent = nullptr);

// Removes exactly this recording file; false with the reason when it is gone, is no plain file or cannot be removed.
bool removeFile(const QString &filePath, QString *error);
// Drops the recording with that file from the connection's recordings in the copy and keeps the others; returns how
// many the connection had before.
int forgetRecording(RecordingsCopy &copy, const QUuid &connection, const QString &filePath);
// The row's recording marker after one of the connection's recordings was removed, by how many it had before: the
// last one gone clears it, one left says so, more left keep it.
void updateMarker(QTableWidgetItem *marker, int recordingsBefore);
} // namespace RecordingActions

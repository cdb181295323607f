/*
 * Checks how the header of a recording is read and how a folder of recordings is indexed by
 * connection GUID. The header tests hand fixture files, in-memory buffers or single lines to the
 * reader and compare the filled record and the flag that tells whether a GUID line was met. The
 * index tests copy fixtures into a folder, call FindSessionRecords and compare its result with
 * FileList and FileAmount. Those two are static and keep their values between calls, so the order
 * of the calls within a test is part of what it checks.
 */
#include <QBuffer>
#include <QtTest>

#include "ImportFixture.h"
#include "RecordingsImporter.h"
#include "WindowTestMain.h"

namespace
{

// Two fixtures, header-five-lines.rys and header-five-lines-copy.rys, carry this GUID, which is
// how the index tests get two records under one key.
const QUuid kSharedGuid = QUuid::fromString(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));

const QStringList kAllRecordings = {
    "header-five-lines.rys",       "header-five-lines-copy.rys",      "header-guid-after-begin.rys",
    "header-guid-on-line-21.rys",  "header-guid-on-line-20.rys",      "header-without-guid.rys",
    "header-guid-unreadable.rys",  "HEADER-CAPITAL-EXTENSION.RYS",    "header-later-lines-override.rys",
};

QString recordingFixture(const QString &name)
{
    return ImportFixture::fixture(QStringLiteral("recordings/") + name);
}

// Puts a fixture into the folder, under another name if one is given. A failed QVERIFY returns
// from this helper only; the calling test runs on, though it is already marked as failed.
void copyRecording(const QString &name, const QString &folder, const QString &as = QString())
{
    QDir().mkpath(folder);
    const QString target = folder + QLatin1Char('/') + (as.isEmpty() ? name : as);
    // QFile::copy refuses to overwrite, so a file of that name has to go first. The test that
    // exchanges one recording for another relies on this.
    QFile::remove(target);
    QVERIFY(QFile::copy(recordingFixture(name), target));
}

// Names of the files indexed under a GUID, or an empty list if the GUID is unknown. One GUID can
// have several records, and sorting makes the comparison independent of the order in which
// values() returns them.
QStringList filedNames(const QUuid &guid)
{
    QStringList names;
    for (const RecordingsImporter::ConnectionStruct &record : RecordingsImporter::FileList.values(guid))
        names << QFileInfo(record.filePath).fileName();
    names.sort();
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending.
class TestRecordingsImporter : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();
    void headerEndsAtTheBeginLine();
    void headerReadingIsBounded_data();
    void headerReadingIsBounded();
    void indexFilesEveryRecordingUnderItsGuid();
    void indexIsRebuiltOnlyWhenTheCountChanged();
    void missingOrEmptyFolderIsNotScanned();
    void noFolderChosenIsNotTheWorkingDirectory();
    void recordingThatCannotBeReadIsLeftOut();
};

void TestRecordingsImporter::header_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("guidSeen");
    QTest::addColumn<QString>("guid");
    QTest::addColumn<int>("clientId");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("seconds");

    QTest::newRow("five lines, GUID in capitals")
        << "header-five-lines.rys" << true << "{6f9619ff-8b86-d011-b42d-00cf4fc964ff}" << 123456789 << 987654321
        << "2011-03-04" << "14:05h" << "33";
    // The expected seconds are exactly "00", so a carriage return left at the end of a line would
    // fail this row.
    QTest::newRow("CR LF line ends") << "header-five-lines-copy.rys" << true << "{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"
                                     << 123456789 << 987654321 << "2011-03-05" << "09:41h" << "00";
    // The fields read before BEGIN are kept; only what follows it is ignored. The server ID stays
    // at its default of 0.
    QTest::newRow("GUID after BEGIN is not read")
        << "header-guid-after-begin.rys" << false << "" << 1 << 0 << "2011-03-04" << "14:05h" << "33";
    QTest::newRow("GUID on line 21 is not read")
        << "header-guid-on-line-21.rys" << false << "" << 0 << 0 << "" << "" << "";
    QTest::newRow("GUID on line 20 is read")
        << "header-guid-on-line-20.rys" << true << "{a5e0c5f4-1111-4222-8333-444455556668}" << 0 << 0 << "" << ""
        << "";
    QTest::newRow("no GUID line") << "header-without-guid.rys" << false << "" << 5 << 6 << "2011-03-04" << "14:05h"
                                  << "33";
    // The flag reports the GUID line, not a valid GUID: it is true here, and the text is kept as
    // it stands. Rejecting such a text is left to the index.
    QTest::newRow("GUID line without a UUID") << "header-guid-unreadable.rys" << true << "{not-a-connection-id}" << 0
                                              << 0 << "" << "" << "";
    // Later lines override earlier ones; a value too large for an int is 0 until a later line gives one; the
    // first keyword of a line and the first run of digits after it count.
    QTest::newRow("later lines override")
        << "header-later-lines-override.rys" << true << "{0b9e6d3c-2c8e-4a43-9a55-0c2d7a7b8f11}" << 14 << 12
        << "2012/07/08" << "07:08h" << "09";
}

void TestRecordingsImporter::header()
{
    QFETCH(QString, file);
    QFETCH(bool, guidSeen);
    QFETCH(QString, guid);
    QFETCH(int, clientId);
    QFETCH(int, serverId);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, seconds);

    QFile recording(recordingFixture(file));
    QVERIFY(recording.open(QIODevice::ReadOnly));
    bool seen = false;
    const RecordingsImporter::ConnectionStruct record = RecordingsImporter::readHeader(recording, &seen);
    QCOMPARE(seen, guidSeen);
    QCOMPARE(record.guid, guid);
    QCOMPARE(record.clientId, clientId);
    QCOMPARE(record.serverId, serverId);
    QCOMPARE(record.date, date);
    QCOMPARE(record.time, time);
    QCOMPARE(record.seconds, seconds);
}

// Feeds single lines into one record. The server ID from the first call is still there after the
// third, so a call changes only what its own line names.
void TestRecordingsImporter::headerEndsAtTheBeginLine()
{
    RecordingsImporter::ConnectionStruct record;
    bool seen = false;
    QVERIFY(!RecordingsImporter::readHeaderLine(QStringLiteral("ServerID 7"), record, &seen));
    // BEGIN ends the header even inside a longer word, yet the rest of that line is still
    // evaluated, which is where client ID 3 comes from. The next call shows that lower-case
    // "begin" does not end it.
    QVERIFY(RecordingsImporter::readHeaderLine(QStringLiteral("xxBEGINxx ClientID 3"), record, &seen));
    QVERIFY(!RecordingsImporter::readHeaderLine(QStringLiteral("begin"), record, &seen));
    QCOMPARE(record.serverId, 7);
    QCOMPARE(record.clientId, 3);
    QVERIFY(!seen);
}

void TestRecordingsImporter::headerReadingIsBounded_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("guidSeen");
    const QByteArray guidLine = "GUID {6f9619ff-8b86-d011-b42d-00cf4fc964ff}";
    // 8 MiB without a line end: a reader that asked for a whole first line would take in all of
    // it.
    QTest::newRow("zero-filled file without line ends") << QByteArray(8 * 1024 * 1024, '\0') << false;
    // The first line alone is 100 KiB, so the GUID line starts beyond the 64 KiB that may be read
    // and must not be seen.
    QTest::newRow("GUID behind a first line longer than a header")
        << QByteArray(100 * 1024, 'x') + '\n' + guidLine + "\nBEGIN\n" << false;
    // The GUID line is padded with 10 KiB of blanks. An over-long line is not dropped: what stands
    // at its start still counts.
    QTest::newRow("GUID at the start of an over-long line")
        << guidLine + QByteArray(10 * 1024, ' ') + "\nBEGIN\n" << true;
}

void TestRecordingsImporter::headerReadingIsBounded()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, guidSeen);
    // QBuffer works on the byte array it is pointed to and makes no copy, so content has to
    // outlive the device.
    QBuffer device(&content);
    QVERIFY(device.open(QIODevice::ReadOnly));
    bool seen = false;
    const RecordingsImporter::ConnectionStruct record = RecordingsImporter::readHeader(device, &seen);
    QCOMPARE(seen, guidSeen);
    if (guidSeen)
        QCOMPARE(record.guid, QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));
    // A header is read from the first 64 KiB at most, whatever the file holds.
    QVERIFY2(device.pos() <= 64 * 1024, QByteArray::number(device.pos()));
}

// Scans a folder with usable recordings, unusable ones, a directory with a recording's name and a
// text file, then checks the count, the records and the log.
void TestRecordingsImporter::indexFilesEveryRecordingUnderItsGuid()
{
    ImportFixture fixture;
    const QString folder = fixture.profile.home() + QStringLiteral("/Recordings");
    for (const QString &name : kAllRecordings)
        copyRecording(name, folder);
    // A folder named like a recording counts as an entry but is not read.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/folder.rys")));
    // If the scan went down into the directory, this copy would show up as a third record under
    // the shared GUID.
    copyRecording(QStringLiteral("header-five-lines.rys"), folder + QStringLiteral("/folder.rys"));
    // Not recordings at all.
    copyRecording(QStringLiteral("header-five-lines.rys"), folder, QStringLiteral("notes.txt"));

    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    // Nine recordings and the directory folder.rys make 10; notes.txt is not counted. The amount
    // covers matching entries, whether or not they end up in the index.
    QCOMPARE(RecordingsImporter::FileAmount, kAllRecordings.size() + 1);
    // The size counts records, not GUIDs: two under the shared GUID and one under each of three
    // others.
    QCOMPARE(RecordingsImporter::FileList.size(), 5);
    QCOMPARE(filedNames(kSharedGuid),
             (QStringList{"header-five-lines-copy.rys", "header-five-lines.rys"}));
    QCOMPARE(filedNames(QUuid::fromString(QStringLiteral("{0b9e6d3c-2c8e-4a43-9a55-0c2d7a7b8f10}"))),
             QStringList{"HEADER-CAPITAL-EXTENSION.RYS"});
    QCOMPARE(filedNames(QUuid::fromString(QStringLiteral("{0b9e6d3c-2c8e-4a43-9a55-0c2d7a7b8f11}"))),
             QStringList{"header-later-lines-override.rys"});
    QCOMPARE(filedNames(QUuid::fromString(QStringLiteral("{a5e0c5f4-1111-4222-8333-444455556668}"))),
             QStringList{"header-guid-on-line-20.rys"});
    // A header whose GUID is no UUID names no connection.
    QVERIFY(!RecordingsImporter::FileList.contains(QUuid()));

    // This GUID has a single record, so value() leaves no doubt about which one it returns. The
    // file's extension is in capitals, so the scan has to match it regardless of case.
    const RecordingsImporter::ConnectionStruct record =
        RecordingsImporter::FileList.value(QUuid::fromString(QStringLiteral("{0b9e6d3c-2c8e-4a43-9a55-0c2d7a7b8f10}")));
    QCOMPARE(record.filePath, QDir(folder).absoluteFilePath(QStringLiteral("HEADER-CAPITAL-EXTENSION.RYS")));
    QCOMPARE(record.dirPath, QDir(folder).absolutePath());
    QCOMPARE(record.clientId, 77);

    const QString log = fixture.log();
    // Each of the four recordings left out of the index must be named in the log with its full
    // path.
    for (const char *left : {"header-guid-after-begin.rys", "header-guid-on-line-21.rys", "header-without-guid.rys",
                             "header-guid-unreadable.rys"}) {
        QVERIFY2(log.contains(QStringLiteral("Recording: IllegalHeader - File (") + folder + QLatin1Char('/') +
                              QLatin1String(left) +
                              QStringLiteral(") is too old or corrupt. This file cannot be attached to a "
                                             "connection.")),
                 left);
    }
    QVERIFY(!log.contains(QLatin1String("header-five-lines.rys) is too old")));
}

// The number of entries is what decides on a rebuild: FindSessionRecords returns true when it has
// rebuilt the index and false when the count is the same as before.
void TestRecordingsImporter::indexIsRebuiltOnlyWhenTheCountChanged()
{
    ImportFixture fixture;
    const QString folder = fixture.profile.home() + QStringLiteral("/Recordings");
    copyRecording(QStringLiteral("header-five-lines.rys"), folder);
    copyRecording(QStringLiteral("header-guid-on-line-20.rys"), folder);
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    QVERIFY(!RecordingsImporter::FindSessionRecords(folder));

    // Exchanged for another recording, the number unchanged: the index keeps the old GUID.
    copyRecording(QStringLiteral("HEADER-CAPITAL-EXTENSION.RYS"), folder, QStringLiteral("header-guid-on-line-20.rys"));
    // There are still two entries, so the changed content goes unnoticed and the lookup below
    // finds the record of the earlier scan.
    QVERIFY(!RecordingsImporter::FindSessionRecords(folder));
    QCOMPARE(filedNames(QUuid::fromString(QStringLiteral("{a5e0c5f4-1111-4222-8333-444455556668}"))),
             QStringList{"header-guid-on-line-20.rys"});

    // One more: rebuilt from scratch.
    copyRecording(QStringLiteral("header-five-lines-copy.rys"), folder);
    // Going from two entries to three triggers the rebuild, which also picks up the exchange made
    // before.
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    QCOMPARE(RecordingsImporter::FileAmount, 3);
    QVERIFY(!RecordingsImporter::FileList.contains(
        QUuid::fromString(QStringLiteral("{a5e0c5f4-1111-4222-8333-444455556668}"))));
    // The exchanged file kept its name but is now filed under the GUID of its new content: the
    // header decides, not the file name.
    QCOMPARE(filedNames(QUuid::fromString(QStringLiteral("{0b9e6d3c-2c8e-4a43-9a55-0c2d7a7b8f10}"))),
             QStringList{"header-guid-on-line-20.rys"});
    QCOMPARE(filedNames(kSharedGuid).size(), 2);

    // All removed: one rebuild to an empty index, then nothing.
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        QVERIFY(QFile::remove(folder + QLatin1Char('/') + name));
    // The count falls from 3 to 0, which is a change like any other, so this call returns true.
    // The last call finds 0 again and returns false.
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    QVERIFY(RecordingsImporter::FileList.isEmpty());
    QCOMPARE(RecordingsImporter::FileAmount, 0);
    QVERIFY(!RecordingsImporter::FindSessionRecords(folder));
}

// A folder that does not exist and one without recordings give the same answer: false and an empty
// index. Neither keeps a recording added later from being found.
void TestRecordingsImporter::missingOrEmptyFolderIsNotScanned()
{
    ImportFixture fixture;
    const QString folder = fixture.profile.home() + QStringLiteral("/Recordings");
    QVERIFY(!RecordingsImporter::FindSessionRecords(folder));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!RecordingsImporter::FindSessionRecords(folder));
    QVERIFY(RecordingsImporter::FileList.isEmpty());

    copyRecording(QStringLiteral("header-five-lines.rys"), folder);
    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    QCOMPARE(filedNames(kSharedGuid), QStringList{"header-five-lines.rys"});
}

void TestRecordingsImporter::noFolderChosenIsNotTheWorkingDirectory()
{
    ImportFixture fixture;
    // QDir takes an empty path for the current directory. With a recording lying there, a scan
    // that passed the empty folder name on to QDir would find it.
    copyRecording(QStringLiteral("header-five-lines.rys"), QDir::currentPath());
    QVERIFY(!RecordingsImporter::FindSessionRecords(QString()));
    QVERIFY(RecordingsImporter::FileList.isEmpty());
}

void TestRecordingsImporter::recordingThatCannotBeReadIsLeftOut()
{
    if (ImportFixture::runningAsRoot())
        QSKIP("File permissions do not keep the superuser from reading a recording.");
    ImportFixture fixture;
    const QString folder = fixture.profile.home() + QStringLiteral("/Recordings");
    copyRecording(QStringLiteral("header-five-lines.rys"), folder);
    copyRecording(QStringLiteral("HEADER-CAPITAL-EXTENSION.RYS"), folder);
    const QString locked = folder + QStringLiteral("/HEADER-CAPITAL-EXTENSION.RYS");
    // An empty set of permissions takes reading away from the owner too, so the file can be listed
    // but not opened.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));

    QVERIFY(RecordingsImporter::FindSessionRecords(folder));
    // The locked file counts towards the amount but gets no record, and it is logged with the same
    // IllegalHeader message as a recording with an unusable header.
    QCOMPARE(RecordingsImporter::FileAmount, 2);
    QCOMPARE(RecordingsImporter::FileList.size(), 1);
    QVERIFY(fixture.log().contains(QStringLiteral("Recording: IllegalHeader - File (") + locked));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The Q_OBJECT class is defined in a .cpp file, so moc's output for it has to be included here,
// after the definition.
RYM_WINDOW_TEST_MAIN(TestRecordingsImporter)
#include "tst_recordingsimporter.moc"

/*
 * Checks the RecordingActions functions that look up, label, play, delete and forget session
 * recordings. Most tests come as a pair of slots: Qt Test runs the one ending in _data first, then
 * calls its partner once per row, which reads the columns back through QFETCH by name. Lookup,
 * labelling and forgetting work on recordings built in memory, while playing, opening a folder and
 * deleting work on files below the home folder of a TestProfile. Desktop requests and message
 * boxes go through ScriptedSeams, which has to be set up before the call under test and is read
 * afterwards.
 */
#include <unistd.h>

#include <QTableWidgetItem>
#include <QtTest>

#include "../mainwindow/LaunchFixture.h"
#include "AppSettings.h"
#include "RecordingActions.h"
#include "ScriptedSeams.h"
#include "TestProfile.h"
#include "WindowTestMain.h"

using RecordingActions::Recording;
using RecordingActions::RecordingsCopy;

namespace
{

// Leaves the seconds unset; a test that needs them fills them in afterwards. A bare name such as
// "a.rys" gets the current working directory as its dirPath, because absolutePath() resolves
// relative names.
Recording recording(const QString &time, const QString &filePath)
{
    Recording made;
    made.time = time;
    made.filePath = filePath;
    made.dirPath = QFileInfo(filePath).absolutePath();
    return made;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// selection.
QStringList filesOf(const QList<Recording> &recordings)
{
    QStringList files;
    for (const Recording &found : recordings)
        files << found.filePath;
    return files;
}

// Creates the parent folders first, since QFile::open does not. The result is true when every byte
// was accepted, and the file is flushed and closed on return, so the caller can use the path at
// once.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

const QString kConnection = QStringLiteral("{6f1c3e1a-0b7d-4c55-9a43-2f4d1e0c9b11}");

} // namespace

class TestRecordingActions : public QObject
{
    Q_OBJECT

private slots:
    void recordingsOfConnection_data();
    void recordingsOfConnection();
    void menuTimesTellRecordingsOfOneMinuteApart_data();
    void menuTimesTellRecordingsOfOneMinuteApart();
    void playStartsTheProductWithThePathAsOneArgument_data();
    void playStartsTheProductWithThePathAsOneArgument();
    void showFolderOpensTheFolder_data();
    void showFolderOpensTheFolder();
    void removeFile_data();
    void removeFile();
    void forgetRecordingKeepsTheOthers();
    void markerAfterRemoval_data();
    void markerAfterRemoval();
};

void TestRecordingActions::recordingsOfConnection_data()
{
    QTest::addColumn<QString>("uniqueId");
    QTest::addColumn<QStringList>("expected");

    // The recordings go in as a (16:40h), b (09:05h) and c (12:00h), so sorting by time gives b,
    // c, a, which differs from the insertion order and from its reverse.
    QTest::newRow("three recordings in ascending time") << kConnection << QStringList{"b.rys", "c.rys", "a.rys"};
    QTest::newRow("identifier in capitals") << kConnection.toUpper() << QStringList{"b.rys", "c.rys", "a.rys"};
    QTest::newRow("empty identifier has none") << QString() << QStringList{};
    // A null identifier is well-formed text, and the map does hold an entry under the null key.
    // The lookup must still return nothing, or the orphan would show up for a connection it does
    // not belong to.
    QTest::newRow("null identifier has none") << QUuid().toString() << QStringList{};
    // QUuid::fromString turns unreadable text into a null QUuid, so this row too would reach the
    // orphan if the null key were looked up.
    QTest::newRow("unreadable identifier has none") << QStringLiteral("not a guid") << QStringList{};
    QTest::newRow("another connection has none") << QUuid::createUuid().toString() << QStringList{};
}

void TestRecordingActions::recordingsOfConnection()
{
    QFETCH(QString, uniqueId);
    QFETCH(QStringList, expected);

    RecordingsCopy copy;
    const QUuid connection = QUuid::fromString(kConnection);
    // Inserting under the same key adds a further entry and replaces none, so one connection can
    // hold several recordings.
    copy.insert(connection, recording(QStringLiteral("16:40h"), QStringLiteral("a.rys")));
    copy.insert(connection, recording(QStringLiteral("09:05h"), QStringLiteral("b.rys")));
    copy.insert(connection, recording(QStringLiteral("12:00h"), QStringLiteral("c.rys")));
    // Recordings that name no readable connection, as an older index or a damaged header could leave them.
    copy.insert(QUuid(), recording(QStringLiteral("08:00h"), QStringLiteral("orphan.rys")));

    QCOMPARE(filesOf(RecordingActions::recordingsOf(copy, uniqueId)), expected);
}

void TestRecordingActions::menuTimesTellRecordingsOfOneMinuteApart_data()
{
    // Each recording as its time and seconds, "12:23h/45".
    QTest::addColumn<QStringList>("recordings");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("different minutes keep their times") << QStringList{"12:23h/10", "12:24h/10"}
                                                         << QStringList{"12:23h", "12:24h"};
    // Seconds appear just where two entries share a minute: 09:00h stands alone and stays as it is
    // although its seconds are known, while 12:23h with 10 becomes 12:23:10h, the seconds going in
    // before the "h".
    QTest::newRow("two in the same minute show their seconds")
        << QStringList{"09:00h/01", "12:23h/10", "12:23h/45"} << QStringList{"09:00h", "12:23:10h", "12:23:45h"};
    QTest::newRow("three in the same minute") << QStringList{"12:23h/01", "12:23h/02", "12:23h/03"}
                                              << QStringList{"12:23:01h", "12:23:02h", "12:23:03h"};
    // An entry without seconds keeps its plain time, yet still counts as sharing the minute, so
    // its neighbour shows seconds.
    QTest::newRow("without seconds the time stays") << QStringList{"12:23h/", "12:23h/45"}
                                                    << QStringList{"12:23h", "12:23:45h"};
    // Two empty times are equal as well, but with no seconds to add both must stay empty and not
    // turn into stray punctuation.
    QTest::newRow("no Date line") << QStringList{"/", "/"} << QStringList{"", ""};
}

void TestRecordingActions::menuTimesTellRecordingsOfOneMinuteApart()
{
    QFETCH(QStringList, recordings);
    QFETCH(QStringList, expected);

    QList<Recording> listed;
    for (const QString &text : recordings) {
        // Section 0 is the time and section 1 the seconds: "12:23h/45" gives "12:23h" and "45",
        // "12:23h/" gives empty seconds, and "/" leaves both empty.
        Recording made = recording(text.section(QLatin1Char('/'), 0, 0), QStringLiteral("/r/") + text);
        made.seconds = text.section(QLatin1Char('/'), 1, 1);
        listed << made;
    }
    QCOMPARE(RecordingActions::menuTimes(listed), expected);
}

void TestRecordingActions::playStartsTheProductWithThePathAsOneArgument_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("plain name") << "session.rys";
    QTest::newRow("blanks in folder and name") << "My Recordings/Session 123 2024-03-04 09-00-00.rys";
    // A shell would end the command at the semicolon and expand $HOME and the backquotes. The path
    // can arrive unchanged only if it is passed on as a literal argument.
    QTest::newRow("quotes, semicolon and dollar sign") << "it's \"ours\"; $HOME `id`.rys";
}

void TestRecordingActions::playStartsTheProductWithThePathAsOneArgument()
{
    QFETCH(QString, name);

    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    // Declared after the profile and therefore destroyed before it, so the reaper can still use
    // the profile it was given.
    LaunchFixture::StandInReaper reaper(profile);
    const QString path = profile.home() + QLatin1Char('/') + name;
    QVERIFY(writeFile(path, "Relaymo session recording\nDate: 2024-03-04 09:00:12\nGUID: " + kConnection.toUtf8() +
                                "\nClientID: 123\nServerID: 456\nBEGIN\nframes that are not shown\n"));
    // Makes sure the program resolves to the one inside the profile's home before anything is
    // started.
    QCOMPARE(RecordingActions::productProgram(),
             profile.home() + QStringLiteral("/Relaymo.app/Contents/MacOS/Relaymo"));

    QVERIFY(RecordingActions::play(path));

    // The started program runs on its own, so its arguments are polled for up to 20 seconds.
    // Exactly two entries are expected; a path split at its blanks would give more.
    QTRY_COMPARE_WITH_TIMEOUT(LaunchFixture::standInArguments(profile), QStringList({"--play", path}), 20000);
    // The stand-in shows the header of the file it received, so the right file arrived.
    const QString shown =
        TestProfile::readFile(profile.home() + QStringLiteral("/Library/Logs/Relaymo/standin-window.txt"));
    QVERIFY2(shown.contains(QStringLiteral("GUID: ") + kConnection), qPrintable(shown));
    // The shown text has to reach the BEGIN line and stop before the frame data that follows it.
    QVERIFY(shown.contains(QStringLiteral("BEGIN")));
    QVERIFY(!shown.contains(QStringLiteral("frames that are not shown")));
}

void TestRecordingActions::showFolderOpensTheFolder_data()
{
    QTest::addColumn<bool>("fileManager"); // whether the desktop has a program that shows folders
    QTest::newRow("the desktop shows the folder") << true;
    QTest::newRow("no file manager: the advice named no folder") << false;
}

void TestRecordingActions::showFolderOpensTheFolder()
{
    QFETCH(bool, fileManager);
    TestProfile profile;
    // Both settings have to be in place before showFolder runs, because it asks for the URL and,
    // when refused, puts up a message box.
    if (fileManager)
        ScriptedSeams::recordUrls();
    else
        ScriptedSeams::refuseUrls();
    ScriptedSeams::answerMessageBoxes();
    const QString folder = profile.home() + QStringLiteral("/My Recordings");
    QVERIFY(QDir().mkpath(folder));

    QCOMPARE(RecordingActions::showFolder(folder), fileManager);
    // The URL is requested in both rows, so a refusal is noticed by trying. Comparing with
    // fromLocalFile also covers the blank in the folder name.
    QCOMPARE(ScriptedSeams::openedUrls(), QList<QUrl>{QUrl::fromLocalFile(folder)});
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), fileManager ? 0 : 1);
    if (!fileManager) {
        QCOMPARE(boxes.first().text, QStringLiteral("No program could open \"%1\".").arg(folder));
        // The folder to open is the one shown, not the one holding it.
        QCOMPARE(boxes.first().informativeText,
                 QStringLiteral("The desktop has no program for showing folders. You can open the folder \"%1\" "
                                "yourself.")
                     .arg(folder));
    }
}

void TestRecordingActions::removeFile_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("removed");

    QTest::newRow("recording file") << "file" << true;
    QTest::newRow("deleted from disk meanwhile") << "gone" << false;
    // The folder gets a subfolder, so it is not empty and its contents would be at stake.
    QTest::newRow("a folder in its place") << "folder" << false;
    // Permissions do not hold back the superuser, who runs the tests in CI.
    if (::geteuid() != 0)
        QTest::newRow("read-only recording folder") << "read-only" << false;
}

void TestRecordingActions::removeFile()
{
    QFETCH(QString, situation);
    QFETCH(bool, removed);

    TestProfile profile;
    const QString folder = profile.home() + QStringLiteral("/recordings");
    const QString path = folder + QStringLiteral("/one session.rys");
    const QString other = folder + QStringLiteral("/other session.rys");
    QVERIFY(writeFile(path, "GUID: {x}\n"));
    QVERIFY(writeFile(other, "GUID: {y}\n"));
    if (situation == QLatin1String("gone"))
        QVERIFY(QFile::remove(path));
    if (situation == QLatin1String("folder")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    }
    // Deleting a file needs write permission on the folder that holds it, not on the file. Read
    // and execute stay, so the entries can still be found.
    if (situation == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    QString error;
    QCOMPARE(RecordingActions::removeFile(path, &error), removed);
    // Gives write access back so that the folder's contents can be deleted again.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The error text is empty exactly when the removal succeeded.
    QCOMPARE(error.isEmpty(), removed);
    if (situation == QLatin1String("gone"))
        QCOMPARE(error, QStringLiteral("The file no longer exists."));
    // The path survives in the "folder" and "read-only" rows, where the removal has to fail
    // without touching anything.
    QCOMPARE(QFileInfo::exists(path), situation != QLatin1String("file") && situation != QLatin1String("gone"));
    QVERIFY(QFileInfo::exists(other));
}

void TestRecordingActions::forgetRecordingKeepsTheOthers()
{
    const QUuid connection = QUuid::fromString(kConnection);
    const QUuid neighbour = QUuid::createUuid();
    RecordingsCopy copy;
    copy.insert(connection, recording(QStringLiteral("09:00h"), QStringLiteral("/r/first.rys")));
    copy.insert(connection, recording(QStringLiteral("10:00h"), QStringLiteral("/r/second.rys")));
    copy.insert(connection, recording(QStringLiteral("11:00h"), QStringLiteral("/r/third.rys")));
    copy.insert(neighbour, recording(QStringLiteral("10:00h"), QStringLiteral("/r/second.rys")));
    // The order is taken from the container itself, so the test assumes nothing about how values()
    // sorts entries of one key.
    const QStringList orderBefore = filesOf(copy.values(connection));

    // The result is the number of entries the connection had before the call: 3 here, although 2
    // remain. The neighbour lists the same path and must keep it, as only the given connection is
    // searched.
    QCOMPARE(RecordingActions::forgetRecording(copy, connection, QStringLiteral("/r/second.rys")), 3);
    QStringList expected = orderBefore;
    expected.removeAll(QStringLiteral("/r/second.rys"));
    QCOMPARE(filesOf(copy.values(connection)), expected);
    QCOMPARE(copy.count(neighbour), 1);

    // An unknown path removes nothing and still returns the current number, 2.
    QCOMPARE(RecordingActions::forgetRecording(copy, connection, QStringLiteral("/r/unknown.rys")), 2);
    QCOMPARE(filesOf(copy.values(connection)), expected);
}

void TestRecordingActions::markerAfterRemoval_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("icon");

    // The number is the one before the removal, as forgetRecording returns it: 1 leaves none and
    // clears the marker, 2 leaves a single playable file, 3 leaves several to view.
    QTest::newRow("the only recording removed") << 1 << QString() << QString() << false;
    QTest::newRow("one of two removed")
        << 2 << QStringLiteral("1") << QStringLiteral("Doubleclick here to play the file") << true;
    QTest::newRow("one of three removed") << 3 << QString() << QStringLiteral("Double click to view the records")
                                          << true;
}

void TestRecordingActions::markerAfterRemoval()
{
    QFETCH(int, before);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(bool, icon);

    // Starts out as a marker for several recordings, so an empty text, tooltip or icon in the
    // result shows that updateMarker cleared it.
    QTableWidgetItem marker;
    marker.setIcon(QIcon(QStringLiteral(":/RYManager/Resources/rym_movie.png")));
    marker.setToolTip(QStringLiteral("Double click to view the records"));
    RecordingActions::updateMarker(&marker, before);
    QCOMPARE(marker.text(), text);
    QCOMPARE(marker.toolTip(), toolTip);
    QCOMPARE(!marker.icon().isNull(), icon);
}

RYM_WINDOW_TEST_MAIN(TestRecordingActions)
#include "tst_recordingactions.moc"

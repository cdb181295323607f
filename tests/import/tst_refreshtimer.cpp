/*
 * Checks what a turn of RefreshTimer does: it imports the connection log into the database, scans
 * the folder of recordings, and emits refresh when either brought something new. The timer already
 * does a first import while it is constructed, so a test prepares its files, makes the timer,
 * attaches a signal spy if it needs one, changes the files and then runs ticks by hand. Results
 * are read from the row count of RelaymoConnection, the recordings index, the spy and the log.
 * Further tests let a tick come due while a dialog is open, or while a second SQLite connection
 * holds a lock on the same database.
 */
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include "AppSettings.h"
#include "DBAction.h"
#include "ImportFixture.h"
#include "RecordingsImporter.h"
#include "RefreshTimer.h"
#include "Seams.h"
#include "SqliteFile.h"
#include "WindowTestMain.h"

namespace
{

// Long enough that no tick arrives by itself: the tests run the ticks.
const int kInterval = 3600 * 1000;

// Builds one log line of six tab-separated fields. The single day argument fills both dates,
// padded to two digits, so 7 would give 07-03-2024. The fresh UUID makes every call a connection
// that has not been imported yet.
QString newLine(int day)
{
    return QStringLiteral("111111111\t%1-03-2024 08:00:00\t%1-03-2024 09:00:00\tanna\tRemoteControl\t{%2}")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Runs one turn at once. The method is invoked by name, and as the timer lives in the calling
// thread the call is direct: the import is over when this returns. The QVERIFY only shows that the
// method was found and called, not that anything was imported.
void tick(RefreshTimer &timer)
{
    QVERIFY(QMetaObject::invokeMethod(&timer, "import"));
}

// The timer whose tick comes due while a box or dialog of the program is open.
RefreshTimer *tickingTimer = nullptr;

// Serves as the message box runner: the tick runs from within the call that asks the user, and Ok
// is then returned as the answer. tickingTimer must be set beforehand, as it is dereferenced
// without a check.
int tickWhileOpen(QMessageBox &)
{
    tick(*tickingTimer);
    return QMessageBox::Ok;
}

int tickWhileDialogOpen(QDialog &)
{
    tick(*tickingTimer);
    return QDialog::Accepted;
}

} // namespace

// Each test declares its ImportFixture before its RefreshTimer. Locals are destroyed in reverse
// order, so the timer goes first; keep that order when adding a test.
class TestRefreshTimer : public QObject
{
    Q_OBJECT

private slots:
    void constructionImportsAndScansWithoutRefresh();
    void constructionUnderAnotherUsersWriteLock_leavesTheStartAloneAndTheNextTickImports();
    void tickWithNewConnectionsRefreshes();
    void tickWithNewRecordingsOnlyRefreshes();
    void quietTickEmitsNothing();
    void paneEditsHoldTheRefreshBackButNotTheImport();
    void portableCopyScansNoRecordings();
    void logFoundOnATickRefreshes();
    void logFoundWithNewRecordingsRefreshes();
    void timerTicksByItself();
    void tickWhileTheUserIsAskedWaitsForTheNext_data();
    void tickWhileTheUserIsAskedWaitsForTheNext();
    void tickUnderAnotherUsersLockGivesUpAtOnce_data();
    void tickUnderAnotherUsersLockGivesUpAtOnce();
    void ticksUnderTheLock_logItWhenItBeginsAndWhenItEnds_data();
    void ticksUnderTheLock_logItWhenItBeginsAndWhenItEnds();

private:
    // Only puts the path together. The folder does not exist until addRecording creates it, so
    // some tests start with a session folder that is missing on disk.
    QString recordingFolder(const ImportFixture &fixture) const
    {
        return fixture.profile.home() + QStringLiteral("/Recordings");
    }
    // Adds the same fixture under the given name. QFile::copy does not overwrite, so a test needs
    // a different name for each recording it adds.
    void addRecording(const ImportFixture &fixture, const QString &name) const
    {
        QDir().mkpath(recordingFolder(fixture));
        QVERIFY(QFile::copy(ImportFixture::fixture(QStringLiteral("recordings/header-five-lines.rys")),
                            recordingFolder(fixture) + QLatin1Char('/') + name));
    }
};

void TestRefreshTimer::constructionImportsAndScansWithoutRefresh()
{
    ImportFixture fixture;
    AppSettings::setSessionFolder(recordingFolder(fixture));
    fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    addRecording(fixture, QStringLiteral("a.rys"));

    RefreshTimer timer(kInterval);
    // A spy needs a finished object, so here and in the other tests it counts from after the
    // import at construction.
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);
    // The fixture log holds two connections. This is the base from which the other tests count:
    // one appended line makes 3 rows.
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 2);
    QCOMPARE(RecordingsImporter::FileAmount, 1);
    QCOMPARE(RecordingsImporter::FileList.size(), 1);
    QCOMPARE(refreshed.count(), 0);
}

// The start makes the timer inside its own action, which waits on another user's lock once and then asks whether to
// try again. The import at construction is a turn of the timer's own: it neither waits nor ends the start.
void TestRefreshTimer::constructionUnderAnotherUsersWriteLock_leavesTheStartAloneAndTheNextTickImports()
{
    ImportFixture fixture;
    fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    // A second connection to the same database file plays the other user. It is held by a pointer
    // so that reset() can close it, which ends its open transaction and releases the lock.
    auto colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
    // BEGIN IMMEDIATE takes SQLite's write lock straight away but still lets others read, so the
    // row count below works while the lock is held.
    QVERIFY(colleague->exec(QStringLiteral("BEGIN IMMEDIATE")));
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<RefreshTimer> timer;
    {
        // Stands for the action of the program start that surrounds the construction, and lasts
        // until the end of this block.
        const DBAction start;
        timer = std::make_unique<RefreshTimer>(kInterval);
        // The lock met by the timer must not be put down to the surrounding action, and the
        // timer's refusal to wait must not stick to it: afterwards the action still counts as one
        // that waits.
        QVERIFY(!DBAction::metLock());
        QVERIFY(DBAction::waitsOnLocks());
    }
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 0);
    const QString underTheLock = fixture.log();
    // The held-back import leaves exactly one notice in the log and nothing marked as an error.
    QCOMPARE(underTheLock.count(QLatin1String("another user's lock holds this back")), 1);
    QVERIFY2(!underTheLock.contains(QLatin1String("[ERROR]")), qPrintable(underTheLock));

    colleague.reset();
    QSignalSpy refreshed(timer.get(), &RefreshTimer::refresh);
    // With the lock gone, the tick imports the two connections that construction had to leave out,
    // and since they are new it also emits refresh.
    tick(*timer);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 2);
    QCOMPARE(refreshed.count(), 1);
}

void TestRefreshTimer::tickWithNewConnectionsRefreshes()
{
    ImportFixture fixture;
    AppSettings::setSessionFolder(recordingFolder(fixture));
    addRecording(fixture, QStringLiteral("a.rys"));
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    RefreshTimer timer(kInterval);
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);

    // The line is added after construction has imported the fixture's two connections, so the tick
    // finds exactly one new one and the table grows from 2 to 3.
    ImportFixture::appendLine(log, newLine(20));
    ImportFixture::touchLater(log);
    tick(timer);
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 3);
}

void TestRefreshTimer::tickWithNewRecordingsOnlyRefreshes()
{
    ImportFixture fixture;
    AppSettings::setSessionFolder(recordingFolder(fixture));
    fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    RefreshTimer timer(kInterval);
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);

    // The session folder did not exist at construction, so the number of recordings goes from 0 to
    // 1 while the log stays as it was. The refresh can only come from the recordings.
    addRecording(fixture, QStringLiteral("first.rys"));
    tick(timer);
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(RecordingsImporter::FileList.size(), 1);
}

void TestRefreshTimer::quietTickEmitsNothing()
{
    ImportFixture fixture;
    AppSettings::setSessionFolder(recordingFolder(fixture));
    addRecording(fixture, QStringLiteral("a.rys"));
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    RefreshTimer timer(kInterval);
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);

    // Two kinds of quiet turn: first neither the log nor the recordings have changed, then the log
    // has been touched without gaining a line.
    tick(timer);
    // Touched, but nothing new in it.
    ImportFixture::touchLater(log);
    tick(timer);
    QCOMPARE(refreshed.count(), 0);
}

void TestRefreshTimer::paneEditsHoldTheRefreshBackButNotTheImport()
{
    ImportFixture fixture;
    AppSettings::setSessionFolder(recordingFolder(fixture));
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    bool paneHoldsEdits = true;
    // The function is asked again on later ticks. It captures the flag by reference, so changing
    // the variable changes the answer; the flag is declared before the timer and outlives it.
    RefreshTimer timer(kInterval, [&paneHoldsEdits] { return paneHoldsEdits; });
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);

    ImportFixture::appendLine(log, newLine(20));
    ImportFixture::touchLater(log);
    addRecording(fixture, QStringLiteral("a.rys"));
    tick(timer);
    // Only the signal is held back: the new connection is in the table and the recording in the
    // index, as the next two checks show.
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 3);
    QCOMPARE(RecordingsImporter::FileList.size(), 1);

    // Nothing is remembered: a quiet tick after the edit ends emits nothing either.
    paneHoldsEdits = false;
    tick(timer);
    QCOMPARE(refreshed.count(), 0);
    ImportFixture::appendLine(log, newLine(21));
    ImportFixture::touchLater(log, 10);
    tick(timer);
    // One signal for the line just added; the one held back earlier is not made up for.
    QCOMPARE(refreshed.count(), 1);
}

void TestRefreshTimer::portableCopyScansNoRecordings()
{
    // The setting is handed to the fixture's constructor and checked on the next line, since
    // without it the test would run as an ordinary installation.
    ImportFixture fixture({{QStringLiteral("ManagerPortable"), true}});
    QVERIFY(AppSettings::isManagerPortable());
    AppSettings::setSessionFolder(recordingFolder(fixture));
    addRecording(fixture, QStringLiteral("a.rys"));
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    RefreshTimer timer(kInterval);
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);
    // a.rys was in the folder before construction, yet the amount stays 0. The log is imported as
    // usual.
    QCOMPARE(RecordingsImporter::FileAmount, 0);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 2);

    addRecording(fixture, QStringLiteral("b.rys"));
    tick(timer);
    QCOMPARE(refreshed.count(), 0);
    QVERIFY(RecordingsImporter::FileList.isEmpty());

    ImportFixture::appendLine(log, newLine(20));
    ImportFixture::touchLater(log);
    tick(timer);
    // Recordings cause no refresh in the portable copy, but a new connection in the log still
    // does.
    QCOMPARE(refreshed.count(), 1);
}

void TestRefreshTimer::logFoundOnATickRefreshes()
{
    ImportFixture fixture;
    AppSettings::setSessionFolder(recordingFolder(fixture));
    RefreshTimer timer(kInterval);
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);
    // There is no log file yet. The tick must get by without one and stay silent.
    tick(timer);
    QCOMPARE(refreshed.count(), 0);

    // A new user's first session: the product writes its log for the first time.
    fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    tick(timer);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 2);
    QCOMPARE(refreshed.count(), 1);
    // The log is now known and unchanged, so the count stays at 1.
    tick(timer);
    QCOMPARE(refreshed.count(), 1);
}

void TestRefreshTimer::logFoundWithNewRecordingsRefreshes()
{
    ImportFixture fixture;
    AppSettings::setSessionFolder(recordingFolder(fixture));
    RefreshTimer timer(kInterval);
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);

    fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    addRecording(fixture, QStringLiteral("a.rys"));
    tick(timer);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 2);
    // New connections and a new recording found in the same turn make one refresh, not two.
    QCOMPARE(refreshed.count(), 1);
}

void TestRefreshTimer::timerTicksByItself()
{
    ImportFixture fixture;
    AppSettings::setSessionFolder(recordingFolder(fixture));
    RefreshTimer timer(20);
    QSignalSpy refreshed(&timer, &RefreshTimer::refresh);
    addRecording(fixture, QStringLiteral("a.rys"));
    // Nothing is ticked by hand here: QTRY_COMPARE keeps the event loop running, which a timer
    // needs to fire. Ticks after the first find the same number of recordings and emit nothing, so
    // the count stays at 1 however many of the 20 ms turns pass.
    QTRY_COMPARE(refreshed.count(), 1);
}


void TestRefreshTimer::tickWhileTheUserIsAskedWaitsForTheNext_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("a message box") << false;
    QTest::newRow("a dialog") << true;
}

void TestRefreshTimer::tickWhileTheUserIsAskedWaitsForTheNext()
{
    QFETCH(bool, dialog);
    ImportFixture fixture;
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    RefreshTimer timer(kInterval);
    // Has to be set before the box or dialog is opened, because the runners tick through this
    // pointer.
    tickingTimer = &timer;
    // The new line is in the log before the question opens, so the tick that comes due meanwhile
    // would have something to import if it did not stand back.
    ImportFixture::appendLine(log, newLine(20));
    ImportFixture::touchLater(log);

    if (dialog) {
        Seams::setDialogRunner(tickWhileDialogOpen);
        QDialog open;
        Seams::execDialog(open);
    } else {
        Seams::setMessageBoxRunner(tickWhileOpen);
        QMessageBox open;
        Seams::execMessageBox(open);
    }
    // Still the two rows from construction. The next tick, with nothing open, brings the third, so
    // the skipped turn lost nothing.
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 2);

    tick(timer);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 3);
}

void TestRefreshTimer::tickUnderAnotherUsersLockGivesUpAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    // The word is appended to "BEGIN ". IMMEDIATE leaves reading possible for others; EXCLUSIVE
    // stands for the case where even reading is refused.
    QTest::newRow("another user holds the write lock") << "IMMEDIATE";
    QTest::newRow("another user's lock blocks reading too") << "EXCLUSIVE";
}

void TestRefreshTimer::tickUnderAnotherUsersLockGivesUpAtOnce()
{
    QFETCH(QString, kind);
    ImportFixture fixture;
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    RefreshTimer timer(kInterval);
    ImportFixture::appendLine(log, newLine(20));
    ImportFixture::touchLater(log);

    auto colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
    QVERIFY(colleague->exec(QStringLiteral("BEGIN ") + kind));
    QElapsedTimer clock;
    clock.start();
    tick(timer);
    // A tick takes none of the wait that a user's action sits out.
    QVERIFY2(clock.elapsed() < TestProfile::kLockWaitMs, qPrintable(QString::number(clock.elapsed())));
    // The lock must go before the rows are counted: under EXCLUSIVE the count itself could not
    // read the table.
    colleague.reset();
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 2);

    tick(timer);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 3);
}

void TestRefreshTimer::ticksUnderTheLock_logItWhenItBeginsAndWhenItEnds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("another user holds the write lock") << "IMMEDIATE";
    QTest::newRow("another user's lock blocks reading too") << "EXCLUSIVE";
}

// A timer that finds another user's lock does what it should; a log line at every turn would bury the log.
void TestRefreshTimer::ticksUnderTheLock_logItWhenItBeginsAndWhenItEnds()
{
    QFETCH(QString, kind);
    ImportFixture fixture;
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    RefreshTimer timer(kInterval);
    // Marks where the log ends after construction, so that lines written during the setup are not
    // counted below.
    const qsizetype logStart = TestProfile::readFile(fixture.profile.logFile()).size();
    auto colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
    QVERIFY(colleague->exec(QStringLiteral("BEGIN ") + kind));
    // Three turns under the lock, each with a new line for day 20, 21 or 22, so each has a reason
    // to import and meets the lock.
    for (int day = 20; day < 23; ++day) {
        ImportFixture::appendLine(log, newLine(day));
        ImportFixture::touchLater(log, day);
        tick(timer);
    }
    const QString underTheLock = TestProfile::readFile(fixture.profile.logFile()).mid(logStart);
    colleague.reset();
    tick(timer);
    // The first turn after the lock imports all that had piled up: 2 rows from construction and 3
    // from the refused turns make 5.
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 5);
    // Starts where the text read under the lock ended, which separates what was logged after the
    // release from what was logged before.
    const QString afterIt = TestProfile::readFile(fixture.profile.logFile()).mid(logStart + underTheLock.size());

    // Once as a warning, in the database's own words.
    const QStringList begun = underTheLock.split(QLatin1Char('\n')).filter(QStringLiteral(" - "));
    QVERIFY2(begun.filter(QStringLiteral("[ERROR]")).isEmpty(), qPrintable(underTheLock));
    const QStringList warnings = begun.filter(QStringLiteral("[WARN]"));
    // Three refused turns, one warning: only the first meeting with the lock is logged at this
    // level.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("another user's lock holds this back; the timers try again at "
                                                      "their next turns: database is locked")),
             qPrintable(warnings.first()));
    // The brackets are escaped to match the level tags themselves. Exactly one line may carry such
    // a tag after the release, the one saying that the lock has ended.
    const QStringList ended = afterIt.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("\\[(WARN|ERROR)\\]")));
    QCOMPARE(ended.size(), 1);
    QVERIFY2(ended.first().contains(QStringLiteral("[WARN] - Another user's lock no longer holds this back: ")),
             qPrintable(ended.first()));
}

RYM_WINDOW_TEST_MAIN(TestRefreshTimer)
#include "tst_refreshtimer.moc"

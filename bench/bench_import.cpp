// rym_bench_import <database> <log> [runs] [new lines per tick]: times the connection import of a long log (see
// rym_bench_generate_log) into copies of a large database (see rym_bench_generate), with a merge window of 10
// minutes and a rate of 60, beside a plain QtSql INSERT of the rows the import stores (one prepared statement, one
// transaction) into another copy of the same database, taken after the program opened it, so that it has the same
// indexes. Four figures:
//   first import     the whole log into a fresh copy                         goal: within 2x of the plain insert,
//                                                                                  3x of it with the same cache
//   re-import        the same log again, nothing new (the whole file is read) goal: within 0.5x of the plain insert
//   tick             the import timer's run after the log grew by a few lines  goal: within 2x of a plain insert
//                    (the log holds everything before them, imported before)        of the new lines' rows
//   tick of one line the same after the log grew by one line                  goal: within 2x of its plain insert
// Each figure and each baseline is the median of `runs` (default 5) timed runs after one warm-up run, with the
// fastest and slowest run beside it; the program's runs and the baseline's take turns, and every figure is timed
// directly. The goals are judged against the plain insert with QtSql's defaults and, for the first import, also
// against the plain insert with the larger page cache that the program's import sets, which shows the program's
// own share; that one is timed beside every figure. The program exits with status 1 and names the goal when a
// ratio is over its goal, and with status 2 when the import stored something other than expected.

#include <algorithm>
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>

#include "AppSettings.h"
#include "BenchProfile.h"
#include "ConnectionImporter.h"
#include "DBObjectManager.h"
#include "NativeAPI.h"
#include "RelaymoConnection.h"
#include "SqlDateTime.h"

namespace
{

const QString kBaselineConnection = QStringLiteral("bench-import-baseline");
const int kMinSeconds = 5; // the program's default minimum duration
const double kRate = 60.0;

// One row as an import would store it.
struct Row
{
    QString uniqueId;
    QString start;
    QString finish;
    QString user;
    double price = 0.0;
    uint hash = 0;
};

struct Timing
{
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
};

Timing summary(QList<double> times)
{
    std::sort(times.begin(), times.end());
    Timing timing;
    timing.min = times.first();
    timing.max = times.last();
    timing.median = times.size() % 2 ? times.at(times.size() / 2)
                                     : (times.at(times.size() / 2 - 1) + times.at(times.size() / 2)) / 2.0;
    return timing;
}

// One side of a figure: `prepare` runs untimed before each run of `work`.
struct Side
{
    std::function<void()> prepare;
    std::function<void()> work;
};

// Runs each side once to warm up, then `runs` times each, the sides taking turns, so that a change in the
// machine's load meets all alike. The timings in milliseconds, one per side.
QList<Timing> timeRuns(int runs, const QList<Side> &sides)
{
    QList<QList<double>> times(sides.size());
    for (int run = 0; run <= runs; ++run) {
        for (qsizetype side = 0; side < sides.size(); ++side) {
            sides.at(side).prepare();
            QElapsedTimer timer;
            timer.start();
            sides.at(side).work();
            const double elapsed = timer.nsecsElapsed() / 1e6;
            if (run > 0)
                times[side] << elapsed;
        }
    }
    QList<Timing> timings;
    for (const QList<double> &sideTimes : times)
        timings << summary(sideTimes);
    return timings;
}

// The log's lines, as read by the program's own reader of the pattern.
QStringList logLines(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

// The rows an import stores for these lines (every matching line at least the minimum long, merged ones
// included), with keys and identifiers that move on when taken, so that both sides write the same indexes.
QList<Row> rowsOf(const QStringList &lines, QSet<uint> usedKeys)
{
    QList<Row> rows;
    QSet<QString> usedIds;
    ConnectionImporter::LogLine line;
    for (const QString &text : lines) {
        if (!ConnectionImporter::parseLine(text, line) || line.relaymoId.isEmpty() || !line.start.isValid() ||
            !line.finish.isValid() || line.start.secsTo(line.finish) < kMinSeconds)
            continue;
        Row row;
        uint key = ConnectionImporter::duplicateKey(line);
        while (usedKeys.contains(key))
            ++key;
        usedKeys.insert(key);
        row.hash = key;
        const QUuid guid = QUuid::fromString(line.guid);
        row.uniqueId = guid.isNull() || usedIds.contains(guid.toString()) ? QUuid::createUuid().toString()
                                                                          : guid.toString();
        usedIds.insert(row.uniqueId);
        row.start = SqlDateTime::toSqlText(line.start);
        row.finish = SqlDateTime::toSqlText(line.finish);
        row.user = line.user;
        row.price = RelaymoConnection::priceFor(line.start, line.finish, kRate);
        rows << row;
    }
    return rows;
}

// The baseline: the rows inserted with one prepared statement in one transaction into the database at `path`.
// Only the statement, the inserts and the commit are timed by the caller; false on failure.
class PlainInsert
{
public:
    // With largeCache, the connection gets the page cache that the program's import works with.
    PlainInsert(const QStringList &lines, bool largeCache)
        : lines(lines), largeCache(largeCache),
          connectionName(kBaselineConnection + (largeCache ? QStringLiteral("-cached") : QString()))
    {
    }

    // Opens the database and computes the rows (untimed).
    bool open(const QString &path)
    {
        close();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        QSqlQuery existing(db);
        if (largeCache)
            existing.exec(QStringLiteral("PRAGMA cache_size=-65536"));
        existing.exec(QStringLiteral("SELECT ID FROM Relaymo"));
        relaymoIds.clear();
        while (existing.next())
            relaymoIds << existing.value(0).toInt();
        existing.exec(QStringLiteral("SELECT Hash FROM RelaymoConnection"));
        QSet<uint> usedKeys;
        while (existing.next())
            usedKeys.insert(existing.value(0).toUInt());
        existing.finish();
        rows = rowsOf(lines, usedKeys);
        return true;
    }

    bool insert()
    {
        db.transaction();
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT INTO RelaymoConnection (UniqueID, Start, Finish, Notes, IsDeleted, WindowsUser, Price, Hash, "
            "Relaymo_ID) VALUES (:uuid, :start, :finish, :notes, :isdeleted, :user, :price, :hash, :ryid)"));
        bool ok = true;
        for (int i = 0; i < rows.size() && ok; ++i) {
            const Row &row = rows.at(i);
            query.bindValue(QStringLiteral(":uuid"), row.uniqueId);
            query.bindValue(QStringLiteral(":start"), row.start);
            query.bindValue(QStringLiteral(":finish"), row.finish);
            query.bindValue(QStringLiteral(":notes"), QStringLiteral(""));
            query.bindValue(QStringLiteral(":isdeleted"), 0);
            query.bindValue(QStringLiteral(":user"), row.user);
            query.bindValue(QStringLiteral(":price"), row.price);
            query.bindValue(QStringLiteral(":hash"), QVariant(row.hash));
            query.bindValue(QStringLiteral(":ryid"), relaymoIds.value(i % qMax(1, relaymoIds.size()), 1));
            ok = query.exec();
        }
        if (!ok)
            std::fprintf(stderr, "Plain insert failed: %s\n", qPrintable(query.lastError().text()));
        query.finish();
        return db.commit() && ok;
    }

    void close()
    {
        if (db.isValid()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
        }
    }

    int rowCount() const
    {
        return static_cast<int>(rows.size());
    }

private:
    QStringList lines;
    bool largeCache = false;
    QString connectionName;
    QSqlDatabase db;
    QList<int> relaymoIds;
    QList<Row> rows;
};

int connectionCount()
{
    QSqlQuery query(DBObjectManager::current()->getDB());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection")) && query.next() ? query.value(0).toInt()
                                                                                                 : -1;
}

// A figure of the process's memory from /proc/self/status, in KiB: "VmRSS" resident now, "VmHWM" its peak.
long memoryKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts the peak of resident memory anew at the present figure.
void resetMemoryPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

bool copyOver(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

bool writeLines(const QString &path, const QStringList &lines, QIODevice::OpenMode mode)
{
    QFile file(path);
    if (!file.open(mode))
        return false;
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
    return true;
}

struct Figure
{
    const char *name;
    Timing program;
    Timing baseline;
    double goal;
    // The plain insert again with the program's page cache, shown beside the goal's baseline; 0 when not timed.
    Timing sameCache;
    // The goal against that second baseline; 0 when there is none.
    double sameCacheGoal;

    // The timings of the program's side, the baseline's and, when timed, the same-cache baseline's, in turn.
    void take(const QList<Timing> &timings)
    {
        program = timings.at(0);
        baseline = timings.at(1);
        if (timings.size() > 2)
            sameCache = timings.at(2);
    }
};

void printTiming(const char *label, const Timing &timing)
{
    std::printf("%-22s %9.1f ms (%9.1f..%9.1f)", label, timing.median, timing.min, timing.max);
}

void print(const Figure &figure)
{
    const double ratio = figure.program.median / figure.baseline.median;
    std::printf("%s\n", figure.name);
    printTiming("  program", figure.program);
    std::printf("\n");
    printTiming("  plain insert", figure.baseline);
    std::printf("   ratio %5.2fx  goal %.1fx  %s\n", ratio, figure.goal, ratio <= figure.goal ? "met" : "MISSED");
    if (figure.sameCache.median > 0.0) {
        const double sameCacheRatio = figure.program.median / figure.sameCache.median;
        printTiming("  plain, same cache", figure.sameCache);
        std::printf("   ratio %5.2fx", sameCacheRatio);
        if (figure.sameCacheGoal > 0.0)
            std::printf("  goal %.1fx  %s", figure.sameCacheGoal,
                        sameCacheRatio <= figure.sameCacheGoal ? "met" : "MISSED");
        std::printf("\n");
    }
}

// The goals the figure missed, each named; their number.
int reportMissed(const Figure &figure)
{
    int missed = 0;
    const double ratio = figure.program.median / figure.baseline.median;
    if (ratio > figure.goal) {
        std::printf("MISSED: %s took %.2fx the plain insert; its goal is %.1fx\n", figure.name, ratio, figure.goal);
        ++missed;
    }
    const double sameCacheRatio = figure.program.median / figure.sameCache.median;
    if (figure.sameCacheGoal > 0.0 && sameCacheRatio > figure.sameCacheGoal) {
        std::printf("MISSED: %s took %.2fx the plain insert with the same page cache; its goal is %.1fx\n",
                    figure.name, sameCacheRatio, figure.sameCacheGoal);
        ++missed;
    }
    return missed;
}

} // namespace

int main(int argc, char *argv[])
{
    // The product's log folder lies below the home folder: the benchmark keeps its own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    NativeAPI::pinLocalTimeZone(); // as the program's start does
    QApplication app(argc, argv); // the import shows the wait cursor
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "Usage: rym_bench_import <database> <log> [runs] [new lines per tick]\n");
        return 2;
    }
    const QString database = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString log = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const int runs = argc >= 4 ? qMax(1, QString::fromLocal8Bit(argv[3]).toInt()) : 5;
    const int tickLines = argc >= 5 ? qMax(1, QString::fromLocal8Bit(argv[4]).toInt()) : 1000;
    QTemporaryDir copies;
    const QString templateCopy = copies.filePath(QStringLiteral("template.db"));
    const QString importCopy = copies.filePath(QStringLiteral("import.db"));
    const QString baselineCopy = copies.filePath(QStringLiteral("baseline.db"));
    if (!home.isValid() || !copies.isValid() || !QFile::copy(database, importCopy)) {
        std::fprintf(stderr, "Cannot copy %s\n", qPrintable(database));
        return 2;
    }
    const QStringList lines = logLines(log);
    if (lines.size() <= (tickLines + 1) * (runs + 1)) {
        std::fprintf(stderr, "%s holds too few lines for %d ticks of %d lines\n", qPrintable(log), runs + 1,
                     tickLines);
        return 2;
    }

    BenchProfile profile(importCopy);
    AppSettings::setMergeDistanceMin(10);
    AppSettings::setStandardRate(QStringLiteral("60"));
    // Opened once by the program before the template is taken, so that every copy has the indexes it adds.
    if (!DBObjectManager::current()->getDB().isOpen()) {
        std::fprintf(stderr, "Cannot open %s\n", qPrintable(importCopy));
        return 2;
    }
    DBObjectManager::dispose();
    if (!QFile::copy(importCopy, templateCopy)) {
        std::fprintf(stderr, "Cannot copy %s\n", qPrintable(importCopy));
        return 2;
    }
    const auto freshImportCopy = [&]() {
        DBObjectManager::dispose();
        if (!copyOver(templateCopy, importCopy))
            std::fprintf(stderr, "Cannot copy %s\n", qPrintable(templateCopy));
        DBObjectManager::current();
    };

    PlainInsert plain(lines, false);
    PlainInsert plainCached(lines, true);
    if (!plain.open(templateCopy))
        return 2;
    const int expectedRows = plain.rowCount();
    plain.close();
    int before = 0;
    {
        freshImportCopy();
        before = connectionCount();
    }
    // Memory: what one first import of the whole log holds at its peak and keeps after it, measured before any
    // other run of this process.
    const double memoryGoal = 1.25;
    const long residentBefore = memoryKiB("VmRSS");
    resetMemoryPeak();
    {
        QFile file(log);
        ConnectionImporter::importConnections(file);
    }
    const long residentPeak = memoryKiB("VmHWM");
    const long residentAfter = memoryKiB("VmRSS");
    freshImportCopy();
    std::printf("%s: %d connections; %s: %lld lines, %d of them to be stored; %d timed runs after one warm-up\n",
                qPrintable(database), before, qPrintable(log), static_cast<long long>(lines.size()), expectedRows,
                runs);
    bool sound = true;
    const auto check = [&sound](bool ok, const char *what) {
        if (!ok) {
            std::printf("Unexpected result: %s\n", what);
            sound = false;
        }
    };

    // First import: the whole log into a fresh copy, beside the plain insert of the same rows into another.
    int stored = 0;
    int firstStored = -1;
    Figure first{"first import (whole log, fresh database)", {}, {}, 2.0, {}, 3.0};
    const auto baselineOn = [&](PlainInsert &insert) {
        return Side{[&]() {
                        insert.close();
                        if (!copyOver(templateCopy, baselineCopy) || !insert.open(baselineCopy))
                            std::fprintf(stderr, "Cannot prepare %s\n", qPrintable(baselineCopy));
                    },
                    [&]() { check(insert.insert(), "the plain insert failed"); }};
    };
    QList<Timing> timings = timeRuns(
        runs, {{freshImportCopy,
                [&]() {
                    QFile file(log);
                    stored = ConnectionImporter::importConnections(file);
                    check(firstStored < 0 || stored == firstStored, "the first import stored another number of rows");
                    firstStored = stored;
                }},
               baselineOn(plain), baselineOn(plainCached)});
    first.take(timings);
    plain.close();
    plainCached.close();
    check(connectionCount() - before == firstStored, "the count does not match the rows stored");

    // Re-import: the same log into the database that already holds it; the whole file is read, nothing is new.
    Figure again{"re-import (whole log, nothing new)", {}, {}, 0.5, {}, 0.0};
    const int afterFirst = connectionCount();
    timings = timeRuns(runs, {{[]() {},
                               [&]() {
                                   QFile file(log);
                                   check(ConnectionImporter::importConnections(file) == 0,
                                         "the re-import stored connections");
                               }},
                              baselineOn(plain)});
    again.take(timings);
    plain.close();
    check(connectionCount() == afterFirst, "the re-import changed the number of rows");

    // Ticks: the importer of the product's log has read all but the last lines; each run appends the next few
    // lines and runs one timer tick. The baseline inserts the rows of the same number of lines. Ticks of the
    // given number of lines come first, then ticks of a single line.
    Figure tick{"tick (log grown by the new lines)", {}, {}, 2.0, {}, 0.0};
    Figure tickOfOne{"tick (log grown by one line)", {}, {}, 2.0, {}, 0.0};
    {
        freshImportCopy();
        const QString productFolder = home.filePath(QStringLiteral("Library/Logs/Relaymo"));
        QDir().mkpath(productFolder);
        const QString productLog = productFolder + QStringLiteral("/connections.txt");
        qsizetype written = lines.size() - (tickLines + 1) * (runs + 1);
        writeLines(productLog, lines.mid(0, written), QIODevice::WriteOnly | QIODevice::Truncate);
        ConnectionImporter importer;
        int tickRun = 0;
        const auto timeTicks = [&](Figure &figure, int newLines) {
            PlainInsert plainTick(lines.mid(written, newLines), false);
            PlainInsert plainTickCached(lines.mid(written, newLines), true);
            figure.take(timeRuns(runs, {{[&]() {
                                     writeLines(productLog, lines.mid(written, newLines), QIODevice::Append);
                                     written += newLines;
                                     QFile file(productLog);
                                     file.open(QIODevice::ReadWrite);
                                     file.setFileTime(QDateTime::currentDateTime().addSecs(10 * ++tickRun),
                                                      QFileDevice::FileModificationTime);
                                 },
                                 [&]() { importer.import(); }},
                                baselineOn(plainTick), baselineOn(plainTickCached)}));
            plainTick.close();
            plainTickCached.close();
        };
        timeTicks(tick, tickLines);
        timeTicks(tickOfOne, 1);
        // The grown log holds the whole log: the ticks stored as many rows as its first import did.
        check(connectionCount() == before + firstStored, "the ticks stored other rows than the first import");
    }
    DBObjectManager::dispose();

    std::printf("%-22s %9s    %s\n", "", "median", "(fastest..slowest)");
    print(first);
    print(again);
    print(tick);
    print(tickOfOne);
    std::printf("(first import stored %d of %d rows the plain insert writes; a tick reads %d new lines)\n", firstStored,
                expectedRows, tickLines);
    std::printf("resident memory of one first import: %.1f MiB before, %.1f MiB at its peak, %.1f MiB after"
                "   after/before %.2fx  goal %.2fx  %s\n",
                residentBefore / 1024.0, residentPeak / 1024.0, residentAfter / 1024.0,
                double(residentAfter) / double(residentBefore), memoryGoal,
                residentAfter <= residentBefore * memoryGoal ? "met" : "MISSED");
    if (!sound)
        return 2;
    int missed = residentAfter <= residentBefore * memoryGoal ? 0 : 1;
    for (const Figure *figure : {&first, &again, &tick, &tickOfOne})
        missed += reportMissed(*figure);
    return missed > 0 ? 1 : 0;
}

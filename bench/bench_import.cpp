// rym_bench_import <database> <log>: times the connection import of a long log (see rym_bench_generate_log) into a
// copy of a large database (see rym_bench_generate), with a merge window of 10 minutes and a rate of 60, beside a
// plain QtSql INSERT of the log's matching lines as rows (one prepared statement, one transaction) into another copy,
// taken after the program opened the database, so that it has the same indexes. Then it imports the same log a
// second time, which must store nothing.
// Goals: the first run within 5 times the plain insert, the second within 2 times.

#include <cstdio>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QSet>
#include <QUuid>

#include "AppSettings.h"
#include "BenchProfile.h"
#include "ConnectionImporter.h"
#include "DBObjectManager.h"
#include "RelaymoConnection.h"
#include "SqlDateTime.h"

namespace
{

const QString kBaselineConnection = QStringLiteral("bench-import-baseline");
const double kFirstRunGoal = 5.0;
const double kSecondRunGoal = 2.0;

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

QList<ConnectionImporter::LogLine> matchingLines(const QString &path)
{
    QList<ConnectionImporter::LogLine> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    ConnectionImporter::LogLine parsed;
    while (!stream.atEnd()) {
        if (ConnectionImporter::parseLine(stream.readLine(), parsed))
            lines << parsed;
    }
    return lines;
}

// The rows of the log's lines, with the same keys and identifiers an import gives them (a key or identifier that
// is taken moves on), so that both sides write the same indexes in the same order.
QList<Row> rowsOf(const QList<ConnectionImporter::LogLine> &lines, QSet<uint> usedKeys)
{
    QList<Row> rows;
    QSet<QString> usedIds;
    for (const ConnectionImporter::LogLine &line : lines) {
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
        row.price = RelaymoConnection::priceFor(line.start, line.finish, 60.0);
        rows << row;
    }
    return rows;
}

// Inserts the rows with one prepared statement in one transaction; the time in milliseconds, -1 on failure.
double plainInsert(const QString &path, const QList<ConnectionImporter::LogLine> &lines)
{
    double elapsed = -1.0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBaselineConnection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery existing(db);
            existing.exec(QStringLiteral("SELECT ID FROM Relaymo"));
            QList<int> relaymoIds;
            while (existing.next())
                relaymoIds << existing.value(0).toInt();
            existing.exec(QStringLiteral("SELECT Hash FROM RelaymoConnection"));
            QSet<uint> usedKeys;
            while (existing.next())
                usedKeys.insert(existing.value(0).toUInt());
            existing.finish();
            const QList<Row> rows = rowsOf(lines, usedKeys);

            QElapsedTimer timer;
            timer.start();
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral(
                "INSERT INTO RelaymoConnection (UniqueID, Start, Finish, Notes, IsDeleted, WindowsUser, Price, Hash, "
                "Relaymo_ID) VALUES (:uuid, :start, :finish, :notes, :isdeleted, :user, :price, :hash, :ryid)"));
            bool ok = true;
            for (int i = 0; i < rows.size() && ok; ++i) {
                const Row &row = rows.at(i);
                insert.bindValue(QStringLiteral(":uuid"), row.uniqueId);
                insert.bindValue(QStringLiteral(":start"), row.start);
                insert.bindValue(QStringLiteral(":finish"), row.finish);
                insert.bindValue(QStringLiteral(":notes"), QStringLiteral(""));
                insert.bindValue(QStringLiteral(":isdeleted"), 0);
                insert.bindValue(QStringLiteral(":user"), row.user);
                insert.bindValue(QStringLiteral(":price"), row.price);
                insert.bindValue(QStringLiteral(":hash"), QVariant(row.hash));
                insert.bindValue(QStringLiteral(":ryid"), relaymoIds.value(i % qMax(1, relaymoIds.size()), 1));
                ok = insert.exec();
            }
            if (!ok)
                std::fprintf(stderr, "Plain insert failed: %s\n", qPrintable(insert.lastError().text()));
            ok = db.commit() && ok;
            elapsed = ok ? timer.nsecsElapsed() / 1e6 : -1.0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kBaselineConnection);
    return elapsed;
}

int connectionCount()
{
    QSqlQuery query(DBObjectManager::current()->getDB());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection")) && query.next() ? query.value(0).toInt()
                                                                                                 : -1;
}

double timedImport(const QString &log, int *stored)
{
    QFile file(log);
    QElapsedTimer timer;
    timer.start();
    *stored = ConnectionImporter::importConnections(file);
    return timer.nsecsElapsed() / 1e6;
}

void report(const char *what, double measured, double baseline, double goal, int stored)
{
    const double ratio = baseline > 0.0 ? measured / baseline : 0.0;
    std::printf("%-24s %9.1f ms   plain insert %9.1f ms   ratio %5.2fx  goal %.0fx %-6s  (%d connections stored)\n",
                what, measured, baseline, ratio, goal, ratio <= goal ? "met" : "MISSED", stored);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the import shows the wait cursor
    if (argc != 3) {
        std::fprintf(stderr, "Usage: rym_bench_import <database> <log>\n");
        return 2;
    }
    const QString database = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString log = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QTemporaryDir copies;
    const QString importCopy = copies.filePath(QStringLiteral("import.db"));
    const QString baselineCopy = copies.filePath(QStringLiteral("baseline.db"));
    if (!copies.isValid() || !QFile::copy(database, importCopy)) {
        std::fprintf(stderr, "Cannot copy %s\n", qPrintable(database));
        return 1;
    }
    const QList<ConnectionImporter::LogLine> lines = matchingLines(log);
    if (lines.isEmpty()) {
        std::fprintf(stderr, "No matching lines in %s\n", qPrintable(log));
        return 1;
    }

    BenchProfile profile(importCopy);
    AppSettings::setMergeDistanceMin(10);
    AppSettings::setStandardRate(QStringLiteral("60"));
    // Opened once by the program before the baseline copy is taken, so that both have the indexes it adds.
    if (!DBObjectManager::current()->getDB().isOpen()) {
        std::fprintf(stderr, "Cannot open %s\n", qPrintable(importCopy));
        return 1;
    }
    const int before = connectionCount();
    DBObjectManager::dispose();
    if (!QFile::copy(importCopy, baselineCopy)) {
        std::fprintf(stderr, "Cannot copy %s\n", qPrintable(importCopy));
        return 1;
    }
    const double baseline = plainInsert(baselineCopy, lines);
    if (baseline < 0.0)
        return 1;
    std::printf("%s: %d connections; %s: %lld matching lines\n", qPrintable(database), before, qPrintable(log),
                static_cast<long long>(lines.size()));

    int firstStored = 0;
    const double first = timedImport(log, &firstStored);
    const int afterFirst = connectionCount();
    int secondStored = 0;
    const double second = timedImport(log, &secondStored);
    const int afterSecond = connectionCount();

    report("first run (new lines)", first, baseline, kFirstRunGoal, firstStored);
    report("second run (all known)", second, baseline, kSecondRunGoal, secondStored);
    std::printf("rows: %d before, %d after the first run, %d after the second\n", before, afterFirst, afterSecond);
    DBObjectManager::dispose();
    const bool sound = firstStored == afterFirst - before && secondStored == 0 && afterSecond == afterFirst;
    if (!sound)
        std::printf("The second run stored connections, or the count does not match the rows stored.\n");
    return sound ? 0 : 1;
}

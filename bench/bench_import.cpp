// rym_bench_import <database> <log>: times the connection import of a long log (see rym_bench_generate_log) into a
// copy of a large database (see rym_bench_generate), with a merge window of 10 minutes and a rate of 60, beside a
// plain QtSql INSERT of as many rows as the log has matching lines (one prepared statement, one transaction) into
// another copy. Then it imports the same log a second time, which must store nothing.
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
#include <QUuid>

#include "AppSettings.h"
#include "BenchProfile.h"
#include "ConnectionImporter.h"
#include "DBObjectManager.h"
#include "SqlDateTime.h"

namespace
{

const QString kBaselineConnection = QStringLiteral("bench-import-baseline");
const double kFirstRunGoal = 5.0;
const double kSecondRunGoal = 2.0;

int matchingLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream stream(&file);
    int count = 0;
    ConnectionImporter::LogLine parsed;
    while (!stream.atEnd()) {
        if (ConnectionImporter::parseLine(stream.readLine(), parsed))
            ++count;
    }
    return count;
}

// Inserts rows like those an import stores, each with its own UUID and a key above every imported one.
double plainInsert(const QString &path, int rows)
{
    double elapsed = -1.0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBaselineConnection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery addresses(db);
            addresses.exec(QStringLiteral("SELECT ID FROM Relaymo"));
            QList<int> relaymoIds;
            while (addresses.next())
                relaymoIds << addresses.value(0).toInt();
            addresses.finish();

            QElapsedTimer timer;
            timer.start();
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral(
                "INSERT INTO RelaymoConnection (UniqueID, Start, Finish, Notes, IsDeleted, WindowsUser, Price, Hash, "
                "Relaymo_ID) VALUES (:uuid, :start, :finish, :notes, :isdeleted, :user, :price, :hash, :ryid)"));
            const QDateTime first(QDate(2025, 1, 1), QTime(7, 0), Qt::UTC);
            bool ok = true;
            for (int i = 0; i < rows && ok; ++i) {
                const QDateTime start = first.addSecs(i * 200);
                insert.bindValue(QStringLiteral(":uuid"), QUuid::createUuid().toString());
                insert.bindValue(QStringLiteral(":start"), SqlDateTime::bindValue(start));
                insert.bindValue(QStringLiteral(":finish"), SqlDateTime::bindValue(start.addSecs(1800)));
                insert.bindValue(QStringLiteral(":notes"), QStringLiteral(""));
                insert.bindValue(QStringLiteral(":isdeleted"), 0);
                insert.bindValue(QStringLiteral(":user"), QStringLiteral("alice"));
                insert.bindValue(QStringLiteral(":price"), 30.0);
                insert.bindValue(QStringLiteral(":hash"), QVariant(static_cast<uint>(0x10000000u + i)));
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
    std::printf("%-28s %10.1f ms   plain insert %10.1f ms   ratio %5.2fx  goal %.0fx %s   (%d connections stored)\n",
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
    if (!copies.isValid() || !QFile::copy(database, importCopy) || !QFile::copy(database, baselineCopy)) {
        std::fprintf(stderr, "Cannot copy %s\n", qPrintable(database));
        return 1;
    }

    const int lines = matchingLines(log);
    if (lines <= 0) {
        std::fprintf(stderr, "No matching lines in %s\n", qPrintable(log));
        return 1;
    }
    const double baseline = plainInsert(baselineCopy, lines);
    if (baseline < 0.0)
        return 1;

    BenchProfile profile(importCopy);
    AppSettings::setMergeDistanceMin(10);
    AppSettings::setStandardRate(QStringLiteral("60"));
    if (!DBObjectManager::current()->getDB().isOpen()) {
        std::fprintf(stderr, "Cannot open %s\n", qPrintable(importCopy));
        return 1;
    }
    const int before = connectionCount();
    std::printf("%s: %d connections; %s: %d matching lines\n", qPrintable(database), before, qPrintable(log), lines);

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
        std::printf("The second run stored connections or the count does not match the rows.\n");
    return sound ? 0 : 1;
}

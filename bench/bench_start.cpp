// rym_bench_start <path>: times the program's own start on a large database (see rym_bench_generate): the main
// window from its construction (opening the database, the start-up import, the tree, the Favorites menu) until it
// is shown and exposed, offscreen. What a large database adds to a start is its tree's rows and nodes, so the
// baseline is the sum of three figures, each timed in this run: the same start on an empty database (the
// program's schema, no partners, no connections), a plain SELECT of the tree's rows, and a plain QTreeWidget
// filled with the same nodes. Goal: the large start within 1.25 times that sum.
//
// The program starts once per process, so every start is a process of its own (this program, run with
// --start): the window meets the first-time costs of a start (fonts, the style sheet, pictures) as the
// program does. It runs as the program does up to the window: settings, the application object, the style
// sheet. The two databases' starts are taken in turn, one warm-up each, and timed inside the started
// process, from just before the window's construction until it is exposed. The SELECT and the plain tree are
// timed in this process, on the large database, after the starts.
//
// Both databases are copies in a home folder of the benchmark's own, which holds no connection log: the
// start-up import finds nothing to read on either side. The window writes its tree state into the file it
// uses, so the source file is never opened.

#include <cstdio>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include "AppSettings.h"
#include "BenchProfile.h"
#include "BenchTiming.h"
#include "PlainBaselines.h"
#include "DBObjectManager.h"
#include "NativeAPI.h"
#include "RYManager.h"
#include "Startup.h"

namespace
{

const double kGoal = 1.25;

int countNodes(QTreeWidget *tree)
{
    int nodes = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++nodes;
    return nodes;
}

// One start in this process: prints the processor time and wall time it took, and the tree's nodes.
int startOnce(int &argc, char **argv, const QString &database)
{
    NativeAPI::pinLocalTimeZone();
    QApplication app(argc, argv);
    Startup::loadStyleSheet(app);
    bench::useHeadlessSeams();
    BenchProfile profile(database);
    if (!profile.isValid())
        return 1;

    QElapsedTimer wall;
    const double started = bench::processCpuMs();
    wall.start();
    auto *window = new RYManager();
    window->show();
    // Offscreen, the window is exposed by the events the show posted.
    const QDeadlineTimer deadline(10000);
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double cpu = bench::processCpuMs() - started;
    const double wallMs = wall.nsecsElapsed() / 1e6;
    std::printf("%.3f %.3f %d\n", cpu, wallMs, countNodes(window->form().tree));
    delete window;
    return 0;
}

// Starts this program on the database and records what the start took.
struct Starter
{
    QString program;
    QString database;
    int nodes = -1;
    bool failed = false;

    void run(bench::Runs *into)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {QStringLiteral("--start"), database});
        const QList<QByteArray> fields =
            process.waitForFinished(60000) && process.exitCode() == 0 ? process.readAllStandardOutput().trimmed().split(' ')
                                                                      : QList<QByteArray>();
        if (fields.size() != 3) {
            failed = true;
            return;
        }
        nodes = fields.at(2).toInt();
        if (into) {
            into->cpu.push_back(fields.at(0).toDouble());
            into->wall.push_back(fields.at(1).toDouble());
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--start")
        return startOnce(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc != 2) {
        std::fprintf(stderr, "Usage: rym_bench_start <database file written by rym_bench_generate>\n");
        return 2;
    }
    const QString source = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QFileInfo::exists(source)) {
        std::fprintf(stderr, "No such file: %s\n", qPrintable(source));
        return 2;
    }
    // A home of its own, inherited by every start: the window would otherwise import the user's real
    // connection log.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    const QString large = home.filePath(QStringLiteral("large.db"));
    const QString empty = home.filePath(QStringLiteral("empty.db"));
    if (!QFile::copy(source, large)) {
        std::fprintf(stderr, "Could not copy %s\n", qPrintable(source));
        return 1;
    }
    QApplication app(argc, argv);
    Startup::loadStyleSheet(app);
    {
        BenchProfile profile(empty);
        if (!DBObjectManager::CreateDatabaseSQLite(empty, true)) {
            std::fprintf(stderr, "Could not create the empty database %s\n", qPrintable(empty));
            return 1;
        }
    }

    const QString program = QCoreApplication::applicationFilePath();
    Starter onLarge{program, large};
    Starter onEmpty{program, empty};
    bench::Runs largeRuns;
    bench::Runs emptyRuns;
    onLarge.run(nullptr);
    onEmpty.run(nullptr);
    for (int round = 0; round < bench::runCount() && !onLarge.failed && !onEmpty.failed; ++round) {
        onLarge.run(&largeRuns);
        onEmpty.run(&emptyRuns);
    }
    if (onLarge.failed || onEmpty.failed) {
        std::fprintf(stderr, "A start failed\n");
        return 1;
    }

    // The baselines of what the large database adds: its tree's rows and nodes, on a copy of its own.
    const QString baselineCopy = home.filePath(QStringLiteral("baseline.db"));
    if (!QFile::copy(source, baselineCopy)) {
        std::fprintf(stderr, "Could not copy %s\n", qPrintable(source));
        return 1;
    }
    BenchProfile profile(baselineCopy);
    bench::TreeRows rows;
    bench::Records records;
    records.loadAll();
    const bench::Pictures pictures;
    QTreeWidget plainTree;
    int plainItems = 0;
    const std::vector<bench::Runs> baselines = bench::timeTogether(
        {{[&] { rows = bench::selectTreeRows(); }}, {[&] { plainItems = bench::plainFill(plainTree, records, pictures); }}});

    std::printf("Window shown with a tree of %d nodes on the large database, %d on the empty one; "
                "each start a process of its own. Plain tree: %d items from %d groups and %d partners\n",
                onLarge.nodes, onEmpty.nodes, plainItems, rows.groups, rows.partners);
    bench::Report report;
    bench::Report::line("the same start, empty database", emptyRuns);
    bench::Report::line("plain SELECT of the tree's rows", baselines[0]);
    bench::Report::line("plain QTreeWidget of the same nodes", baselines[1]);
    std::printf("\n");
    report.compare("start to window shown, large database", largeRuns, "the three above, summed",
                   bench::Runs::sum({emptyRuns, baselines[0], baselines[1]}), kGoal);
    return report.finish();
}

// rym_bench_records <database> [<larger database>]: times the record finders on a large database (see
// rym_bench_generate) beside a plain QtSql SELECT of the same rows, and prints each figure with its
// baseline, the ratio and the goal for it. Given a second database of another size, it times both and says
// how each figure grew beside the growth of the stored connections.
//
//  (a) the partner tree's records as the main window loads them: top-level groups, then recursively each
//      group's children and partners, plus the partners without group and the unknown partners; once
//      with no password decrypted before (the first load of the process) and once as a refresh loads them;
//  (b) the connections of the root node for one month: getRelaymoConnectionsByPartners over every partner
//      of the tree.
//
// Exits with 1, naming the goal, when a figure is over its goal.

#include <cstdio>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "BenchProfile.h"
#include "BenchTiming.h"
#include "PlainBaselines.h"
#include "CryptoHelper.h"
#include "DBObjectManager.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "Relaymo.h"
#include "RelaymoConnection.h"
#include "SqlDateTime.h"

namespace
{

const QDate kMonthFirst(2024, 6, 1);
const QDate kMonthLast(2024, 6, 30);
const double kTreeGoal = 2.0;
const double kMonthGoal = 3.0;

struct Tree
{
    QList<PartnerGroup *> groups;
    QList<Partner *> partners;

    ~Tree()
    {
        qDeleteAll(groups);
        qDeleteAll(partners);
    }
};

void loadGroup(PartnerGroup *group, Tree &tree)
{
    tree.groups << group;
    for (PartnerGroup *child : group->getChildren())
        loadGroup(child, tree);
    tree.partners << group->getPartner();
}

void loadTree(Tree &tree)
{
    DBObjectManager *manager = DBObjectManager::current();
    // As the main window builds its tree.
    manager->beginPartnerPreload();
    for (PartnerGroup *group : manager->getPartnerGroupsWithoutParent())
        loadGroup(group, tree);
    tree.partners << manager->getPartnerWithoutGroup();
    tree.partners << manager->getUnknownPartner();
    manager->endPartnerPreload();
}

int monthPlain(const QList<Partner *> &partners)
{
    QStringList ids;
    for (const Partner *partner : partners)
        ids << QString::number(partner->addressRecord ? partner->addressRecord->ID : -1);
    const QString statement = QStringLiteral(
        "SELECT RelaymoConnection.* , Relaymo.Address as Address , Partner.Name as Partner FROM RelaymoConnection, "
        "Relaymo, Partner WHERE RelaymoConnection.Relaymo_ID = Relaymo.ID AND Partner.ID = Relaymo.Partner_ID AND "
        "RelaymoConnection.IsDeleted=0 AND RelaymoConnection.Relaymo_ID IN (%1) AND RelaymoConnection.Start >= :start "
        "AND RelaymoConnection.Start <= :finish").arg(ids.join(QLatin1Char(',')));
    const QDateTime lower = QDateTime(kMonthFirst, QTime(0, 0), Qt::LocalTime).toUTC();
    const QDateTime upper = QDateTime(kMonthLast, QTime(23, 59, 59, 999), Qt::LocalTime).toUTC();
    return bench::plainSelect(statement, {{QStringLiteral(":start"), SqlDateTime::bindValue(lower)},
                                   {QStringLiteral(":finish"), SqlDateTime::bindValue(upper)}});
}

// The figures of one database.
struct Figures
{
    qint64 connections = 0;
    bench::Runs firstLoad;
    bench::Runs reload;
    bench::Runs plainTree;
    bench::Runs month;
    bench::Runs plainMonth;
};

bool measure(const QString &path, bench::Report &report, Figures &figures)
{
    BenchProfile profile(path);
    if (!DBObjectManager::current()->getDB().isOpen() || !DBObjectManager::isInitialized()) {
        std::fprintf(stderr, "Could not open %s\n", qPrintable(path));
        DBObjectManager::dispose();
        return false;
    }
    {
        QSqlQuery count = DBObjectManager::current()->getNewQuery();
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection")) && count.next())
            figures.connections = count.value(0).toLongLong();
    }
    std::printf("Database: %s (%lld stored connections)\n", qPrintable(path), figures.connections);

    // (a) The tree. A first load finds no password decrypted before; a refresh (the 3-second poll, F5, an
    // import) loads the same rows again after one. The records of the previous run go before the next.
    std::unique_ptr<Tree> tree;
    int treeGroups = 0;
    int treePartners = 0;
    const auto load = [&] {
        tree = std::make_unique<Tree>();
        loadTree(*tree);
        treeGroups = tree->groups.size();
        treePartners = tree->partners.size();
    };
    bench::TreeRows plainRows;
    const std::vector<bench::Runs> treeRuns = bench::timeTogether({
        {load, [&] { tree.reset(); CryptoHelper::forgetDecrypted(); }},
        {load, [&] { tree.reset(); }},
        {[&] { plainRows = bench::selectTreeRows(); }},
    });
    figures.firstLoad = treeRuns[0];
    figures.reload = treeRuns[1];
    figures.plainTree = treeRuns[2];
    std::printf("(a) tree: %d groups, %d partners (plain SELECT: %d groups, %d partners, %d remote-desktop rows)\n",
                treeGroups, treePartners, plainRows.groups, plainRows.partners, plainRows.rdpRows);
    report.compare("tree records, first load", figures.firstLoad, "plain SELECT of the same rows", figures.plainTree,
                   kTreeGoal);
    report.compare("tree records, reload", figures.reload, "plain SELECT of the same rows", figures.plainTree,
                   kTreeGoal);

    // (b) One month of the root node: the connections of every partner below it.
    int monthRows = 0;
    int plainRowsMonth = 0;
    const QList<Partner *> &partners = tree->partners;
    const std::vector<bench::Runs> monthRuns = bench::timeTogether({
        {[&] {
             const QList<RelaymoConnection *> connections =
                 DBObjectManager::current()->getRelaymoConnectionsByPartners(partners, kMonthFirst, kMonthLast);
             monthRows = connections.size();
             qDeleteAll(connections);
         }},
        {[&] { plainRowsMonth = monthPlain(partners); }},
    });
    figures.month = monthRuns[0];
    figures.plainMonth = monthRuns[1];
    std::printf("(b) connections %s to %s of %d partners: %d rows (plain SELECT: %d rows)\n",
                qPrintable(kMonthFirst.toString(Qt::ISODate)), qPrintable(kMonthLast.toString(Qt::ISODate)),
                int(partners.size()), monthRows, plainRowsMonth);
    report.compare("month of the root node (records)", figures.month, "one plain SELECT", figures.plainMonth,
                   kMonthGoal);
    tree.reset();
    DBObjectManager::dispose();
    return true;
}

void growth(const char *what, const bench::Runs &smaller, const bench::Runs &larger)
{
    const double factor = smaller.cpuMedian() > 0.0 ? larger.cpuMedian() / smaller.cpuMedian() : 0.0;
    std::printf("  %-46s %9.1f -> %9.1f ms   %6.2fx\n", what, smaller.cpuMedian(), larger.cpuMedian(), factor);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "Usage: rym_bench_records <database written by rym_bench_generate> "
                             "[<another, of another size>]\n");
        return 2;
    }
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "No database at %s\n", qPrintable(path));
            return 1;
        }
        paths << path;
    }

    bench::Report report;
    std::vector<Figures> figures(paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        if (!measure(paths.at(i), report, figures[i]))
            return 1;
    }
    if (figures.size() == 2) {
        const Figures &smaller = figures[0].connections <= figures[1].connections ? figures[0] : figures[1];
        const Figures &larger = &smaller == &figures[0] ? figures[1] : figures[0];
        std::printf("Growth from %lld to %lld stored connections (%.2fx), medians:\n", smaller.connections,
                    larger.connections,
                    smaller.connections > 0 ? double(larger.connections) / double(smaller.connections) : 0.0);
        growth("tree records, first load", smaller.firstLoad, larger.firstLoad);
        growth("tree records, reload", smaller.reload, larger.reload);
        growth("plain SELECT of the tree's rows", smaller.plainTree, larger.plainTree);
        growth("month of the root node (records)", smaller.month, larger.month);
        growth("one plain SELECT of the month", smaller.plainMonth, larger.plainMonth);
        std::printf("\n");
    }
    return report.finish();
}

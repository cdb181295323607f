// rym_bench_records <path>: times the record finders on a large database (see rym_bench_generate) beside a
// plain QtSql SELECT of the same rows, and prints each figure with its baseline and the ratio.
//
//  (a) the partner tree's load: top-level groups, then recursively each group's children and partners,
//      plus the partners without group and the unknown partners;
//  (b) the connections of the root node for one month: getRelaymoConnectionsByPartners over every partner
//      of the tree.

#include <algorithm>
#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "BenchProfile.h"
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
const double kGoal = 3.0;
// A run longer than this is not repeated: its figure is clear enough.
const qint64 kRepeatBelowMs = 5000;
const int kRuns = 3;

// Runs the work up to kRuns times and gives the fastest run in milliseconds.
double bestOf(const std::function<void()> &work)
{
    double best = -1.0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (best < 0.0 || elapsed < best)
            best = elapsed;
        if (timer.elapsed() > kRepeatBelowMs)
            break;
    }
    return best;
}

void report(const char *what, double measured, const char *baselineName, double baseline)
{
    const double ratio = baseline > 0.0 ? measured / baseline : 0.0;
    std::printf("%-44s %10.1f ms   %-28s %8.1f ms   ratio %7.1fx  %s\n", what, measured, baselineName, baseline, ratio,
                ratio <= kGoal ? "(within 3x)" : "(over the 3x goal)");
}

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

// Reads every value of every row, as building the records does, and gives the number of rows.
int readAll(QSqlQuery &query)
{
    int rows = 0;
    qsizetype bytes = 0;
    while (query.next()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            bytes += record.value(i).toString().size();
        ++rows;
    }
    if (query.lastError().isValid())
        std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return bytes < 0 ? -1 : rows;
}

int plainSelect(const QString &statement, const QVariantMap &values = {})
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(statement);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(query.lastError().text()), qPrintable(statement));
        return -1;
    }
    return readAll(query);
}

struct PlainTree
{
    int groups = 0;
    int partners = 0;
    int rdpRows = 0;
};

PlainTree plainTree()
{
    PlainTree rows;
    rows.groups = plainSelect(QStringLiteral("SELECT * FROM PartnerGroup WHERE IsDeleted=0"));
    rows.partners = plainSelect(QStringLiteral("SELECT Partner.*, Relaymo.* FROM Partner LEFT JOIN Relaymo ON "
                                               "Relaymo.Partner_ID = Partner.ID WHERE Partner.IsDeleted=0"));
    rows.rdpRows = plainSelect(QStringLiteral("SELECT RemoteDesktop.* FROM RemoteDesktop INNER JOIN Partner ON "
                                              "Partner.ID = RemoteDesktop.Partner_ID WHERE Partner.IsDeleted=0"));
    return rows;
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
    return plainSelect(statement, {{QStringLiteral(":start"), SqlDateTime::bindValue(lower)},
                                   {QStringLiteral(":finish"), SqlDateTime::bindValue(upper)}});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: rym_bench_records <database file written by rym_bench_generate>\n");
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "No database at %s\n", qPrintable(path));
        return 1;
    }
    BenchProfile profile(path);
    if (!DBObjectManager::current()->getDB().isOpen() || !DBObjectManager::isInitialized()) {
        std::fprintf(stderr, "Could not open %s\n", qPrintable(path));
        return 1;
    }
    std::printf("Database: %s\n\n", qPrintable(path));

    // (a) The tree. The first load decrypts every stored password; a refresh of the tree (the 3-second
    // poll, F5, an import) loads the same rows again and finds their passwords decrypted already.
    int treeGroups = 0;
    int treePartners = 0;
    auto loadOnce = [&] {
        Tree tree;
        loadTree(tree);
        treeGroups = tree.groups.size();
        treePartners = tree.partners.size();
    };
    QElapsedTimer firstLoad;
    firstLoad.start();
    loadOnce();
    const double firstMs = firstLoad.nsecsElapsed() / 1e6;
    const double reloadMs = bestOf(loadOnce);
    PlainTree plainRows;
    const double plainTreeMs = bestOf([&] { plainRows = plainTree(); });
    std::printf("(a) tree: %d groups, %d partners (plain SELECT: %d groups, %d partners, %d remote-desktop rows)\n",
                treeGroups, treePartners, plainRows.groups, plainRows.partners, plainRows.rdpRows);
    report("tree first load (decrypts every password)", firstMs, "plain SELECT", plainTreeMs);
    report("tree reload (refresh)", reloadMs, "plain SELECT", plainTreeMs);

    // (b) One month of the root node: the connections of every partner below it.
    Tree tree;
    loadTree(tree);
    int monthRows = 0;
    int plainRowsMonth = 0;
    const double monthMs = bestOf([&] {
        const QList<RelaymoConnection *> connections =
            DBObjectManager::current()->getRelaymoConnectionsByPartners(tree.partners, kMonthFirst, kMonthLast);
        monthRows = connections.size();
        qDeleteAll(connections);
    });
    const double plainMonthMs = bestOf([&] { plainRowsMonth = monthPlain(tree.partners); });
    std::printf("\n(b) connections %s to %s of %d partners: %d rows (plain SELECT: %d rows)\n",
                qPrintable(kMonthFirst.toString(Qt::ISODate)), qPrintable(kMonthLast.toString(Qt::ISODate)),
                int(tree.partners.size()), monthRows, plainRowsMonth);
    report("month of the root node (records)", monthMs, "one plain SELECT", plainMonthMs);

    DBObjectManager::dispose();
    return 0;
}

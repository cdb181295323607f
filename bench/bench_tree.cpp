// rym_bench_tree <path>: times the main window's partner tree on a large database (see rym_bench_generate:
// 5,000 partners in 300 groups) beside a plain QTreeWidget holding the same 5,300 items, and prints each
// figure with its baseline and the ratio.
//
//  (a) building the whole tree (fillTreeWidget) beside loading the same records through the finders and
//      putting them into a plain QTreeWidget;
//  (b) the sort of the whole tree (groups first, numbers by value) beside Qt's own sort of the plain tree;
//  (c) filtering by two-letter texts beside a plain loop over the plain tree's items;
//  (d) a refresh (refreshView: tree state out, rebuild, Favorites menu, tree state back) beside (a)'s
//      baseline.
// Each figure is timed beside its baseline, their runs taken in turn (see BenchTiming.h). Exits with 1,
// naming the goal, when a figure is over its goal.
//
// The database is copied first: the window writes its tree state into the file it uses. The program's
// style sheet is loaded first, as its start does.

#include <cstdio>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "BenchProfile.h"
#include "BenchTiming.h"
#include "PlainBaselines.h"
#include "DBObjectManager.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYManager.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "Seams.h"
#include "Startup.h"

namespace
{

const double kGoal = 3.0;
// A two-letter text found in about a tenth of the names and Relaymo IDs, and one found in every partner name.
const QStringList kFilters = {QStringLiteral("12"), QStringLiteral("er")};

void plainFilter(QTreeWidget &tree, const QString &filter)
{
    QTreeWidgetItem *root = tree.topLevelItem(0);
    for (QTreeWidgetItemIterator it(root); *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (item == root)
            continue;
        const bool matches = item->data(0, Qt::UserRole).toString().contains(filter, Qt::CaseInsensitive) ||
                             item->data(0, Qt::UserRole + 1).toString().contains(filter, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches) {
            for (QTreeWidgetItem *up = item->parent(); up && up != root; up = up->parent())
                up->setHidden(false);
        }
    }
}

int countNodes(QTreeWidget *tree)
{
    int nodes = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++nodes;
    return nodes;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: rym_bench_tree <database file written by rym_bench_generate>\n");
        return 2;
    }
    const QString source = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QFileInfo::exists(source)) {
        std::fprintf(stderr, "No such file: %s\n", qPrintable(source));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own: the window would otherwise import the user's real connection log.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    const QString copy = home.filePath(QStringLiteral("bench.db"));
    if (!QFile::copy(source, copy)) {
        std::fprintf(stderr, "Could not copy %s\n", qPrintable(source));
        return 1;
    }

    QApplication app(argc, argv);
    Startup::loadStyleSheet(app);
    bench::useHeadlessSeams();
    BenchProfile profile(copy);
    if (!profile.isValid())
        return 1;

    auto *window = new RYManager();
    QTreeWidget *tree = window->form().tree;
    std::printf("Tree of %d nodes\n", countNodes(tree));

    bench::Report report;
    const bench::Pictures pictures;
    QTreeWidget plainTree;
    int plainItems = 0;
    const auto plainBuild = [&] {
        bench::Records records;
        records.loadAll();
        plainItems = bench::plainFill(plainTree, records, pictures);
    };
    const std::vector<bench::Runs> fill = bench::timeTogether({{[&] { window->fillTreeWidget(); }}, {plainBuild}});
    std::printf("Plain tree of %d items\n", plainItems);
    report.compare("(a) fillTreeWidget", fill[0], "finders + plain QTreeWidget", fill[1], kGoal);

    bench::Records kept;
    kept.loadAll();
    bench::plainFill(plainTree, kept, pictures);
    const std::vector<bench::Runs> sorting = bench::timeTogether({
        {[&] { window->getRootItem()->sortChildren(0, Qt::DescendingOrder); },
         [&] { window->getRootItem()->sortChildren(0, Qt::AscendingOrder); }},
        {[&] { plainTree.sortItems(0, Qt::DescendingOrder); }, [&] { plainTree.sortItems(0, Qt::AscendingOrder); }},
    });
    report.compare("(b) sorting the whole tree", sorting[0], "QTreeWidget::sortItems", sorting[1], kGoal);

    auto *filterEdit = window->findChild<QLineEdit *>(QStringLiteral("filterEdit"));
    window->fillTreeWidget();
    bench::plainFill(plainTree, kept, pictures);
    for (const QString &text : kFilters) {
        const std::vector<bench::Runs> filtering = bench::timeTogether({
            {[&] { window->filterTreeByFilterText(); },
             [&] {
                 filterEdit->setText(QString());
                 window->filterTreeByFilterText();
                 filterEdit->setText(text);
             }},
            {[&] { plainFilter(plainTree, text); }, [&] { plainFilter(plainTree, QString()); }},
        });
        int shown = 0;
        for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::NotHidden); *it; ++it)
            ++shown;
        int plainShown = 0;
        for (QTreeWidgetItemIterator it(&plainTree, QTreeWidgetItemIterator::NotHidden); *it; ++it)
            ++plainShown;
        std::printf("Filter \"%s\": nodes left visible: %d in the window, %d in the plain tree\n", qPrintable(text),
                    shown, plainShown);
        const QByteArray what = QStringLiteral("(c) filterTreeByFilterText \"%1\"").arg(text).toUtf8();
        report.compare(what.constData(), filtering[0], "plain loop over the items", filtering[1], kGoal);
    }
    filterEdit->setText(QString());
    window->filterTreeByFilterText();

    const std::vector<bench::Runs> refresh =
        bench::timeTogether({{[&] { window->refreshView(); }}, {plainBuild}});
    report.compare("(d) refreshView", refresh[0], "finders + plain QTreeWidget", refresh[1], kGoal);

    delete window;
    return report.finish();
}

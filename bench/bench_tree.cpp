// rym_bench_tree <path>: times the main window's partner tree on a large database (see rym_bench_generate:
// 5,000 partners in 300 groups) beside a plain QTreeWidget holding the same 5,300 items, and prints each
// figure with its baseline and the ratio.
//
//  (a) building the whole tree (fillTreeWidget) beside loading the same records through the finders and
//      putting them into a plain QTreeWidget; the records' own loading is shown on its own line, since it
//      is the database layer's share of both;
//  (b) the tree part alone: fillTreeWidget less the record loading, beside filling the plain QTreeWidget
//      with the same texts, pictures and nesting; and of it the sort of the whole tree (groups first, numbers
//      by value) beside Qt's own sort of the plain tree;
//  (c) filtering by two-letter texts beside a plain loop over the plain tree's items;
//  (d) a refresh (refreshView: tree state out, rebuild, Favorites menu, tree state back) beside (a)'s
//      baseline.
//
// The database is copied first: the window writes its tree state into the file it uses.

#include <cstdio>
#include <ctime>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "BenchProfile.h"
#include "DBObjectManager.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYManager.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "Seams.h"

namespace
{

const double kGoal = 3.0;
// The fastest of several runs counts: the machine's noise only ever adds time.
const int kRuns = 9;
// A two-letter text found in about a tenth of the names and Relaymo IDs, and one found in every partner name.
const QStringList kFilters = {QStringLiteral("12"), QStringLiteral("er")};

// The processor time of this thread: on a shared machine, wall time mostly measures the neighbours.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double fastestOf(const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    double best = -1.0;
    for (int run = 0; run < kRuns; ++run) {
        if (prepare)
            prepare();
        const double started = threadCpuMs();
        work();
        const double elapsed = threadCpuMs() - started;
        if (best < 0.0 || elapsed < best)
            best = elapsed;
    }
    return best;
}

void report(const char *what, double measured, const char *baselineName, double baseline)
{
    const double ratio = baseline > 0.0 ? measured / baseline : 0.0;
    std::printf("%-40s %9.1f ms   %-34s %9.1f ms   ratio %5.2fx  %s\n", what, measured, baselineName, baseline,
                ratio, ratio <= kGoal ? "(within 3x)" : "(over the 3x goal)");
}

// The records of the whole tree, loaded as the tree loads them.
struct Records
{
    struct Group
    {
        PartnerGroup *group = nullptr;
        QList<Group> children;
        QList<Partner *> partners;
    };
    QList<Group> topLevel;
    QList<Partner *> withoutGroup;
    QList<Partner *> unknown;
    QList<QObject *> all;

    ~Records()
    {
        qDeleteAll(all);
    }

    Group load(PartnerGroup *group)
    {
        all << group;
        Group node;
        node.group = group;
        for (PartnerGroup *child : group->getChildren())
            node.children << load(child);
        node.partners = group->getPartner();
        for (Partner *partner : node.partners)
            all << partner;
        return node;
    }

    void loadAll()
    {
        // As fillTreeWidget reads them.
        DBObjectManager *manager = DBObjectManager::current();
        manager->beginPartnerPreload();
        withoutGroup = manager->getPartnerWithoutGroup();
        for (PartnerGroup *group : manager->getPartnerGroupsWithoutParent())
            topLevel << load(group);
        unknown = manager->getUnknownPartner();
        manager->endPartnerPreload();
        for (Partner *partner : withoutGroup + unknown)
            all << partner;
    }
};

struct Pictures
{
    QIcon open{QStringLiteral(":/RYManager/Resources/tree-Folder-open.png")};
    QIcon closed{QStringLiteral(":/RYManager/Resources/tree-folder-closed.png")};
    QIcon user{QStringLiteral(":/RYManager/Resources/tree-user.png")};
};

// A plain item keeps the partner's name and Relaymo ID for the plain filter loop.
QTreeWidgetItem *plainPartner(Partner *partner, const Pictures &pictures)
{
    auto *item = new QTreeWidgetItem(QStringList{partner->getIntelliName()});
    item->setIcon(0, pictures.user);
    item->setData(0, Qt::UserRole, partner->Name);
    item->setData(0, Qt::UserRole + 1, partner->addressRecord ? partner->addressRecord->Address : QString());
    return item;
}

QTreeWidgetItem *plainGroup(const Records::Group &group, const Pictures &pictures, bool open)
{
    auto *item = new QTreeWidgetItem(QStringList{group.group->Name});
    item->setIcon(0, open ? pictures.open : pictures.closed);
    item->setData(0, Qt::UserRole, group.group->Name);
    for (const Records::Group &child : group.children)
        item->addChild(plainGroup(child, pictures, true));
    for (Partner *partner : group.partners)
        item->addChild(plainPartner(partner, pictures));
    return item;
}

int plainFill(QTreeWidget &tree, const Records &records, const Pictures &pictures)
{
    tree.clear();
    auto *root = new QTreeWidgetItem(QStringList{QStringLiteral("All partner")});
    root->setIcon(0, pictures.open);
    auto *unknown = new QTreeWidgetItem(QStringList{QStringLiteral("Unknown partner")});
    unknown->setIcon(0, pictures.closed);
    root->addChild(unknown);
    for (Partner *partner : records.withoutGroup)
        root->addChild(plainPartner(partner, pictures));
    for (const Records::Group &group : records.topLevel)
        root->addChild(plainGroup(group, pictures, false));
    for (Partner *partner : records.unknown)
        unknown->addChild(plainPartner(partner, pictures));
    tree.addTopLevelItem(root);
    // Qt's sort of the whole tree; an item's own sortChildren sorts one level only.
    tree.sortItems(0, Qt::AscendingOrder);
    root->setExpanded(true);
    tree.setCurrentItem(root);
    tree.resizeColumnToContents(0);
    int items = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++items;
    return items;
}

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

int rejectDialog(QDialog &)
{
    return 0;
}

int acceptBox(QMessageBox &)
{
    return QMessageBox::Ok;
}

QString chooseNothing(QWidget *, const QString &, const QString &, QFileDialog::Options)
{
    return QString();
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
    Seams::setDialogRunner(rejectDialog);
    Seams::setMessageBoxRunner(acceptBox);
    Seams::setDirectoryChooser(chooseNothing);
    BenchProfile profile(copy);
    if (!profile.isValid())
        return 1;

    QElapsedTimer constructing;
    constructing.start();
    auto *window = new RYManager();
    const double construction = constructing.nsecsElapsed() / 1e6;
    QTreeWidget *tree = window->form().tree;
    const int nodes = countNodes(tree);
    std::printf("Tree of %d nodes; the window was built in %.1f ms (with the start-up import)\n", nodes,
                construction);
    std::printf("Figures below: processor time of the fastest of %d runs\n\n", kRuns);

    const Pictures pictures;
    QTreeWidget plainTree;
    int plainItems = 0;
    const double loading = fastestOf([] {
        Records records;
        records.loadAll();
    });
    const double plainBuild = fastestOf([&] {
        Records records;
        records.loadAll();
        plainItems = plainFill(plainTree, records, pictures);
    });
    Records kept;
    kept.loadAll();
    const double plainFillOnly = fastestOf([&] { plainFill(plainTree, kept, pictures); });
    std::printf("Plain tree of %d items\n", plainItems);

    const double fill = fastestOf([&] { window->fillTreeWidget(); });
    report("(a) fillTreeWidget", fill, "finders + plain QTreeWidget", plainBuild);
    std::printf("    of which loading the records through the finders: %.1f ms\n", loading);
    report("(b) fillTreeWidget less record loading", fill - loading, "plain QTreeWidget fill", plainFillOnly);
    plainFill(plainTree, kept, pictures);
    const double sorting = fastestOf([&] { window->getRootItem()->sortChildren(0, Qt::DescendingOrder); },
                                     [&] { window->getRootItem()->sortChildren(0, Qt::AscendingOrder); });
    const double plainSorting = fastestOf([&] { plainTree.sortItems(0, Qt::DescendingOrder); },
                                          [&] { plainTree.sortItems(0, Qt::AscendingOrder); });
    report("    of it, sorting the whole tree", sorting, "QTreeWidget::sortItems", plainSorting);

    auto *filterEdit = window->findChild<QLineEdit *>(QStringLiteral("filterEdit"));
    window->fillTreeWidget();
    plainFill(plainTree, kept, pictures);
    for (const QString &text : kFilters) {
        const double filter = fastestOf(
            [&] { window->filterTreeByFilterText(); },
            [&] {
                filterEdit->setText(QString());
                window->filterTreeByFilterText();
                filterEdit->setText(text);
            });
        int shown = 0;
        for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::NotHidden); *it; ++it)
            ++shown;
        const double plainFiltering = fastestOf([&] { plainFilter(plainTree, text); },
                                               [&] { plainFilter(plainTree, QString()); });
        int plainShown = 0;
        for (QTreeWidgetItemIterator it(&plainTree, QTreeWidgetItemIterator::NotHidden); *it; ++it)
            ++plainShown;
        const QByteArray what = QStringLiteral("(c) filterTreeByFilterText \"%1\"").arg(text).toUtf8();
        report(what.constData(), filter, "plain loop over the items", plainFiltering);
        std::printf("    nodes left visible: %d in the window, %d in the plain tree\n", shown, plainShown);
    }
    filterEdit->setText(QString());
    window->filterTreeByFilterText();

    const double refresh = fastestOf([&] { window->refreshView(); });
    report("(d) refreshView", refresh, "finders + plain QTreeWidget", plainBuild);

    delete window;
    return 0;
}

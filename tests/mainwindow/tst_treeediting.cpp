/*
 * Performs the tree's editing actions on an RYManager window and checks the outcome in up to three
 * places: the database row, the record held by the tree node, and the node's parent, text and
 * colour. A test creates a WindowFixture, stores the sample tree with buildTree, makes any special
 * settings, calls readyForWindow and only then constructs the window, so that the window loads
 * what was prepared. Changes by other users go through separately loaded records, which leaves the
 * window's nodes stale on purpose. Answers to message boxes are queued before the action that
 * asks, and the boxes shown are read back afterwards. Where nothing may be written, changeMarker
 * is compared before and after.
 */
#include <QtTest>

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>

#include <memory>

#include "DBObjectManager.h"
#include "FormHelper.h"
#include "OptionsTab.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYManager.h"
#include "RYTreeWidget.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "WindowFixture.h"
#include "WindowTestMain.h"

namespace
{
using namespace TreeRecords;

// Reads the stored row, not the record in the tree node, so a check here cannot be satisfied by a
// change that stayed in memory. Note the argument order: column wants table, column name and ID,
// these wrappers take the ID first.
QVariant groupColumn(int id, const char *name)
{
    return column("PartnerGroup", name, id);
}

// A partner without a group has NULL in PartnerGroup_ID. toInt() turns that into 0, so tests that
// mean "no group" ask isNull() on the returned value.
QVariant partnerColumn(int id, const char *name)
{
    return column("Partner", name, id);
}

// Returns the first column of the first row. -1 stands for a statement that gave no row, so that
// it cannot pass for a genuine count of 0.
int count(const QString &statement, const QVariantMap &values = {})
{
    QSqlQuery query = MainConnection::run(statement, values);
    return query.next() ? query.value(0).toInt() : -1;
}

// Another user's program: loads the row afresh, changes it and stores it.
template <typename Change>
void changeGroupElsewhere(int id, Change change)
{
    // The unique_ptr owns this record, so it is a different object from the one the tree node
    // holds. After the change the row is new and the node's record is old, which is the state the
    // tests want.
    std::unique_ptr<PartnerGroup> group(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id));
    // QVERIFY returns from this helper only. The test is marked as failed, but the calling
    // function carries on with its next line.
    QVERIFY(group);
    change(*group);
    QVERIFY(group->Store(false));
}

template <typename Change>
void changePartnerElsewhere(int id, Change change)
{
    std::unique_ptr<Partner> partner(DBObjectManager::current()->getPartnerByID(id, DBObjectManager::IncludeDeleted));
    QVERIFY(partner);
    change(*partner);
    QVERIFY(partner->Store(false));
}

// The row stays in the table with IsDeleted set to 1, and the open window keeps its node. The
// tests rely on that: they still find and select the node of the deleted group and then let an
// action run into the deleted row.
void deleteGroupElsewhere(int id)
{
    std::unique_ptr<PartnerGroup> group(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id));
    QVERIFY(group);
    group->Delete();
}

// Like deleteGroupElsewhere, this marks the row and leaves the window's node standing until an
// action meets the deletion.
void deletePartnerElsewhere(int id)
{
    std::unique_ptr<Partner> partner(DBObjectManager::current()->getPartnerByID(id, DBObjectManager::IncludeDeleted));
    QVERIFY(partner);
    partner->Delete();
}

// Walks the whole tree, collapsed branches included, and returns the first node whose record has
// this class and this ID, or nullptr. Both are needed because groups and partners are numbered in
// separate tables: a group and a partner may both have ID 1. Nodes without a record are passed
// over.
RYTreeWidgetItem *nodeFor(QTreeWidget *tree, const char *className, int id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *node = dynamic_cast<RYTreeWidgetItem *>(*it);
        DBObjectBase *record = node ? node->getDBObject() : nullptr;
        // The class name is compared exactly, so a record of a derived class would not be found
        // under its base class's name.
        if (record && record->ID == id && QLatin1String(record->metaObject()->className()) == QLatin1String(className))
            return node;
    }
    return nullptr;
}

// Searches anew with each call. Once the tree has been rebuilt, as after refreshView, call this
// again instead of using a node pointer from before.
RYTreeWidgetItem *groupNode(RYManager &window, int id)
{
    return nodeFor(window.form().tree, "PartnerGroup", id);
}

RYTreeWidgetItem *partnerNode(RYManager &window, int id)
{
    return nodeFor(window.form().tree, "Partner", id);
}

// Selects the nodes in list order, which deleteGroupAndChildInEitherOrder depends on. The current
// item is not set here. The nodes must not be null, so a node that may be gone has to be checked
// before it is passed in.
void select(RYManager &window, const QList<QTreeWidgetItem *> &nodes)
{
    QTreeWidget *tree = window.form().tree;
    tree->clearSelection();
    for (QTreeWidgetItem *node : nodes)
        node->setSelected(true);
}

// Finds an entry by its exact text, including the dots of "New group...". A missing menu and a
// missing entry both give nullptr.
QAction *contextAction(RYManager &window, const QString &text)
{
    auto *menu = window.form().tree->findChild<QMenu *>();
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The order here gives each position in the expected texts its meaning: in "00110000" the third
// and fourth characters are New group... and New partner.... Moving an entry means rewriting the
// expected texts. Refresh is left out and checked separately in contextMenuEnabling.
const QStringList kContextEntries = {"Connect", "Add to favorites", "New group...", "New partner...",
                                     "Cut",     "Paste",            "Rename",       "Delete"};

// The enabled state of the eight entries as one text of "1" and "0", in the menu's order.
QString enabledEntries(RYManager &window)
{
    QString states;
    for (const QString &text : kContextEntries) {
        QAction *action = contextAction(window, text);
        // An entry that is not in the menu becomes "?", which matches no expected text, so a
        // renamed entry does not look like a disabled one.
        states += action ? (action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('?');
    }
    return states;
}

// Comparing this whole list with the expected one checks the wording and the number of boxes in
// one step: a second, unwanted box fails the test too.
QStringList boxTexts()
{
    QStringList texts;
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        texts << box.text;
    return texts;
}

// Another program holding the shared file: BEGIN IMMEDIATE lets others read, BEGIN EXCLUSIVE not even that.
std::unique_ptr<SqliteFile> holdLock(const QString &kind)
{
    // A second connection to the same file. Its transaction is left open, so the lock lasts as
    // long as the returned object lives; the caller ends it by resetting the pointer.
    auto colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
    if (!colleague->exec(QStringLiteral("BEGIN ") + kind))
        qWarning("the colleague could not take the lock");
    return colleague;
}

// One sentence for all the refused actions, whether the lock stopped a read or a write. The
// technical reason is expected in the log instead.
const QString kLockRefusal =
    QStringLiteral("The change could not be stored: the database is in use by another user; try again.");

// Call this before the window is constructed. The tests that use it set it ahead of readyForWindow
// and expect isReadOnly() to hold from the start.
void setReadOnlyDatabase()
{
    FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), true);
}

// A tree of groups and partners that every editing test starts from.
//   Customers
//     Berlin
//       Potsdam
//         Anna (111)
//     Carl (222)
//   Suppliers
//     Dora (333)
//   Bob (444)
//   (nameless 555) below "Unknown partner"
struct Ids
{
    // The fields are 0 until buildTree fills them with the IDs of the stored rows. Tests use these
    // IDs, not names, to find rows and nodes, so they still work after a rename.
    int customers = 0;
    int berlin = 0;
    int potsdam = 0;
    int suppliers = 0;
    int anna = 0;
    int carl = 0;
    int dora = 0;
    int bob = 0;
    int nameless = 0;
};

// Stores parents before children, since a child needs its parent's ID: Customers, then Berlin,
// then Potsdam, then Anna. Run it before the window is constructed, so that the window loads the
// tree. The Relaymo IDs must differ from one another, because storing a partner is refused when
// another one has the same ID.
Ids buildTree()
{
    Ids ids;
    ids.customers = storeGroup(QStringLiteral("Customers"));
    ids.berlin = storeGroup(QStringLiteral("Berlin"), ids.customers);
    ids.potsdam = storeGroup(QStringLiteral("Potsdam"), ids.berlin);
    ids.suppliers = storeGroup(QStringLiteral("Suppliers"));
    ids.anna = storePartner(QStringLiteral("Anna"), QStringLiteral("111"), ids.potsdam);
    ids.carl = storePartner(QStringLiteral("Carl"), QStringLiteral("222"), ids.customers);
    ids.dora = storePartner(QStringLiteral("Dora"), QStringLiteral("333"), ids.suppliers);
    ids.bob = storePartner(QStringLiteral("Bob"), QStringLiteral("444"));
    ids.nameless = storePartner(QString(), QStringLiteral("555"));
    return ids;
}

// Light gray marks a node that is cut, black one that is not. A node on which no colour was set
// gives black as well, since that is the colour of a default QBrush.
QColor textColour(QTreeWidgetItem *node)
{
    return node->foreground(0).color();
}

} // namespace

// Editing the partner tree: its context menu, new groups, renaming, Cut and Paste, deleting, and double clicks.
// Every change is checked in the database rows, not only in the tree.
class TestTreeEditing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the others and calls a test once for each row of its
    // _data slot. The tests build their own fixture and tree, so none needs another to have run
    // before it.
    void initTestCase();
    void contextMenuEnabling_data();
    void contextMenuEnabling();
    void contextMenuFollowsSelectionOfTheMoment();
    void newGroup_data();
    void newGroup();
    void newGroupTypedNameIsStored();
    void newGroupBelowGroupDeletedMeanwhileIsRefused();
    void rename_data();
    void rename();
    void renameKeepsOtherUsersEdit();
    void renameOfGroupDeletedMeanwhileDoesNotReviveIt();
    void renameInReadOnlyGivesOldNameBack();
    void renameObjectOpensEditorOnlyForGroups();
    void cutPaste_data();
    void cutPaste();
    void cutOfMixedSelectionDoesNothing();
    void pasteIntoOwnSubtreeIsRefused_data();
    void pasteIntoOwnSubtreeIsRefused();
    void pasteTakesTargetOfTheMoment();
    void pasteOntoPartnerOrSeveralNodesDoesNothing();
    void pasteIntoGroupDeletedMeanwhileIsRefused();
    void pasteKeepsOtherUsersEdit();
    void pasteOfPartnerDeletedMeanwhileDoesNotReviveIt();
    void pasteRefusedByStoreKeepsNodeInPlace();
    void refusedUnderTheLock_namesTheLockAndKeepsTheWork_data();
    void refusedUnderTheLock_namesTheLockAndKeepsTheWork();
    void deletePartner_data();
    void deletePartner();
    void deleteGroupDeletesSubtree();
    void recordsWithoutGuid_actionHitsTheNodeAskedAbout_data();
    void recordsWithoutGuid_actionHitsTheNodeAskedAbout();
    void deleteGroupAndChildInEitherOrder_data();
    void deleteGroupAndChildInEitherOrder();
    void deleteWithRootSelectedDeletesEverything();
    void deletedCutNodeIsForgotten();
    void actionsCheckTheSelectionOfTheMoment_data();
    void actionsCheckTheSelectionOfTheMoment();
    void namedPartnerLeavesUnknownNode();
    void doubleClick_data();
    void doubleClick();
    void readOnlyRefusesEveryEdit();
};

void TestTreeEditing::initTestCase()
{
    // Tests show and close windows. With Qt's default, closing the last one would ask the
    // application to quit while later tests still need its event loop.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestTreeEditing::contextMenuEnabling_data()
{
    // The selection column is a key into the table of node lists in contextMenuEnabling; the flags
    // say what is prepared before the menu is updated.
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("cutPending");
    QTest::addColumn<QString>("expected");

    // Connect, Add to favorites, New group..., New partner..., Cut, Paste, Rename, Delete.
    QTest::newRow("nothing") << "nothing" << false << true << false << "00000000";
    // The root takes new groups and partners but can be neither cut, renamed nor deleted, hence
    // only positions three and four are on.
    QTest::newRow("root") << "root" << false << true << false << "00110000";
    // Compared with the row above only the sixth character changes: Paste needs both a pending cut
    // and a node that can receive it.
    QTest::newRow("root, cut pending") << "root" << false << true << true << "00110100";
    QTest::newRow("unknown node") << "unknown" << false << true << true << "00000000";
    // "11001001" reads as Connect, Add to favorites, Cut and Delete. Rename is off because only a
    // group's name is edited in the tree.
    QTest::newRow("partner") << "partner" << false << true << false << "11001001";
    QTest::newRow("partner, cut pending") << "partner" << false << true << true << "11001001";
    // Without the remote program only Connect goes off; the entries that work on the database are
    // unaffected.
    QTest::newRow("partner, Relaymo missing") << "partner" << false << false << false << "01001001";
    QTest::newRow("group") << "group" << false << true << false << "00111011";
    QTest::newRow("group, cut pending") << "group" << false << true << true << "00111111";
    QTest::newRow("two partners") << "two partners" << false << true << false << "00001001";
    QTest::newRow("two groups") << "two groups" << false << true << false << "00001001";
    // Cut wants nodes of one kind, so a mixed selection leaves Delete alone. With the root among
    // the nodes the result is the same.
    QTest::newRow("partner and group") << "partner and group" << false << true << false << "00000001";
    QTest::newRow("root and group") << "root and group" << false << true << false << "00000001";
    QTest::newRow("read-only root") << "root" << true << true << false << "00000000";
    // Connecting changes nothing in the tree, so it remains available in a read-only database when
    // everything else is off.
    QTest::newRow("read-only partner") << "partner" << true << true << false << "10000000";
    QTest::newRow("read-only group") << "group" << true << true << false << "00000000";
    QTest::newRow("read-only two partners") << "two partners" << true << true << false << "00000000";
}

void TestTreeEditing::contextMenuEnabling()
{
    QFETCH(QString, selection);
    QFETCH(bool, readOnly);
    QFETCH(bool, installed);
    QFETCH(bool, cutPending);
    QFETCH(QString, expected);

    WindowFixture fixture;
    const Ids ids = buildTree();
    if (readOnly)
        setReadOnlyDatabase();
    if (!installed)
        QVERIFY(QDir(fixture.profile.home() + QStringLiteral("/Relaymo.app")).removeRecursively());
    // The setting and the program folder are dealt with before this point. The two comparisons
    // after the constructor confirm that the window saw them, so that a wrong preparation is not
    // mistaken for a wrong menu.
    fixture.readyForWindow();
    RYManager window;
    QCOMPARE(window.isRemoteProgramInstalled(), installed);
    QCOMPARE(window.isReadOnly(), readOnly);

    // Makes the pending cut through the real action. Bob is in none of the selections below, so no
    // row ends with the cut node itself selected.
    if (cutPending) {
        select(window, {partnerNode(window, ids.bob)});
        window.cutObject();
    }
    const QHash<QString, QList<QTreeWidgetItem *>> selections = {
        {"nothing", {}},
        {"root", {window.getRootItem()}},
        {"unknown", {window.getUnknownItem()}},
        {"partner", {partnerNode(window, ids.carl)}},
        {"group", {groupNode(window, ids.suppliers)}},
        {"two partners", {partnerNode(window, ids.carl), partnerNode(window, ids.dora)}},
        {"two groups", {groupNode(window, ids.berlin), groupNode(window, ids.suppliers)}},
        {"partner and group", {partnerNode(window, ids.carl), groupNode(window, ids.suppliers)}},
        {"root and group", {window.getRootItem(), groupNode(window, ids.suppliers)}},
    };
    // QHash::value returns an empty list for an unknown key. Without this check a misspelt row
    // would quietly test the empty selection.
    QVERIFY(selections.contains(selection));
    select(window, selections.value(selection));
    // Called directly, so the result does not depend on when the window would update the menu by
    // itself.
    window.updateTreeContextMenu();

    QCOMPARE(enabledEntries(window), expected);
    // Refresh stays enabled in every row, also with nothing selected and in a read-only database.
    QAction *refresh = contextAction(window, QStringLiteral("Refresh"));
    QVERIFY(refresh);
    QVERIFY(refresh->isEnabled());
}

void TestTreeEditing::contextMenuFollowsSelectionOfTheMoment()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    // Leaves the menu in the state for a partner on purpose. If the menu opened below were not
    // brought up to date, it would still show "11001001" instead of the group's "00111011".
    select(window, {partnerNode(window, ids.carl)});
    window.updateTreeContextMenu();
    QCOMPARE(enabledEntries(window), QStringLiteral("11001001"));

    // The selection changes; the menu asked for right away shows the entries of the new selection.
    select(window, {groupNode(window, ids.suppliers)});
    // The entries must come from the selection at the time of this call; no updateTreeContextMenu
    // is called in between.
    window.treeShowContextMenu(QPoint());
    auto *menu = window.form().tree->findChild<QMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(enabledEntries(window), QStringLiteral("00111011"));
    menu->close();

    // Nothing selected: no menu.
    QTRY_VERIFY(!menu->isVisible());
    // The menu was closed and seen to be hidden before this, so a visible menu after the next call
    // could only have been opened by it.
    select(window, {});
    window.treeShowContextMenu(QPoint());
    QVERIFY(!menu->isVisible());
}

void TestTreeEditing::newGroup_data()
{
    QTest::addColumn<QString>("selection");
    // A group's name means that the new group goes below it, an empty text means the top level,
    // and "none" means that no group may be stored at all.
    QTest::addColumn<QString>("expectedParent");

    QTest::newRow("below the selected group") << "group" << "Suppliers";
    QTest::newRow("root selected: top level") << "root" << "";
    // New group is no entry of a partner's, nor of an empty selection: it adds nothing, at the root least of all.
    QTest::newRow("partner selected: no group") << "partner" << "none";
    QTest::newRow("nothing selected: no group") << "nothing" << "none";
}

void TestTreeEditing::newGroup()
{
    QFETCH(QString, selection);
    QFETCH(QString, expectedParent);

    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    // Declared after the window, so it is destroyed before the window is. Keep this order in tests
    // that show the window.
    const ClosedAtEnd closer(window);
    window.show();
    // The checks on the name editor need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (selection == QLatin1String("group"))
        select(window, {groupNode(window, ids.suppliers)});
    else if (selection == QLatin1String("root"))
        select(window, {window.getRootItem()});
    else if (selection == QLatin1String("partner"))
        select(window, {partnerNode(window, ids.bob)});
    else
        select(window, {});
    window.addGroup();

    // Found by the name given to a new group, which none of the groups in buildTree has. The row,
    // not the tree, tells the new ID.
    QSqlQuery query = MainConnection::run(
        QStringLiteral("SELECT ID, ParentGroup_ID, IsDeleted FROM PartnerGroup WHERE Name='New group'"));
    if (expectedParent == QLatin1String("none")) {
        QVERIFY(!query.next());
        // The four groups are those of buildTree: Customers, Berlin, Potsdam and Suppliers. This
        // also catches a group added under some other name.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup")), 4);
        QVERIFY(!window.form().tree->viewport()->findChild<QLineEdit *>());
        return;
    }
    QVERIFY(query.next());
    const int id = query.value(0).toInt();
    QCOMPARE(query.value(2).toInt(), 0);
    // A top-level group must have NULL as its parent. Comparing toInt() with 0 would not tell NULL
    // from a stored 0.
    if (expectedParent.isEmpty())
        QVERIFY(query.value(1).isNull());
    else
        QCOMPARE(query.value(1).toInt(), ids.suppliers);
    // A second row would mean that one call added two groups.
    QVERIFY(!query.next());

    RYTreeWidgetItem *node = groupNode(window, id);
    QVERIFY(node);
    QCOMPARE(node->text(0), QStringLiteral("New group"));
    QCOMPARE(node->parent()->text(0), expectedParent.isEmpty() ? QStringLiteral("All partner") : expectedParent);
    // Selection and current item are separate things in Qt, so both are checked: the new group
    // must be the only selected node and also the current one.
    QCOMPARE(window.form().tree->selectedItems(), QList<QTreeWidgetItem *>{node});
    QCOMPARE(window.form().tree->currentItem(), node);

    // The name is open for typing.
    QLineEdit *editor = nullptr;
    // The editor may open only after events have been processed, hence the wait. The assignment
    // inside the condition repeats the search on each attempt and keeps the editor for the next
    // check.
    QTRY_VERIFY((editor = window.form().tree->viewport()->findChild<QLineEdit *>()) != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("New group"));
}

void TestTreeEditing::newGroupTypedNameIsStored()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    select(window, {groupNode(window, ids.customers)});
    window.addGroup();
    QLineEdit *editor = nullptr;
    QTRY_VERIFY((editor = window.form().tree->viewport()->findChild<QLineEdit *>()) != nullptr);
    // The blanks are there to be trimmed: "  Hamburg " must arrive in the row as "Hamburg".
    editor->setText(QStringLiteral("  Hamburg "));
    QTest::keyClick(editor, Qt::Key_Return);

    // The name alone is not enough: the row must also have Customers as its parent, so that
    // storing the name does not lose the place chosen by addGroup.
    QTRY_COMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup WHERE Name='Hamburg' AND ParentGroup_ID=:p"),
                       {{QStringLiteral(":p"), ids.customers}}),
                 1);
    // The pattern would also match an untrimmed copy, so a count of 1 shows that no second row
    // exists beside the right one. The next line shows that the placeholder name was replaced in
    // that same row.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup WHERE Name LIKE '%Hamburg%'")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup WHERE Name='New group'")), 0);
}

void TestTreeEditing::newGroupBelowGroupDeletedMeanwhileIsRefused()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    // The node of Suppliers is still in the tree after this and can be selected. Only addGroup
    // finds out that its row is deleted.
    deleteGroupElsewhere(ids.suppliers);
    select(window, {groupNode(window, ids.suppliers)});
    window.addGroup();

    QTRY_COMPARE(boxTexts(), QStringList{"The current group was deleted by another user."});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup WHERE Name='New group'")), 0);
    // The stale node goes away after the refusal. The wait allows for a rebuild that happens later
    // than the box.
    QTRY_VERIFY(!groupNode(window, ids.suppliers));
    // Refusing must not write the parent from the stale record, which would set it back to not
    // deleted.
    QCOMPARE(groupColumn(ids.suppliers, "IsDeleted").toInt(), 1);
}

void TestTreeEditing::rename_data()
{
    // The stored name and the shown text are separate columns because the row gets the trimmed
    // name while the node may keep the text as typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("shownText");
    // Says whether the change marker moves, that is, whether anything may be written.
    QTest::addColumn<bool>("writes");

    QTest::newRow("plain") << "Hamburg" << "Hamburg" << "Hamburg" << true;
    QTest::newRow("blanks around are trimmed in the row") << "  Hamburg  " << "Hamburg" << "  Hamburg  " << true;
    QTest::newRow("empty text keeps the old name") << "" << "Berlin" << "Berlin" << false;
    QTest::newRow("blanks only keep the old name") << "   " << "Berlin" << "Berlin" << false;
    // Trimmed, " Berlin " equals the name already stored, so there is nothing to write, yet the
    // node keeps the blanks that were typed.
    QTest::newRow("same name with blanks stores nothing") << " Berlin " << "Berlin" << " Berlin " << false;
    // Angle brackets, ampersand and quotes must come back unchanged from the row and from the
    // node, neither escaped nor interpreted.
    QTest::newRow("markup stays text") << "<b>Bold</b> & \"q\"" << "<b>Bold</b> & \"q\""
                                       << "<b>Bold</b> & \"q\"" << true;
    const QString odd = QStringLiteral("a/b\\c 🚀 Grüße");
    QTest::newRow("slashes and emoji") << odd << odd << odd << true;
    QTest::newRow("a thousand characters") << QString(1000, QLatin1Char('x')) << QString(1000, QLatin1Char('x'))
                                           << QString(1000, QLatin1Char('x')) << true;
}

void TestTreeEditing::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, storedName);
    QFETCH(QString, shownText);
    QFETCH(bool, writes);

    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const QString markerBefore = changeMarker();

    RYTreeWidgetItem *node = groupNode(window, ids.berlin);
    // Setting the text raises the tree's item change, as a finished editor does, so the rename
    // runs without a visible window.
    node->setText(0, typed);

    // Checked without waiting: the row, the node's record and the node's text must be in step by
    // the time setText returns.
    QCOMPARE(groupColumn(ids.berlin, "Name").toString(), storedName);
    QCOMPARE(qobject_cast<PartnerGroup *>(node->getDBObject())->Name, storedName);
    QCOMPARE(node->text(0), shownText);
    QCOMPARE(changeMarker() != markerBefore, writes);
    // A rename must leave the other columns alone; the parent stands for them here.
    QCOMPARE(groupColumn(ids.berlin, "ParentGroup_ID").toInt(), ids.customers);
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    // After a stored rename the node becomes the only selected one, though the test selected
    // nothing. Rows that write nothing make no claim about the selection.
    if (writes)
        QTRY_COMPARE(window.form().tree->selectedItems(), QList<QTreeWidgetItem *>{node});
}

void TestTreeEditing::renameKeepsOtherUsersEdit()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    // Meanwhile another user writes notes and moves the group below "Suppliers".
    changeGroupElsewhere(ids.berlin, [&ids](PartnerGroup &group) {
        // The node's record still has the old notes and Customers as parent. Storing that record
        // whole would undo both changes, so the rename has to leave them as they are in the row.
        group.Notes = QStringLiteral("notes of the other user");
        group.ParentGroup_ID = ids.suppliers;
    });
    RYTreeWidgetItem *node = groupNode(window, ids.berlin);
    node->setText(0, QStringLiteral("Hamburg"));

    // The result must be a mixture: the name from this window, notes and parent from the other
    // user.
    QCOMPARE(groupColumn(ids.berlin, "Name").toString(), QStringLiteral("Hamburg"));
    QCOMPARE(groupColumn(ids.berlin, "Notes").toString(), QStringLiteral("notes of the other user"));
    QCOMPARE(groupColumn(ids.berlin, "ParentGroup_ID").toInt(), ids.suppliers);
    QCOMPARE(groupColumn(ids.berlin, "IsDeleted").toInt(), 0);
    // The node's own record follows the row it wrote.
    auto *group = qobject_cast<PartnerGroup *>(groupNode(window, ids.berlin)->getDBObject());
    QCOMPARE(group->Name, QStringLiteral("Hamburg"));
    QCOMPARE(group->Notes, QStringLiteral("notes of the other user"));
    QCOMPARE(group->ParentGroup_ID, ids.suppliers);
}

void TestTreeEditing::renameOfGroupDeletedMeanwhileDoesNotReviveIt()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    deleteGroupElsewhere(ids.berlin);
    // The window still holds a record that is not marked as deleted. Writing it back would bring
    // Berlin to life again under the new name.
    groupNode(window, ids.berlin)->setText(0, QStringLiteral("Hamburg"));

    QCOMPARE(groupColumn(ids.berlin, "IsDeleted").toInt(), 1);
    // Even the name in the deleted row stays as it was: the rename is dropped as a whole.
    QCOMPARE(groupColumn(ids.berlin, "Name").toString(), QStringLiteral("Berlin"));
    QTRY_COMPARE(boxTexts(), QStringList{"This partner group has been deleted by another user."});
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Warning);
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Relaymo Manager"));
    // The tree is rebuilt from the database: the deleted group and the groups below it are gone; the
    // live partner below them stands below the root.
    QTRY_VERIFY(!groupNode(window, ids.berlin));
    QVERIFY(!groupNode(window, ids.potsdam));
    QCOMPARE(partnerNode(window, ids.anna)->parent(), window.getRootItem());
    // Asked a second time because the tree has been rebuilt since the first check, and that must
    // not revive the group either.
    QCOMPARE(groupColumn(ids.berlin, "IsDeleted").toInt(), 1);
}

void TestTreeEditing::renameInReadOnlyGivesOldNameBack()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    setReadOnlyDatabase();
    fixture.readyForWindow();
    RYManager window;
    QVERIFY(window.isReadOnly());
    const QString markerBefore = changeMarker();

    RYTreeWidgetItem *node = groupNode(window, ids.berlin);
    node->setText(0, QStringLiteral("Hamburg"));

    // setText had already put "Hamburg" into the node, so the window has to write the old name
    // back itself, and without storing anything while doing so.
    QCOMPARE(node->text(0), QStringLiteral("Berlin"));
    QCOMPARE(groupColumn(ids.berlin, "Name").toString(), QStringLiteral("Berlin"));
    QCOMPARE(changeMarker(), markerBefore);
}

void TestTreeEditing::renameObjectOpensEditorOnlyForGroups()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    select(window, {partnerNode(window, ids.bob)});
    // A partner's node shows a composed text such as "Bob (444)", not the bare name. The call must
    // open no editor for it.
    window.renameObject();
    QVERIFY(!window.form().tree->viewport()->findChild<QLineEdit *>());

    select(window, {groupNode(window, ids.suppliers)});
    window.renameObject();
    QLineEdit *editor = nullptr;
    QTRY_VERIFY((editor = window.form().tree->viewport()->findChild<QLineEdit *>()) != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("Suppliers"));
}

void TestTreeEditing::cutPaste_data()
{
    // Names joined with "+" are cut together, in that order. The target is a group's name, or
    // "root".
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("target");

    QTest::newRow("partner into a group") << "Dora" << "Customers";
    QTest::newRow("partner into a sub-group") << "Bob" << "Potsdam";
    QTest::newRow("partner to the root") << "Carl" << "root";
    QTest::newRow("nameless partner into a group") << "nameless" << "Suppliers";
    QTest::newRow("group into a group") << "Suppliers" << "Potsdam";
    QTest::newRow("sub-group to the root") << "Berlin" << "root";
    QTest::newRow("two partners into a group") << "Carl+Bob" << "Suppliers";
    // Potsdam lies inside Berlin, and both are cut. Afterwards both stand directly below the root,
    // each with a NULL parent; Potsdam does not travel along inside Berlin.
    QTest::newRow("two groups to the root") << "Berlin+Potsdam" << "root";
}

void TestTreeEditing::cutPaste()
{
    QFETCH(QString, moved);
    QFETCH(QString, target);

    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    window.form().tree->expandAll();

    // Translates the names in the test rows into a class name and an ID, the pair that nodeFor
    // needs to tell a group from a partner with the same number.
    const QHash<QString, QPair<const char *, int>> records = {
        {"Dora", {"Partner", ids.dora}},        {"Bob", {"Partner", ids.bob}},
        {"Carl", {"Partner", ids.carl}},        {"nameless", {"Partner", ids.nameless}},
        {"Suppliers", {"PartnerGroup", ids.suppliers}}, {"Berlin", {"PartnerGroup", ids.berlin}},
        {"Potsdam", {"PartnerGroup", ids.potsdam}},     {"Customers", {"PartnerGroup", ids.customers}},
    };
    QList<QTreeWidgetItem *> cut;
    for (const QString &name : moved.split(QLatin1Char('+')))
        cut << nodeFor(window.form().tree, records.value(name).first, records.value(name).second);
    select(window, cut);
    window.cutObject();
    // Cutting only colours the nodes. They stay where they are until they are pasted.
    for (QTreeWidgetItem *node : std::as_const(cut))
        QCOMPARE(textColour(node), QColor(Qt::lightGray));

    // The root is taken from the window, since nodeFor finds only nodes with a record of the class
    // asked for.
    QTreeWidgetItem *targetNode = target == QLatin1String("root")
        ? static_cast<QTreeWidgetItem *>(window.getRootItem())
        : nodeFor(window.form().tree, "PartnerGroup", records.value(target).second);
    select(window, {targetNode});
    window.pasteObject();

    // A null value stands for the top level, so the loop below can compare both cases with the
    // stored column.
    const QVariant expectedParent = target == QLatin1String("root") ? QVariant() : records.value(target).second;
    // The pointers from before the paste are used on purpose: the paste must move the existing
    // nodes and keep them alive, not replace them.
    for (QTreeWidgetItem *node : std::as_const(cut)) {
        auto *record = static_cast<RYTreeWidgetItem *>(node)->getDBObject();
        const bool isPartner = qobject_cast<Partner *>(record);
        const QVariant stored = isPartner ? partnerColumn(record->ID, "PartnerGroup_ID")
                                          : groupColumn(record->ID, "ParentGroup_ID");
        // Nullness is compared first, since a NULL column and a stored 0 both give 0 from toInt().
        QCOMPARE(stored.isNull(), expectedParent.isNull());
        if (!expectedParent.isNull())
            QCOMPARE(stored.toInt(), expectedParent.toInt());
        QCOMPARE(node->parent(), targetNode);
        QCOMPARE(textColour(node), QColor(Qt::black));
        // The node's record follows the row; any value below 1 means no group.
        const int held = isPartner ? qobject_cast<Partner *>(record)->PartnerGroup_ID
                                   : qobject_cast<PartnerGroup *>(record)->ParentGroup_ID;
        if (expectedParent.isNull())
            QVERIFY(held < 1);
        else
            QCOMPARE(held, expectedParent.toInt());
    }
    QVERIFY(targetNode->isExpanded());
    // The last pasted node ends as the only selected one.
    QCOMPARE(window.form().tree->selectedItems(), QList<QTreeWidgetItem *>{cut.last()});

    // The cut list is empty: Paste is off, and pasting again moves nothing.
    select(window, {window.getRootItem()});
    window.updateTreeContextMenu();
    QCOMPARE(contextAction(window, QStringLiteral("Paste"))->isEnabled(), false);
    // Taken after the first paste, so the comparison concerns the second one only. It calls
    // pasteObject directly, past the disabled menu entry.
    const QString markerBefore = changeMarker();
    window.pasteObject();
    QCOMPARE(changeMarker(), markerBefore);
    QCOMPARE(cut.first()->parent(), targetNode);

    // A rebuild shows what the database holds.
    window.refreshView();
    // The nodes are looked up by ID again, because the pointers in the cut list belong to the tree
    // before the rebuild.
    for (const QString &name : moved.split(QLatin1Char('+'))) {
        RYTreeWidgetItem *node = nodeFor(window.form().tree, records.value(name).first, records.value(name).second);
        QVERIFY(node);
        RYTreeWidgetItem *parent = dynamic_cast<RYTreeWidgetItem *>(node->parent());
        QVERIFY(parent);
        if (target == QLatin1String("root"))
            QCOMPARE(parent, window.getRootItem());
        else
            QCOMPARE(parent->getDBObject()->ID, records.value(target).second);
    }
}

void TestTreeEditing::cutOfMixedSelectionDoesNothing()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    RYTreeWidgetItem *bob = partnerNode(window, ids.bob);
    RYTreeWidgetItem *suppliers = groupNode(window, ids.suppliers);
    select(window, {bob, suppliers});
    window.cutObject();
    // A refused cut must not leave one of the two nodes coloured as if it were cut.
    QVERIFY(textColour(bob) != QColor(Qt::lightGray));

    select(window, {groupNode(window, ids.customers)});
    window.updateTreeContextMenu();
    QVERIFY(!contextAction(window, QStringLiteral("Paste"))->isEnabled());
    // Called although the entry is disabled: the action itself must find nothing to paste, so both
    // records keep their NULL parent.
    window.pasteObject();
    QVERIFY(partnerColumn(ids.bob, "PartnerGroup_ID").isNull());
    QVERIFY(groupColumn(ids.suppliers, "ParentGroup_ID").isNull());
}

void TestTreeEditing::pasteIntoOwnSubtreeIsRefused_data()
{
    QTest::addColumn<QString>("target");
    // Customers contains Berlin, which contains Potsdam, so the three rows try distances of zero,
    // one and two levels below the moved group.
    QTest::newRow("onto itself") << "Customers";
    QTest::newRow("one level below") << "Berlin";
    QTest::newRow("two levels below") << "Potsdam";
}

void TestTreeEditing::pasteIntoOwnSubtreeIsRefused()
{
    QFETCH(QString, target);

    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    window.form().tree->expandAll();
    const QHash<QString, int> groups = {
        {"Customers", ids.customers}, {"Berlin", ids.berlin}, {"Potsdam", ids.potsdam}};

    RYTreeWidgetItem *customers = groupNode(window, ids.customers);
    select(window, {customers});
    window.cutObject();
    select(window, {groupNode(window, groups.value(target))});
    const QString markerBefore = changeMarker();
    // If this were stored for Potsdam, Customers would lie below Potsdam, Potsdam below Berlin and
    // Berlin below Customers: a ring with no way up to the root.
    window.pasteObject();

    QCOMPARE(changeMarker(), markerBefore);
    QVERIFY(groupColumn(ids.customers, "ParentGroup_ID").isNull());
    QCOMPARE(customers->parent(), window.getRootItem());
    QCOMPARE(groupNode(window, ids.berlin)->parent(), customers);
    // The refusal is silent, unlike the one for a deleted target, which shows a box.
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestTreeEditing::pasteTakesTargetOfTheMoment()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    select(window, {partnerNode(window, ids.bob)});
    window.cutObject();
    // The menu was set up for "Suppliers"; by the time Paste runs, "Customers" is selected.
    select(window, {groupNode(window, ids.suppliers)});
    window.updateTreeContextMenu();
    QVERIFY(contextAction(window, QStringLiteral("Paste"))->isEnabled());
    select(window, {groupNode(window, ids.customers)});
    // Runs through the menu entry, not by calling pasteObject, so a target remembered when the
    // menu was set up would show here: Bob would land in Suppliers instead of Customers.
    contextAction(window, QStringLiteral("Paste"))->trigger();

    QCOMPARE(partnerColumn(ids.bob, "PartnerGroup_ID").toInt(), ids.customers);
    QCOMPARE(partnerNode(window, ids.bob)->parent(), groupNode(window, ids.customers));
}

void TestTreeEditing::pasteOntoPartnerOrSeveralNodesDoesNothing()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    // Taken before the cut, so the comparison after the three attempts also shows that cutting
    // alone writes nothing.
    const QString markerBefore = changeMarker();

    select(window, {partnerNode(window, ids.bob)});
    window.cutObject();
    // By the time Paste runs, a partner is selected: it is no target.
    select(window, {partnerNode(window, ids.carl)});
    window.pasteObject();
    // Two nodes selected: no target either.
    select(window, {groupNode(window, ids.suppliers), groupNode(window, ids.customers)});
    window.pasteObject();
    // The Unknown partner node takes nothing.
    select(window, {window.getUnknownItem()});
    window.pasteObject();

    // One comparison covers all three refused pastes.
    QCOMPARE(changeMarker(), markerBefore);
    QVERIFY(partnerColumn(ids.bob, "PartnerGroup_ID").isNull());
    QCOMPARE(partnerNode(window, ids.bob)->parent(), window.getRootItem());
    // The cut is still pending and pastes onto a group once one is selected.
    select(window, {groupNode(window, ids.suppliers)});
    window.pasteObject();
    QCOMPARE(partnerColumn(ids.bob, "PartnerGroup_ID").toInt(), ids.suppliers);
}

void TestTreeEditing::pasteIntoGroupDeletedMeanwhileIsRefused()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    select(window, {partnerNode(window, ids.bob)});
    window.cutObject();
    // Deleted between the cut and the paste, so the target was still live when Bob was cut.
    deleteGroupElsewhere(ids.suppliers);
    select(window, {groupNode(window, ids.suppliers)});
    window.pasteObject();

    // Bob must not be filed in a deleted group, where the tree would not show him as a member. He
    // keeps his NULL parent and is not deleted along with the target.
    QVERIFY(partnerColumn(ids.bob, "PartnerGroup_ID").isNull());
    QCOMPARE(partnerColumn(ids.bob, "IsDeleted").toInt(), 0);
    QTRY_COMPARE(boxTexts(), QStringList{"The current group was deleted by another user."});
    QTRY_VERIFY(!groupNode(window, ids.suppliers));
    // The rebuild that removes Suppliers must still show Bob.
    QVERIFY(partnerNode(window, ids.bob));
}

void TestTreeEditing::pasteKeepsOtherUsersEdit()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    select(window, {partnerNode(window, ids.bob)});
    window.cutObject();
    changePartnerElsewhere(ids.bob, [](Partner &partner) {
        // Changes several columns and, through addressRecord, a value outside the partner's own
        // fields. The paste may write the new group but must not put back any of the old values
        // still held by the node.
        partner.Name = QStringLiteral("Robert");
        partner.Notes = QStringLiteral("renamed elsewhere");
        partner.IsFavorite = true;
        partner.addressRecord->Password = QStringLiteral("new secret");
    });
    select(window, {groupNode(window, ids.suppliers)});
    window.pasteObject();

    QCOMPARE(partnerColumn(ids.bob, "PartnerGroup_ID").toInt(), ids.suppliers);
    QCOMPARE(partnerColumn(ids.bob, "Name").toString(), QStringLiteral("Robert"));
    QCOMPARE(partnerColumn(ids.bob, "Notes").toString(), QStringLiteral("renamed elsewhere"));
    QCOMPARE(partnerColumn(ids.bob, "IsFavorite").toInt(), 1);
    // Loads the partner as a whole, since the password belongs to its address record and
    // partnerColumn reads the Partner table only.
    std::unique_ptr<Partner> row(DBObjectManager::current()->getPartnerByID(ids.bob, DBObjectManager::IncludeDeleted));
    QCOMPARE(row->addressRecord->Password, QStringLiteral("new secret"));
    // The node's record and text follow the row.
    RYTreeWidgetItem *node = partnerNode(window, ids.bob);
    auto *partner = qobject_cast<Partner *>(node->getDBObject());
    QCOMPARE(partner->Name, QStringLiteral("Robert"));
    QCOMPARE(partner->PartnerGroup_ID, ids.suppliers);
    QCOMPARE(partner->addressRecord->Password, QStringLiteral("new secret"));
    // The node's text is built from name and Relaymo ID, so the rename made elsewhere must show up
    // in it, although this window only pasted.
    QCOMPARE(node->text(0), QStringLiteral("Robert (444)"));
}

void TestTreeEditing::pasteOfPartnerDeletedMeanwhileDoesNotReviveIt()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    // The deleted partner comes first in the selection, so a paste that gave up at the first
    // refusal would leave Carl behind.
    select(window, {partnerNode(window, ids.bob), partnerNode(window, ids.carl)});
    window.cutObject();
    deletePartnerElsewhere(ids.bob);
    select(window, {groupNode(window, ids.suppliers)});
    window.pasteObject();

    QCOMPARE(partnerColumn(ids.bob, "IsDeleted").toInt(), 1);
    // The deleted row is not even given the new group.
    QVERIFY(partnerColumn(ids.bob, "PartnerGroup_ID").isNull());
    // The other cut partner moves all the same.
    QCOMPARE(partnerColumn(ids.carl, "PartnerGroup_ID").toInt(), ids.suppliers);
    // Exactly one box: it concerns Bob, while Carl's move is not reported.
    QTRY_COMPARE(boxTexts(), QStringList{"This partner has been deleted by another user."});
    QTRY_VERIFY(!partnerNode(window, ids.bob));
    QCOMPARE(partnerColumn(ids.bob, "IsDeleted").toInt(), 1);
    QCOMPARE(partnerNode(window, ids.carl)->parent(), groupNode(window, ids.suppliers));
}

void TestTreeEditing::pasteRefusedByStoreKeepsNodeInPlace()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    // Two partners with one Relaymo ID (written behind the program's back, after the start's repair ran):
    // the store refuses to write either of them.
    MainConnection::run(QStringLiteral("UPDATE Relaymo SET Address='444' WHERE Partner_ID=:id"),
                        {{QStringLiteral(":id"), ids.carl}});

    // The pointer is kept to the end of the test, so the refusal must leave this very node in the
    // tree.
    RYTreeWidgetItem *carl = partnerNode(window, ids.carl);
    select(window, {carl});
    window.cutObject();
    select(window, {groupNode(window, ids.suppliers)});
    window.pasteObject();

    QCOMPARE(partnerColumn(ids.carl, "PartnerGroup_ID").toInt(), ids.customers);
    QCOMPARE(carl->parent(), groupNode(window, ids.customers));
    // The record in the node must agree with the row again. If it kept Suppliers after the
    // refusal, a later store could write a group that this paste failed to set.
    QCOMPARE(qobject_cast<Partner *>(carl->getDBObject())->PartnerGroup_ID, ids.customers);
    QTRY_COMPARE(boxTexts(),
                 QStringList{"The change could not be stored: another partner already has the Relaymo ID 444."});
    // He stays cut, and is pasted once the ID is his alone again.
    QCOMPARE(textColour(carl), QColor(Qt::lightGray));
    MainConnection::run(QStringLiteral("UPDATE Relaymo SET Address='222' WHERE Partner_ID=:id"),
                        {{QStringLiteral(":id"), ids.carl}});
    // Neither cut nor selected again: the pending cut and the selected target have both outlasted
    // the refusal.
    window.pasteObject();
    QCOMPARE(partnerColumn(ids.carl, "PartnerGroup_ID").toInt(), ids.suppliers);
    QCOMPARE(textColour(carl), QColor(Qt::black));
}

void TestTreeEditing::refusedUnderTheLock_namesTheLockAndKeepsTheWork_data()
{
    // The road is the action tried under the lock; the lock is the word that holdLock puts after
    // BEGIN.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("lock");
    QTest::newRow("rename, the name written under a lock") << "rename" << "IMMEDIATE";
    QTest::newRow("rename, the row read under a lock") << "rename" << "EXCLUSIVE";
    QTest::newRow("paste, the parent written under a lock") << "paste" << "IMMEDIATE";
    QTest::newRow("paste, the target read under a lock") << "paste" << "EXCLUSIVE";
    QTest::newRow("new group, stored under a lock") << "new group" << "IMMEDIATE";
}

void TestTreeEditing::refusedUnderTheLock_namesTheLockAndKeepsTheWork()
{
    QFETCH(QString, road);
    QFETCH(QString, lock);
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    window.activateWindow();
    // Keys are sent to the editor below, so the window has to be active and not merely visible.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTreeWidget *tree = window.form().tree;
    tree->expandAll();
    RYTreeWidgetItem *carl = partnerNode(window, ids.carl);
    if (road == QLatin1String("paste")) {
        select(window, {carl});
        window.cutObject();
    }
    // The pane shows the node acted on before the lock comes: only the action meets it.
    RYTreeWidgetItem *target = groupNode(window, road == QLatin1String("rename") ? ids.berlin : ids.suppliers);
    select(window, {target});
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), target);
    // Counted before the lock is taken, because under EXCLUSIVE the test's own connection could
    // not read either.
    const int groupsBefore = count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup"));
    std::unique_ptr<SqliteFile> colleague = holdLock(lock);

    QLineEdit *editor = nullptr;
    if (road == QLatin1String("rename")) {
        tree->editItem(target, 0);
        // itemWidget asks for the editor of this one node, so a line edit elsewhere in the window
        // cannot be taken for it.
        QTRY_VERIFY((editor = qobject_cast<QLineEdit *>(tree->itemWidget(target, 0))));
        editor->setText(QStringLiteral("Hamburg"));
        QTest::keyClick(editor, Qt::Key_Return);
    } else if (road == QLatin1String("paste")) {
        window.pasteObject();
    } else {
        window.addGroup();
    }

    QTRY_COMPARE(boxTexts(), QStringList{kLockRefusal});
    // The log keeps the database's own words, whatever the user's language; the sentence for the user is the box's.
    const QString log = TestProfile::readFile(fixture.profile.logFile());
    QVERIFY2(log.contains(QStringLiteral("Tree: change refused: database is locked\n")), qPrintable(log));
    if (road == QLatin1String("rename")) {
        // The editor is open again with the typed name.
        QTRY_VERIFY((editor = qobject_cast<QLineEdit *>(tree->itemWidget(target, 0))));
        QCOMPARE(editor->text(), QStringLiteral("Hamburg"));
    } else if (road == QLatin1String("paste")) {
        // Carl stays where he is, and cut.
        QCOMPARE(carl->parent(), groupNode(window, ids.customers));
        QCOMPARE(textColour(carl), QColor(Qt::lightGray));
    }
    // The lock must be gone before the reads that follow, since they use the program's own
    // connection.
    colleague.reset();
    // For a new group this is the main check: a refused store must leave no half-made row behind.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup")), groupsBefore);
    QCOMPARE(groupColumn(ids.berlin, "Name").toString(), QStringLiteral("Berlin"));
    QCOMPARE(partnerColumn(ids.carl, "PartnerGroup_ID").toInt(), ids.customers);

    // Once the lock is gone, what was kept is stored.
    if (road == QLatin1String("rename")) {
        // Return goes to the reopened editor, whose pointer was fetched again above. Nothing is
        // typed, so "Hamburg" can only come from the text that was kept.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(groupColumn(ids.berlin, "Name").toString(), QStringLiteral("Hamburg"));
    } else if (road == QLatin1String("paste")) {
        window.pasteObject();
        QCOMPARE(partnerColumn(ids.carl, "PartnerGroup_ID").toInt(), ids.suppliers);
        QCOMPARE(carl->parent(), target);
        QCOMPARE(textColour(carl), QColor(Qt::black));
    }
    // Still the one box from the refusal: the second attempt went through without another.
    QCOMPARE(boxTexts(), QStringList{kLockRefusal});
}

void TestTreeEditing::deletePartner_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("deletes");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
}

void TestTreeEditing::deletePartner()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, deletes);

    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    OptionsTab *pane = window.form().optionsWidget;
    // Gets one entry for each time the signal comes, telling whether Carl's node was still in the
    // tree then. The single true expected below means: told once, and before the node was removed.
    QList<bool> toldWhileCarlWasThere;
    connect(&window, &RYManager::shownNodeGoing, this,
            [&]() { toldWhileCarlWasThere << (partnerNode(window, ids.carl) != nullptr); });

    // The answer has to be queued before the delete, which asks its question while the call is
    // running.
    ScriptedSeams::answerMessageBoxes({answer});
    select(window, {partnerNode(window, ids.carl), partnerNode(window, ids.dora)});
    RYTreeWidgetItem *carl = partnerNode(window, ids.carl);
    // The signal concerns the node shown in the pane, and the pane follows the selection with a
    // delay. Without this wait the pane might not show Carl yet when he is deleted.
    QTRY_COMPARE(pane->shownItem(), carl);
    window.treeContextMenuDelete();

    // One question covers both partners.
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             QStringLiteral("Do you really want to delete this/these Partner(s)?"));
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Question);
    QCOMPARE(partnerColumn(ids.carl, "IsDeleted").toInt(), deletes ? 1 : 0);
    QCOMPARE(partnerColumn(ids.dora, "IsDeleted").toInt(), deletes ? 1 : 0);
    QCOMPARE(partnerNode(window, ids.carl) == nullptr, deletes);
    QCOMPARE(partnerNode(window, ids.dora) == nullptr, deletes);
    // Neither the partner who was not selected nor the group that contained Carl may be touched,
    // whatever the answer.
    QCOMPARE(partnerColumn(ids.bob, "IsDeleted").toInt(), 0);
    QCOMPARE(groupColumn(ids.customers, "IsDeleted").toInt(), 0);
    if (deletes) {
        // The detail pane let go of its node first; the parent of the first node is selected now.
        QCOMPARE(toldWhileCarlWasThere, QList<bool>{true});
        QCOMPARE(window.form().tree->selectedItems(), QList<QTreeWidgetItem *>{groupNode(window, ids.customers)});
    }
}

void TestTreeEditing::recordsWithoutGuid_actionHitsTheNodeAskedAbout_data()
{
    // The two texts are given out in the alphabetical order of the record names, which is what
    // "first" and "second" mean in the row titles.
    QTest::addColumn<QStringList>("uniqueIds");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("chosen");
    // A hand-edited database: two records of one kind whose UniqueIDs are no GUIDs.
    const QStringList texts{QStringLiteral("seven"), QStringLiteral("eight")};
    const QStringList emptyAndText{QString(QLatin1String("")), QStringLiteral("x")};
    QTest::newRow("delete the first of two partners without GUID") << texts << "delete" << "Bob";
    QTest::newRow("delete the second of two partners without GUID") << texts << "delete" << "Carl";
    QTest::newRow("delete a partner whose ID is empty") << emptyAndText << "delete" << "Bob";
    QTest::newRow("delete the partner beside one whose ID is empty") << emptyAndText << "delete" << "Carl";
    QTest::newRow("delete the first of two groups without GUID") << texts << "delete" << "Potsdam";
    QTest::newRow("delete the second of two groups without GUID") << texts << "delete" << "Suppliers";
    QTest::newRow("paste the first of two partners without GUID") << texts << "paste" << "Bob";
    QTest::newRow("paste the second of two partners without GUID") << texts << "paste" << "Carl";
}

void TestTreeEditing::recordsWithoutGuid_actionHitsTheNodeAskedAbout()
{
    QFETCH(QStringList, uniqueIds);
    QFETCH(QString, action);
    QFETCH(QString, chosen);
    WindowFixture fixture;
    const Ids ids = buildTree();
    const QMap<QString, int> partners{{QStringLiteral("Bob"), ids.bob}, {QStringLiteral("Carl"), ids.carl}};
    const QMap<QString, int> groups{{QStringLiteral("Potsdam"), ids.potsdam},
                                    {QStringLiteral("Suppliers"), ids.suppliers}};
    const bool ofGroups = groups.contains(chosen);
    const QMap<QString, int> &pair = ofGroups ? groups : partners;
    const char *table = ofGroups ? "PartnerGroup" : "Partner";
    // Iterating a QMap gives its values in key order, so with "seven" and "eight" Bob gets "seven"
    // and Carl "eight"; for groups it is Potsdam and then Suppliers. This is written before the
    // window is constructed, so that the window loads the changed IDs.
    for (const int id : pair) {
        MainConnection::run(QStringLiteral("UPDATE %1 SET UniqueID=:u WHERE ID=:id").arg(QLatin1String(table)),
                            {{QStringLiteral(":u"), uniqueIds.takeFirst()}, {QStringLiteral(":id"), id}});
    }
    fixture.readyForWindow();
    RYManager window;
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    const auto shownNode = [&](const QString &name) {
        return ofGroups ? groupNode(window, pair.value(name)) : partnerNode(window, pair.value(name));
    };
    const auto parentOf = [&](const QString &name) {
        return ofGroups ? groupColumn(pair.value(name), "ParentGroup_ID").toInt()
                        : partnerColumn(pair.value(name), "PartnerGroup_ID").toInt();
    };
    // The pair has two entries, so the other one is the key that was not chosen: for Bob it is
    // Carl, and the reverse.
    const QString other = pair.firstKey() == chosen ? pair.lastKey() : pair.firstKey();
    const int otherParent = parentOf(other);

    select(window, {shownNode(chosen)});
    // Waits until the pane shows the chosen node as well, so that the tree and the pane agree on
    // which record is meant.
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), shownNode(chosen));
    if (action == QLatin1String("delete")) {
        window.treeContextMenuDelete();
        QCOMPARE(column(table, "IsDeleted", pair.value(chosen)).toInt(), 1);
        QVERIFY(!shownNode(chosen));
    } else {
        window.cutObject();
        select(window, {groupNode(window, ids.suppliers)});
        window.pasteObject();
        QCOMPARE(parentOf(chosen), ids.suppliers);
        QCOMPARE(shownNode(chosen)->parent(), groupNode(window, ids.suppliers));
    }
    // The real point of the test: if the window mistook one record for the other, the other one
    // would be deleted or moved here.
    QCOMPARE(column(table, "IsDeleted", pair.value(other)).toInt(), 0);
    QCOMPARE(parentOf(other), otherParent);
    QVERIFY(shownNode(other));
}

void TestTreeEditing::deleteGroupDeletesSubtree()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    // Only the top group is selected. Berlin, Potsdam, Anna and Carl must be deleted because they
    // lie below it, Anna three levels down.
    select(window, {groupNode(window, ids.customers)});
    window.treeContextMenuDelete();

    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             QStringLiteral("Do you really want to delete this/these Group(s)?"));
    for (int group : {ids.customers, ids.berlin, ids.potsdam})
        QCOMPARE(groupColumn(group, "IsDeleted").toInt(), 1);
    for (int partner : {ids.anna, ids.carl})
        QCOMPARE(partnerColumn(partner, "IsDeleted").toInt(), 1);
    // Everything outside the branch stays: Suppliers with Dora, and Bob at the top level.
    QCOMPARE(groupColumn(ids.suppliers, "IsDeleted").toInt(), 0);
    QCOMPARE(partnerColumn(ids.dora, "IsDeleted").toInt(), 0);
    QCOMPARE(partnerColumn(ids.bob, "IsDeleted").toInt(), 0);
    QVERIFY(!groupNode(window, ids.customers));
    QVERIFY(!partnerNode(window, ids.anna));

    // None of them comes back with a rebuild.
    window.refreshView();
    QVERIFY(!groupNode(window, ids.customers));
    QVERIFY(!groupNode(window, ids.potsdam));
    QVERIFY(!partnerNode(window, ids.carl));
    QVERIFY(groupNode(window, ids.suppliers));
}

void TestTreeEditing::deleteGroupAndChildInEitherOrder_data()
{
    QTest::addColumn<bool>("groupFirst");
    QTest::newRow("group selected first") << true;
    QTest::newRow("child selected first") << false;
}

void TestTreeEditing::deleteGroupAndChildInEitherOrder()
{
    QFETCH(bool, groupFirst);

    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    window.form().tree->expandAll();

    RYTreeWidgetItem *berlin = groupNode(window, ids.berlin);
    RYTreeWidgetItem *anna = partnerNode(window, ids.anna);
    RYTreeWidgetItem *potsdam = groupNode(window, ids.potsdam);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    // When Berlin goes first, the nodes of Potsdam and Anna go with it although they are still to
    // be handled; the other way round they are gone before their group. Both orders must end the
    // same.
    if (groupFirst)
        select(window, {berlin, potsdam, anna});
    else
        select(window, {anna, potsdam, berlin});
    window.treeContextMenuDelete();

    // The question takes its wording from the node selected first: a group in one row, the partner
    // Anna in the other.
    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             groupFirst ? QStringLiteral("Do you really want to delete this/these Group(s)?")
                        : QStringLiteral("Do you really want to delete this/these Partner(s)?"));
    QCOMPARE(groupColumn(ids.berlin, "IsDeleted").toInt(), 1);
    QCOMPARE(groupColumn(ids.potsdam, "IsDeleted").toInt(), 1);
    QCOMPARE(partnerColumn(ids.anna, "IsDeleted").toInt(), 1);
    QCOMPARE(groupColumn(ids.customers, "IsDeleted").toInt(), 0);
    QCOMPARE(partnerColumn(ids.carl, "IsDeleted").toInt(), 0);
    QVERIFY(!groupNode(window, ids.berlin));
    QVERIFY(!partnerNode(window, ids.anna));
    // Customers is the nearest surviving ancestor in both orders. Starting from Anna, her parent
    // Potsdam is deleted and so is Berlin, which leaves Customers.
    QCOMPARE(window.form().tree->selectedItems(), QList<QTreeWidgetItem *>{groupNode(window, ids.customers)});
}

void TestTreeEditing::deleteWithRootSelectedDeletesEverything()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    // The root counts as "everything" here only because another node is selected with it; the root
    // alone deletes nothing, as actionsCheckTheSelectionOfTheMoment shows.
    select(window, {window.getRootItem(), groupNode(window, ids.suppliers)});
    window.treeContextMenuDelete();

    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             QStringLiteral("Do you really want to delete all Groups and Partners?"));
    // count gives -1 when it gets no row, so 0 here really means that no live record remains. The
    // nameless partner is included.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup WHERE IsDeleted=0")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0")), 0);
    // The two fixed nodes remain, emptied.
    QCOMPARE(window.form().tree->topLevelItemCount(), 1);
    // The node for unknown partners is a child of the root, not a second top-level node.
    QCOMPARE(window.getRootItem()->childCount(), 1);
    QCOMPARE(window.getRootItem()->child(0), window.getUnknownItem());
    QCOMPARE(window.getUnknownItem()->childCount(), 0);
}

void TestTreeEditing::deletedCutNodeIsForgotten()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    // Both partners are cut, then one of them is deleted. The cut list must drop his node, or the
    // paste would work on a node that no longer exists.
    select(window, {partnerNode(window, ids.bob), partnerNode(window, ids.carl)});
    window.cutObject();
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    select(window, {partnerNode(window, ids.bob)});
    window.treeContextMenuDelete();
    QCOMPARE(partnerColumn(ids.bob, "IsDeleted").toInt(), 1);

    select(window, {groupNode(window, ids.suppliers)});
    window.pasteObject();
    // Losing Bob must not cancel the cut for Carl.
    QCOMPARE(partnerColumn(ids.carl, "PartnerGroup_ID").toInt(), ids.suppliers);
    QCOMPARE(partnerColumn(ids.bob, "IsDeleted").toInt(), 1);
    QVERIFY(partnerColumn(ids.bob, "PartnerGroup_ID").isNull());
}

void TestTreeEditing::actionsCheckTheSelectionOfTheMoment_data()
{
    // "mixed" stands for a partner and a group selected together.
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("action");

    // The menus were enabled for a partner; the selection changed less than 200 ms before the key.
    QTest::newRow("Delete on Unknown partner") << "unknown" << "Delete";
    QTest::newRow("Delete on the root alone") << "root" << "Delete";
    QTest::newRow("Cut on the root keeps the earlier cut") << "root" << "Cut";
    QTest::newRow("Cut on Unknown partner keeps the earlier cut") << "unknown" << "Cut";
    QTest::newRow("Cut of a partner and a group keeps the earlier cut") << "mixed" << "Cut";
}

void TestTreeEditing::actionsCheckTheSelectionOfTheMoment()
{
    QFETCH(QString, selection);
    QFETCH(QString, action);

    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    // An earlier cut of Carl is pending, and the menus follow a selected partner.
    select(window, {partnerNode(window, ids.carl)});
    window.cutObject();
    select(window, {partnerNode(window, ids.bob)});
    // Brings the menus up to date for Bob. Nothing updates them after the next selection, so the
    // action itself has to notice that the selection no longer fits.
    window.updateUI();
    QCOMPARE(enabledEntries(window), QStringLiteral("11001001"));

    if (selection == QLatin1String("root"))
        select(window, {window.getRootItem()});
    else if (selection == QLatin1String("unknown"))
        select(window, {window.getUnknownItem()});
    else
        select(window, {partnerNode(window, ids.bob), groupNode(window, ids.suppliers)});
    // Taken after the earlier cut, so that only the action under test is measured.
    const QString markerBefore = changeMarker();
    // Yes is ready, so if the question were asked by mistake, the deletion would go ahead and show
    // in the rows below.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    if (action == QLatin1String("Delete"))
        window.treeContextMenuDelete();
    else
        window.cutObject();

    // On failure this prints the texts of the boxes that appeared.
    QVERIFY2(ScriptedSeams::shownBoxes().isEmpty(), qPrintable(boxTexts().join(QLatin1Char('|'))));
    QCOMPARE(changeMarker(), markerBefore);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup WHERE IsDeleted=1")), 0);
    // The nameless partner lies below the Unknown partner node and would be the first to go if
    // Delete acted on that node.
    QVERIFY(partnerNode(window, ids.nameless));
    // Carl is still the pending cut: a paste onto Suppliers moves him.
    QCOMPARE(textColour(partnerNode(window, ids.carl)), QColor(Qt::lightGray));
    select(window, {groupNode(window, ids.suppliers)});
    window.pasteObject();
    QCOMPARE(partnerColumn(ids.carl, "PartnerGroup_ID").toInt(), ids.suppliers);
}

void TestTreeEditing::namedPartnerLeavesUnknownNode()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    fixture.readyForWindow();
    RYManager window;

    RYTreeWidgetItem *node = partnerNode(window, ids.nameless);
    QCOMPARE(node->parent(), window.getUnknownItem());
    auto *partner = qobject_cast<Partner *>(node->getDBObject());

    // What the detail pane does when it stores a name for the partner.
    partner->Name = QStringLiteral("Zora");
    partner->PartnerGroup_ID = ids.suppliers;
    // Stores the record that the node itself holds. The move is expected by the time Store
    // returns, with no rebuild and no wait.
    QVERIFY(partner->Store(true));
    QCOMPARE(node->parent(), groupNode(window, ids.suppliers));
    QVERIFY(groupNode(window, ids.suppliers)->isExpanded());

    // A partner without group goes below the root.
    RYTreeWidgetItem *bobNode = partnerNode(window, ids.bob);
    QVERIFY(bobNode);
    // Stored after the window was constructed, so the tree has no node for this partner until
    // addPartnerToTree makes one.
    const int other = storePartner(QString(), QStringLiteral("666"));
    std::unique_ptr<Partner> loaded(DBObjectManager::current()->getPartnerByID(other, DBObjectManager::ExcludeDeleted));
    // release() gives up ownership, so the test no longer deletes the record; the new node holds
    // it from here on.
    window.addPartnerToTree(loaded.release());
    RYTreeWidgetItem *otherNode = partnerNode(window, other);
    QCOMPARE(otherNode->parent(), window.getUnknownItem());
    auto *otherPartner = qobject_cast<Partner *>(otherNode->getDBObject());
    otherPartner->Name = QStringLiteral("Yann");
    QVERIFY(otherPartner->Store(true));
    QCOMPARE(otherNode->parent(), window.getRootItem());
}

void TestTreeEditing::doubleClick_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("launches");
    QTest::newRow("partner connects") << "partner" << 1;
    QTest::newRow("group only folds") << "group" << 0;
    QTest::newRow("empty space does nothing") << "none" << 0;
}

void TestTreeEditing::doubleClick()
{
    QFETCH(QString, node);
    QFETCH(int, launches);

    WindowFixture fixture;
    const Ids ids = buildTree();
    // A partner that uses remote desktop: the launch stores the pane's edits and starts nothing.
    const int remote = storePartner(QStringLiteral("Remote"), QStringLiteral("888"), ids.suppliers, true);
    fixture.readyForWindow();
    RYManager window;
    // The storeObject signal serves as the sign of a launch.
    QSignalSpy launched(&window, &RYManager::storeObject);

    QTreeWidgetItem *item = nullptr;
    if (node == QLatin1String("partner"))
        item = partnerNode(window, remote);
    else if (node == QLatin1String("group"))
        item = groupNode(window, ids.customers);
    // There is no item for the empty space, so the null pointer has to be checked before it is
    // asked anything.
    const bool expandedBefore = item && item->isExpanded();

    // Emitting the signal bypasses Qt's own handling of the mouse, so any folding seen below is
    // done by the window.
    emit window.form().tree->itemDoubleClicked(item, 0);
    QCOMPARE(launched.count(), launches);
    // The expanded flag flips for the partner too, although his node has nothing below it.
    if (item)
        QCOMPARE(item->isExpanded(), !expandedBefore);
    if (node == QLatin1String("group")) {
        // A second double click must undo the first, so the action toggles and does not merely
        // open or close.
        emit window.form().tree->itemDoubleClicked(item, 0);
        QCOMPARE(item->isExpanded(), expandedBefore);
    }
}

void TestTreeEditing::readOnlyRefusesEveryEdit()
{
    WindowFixture fixture;
    const Ids ids = buildTree();
    setReadOnlyDatabase();
    fixture.readyForWindow();
    RYManager window;
    const QString markerBefore = changeMarker();

    // The actions are called directly, past the disabled menu entries, so each has to refuse by
    // itself.
    select(window, {groupNode(window, ids.suppliers)});
    window.addGroup();
    select(window, {partnerNode(window, ids.bob)});
    window.cutObject();
    select(window, {groupNode(window, ids.suppliers)});
    window.pasteObject();
    // With Yes ready, a delete that got as far as asking would go through and be seen in Carl's
    // row.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    select(window, {partnerNode(window, ids.carl)});
    window.treeContextMenuDelete();

    QCOMPARE(changeMarker(), markerBefore);
    QVERIFY(partnerColumn(ids.bob, "PartnerGroup_ID").isNull());
    QCOMPARE(partnerColumn(ids.carl, "IsDeleted").toInt(), 0);
    // Still the four groups of buildTree, so addGroup stored nothing.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup")), 4);
    QVERIFY(partnerNode(window, ids.carl));
    // Read-only refusals are silent: neither a question nor a message appears.
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// The class with Q_OBJECT stands in a .cpp file, so moc's output has to be included at the end;
// without it the class's meta-object code would be missing when linking.
RYM_WINDOW_TEST_MAIN(TestTreeEditing)
#include "tst_treeediting.moc"

/*
 * Moves partners and groups in the window's tree by simulated mouse drags and checks the stored
 * parents, the tree items and the message boxes. A test stores the records with buildTree, opens
 * and expands the window, and then calls dragOnto or dragTo. Those press and move until the view
 * starts its own drag, whose nested loop runs finishDrag for the last move and the release. Nodes
 * are looked up by record ID through nodeNamed, so they are found again after a rebuild. The drags
 * need Qt's own drag loop, so main chooses the platform before the application exists.
 */
#include <QtTest>

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QSqlQuery>

#include <functional>
#include <memory>

#include "DBObjectManager.h"
#include "OptionsTab.h"
#include "FormHelper.h"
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

// The tree's own answer to what drops it supports; it is protected.
class DropAccess : public RYTreeWidget
{
public:
    // Protected access is granted because the member is named through the derived class, yet the
    // pointer's type belongs to the base that declares it. It can therefore be applied to any
    // RYTreeWidget without a cast, and the call still reaches the overriding version.
    static Qt::DropActions actions(RYTreeWidget *tree)
    {
        return (tree->*(&DropAccess::supportedDropActions))();
    }
};

// Gives the texts in the order shown. Comparing the whole list checks the wording and the number
// of boxes at once.
QStringList boxTexts()
{
    QStringList texts;
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        texts << box.text;
    return texts;
}

//   Customers
//     Berlin
//       Potsdam
//         Anna (111)
//     Carl (222)
//   Suppliers
//   Bob (444)
//   (nameless 555) below "Unknown partner"
struct Tree
{
    // Record IDs under the names given at the start. The keys stay valid when a test renames a
    // record: "Suppliers" still finds the group after it has become "Vendors".
    QHash<QString, int> groups;
    QHash<QString, int> partners;
};

// Parents are stored before their children, because a child needs the ID that storing its parent
// returned: first Customers, then Berlin in it, then Potsdam in Berlin.
Tree buildTree()
{
    Tree tree;
    tree.groups["Customers"] = storeGroup(QStringLiteral("Customers"));
    tree.groups["Berlin"] = storeGroup(QStringLiteral("Berlin"), tree.groups["Customers"]);
    tree.groups["Potsdam"] = storeGroup(QStringLiteral("Potsdam"), tree.groups["Berlin"]);
    tree.groups["Suppliers"] = storeGroup(QStringLiteral("Suppliers"));
    tree.partners["Anna"] = storePartner(QStringLiteral("Anna"), QStringLiteral("111"), tree.groups["Potsdam"]);
    tree.partners["Carl"] = storePartner(QStringLiteral("Carl"), QStringLiteral("222"), tree.groups["Customers"]);
    tree.partners["Bob"] = storePartner(QStringLiteral("Bob"), QStringLiteral("444"));
    tree.partners["nameless"] = storePartner(QString(), QStringLiteral("555"));
    return tree;
}

// Walks the whole tree and gives null when no item holds the record, which the tests also use to
// see that a node is gone. The class is compared along with the ID, because a partner and a group
// may have the same number.
RYTreeWidgetItem *nodeFor(QTreeWidget *tree, const char *className, int id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *node = dynamic_cast<RYTreeWidgetItem *>(*it);
        DBObjectBase *record = node ? node->getDBObject() : nullptr;
        if (record && record->ID == id && QLatin1String(record->metaObject()->className()) == QLatin1String(className))
            return node;
    }
    return nullptr;
}

// A node by the name used in the test tables: a group, a partner, "root" or "unknown".
QTreeWidgetItem *nodeNamed(RYManager &window, const Tree &ids, const QString &name)
{
    // The two fixed items come first because they are not in the ID tables. A name that is not a
    // group is taken for a partner; if it is unknown there too, the lookup runs with ID 0.
    if (name == QLatin1String("root"))
        return window.getRootItem();
    if (name == QLatin1String("unknown"))
        return window.getUnknownItem();
    if (ids.groups.contains(name))
        return nodeFor(window.form().tree, "PartnerGroup", ids.groups.value(name));
    return nodeFor(window.form().tree, "Partner", ids.partners.value(name));
}

// The stored parent of a partner or group: its ID, or an invalid value for none.
QVariant storedParent(const Tree &ids, const QString &name)
{
    // The two tables name the link differently: a group has ParentGroup_ID, a partner has
    // PartnerGroup_ID.
    const QVariant value = ids.groups.contains(name) ? column("PartnerGroup", "ParentGroup_ID", ids.groups.value(name))
                                                     : column("Partner", "PartnerGroup_ID", ids.partners.value(name));
    // A database NULL can arrive as a null value that still has a type, which is not equal to an
    // empty QVariant. Turning it into one lets the tests compare parents directly.
    return value.isNull() ? QVariant() : value;
}

// What one drag did, as seen from its QDrag. The defaults describe a drag that never began, so
// they stand when finishDrag is not reached.
struct DragResult
{
    // The view's own drag began (QAbstractItemView::startDrag ran QDrag::exec).
    bool started = false;
    // The actions the drag offered, and whether the tree took the move over the target when the
    // button was released.
    Qt::DropActions offered;
    bool moveAccepted = false;
};

// Runs inside the drag's loop: a move over the target and the release there, as the mouse gives them.
void finishDrag(QWidget *viewport, const QPoint &point, DragResult &result, const std::function<void()> &beforeRelease)
{
    // The view makes itself the parent of the QDrag it starts, and the viewport's parent is the
    // view. Finding none means that no drag is running.
    auto *drag = viewport->parentWidget()->findChild<QDrag *>();
    result.started = drag != nullptr;
    if (!drag)
        return;
    result.offered = drag->supportedActions();
    // The signal comes whenever the action under the cursor changes, and the last one counts:
    // passing over a group and ending on a partner leaves false.
    QObject::connect(drag, &QDrag::actionChanged, viewport,
                     [&result](Qt::DropAction action) { result.moveAccepted = action == Qt::MoveAction; });
    // Arrives from one pixel below, so that the second move is a real change of position over the
    // target.
    QTest::mouseMove(viewport, point + QPoint(0, 1));
    QTest::mouseMove(viewport, point);
    // Runs with the cursor over the target and the button still down, the last moment to change
    // something before the drop.
    if (beforeRelease)
        beforeRelease();
    // The release ends the drag and makes the drop.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
}

// One drag of `dragged` onto `point` of the tree's viewport the way the mouse makes it: a press on the
// node, moves that start the view's own drag (QAbstractItemView::startDrag, which offers the actions the
// view allows and removes the dragged rows itself after a drop that reports a move), and, answered from
// inside the drag's loop, a move over the point and the release there.
DragResult dragTo(RYTreeWidget *tree, QTreeWidgetItem *dragged, const QPoint &point,
                  const std::function<void()> &beforeRelease = {})
{
    DragResult result;
    QWidget *viewport = tree->viewport();
    // The press needs the node in view. The target point was worked out before this scroll, so it
    // stays right only as long as both nodes fit into the viewport together.
    tree->scrollToItem(dragged);
    const QPoint start = tree->visualItemRect(dragged).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    // The answer has to be queued before the moves: the move that starts the drag does not return
    // until the drag is over. The lambda refers to locals of this call, and the timer, a local
    // itself, ends with them.
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, viewport,
                     [&]() { finishDrag(viewport, point, result, beforeRelease); });
    answer.start(0);
    QTest::mouseMove(viewport, start + QPoint(1, 0));
    // Goes past the distance at which Qt takes a press for a drag. With a distance of 10 the
    // cursor ends 14 pixels to the right of the press.
    QTest::mouseMove(viewport, start + QPoint(QApplication::startDragDistance() + 4, 0));
    // A single-shot timer is inactive once it has fired. If it is still active, no drag loop ran
    // to fire it.
    if (answer.isActive()) {
        // No drag began: the press ends where it started.
        answer.stop();
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start);
    }
    // The release the drag held back reaches the view once the drag's loop has returned.
    QCoreApplication::processEvents();
    return result;
}

DragResult dragOnto(RYTreeWidget *tree, QTreeWidgetItem *dragged, QTreeWidgetItem *target,
                    const std::function<void()> &beforeRelease = {})
{
    // The rectangle is in viewport coordinates and shifts with scrolling, so the target is
    // scrolled into view before its centre is taken.
    tree->scrollToItem(target);
    return dragTo(tree, dragged, tree->visualItemRect(target).center(), beforeRelease);
}

// Without flags the iterator visits collapsed and hidden items too, so a node that a drop loses or
// doubles changes the number.
int nodeCount(QTreeWidget *tree)
{
    int nodes = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++nodes;
    return nodes;
}

} // namespace

// Drag and drop in the partner tree, driven by mouse events through the view's own drag and Qt's drag loop.
class TestTreeDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void supportsCopyAndMove();
    void drop_data();
    void drop();
    void dropOfGroupKeepsItsSubtree();
    void cutThenDropOfItsGroupThenPaste();
    void cutNodeThatLeftTheTreeIsNotPasted();
    void dropBesideGroupLandsInsideIt();
    void dropIsSilentToTheWindow();
    void readOnlyRefusesEveryDrop();
    void cancelledDragStoresNothing();
    void dropFromAnotherWidgetIsRefused();
    void dropKeepsOtherUsersEdit();
    void dropOfPartnerDeletedMeanwhileDoesNotReviveIt();
    void dropOntoGroupDeletedMeanwhileIsRefused();
    void dropOntoGroupMovedBelowDraggedGroupMeanwhileIsRefused();
    void dragRightAfterTheClick_refusedStoreStopsIt();
    void dropUnderTheLock_namesTheLock_data();
    void dropUnderTheLock_namesTheLock();
};

void TestTreeDragDrop::initTestCase()
{
    // Each test opens and closes a window of its own. Closing the last one would otherwise ask the
    // application to quit in the middle of the run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestTreeDragDrop::supportsCopyAndMove()
{
    RYTreeWidget tree;
    QCOMPARE(DropAccess::actions(&tree), Qt::CopyAction | Qt::MoveAction);
}

// The rules of a drop, by example. Groups and the root take nodes; partners and "Unknown partner"
// take none. A group may go neither onto itself nor to any depth below itself, and the root does
// not move.
void TestTreeDragDrop::drop_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("partner onto a group") << "Bob" << "Suppliers" << true;
    QTest::newRow("partner onto a sub-group") << "Carl" << "Potsdam" << true;
    QTest::newRow("partner onto the root") << "Carl" << "root" << true;
    QTest::newRow("nameless partner onto a group") << "nameless" << "Suppliers" << true;
    QTest::newRow("group onto a group") << "Suppliers" << "Berlin" << true;
    QTest::newRow("sub-group onto the root") << "Potsdam" << "root" << true;
    // Berlin is in Customers already: the drop is accepted although the parent stays the same.
    QTest::newRow("group onto its parent") << "Berlin" << "Customers" << true;
    QTest::newRow("partner onto a partner") << "Bob" << "Carl" << false;
    QTest::newRow("group onto a partner") << "Suppliers" << "Bob" << false;
    QTest::newRow("partner onto Unknown partner") << "Bob" << "unknown" << false;
    QTest::newRow("group onto Unknown partner") << "Suppliers" << "unknown" << false;
    QTest::newRow("group onto itself") << "Customers" << "Customers" << false;
    QTest::newRow("group onto its sub-group") << "Customers" << "Berlin" << false;
    // Potsdam is in Berlin and Berlin is in Customers, so this drop would close a circle. Checking
    // only the target's direct parent would miss it.
    QTest::newRow("group onto a group two levels below") << "Customers" << "Potsdam" << false;
    QTest::newRow("group onto a partner in its subtree") << "Customers" << "Anna" << false;
    QTest::newRow("partner onto itself") << "Bob" << "Bob" << false;
    QTest::newRow("root onto a group") << "root" << "Suppliers" << false;
}

void TestTreeDragDrop::drop()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(bool, accepted);

    WindowFixture fixture;
    // Stored before the window is made, so that its first tree already shows these records.
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    // Declared after the window and so destroyed before it, also when a failed check leaves the
    // test early.
    const ClosedAtEnd closer(window);
    window.show();
    // The mouse positions come from item rectangles, which mean something only once the window is
    // laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    // A node below a collapsed parent has no rectangle to press on or drop at.
    tree->expandAll();

    QTreeWidgetItem *draggedNode = nodeNamed(window, ids, dragged);
    QTreeWidgetItem *targetNode = nodeNamed(window, ids, target);
    QVERIFY(draggedNode);
    QVERIFY(targetNode);
    QTreeWidgetItem *parentBefore = draggedNode->parent();
    // The root has no entry in the ID tables, so there is no stored parent to ask for.
    const QVariant parentRowBefore = dragged == QLatin1String("root") ? QVariant() : storedParent(ids, dragged);
    // Compared again after a refused drop: an unchanged marker shows that nothing was written.
    const QString markerBefore = changeMarker();
    const int nodesBefore = nodeCount(tree);

    const DragResult result = dragOnto(tree, draggedNode, targetNode);

    // The root cannot be dragged at all; every other node starts a drag that offers a move only.
    QCOMPARE(result.started, dragged != QLatin1String("root"));
    if (result.started)
        QCOMPARE(result.offered, Qt::DropActions(Qt::MoveAction));
    QCOMPARE(result.moveAccepted, accepted);
    // Nothing is lost on the way: the view removes no row after the drop.
    QCOMPARE(nodeCount(tree), nodesBefore);
    // Looked up afresh by record. Further down the result is compared with the old pointer, which
    // shows that the very same item was moved and not replaced by a new one.
    QTreeWidgetItem *moved = nodeNamed(window, ids, dragged);
    QVERIFY(moved);
    if (!accepted) {
        QCOMPARE(moved->parent(), parentBefore);
        QCOMPARE(changeMarker(), markerBefore);
        if (dragged != QLatin1String("root"))
            QCOMPARE(storedParent(ids, dragged), parentRowBefore);
        QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
        return;
    }

    // The root is stored as no parent at all, not as an ID of its own.
    const QVariant expected = target == QLatin1String("root") ? QVariant() : QVariant(ids.groups.value(target));
    QCOMPARE(storedParent(ids, dragged), expected);
    // Shown in its new place at once.
    QCOMPARE(moved, draggedNode);
    QCOMPARE(moved->parent(), targetNode);
    QVERIFY(targetNode->isExpanded());
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{moved});
    QCOMPARE(tree->currentItem(), moved);
    // The cast holds here: the root is refused in every row and has left the test by now, so the
    // item came from nodeFor.
    DBObjectBase *record = static_cast<RYTreeWidgetItem *>(moved)->getDBObject();
    // The record held in memory must follow the drop as well as the row. One of the two casts is
    // null, and that tells a partner from a group.
    const int held = qobject_cast<Partner *>(record) ? qobject_cast<Partner *>(record)->PartnerGroup_ID
                                                     : qobject_cast<PartnerGroup *>(record)->ParentGroup_ID;
    // "No parent" is NULL in the row but a number below 1 in the record.
    if (expected.isNull())
        QVERIFY(held < 1);
    else
        QCOMPARE(held, expected.toInt());

    // A rebuild shows the node where the drop put it.
    window.refreshView();
    // Both ends are looked up again after the rebuild, because the old item pointers may no longer
    // be valid.
    QTreeWidgetItem *rebuilt = nodeNamed(window, ids, dragged);
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->parent(), nodeNamed(window, ids, target));
}

void TestTreeDragDrop::dropOfGroupKeepsItsSubtree()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    const int nodesBefore = nodeCount(tree);
    const DragResult result = dragOnto(tree, nodeNamed(window, ids, "Customers"), nodeNamed(window, ids, "Suppliers"));

    QVERIFY(result.moveAccepted);
    QCOMPARE(nodeCount(tree), nodesBefore);
    QCOMPARE(nodeNamed(window, ids, "Customers")->parent(), nodeNamed(window, ids, "Suppliers"));
    // The nodes below Customers come along without any change to their own links: Anna is still in
    // Potsdam and Carl in Customers.
    QCOMPARE(nodeNamed(window, ids, "Anna")->parent(), nodeNamed(window, ids, "Potsdam"));
    QCOMPARE(nodeNamed(window, ids, "Carl")->parent(), nodeNamed(window, ids, "Customers"));
    QCOMPARE(storedParent(ids, "Customers").toInt(), ids.groups.value("Suppliers"));
}

void TestTreeDragDrop::cutThenDropOfItsGroupThenPaste()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();
    const int nodesBefore = nodeCount(tree);

    // Carl is cut; then the group he is in is dragged elsewhere; then he is pasted onto the root.
    tree->clearSelection();
    // The cut takes what is selected, so the selection is set by hand before it.
    nodeNamed(window, ids, "Carl")->setSelected(true);
    window.cutObject();
    // Carl's node travels inside Customers while it is waiting to be pasted; the move must neither
    // drop it from the cut nor copy it.
    QVERIFY(dragOnto(tree, nodeNamed(window, ids, "Customers"), nodeNamed(window, ids, "Suppliers")).moveAccepted);
    // The drag has changed the selection, and the paste goes to the selected node, so the root is
    // selected on its own.
    tree->clearSelection();
    window.getRootItem()->setSelected(true);
    window.pasteObject();

    QCOMPARE(nodeCount(tree), nodesBefore);
    QCOMPARE(nodeNamed(window, ids, "Carl")->parent(), window.getRootItem());
    // Pasting onto the root clears the partner's group: the column is NULL.
    QVERIFY(storedParent(ids, "Carl").isNull());
    QCOMPARE(nodeNamed(window, ids, "Customers")->parent(), nodeNamed(window, ids, "Suppliers"));
    window.refreshView();
    // After a reload from the database the count is still the same, so the move did not leave Carl
    // in two places.
    QCOMPARE(nodeCount(tree), nodesBefore);
    QCOMPARE(nodeNamed(window, ids, "Carl")->parent(), window.getRootItem());
}

void TestTreeDragDrop::cutNodeThatLeftTheTreeIsNotPasted()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    // Carl and Bob are cut; Carl's node leaves the tree (the whole group is deleted); the paste moves Bob.
    tree->clearSelection();
    nodeNamed(window, ids, "Carl")->setSelected(true);
    nodeNamed(window, ids, "Bob")->setSelected(true);
    window.cutObject();
    // Deleting a group asks for confirmation; this is the scripted answer.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    tree->clearSelection();
    nodeNamed(window, ids, "Customers")->setSelected(true);
    window.treeContextMenuDelete();
    // Carl went with his group, yet he was part of the cut. The paste below has to pass over him
    // and still move Bob.
    QVERIFY(!nodeNamed(window, ids, "Carl"));
    tree->clearSelection();
    nodeNamed(window, ids, "Suppliers")->setSelected(true);
    window.pasteObject();

    QCOMPARE(nodeNamed(window, ids, "Bob")->parent(), nodeNamed(window, ids, "Suppliers"));
    QCOMPARE(storedParent(ids, "Bob").toInt(), ids.groups.value("Suppliers"));
    // Deleting marks the row and keeps it. The mark and the old group show that the paste did not
    // write to Carl.
    QCOMPARE(column("Partner", "IsDeleted", ids.partners.value("Carl")).toInt(), 1);
    QCOMPARE(storedParent(ids, "Carl").toInt(), ids.groups.value("Customers"));
}

void TestTreeDragDrop::dropBesideGroupLandsInsideIt()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    // On the upper edge of "Suppliers", where the view would place the node above it as a sibling.
    QTreeWidgetItem *suppliers = nodeNamed(window, ids, "Suppliers");
    const QRect rect = tree->visualItemRect(suppliers);
    QTreeWidgetItem *bob = nodeNamed(window, ids, "Bob");
    // One pixel inside the upper edge: for a row from y = 40 to 59 the drop is at y = 41. dragTo
    // is called directly because dragOnto would aim at the centre.
    const DragResult result = dragTo(tree, bob, QPoint(rect.center().x(), rect.top() + 1));

    QVERIFY(result.moveAccepted);
    QCOMPARE(storedParent(ids, "Bob").toInt(), ids.groups.value("Suppliers"));
    // The item is still the same one; it was moved, not rebuilt.
    QCOMPARE(nodeNamed(window, ids, "Bob"), bob);
    QCOMPARE(bob->parent(), suppliers);
}

void TestTreeDragDrop::dropIsSilentToTheWindow()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    QTreeWidgetItem *bob = nodeNamed(window, ids, "Bob");
    QTreeWidgetItem *suppliers = nodeNamed(window, ids, "Suppliers");
    // Collapsed on purpose: the drop has to open the group, which would normally send
    // itemExpanded.
    suppliers->setExpanded(false);
    QSignalSpy changed(tree, &QTreeWidget::itemChanged);
    QSignalSpy selection(tree, &QTreeWidget::itemSelectionChanged);
    QSignalSpy expanded(tree, &QTreeWidget::itemExpanded);
    // Only what the drop itself sends counts, not the press that selected the node.
    const auto forgetPress = [&]() {
        changed.clear();
        selection.clear();
        expanded.clear();
    };

    // The spies are emptied while the button is still down, so the counts below cover the release
    // and what follows it.
    const DragResult result = dragOnto(tree, bob, suppliers, forgetPress);

    QVERIFY(result.moveAccepted);
    QCOMPARE(storedParent(ids, "Bob").toInt(), ids.groups.value("Suppliers"));
    QCOMPARE(bob->parent(), suppliers);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{bob});
    // The drop reaches neither the rename handling, the selection hand-over nor the folder icons.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(selection.count(), 0);
    QCOMPARE(expanded.count(), 0);
    // The group did open; only the signal about it was held back.
    QVERIFY(suppliers->isExpanded());
    // Signals left blocked would cut the window off from every later change in the tree.
    QCOMPARE(tree->signalsBlocked(), false);
}

void TestTreeDragDrop::readOnlyRefusesEveryDrop()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    // Set before the window is built, so that it starts in read-only mode; the check on the window
    // below confirms it.
    FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), true);
    fixture.readyForWindow();
    RYManager window;
    QVERIFY(window.isReadOnly());
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();
    const QString markerBefore = changeMarker();

    // A partner onto a group, a partner onto the root and a group onto a group: three kinds of
    // drop that are accepted when the window is not read-only.
    const QList<QPair<QString, QString>> drags = {{"Bob", "Suppliers"}, {"Carl", "root"}, {"Suppliers", "Berlin"}};
    for (const auto &drag : drags) {
        QTreeWidgetItem *dragged = nodeNamed(window, ids, drag.first);
        QTreeWidgetItem *parentBefore = dragged->parent();
        const DragResult result = dragOnto(tree, dragged, nodeNamed(window, ids, drag.second));
        // The message names the dragged node, since a failure inside the loop would not tell which
        // drag it was.
        QVERIFY2(!result.moveAccepted, qPrintable(drag.first));
        QCOMPARE(nodeNamed(window, ids, drag.first), dragged);
        QCOMPARE(dragged->parent(), parentBefore);
    }
    QCOMPARE(changeMarker(), markerBefore);
    QVERIFY(storedParent(ids, "Bob").isNull());
    QCOMPARE(storedParent(ids, "Carl").toInt(), ids.groups.value("Customers"));
    QVERIFY(storedParent(ids, "Suppliers").isNull());
}

void TestTreeDragDrop::cancelledDragStoresNothing()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    QTreeWidgetItem *bob = nodeNamed(window, ids, "Bob");
    // A rebuild of the tree forgets the node the drag took, while the button is still held.
    dragOnto(tree, bob, nodeNamed(window, ids, "Suppliers"), [tree]() { tree->cancelDragDropOpertaion(); });

    // The release still arrives over a group that would take Bob, but the tree no longer knows
    // which node to move.
    QVERIFY(storedParent(ids, "Bob").isNull());
    QCOMPARE(nodeNamed(window, ids, "Bob"), bob);
    QCOMPARE(bob->parent(), window.getRootItem());
}

void TestTreeDragDrop::dropFromAnotherWidgetIsRefused()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();
    tree->clearSelection();
    const int nodesBefore = nodeCount(tree);
    const QString markerBefore = changeMarker();

    // Text dragged from another widget, offering copy and move, released over a group.
    QLabel source(QStringLiteral("dragged in from elsewhere"));
    // Made on the heap because Qt disposes of a QDrag itself after exec().
    auto *drag = new QDrag(&source);
    auto *text = new QMimeData();
    text->setText(QStringLiteral("dragged in from elsewhere"));
    // The drag takes ownership of the data here.
    drag->setMimeData(text);
    DragResult result;
    QTreeWidgetItem *suppliers = nodeNamed(window, ids, "Suppliers");
    const QPoint target = tree->visualItemRect(suppliers).center();
    // Queued before exec(), which blocks until the drag is over; the timer fires inside its loop.
    QTimer::singleShot(0, tree, [&]() {
        // Stricter than finishDrag: any action other than none counts as accepted, because a copy
        // would be as wrong here as a move.
        QObject::connect(drag, &QDrag::actionChanged, tree,
                         [&result](Qt::DropAction action) { result.moveAccepted = action != Qt::IgnoreAction; });
        // This drag is started by exec() and not by a mouse press, so the press is supplied here
        // to go with the release.
        QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, target);
        QTest::mouseMove(tree->viewport(), target + QPoint(0, 1));
        QTest::mouseMove(tree->viewport(), target);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, target);
    });
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction);
    QCoreApplication::processEvents();

    QCOMPARE(done, Qt::IgnoreAction);
    QVERIFY(!result.moveAccepted);
    QCOMPARE(suppliers->childCount(), 0);
    QCOMPARE(nodeCount(tree), nodesBefore);
    QCOMPARE(changeMarker(), markerBefore);
}

void TestTreeDragDrop::dropKeepsOtherUsersEdit()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    {
        // A second object for the same row plays the other user: it stores past the window, whose
        // own records keep the old name and notes.
        std::unique_ptr<Partner> elsewhere(
            DBObjectManager::current()->getPartnerByID(ids.partners.value("Carl"), DBObjectManager::IncludeDeleted));
        elsewhere->Name = QStringLiteral("Carlos");
        elsewhere->Notes = QStringLiteral("written by another user");
        QVERIFY(elsewhere->Store(false));
        std::unique_ptr<PartnerGroup> group(
            DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(ids.groups.value("Suppliers")));
        group->Notes = QStringLiteral("group notes elsewhere");
        group->Name = QStringLiteral("Vendors");
        QVERIFY(group->Store(false));
    }

    // The window still holds outdated records. The drop may write only the parent; storing the
    // whole record would put the old names back.
    QVERIFY(dragOnto(tree, nodeNamed(window, ids, "Carl"), nodeNamed(window, ids, "root")).moveAccepted);
    QVERIFY(dragOnto(tree, nodeNamed(window, ids, "Suppliers"), nodeNamed(window, ids, "Potsdam")).moveAccepted);

    const int carl = ids.partners.value("Carl");
    QVERIFY(column("Partner", "PartnerGroup_ID", carl).isNull());
    QCOMPARE(column("Partner", "Name", carl).toString(), QStringLiteral("Carlos"));
    QCOMPARE(column("Partner", "Notes", carl).toString(), QStringLiteral("written by another user"));
    const int suppliers = ids.groups.value("Suppliers");
    QCOMPARE(column("PartnerGroup", "ParentGroup_ID", suppliers).toInt(), ids.groups.value("Potsdam"));
    QCOMPARE(column("PartnerGroup", "Name", suppliers).toString(), QStringLiteral("Vendors"));
    QCOMPARE(column("PartnerGroup", "Notes", suppliers).toString(), QStringLiteral("group notes elsewhere"));
    // The drop also brings the new name into the tree: "Carl (222)" has become "Carlos (222)".
    QCOMPARE(nodeFor(tree, "Partner", carl)->text(0), QStringLiteral("Carlos (222)"));
    QCOMPARE(nodeFor(tree, "PartnerGroup", suppliers)->text(0), QStringLiteral("Vendors"));
}

void TestTreeDragDrop::dropOfPartnerDeletedMeanwhileDoesNotReviveIt()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    const int bob = ids.partners.value("Bob");
    {
        std::unique_ptr<Partner> elsewhere(
            DBObjectManager::current()->getPartnerByID(bob, DBObjectManager::IncludeDeleted));
        // Deleting sets IsDeleted and leaves the row, so a careless store from the window could
        // bring the partner back.
        elsewhere->Delete();
    }
    dragOnto(tree, nodeNamed(window, ids, "Bob"), nodeNamed(window, ids, "Suppliers"));

    QCOMPARE(column("Partner", "IsDeleted", bob).toInt(), 1);
    QVERIFY(column("Partner", "PartnerGroup_ID", bob).isNull());
    // The box may come up only after the drag has returned, so the check waits for it.
    QTRY_COMPARE(boxTexts(), QStringList{"This partner has been deleted by another user."});
    QTRY_VERIFY(!nodeFor(tree, "Partner", bob));
    // Checked once more after the tree was updated, in case a late store undid the deletion.
    QCOMPARE(column("Partner", "IsDeleted", bob).toInt(), 1);
}

void TestTreeDragDrop::dropOntoGroupDeletedMeanwhileIsRefused()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    // The target's parent goes: the target is gone from every other user's tree with it.
    {
        std::unique_ptr<PartnerGroup> elsewhere(
            DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(ids.groups.value("Berlin")));
        elsewhere->Delete();
    }
    // Delete was called on Berlin, not on Potsdam itself, so the drop has to notice that something
    // above its target is gone.
    dragOnto(tree, nodeNamed(window, ids, "Bob"), nodeNamed(window, ids, "Potsdam"));

    QVERIFY(storedParent(ids, "Bob").isNull());
    QTRY_COMPARE(boxTexts(), QStringList{"The current group was deleted by another user."});
    QTRY_VERIFY(!nodeFor(tree, "PartnerGroup", ids.groups.value("Potsdam")));
    // Only the deleted branch leaves the tree; Bob, whose move was refused, stays.
    QVERIFY(nodeFor(tree, "Partner", ids.partners.value("Bob")));
}

void TestTreeDragDrop::dropOntoGroupMovedBelowDraggedGroupMeanwhileIsRefused()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    // Another user put "Customers" below "Suppliers"; dropping "Suppliers" onto "Potsdam" would make a cycle.
    {
        std::unique_ptr<PartnerGroup> elsewhere(
            DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(ids.groups.value("Customers")));
        elsewhere->ParentGroup_ID = ids.groups.value("Suppliers");
        QVERIFY(elsewhere->Store(false));
    }
    // The window still shows the two groups side by side, so nothing in its tree forbids the drop.
    // In the database the chain already runs from Potsdam over Berlin and Customers to Suppliers,
    // and only a look there reveals the circle.
    dragOnto(tree, nodeNamed(window, ids, "Suppliers"), nodeNamed(window, ids, "Potsdam"));

    QVERIFY(storedParent(ids, "Suppliers").isNull());
    // The number of boxes is checked, not their text.
    QTRY_COMPARE(ScriptedSeams::shownBoxes().size(), 1);
    // After the refusal the tree catches up with the other user's move.
    QTRY_COMPARE(nodeNamed(window, ids, "Customers")->parent(), nodeNamed(window, ids, "Suppliers"));
}

void TestTreeDragDrop::dragRightAfterTheClick_refusedStoreStopsIt()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();
    QTreeWidgetItem *anna = nodeNamed(window, ids, "Anna");
    tree->setCurrentItem(anna);
    OptionsTab *pane = window.form().optionsWidget;
    // The window hands a selected node to the pane a little later, so the test waits until Anna
    // has arrived.
    QTRY_COMPARE(pane->shownItem(), anna);
    // Bob's ID typed for Anna: her edits cannot be stored.
    QLineEdit *idField = pane->form().widgetPartner->form().lineEditRelaymoID;
    idField->setFocus();
    idField->selectAll();
    QTest::keyClicks(idField, QStringLiteral("444"));
    ScriptedSeams::answerMessageBoxes();
    const QVariant bobsParent = storedParent(ids, "Bob");

    // The press selects Bob, and the drag begins before the window has handed him to the pane.
    const DragResult result = dragOnto(tree, nodeNamed(window, ids, "Bob"), nodeNamed(window, ids, "Suppliers"));

    // The refused store stops the drag before it starts, so there is no target and no drop.
    QVERIFY(!result.started);
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(storedParent(ids, "Bob"), bobsParent);
    // Pane and selection are back on Anna together, and the typed ID is still in the field for the
    // user to correct.
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{anna});
    QCOMPARE(idField->text(), QStringLiteral("444"));
}

// The word goes into SQLite's BEGIN. IMMEDIATE keeps others from writing but lets them read, so
// the drop fails when it stores; EXCLUSIVE stops readers too, so it fails already when it looks at
// the target.
void TestTreeDragDrop::dropUnderTheLock_namesTheLock_data()
{
    QTest::addColumn<QString>("lock");
    QTest::newRow("the parent written under a lock") << "IMMEDIATE";
    QTest::newRow("the target read under a lock") << "EXCLUSIVE";
}

void TestTreeDragDrop::dropUnderTheLock_namesTheLock()
{
    QFETCH(QString, lock);
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();
    // Bob is shown already: only the drop meets the lock.
    QTreeWidgetItem *bob = nodeNamed(window, ids, "Bob");
    tree->setCurrentItem(bob);
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), bob);
    // A second connection to the same file; its open transaction holds the lock during the whole
    // drop.
    auto colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
    QVERIFY(colleague->exec(QStringLiteral("BEGIN ") + lock));

    dragOnto(tree, bob, nodeNamed(window, ids, "Suppliers"));

    QTRY_COMPARE(boxTexts(), QStringList{"The change could not be stored: the database is in use by another user; "
                                         "try again."});
    QCOMPARE(bob->parent(), window.getRootItem());
    // Closing the connection rolls back its transaction and frees the lock. It has to come before
    // the next line, which could not read the row under an EXCLUSIVE lock.
    colleague.reset();
    QVERIFY(storedParent(ids, "Bob").isNull());
}

// Written out instead of using the window tests' macro, because the platform must be set first: Qt
// picks its platform plugin while the application object is being built, and a later change has no
// effect.
int main(int argc, char **argv)
{
    // The offscreen platform ends every drag at once, before any drop; the minimal platform, headless
    // as well, runs Qt's own drag loop, which delivers the drop and then lets the view finish the drag.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    ManagerApplication app(argc, argv);
    ActionTripwire::arm();
    TestTreeDragDrop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_treedragdrop.moc"

#include <QtTest>

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSqlQuery>

#include <memory>

#include "DBObjectManager.h"
#include "FormHelper.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYManager.h"
#include "RYTreeWidget.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "ScriptedSeams.h"
#include "WindowFixture.h"

namespace
{
using namespace TreeRecords;

// Reaches the tree's drag-and-drop handlers the way Qt's event delivery does; a real drag would block a
// headless test in the platform's drag loop. Never instantiated: the handlers are taken as member pointers.
class DropAccess : public RYTreeWidget
{
public:
    static void enter(RYTreeWidget *tree, QDragEnterEvent *event)
    {
        (tree->*(&DropAccess::dragEnterEvent))(event);
    }
    static void move(RYTreeWidget *tree, QDragMoveEvent *event)
    {
        (tree->*(&DropAccess::dragMoveEvent))(event);
    }
    static void drop(RYTreeWidget *tree, QDropEvent *event)
    {
        (tree->*(&DropAccess::dropEvent))(event);
    }
    static QMimeData *mime(RYTreeWidget *tree, const QList<QTreeWidgetItem *> &items)
    {
        return (tree->*(&DropAccess::mimeData))(items);
    }
    static Qt::DropActions actions(RYTreeWidget *tree)
    {
        return (tree->*(&DropAccess::supportedDropActions))();
    }
};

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
    QHash<QString, int> groups;
    QHash<QString, int> partners;
};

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
    const QVariant value = ids.groups.contains(name) ? column("PartnerGroup", "ParentGroup_ID", ids.groups.value(name))
                                                     : column("Partner", "PartnerGroup_ID", ids.partners.value(name));
    return value.isNull() ? QVariant() : value;
}

struct DragResult
{
    bool moveAccepted = false;
    bool dropAccepted = false;
};

// One drag of `dragged` from its place onto `point` of the tree's viewport, as Qt delivers it: enter, move, drop.
DragResult dragTo(RYTreeWidget *tree, QTreeWidgetItem *dragged, const QPoint &point)
{
    tree->clearSelection();
    dragged->setSelected(true);
    const std::unique_ptr<QMimeData> data(DropAccess::mime(tree, {dragged}));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const QPoint start = tree->visualItemRect(dragged).center();

    QDragEnterEvent enter(start, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    DropAccess::enter(tree, &enter);
    QDragMoveEvent move(point, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    DropAccess::move(tree, &move);
    QDropEvent drop(QPointF(point), actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    DropAccess::drop(tree, &drop);
    return DragResult{move.isAccepted(), drop.isAccepted()};
}

DragResult dragOnto(RYTreeWidget *tree, QTreeWidgetItem *dragged, QTreeWidgetItem *target)
{
    return dragTo(tree, dragged, tree->visualItemRect(target).center());
}

} // namespace

// Drag and drop in the partner tree, driven through the tree's own handlers with the events Qt would deliver.
class TestTreeDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void supportsCopyAndMove();
    void drop_data();
    void drop();
    void dropBesideGroupLandsInsideIt();
    void dropIsSilentToTheWindow();
    void readOnlyRefusesEveryDrop();
    void cancelledDragStoresNothing();
    void dropWithoutDraggedNodeIsRefused();
    void dropKeepsOtherUsersEdit();
    void dropOfPartnerDeletedMeanwhileDoesNotReviveIt();
    void dropOntoGroupDeletedMeanwhileIsRefused();
    void dropOntoGroupMovedBelowDraggedGroupMeanwhileIsRefused();
    void storeDBObjectAfterDropStoresTheParent();
};

void TestTreeDragDrop::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestTreeDragDrop::supportsCopyAndMove()
{
    RYTreeWidget tree;
    QCOMPARE(DropAccess::actions(&tree), Qt::CopyAction | Qt::MoveAction);
}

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
    QTest::newRow("group onto its parent") << "Berlin" << "Customers" << true;
    QTest::newRow("partner onto a partner") << "Bob" << "Carl" << false;
    QTest::newRow("group onto a partner") << "Suppliers" << "Bob" << false;
    QTest::newRow("partner onto Unknown partner") << "Bob" << "unknown" << false;
    QTest::newRow("group onto Unknown partner") << "Suppliers" << "unknown" << false;
    QTest::newRow("group onto itself") << "Customers" << "Customers" << false;
    QTest::newRow("group onto its sub-group") << "Customers" << "Berlin" << false;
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
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RYTreeWidget *tree = window.form().tree;
    tree->expandAll();

    QTreeWidgetItem *draggedNode = nodeNamed(window, ids, dragged);
    QTreeWidgetItem *targetNode = nodeNamed(window, ids, target);
    QVERIFY(draggedNode);
    QVERIFY(targetNode);
    QTreeWidgetItem *parentBefore = draggedNode->parent();
    const QVariant parentRowBefore = dragged == QLatin1String("root") ? QVariant() : storedParent(ids, dragged);
    const QString markerBefore = changeMarker();

    const DragResult result = dragOnto(tree, draggedNode, targetNode);

    QCOMPARE(result.moveAccepted, accepted);
    QCOMPARE(result.dropAccepted, accepted);
    if (!accepted) {
        QCOMPARE(draggedNode->parent(), parentBefore);
        QCOMPARE(changeMarker(), markerBefore);
        if (dragged != QLatin1String("root"))
            QCOMPARE(storedParent(ids, dragged), parentRowBefore);
        QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
        return;
    }

    const QVariant expected = target == QLatin1String("root") ? QVariant() : QVariant(ids.groups.value(target));
    QCOMPARE(storedParent(ids, dragged), expected);
    QCOMPARE(draggedNode->parent(), targetNode);
    QVERIFY(targetNode->isExpanded());
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{draggedNode});
    QCOMPARE(tree->currentItem(), draggedNode);
    DBObjectBase *record = static_cast<RYTreeWidgetItem *>(draggedNode)->getDBObject();
    const int held = qobject_cast<Partner *>(record) ? qobject_cast<Partner *>(record)->PartnerGroup_ID
                                                     : qobject_cast<PartnerGroup *>(record)->ParentGroup_ID;
    if (expected.isNull())
        QVERIFY(held < 1);
    else
        QCOMPARE(held, expected.toInt());

    // A rebuild shows the node where the drop put it.
    window.refreshView();
    QTreeWidgetItem *rebuilt = nodeNamed(window, ids, dragged);
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->parent(), nodeNamed(window, ids, target));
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
    const DragResult result = dragTo(tree, bob, QPoint(rect.center().x(), rect.top() + 1));

    QVERIFY(result.dropAccepted);
    QCOMPARE(storedParent(ids, "Bob").toInt(), ids.groups.value("Suppliers"));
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
    suppliers->setExpanded(false);
    tree->clearSelection();
    bob->setSelected(true);
    const std::unique_ptr<QMimeData> data(DropAccess::mime(tree, {bob}));
    const QPoint target = tree->visualItemRect(suppliers).center();
    QSignalSpy changed(tree, &QTreeWidget::itemChanged);
    QSignalSpy selection(tree, &QTreeWidget::itemSelectionChanged);
    QSignalSpy expanded(tree, &QTreeWidget::itemExpanded);

    QDragEnterEvent enter(tree->visualItemRect(bob).center(), Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    DropAccess::enter(tree, &enter);
    QDropEvent drop(QPointF(target), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    DropAccess::drop(tree, &drop);

    QVERIFY(drop.isAccepted());
    QCOMPARE(storedParent(ids, "Bob").toInt(), ids.groups.value("Suppliers"));
    QCOMPARE(bob->parent(), suppliers);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{bob});
    // The drop reaches neither the rename handling, the selection hand-over nor the folder icons.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(selection.count(), 0);
    QCOMPARE(expanded.count(), 0);
    QVERIFY(suppliers->isExpanded());
    QCOMPARE(tree->signalsBlocked(), false);
}

void TestTreeDragDrop::readOnlyRefusesEveryDrop()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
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

    const QList<QPair<QString, QString>> drags = {{"Bob", "Suppliers"}, {"Carl", "root"}, {"Suppliers", "Berlin"}};
    for (const auto &drag : drags) {
        QTreeWidgetItem *dragged = nodeNamed(window, ids, drag.first);
        QTreeWidgetItem *parentBefore = dragged->parent();
        const DragResult result = dragOnto(tree, dragged, nodeNamed(window, ids, drag.second));
        QVERIFY2(!result.moveAccepted, qPrintable(drag.first));
        QVERIFY2(!result.dropAccepted, qPrintable(drag.first));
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
    const QPoint target = tree->visualItemRect(nodeNamed(window, ids, "Suppliers")).center();
    tree->clearSelection();
    bob->setSelected(true);
    const std::unique_ptr<QMimeData> data(DropAccess::mime(tree, {bob}));
    QDragEnterEvent enter(tree->visualItemRect(bob).center(), Qt::CopyAction | Qt::MoveAction, data.get(),
                          Qt::LeftButton, Qt::NoModifier);
    DropAccess::enter(tree, &enter);
    // A rebuild of the tree forgets the node the drag took.
    tree->cancelDragDropOpertaion();
    QDropEvent drop(QPointF(target), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    DropAccess::drop(tree, &drop);

    QVERIFY(!drop.isAccepted());
    QVERIFY(storedParent(ids, "Bob").isNull());
    QCOMPARE(bob->parent(), window.getRootItem());
}

void TestTreeDragDrop::dropWithoutDraggedNodeIsRefused()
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

    // Nothing selected when the drag enters: there is no node to move.
    tree->clearSelection();
    QMimeData text;
    text.setText(QStringLiteral("dragged in from another program"));
    const QPoint target = tree->visualItemRect(nodeNamed(window, ids, "Suppliers")).center();
    QDragEnterEvent enter(target, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    DropAccess::enter(tree, &enter);
    QDragMoveEvent move(target, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    DropAccess::move(tree, &move);
    QDropEvent drop(QPointF(target), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    DropAccess::drop(tree, &drop);

    QVERIFY(!move.isAccepted());
    QVERIFY(!drop.isAccepted());
    QCOMPARE(nodeNamed(window, ids, "Suppliers")->childCount(), 0);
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

    QVERIFY(dragOnto(tree, nodeNamed(window, ids, "Carl"), nodeNamed(window, ids, "root")).dropAccepted);
    QVERIFY(dragOnto(tree, nodeNamed(window, ids, "Suppliers"), nodeNamed(window, ids, "Potsdam")).dropAccepted);

    const int carl = ids.partners.value("Carl");
    QVERIFY(column("Partner", "PartnerGroup_ID", carl).isNull());
    QCOMPARE(column("Partner", "Name", carl).toString(), QStringLiteral("Carlos"));
    QCOMPARE(column("Partner", "Notes", carl).toString(), QStringLiteral("written by another user"));
    const int suppliers = ids.groups.value("Suppliers");
    QCOMPARE(column("PartnerGroup", "ParentGroup_ID", suppliers).toInt(), ids.groups.value("Potsdam"));
    QCOMPARE(column("PartnerGroup", "Name", suppliers).toString(), QStringLiteral("Vendors"));
    QCOMPARE(column("PartnerGroup", "Notes", suppliers).toString(), QStringLiteral("group notes elsewhere"));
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
        elsewhere->Delete();
    }
    const DragResult result = dragOnto(tree, nodeNamed(window, ids, "Bob"), nodeNamed(window, ids, "Suppliers"));

    QVERIFY(!result.dropAccepted);
    QCOMPARE(column("Partner", "IsDeleted", bob).toInt(), 1);
    QVERIFY(column("Partner", "PartnerGroup_ID", bob).isNull());
    QTRY_COMPARE(boxTexts(), QStringList{"This partner has been deleted by another user."});
    QTRY_VERIFY(!nodeFor(tree, "Partner", bob));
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
    const DragResult result = dragOnto(tree, nodeNamed(window, ids, "Bob"), nodeNamed(window, ids, "Potsdam"));

    QVERIFY(!result.dropAccepted);
    QVERIFY(storedParent(ids, "Bob").isNull());
    QTRY_COMPARE(boxTexts(), QStringList{"The current group was deleted by another user."});
    QTRY_VERIFY(!nodeFor(tree, "PartnerGroup", ids.groups.value("Potsdam")));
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
    const DragResult result = dragOnto(tree, nodeNamed(window, ids, "Suppliers"), nodeNamed(window, ids, "Potsdam"));

    QVERIFY(!result.dropAccepted);
    QVERIFY(storedParent(ids, "Suppliers").isNull());
    QTRY_COMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QTRY_COMPARE(nodeNamed(window, ids, "Customers")->parent(), nodeNamed(window, ids, "Suppliers"));
}

void TestTreeDragDrop::storeDBObjectAfterDropStoresTheParent()
{
    WindowFixture fixture;
    const Tree ids = buildTree();
    fixture.readyForWindow();
    RYManager window;
    RYTreeWidget *tree = window.form().tree;

    auto *bob = static_cast<RYTreeWidgetItem *>(nodeNamed(window, ids, "Bob"));
    auto *suppliers = static_cast<RYTreeWidgetItem *>(nodeNamed(window, ids, "Suppliers"));
    tree->storeDBObjectAfterDrop(bob, qobject_cast<PartnerGroup *>(suppliers->getDBObject()));
    QCOMPARE(storedParent(ids, "Bob").toInt(), ids.groups.value("Suppliers"));
    auto *berlin = static_cast<RYTreeWidgetItem *>(nodeNamed(window, ids, "Berlin"));
    tree->storeDBObjectAfterDrop(berlin, nullptr);
    QVERIFY(storedParent(ids, "Berlin").isNull());
    // The node of the root carries no record: nothing is stored for it.
    const QString markerBefore = changeMarker();
    tree->storeDBObjectAfterDrop(window.getRootItem(), nullptr);
    QCOMPARE(changeMarker(), markerBefore);
}

QTEST_MAIN(TestTreeDragDrop)
#include "tst_treedragdrop.moc"

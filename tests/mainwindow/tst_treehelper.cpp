/*
 * Exercises TreeHelper's static functions against a small in-memory partner tree: saving and
 * restoring expanded and selected nodes, moving the focus, collecting partners below a node, and
 * looking up records and addresses. Each test function builds its own SampleTree, so selection,
 * expansion and hidden flags never carry over from one test to the next. The tests of stored state
 * also create a WindowFixture and exchange rows with TreeHelper through FormHelper's user
 * settings. Signal spies tell apart the calls that announce a selection change from those that
 * must stay silent. Expected name lists are in tree order, so the order in which SampleTree adds
 * its nodes is part of the tests.
 */
#include <QtTest>

#include <QSignalSpy>

#include "FormHelper.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYTreeWidget.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "TreeHelper.h"
#include "WindowFixture.h"
#include "qobjecthelper.h"
#include "WindowTestMain.h"

namespace
{

// Both rows hold object names joined by commas. Some tests write them by hand and others read what
// storeState wrote, so these texts must equal the keys TreeHelper itself uses.
const QString kExpandedRow = QStringLiteral("RYTreeWidget.ItemsExpanded");
const QString kSelectedRow = QStringLiteral("RYTreeWidget.ItemsSelected");

// A small tree of every kind of node, built in memory; object names are short so that the stored rows
// can be compared as text.
//
//   root              fixed
//     unknown         fixed
//       pU            partner 20, "u1"
//     gA              group 1
//       gA1           group 2
//         pDeep       partner 10, "AB12"
//       gA2           group 3
//         gA2x        group 4
//           pDeeper   partner 11, "x"
//     gB              group 5
//       pB            partner 12, no Relaymo ID
//     p1              partner 1, "ab12"
class SampleTree
{
public:
    // Nodes are appended in the order of the drawing, which fixes the pre-order the tests expect.
    // Some values overlap on purpose: partner 1 and group 1 share an ID, and "AB12" and "ab12"
    // differ only in case, with the upper-case one first in tree order.
    SampleTree()
    {
        root = fixed(QStringLiteral("root"), RYTreeWidgetItem::AllPartnerNode);
        tree.addTopLevelItem(root);
        unknown = fixed(QStringLiteral("unknown"), RYTreeWidgetItem::UnknownPartnerNode);
        root->addChild(unknown);
        pU = partner(unknown, QStringLiteral("pU"), 20, QStringLiteral("u1"));
        gA = group(root, QStringLiteral("gA"), 1);
        gA1 = group(gA, QStringLiteral("gA1"), 2);
        pDeep = partner(gA1, QStringLiteral("pDeep"), 10, QStringLiteral("AB12"));
        gA2 = group(gA, QStringLiteral("gA2"), 3);
        gA2x = group(gA2, QStringLiteral("gA2x"), 4);
        pDeeper = partner(gA2x, QStringLiteral("pDeeper"), 11, QStringLiteral("x"));
        gB = group(root, QStringLiteral("gB"), 5);
        pB = partner(gB, QStringLiteral("pB"), 12, QString());
        p1 = partner(root, QStringLiteral("p1"), 1, QStringLiteral("ab12"));
    }

    // A fixed node has no database record, so its nodeType is set by hand. It is returned
    // unattached, and the caller has to add it to the tree or to a parent.
    static RYTreeWidgetItem *fixed(const QString &name, int nodeType)
    {
        auto *node = new RYTreeWidgetItem(nullptr);
        node->setObjectName(name);
        node->setText(0, name);
        node->nodeType = nodeType;
        return node;
    }

    static RYTreeWidgetItem *group(QTreeWidgetItem *parent, const QString &name, int id)
    {
        auto *record = new PartnerGroup();
        record->ID = id;
        record->Name = name;
        auto *node = new RYTreeWidgetItem(record);
        node->setObjectName(name);
        node->setText(0, name);
        parent->addChild(node);
        return node;
    }

    // An address record is created even when the address is empty. pB therefore stands for a
    // partner with a blank ID, which is a different case from a partner without any address
    // record.
    static RYTreeWidgetItem *partner(QTreeWidgetItem *parent, const QString &name, int id, const QString &address)
    {
        auto *record = new Partner();
        record->ID = id;
        record->Name = name;
        record->addressRecord = new Relaymo();
        record->addressRecord->Address = address;
        auto *node = new RYTreeWidgetItem(record);
        node->setObjectName(name);
        node->setText(0, name);
        parent->addChild(node);
        return node;
    }

    // Gives null when the node's record is of another class or the node has none, as with the
    // fixed nodes.
    static Partner *partnerOf(RYTreeWidgetItem *node)
    {
        return qobject_cast<Partner *>(node->getDBObject());
    }

    // Walks the tree instead of asking for the selection, so the names come in tree order whatever
    // the order of selecting. The static_cast relies on every item being an RYTreeWidgetItem,
    // which holds because the three builders create nothing else.
    QStringList selectedNames()
    {
        QStringList names;
        for (QTreeWidgetItemIterator it(&tree, QTreeWidgetItemIterator::Selected); *it; ++it)
            names << static_cast<RYTreeWidgetItem *>(*it)->objectName();
        return names;
    }

    // The tree owns its items and deletes them with itself, so the node pointers below are valid
    // only as long as the SampleTree lives.
    RYTreeWidget tree;
    RYTreeWidgetItem *root, *unknown, *pU, *gA, *gA1, *pDeep, *gA2, *gA2x, *pDeeper, *gB, *pB, *p1;
};

// toString() turns an absent row and an empty one into the same empty text. A test that must tell
// them apart has to compare the QVariant itself.
QString stored(const QString &row, const QString &user = QStringLiteral("testuser"))
{
    return FormHelper::getUserSetting(row, user).toString();
}

QStringList names(const QList<Partner *> &partners)
{
    QStringList result;
    for (Partner *partner : partners)
        result << partner->Name;
    return result;
}

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once per row.
// Because this Q_OBJECT class lives in a source file, its moc output is included at the end, after
// the class is defined.
class TestTreeHelper : public QObject
{
    Q_OBJECT

private slots:
    void storeState_writesExpandedAndSelectedInTreeOrder();
    void restoreState_expandsAndSelectsNamedNodes();
    void restoreState_withoutRowsOnlyClearsSelection();
    void restoreState_isPerUser();
    void restoreState_respectsCallersBlocking();
    void unselectAll_isSilent();
    void setFocusOnObject_nodeLeavesOnlyItSelectedAndTellsTheWindow();
    void setFocusOnObject_recordKeepsOthersSelected();
    void setFocusOnObject_partnerIdAndAddress();
    void getFilteredPartnerListFromNode_data();
    void getFilteredPartnerListFromNode();
    void addressLookups();
    void addressLookupsIgnoreWhiteSpace_data();
    void addressLookupsIgnoreWhiteSpace();
    void isChildOf();
    void areSelectedItemsSameDBObjectType_data();
    void areSelectedItemsSameDBObjectType();
    void containsObject();
};

void TestTreeHelper::storeState_writesExpandedAndSelectedInTreeOrder()
{
    WindowFixture fixture;
    SampleTree sample;
    sample.root->setExpanded(true);
    sample.gA2->setExpanded(true);
    sample.gA->setExpanded(true);
    sample.pB->setExpanded(true); // no children: not a node that can be expanded
    sample.p1->setSelected(true);
    sample.gA1->setSelected(true);

    TreeHelper::storeState(&sample.tree);
    // The nodes were expanded as root, gA2, gA but are stored as root, gA, gA2, so tree order
    // decides and not call order. pB is left out because it has no children.
    QCOMPARE(stored(kExpandedRow), QStringLiteral("root,gA,gA2"));
    QCOMPARE(stored(kSelectedRow), QStringLiteral("gA1,p1"));

    // The second store must overwrite the rows of the first one even though there is nothing to
    // name.
    sample.tree.collapseAll();
    sample.tree.clearSelection();
    TreeHelper::storeState(&sample.tree);
    // Empty texts are rows, not absent values: nothing is expanded or selected.
    QCOMPARE(FormHelper::getUserSetting(kExpandedRow, "testuser"), QVariant(QString()));
    QCOMPARE(FormHelper::getUserSetting(kSelectedRow, "testuser"), QVariant(QString()));
}

void TestTreeHelper::restoreState_expandsAndSelectsNamedNodes()
{
    WindowFixture fixture;
    SampleTree sample;
    // The names differ in case from the nodes, and "missing" and "nothing" match no node:
    // restoring ignores case and skips unknown names. gA2x is listed without its parent gA2 and is
    // still expanded.
    FormHelper::setUserSetting(kExpandedRow, "testuser", "ROOT,missing,Ga2x,gA");
    FormHelper::setUserSetting(kSelectedRow, "testuser", "P1,nothing,gb");
    // This earlier state shows the difference between the two rows: the selection is replaced, so
    // pU drops out, while expansion is only added to, so unknown stays open.
    sample.pU->setSelected(true);
    sample.unknown->setExpanded(true);
    // The spies are attached after the preparation above, so they count only what restoreState
    // emits.
    QSignalSpy expanded(&sample.tree, &QTreeWidget::itemExpanded);
    QSignalSpy selection(&sample.tree, &QTreeWidget::itemSelectionChanged);

    TreeHelper::restoreState(&sample.tree);
    QVERIFY(sample.root->isExpanded());
    QVERIFY(sample.gA->isExpanded());
    QVERIFY(sample.gA2x->isExpanded());
    QVERIFY(!sample.gA1->isExpanded());
    QVERIFY(sample.unknown->isExpanded()); // nothing is collapsed
    QCOMPARE(sample.selectedNames(), (QStringList{"gB", "p1"}));
    QCOMPARE(sample.tree.currentItem(), sample.p1);
    // Expanding is silent; the selection reaches the window.
    QCOMPARE(expanded.count(), 0);
    // Only the arrival of a signal is required, not a number, so clearing and selecting may each
    // emit their own.
    QVERIFY(selection.count() > 0);
    QVERIFY(!sample.tree.signalsBlocked());
}

void TestTreeHelper::restoreState_withoutRowsOnlyClearsSelection()
{
    WindowFixture fixture;
    SampleTree sample;
    sample.gA->setExpanded(true);
    sample.p1->setSelected(true);
    // This test writes neither row. Expansion is left as it was, but the selection is cleared all
    // the same, so p1 does not stay selected.
    TreeHelper::restoreState(&sample.tree);
    QVERIFY(sample.gA->isExpanded());
    QVERIFY(!sample.root->isExpanded());
    QCOMPARE(sample.selectedNames(), QStringList());
}

void TestTreeHelper::restoreState_isPerUser()
{
    WindowFixture fixture;
    {
        // The inner block destroys this tree before the next one is built, so its state can reach
        // the later trees only through the stored rows.
        SampleTree sample;
        sample.gB->setExpanded(true);
        sample.pB->setSelected(true);
        TreeHelper::storeState(&sample.tree);
    }
    // A failing check returns from the lambda only. The failure is recorded, but the rest of the
    // test still runs.
    WindowFixture::asUser(QStringLiteral("someoneelse"), []() {
        SampleTree sample;
        TreeHelper::restoreState(&sample.tree);
        QVERIFY(!sample.gB->isExpanded());
        QCOMPARE(sample.selectedNames(), QStringList());
    });
    // A third, fresh tree outside asUser must get back gB and pB, which shows that the other
    // user's restore left the first user's rows intact.
    SampleTree sample;
    TreeHelper::restoreState(&sample.tree);
    QVERIFY(sample.gB->isExpanded());
    QCOMPARE(sample.selectedNames(), QStringList{"pB"});
}

void TestTreeHelper::restoreState_respectsCallersBlocking()
{
    WindowFixture fixture;
    SampleTree sample;
    FormHelper::setUserSetting(kSelectedRow, "testuser", "p1");
    QSignalSpy selection(&sample.tree, &QTreeWidget::itemSelectionChanged);
    {
        BlockSignals block(&sample.tree);
        TreeHelper::restoreState(&sample.tree);
        // restoreState has to put back the blocking state it found. Unblocking unconditionally on
        // its way out would end the caller's block early and fail here.
        QVERIFY(sample.tree.signalsBlocked());
    }
    QCOMPARE(sample.selectedNames(), QStringList{"p1"});
    // The selection did change to p1, yet nothing was emitted, in contrast to the unblocked
    // restore, where the signal must arrive.
    QCOMPARE(selection.count(), 0);
}

void TestTreeHelper::unselectAll_isSilent()
{
    SampleTree sample;
    sample.p1->setSelected(true);
    sample.gA->setSelected(true);
    // Attached after the two nodes are selected, so a count of zero speaks for unselectAll alone.
    QSignalSpy selection(&sample.tree, &QTreeWidget::itemSelectionChanged);
    TreeHelper::unselectAll(&sample.tree);
    QCOMPARE(sample.selectedNames(), QStringList());
    QCOMPARE(selection.count(), 0);
    QVERIFY(!sample.tree.signalsBlocked());
}

void TestTreeHelper::setFocusOnObject_nodeLeavesOnlyItSelectedAndTellsTheWindow()
{
    SampleTree sample;
    sample.p1->setSelected(true);
    sample.gA->setSelected(true);
    QSignalSpy selection(&sample.tree, &QTreeWidget::itemSelectionChanged);

    // The cast picks the overload that takes a tree node; the others take a record, a partner ID
    // or an address. pDeeper lies four levels below root inside collapsed groups and must still
    // become the current item.
    TreeHelper::setFocusOnObject(&sample.tree, static_cast<QTreeWidgetItem *>(sample.pDeeper));
    QCOMPARE(sample.selectedNames(), QStringList{"pDeeper"});
    QCOMPARE(sample.tree.currentItem(), sample.pDeeper);
    QVERIFY(selection.count() > 0);
    QVERIFY(!sample.tree.signalsBlocked());
}

void TestTreeHelper::setFocusOnObject_recordKeepsOthersSelected()
{
    SampleTree sample;
    sample.gB->setSelected(true);
    QSignalSpy selection(&sample.tree, &QTreeWidget::itemSelectionChanged);

    // Partner 1 and group 1 share an ID; only the record's own class counts.
    Partner probe;
    // The probe is a separate object that is not in the tree, so the match must come from class
    // and ID, not from the pointer. ID 1 finds p1 for a Partner and gA for a PartnerGroup.
    probe.ID = 1;
    TreeHelper::setFocusOnObject(&sample.tree, static_cast<DBObjectBase *>(&probe));
    QCOMPARE(sample.selectedNames(), (QStringList{"gB", "p1"}));
    QCOMPARE(sample.tree.currentItem(), sample.p1);

    PartnerGroup groupProbe;
    groupProbe.ID = 1;
    TreeHelper::setFocusOnObject(&sample.tree, static_cast<DBObjectBase *>(&groupProbe));
    QCOMPARE(sample.selectedNames(), (QStringList{"gA", "gB", "p1"}));
    // Unlike the node overload, focusing by record adds to the selection and emits nothing, though
    // two more nodes were selected.
    QCOMPARE(selection.count(), 0);
}

void TestTreeHelper::setFocusOnObject_partnerIdAndAddress()
{
    SampleTree sample;
    QSignalSpy selection(&sample.tree, &QTreeWidget::itemSelectionChanged);
    TreeHelper::setFocusOnObject(&sample.tree, 10);
    QCOMPARE(sample.selectedNames(), QStringList{"pDeep"});
    TreeHelper::setFocusOnObject(&sample.tree, 2); // a group's ID: no partner has it
    // An ID that matches no partner leaves the earlier selection as it was.
    QCOMPARE(sample.selectedNames(), QStringList{"pDeep"});

    // Focusing by ID or address does not deselect other nodes, so pDeep has to be cleared for the
    // next check to show only the new match.
    sample.tree.clearSelection();
    // pDeep with "AB12" comes earlier in the tree, so reaching p1 shows that case counts in the
    // address.
    TreeHelper::setFocusOnObject(&sample.tree, QStringLiteral("ab12"));
    QCOMPARE(sample.selectedNames(), QStringList{"p1"});
    QCOMPARE(sample.tree.currentItem(), sample.p1);
    QCOMPARE(selection.count(), 1); // the test's own clearSelection only
}

void TestTreeHelper::getFilteredPartnerListFromNode_data()
{
    // start and hide hold object names of SampleTree, and expected holds partner names in
    // pre-order.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("hide");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("root without filter: every partner, pre-order")
        << "root" << QStringList{} << QStringList{"pU", "pDeep", "pDeeper", "pB", "p1"};
    // Only gA2 itself gets the hidden flag; its descendants keep their own flags unset. pDeeper,
    // two levels further down, is missing only if the walk stops at a hidden node.
    QTest::newRow("hidden group hides its subtree") << "root" << QStringList{"gA2"}
                                                    << QStringList{"pU", "pDeep", "pB", "p1"};
    QTest::newRow("group with all partners hidden") << "gB" << QStringList{"pB"} << QStringList{};
    QTest::newRow("group three levels deep") << "gA" << QStringList{} << QStringList{"pDeep", "pDeeper"};
    // The start node is not part of its own result, and a partner without children gives an empty
    // list.
    QTest::newRow("partner node itself") << "p1" << QStringList{} << QStringList{};
    // The empty name matches no node, so the test passes a null pointer, which must give an empty
    // list.
    QTest::newRow("null node") << "" << QStringList{} << QStringList{};
}

void TestTreeHelper::getFilteredPartnerListFromNode()
{
    QFETCH(QString, start);
    QFETCH(QStringList, hide);
    QFETCH(QStringList, expected);

    SampleTree sample;
    for (QTreeWidgetItemIterator it(&sample.tree); *it; ++it) {
        if (hide.contains(static_cast<RYTreeWidgetItem *>(*it)->objectName()))
            (*it)->setHidden(true);
    }
    QTreeWidgetItem *node = nullptr;
    // The iterator also visits hidden nodes. Object names are unique in the sample, so at most one
    // node matches and the loop needs no early exit.
    for (QTreeWidgetItemIterator it(&sample.tree); *it; ++it) {
        if (static_cast<RYTreeWidgetItem *>(*it)->objectName() == start)
            node = *it;
    }
    QCOMPARE(names(TreeHelper::getFilteredPartnerListFromNode(node)), expected);
}

void TestTreeHelper::addressLookups()
{
    SampleTree sample;
    // Three probes that must never match: one with a blank address, a null partner, and one that
    // was given no address record. Two blank addresses do not count as equal, or the first would
    // match pB.
    Partner withoutId;
    withoutId.addressRecord = new Relaymo();
    QVERIFY(!TreeHelper::containsPartnerAddress(&sample.tree, &withoutId)); // pB has no ID either
    QVERIFY(!TreeHelper::containsPartnerAddress(&sample.tree, nullptr));
    Partner noRecord;
    QVERIFY(!TreeHelper::containsPartnerAddress(&sample.tree, &noRecord));

    Partner probe;
    probe.addressRecord = new Relaymo();
    probe.addressRecord->Address = QStringLiteral("AB12");
    QVERIFY(TreeHelper::containsPartnerAddress(&sample.tree, &probe));
    // "Ab12" lies between the stored "AB12" and "ab12" and equals neither, so the comparison is
    // exact in case.
    probe.addressRecord->Address = QStringLiteral("Ab12");
    QVERIFY(!TreeHelper::containsPartnerAddress(&sample.tree, &probe));

    // Hidden nodes count; the first in tree order wins.
    sample.gA->setHidden(true);
    // pDeep is found although its ancestor gA is hidden, whereas getFilteredPartnerListFromNode
    // leaves hidden nodes out. The comparison is by pointer: the lookup returns the tree's own
    // record, not a copy.
    QCOMPARE(TreeHelper::getPartnerByAddressFromTree(&sample.tree, "AB12"), SampleTree::partnerOf(sample.pDeep));
    QCOMPARE(TreeHelper::getPartnerByAddressFromTree(&sample.tree, "ab12"), SampleTree::partnerOf(sample.p1));
    QVERIFY(TreeHelper::getPartnerByAddressFromTree(&sample.tree, "nobody") == nullptr);
    // Adds a second "u1" under gB, which comes after pU in tree order, so pU's record must still
    // be the one returned.
    SampleTree::partner(sample.gB, QStringLiteral("second"), 30, QStringLiteral("u1"));
    QCOMPARE(TreeHelper::getPartnerByAddressFromTree(&sample.tree, "u1"), SampleTree::partnerOf(sample.pU));
}

void TestTreeHelper::addressLookupsIgnoreWhiteSpace_data()
{
    // stored is the address given to the node, looked is the address searched for, and found says
    // whether they count as the same.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("looked");
    QTest::addColumn<bool>("found");

    QTest::newRow("blanks in the entry") << "123456789" << "123 456 789" << true;
    // The literal is split after \xA0 because a hex escape takes in every hex digit that follows,
    // so the digits of the ID would otherwise become part of it.
    QTest::newRow("no-break space in the entry") << "123456789" << QString::fromUtf8("123\xC2\xA0" "456789") << true;
    QTest::newRow("no-break space in the stored ID") << QString::fromUtf8("123\xC2\xA0" "456789") << "123456789"
                                                     << true;
    QTest::newRow("em space") << "123456" << QString::fromUtf8("123\xE2\x80\x83" "456") << true;
    QTest::newRow("ideographic space") << "123456" << QString::fromUtf8("\xE3\x80\x80" "123456") << true;
    // The stored ID is a prefix of the one looked for, so the whole text has to match.
    QTest::newRow("another ID") << "123456" << "1234567" << false;
    // Without its white space the entry is empty, just like the stored address. The rule that
    // blank addresses never match must therefore hold after the white space is removed.
    QTest::newRow("entry of spaces only") << "" << QString::fromUtf8("\xC2\xA0 ") << false;
}

void TestTreeHelper::addressLookupsIgnoreWhiteSpace()
{
    // This local variable hides the function stored() from the top of the file within this test.
    QFETCH(QString, stored);
    QFETCH(QString, looked);
    QFETCH(bool, found);

    SampleTree sample;
    // No address in the sample consists of digits, so a match can come only from this added node.
    RYTreeWidgetItem *node = SampleTree::partner(sample.gB, QStringLiteral("probe"), 40, stored);
    Partner entered;
    entered.addressRecord = new Relaymo();
    entered.addressRecord->Address = looked;
    QCOMPARE(TreeHelper::containsPartnerAddress(&sample.tree, &entered), found);
    if (found)
        QCOMPARE(TreeHelper::getPartnerByAddressFromTree(&sample.tree, looked), SampleTree::partnerOf(node));
}

void TestTreeHelper::isChildOf()
{
    SampleTree sample;
    QVERIFY(TreeHelper::isChildOf(sample.pDeeper, sample.gA));
    QVERIFY(TreeHelper::isChildOf(sample.pDeeper, sample.root));
    // A node is not its own child, and the next check shows that the relation does not hold in
    // reverse either. Any depth below the ancestor counts.
    QVERIFY(!TreeHelper::isChildOf(sample.gA, sample.gA));
    QVERIFY(!TreeHelper::isChildOf(sample.gA, sample.pDeeper));
    QVERIFY(!TreeHelper::isChildOf(sample.pB, sample.gA));

    // With a list, one matching ancestor is enough. gB is in the list itself, which does not make
    // it a child, and an empty list matches nothing.
    QVERIFY(TreeHelper::isChildOf(sample.pB, QList<QTreeWidgetItem *>{sample.gA, sample.gB}));
    QVERIFY(!TreeHelper::isChildOf(sample.gB, QList<QTreeWidgetItem *>{sample.gA, sample.gB}));
    QVERIFY(!TreeHelper::isChildOf(sample.pB, QList<QTreeWidgetItem *>{}));
}

void TestTreeHelper::areSelectedItemsSameDBObjectType_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("same");

    // An empty selection counts as uniform, so a caller that needs at least one node has to check
    // for that separately.
    QTest::newRow("nothing") << QStringList{} << true;
    QTest::newRow("one fixed node") << QStringList{"unknown"} << true;
    QTest::newRow("root and a group") << QStringList{"root", "gA"} << false;
    QTest::newRow("three partners") << QStringList{"pU", "pDeep", "p1"} << true;
    QTest::newRow("two groups") << QStringList{"gA1", "gB"} << true;
    QTest::newRow("partner and group") << QStringList{"gB", "p1"} << false;
    // Neither fixed node has a record, yet they count as different kinds. A comparison of record
    // classes alone would treat them as equal; what sets them apart here is nodeType.
    QTest::newRow("both fixed nodes") << QStringList{"root", "unknown"} << false;
}

void TestTreeHelper::areSelectedItemsSameDBObjectType()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, same);
    SampleTree sample;
    for (QTreeWidgetItemIterator it(&sample.tree); *it; ++it) {
        if (selected.contains(static_cast<RYTreeWidgetItem *>(*it)->objectName()))
            (*it)->setSelected(true);
    }
    QCOMPARE(TreeHelper::areSelectedItemsSameDBObjectType(&sample.tree), same);
}

void TestTreeHelper::containsObject()
{
    SampleTree sample;
    Partner partner;
    // The ID counts only together with the class: 11 is partner pDeeper, while 5 belongs to group
    // gB and to no partner, so the same probe fails with it.
    partner.ID = 11;
    QVERIFY(TreeHelper::containsObject(&sample.tree, &partner));
    partner.ID = 5;
    QVERIFY(!TreeHelper::containsObject(&sample.tree, &partner));
    PartnerGroup group;
    group.ID = 5;
    QVERIFY(TreeHelper::containsObject(&sample.tree, &group));
    Relaymo other;
    // ID 1 exists both as a partner and as a group, but no node has a Relaymo as its own record.
    // The sample's address records hang off the partners and are not found as objects of the tree.
    other.ID = 1;
    QVERIFY(!TreeHelper::containsObject(&sample.tree, &other));
}

RYM_WINDOW_TEST_MAIN(TestTreeHelper)
#include "tst_treehelper.moc"

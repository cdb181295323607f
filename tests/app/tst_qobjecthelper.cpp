/*
 * Checks the scope guards BlockSignals and RYWaitCursor, the type comparison
 * QObjectHelper::isTypeOf and the table helper resetSpanForRow. The guard tests open inner scopes
 * and read the state inside and after them, since the guards do part of their work when destroyed.
 * The cursor tests share the application's stack of override cursors, which cleanup empties after
 * each test. The type tests name their objects by Kind in the data rows and let make create them.
 */
#include <memory>

#include <QtTest>

#include <QApplication>
#include <QTableWidget>

#include "Partner.h"
#include "PartnerGroup.h"
#include "qobjecthelper.h"

namespace
{
// A record class derived from another: only the most-derived class counts.
class SpecialPartner : public Partner
{
    Q_OBJECT
};

// Lets a data row name an object by a plain value, so each run creates and owns fresh ones. None
// stands for a null pointer.
enum Kind
{
    None,
    PartnerKind,
    GroupKind,
    SpecialKind,
    PlainKind
};

std::unique_ptr<QObject> make(Kind kind)
{
    // With no default branch, a compiler can warn when a new Kind is not handled here.
    switch (kind) {
    case PartnerKind:
        return std::make_unique<Partner>();
    case GroupKind:
        return std::make_unique<PartnerGroup>();
    case SpecialKind:
        return std::make_unique<SpecialPartner>();
    case PlainKind:
        return std::make_unique<QObject>();
    case None:
        break;
    }
    return nullptr;
}

// Without an override the arrow stands in, so the result cannot tell an empty stack from an
// overriding arrow. Tests for an empty stack ask overrideCursor directly.
Qt::CursorShape shownCursor()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

int overrideDepth()
{
    // Counts the levels by taking them all off.
    int depth = 0;
    // Leaves the stack empty, so a test can call this only as its last look at the cursor.
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        ++depth;
    }
    return depth;
}
} // namespace

// Lets Kind travel as a test data column; it has to stand at global scope and before the first
// use.
Q_DECLARE_METATYPE(Kind)

class TestQObjectHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void blockSignalsWhileAlive();
    void blockSignalsNested();
    void blockSignalsOnBlockedObject();
    void waitCursorLevels();
    void waitCursorRestoreAndSetWait();
    void waitCursorRestoreWithoutSetWaitInsideAnother();
    void waitCursorRestoreOnEmptyStack();
    void isTypeOfTwoObjects_data();
    void isTypeOfTwoObjects();
    void isTypeOfName_data();
    void isTypeOfName();
    void resetSpanWithoutColumns();
    void resetSpanOfFullWidthRow();
};

// Qt Test calls this after each test function, failed ones included, so levels left over do not
// reach the next test.
void TestQObjectHelper::cleanup()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestQObjectHelper::blockSignalsWhileAlive()
{
    QObject object;
    QSignalSpy spy(&object, &QObject::objectNameChanged);
    {
        BlockSignals guard(&object);
        QVERIFY(object.signalsBlocked());
        object.setObjectName(QStringLiteral("quiet"));
        QCOMPARE(spy.count(), 0);
    }
    QVERIFY(!object.signalsBlocked());
    // A new name is needed, because setting the same one again emits nothing. The count of 1 also
    // shows that the blocked change is not delivered late.
    object.setObjectName(QStringLiteral("loud"));
    QCOMPARE(spy.count(), 1);
}

// The inner guard finds the signals already blocked and has to leave them so; unblocking at its
// end would let the outer scope's change through.
void TestQObjectHelper::blockSignalsNested()
{
    QObject object;
    QSignalSpy spy(&object, &QObject::objectNameChanged);
    {
        BlockSignals outer(&object);
        {
            BlockSignals inner(&object);
            object.setObjectName(QStringLiteral("inner"));
        }
        // The outer operation is still changing the object: its signals stay blocked.
        QVERIFY(object.signalsBlocked());
        object.setObjectName(QStringLiteral("outer"));
        QCOMPARE(spy.count(), 0);
    }
    QVERIFY(!object.signalsBlocked());
}

// The block was set by hand before the guard, so the guard's end must restore that state and not
// simply unblock.
void TestQObjectHelper::blockSignalsOnBlockedObject()
{
    QObject object;
    object.blockSignals(true);
    {
        BlockSignals guard(&object);
        QVERIFY(object.signalsBlocked());
    }
    QVERIFY(object.signalsBlocked());
}

void TestQObjectHelper::waitCursorLevels()
{
    QVERIFY(!QApplication::overrideCursor());
    {
        RYWaitCursor outer;
        QCOMPARE(shownCursor(), Qt::WaitCursor);
        {
            RYWaitCursor inner;
            QCOMPARE(shownCursor(), Qt::WaitCursor);
        }
        // The inner operation's end leaves the outer one's wait cursor in place.
        QCOMPARE(shownCursor(), Qt::WaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
}

void TestQObjectHelper::waitCursorRestoreAndSetWait()
{
    // A cursor of its own below the guard tells "the one from before" apart from "none at all".
    QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        RYWaitCursor guard;
        QCOMPARE(shownCursor(), Qt::WaitCursor);
        guard.restore();
        // While a box would be open, the cursor is the one from before the guard.
        QCOMPARE(shownCursor(), Qt::CrossCursor);
        guard.setWait();
        QCOMPARE(shownCursor(), Qt::WaitCursor);
    }
    QCOMPARE(shownCursor(), Qt::CrossCursor);
    // The guard adds a level, restore takes it off, setWait adds it again and the end takes it
    // off: 1, 2, 1, 2, 1.
    QCOMPARE(overrideDepth(), 1);
}

// The levels run 1 for the outer guard, 2 for the inner, 1 after restore and 0 after the inner
// guard's end. The outer guard then ends on an empty stack, where Qt does nothing.
void TestQObjectHelper::waitCursorRestoreWithoutSetWaitInsideAnother()
{
    RYWaitCursor outer;
    {
        RYWaitCursor inner;
        inner.restore();
        QCOMPARE(shownCursor(), Qt::WaitCursor);
    }
    // The inner guard pops one level more at its end: the outer guard's level is gone.
    QVERIFY(!QApplication::overrideCursor());
}

void TestQObjectHelper::waitCursorRestoreOnEmptyStack()
{
    {
        RYWaitCursor guard;
        guard.restore();
        QVERIFY(!QApplication::overrideCursor());
    }
    QVERIFY(!QApplication::overrideCursor());
    QApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
    // The two removals on the empty stack leave no debt behind: a cursor set afterwards counts as
    // exactly one level.
    QCOMPARE(overrideDepth(), 1);
}

// Only the same most-derived class on both sides counts, whichever side holds the subclass. Null
// matches nothing, not even another null.
void TestQObjectHelper::isTypeOfTwoObjects_data()
{
    QTest::addColumn<Kind>("first");
    QTest::addColumn<Kind>("second");
    QTest::addColumn<bool>("expected");

    QTest::newRow("two partners") << PartnerKind << PartnerKind << true;
    QTest::newRow("two groups") << GroupKind << GroupKind << true;
    QTest::newRow("partner and group") << PartnerKind << GroupKind << false;
    QTest::newRow("group and partner") << GroupKind << PartnerKind << false;
    QTest::newRow("subclass and base") << SpecialKind << PartnerKind << false;
    QTest::newRow("base and subclass") << PartnerKind << SpecialKind << false;
    QTest::newRow("two plain objects") << PlainKind << PlainKind << true;
    QTest::newRow("partner and null") << PartnerKind << None << false;
    QTest::newRow("null and partner") << None << PartnerKind << false;
    QTest::newRow("two nulls") << None << None << false;
}

void TestQObjectHelper::isTypeOfTwoObjects()
{
    QFETCH(Kind, first);
    QFETCH(Kind, second);
    QFETCH(bool, expected);

    const std::unique_ptr<QObject> a = make(first);
    const std::unique_ptr<QObject> b = make(second);
    QCOMPARE(QObjectHelper::isTypeOf(a.get(), b.get()), expected);
}

// The name has to equal that of the most-derived class, case included; names of base classes do
// not match. A null object is no match even for an empty name.
void TestQObjectHelper::isTypeOfName_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");

    QTest::newRow("partner as Partner") << PartnerKind << "Partner" << true;
    QTest::newRow("partner as partner") << PartnerKind << "partner" << false;
    QTest::newRow("partner as PartnerGroup") << PartnerKind << "PartnerGroup" << false;
    QTest::newRow("group as PartnerGroup") << GroupKind << "PartnerGroup" << true;
    QTest::newRow("group as Partner") << GroupKind << "Partner" << false;
    QTest::newRow("group as its base") << GroupKind << "DBObjectBase" << false;
    QTest::newRow("subclass as its base") << SpecialKind << "Partner" << false;
    QTest::newRow("subclass as QObject") << SpecialKind << "QObject" << false;
    QTest::newRow("plain object as QObject") << PlainKind << "QObject" << true;
    QTest::newRow("partner as empty") << PartnerKind << "" << false;
    QTest::newRow("null as Partner") << None << "Partner" << false;
    QTest::newRow("null as PartnerGroup") << None << "PartnerGroup" << false;
    QTest::newRow("null as empty") << None << "" << false;
}

void TestQObjectHelper::isTypeOfName()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(bool, expected);

    const std::unique_ptr<QObject> object = make(kind);
    QCOMPARE(QObjectHelper::isTypeOf(object.get(), name), expected);
}

void TestQObjectHelper::resetSpanWithoutColumns()
{
    QTableWidget table(3, 0);
    TableHelper::resetSpanForRow(&table, 1);
    // A null table has to be passed over without a crash, like the table with no columns above.
    TableHelper::resetSpanForRow(nullptr, 1);
    QCOMPARE(table.columnCount(), 0);
    QCOMPARE(table.rowCount(), 3);
}

void TestQObjectHelper::resetSpanOfFullWidthRow()
{
    QTableWidget table(4, 5);
    table.setSpan(1, 0, 1, 5);
    table.setSpan(3, 1, 1, 3);
    // Shows that the span was really there, so the values of 1 further down are the work of the
    // reset.
    QCOMPARE(table.columnSpan(1, 0), 5);

    TableHelper::resetSpanForRow(&table, 1);
    // Cells that the span had covered are asked as well, since each has to stand on its own again.
    for (int column = 0; column < table.columnCount(); ++column) {
        QCOMPARE(table.columnSpan(1, column), 1);
        QCOMPARE(table.rowSpan(1, column), 1);
    }
    // Other rows keep theirs.
    QCOMPARE(table.columnSpan(3, 1), 3);
}

QTEST_MAIN(TestQObjectHelper)
#include "tst_qobjecthelper.moc"

/*
 * Exercises how FormHelper keeps per-user settings in the UserSetting table, and how window
 * geometry is saved to and restored from rows named after the window's class. Tests that touch the
 * table build a local RecordDatabase first, and the free helpers then reach the table through
 * static calls, so that object has to be alive when they run. Stored results are mostly checked
 * with plain SQL instead of FormHelper's own reads. The later tests hold a lock from a second
 * connection to see what geometry calls do when the database is busy.
 */
#include <QtTest>
#include <QElapsedTimer>
#include <QWidget>

#include "DBAction.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "FormHelper.h"
#include "RecordRows.h"
#include "SqliteFile.h"

// A window class of its own, so that its rows carry its class name.
class GeometryProbe : public QWidget
{
    Q_OBJECT
};

namespace
{

// storeState and restoreState take no user, so the geometry tests depend on them working under
// this same name: rows written here by default are the ones they are expected to find.
const QString kUser = QStringLiteral("testuser");

// Goes to the column directly, so that a mistake in FormHelper's reading cannot cover up one in
// its writing. The result is always text, which means it shows what was stored but not the type it
// was set with.
QString valueOf(const QString &name, const QString &user = kUser)
{
    return RecordDatabase::scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=:name AND UserName=:user"),
                                  {{"name", name}, {"user", user}})
        .toString();
}

// A write that replaces a row gives it a new UniqueID, so comparing this before and after a call
// tells a rewritten row from an untouched one, even where the value is the same.
QString uuidOf(const QString &name, const QString &user = kUser)
{
    return RecordDatabase::scalar(
               QStringLiteral("SELECT UniqueID FROM UserSetting WHERE Name=:name AND UserName=:user"),
               {{"name", name}, {"user", user}})
        .toString();
}

// The prefix goes into a LIKE pattern, so a % or _ in it would act as a wildcard. Callers end it
// with the dot, as in "GeometryProbe.", to keep out classes whose names merely begin the same way.
int rowsOf(const QString &prefix)
{
    return RecordDatabase::count(QStringLiteral("UserSetting"), QStringLiteral("Name LIKE :prefix"),
                                 {{"prefix", prefix + QLatin1Char('%')}});
}

// Keys are given without the class name: "Width" is stored as "GeometryProbe.Width". Values may be
// typed or text, since both false and "false" end up as the text "false".
void storeRows(const QVariantMap &rows, const QString &user = kUser)
{
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        FormHelper::setUserSetting(QStringLiteral("GeometryProbe.") + it.key(), user, it.value());
}

// Where restoreState leaves a window it is given at 123x77 on (11, 22).
struct Outcome
{
    QSize size;
    QPoint position;
    bool maximized;
};

// The starting geometry differs from those the tests store, so getting 123x77 at (11, 22) back
// means that nothing was applied. An empty map stores nothing and so stands for a user without
// rows.
Outcome restoredFrom(const QVariantMap &rows)
{
    storeRows(rows);
    GeometryProbe probe;
    probe.resize(123, 77);
    probe.move(11, 22);
    FormHelper::restoreState(&probe);
    return {probe.size(), probe.pos(), probe.isMaximized()};
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data runs before
// the test of the same name and fills a table, and the test then runs once for each row of it. One
// object serves the whole run, so tests keep their state in locals.
class TestFormHelper : public QObject
{
    Q_OBJECT

private slots:
    void missingValueIsTheIntegerZero();
    void valuesAreStoredAsText_data();
    void valuesAreStoredAsText();
    void setTwiceLeavesOneRowWithANewUuid();
    void valuesBelongToOneUser();
    void readReportsAFailedStatement();
    void refusedWriteKeepsTheStoredRow_data();
    void refusedWriteKeepsTheStoredRow();
    void isAbsent_data();
    void isAbsent();
    void storeNormalWindow();
    void storeMaximizedWindowWritesOnlyMaximized();
    void restore_data();
    void restore();
    void restoreMaximized();
    void geometryIsPerUser();
    void roundTrip();
    void geometryUnderTheLock_givesUpAtOnceAndLeavesTheActionAlone_data();
    void geometryUnderTheLock_givesUpAtOnceAndLeavesTheActionAlone();
    void geometryNotRead_isNotStoredOverTheStoredOne();
};

void TestFormHelper::missingValueIsTheIntegerZero()
{
    RecordDatabase db;
    const QVariant value = FormHelper::getUserSetting(QStringLiteral("Nothing.Here"), kUser);
    // The type is checked as well, because toInt() would also give 0 for an invalid QVariant or
    // for the text "0".
    QCOMPARE(value.typeId(), int(QMetaType::Int));
    QCOMPARE(value.toInt(), 0);
    QVERIFY(FormHelper::isAbsent(value));
}

// Booleans have to be stored as words: a false written as "0" would be taken by isAbsent for a
// missing value.
void TestFormHelper::valuesAreStoredAsText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("true") << QVariant(true) << "true";
    QTest::newRow("false") << QVariant(false) << "false";
    QTest::newRow("integer") << QVariant(640) << "640";
    QTest::newRow("negative") << QVariant(-8) << "-8";
    QTest::newRow("text") << QVariant("a,b,c") << "a,b,c";
}

void TestFormHelper::valuesAreStoredAsText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    RecordDatabase db;
    FormHelper::setUserSetting(QStringLiteral("Some.Value"), kUser, value);
    QCOMPARE(valueOf(QStringLiteral("Some.Value")), text);
    QCOMPARE(FormHelper::getUserSetting(QStringLiteral("Some.Value"), kUser).toString(), text);
}

void TestFormHelper::setTwiceLeavesOneRowWithANewUuid()
{
    RecordDatabase db;
    FormHelper::setUserSetting(QStringLiteral("Some.Value"), kUser, 1);
    // Has to be read before the second write, which replaces the row and its identifier.
    const QString firstUuid = uuidOf(QStringLiteral("Some.Value"));
    FormHelper::setUserSetting(QStringLiteral("Some.Value"), kUser, 2);
    QCOMPARE(db.count(QStringLiteral("UserSetting"), QStringLiteral("Name='Some.Value'")), 1);
    QCOMPARE(valueOf(QStringLiteral("Some.Value")), QStringLiteral("2"));
    const QString secondUuid = uuidOf(QStringLiteral("Some.Value"));
    QVERIFY(secondUuid != firstUuid);
    // fromString gives a null QUuid for malformed text, so this checks the format. It accepts text
    // with or without braces, which is why the opening brace is checked separately.
    QVERIFY(!QUuid::fromString(secondUuid).isNull());
    QVERIFY(secondUuid.startsWith(QLatin1Char('{')));
}

void TestFormHelper::valuesBelongToOneUser()
{
    RecordDatabase db;
    FormHelper::setUserSetting(QStringLiteral("Some.Value"), QStringLiteral("alice"), QStringLiteral("a"));
    FormHelper::setUserSetting(QStringLiteral("Some.Value"), QStringLiteral("bob"), QStringLiteral("b"));
    QCOMPARE(FormHelper::getUserSetting(QStringLiteral("Some.Value"), QStringLiteral("alice")).toString(),
             QStringLiteral("a"));
    QCOMPARE(FormHelper::getUserSetting(QStringLiteral("Some.Value"), QStringLiteral("bob")).toString(),
             QStringLiteral("b"));
    // Two rows of this name exist by now, so a lookup that ignored the user would return one of
    // them here.
    QVERIFY(FormHelper::isAbsent(FormHelper::getUserSetting(QStringLiteral("Some.Value"), QStringLiteral("carol"))));
}

// A missing row and a failed statement both give an absent value; only the ok flag tells them
// apart. It is true for "Other.Value", which has no row, and false once the table is gone.
void TestFormHelper::readReportsAFailedStatement()
{
    RecordDatabase db;
    FormHelper::setUserSetting(QStringLiteral("Some.Value"), kUser, 5);
    bool ok = false;
    QCOMPARE(FormHelper::readUserSetting(QStringLiteral("Some.Value"), kUser, &ok).toString(), QStringLiteral("5"));
    QVERIFY(ok);
    FormHelper::readUserSetting(QStringLiteral("Other.Value"), kUser, &ok);
    QVERIFY(ok);

    QCOMPARE(db.exec(QStringLiteral("DROP TABLE UserSetting")), 0);
    // ok is still true from the read before, so finding it false shows that the failing call
    // itself cleared it.
    const QVariant failed = FormHelper::readUserSetting(QStringLiteral("Some.Value"), kUser, &ok);
    QVERIFY(!ok);
    QVERIFY(FormHelper::isAbsent(failed));
    QVERIFY(FormHelper::isAbsent(FormHelper::getUserSetting(QStringLiteral("Some.Value"), kUser)));
    QVERIFY(!FormHelper::writeUserSetting(QStringLiteral("Some.Value"), kUser, 6));
    QVERIFY(TestProfile::readFile(db.profile.logFile()).contains(QStringLiteral("FormHelper: ")));
}

void TestFormHelper::refusedWriteKeepsTheStoredRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("insideTransaction");

    QTest::newRow("administrator digest") << "Manager.AdminPwd" << false;
    QTest::newRow("login flag") << "Manager.UseLogin" << false;
    QTest::newRow("login flag inside the caller's transaction") << "Manager.UseLogin" << true;
}

// Replacing a value is a delete followed by an insert. RAISE(ABORT) undoes only the refused
// insert, not the delete before it, so the old row survives only if the transaction around both is
// rolled back.
void TestFormHelper::refusedWriteKeepsTheStoredRow()
{
    QFETCH(QString, name);
    QFETCH(bool, insideTransaction);
    RecordDatabase db;
    const QString all = QStringLiteral("All");
    // Both rows must be in place before the trigger exists, as it would refuse this insert too.
    // The trigger's WHEN clause names one setting, so writes to "Other.Value" still go through
    // afterwards.
    QVERIFY(FormHelper::setUserSetting(name, all, QStringLiteral("stored")));
    QVERIFY(FormHelper::setUserSetting(QStringLiteral("Other.Value"), all, QStringLiteral("before")));
    // The delete goes through; the insert that should follow it is refused.
    QCOMPARE(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON UserSetting WHEN NEW.Name = '%1' "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(name)),
             0);
    if (insideTransaction) {
        // The block ends the transaction before the table is read below. The write to
        // "Other.Value" succeeds at first and is lost only because the next one fails, which is
        // what makes its value "before" again.
        DBTransaction transaction;
        QVERIFY(FormHelper::setUserSetting(QStringLiteral("Other.Value"), all, QStringLiteral("after")));
        QVERIFY(!FormHelper::setUserSetting(name, all, QStringLiteral("new")));
        QVERIFY(!transaction.succeeded());
    } else {
        QVERIFY(!FormHelper::setUserSetting(name, all, QStringLiteral("new")));
    }
    QCOMPARE(valueOf(name, all), QStringLiteral("stored"));
    QCOMPARE(db.count(QStringLiteral("UserSetting"), QStringLiteral("Name=:name"), {{"name", name}}), 1);
    // A failure rolls back the caller's whole transaction, the earlier write with it.
    QCOMPARE(valueOf(QStringLiteral("Other.Value"), all), QStringLiteral("before"));
    QVERIFY(TestProfile::readFile(db.profile.logFile()).contains(QStringLiteral("refused")));
}

// What counts is the text "0", not the numeric value: "00", "", "false" and "abc" would all
// convert to the integer 0, yet they are values that someone stored.
void TestFormHelper::isAbsent_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("absent");

    QTest::newRow("integer 0") << QVariant(0) << true;
    QTest::newRow("text 0") << QVariant("0") << true;
    QTest::newRow("integer 1") << QVariant(1) << false;
    QTest::newRow("text 1") << QVariant("1") << false;
    QTest::newRow("text 00") << QVariant("00") << false;
    QTest::newRow("empty text") << QVariant("") << false;
    QTest::newRow("text false") << QVariant("false") << false;
    QTest::newRow("word") << QVariant("abc") << false;
}

void TestFormHelper::isAbsent()
{
    QFETCH(QVariant, value);
    QFETCH(bool, absent);
    QCOMPARE(FormHelper::isAbsent(value), absent);
}

void TestFormHelper::storeNormalWindow()
{
    RecordDatabase db;
    GeometryProbe probe;
    probe.resize(640, 480);
    // Left is 0 on purpose. A missing row also reads as 0, so the test looks for the text "0" in
    // the column and for all five rows.
    probe.move(0, 35);
    FormHelper::storeState(&probe);

    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Maximized")), QStringLiteral("false"));
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Height")), QStringLiteral("480"));
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Width")), QStringLiteral("640"));
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Top")), QStringLiteral("35"));
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Left")), QStringLiteral("0"));
    QCOMPARE(rowsOf(QStringLiteral("GeometryProbe.")), 5);
}

void TestFormHelper::storeMaximizedWindowWritesOnlyMaximized()
{
    RecordDatabase db;
    storeRows({{"Maximized", false}, {"Height", 480}, {"Width", 640}, {"Top", 35}, {"Left", 12}});
    // Both identifiers are taken before storeState, so that afterwards Maximized can be shown to
    // have been rewritten and Height not.
    const QString heightUuid = uuidOf(QStringLiteral("GeometryProbe.Height"));
    const QString maximizedUuid = uuidOf(QStringLiteral("GeometryProbe.Maximized"));

    GeometryProbe probe;
    probe.showMaximized();
    QVERIFY(probe.isMaximized());
    FormHelper::storeState(&probe);

    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Maximized")), QStringLiteral("true"));
    QVERIFY(uuidOf(QStringLiteral("GeometryProbe.Maximized")) != maximizedUuid);
    // The last normal geometry stays as it was, untouched.
    QCOMPARE(uuidOf(QStringLiteral("GeometryProbe.Height")), heightUuid);
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Height")), QStringLiteral("480"));
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Left")), QStringLiteral("12"));
    QCOMPARE(rowsOf(QStringLiteral("GeometryProbe.")), 5);
}

// Geometry is applied only if Maximized is present and both height and width are nonzero; top and
// left merely fall back to 0. With height 300, width 400 and no position rows the window goes to
// 400x300 at (0, 0), whereas a missing width leaves it at 123x77 on (11, 22).
void TestFormHelper::restore_data()
{
    QTest::addColumn<QVariantMap>("rows");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");

    // These must match the size and position that restoredFrom gives the probe.
    const QSize defaultSize(123, 77);
    const QPoint defaultPosition(11, 22);
    QTest::newRow("no rows") << QVariantMap() << defaultSize << defaultPosition;
    QTest::newRow("stored geometry")
        << QVariantMap{{"Maximized", "false"}, {"Height", "300"}, {"Width", "400"}, {"Top", "50"}, {"Left", "60"}}
        << QSize(400, 300) << QPoint(60, 50);
    QTest::newRow("left 0 is applied")
        << QVariantMap{{"Maximized", "false"}, {"Height", "300"}, {"Width", "400"}, {"Top", "50"}, {"Left", "0"}}
        << QSize(400, 300) << QPoint(0, 50);
    QTest::newRow("missing top and left read as 0")
        << QVariantMap{{"Maximized", "false"}, {"Height", "300"}, {"Width", "400"}} << QSize(400, 300) << QPoint(0, 0);
    QTest::newRow("height 0 leaves the geometry")
        << QVariantMap{{"Maximized", "false"}, {"Height", "0"}, {"Width", "400"}, {"Top", "50"}, {"Left", "60"}}
        << defaultSize << defaultPosition;
    QTest::newRow("missing width leaves the geometry")
        << QVariantMap{{"Maximized", "false"}, {"Height", "300"}, {"Top", "50"}, {"Left", "60"}} << defaultSize
        << defaultPosition;
    QTest::newRow("no maximized row leaves the geometry")
        << QVariantMap{{"Height", "300"}, {"Width", "400"}, {"Top", "50"}, {"Left", "60"}} << defaultSize
        << defaultPosition;
    // The other four rows are complete, but "0" is absent by isAbsent's rule, so this ends like
    // the row above.
    QTest::newRow("maximized 0 counts as absent")
        << QVariantMap{{"Maximized", "0"}, {"Height", "300"}, {"Width", "400"}, {"Top", "50"}, {"Left", "60"}}
        << defaultSize << defaultPosition;
    // "abc" converts to 0, so only the top edge is affected: the position becomes (60, 0) and the
    // size is still applied.
    QTest::newRow("text where a number is expected reads 0")
        << QVariantMap{{"Maximized", "false"}, {"Height", "300"}, {"Width", "400"}, {"Top", "abc"}, {"Left", "60"}}
        << QSize(400, 300) << QPoint(60, 0);
}

void TestFormHelper::restore()
{
    QFETCH(QVariantMap, rows);
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    RecordDatabase db;
    const Outcome outcome = restoredFrom(rows);
    QCOMPARE(outcome.size, size);
    QCOMPARE(outcome.position, position);
    QVERIFY(!outcome.maximized);
}

void TestFormHelper::restoreMaximized()
{
    RecordDatabase db;
    const Outcome outcome =
        restoredFrom({{"Maximized", "true"}, {"Height", "300"}, {"Width", "400"}, {"Top", "50"}, {"Left", "60"}});
    // Size and position are not compared, since those of a maximized window depend on the screen.
    QVERIFY(outcome.maximized);
}

void TestFormHelper::geometryIsPerUser()
{
    RecordDatabase db;
    {
        GeometryProbe probe;
        probe.resize(640, 480);
        probe.move(30, 40);
        FormHelper::storeState(&probe);
    }
    QCOMPARE(db.count(QStringLiteral("UserSetting"), QStringLiteral("UserName='testuser' AND Name LIKE 'Geometry%'")),
             5);

    // restoreState has no user parameter, so the test becomes someone else through the
    // environment. The five rows of testuser are still in the table, and the probe must keep its
    // own geometry in spite of them.
    qputenv("LOGNAME", "otheruser");
    GeometryProbe probe;
    probe.resize(123, 77);
    probe.move(11, 22);
    FormHelper::restoreState(&probe);
    QCOMPARE(probe.size(), QSize(123, 77));
    QCOMPARE(probe.pos(), QPoint(11, 22));
}

void TestFormHelper::roundTrip()
{
    RecordDatabase db;
    {
        GeometryProbe probe;
        probe.resize(512, 384);
        probe.move(0, 0);
        FormHelper::storeState(&probe);
    }
    // Starts from another size and position, so that matching the first window can only come from
    // the stored rows.
    GeometryProbe probe;
    probe.resize(100, 100);
    probe.move(70, 80);
    FormHelper::restoreState(&probe);
    QCOMPARE(probe.size(), QSize(512, 384));
    QCOMPARE(probe.pos(), QPoint(0, 0));
}

// Opening or closing a window inside a user's action: its geometry is worth no wait, so it gives up at once on another
// user's lock as a timer's turn does, and the action has not met the lock for it (what it runs next waits as usual).
void TestFormHelper::geometryUnderTheLock_givesUpAtOnceAndLeavesTheActionAlone_data()
{
    QTest::addColumn<bool>("closing");
    QTest::newRow("window opening") << false;
    QTest::newRow("window closing") << true;
}

// The second connection's exclusive lock keeps the program's own connection from the table. The
// log check shows that the lock was really met; without it, a quick return could just mean that
// nothing was tried.
void TestFormHelper::geometryUnderTheLock_givesUpAtOnceAndLeavesTheActionAlone()
{
    QFETCH(bool, closing);
    RecordDatabase db;
    // Stored before the lock is taken, and different from the probe's 123x77. When opening, an
    // unchanged probe shows that nothing was applied; when closing, a stored width still at 400
    // shows that nothing was written.
    storeRows({{"Maximized", false}, {"Height", 300}, {"Width", 400}, {"Top", 5}, {"Left", 6}});
    GeometryProbe probe;
    probe.resize(123, 77);
    SqliteFile colleague(DBObjectManager::current()->getDB().databaseName());
    QVERIFY(colleague.exec(QStringLiteral("BEGIN EXCLUSIVE")));

    // The limit checked below is half of one full wait, so even a single statement that waited for
    // the lock would exceed it.
    QElapsedTimer clock;
    clock.start();
    {
        // metLock and waitsOnLocks are asked while this action is still open, since the point is
        // that the geometry call leaves the state of the surrounding action unchanged.
        const DBAction action;
        if (closing)
            FormHelper::storeState(&probe);
        else
            FormHelper::restoreState(&probe);
        QVERIFY(!DBAction::metLock());
        QVERIFY(DBAction::waitsOnLocks());
    }
    // SQLite's wait for the lock is 10 s.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // The lock has to go before valueOf reads the table at the end.
    QVERIFY(colleague.exec(QStringLiteral("ROLLBACK")));
    const QString log = TestProfile::readFile(db.profile.logFile());
    QVERIFY2(log.contains(QStringLiteral("another user's lock holds this back")), qPrintable(log));
    QCOMPARE(probe.size(), QSize(123, 77));
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Width")), QStringLiteral("400"));
}

// A window that could not read its geometry when it opened shows the default one: stored when it closes, that would
// replace the user's geometry.
void TestFormHelper::geometryNotRead_isNotStoredOverTheStoredOne()
{
    RecordDatabase db;
    storeRows({{"Maximized", false}, {"Height", 300}, {"Width", 400}, {"Top", 5}, {"Left", 6}});
    // Declared outside the block because the same window must fail to read and later be stored.
    // The second probe below has the same class and does store, so the failed read has to count
    // against the one window, not its class.
    GeometryProbe unread;
    {
        SqliteFile colleague(DBObjectManager::current()->getDB().databaseName());
        QVERIFY(colleague.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        FormHelper::restoreState(&unread);
        // Released before storeState, so that the lock cannot be the reason why nothing is
        // written.
        QVERIFY(colleague.exec(QStringLiteral("ROLLBACK")));
    }
    // Neither number matches the stored 400x300, so a write would show in both rows.
    unread.resize(640, 480);
    FormHelper::storeState(&unread);
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Width")), QStringLiteral("400"));
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Height")), QStringLiteral("300"));

    // A window that read it stores what it shows.
    GeometryProbe read;
    FormHelper::restoreState(&read);
    QCOMPARE(read.size(), QSize(400, 300));
    read.resize(640, 480);
    FormHelper::storeState(&read);
    QCOMPARE(valueOf(QStringLiteral("GeometryProbe.Width")), QStringLiteral("640"));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestFormHelper)
#include "tst_formhelper.moc"

#include <QtTest>

#include <algorithm>
#include <memory>

#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "LaunchFixture.h"
#include "OptionsTab.h"
#include "PaneEditsFixture.h"
#include "RYManager.h"
#include "ScriptedSeams.h"
#include "Seams.h"
#include "TreeFixture.h"
#include "WindowFixture.h"
#include "WindowTestMain.h"

namespace
{

// How long a box or dialog stays on the screen, as a person reads it; longer than the window's selection delay, so
// that a timer that was pending when it opened comes due while it is open.
const int kReadingMs = 300;
const QString kGroupName = QStringLiteral("Suppliers");

// Keys a user types without waiting to see where they land: each goes, at its time, to whatever has the focus then,
// a box included. "\n" is Return.
class TypeAhead
{
public:
    TypeAhead(const QString &text, int startMs, int intervalMs)
    {
        for (int i = 0; i < text.size(); ++i) {
            const QChar character = text.at(i);
            QTimer::singleShot(startMs + i * intervalMs, &context, [this, character]() {
                // A window that a modal box blocks gets no keys; the box, once shown, gets them.
                QWidget *modal = QApplication::activeModalWidget();
                QWidget *target = modal ? (modal->focusWidget() ? modal->focusWidget() : modal)
                                        : QApplication::focusWidget();
                if (target) {
                    if (character == QLatin1Char('\n'))
                        QTest::keyClick(target, Qt::Key_Return);
                    else
                        QTest::keyClick(target, character.toLatin1());
                }
                ++typed;
            });
        }
        total = int(text.size());
    }

    bool done() const
    {
        return typed == total;
    }

private:
    QObject context;
    int typed = 0;
    int total = 0;
};

// A right click on a node, then a click on an entry of the context menu it opens.
void chooseFromContextMenu(QTreeWidget *tree, QTreeWidgetItem *node, const QString &entry)
{
    clickNode(tree, node, Qt::RightButton);
    // The window system follows a right click with a request for the context menu; a click made here comes without.
    const QPoint point = centreOf(tree, node);
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, tree->viewport()->mapToGlobal(point));
    QApplication::sendEvent(tree->viewport(), &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction *action : menu->actions()) {
        if (action->text() == entry) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry ") + entry));
}

// Clicks the entry of the menu that is open now; false when none is open or it has no such entry.
bool clickOpenMenuEntry(const QString &entry)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    const QList<QAction *> actions = menu->actions();
    const auto found = std::find_if(actions.cbegin(), actions.cend(), [&](QAction *a) { return a->text() == entry; });
    if (found != actions.cend())
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*found).center());
    // A click on a disabled entry leaves the menu open, which the user then closes.
    if (QApplication::activePopupWidget() == menu)
        menu->close();
    return found != actions.cend();
}

// A click on the toolbar's New button, whose menu runs a loop of its own, then on an entry of that menu; false when
// no menu opened.
bool chooseFromNewButton(RYManager &window, const QString &entry)
{
    bool chosen = false;
    QTimer waitForMenu;
    QObject::connect(&waitForMenu, &QTimer::timeout, [&] {
        if (QApplication::activePopupWidget()) {
            waitForMenu.stop();
            chosen = clickOpenMenuEntry(entry);
        }
    });
    waitForMenu.start(10);
    QTest::mouseClick(window.form().newToolbarButton, Qt::LeftButton);
    return QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }) && chosen;
}

// A click on a menu of the menu bar, then on one of its entries.
bool chooseFromMenuBar(RYManager &window, QMenu *menu, const QString &entry)
{
    QMenuBar *bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return clickOpenMenuEntry(entry);
}

int launches(const TestProfile &profile)
{
    return logLinesWith(profile.logFile(), QStringLiteral("QProcess: '"));
}

// The new-partner dialog filled in and confirmed.
int enterCarol(QDialog &dialog)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditAlias"))->setText(QStringLiteral("Carol"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPartnerID"))->setText(QStringLiteral("4711"));
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxPartnerID"))->setChecked(false);
    dialog.findChild<QPushButton *>(QStringLiteral("buttonOK"))->click();
    return dialog.result();
}

// What the tree's actions can have changed.
struct TreeActionTrace
{
    int partners = 0;
    int carolsGroup = 0;
    int groups = 0;
    int newGroupsParent = 0;
    int annasGroup = 0;
    int bobDeleted = 0;
    int launches = 0;

    TreeActionTrace(const TreeFixture::Ids &ids, const TestProfile &profile)
    {
        const auto value = [](const char *statement) {
            return MainConnection::scalar(QString::fromLatin1(statement)).toInt();
        };
        partners = value("SELECT COUNT(*) FROM Partner");
        carolsGroup = value("SELECT PartnerGroup_ID FROM Partner WHERE Name='Carol'");
        groups = value("SELECT COUNT(*) FROM PartnerGroup");
        newGroupsParent = value("SELECT ParentGroup_ID FROM PartnerGroup WHERE Name='New group'");
        annasGroup = TreeRecords::column("Partner", "PartnerGroup_ID", ids.anna).toInt();
        bobDeleted = TreeRecords::column("Partner", "IsDeleted", ids.bob).toInt();
        launches = ::launches(profile);
    }

    // All of it in one line, so that a test compares all of it at once.
    QString text() const
    {
        return QStringLiteral("partners %1, Carol in group %2, groups %3, new group in group %4, Anna in group %5, "
                              "Bob deleted %6, launches %7")
            .arg(partners)
            .arg(carolsGroup)
            .arg(groups)
            .arg(newGroupsParent)
            .arg(annasGroup)
            .arg(bobDeleted)
            .arg(launches);
    }
};

} // namespace

// An action taken right after a click on another node, before the window has handed that selection to the detail
// pane: the pending selection settles first, and when the pane cannot store its edits, the action stops at that one
// message, with the tree back on the pane's node.
class TestRYManagerSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void actionRightAfterAClick_data();
    void actionRightAfterAClick();
    void actionRightAfterAClick_storedEditsLetItGoOn_data();
    void actionRightAfterAClick_storedEditsLetItGoOn();
    void shortcutRightAfterAClick_data();
    void shortcutRightAfterAClick();
    void editingKeysInTheFilterRightAfterAClick_data();
    void editingKeysInTheFilterRightAfterAClick();
    void rename_boxTakingTheFocusStoresNoName();
    void timersWaitWhileTheUserIsAsked();
};

void TestRYManagerSelection::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestRYManagerSelection::actionRightAfterAClick_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    const QString taken = QStringLiteral("taken");
    QTest::newRow("Delete after a click on another partner") << "delete" << taken << kTakenMessage;
    QTest::newRow("Delete after Down") << "down delete" << taken << kTakenMessage;
    QTest::newRow("Delete after a click, another user holds the lock")
        << "delete" << QStringLiteral("locked") << kLockedMessage;
    QTest::newRow("F2 after a click on a group, the name typed ahead") << "rename" << taken << kTakenMessage;
    QTest::newRow("context menu New group, the name typed ahead") << "new group" << taken << kTakenMessage;
    QTest::newRow("double click on another partner") << "double click" << taken << kTakenMessage;
    QTest::newRow("toolbar Connect after a click") << "connect" << taken << kTakenMessage;
    QTest::newRow("the pane's Connections tab after a click") << "tab" << taken << kTakenMessage;
    QTest::newRow("context menu New partner") << "new partner" << taken << kTakenMessage;
    QTest::newRow("Ctrl+X after a click") << "cut" << taken << kTakenMessage;
    QTest::newRow("context menu Add to favorites") << "favorite" << taken << kTakenMessage;
    QTest::newRow("a filter typed ahead after a click") << "filter" << taken << kTakenMessage;
    QTest::newRow("the window closed after a click, kept open") << "close" << taken << kTakenMessage;
}

void TestRYManagerSelection::actionRightAfterAClick()
{
    QFETCH(QString, road);
    QFETCH(QString, cause);
    QFETCH(QString, message);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    const LaunchFixture::StandInReaper reaper(fixture.profile);
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    QTreeWidget *tree = treeOf(window);
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("dup2"));
    QVERIFY(pane);
    RYTreeWidgetItem *anna = pane->shownItem();
    Ui_OptionsPartnerClass &editor = pane->form().widgetPartner->form();
    std::unique_ptr<SqliteFile> colleague = refuseTheStore(cause, editor);
    RYTreeWidgetItem *bob = TreeDump::findNode(tree, QStringLiteral("Bob (987654321)"));
    RYTreeWidgetItem *group = TreeDump::findNode(tree, kGroupName);
    const int groupsBefore = MainConnection::scalar(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup")).toInt();
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    ScriptedSeams::answerDialogs(nullptr);
    ScriptedSeams::readFor(kReadingMs);

    std::unique_ptr<TypeAhead> keys;
    if (road == QLatin1String("delete")) {
        clickNode(tree, bob);
        QTest::keyClick(tree, Qt::Key_Delete);
    } else if (road == QLatin1String("down delete")) {
        clickNode(tree, anna);
        QTest::keyClick(tree, Qt::Key_Down);
        QTest::keyClick(tree, Qt::Key_Delete);
    } else if (road == QLatin1String("rename")) {
        clickNode(tree, group);
        // Typed from the moment F2 is pressed, whatever opens on it.
        keys = std::make_unique<TypeAhead>(QStringLiteral("Clients\n"), 10, 30);
        QTest::keyClick(tree, Qt::Key_F2);
    } else if (road == QLatin1String("new group")) {
        keys = std::make_unique<TypeAhead>(QStringLiteral("Clients\n"), 10, 30);
        chooseFromContextMenu(tree, group, QStringLiteral("New group..."));
    } else if (road == QLatin1String("double click")) {
        // A double click as the window system gives it: a click, then the second press as a double click.
        clickNode(tree, bob);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centreOf(tree, bob));
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, centreOf(tree, bob));
    } else if (road == QLatin1String("connect")) {
        clickNode(tree, bob);
        QTest::mouseClick(window.form().connectToolbarButton, Qt::LeftButton);
    } else if (road == QLatin1String("tab")) {
        clickNode(tree, bob);
        QTabBar *tabs = pane->tabs()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(pane->tabs()->indexOf(pane->form().tab_connections)).center());
    } else if (road == QLatin1String("new partner")) {
        chooseFromContextMenu(tree, group, QStringLiteral("New partner..."));
    } else if (road == QLatin1String("cut")) {
        clickNode(tree, bob);
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_X));
    } else if (road == QLatin1String("favorite")) {
        chooseFromContextMenu(tree, bob, QStringLiteral("Add to favorites"));
    } else if (road == QLatin1String("filter")) {
        clickNode(tree, bob);
        QTest::mouseClick(filterField(window), Qt::LeftButton);
        keys = std::make_unique<TypeAhead>(QStringLiteral("Schmidt"), 10, 25);
    } else if (road == QLatin1String("close")) {
        clickNode(tree, bob);
        window.close();
        QVERIFY(window.isVisible());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!keys || keys->done(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!timerWithInterval(window, 200)->isActive() && !timerWithInterval(window, 500)->isActive()
                                 && !Seams::isUserAsked(),
                             15000);

    // One message, the tree back on the pane's partner, her edits kept.
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, message);
    QCOMPARE(pane->shownItem(), anna);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{anna});
    QCOMPARE(editor.lineEditFF1->text(), QStringLiteral("dup2"));
    QCOMPARE(pane->tabs()->tabText(pane->tabs()->currentIndex()), QStringLiteral("Common*"));
    // And the action did nothing.
    QCOMPARE(TreeRecords::column("Partner", "IsDeleted", ids.anna).toInt(), 0);
    QCOMPARE(TreeRecords::column("Partner", "IsDeleted", ids.bob).toInt(), 0);
    QCOMPARE(TreeRecords::column("PartnerGroup", "Name", ids.suppliers).toString(), kGroupName);
    QCOMPARE(MainConnection::scalar(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup")).toInt(), groupsBefore);
    QCOMPARE(launches(fixture.profile), 0);
    QCOMPARE(ScriptedSeams::dialogCount(), 0);
    QCOMPARE(bob->foreground(0).color(), QColor(Qt::black));
    QCOMPARE(TreeRecords::column("Partner", "IsFavorite", ids.bob).toInt(), 0);
    if (road == QLatin1String("filter"))
        QCOMPARE(filterField(window)->text(), QStringLiteral("Schmidt"));
    if (cause == QLatin1String("locked"))
        QCOMPARE(logLinesWith(fixture.profile.logFile(), QStringLiteral("Begin Transaction failed")), 1);

    // The edits are stored once the cause is gone.
    ScriptedSeams::readFor(0);
    allowTheStore(colleague, editor);
    pane->storeObject();
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(storedText(QStringLiteral("lineEditFF1"), ids.anna), QStringLiteral("dup2"));
}

void TestRYManagerSelection::actionRightAfterAClick_storedEditsLetItGoOn_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("Delete after a click on another partner deletes that partner") << "delete";
    QTest::newRow("F2 after a click on a group renames it whole") << "rename";
}

void TestRYManagerSelection::actionRightAfterAClick_storedEditsLetItGoOn()
{
    QFETCH(QString, road);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    QTreeWidget *tree = treeOf(window);
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("Mr Smith"));
    QVERIFY(pane);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    ScriptedSeams::readFor(kReadingMs);

    std::unique_ptr<TypeAhead> keys;
    if (road == QLatin1String("delete")) {
        clickNode(tree, TreeDump::findNode(tree, QStringLiteral("Bob (987654321)")));
        QTest::keyClick(tree, Qt::Key_Delete);
    } else {
        clickNode(tree, TreeDump::findNode(tree, kGroupName));
        keys = std::make_unique<TypeAhead>(QStringLiteral("Clients\n"), 10, 30);
        QTest::keyClick(tree, Qt::Key_F2);
    }
    QTRY_VERIFY(!keys || keys->done());
    QTRY_VERIFY(!timerWithInterval(window, 200)->isActive() && !Seams::isUserAsked());

    QCOMPARE(storedText(QStringLiteral("lineEditFF1"), ids.anna), QStringLiteral("Mr Smith"));
    QCOMPARE(TreeRecords::column("Partner", "IsDeleted", ids.anna).toInt(), 0);
    if (road == QLatin1String("delete")) {
        QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
        QCOMPARE(ScriptedSeams::shownBoxes().first().text,
                 QStringLiteral("Do you really want to delete this/these Partner(s)?"));
        QCOMPARE(TreeRecords::column("Partner", "IsDeleted", ids.bob).toInt(), 1);
    } else {
        QCOMPARE(ScriptedSeams::shownBoxes().size(), 0);
        QTRY_COMPARE(TreeRecords::column("PartnerGroup", "Name", ids.suppliers).toString(), QStringLiteral("Clients"));
    }
}

void TestRYManagerSelection::shortcutRightAfterAClick_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("annaCut");
    QTest::addColumn<QKeySequence>("keys");
    // The entry chosen with the mouse instead of the keys, while the toolbar and the Edit menu still stand as they
    // did for the node shown before the click.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("outcome");
    const QKeySequence none;
    const QKeySequence newPartner(Qt::CTRL | Qt::Key_N);
    const QKeySequence newGroup(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
    const QKeySequence paste(Qt::CTRL | Qt::Key_V);
    const QKeySequence remove(Qt::Key_Delete);
    const QKeySequence connect(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QString bob = QStringLiteral("Bob (987654321)");
    const QString root = QStringLiteral("All partner");

    // Keys that the node shown before the click disabled, and the clicked node allows.
    QTest::newRow("Ctrl+N from a partner onto a group adds the partner there")
        << bob << kGroupName << false << newPartner << QString() << "new partner";
    QTest::newRow("Ctrl+Shift+N from a partner onto a group adds the group there")
        << bob << kGroupName << false << newGroup << QString() << "new group";
    QTest::newRow("Ctrl+V from a partner onto a group pastes there")
        << bob << kGroupName << true << paste << QString() << "paste";
    QTest::newRow("Delete from All partner onto a partner deletes it")
        << root << bob << false << remove << QString() << "delete";
    QTest::newRow("Ctrl+Shift+C from a group onto a partner connects")
        << kGroupName << bob << false << connect << QString() << "connect";
    // Keys that the node shown before the click allowed, and the clicked node does not.
    QTest::newRow("Ctrl+N from a group onto a partner adds nothing at the root")
        << kGroupName << bob << false << newPartner << QString() << "nothing";
    QTest::newRow("Ctrl+Shift+N from a group onto a partner adds nothing at the root")
        << kGroupName << bob << false << newGroup << QString() << "nothing";
    QTest::newRow("Ctrl+V from a group onto a partner pastes nothing")
        << kGroupName << bob << true << paste << QString() << "nothing";
    QTest::newRow("Delete from a partner onto All partner deletes nothing")
        << bob << root << false << remove << QString() << "nothing";
    // An entry still enabled for the node before: the action checks the node it settled on.
    QTest::newRow("New partner from the toolbar right after a click onto a partner adds nothing")
        << kGroupName << bob << false << none << "New partner..." << "nothing";
    QTest::newRow("New group from the toolbar right after a click onto a partner adds nothing")
        << kGroupName << bob << false << none << "New group..." << "nothing";
    QTest::newRow("Paste chosen from the Edit menu right after a click onto a partner pastes nothing")
        << kGroupName << bob << true << none << "Paste" << "nothing";
}

void TestRYManagerSelection::shortcutRightAfterAClick()
{
    QFETCH(QString, shown);
    QFETCH(QString, clicked);
    QFETCH(bool, annaCut);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, entry);
    QFETCH(QString, outcome);
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    const LaunchFixture::StandInReaper reaper(fixture.profile);
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    QTreeWidget *tree = treeOf(window);
    OptionsTab *pane = window.form().optionsWidget;
    tree->expandAll();
    if (annaCut) {
        clickNode(tree, TreeDump::findNode(tree, kAnna));
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_X));
    }
    RYTreeWidgetItem *before = TreeDump::findNode(tree, shown);
    clickNode(tree, before);
    QTRY_COMPARE(pane->shownItem(), before);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    ScriptedSeams::answerDialogs(enterCarol);
    TreeActionTrace expected(ids, fixture.profile);

    // The keys follow the click before the window has handed the clicked node to the pane.
    RYTreeWidgetItem *target = TreeDump::findNode(tree, clicked);
    clickNode(tree, target);
    QVERIFY(timerWithInterval(window, 200)->isActive());
    if (entry.isEmpty())
        QTest::keyClick(&window, keys[0].key(), keys[0].keyboardModifiers());
    else if (entry.startsWith(QLatin1String("New "))) {
        QVERIFY(window.form().newToolbarButton->isEnabled());
        // The press settles the selection first, which leaves the button without its menu for a partner.
        QVERIFY(!chooseFromNewButton(window, entry));
        QVERIFY(!window.form().newToolbarButton->isEnabled());
    } else
        QVERIFY(chooseFromMenuBar(window, window.form().menuEdit, entry));
    QTRY_VERIFY(!Seams::isUserAsked());
    // A new group opens its name for typing; the name it was given stays.
    if (outcome == QLatin1String("new group")) {
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QTRY_VERIFY(!timerWithInterval(window, 200)->isActive());

    if (outcome == QLatin1String("new partner")) {
        ++expected.partners;
        expected.carolsGroup = ids.suppliers;
    } else if (outcome == QLatin1String("new group")) {
        ++expected.groups;
        expected.newGroupsParent = ids.suppliers;
    } else if (outcome == QLatin1String("paste")) {
        expected.annasGroup = ids.suppliers;
    } else if (outcome == QLatin1String("delete")) {
        expected.bobDeleted = 1;
    } else if (outcome == QLatin1String("connect")) {
        expected.launches = 1;
    }
    QCOMPARE(TreeActionTrace(ids, fixture.profile).text(), expected.text());
    // A dialog or a question only where the clicked node allows the action.
    QCOMPARE(ScriptedSeams::dialogCount(), outcome == QLatin1String("new partner") ? 1 : 0);
    QCOMPARE(ScriptedSeams::shownBoxes().size(), outcome == QLatin1String("delete") ? 1 : 0);
    if (outcome == QLatin1String("nothing"))
        QCOMPARE(pane->shownItem(), target);
}

void TestRYManagerSelection::editingKeysInTheFilterRightAfterAClick_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("filter");
    QTest::newRow("Del") << QKeySequence(Qt::Key_Delete) << "Smith";
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X) << "";
    QTest::newRow("Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_V) << "Smithx";
}

// Keys that are shortcuts of the window's Edit menu edit the filter being typed: like its letters, they leave the
// selection to the filter's own turn.
void TestRYManagerSelection::editingKeysInTheFilterRightAfterAClick()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, filter);
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    QTreeWidget *tree = treeOf(window);
    OptionsTab *pane = window.form().optionsWidget;
    QTRY_VERIFY(!timerWithInterval(window, 200)->isActive());
    RYTreeWidgetItem *shown = pane->shownItem();
    QApplication::clipboard()->setText(QStringLiteral("x"));

    clickNode(tree, TreeDump::findNode(tree, QStringLiteral("Bob (987654321)")));
    QLineEdit *field = filterField(window);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("Smith"));
    if (keys[0].key() == Qt::Key_X)
        field->selectAll();
    QTest::keyClick(field, keys[0].key(), keys[0].keyboardModifiers());

    QCOMPARE(field->text(), filter);
    QCOMPARE(pane->shownItem(), shown);
    QVERIFY(timerWithInterval(window, 200)->isActive());
}

void TestRYManagerSelection::rename_boxTakingTheFocusStoresNoName()
{
    WindowFixture fixture;
    const TreeFixture::Ids ids = TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    QTreeWidget *tree = treeOf(window);
    RYTreeWidgetItem *group = TreeDump::findNode(tree, kGroupName);
    clickNode(tree, group);
    QTRY_COMPARE(window.form().optionsWidget->shownItem(), group);
    QTest::keyClick(tree, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cl"));

    // A box of the program opens over the editor, as one queued by an import does, and takes the focus.
    ScriptedSeams::answerMessageBoxes();
    ScriptedSeams::readFor(kReadingMs);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Relaymo Manager"), QStringLiteral("Done."),
                    QMessageBox::Ok, &window);
    Seams::execMessageBox(box);
    QCOMPARE(TreeRecords::column("PartnerGroup", "Name", ids.suppliers).toString(), kGroupName);

    // The editor kept what was typed, and takes the rest.
    QTRY_VERIFY(QApplication::focusWidget() && tree->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ients"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(TreeRecords::column("PartnerGroup", "Name", ids.suppliers).toString(), QStringLiteral("Clients"));
}

void TestRYManagerSelection::timersWaitWhileTheUserIsAsked()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    QTreeWidget *tree = treeOf(window);
    OptionsTab *pane = window.form().optionsWidget;
    RYTreeWidgetItem *bob = TreeDump::findNode(tree, QStringLiteral("Bob (987654321)"));
    QTRY_VERIFY(!timerWithInterval(window, 200)->isActive());
    RYTreeWidgetItem *shown = pane->shownItem();

    // A selection made while a box is open (as a refresh behind it restores one) is handed over after the box.
    ScriptedSeams::answerMessageBoxes();
    ScriptedSeams::readFor(kReadingMs);
    QTimer::singleShot(0, tree, [&]() { tree->setCurrentItem(bob); });
    QMessageBox box(QMessageBox::Information, QStringLiteral("Relaymo Manager"), QStringLiteral("Done."),
                    QMessageBox::Ok, &window);
    Seams::execMessageBox(box);
    QCOMPARE(pane->shownItem(), shown);
    QTRY_COMPARE(pane->shownItem(), bob);
}

RYM_WINDOW_TEST_MAIN(TestRYManagerSelection)
#include "tst_rymanagerselection.moc"

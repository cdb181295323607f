/*
 * Runs the real main window and the real favourites dialog on a test profile's database and checks
 * that the menu, the stored marks and the message boxes agree. A test sets up the profile, stores
 * its partners and only then builds the window, because the window fills its menu while being
 * built. manageFavorites() returns only after the dialog is closed, so the user's part is a
 * handler registered beforehand, which leaves what it saw in shared variables. Message boxes are
 * answered by answers queued in advance. The lock tests hold a second connection in colleagueLock,
 * and it has to be released before a stored mark can be read back.
 */
#include <QtTest>

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

#include "DBObjectManager.h"
#include "OptionsTab.h"
#include "LaunchFixture.h"
#include "ManageFavoritesForm.h"
#include "RYManager.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "TestProfile.h"
#include "WindowTestMain.h"

using namespace LaunchFixture;

namespace
{
// An entry counts as a favourite when its data holds a positive number, the partner's ID. An
// action without data converts to 0, so the fixed entries and the separator drop out.
QStringList favoriteTexts(RYManager &window)
{
    QStringList texts;
    for (QAction *action : window.form().menuFavorites->actions()) {
        if (action->data().toInt() > 0)
            texts << action->text();
    }
    return texts;
}

// The whole menu in order, with "-" for a separator, so that one comparison covers the fixed
// entries, their order and the favourites behind them.
QStringList menuTexts(RYManager &window)
{
    QStringList texts;
    for (QAction *action : window.form().menuFavorites->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The texts are copied in row order, so they can still be compared once the dialog has changed or
// is gone.
QStringList listTexts(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// The list is looked up by its object name. A list renamed in the form is not found and the result
// is null, which the callers do not expect.
QListWidget *listOf(QDialog &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
}

// The name has to be the button's object name in the form, such as "pushButtonRemove"; any other
// name gives null.
QPushButton *buttonOf(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// What the user does in the favourites dialog: the rows to select, then Remove, then Close.
QList<int> rowsToRemove;
// The rows as the dialog handler last read them. removeRows reads them before it removes anything,
// actUnderTheLock once more after its click on Remove.
QStringList listedInDialog;
// Starts as true, so a test that expects false also fails when the handler never ran.
bool removeEnabledBeforeSelection = true;

// Plays the user while manageFavorites() waits for the dialog. It only works with rowsToRemove
// filled beforehand, and its return value stands for the dialog's result.
int removeRows(QDialog &dialog)
{
    QListWidget *list = listOf(dialog);
    listedInDialog = listTexts(list);
    // Read before the loop below selects a row; afterwards the button's state would say nothing
    // about the empty selection.
    removeEnabledBeforeSelection = buttonOf(dialog, "pushButtonRemove")->isEnabled();
    // The numbers are rows of the full list. Nothing is removed until the click, so {0, 2, 3}
    // means the first, third and fourth favourite as listed.
    for (int row : rowsToRemove)
        list->item(row)->setSelected(true);
    // click() does nothing on a disabled button, so this depends on the selection having enabled
    // it. The question box is answered within this call.
    buttonOf(dialog, "pushButtonRemove")->click();
    buttonOf(dialog, "pushButtonClose")->click();
    return dialog.result();
}

// Reads the stored row and not an object the window holds. A missing value converts to 0 as well,
// so a 0 alone does not prove that the row is there.
int favoriteFlag(int partnerId)
{
    return partnerRow(partnerId).value(QStringLiteral("IsFavorite")).toInt();
}

// Another program's BEGIN EXCLUSIVE on the shared file: not even a read passes while it lasts.
std::unique_ptr<SqliteFile> colleagueLock;

// SQLite's locks stand between connections, so the other user needs a connection of its own to the
// file that the current manager has open. The transaction is left open on purpose: the lock lasts
// until colleagueLock is reset.
void takeTheLock()
{
    colleagueLock = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
    // SQLite refuses the exclusive lock while another connection is still reading or writing. The
    // warning then explains why the checks that follow fail.
    if (!colleagueLock->exec(QStringLiteral("BEGIN EXCLUSIVE")))
        qWarning("the colleague could not take the lock");
}

// Counts SQLite's own words in the whole log of the profile. A test expects 1 where a single
// statement ran into the lock and nothing was tried again.
int waitsInLog(const TestProfile &profile)
{
    return int(TestProfile::readFile(profile.logFile()).count(QStringLiteral("database is locked")));
}

// The dialog under another user's lock that begins once it is open: the first row removed, or the dialog closed.
bool removeUnderTheLock = false;
// The caller sets removeUnderTheLock before the dialog opens. With false the handler only closes
// the dialog, and the list read before the lock is what the test compares.
int actUnderTheLock(QDialog &dialog)
{
    QListWidget *list = listOf(dialog);
    listedInDialog = listTexts(list);
    // The lock has to begin after the dialog has read its rows; begun earlier, it would keep the
    // dialog from opening.
    takeTheLock();
    if (removeUnderTheLock) {
        list->item(0)->setSelected(true);
        buttonOf(dialog, "pushButtonRemove")->click();
        // Read again after the click, so the test sees whether the row outlived the failed removal
        // and not just what was listed at the start.
        listedInDialog = listTexts(list);
    }
    buttonOf(dialog, "pushButtonClose")->click();
    return dialog.result();
}

// A row removed, then another program takes the lock before the user closes the dialog.
int removeThenLock(QDialog &dialog)
{
    listOf(dialog)->item(0)->setSelected(true);
    // The question is answered and the cleared mark stored within this click, so the removal is in
    // the file before the lock begins.
    buttonOf(dialog, "pushButtonRemove")->click();
    // The lock is still held after the dialog has closed, which is when the window brings its menu
    // up to date.
    takeTheLock();
    buttonOf(dialog, "pushButtonClose")->click();
    return dialog.result();
}

// The texts of the boxes in the order they were shown, so one comparison checks their number,
// order and wording.
QStringList boxTexts()
{
    QStringList texts;
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        texts << box.text;
    return texts;
}

// The words the user reads in a message box for a locked database. The log keeps SQLite's
// "database is locked", which is what waitsInLog counts.
const QString kInUse = QStringLiteral("the database is in use by another user; try again");
} // namespace

// The Favorites menu, "Add to favorites" and the dialog that removes favourites.
class TestFavorites : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared. A slot whose name ends in _data is
    // not a test; it supplies the rows for the test of the same name.
    void emptyMenuOffersOnlyTheActions();
    void readOnlyWithoutFavoritesHidesMenu();
    void readOnlyListsFavoritesOnly();
    void favoritesListedByNameWithIds();
    void addToFavoritesMarksSelectedPartner();
    void addToFavoritesKeepsOtherUsersEdit();
    void addToFavoritesDoesNotReviveDeletedPartner();
    void addToFavoritesNeedsExactlyOnePartner();
    void manageFavoritesRemovesSelectedRows();
    void manageFavoritesAnsweredNoKeepsAll();
    void addToFavoritesReportsRefusedStore();
    void manageFavoritesKeepsRowWhoseStoreIsRefused();
    void manageFavoritesKeepsThePanesEditsUnasked();
    void removingPartnerDeletedMeanwhileKeepsItDeleted();
    void dialogStoresGeometryOnClose();
    void openingUnderTheLock_showsNoListAndKeepsTheMenu();
    void lockWhileTheDialogIsOpen_keepsListMenuAndMarks_data();
    void lockWhileTheDialogIsOpen_keepsListMenuAndMarks();
    void lockAfterARemoval_closeTakesTheEntryOutOfTheMenuAtOnce();
    void cleanup();
};

// Qt Test calls this after each test function and each data row, also when a check failed.
// colleagueLock outlives a test's local variables, so a test that returned early would otherwise
// leave its connection and lock behind.
void TestFavorites::cleanup()
{
    colleagueLock.reset();
}

// A window that may write keeps its menu visible without favourites, since the user needs it to
// add the first one.
void TestFavorites::emptyMenuOffersOnlyTheActions()
{
    TestProfile profile;
    profile.initSettings();
    // Without an installed program the window would open its "not installed" dialog while it is
    // being built.
    QVERIFY(profile.installStandIn());

    RYManager window;
    // The separator stands at the end even when no favourite follows it.
    QCOMPARE(menuTexts(window), QStringList({"Add to favorites", "Manage favorites...", "-"}));
    QVERIFY(window.form().menuFavorites->menuAction()->isVisible());
}

void TestFavorites::readOnlyWithoutFavoritesHidesMenu()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int plain = storePartner(QStringLiteral("Plain"), QStringLiteral("1"));
    // Comes after the partner is stored and before the window is built, which is expected to be
    // read-only from its start.
    setReadOnly();

    RYManager window;
    QVERIFY(window.isReadOnly());
    QVERIFY(window.form().menuFavorites->actions().isEmpty());
    QVERIFY(!window.form().menuFavorites->menuAction()->isVisible());

    // Another user marks a favourite: the next rebuild offers it again.
    changeAsOtherUser(plain, [](Partner &partner) { partner.IsFavorite = true; });
    // The rebuild has to do two things: read the new mark from the database and make the hidden
    // menu visible again.
    window.fillFavoriteMenu();
    QCOMPARE(menuTexts(window), QStringList({"Plain (1)"}));
    QVERIFY(window.form().menuFavorites->menuAction()->isVisible());
}

// A read-only window offers neither of the two actions nor the separator, so the favourite is the
// menu's only entry.
void TestFavorites::readOnlyListsFavoritesOnly()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    // The arguments are name, ID, password, group and favourite mark; -1 stores the partner
    // without a group.
    storePartner(QStringLiteral("Fav"), QStringLiteral("12"), QString(), -1, true);
    setReadOnly();

    RYManager window;
    QCOMPARE(menuTexts(window), QStringList({"Fav (12)"}));
    QVERIFY(window.form().menuFavorites->menuAction()->isVisible());
}

// Covers the text, the order and the choice of entries at once. With both parts the text is "Beta
// (111)", without an ID just "alpha", without a name just "333". Aaron has no mark and Deleted is
// marked but deleted, so neither may appear.
void TestFavorites::favoritesListedByNameWithIds()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int beta = storePartner(QStringLiteral("Beta"), QStringLiteral("111"), QString(), -1, true);
    const int alpha = storePartner(QStringLiteral("alpha"), QString(), QString(), -1, true);
    const int nameless = storePartner(QString(), QStringLiteral("333"), QString(), -1, true);
    storePartner(QStringLiteral("Aaron"), QStringLiteral("444"));
    const int deleted = storePartner(QStringLiteral("Deleted"), QStringLiteral("555"), QString(), -1, true);
    // Deleting leaves the favourite mark in the row, so the menu must look at IsDeleted as well as
    // at the mark.
    deleteAsOtherUser(deleted);
    // Stored after the first Beta and so given the later key, which puts "Beta (222)" behind "Beta
    // (111)".
    const int secondBeta = storePartner(QStringLiteral("Beta"), QStringLiteral("222"), QString(), -1, true);
    // A second address record (as an older version could leave one): the partner shows its first.
    QSqlQuery extra = DBObjectManager::current()->getNewQuery();
    // If the later record won, the entry would read "Beta (000)"; if each record made an entry,
    // the partner would be listed twice.
    QVERIFY(extra.exec(QStringLiteral("INSERT INTO Relaymo (UniqueID, Address, Partner_ID, M_ID, Q_ID) VALUES "
                                      "('{00000000-0000-0000-0000-0000000000aa}', '000', %1, 1, 1)")
                           .arg(beta)));
    // Drops the shared manager the setup worked with, so the window begins with a new one.
    DBObjectManager::dispose();

    RYManager window;
    // The finder's order: by Name as the database compares it, the empty name first, capitals before small;
    // partners of one name by key.
    QCOMPARE(favoriteTexts(window), QStringList({"333", "Beta (111)", "Beta (222)", "alpha"}));
    QList<int> ids;
    for (QAction *action : window.form().menuFavorites->actions()) {
        if (action->data().toInt() > 0)
            ids << action->data().toInt();
    }
    // The IDs must follow the order of the texts; otherwise an entry would stand for another
    // partner than the one it names.
    QCOMPARE(ids, QList<int>({nameless, beta, secondBeta, alpha}));
}

void TestFavorites::addToFavoritesMarksSelectedPartner()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    DBObjectManager::dispose();

    RYManager window;
    QVERIFY(favoriteTexts(window).isEmpty());
    // The window may already have a selection from its start, and adding needs exactly one
    // selected partner.
    window.form().tree->clearSelection();
    partnerNode(window.form().tree, id)->setSelected(true);
    window.addToFavorites();

    // The mark must be in the database and the menu rebuilt by addToFavorites() itself; the test
    // makes no call to fillFavoriteMenu().
    QCOMPARE(favoriteFlag(id), 1);
    QCOMPARE(favoriteTexts(window), QStringList({"Anna (123)"}));
    // A second time changes nothing and lists it once.
    window.addToFavorites();
    QCOMPARE(favoriteTexts(window), QStringList({"Anna (123)"}));
}

void TestFavorites::addToFavoritesKeepsOtherUsersEdit()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("123"), QStringLiteral("old"));
    DBObjectManager::dispose();

    RYManager window;
    // Happens after the window has loaded its tree, so the tree's record still has the old name,
    // notes and password. Storing that record whole would write all three back over the other
    // user's edit.
    changeAsOtherUser(id, [](Partner &partner) {
        partner.Name = QStringLiteral("Anna Renamed");
        partner.Notes = QStringLiteral("written elsewhere");
        partner.addressRecord->Password = QStringLiteral("new");
    });
    window.form().tree->clearSelection();
    partnerNode(window.form().tree, id)->setSelected(true);
    window.addToFavorites();

    const QVariantMap row = partnerRow(id);
    QCOMPARE(row.value(QStringLiteral("IsFavorite")).toInt(), 1);
    QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("Anna Renamed"));
    QCOMPARE(row.value(QStringLiteral("Notes")).toString(), QStringLiteral("written elsewhere"));
    // The password is part of the address record and not of the partner's row, so the partner is
    // loaded in full. The caller owns the returned object.
    std::unique_ptr<Partner> stored(DBObjectManager::current()->getPartnerByID(id, DBObjectManager::IncludeDeleted));
    QCOMPARE(stored->addressRecord->Password, QStringLiteral("new"));
}

void TestFavorites::addToFavoritesDoesNotReviveDeletedPartner()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    DBObjectManager::dispose();

    RYManager window;
    // Comes after the window is built, so the tree still shows the partner and the user can still
    // choose it.
    deleteAsOtherUser(id);
    window.form().tree->clearSelection();
    partnerNode(window.form().tree, id)->setSelected(true);
    window.addToFavorites();

    const QVariantMap row = partnerRow(id);
    // Storing the tree's older record would set IsDeleted back to 0. The mark must not reach the
    // deleted row either.
    QCOMPARE(row.value(QStringLiteral("IsDeleted")).toInt(), 1);
    QCOMPARE(row.value(QStringLiteral("IsFavorite")).toInt(), 0);
    QVERIFY(favoriteTexts(window).isEmpty());
}

// Two wrong selections are tried in turn: two partners, then a group alone. Neither may mark a
// partner.
void TestFavorites::addToFavoritesNeedsExactlyOnePartner()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int group = storeGroup(QStringLiteral("Customers"));
    const int first = storePartner(QStringLiteral("Anna"), QStringLiteral("1"));
    const int second = storePartner(QStringLiteral("Bert"), QStringLiteral("2"));
    DBObjectManager::dispose();

    RYManager window;
    QTreeWidget *tree = window.form().tree;
    tree->clearSelection();
    partnerNode(tree, first)->setSelected(true);
    partnerNode(tree, second)->setSelected(true);
    window.addToFavorites();
    // Without this the two partners would stay selected beside the group, and the case of a group
    // alone would not be tested.
    tree->clearSelection();
    groupNode(tree, group)->setSelected(true);
    window.addToFavorites();

    // One check at the end covers both attempts, because a mark set by the first would still be
    // there.
    QCOMPARE(favoriteFlag(first), 0);
    QCOMPARE(favoriteFlag(second), 0);
    QVERIFY(favoriteTexts(window).isEmpty());
}

void TestFavorites::manageFavoritesRemovesSelectedRows()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), QString(), -1, true);
    const int bert = storePartner(QStringLiteral("Bert"), QStringLiteral("2"), QString(), -1, true);
    const int carl = storePartner(QStringLiteral("Carl"), QString(), QString(), -1, true);
    const int dora = storePartner(QStringLiteral("Dora"), QStringLiteral("4"), QString(), -1, true);
    DBObjectManager::dispose();

    RYManager window;
    // The rows are not adjacent on purpose. Once row 0 is gone, Carl moves from row 2 to row 1 and
    // Dora from 3 to 2, so code that went on using the old numbers would miss them. Only Bert, row
    // 1, may stay.
    rowsToRemove = {0, 2, 3};
    ScriptedSeams::answerDialogs(removeRows);
    // One answer for three rows: the question is asked once for the whole selection.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    window.manageFavorites();

    QCOMPARE(listedInDialog, QStringList({"Anna (1)", "Bert (2)", "Carl", "Dora (4)"}));
    QVERIFY(!removeEnabledBeforeSelection);
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Question);
    QCOMPARE(boxes.first().title, QStringLiteral("Relaymo Manager"));
    QCOMPARE(boxes.first().text, QStringLiteral("Do you really want to remove this item?"));
    // The stored marks and the menu are checked apart, since a row could vanish from the dialog
    // and the menu without its mark being cleared.
    QCOMPARE(favoriteFlag(anna), 0);
    QCOMPARE(favoriteFlag(bert), 1);
    QCOMPARE(favoriteFlag(carl), 0);
    QCOMPARE(favoriteFlag(dora), 0);
    QCOMPARE(favoriteTexts(window), QStringList({"Bert (2)"}));
}

void TestFavorites::manageFavoritesAnsweredNoKeepsAll()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), QString(), -1, true);
    DBObjectManager::dispose();

    RYManager window;
    rowsToRemove = {0};
    ScriptedSeams::answerDialogs(removeRows);
    // With No, the question must have been the only effect: the mark stays stored and the menu
    // keeps its entry.
    ScriptedSeams::answerMessageBoxes({QMessageBox::No});
    window.manageFavorites();

    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(favoriteFlag(anna), 1);
    QCOMPARE(favoriteTexts(window), QStringList({"Anna (1)"}));
}

void TestFavorites::addToFavoritesReportsRefusedStore()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    DBObjectManager::dispose();

    RYManager window;
    // The trigger makes SQLite refuse each UPDATE of a Partner row with the text 'refused'. It is
    // created once the window stands. A query is active only if it ran, so isActive() confirms
    // that the trigger exists.
    QVERIFY(run(QStringLiteral("CREATE TRIGGER refuseFavorite BEFORE UPDATE ON Partner BEGIN "
                               "SELECT RAISE(ABORT, 'refused'); END"))
                .isActive());
    window.form().tree->clearSelection();
    RYTreeWidgetItem *node = partnerNode(window.form().tree, id);
    node->setSelected(true);
    window.addToFavorites();

    QCOMPARE(favoriteFlag(id), 0);
    QVERIFY(favoriteTexts(window).isEmpty());
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Warning);
    // The database's own words name the reason.
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, QStringLiteral("The partner could not be stored: refused."));
    // The record the tree holds is not left marked, or the next store of it would write the mark.
    QVERIFY(!qobject_cast<Partner *>(node->getDBObject())->IsFavorite);
}

void TestFavorites::manageFavoritesKeepsRowWhoseStoreIsRefused()
{
    TestProfile profile;
    profile.initSettings();
    const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), QString(), -1, true);
    const int bert = storePartner(QStringLiteral("Bert"), QStringLiteral("2"), QString(), -1, true);
    // Refuses updates of Anna's row alone. Bert is listed after her, so his removal shows that a
    // failed row does not stop the rest.
    QVERIFY(run(QStringLiteral("CREATE TRIGGER refuseAnna BEFORE UPDATE ON Partner WHEN OLD.ID = %1 BEGIN "
                               "SELECT RAISE(ABORT, 'refused'); END")
                    .arg(anna))
                .isActive());

    // The dialog is used directly, without a window around it, so no installed program is needed
    // here.
    ManageFavoritesForm dialog(nullptr);
    QListWidget *list = listOf(dialog);
    list->selectAll();
    // Yes answers the question and Ok the warning about Anna; the answers have to stand in the
    // order the boxes appear.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes, QMessageBox::Ok});
    buttonOf(dialog, "pushButtonRemove")->click();

    // The list has to match the database: Anna's mark is still stored, so her row stays, while
    // Bert's is cleared and his row goes.
    QCOMPARE(listTexts(list), QStringList({"Anna (1)"}));
    QCOMPARE(favoriteFlag(anna), 1);
    QCOMPARE(favoriteFlag(bert), 0);
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).icon, QMessageBox::Warning);
    // The database's own words name the reason.
    QCOMPARE(boxes.at(1).text, QStringLiteral("The partner could not be stored: refused."));
}

void TestFavorites::removingPartnerDeletedMeanwhileKeepsItDeleted()
{
    TestProfile profile;
    profile.initSettings();
    const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), QString(), -1, true);
    const int bert = storePartner(QStringLiteral("Bert"), QStringLiteral("2"), QString(), -1, true);

    ManageFavoritesForm dialog(nullptr);
    QListWidget *list = listOf(dialog);
    QCOMPARE(listTexts(list), QStringList({"Anna (1)", "Bert (2)"}));
    // Each row carries its partner's ID, which tells partners apart even when their texts are the
    // same.
    QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), anna);
    // Compared as a whole, so a row that became editable or could be dragged would fail too.
    QCOMPARE(list->item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The dialog has already read its list, so Anna's row is out of date when Remove comes to it.
    deleteAsOtherUser(anna);
    list->selectAll();
    QVERIFY(buttonOf(dialog, "pushButtonRemove")->isEnabled());
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    buttonOf(dialog, "pushButtonRemove")->click();

    // A partner deleted meanwhile leaves the list like a removed one. With no row left to select,
    // Remove is disabled again.
    QCOMPARE(list->count(), 0);
    QVERIFY(!buttonOf(dialog, "pushButtonRemove")->isEnabled());
    const QVariantMap annaRow = partnerRow(anna);
    QCOMPARE(annaRow.value(QStringLiteral("IsDeleted")).toInt(), 1);
    // Her mark stays 1 because a deleted partner's row is not written at all; writing the dialog's
    // older record could bring her back.
    QCOMPARE(annaRow.value(QStringLiteral("IsFavorite")).toInt(), 1);
    QCOMPARE(favoriteFlag(bert), 0);
}

void TestFavorites::dialogStoresGeometryOnClose()
{
    TestProfile profile;
    profile.initSettings();
    {
        // The inner block destroys this dialog before the next one is made, so the size can only
        // come back through the stored settings.
        ManageFavoritesForm dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Manage favorites"));
        // Shown before it is resized, because the first show restores the geometry and could
        // replace a size set earlier.
        dialog.show();
        dialog.resize(420, 310);
        dialog.close();
    }
    ManageFavoritesForm again(nullptr);
    again.show();
    QCOMPARE(again.size(), QSize(420, 310));
    // Restored once per dialog: a later show keeps what the user made of it.
    again.hide();
    // Differs from the stored 420 x 310, so a second restore at the next show would be noticed.
    again.resize(400, 300);
    again.show();
    QCOMPARE(again.size(), QSize(400, 300));
}

void TestFavorites::manageFavoritesKeepsThePanesEditsUnasked()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int carol = storePartner(QStringLiteral("Carol"), QStringLiteral("3"), QString(), -1, true);
    DBObjectManager::dispose();
    RYManager window;
    QTreeWidget *tree = window.form().tree;
    OptionsTab *pane = window.form().optionsWidget;
    RYTreeWidgetItem *carolNode = LaunchFixture::partnerNode(tree, carol);
    tree->setCurrentItem(carolNode);
    // The pane takes over the selected item only after events have run, so the check is repeated
    // until it does. Typing earlier would not reach Carol's fields.
    QTRY_COMPARE(pane->shownItem(), carolNode);
    pane->tabs()->setCurrentWidget(pane->form().tab_partner);
    // The typed text is only in the pane at this point; nothing has stored it yet.
    QTest::keyClicks(pane->form().widgetPartner->form().lineEditFF1, QStringLiteral("Mr Smith"));

    // This program's own change of her favourite mark is no other user's change of her row.
    rowsToRemove = {0};
    ScriptedSeams::answerDialogs(removeRows);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    window.manageFavorites();
    // Stores the typed text after the dialog has changed the same partner in the database. The
    // pane must neither take that for a conflict nor write the old mark back.
    pane->storeObject();

    // The one box is the dialog's own question; a second would mean that the pane had asked about
    // a change by another user.
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(favoriteFlag(carol), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:p AND Type=1"),
                    {{QStringLiteral(":p"), carol}})
                 .toString(),
             QStringLiteral("Mr Smith"));
    QVERIFY(favoriteTexts(window).isEmpty());
}

void TestFavorites::openingUnderTheLock_showsNoListAndKeepsTheMenu()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), QString(), -1, true);
    DBObjectManager::dispose();
    RYManager window;
    // Set although the dialog should not open: an earlier test's rows may still be in this shared
    // list, and the handler would use them.
    rowsToRemove = {};
    ScriptedSeams::answerDialogs(removeRows);
    const QStringList menu = menuTexts(window);

    // The window is built and its menu noted before the lock begins, since not even a read passes
    // afterwards.
    takeTheLock();
    window.manageFavorites();

    // An empty list would say "no favourites": the dialog does not open, and the user hears why.
    QCOMPARE(ScriptedSeams::dialogCount(), 0);
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The favorites could not be read: %1.").arg(kInUse)});
    // A single failed wait: after the list could not be read, the window does not go on to rebuild
    // the menu and wait again.
    QCOMPARE(waitsInLog(profile), 1);
    QCOMPARE(menuTexts(window), menu);
    // Has to come before the next line, whose read would itself run into the lock.
    colleagueLock.reset();
    QCOMPARE(favoriteFlag(anna), 1);
}

void TestFavorites::lockWhileTheDialogIsOpen_keepsListMenuAndMarks_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QStringList>("boxes");
    // Close leaves the menu as it is when nothing was removed: the visit meets the lock once, or not at all.
    QTest::addColumn<int>("waits");
    // Two boxes are expected, first the question and then the warning, as the lock is only met
    // after the user has agreed.
    QTest::newRow("Remove looks the partner up")
        << true
        << QStringList{"Do you really want to remove this item?", "The partner could not be stored: " + kInUse + "."}
        << 1;
    // Closing without a removal needs nothing from the database, so there is no box and no wait.
    QTest::newRow("Close with nothing removed") << false << QStringList() << 0;
}

void TestFavorites::lockWhileTheDialogIsOpen_keepsListMenuAndMarks()
{
    QFETCH(bool, remove);
    QFETCH(QStringList, boxes);
    QFETCH(int, waits);
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), QString(), -1, true);
    const int bert = storePartner(QStringLiteral("Bert"), QStringLiteral("2"), QString(), -1, true);
    DBObjectManager::dispose();
    RYManager window;
    // The handler reads this shared variable while the dialog is open, so it is set before
    // manageFavorites().
    removeUnderTheLock = remove;
    ScriptedSeams::answerDialogs(actUnderTheLock);
    // Only the removing row uses this answer; in the other one no box appears.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    const QStringList menu = menuTexts(window);

    window.manageFavorites();

    QCOMPARE(boxTexts(), boxes);
    QCOMPARE(waitsInLog(profile), waits);
    // A look-up that failed is no "deleted meanwhile": the row stays, and so does the mark.
    QCOMPARE(listedInDialog, QStringList({"Anna (1)", "Bert (2)"}));
    QCOMPARE(menuTexts(window), menu);
    colleagueLock.reset();
    QCOMPARE(favoriteFlag(anna), 1);
    QCOMPARE(favoriteFlag(bert), 1);
}

// The removal is stored; the menu that would show it is worth no wait: it gives up on the lock at once and takes the
// removed entry out of what it shows.
void TestFavorites::lockAfterARemoval_closeTakesTheEntryOutOfTheMenuAtOnce()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), QString(), -1, true);
    // A second favourite stays behind, so the check can tell one entry taken out from a menu that
    // was emptied.
    storePartner(QStringLiteral("Bert"), QStringLiteral("2"), QString(), -1, true);
    DBObjectManager::dispose();
    RYManager window;
    ScriptedSeams::answerDialogs(removeThenLock);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});

    // Times the whole visit. A single full wait for the lock would already take it past the limit
    // of 5000 ms.
    QElapsedTimer clock;
    clock.start();
    window.manageFavorites();

    // SQLite's wait for the lock is 10 s.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // No second box: the removal succeeded, and a menu that could not be read again is no error
    // for the user.
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("Do you really want to remove this item?")});
    // The database cannot be read here, so this text can only come from the entries already shown,
    // without Anna's.
    QCOMPARE(favoriteTexts(window), QStringList{QStringLiteral("Bert (2)")});
    colleagueLock.reset();
    QCOMPARE(favoriteFlag(anna), 0);
}

// The include below is needed because the Q_OBJECT class is declared in this source file and not
// in a header.
RYM_WINDOW_TEST_MAIN(TestFavorites)
#include "tst_favorites.moc"

/*
 * Drives the options pane by selecting nodes, typing edits and storing them, and checks what
 * reaches the database. The tests store their rows and add tree nodes for them before the fixture
 * makes the pane; selectedItemChanged then stands for a click in the tree. An edit marks its tab
 * with an asterisk and makes canRefresh false; a store that goes through clears both, while a
 * refused one keeps both along with the typed text. Stores are started by a tab change, another
 * node or a direct call, and are hindered by triggers, rows changed behind the pane's back or a
 * lock on the SQLite file. ScriptedSeams records the message boxes, except where a second process
 * has to work while a question is open.
 */
#include <memory>

#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "CryptoHelper.h"
#include "FormHelper.h"
#include "NativeAPI.h"
#include "PaneFixture.h"
#include "Relaymo.h"
#include "QDateTimeHelper.h"
#include "Seams.h"
#include "SqliteFile.h"
#include "TestProfile.h"
#include "WindowFixture.h"
#include "WindowTestMain.h"

namespace
{

// Reads the tab texts from left to right with the asterisk of unsaved edits, so that one
// comparison checks which tabs there are, their order and their marks.
QStringList titles(OptionsTab &pane)
{
    QStringList shown;
    for (int i = 0; i < pane.tabs()->count(); ++i)
        shown << pane.tabs()->tabText(i);
    return shown;
}

// Adds the keys at the caret and clears nothing: a name field loaded with "Anna" reads "Anna
// Smith" after " Smith". It takes a plain widget so that it serves line edits and the notes editor
// alike.
void typeInto(QWidget *widget, const QString &text)
{
    widget->setFocus();
    QTest::keyClicks(widget, text);
}

// Gives one column of the partner's row as text. A NULL column becomes an empty string, which
// compares equal to QString().
QString partnerColumn(int partnerId, const char *column)
{
    return TreeRecords::column("Partner", column, partnerId).toString();
}

// Free fields lie one to a row in CustomField, so partner and field type together pick out the
// value.
QString customField(int partnerId, int type)
{
    return MainConnection::scalar(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:p AND Type=:t"),
                                  {{QStringLiteral(":p"), partnerId}, {QStringLiteral(":t"), type}})
        .toString();
}

// The remote-desktop rows with the password column decrypted: its cipher text is salted anew at every store.
QList<QStringList> remoteDesktopRows()
{
    QList<QStringList> rows =
        SqliteFile::dumpTable(DBObjectManager::current()->getDB(), QStringLiteral("RemoteDesktop"));
    const int passwordColumn = 6;
    for (QStringList &row : rows) {
        QString text = row.at(passwordColumn);
        // The dumped value has one extra character at either end; only the hex text between them
        // can be decrypted.
        text = text.mid(1, text.size() - 2);
        row[passwordColumn] = QStringLiteral("clear:") + CryptoHelper::DecryptFromHex(text);
    }
    return rows;
}

// A second connection to the database file, as another program on the shared file has one.
class SharedFileUser
{
public:
    // Opens the file under a connection name of its own, which leaves the application's connection
    // alone. The name is fixed, so one object at a time may exist: adding a connection under a
    // name in use replaces the earlier one.
    explicit SharedFileUser(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        db.open();
    }
    // Closing the connection ends a transaction left open and gives its lock back, so destroying
    // the object is enough to free the file. The handle used for closing is a temporary and is
    // gone before removeDatabase, which must not run while handles are in use.
    ~SharedFileUser()
    {
        QSqlDatabase::database(kName).close();
        QSqlDatabase::removeDatabase(kName);
    }
    bool exec(const QString &statement)
    {
        // The query is a local, so its statement is finished before the destructor closes the
        // connection.
        QSqlQuery query(QSqlDatabase::database(kName));
        return query.exec(statement);
    }

private:
    static inline const QString kName = QStringLiteral("colleague");
};

// Answers the overwrite question with Yes; while the first one is open, a colleague's program (a process of its own
// on the same file) renames a partner and ends.
namespace ColleagueDuringQuestion
{
// The answering function is given nothing but the box. What start is told, and what the worker
// process says, therefore pass through these variables.
QString databasePath;
int partnerId = 0;
// Keeps its value after finish, so that the test can compare the number of questions once the
// store is over.
int questions = 0;
QStringList said;
// Home directory of the worker process. It is held by pointer so that finish can delete it while
// the other variables live on.
std::unique_ptr<QTemporaryDir> home;

// Answers each message box in place of the user. Boxes that are no question get Ok and are not
// counted. The first question starts the worker and waits for it to end before Yes is given, so
// the colleague's store is complete while the pane is still waiting. Later questions get Yes at
// once, so the worker runs once however often the pane asks.
int answer(QMessageBox &box)
{
    if (box.icon() != QMessageBox::Question)
        return QMessageBox::Ok;
    // The comparison uses the count from before the increment: 0 for the first question, which
    // goes on to the worker, and 1 or more for later ones, which end here.
    if (questions++ > 0)
        return QMessageBox::Yes;
    // The worker finds the shared database through this settings file, which therefore has to
    // exist in its home directory before it starts.
    TestProfile::writeIni(home->filePath(QStringLiteral("Library/Logs/Relaymo Manager")),
                          {{QStringLiteral("sqliteDatabase"), databasePath}, {QStringLiteral("firstStart"), false}});
    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home directory and user name of its own keep the worker off this process's settings and let
    // it act as another user.
    environment.insert(QStringLiteral("HOME"), home->path());
    environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("colleague"));
    worker.setProcessEnvironment(environment);
    worker.setWorkingDirectory(home->path());
    // Error output passes straight through to that of the test, so what is read below is the
    // worker's standard output alone.
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(QStringLiteral(RYM_SHAREDFILE_WORKER),
                 {QStringLiteral("edit"), QStringLiteral("1"), QString::number(partnerId)});
    // A worker that hangs is ended after 60 seconds; the comparison of its output can then fail
    // instead of the run standing still.
    if (!worker.waitForFinished(60000))
        worker.kill();
    said = QString::fromUtf8(worker.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QMessageBox::Yes;
}

// Takes the database path and the partner the colleague is to edit, and resets what an earlier
// data row left behind, since these variables outlive a test function. Must be called before the
// store that raises the question.
void start(const QString &path, int editedPartnerId)
{
    databasePath = path;
    partnerId = editedPartnerId;
    questions = 0;
    said.clear();
    home = std::make_unique<QTemporaryDir>();
    // From here on the boxes go to the function above, because a queued answer could not start a
    // process while the box is open.
    Seams::setMessageBoxRunner(answer);
}

// Deletes the worker's home directory and hands over its output lines. To be called after the
// store has returned, when the worker has ended.
QStringList finish()
{
    home.reset();
    return said;
}
} // namespace ColleagueDuringQuestion

} // namespace

// Holds no data of its own: what a test needs lives in its local fixture, and each row of a data
// function runs the test with a new one.
class TestOptionsTab : public QObject
{
    Q_OBJECT

private slots:
    void tabs_followTheShownNode_data();
    void tabs_followTheShownNode();
    void tabs_carryOverBetweenNodes();

    void notes_editMarksTabAndHoldsRefreshBack_tabChangeStores();
    void partnerEdit_storedOnSelectionChange_refreshFollowsTheEdits();
    void partnerEdit_storeKeepsRemoteDesktopRow();
    void notes_markupStaysText();
    void storeObject_withNothingPending_storesNothing();

    void store_duplicateId_keepsEditsAndNode();
    void store_refused_keepsEditsAndMark_data();
    void store_refused_keepsEditsAndMark();
    void store_partnerDeletedByOtherUser_isRevived();
    void store_questionOpen_otherProcessStores_data();
    void store_questionOpen_otherProcessStores();
    void refusedEdits_keptForAnEmptySelection_droppedWithTheNode();

    void password_unreadableKeptUntilTyped_data();
    void password_unreadableKeptUntilTyped();

    void readOnly_recordsAndStoresNothing();
    void emptyTable_disablesRateAndButtons();
    void timestamp_data();
    void timestamp();
};

// The nodes do not exist yet when the rows are made, so each row names its node by a word that the
// test looks up among the nodes it has built.
void TestOptionsTab::tabs_followTheShownNode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing") << "none" << QStringList{};
    QTest::newRow("All partner") << "root" << QStringList{"Connections"};
    QTest::newRow("Unknown partner") << "unknown" << QStringList{"Connections"};
    QTest::newRow("a partner") << "partner" << QStringList{"Common", "Connections", "Notes"};
    // A group has no Common tab and opens with its notes, whereas for a partner the notes come
    // last.
    QTest::newRow("a group") << "group" << QStringList{"Notes", "Connections"};
}

// Shows Anna first and then the node of the row, so that tabs left over from a partner would be
// noticed. With no node at all the tab bar must end up empty.
void TestOptionsTab::tabs_followTheShownNode()
{
    QFETCH(QString, node);
    QFETCH(QStringList, expected);
    PaneFixture fixture;
    const int group = TreeFixture::storeGroup(QStringLiteral("Customers"));
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"), group);
    RYTreeWidgetItem *groupNode = fixture.addGroupNode(group);
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna, groupNode);
    // No database row stands behind this node; its node type is what tells the pane which tabs to
    // show. Adding it to the root also hands it over, and the root deletes it.
    auto *unknown = new RYTreeWidgetItem();
    unknown->nodeType = RYTreeWidgetItem::UnknownPartnerNode;
    fixture.root->addChild(unknown);
    const QHash<QString, RYTreeWidgetItem *> nodes = {
        {"none", nullptr}, {"root", fixture.root}, {"unknown", unknown}, {"partner", annaNode}, {"group", groupNode}};

    OptionsTab &pane = fixture.makePane();
    pane.selectedItemChanged(annaNode);
    pane.selectedItemChanged(nodes.value(node));
    QCOMPARE(titles(pane), expected);
    QCOMPARE(pane.shownItem(), nodes.value(node));
    // The page exists in the form, but it must not appear in the tab bar for any of these nodes.
    QCOMPARE(pane.tabs()->indexOf(pane.form().tab_rdp), -1);
}

// Going from partner to partner keeps the open tab, so Bert comes up with Connections as Anna was
// left. Going to another kind of node brings its first tab: Notes for the group, although it has
// Connections too, Common for a partner and Connections for the root.
void TestOptionsTab::tabs_carryOverBetweenNodes()
{
    PaneFixture fixture;
    const int group = TreeFixture::storeGroup(QStringLiteral("Customers"));
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"), group);
    const int bert = TreeFixture::storePartner(QStringLiteral("Bert"), QStringLiteral("456"), group);
    // Gives Bert one connection today, so that the table has something to show when the pane moves
    // from Anna, who has none.
    PaneFixture::storeConnection(bert, QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC).addSecs(3600), 60,
                                 QStringLiteral("u"));
    RYTreeWidgetItem *groupNode = fixture.addGroupNode(group);
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna, groupNode);
    RYTreeWidgetItem *bertNode = fixture.addPartnerNode(bert, groupNode);
    OptionsTab &pane = fixture.makePane();

    pane.selectedItemChanged(annaNode);
    pane.tabs()->setCurrentWidget(pane.form().tab_connections);
    pane.selectedItemChanged(bertNode);
    QCOMPARE(pane.tabs()->currentWidget(), pane.form().tab_connections);
    // The one stored connection makes a table of two rows. Its own row is row 0, with name and ID
    // of the partner in column 1.
    QCOMPARE(pane.form().tableWidget->rowCount(), 2);
    QCOMPARE(pane.form().tableWidget->item(0, 1)->text(), QStringLiteral("Bert (456)"));

    pane.selectedItemChanged(groupNode);
    QCOMPARE(pane.tabs()->currentWidget(), pane.form().tab_notes);
    pane.selectedItemChanged(annaNode);
    QCOMPARE(pane.tabs()->currentWidget(), pane.form().tab_partner);
    pane.selectedItemChanged(fixture.root);
    QCOMPARE(pane.tabs()->currentWidget(), pane.form().tab_connections);
}

// Typing notes marks the tab and blocks a refresh, which would otherwise read the old text over
// the new. The row in the database changes only when the user leaves the tab, and that happens
// without a message box.
void TestOptionsTab::notes_editMarksTabAndHoldsRefreshBack_tabChangeStores()
{
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    pane.tabs()->setCurrentWidget(pane.form().tab_notes);
    QVERIFY(pane.canRefresh());

    typeInto(pane.form().textEditNotes, QStringLiteral("call back"));
    QCOMPARE(titles(pane), (QStringList{"Common", "Connections", "Notes*"}));
    QVERIFY(!pane.canRefresh());
    // The keys alone have stored nothing yet, so the text found below was written by the tab
    // change.
    QCOMPARE(partnerColumn(anna, "Notes"), QString());

    pane.tabs()->setCurrentWidget(pane.form().tab_partner);
    QCOMPARE(partnerColumn(anna, "Notes"), QStringLiteral("call back"));
    QCOMPARE(titles(pane), (QStringList{"Common", "Connections", "Notes"}));
    QVERIFY(pane.canRefresh());
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// A name, a free field and a choice in a box are edited, and selecting Bert stores them together
// before he is shown. Anna's node takes the new name as well, and the mark is gone from the tab.
void TestOptionsTab::partnerEdit_storedOnSelectionChange_refreshFollowsTheEdits()
{
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    const int bert = TreeFixture::storePartner(QStringLiteral("Bert"), QStringLiteral("456"));
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    RYTreeWidgetItem *bertNode = fixture.addPartnerNode(bert);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    // One editor serves whichever partner is shown, so this reference stays good after the change
    // of node and gives Bert's name at the end.
    Ui_OptionsPartnerClass &editor = pane.form().widgetPartner->form();
    // Typed behind "Anna", this makes "Anna Smith " in the field. The stored name loses the outer
    // blank, while the free field below keeps both of its own.
    typeInto(editor.lineEditName, QStringLiteral(" Smith "));
    typeInto(editor.lineEditFF2, QStringLiteral(" ACME "));
    // Index 2 is the third entry. The table must receive the ID of the entry, which is 3, and not
    // its index.
    editor.comboBoxQuality->setCurrentIndex(2);
    QCOMPARE(titles(pane).first(), QStringLiteral("Common*"));

    pane.selectedItemChanged(bertNode);
    QCOMPARE(pane.shownItem(), bertNode);
    QCOMPARE(partnerColumn(anna, "Name"), QStringLiteral("Anna Smith"));
    QCOMPARE(customField(anna, Partner::FFCompany), QStringLiteral(" ACME "));
    QCOMPARE(MainConnection::scalar(QStringLiteral("SELECT Q_ID FROM Relaymo WHERE Partner_ID=:p"),
                                    {{QStringLiteral(":p"), anna}})
                 .toInt(),
             3);
    QCOMPARE(annaNode->text(0), QStringLiteral("Anna Smith (123)"));
    QCOMPARE(titles(pane).first(), QStringLiteral("Common"));
    QVERIFY(pane.canRefresh());
    QCOMPARE(editor.lineEditName->text(), QStringLiteral("Bert"));
}

// Storing a partner must leave the RemoteDesktop row alone. The pane has no tab for those values,
// so an overwritten row would go unnoticed by the user.
void TestOptionsTab::partnerEdit_storeKeepsRemoteDesktopRow()
{
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    // Written straight into the table, so that a store that puts other values over the row shows
    // up in the comparison.
    MainConnection::run(QStringLiteral("UPDATE RemoteDesktop SET mainUseRDP=1, mainComputer='desk', dispRes=3 "
                                       "WHERE Partner_ID=:p"),
                        {{QStringLiteral(":p"), anna}});
    // Taken after the update and before the pane exists, so that a difference can come only from
    // the pane.
    const QList<QStringList> before = remoteDesktopRows();
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    typeInto(pane.form().widgetPartner->form().lineEditPassword, QStringLiteral("pw"));
    pane.storeObject();

    QCOMPARE(MainConnection::scalar(QStringLiteral("SELECT count(*) FROM Partner WHERE ID=:p AND DateModified IS NOT "
                                                   "NULL"),
                                    {{QStringLiteral(":p"), anna}})
                 .toInt(),
             1);
    QCOMPARE(remoteDesktopRows(), before);
    // The returned object belongs to the caller here; the unique_ptr deletes it.
    std::unique_ptr<Relaymo> stored(DBObjectManager::current()->getRelaymoByPartner(anna));
    // The typed password has arrived, so the store did run and the equal rows above do not come
    // from a store that wrote nothing.
    QCOMPARE(stored->Password, QStringLiteral("pw"));
}

// Notes are plain text in both directions. Tags, ampersand and line break must appear in the
// editor as characters, and storing after one more key must add that key and nothing else.
void TestOptionsTab::notes_markupStaysText()
{
    PaneFixture fixture;
    const QString notes = QStringLiteral("<b>bold</b> & <i>more</i>\n<table><tr><td>x</td></tr></table>");
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    MainConnection::run(QStringLiteral("UPDATE Partner SET Notes=:n WHERE ID=:p"),
                        {{QStringLiteral(":n"), notes}, {QStringLiteral(":p"), anna}});
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    QCOMPARE(pane.form().textEditNotes->toPlainText(), notes);

    pane.tabs()->setCurrentWidget(pane.form().tab_notes);
    // The keys go in at the caret, so it is moved behind the last character; the expected text is
    // then the old notes with "!" at the end.
    pane.form().textEditNotes->moveCursor(QTextCursor::End);
    typeInto(pane.form().textEditNotes, QStringLiteral("!"));
    pane.storeObject();
    QCOMPARE(partnerColumn(anna, "Notes"), notes + QStringLiteral("!"));
}

// Both ways of storing must leave an unedited partner alone. A write would set DateModified, which
// is why its value from before is compared.
void TestOptionsTab::storeObject_withNothingPending_storesNothing()
{
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    const QString modified = partnerColumn(anna, "DateModified");
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.selectedItemChanged(annaNode);
    // Having nothing to store counts as success, hence true.
    QVERIFY(pane.StoreFromAnywhere());
    pane.storeObject();
    QCOMPARE(partnerColumn(anna, "DateModified"), modified);
    QVERIFY(pane.canRefresh());
}

// An ID already held by a live partner stops the store. The pane stays on Anna with the edits,
// although Bert was selected, until the user has typed a free ID.
void TestOptionsTab::store_duplicateId_keepsEditsAndNode()
{
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    const int bert = TreeFixture::storePartner(QStringLiteral("Bert"), QStringLiteral("456"));
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    RYTreeWidgetItem *bertNode = fixture.addPartnerNode(bert);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    Ui_OptionsPartnerClass &editor = pane.form().widgetPartner->form();
    typeInto(editor.lineEditName, QStringLiteral(" Smith"));
    // Selecting the old ID lets the first key replace it, so the field holds 456 and not 123456.
    editor.lineEditRelaymoID->selectAll();
    typeInto(editor.lineEditRelaymoID, QStringLiteral("456"));
    QTest::keyClick(editor.lineEditRelaymoID, Qt::Key_Return);
    QVERIFY(pane.form().widgetPartner->isDublicate());

    // Another node makes the pane store the shown one first. As the store is refused, Anna has to
    // stay the shown node, or her edits would be lost.
    pane.selectedItemChanged(bertNode);
    QCOMPARE(pane.shownItem(), annaNode);
    // Return has only set the mark; the single box comes from the store.
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             QStringLiteral("The Partner ID 456 is already assigned to another partner. Your changes were kept."));
    QCOMPARE(titles(pane).first(), QStringLiteral("Common*"));
    QVERIFY(!pane.canRefresh());
    QCOMPARE(editor.lineEditName->text(), QStringLiteral("Anna Smith"));
    // The new name would have been valid but is not stored either: the edits go in together or not
    // at all.
    QCOMPARE(partnerColumn(anna, "Name"), QStringLiteral("Anna"));

    // The edit signals are still connected: the user mends the ID and the store goes through.
    editor.lineEditRelaymoID->selectAll();
    // No Return follows, so the mark set for 456 must not outlast the change of the text, and the
    // store has to take 789 as typed.
    typeInto(editor.lineEditRelaymoID, QStringLiteral("789"));
    pane.selectedItemChanged(bertNode);
    QCOMPARE(pane.shownItem(), bertNode);
    QCOMPARE(partnerColumn(anna, "Name"), QStringLiteral("Anna Smith"));
    QCOMPARE(std::unique_ptr<Relaymo>(DBObjectManager::current()->getRelaymoByPartner(anna))->Address, QStringLiteral("789"));
}

// The first column picks the obstacle that the test sets up, the second is the whole text of the
// warning. A reason given by the database, such as the text raised by the trigger, is passed on to
// the user.
void TestOptionsTab::store_refused_keepsEditsAndMark_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    QTest::newRow("a statement fails") << "statement"
                                       << "The partner could not be saved: partner rows are locked. Your changes "
                                          "were kept.";
    QTest::newRow("another user took the ID meanwhile")
        << "taken"
        << "The partner could not be saved; another partner may hold its Partner ID. Your changes were kept.";
    QTest::newRow("another user holds the write lock")
        << "locked" << "The database is in use by another user; try again. Your changes were kept.";
}

// Three different obstacles must lead to the same result: one warning, the edits kept in the form,
// and nothing changed in the tables, in the record behind the node or in the node's text.
void TestOptionsTab::store_refused_keepsEditsAndMark()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    Ui_OptionsPartnerClass &editor = pane.form().widgetPartner->form();
    // The edits go to three tables: the name to Partner, the contact to CustomField and the ID to
    // Relaymo. A store that stopped halfway would therefore show in one of the checks below.
    typeInto(editor.lineEditName, QStringLiteral(" Smith"));
    typeInto(editor.lineEditFF1, QStringLiteral("Mr Smith"));
    editor.lineEditRelaymoID->selectAll();
    typeInto(editor.lineEditRelaymoID, QStringLiteral("999"));
    // Looked up when committed, before another user takes it.
    QTest::keyClick(editor.lineEditRelaymoID, Qt::Key_Return);
    if (cause == QLatin1String("statement")) {
        // The refusal comes at the write and not before it: reading the partner still works, and
        // the text given to RAISE becomes the error of the failed statement.
        MainConnection::run(QStringLiteral("CREATE TRIGGER refusePartner BEFORE UPDATE ON Partner BEGIN "
                                           "SELECT RAISE(ABORT, 'partner rows are locked'); END"));
    } else if (cause == QLatin1String("taken")) {
        // Zed gets 999 after the look-up has found it free. The editor shows no mark, so the store
        // itself has to discover the clash.
        WindowFixture::asUser(QStringLiteral("colleague"),
                              []() { TreeFixture::storePartner(QStringLiteral("Zed"), QStringLiteral("999")); });
    }
    const QString modified = partnerColumn(anna, "DateModified");
    // A connection of its own holds the file's write lock as another program would.
    std::unique_ptr<SharedFileUser> colleague;
    if (cause == QLatin1String("locked")) {
        colleague = std::make_unique<SharedFileUser>(DBObjectManager::current()->getDB().databaseName());
        // An immediate transaction takes the write lock at once, without having to write. Reading
        // stays possible for other connections, so it is the store that fails.
        QVERIFY(colleague->exec(QStringLiteral("BEGIN IMMEDIATE")));
    }

    pane.storeObject();
    // Closes the second connection, if there is one, and so frees the lock before the checks go
    // on.
    colleague.reset();
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Warning);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, message);
    QCOMPARE(titles(pane).first(), QStringLiteral("Common*"));
    QVERIFY(!pane.canRefresh());
    QCOMPARE(editor.lineEditName->text(), QStringLiteral("Anna Smith"));
    QCOMPARE(partnerColumn(anna, "Name"), QStringLiteral("Anna"));
    QCOMPARE(partnerColumn(anna, "DateModified"), modified);
    QCOMPARE(customField(anna, Partner::FFContact), QString());
    QCOMPARE(std::unique_ptr<Relaymo>(DBObjectManager::current()->getRelaymoByPartner(anna))->Address, QStringLiteral("123"));
    // The record held by the node must still carry the old name; typed values left in it after a
    // refusal would no longer match the database.
    auto *record = qobject_cast<Partner *>(annaNode->getDBObject());
    QCOMPARE(record->Name, QStringLiteral("Anna"));
    QCOMPARE(annaNode->text(0), QStringLiteral("Anna (123)"));
    // The refused store has to end its transaction, because one left open would take in later
    // writes and could keep other users waiting.
    QVERIFY(!DBObjectManager::current()->inTransaction());
}

// Anna is deleted in the table while her name is being edited in the pane. The store tells the
// user about it, yet writes the edits and sets IsDeleted back to 0, so the typed work is not lost.
void TestOptionsTab::store_partnerDeletedByOtherUser_isRevived()
{
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    typeInto(pane.form().widgetPartner->form().lineEditName, QStringLiteral(" Smith"));
    // The deletion goes past the pane, straight into the table, and brings a new modification date
    // as a change by another user does.
    MainConnection::run(QStringLiteral("UPDATE Partner SET IsDeleted=1, DateModified=:m WHERE ID=:p"),
                        {{QStringLiteral(":m"), QStringLiteral("2030-01-01T00:00:00")}, {QStringLiteral(":p"), anna}});

    pane.storeObject();
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             QStringLiteral("This partner has been deleted by another user."));
    QCOMPARE(partnerColumn(anna, "Name"), QStringLiteral("Anna Smith"));
    QCOMPARE(partnerColumn(anna, "IsDeleted"), QStringLiteral("0"));
    QVERIFY(pane.canRefresh());
}

// The second column is the number of overwrite questions expected. A change to Bert does not
// concern Anna's store, so one is enough; a change to Anna during the question makes the Yes
// outdated, so a second one follows.
void TestOptionsTab::store_questionOpen_otherProcessStores_data()
{
    QTest::addColumn<bool>("colleagueEditsSamePartner");
    QTest::addColumn<int>("questions");
    QTest::newRow("another partner is stored while the question is open") << false << 1;
    QTest::newRow("a change made while the question is open is asked about again") << true << 2;
}

// The store finds that Anna has changed, asks, and a second process writes to the same file before
// the answer arrives. That can succeed only if the pane holds no lock on the file while its
// question is open.
void TestOptionsTab::store_questionOpen_otherProcessStores()
{
    QFETCH(bool, colleagueEditsSamePartner);
    QFETCH(int, questions);
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    const int bert = TreeFixture::storePartner(QStringLiteral("Bert"), QStringLiteral("456"));
    // Read long ago, so that the colleague's change is seen whatever second it is made in.
    MainConnection::run(QStringLiteral("UPDATE Partner SET DateModified=:m WHERE ID=:p"),
                        {{QStringLiteral(":m"), QStringLiteral("2020-01-01T00:00:00")}, {QStringLiteral(":p"), anna}});
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    typeInto(pane.form().widgetPartner->form().lineEditName, QStringLiteral(" Smith"));
    // Another user has changed Anna since the pane read her: the store asks whether to overwrite.
    MainConnection::run(QStringLiteral("UPDATE Partner SET DateModified=:m WHERE ID=:p"),
                        {{QStringLiteral(":m"), QStringLiteral("2030-01-01T00:00:00")}, {QStringLiteral(":p"), anna}});

    // While the question is open, a colleague's program stores a partner in the same file.
    ColleagueDuringQuestion::start(DBObjectManager::current()->getDB().databaseName(),
                                   colleagueEditsSamePartner ? anna : bert);
    // The whole exchange takes place inside this call: the question, the worker's run, the answer
    // and, for the same partner, the second question.
    pane.storeObject();
    const QStringList colleagueSaid = ColleagueDuringQuestion::finish();

    QCOMPARE(ColleagueDuringQuestion::questions, questions);
    const int edited = colleagueEditsSamePartner ? anna : bert;
    // One arg call fills both places, so for a partner with ID 7 the worker's only line must read
    // "stored 7 edit-7-0". This also proves that the colleague's store was not refused.
    QCOMPARE(colleagueSaid, QStringList{QStringLiteral("stored %1 edit-%1-0").arg(edited)});
    // The Yes given here comes last, so the name typed in the pane wins even where the colleague
    // has renamed Anna in between.
    QCOMPARE(partnerColumn(anna, "Name"), QStringLiteral("Anna Smith"));
    // Bert must keep the colleague's name, which the store of Anna has no reason to touch.
    if (!colleagueEditsSamePartner)
        QCOMPARE(partnerColumn(bert, "Name"), QStringLiteral("edit-%1-0").arg(bert));
    QVERIFY(pane.canRefresh());
    QVERIFY(!DBObjectManager::current()->inTransaction());
}

// Contrasts two ways in which the node can go away. An empty selection tries to store and, when
// refused, keeps node and edits. A release by the tree drops both without another question.
void TestOptionsTab::refusedEdits_keptForAnEmptySelection_droppedWithTheNode()
{
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    TreeFixture::storePartner(QStringLiteral("Bert"), QStringLiteral("456"));
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    Ui_OptionsPartnerClass &editor = pane.form().widgetPartner->form();
    editor.lineEditRelaymoID->selectAll();
    // The ID is typed but not committed with Return, so the store has to find the duplicate
    // itself.
    typeInto(editor.lineEditRelaymoID, QStringLiteral("456"));
    QList<RYTreeWidgetItem *> kept;
    // The signal names the node the pane does not leave; the list must hold Anna exactly once
    // after the refusal.
    connect(&pane, &OptionsTab::keptNode, this, [&kept](RYTreeWidgetItem *node) { kept << node; });

    // An empty selection is no removal: the refused edits stay with their node, as for a click on another node.
    pane.selectedItemChanged(nullptr);
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(pane.shownItem(), annaNode);
    QCOMPARE(kept, QList<RYTreeWidgetItem *>{annaNode});
    QCOMPARE(editor.lineEditRelaymoID->text(), QStringLiteral("456"));
    QCOMPARE(pane.tabs()->tabText(pane.tabs()->currentIndex()), QStringLiteral("Common*"));
    QVERIFY(!pane.canRefresh());

    // The tree deleting the node, after its own store was refused, lets the pane go without asking again.
    pane.releaseShownItem();
    // After the release nothing of the edits is left: no node, no tabs and nothing that holds a
    // refresh back.
    QVERIFY(pane.shownItem() == nullptr);
    QCOMPARE(pane.tabs()->count(), 0);
    QVERIFY(pane.canRefresh());
    // The node may be deleted only now. Before the release the pane would be left pointing at a
    // deleted item.
    delete annaNode;
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(partnerColumn(anna, "Name"), QStringLiteral("Anna"));
}

void TestOptionsTab::password_unreadableKeptUntilTyped_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("edit of another field keeps the stored text") << "contact";
    QTest::newRow("refused store and a later edit keep the stored text") << "refused";
    QTest::newRow("typed password replaces the stored text") << "password";
}

// A damaged password shows as an empty field. If that empty text were stored along with an edit
// elsewhere, the stored one would be lost, so the column may change only after the user has typed
// into the password field itself.
void TestOptionsTab::password_unreadableKeptUntilTyped()
{
    QFETCH(QString, edit);
    PaneFixture fixture;
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    // One hex digit changed: the text fails its check, and the partner shows an empty password.
    QString damaged = CryptoHelper::EncryptToHex(QStringLiteral("secret"));
    // Index 20 gets another hex digit: 0 becomes 1 and everything else becomes 0. The text keeps
    // its length and stays valid hex, so what fails is its content and not its form.
    damaged[20] = damaged.at(20) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    MainConnection::run(QStringLiteral("UPDATE Relaymo SET Password=:p WHERE Partner_ID=:id"),
                        {{QStringLiteral(":p"), damaged}, {QStringLiteral(":id"), anna}});
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    Ui_OptionsPartnerClass &editor = pane.form().widgetPartner->form();
    QCOMPARE(editor.lineEditPassword->text(), QString());

    // In this row a store fails first. The pane must still know afterwards that the password was
    // unreadable, and with the trigger dropped the second store can go through.
    if (edit == QLatin1String("refused")) {
        MainConnection::run(QStringLiteral("CREATE TRIGGER refusePartner BEFORE UPDATE ON Partner BEGIN "
                                           "SELECT RAISE(ABORT, 'partner rows are locked'); END"));
        typeInto(editor.lineEditFF1, QStringLiteral("Mr"));
        pane.storeObject();
        QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
        MainConnection::run(QStringLiteral("DROP TRIGGER refusePartner"));
    }
    // The other two rows edit the contact field instead. After the refused store it still holds
    // "Mr", so the second edit makes "Mr Smith" of it.
    if (edit == QLatin1String("password"))
        typeInto(editor.lineEditPassword, QStringLiteral("new secret"));
    else
        typeInto(editor.lineEditFF1, QStringLiteral(" Smith"));
    pane.storeObject();

    QVERIFY(pane.canRefresh());
    const QString column = MainConnection::scalar(QStringLiteral("SELECT Password FROM Relaymo WHERE Partner_ID=:id"),
                                                  {{QStringLiteral(":id"), anna}})
                               .toString();
    if (edit == QLatin1String("password")) {
        // Compared in clear, because the cipher text of the same password differs from one store
        // to the next.
        QCOMPARE(CryptoHelper::DecryptFromHex(column), QStringLiteral("new secret"));
    } else {
        // The contact has arrived, so the store did run, and the unchanged password column is its
        // result.
        QVERIFY(!customField(anna, Partner::FFContact).isEmpty());
        QCOMPARE(column, damaged);
    }
}

// With the read-only setting on, the controls that change data are locked, while those that only
// read the table stay usable. Keys, a store request and a direct call of the recalculation must
// all come to nothing.
void TestOptionsTab::readOnly_recordsAndStoresNothing()
{
    PaneFixture fixture;
    // The mode comes from a user setting, which is written before the pane is made and shows a
    // node.
    FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), true);
    const int anna = TreeFixture::storePartner(QStringLiteral("Anna"), QStringLiteral("123"));
    // The connection is stored with the price 1.0, which the last check expects to find unchanged.
    PaneFixture::storeConnection(anna, QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC).addSecs(3600), 60,
                                 QStringLiteral("u"), 1.0, QStringLiteral("note"));
    RYTreeWidgetItem *annaNode = fixture.addPartnerNode(anna);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(annaNode);
    QVERIFY(pane.form().pushButtonExport->isEnabled());
    QVERIFY(pane.form().pushButtonPrint->isEnabled());
    QVERIFY(!pane.form().pushButtonRecalculate->isEnabled());
    QVERIFY(!pane.form().pushButtonTimestamp->isEnabled());
    QVERIFY(pane.form().textEditNotes->isReadOnly());
    QVERIFY(pane.form().lineEditRate->isReadOnly());
    QVERIFY(pane.form().widgetPartner->form().lineEditName->isReadOnly());

    // A key in a read-only field records no edit, so the store request after it has nothing to
    // store and no tab is marked.
    typeInto(pane.form().widgetPartner->form().lineEditName, QStringLiteral("x"));
    pane.storeRequest();
    QCOMPARE(titles(pane), (QStringList{"Common", "Connections", "Notes"}));
    QVERIFY(pane.canRefresh());

    pane.tabs()->setCurrentWidget(pane.form().tab_connections);
    QTableWidget *table = pane.form().tableWidget;
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(!(table->item(0, 7)->flags() & Qt::ItemIsEditable));
    // A disabled button passes no click on, so the slot is called directly to show that it changes
    // nothing in this mode by itself.
    pane.pushButtonRecalculate_Click();
    QCOMPARE(partnerColumn(anna, "Name"), QStringLiteral("Anna"));
    // The cell in column 7 carries the ID of its connection as user data, which leads from the
    // table row to the stored price.
    QCOMPARE(PaneFixture::connectionColumn(table->item(0, 7)->data(Qt::UserRole).toInt(), "Price").toDouble(), 1.0);
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// The root shows the Connections tab, but no connection is stored. With no rows there is nothing
// to recalculate, export or print, so the rate field and the three buttons are disabled.
void TestOptionsTab::emptyTable_disablesRateAndButtons()
{
    PaneFixture fixture;
    OptionsTab &pane = fixture.makePane();
    pane.selectedItemChanged(fixture.root);
    QCOMPARE(pane.form().tableWidget->rowCount(), 0);
    QVERIFY(!pane.form().lineEditRate->isEnabled());
    QVERIFY(!pane.form().pushButtonRecalculate->isEnabled());
    QVERIFY(!pane.form().pushButtonExport->isEnabled());
    QVERIFY(!pane.form().pushButtonPrint->isEnabled());
}

void TestOptionsTab::timestamp_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("previous");

    QTest::newRow("empty notes") << "alice"
                                 << "";
    QTest::newRow("notes before") << "alice"
                                  << "first line\nsecond line";
    QTest::newRow("LOGNAME unset: the account name") << ""
                                                     << "";
}

// The button puts a line with time and user name in front of the existing notes and leaves the
// caret between the two, ready for typing. The result counts as an edit and is stored like typed
// notes, here for a group.
void TestOptionsTab::timestamp()
{
    QFETCH(QString, user);
    QFETCH(QString, previous);
    PaneFixture fixture;
    const int group = TreeFixture::storeGroup(QStringLiteral("Customers"));
    // The earlier notes go into the table before the pane shows the group, so that they are loaded
    // like notes written long ago.
    MainConnection::run(QStringLiteral("UPDATE PartnerGroup SET Notes=:n WHERE ID=:g"),
                        {{QStringLiteral(":n"), previous}, {QStringLiteral(":g"), group}});
    RYTreeWidgetItem *groupNode = fixture.addGroupNode(group);
    OptionsTab &pane = fixture.makePane();
    pane.show();
    pane.selectedItemChanged(groupNode);
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 0));
    // With the clock standing still, the expected line can be built from the same moment that the
    // button uses.
    ScriptedSeams::fixClock(now);
    // The variable belongs to the whole process, so its value is kept here and put back right
    // after the click.
    const QByteArray logName = qgetenv("LOGNAME");
    // A row without a user removes the variable instead of setting it to an empty value.
    if (user.isEmpty())
        qunsetenv("LOGNAME");
    else
        qputenv("LOGNAME", user.toUtf8());
    // Asked while LOGNAME is in the same state as during the click, since the answer may depend on
    // it.
    const QString accountName = NativeAPI::getEnvironmentUserName();
    QTest::mouseClick(pane.form().pushButtonTimestamp, Qt::LeftButton);
    qputenv("LOGNAME", logName);

    // Without LOGNAME the user is the account the process runs as.
    const QString expectedUser = user.isEmpty() ? accountName : user;
    // Four line breaks follow the stamp, which makes three empty lines before the earlier notes:
    // the stamp is block 0, blocks 1 to 3 are empty, and "first line" would be block 4.
    const QString stamp = QStringLiteral("**** ") + QDateTimeHelper::toLocaleDateTimeString(now) +
                          QStringLiteral(" - ") + expectedUser + QStringLiteral(" ****\n\n\n\n") + previous;
    QCOMPARE(pane.form().textEditNotes->toPlainText(), stamp);
    // Block 2 is the middle one of the three empty lines, so text typed there keeps an empty line
    // above and below it.
    QCOMPARE(pane.form().textEditNotes->textCursor().blockNumber(), 2);
    // Text put in by the button marks the tab just as keys do, and Notes is the first tab because
    // a group is shown.
    QCOMPARE(titles(pane).first(), QStringLiteral("Notes*"));
    QVERIFY(!pane.canRefresh());
    pane.storeObject();
    // A group's notes belong in PartnerGroup; stamp, empty lines and earlier notes must arrive
    // there unchanged.
    QCOMPARE(TreeRecords::column("PartnerGroup", "Notes", group).toString(), stamp);
}

// The class is defined in this source file, so the code that moc generates for its Q_OBJECT has to
// be included here as well.
RYM_WINDOW_TEST_MAIN(TestOptionsTab)
#include "tst_optionstab.moc"

#include <QtTest>

#include <clocale>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QMenu>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include "BackendFixture.h"
#include "ConnectionRows.h"
#include "LaunchFixture.h"
#include "OptionsTab.h"
#include "SqlDateTime.h"
#include "WindowFixture.h"
#include "ZoneGuard.h"
#include "WindowTestMain.h"

using namespace BackendFixture;

namespace
{

// The day's connection log: a partner's two sessions, one over midnight, one
// of a Relaymo ID nobody stored, and two on the dates of March's bounds in UTC
// (the log's times are UTC): 1 March 00:30 in Berlin, which March lists, and
// 1 April 00:30, which it does not.
const QStringList kLogLines = {
    QStringLiteral("123456789\t04-03-2024 09:00:00\t04-03-2024 "
                   "10:30:00\tjohn\tRemoteControl\t"
                   "{0a6f1c3e-1111-4c2b-9d7e-0123456789ab}"),
    QStringLiteral("123456789\t05-03-2024 14:00:00\t05-03-2024 "
                   "14:20:30\tmary\tRemoteControl\t"
                   "{0a6f1c3e-2222-4c2b-9d7e-0123456789ab}"),
    QStringLiteral("987654321\t06-03-2024 23:30:00\t07-03-2024 "
                   "00:15:00\tjohn\tRemoteControl\t"
                   "{0a6f1c3e-3333-4c2b-9d7e-0123456789ab}"),
    QStringLiteral("444555666\t08-03-2024 08:00:00\t08-03-2024 "
                   "08:05:00\tjohn\tRemoteControl\t"
                   "{0a6f1c3e-4444-4c2b-9d7e-0123456789ab}"),
    QStringLiteral("987654321\t29-02-2024 23:30:00\t29-02-2024 "
                   "23:40:00\tfirst\tRemoteControl\t"
                   "{0a6f1c3e-6666-4c2b-9d7e-0123456789ab}"),
    QStringLiteral("987654321\t31-03-2024 22:30:00\t31-03-2024 "
                   "22:40:00\tafter\tRemoteControl\t"
                   "{0a6f1c3e-7777-4c2b-9d7e-0123456789ab}"),
};
// The product's own log, which the next start reads: one more session of the
// partner, and one that began five minutes after a stored one of the same
// Relaymo ID ended, on the same date: within the merge distance, it extends
// that one.
const QStringList kLaterLines = {
    QStringLiteral("123456789\t11-03-2024 16:00:00\t11-03-2024 16:45:15\tjohn\tRemoteControl\t"
                   "{0a6f1c3e-5555-4c2b-9d7e-0123456789ab}"),
    QStringLiteral("444555666\t08-03-2024 08:10:00\t08-03-2024 08:20:00\tjohn\tRemoteControl\t"
                   "{0a6f1c3e-8888-4c2b-9d7e-0123456789ab}"),
};

// What the log's lines become at 37.50 an hour, then repriced at 75.50: the stored times are the log's, in UTC; the
// second is deleted; the fourth is extended by the later session merged into it (its duration added), which is kept
// as deleted.
const QStringList kStoredConnections = {
    QStringLiteral("RelaymoConnection: ID='1', Start=2024-03-04T09:00:00Z, Finish=2024-03-04T10:30:00Z, "
                   "Notes='geprüft', IsDeleted=false, WindowsUser='john', Price=113.2500, Hash='45729678', "
                   "Relaymo_ID='1'"),
    QStringLiteral("RelaymoConnection: ID='2', Start=2024-03-05T14:00:00Z, Finish=2024-03-05T14:20:30Z, Notes='', "
                   "IsDeleted=true, WindowsUser='mary', Price=25.7958, Hash='165776601', Relaymo_ID='1'"),
    QStringLiteral("RelaymoConnection: ID='3', Start=2024-03-06T23:30:00Z, Finish=2024-03-07T00:15:00Z, Notes='', "
                   "IsDeleted=false, WindowsUser='john', Price=56.6250, Hash='147987342', Relaymo_ID='2'"),
    QStringLiteral("RelaymoConnection: ID='4', Start=2024-03-08T08:00:00Z, Finish=2024-03-08T08:15:00Z, Notes='', "
                   "IsDeleted=false, WindowsUser='john', Price=9.3750, Hash='223608462', Relaymo_ID='4'"),
    QStringLiteral("RelaymoConnection: ID='8', Start=2024-03-08T08:10:00Z, Finish=2024-03-08T08:20:00Z, Notes='', "
                   "IsDeleted=true, WindowsUser='john', Price=6.2500, Hash='223671278', Relaymo_ID='4'"),
};

const QString kNotes = QStringLiteral("Grüße an Jürgen, \"bitte\" nicht vor 9 Uhr anrufen");
const QStringList kCustomFields = {QStringLiteral("Anna Schmidt"), QStringLiteral("Müller & Söhne"),
                                   QStringLiteral("anna@example.com"), QStringLiteral("+49 30 1234567")};

QStringList boxTexts()
{
    QStringList texts;
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        texts << box.text;
    return texts;
}

QTreeWidget *treeOf(RYManager &window)
{
    return window.form().tree;
}

RYTreeWidgetItem *nodeNamed(RYManager &window, const QString &text)
{
    return TreeDump::findNode(treeOf(window), text);
}

void select(RYManager &window, QTreeWidgetItem *node)
{
    QTreeWidget *tree = treeOf(window);
    tree->clearSelection();
    tree->setCurrentItem(node);
    node->setSelected(true);
}

// A rename in the tree; the tree selects the renamed node a moment later.
void renameNode(RYManager &window, QTreeWidgetItem *node, const QString &name)
{
    QVERIFY(node);
    node->setText(0, name);
    QTRY_VERIFY(nodeNamed(window, name) != nullptr);
    QTRY_VERIFY(window.form().optionsWidget->shownItem() && window.form().optionsWidget->shownItem()->text(0) == name);
}

int recordId(QTreeWidgetItem *node)
{
    auto *item = dynamic_cast<RYTreeWidgetItem *>(node);
    return item && item->getDBObject() ? item->getDBObject()->ID : 0;
}

QLineEdit *openEditor(RYManager &window)
{
    for (QLineEdit *editor : treeOf(window)->viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// A new group below the selected node, named in the tree: the editor that opens on it is left, and the node
// renamed as a rename in the tree does.
void addGroup(RYManager &window, QTreeWidgetItem *parent, const QString &name)
{
    QVERIFY(parent);
    select(window, parent);
    window.addGroup();
    QPointer<QLineEdit> editor;
    QTRY_VERIFY((editor = openEditor(window)) != nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(editor.isNull() || !editor->isVisible());
    RYTreeWidgetItem *made = nullptr;
    QTRY_VERIFY((made = nodeNamed(window, QStringLiteral("New group"))) != nullptr);
    renameNode(window, made, name);
}

QString enteredAlias;
QString enteredId;

int answerNewPartner(QDialog &dialog)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditAlias"))->setText(enteredAlias);
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPartnerID"))->setText(enteredId);
    dialog.findChild<QPushButton *>(QStringLiteral("buttonOK"))->click();
    return dialog.result();
}

void addPartner(RYManager &window, QTreeWidgetItem *group, const QString &alias, const QString &id)
{
    QVERIFY(group);
    select(window, group);
    enteredAlias = alias;
    enteredId = id;
    ScriptedSeams::answerDialogs(answerNewPartner);
    window.addPartner();
    ScriptedSeams::answerDialogs(nullptr);
    QTRY_VERIFY(nodeNamed(window, QStringLiteral("%1 (%2)").arg(alias, id)) != nullptr);
}

void moveNode(RYManager &window, QTreeWidgetItem *node, QTreeWidgetItem *target)
{
    QVERIFY(node && target);
    select(window, node);
    window.cutObject();
    select(window, target);
    window.pasteObject();
}

void deleteNode(RYManager &window, QTreeWidgetItem *node)
{
    QVERIFY(node);
    select(window, node);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    window.treeContextMenuDelete();
    ScriptedSeams::answerMessageBoxes();
}

OptionsTab *paneOn(RYManager &window, QTreeWidgetItem *node)
{
    select(window, node);
    OptionsTab *pane = window.form().optionsWidget;
    if (!QTest::qWaitFor([&]() { return pane->shownItem() == node; }))
        return nullptr;
    return pane;
}

QList<QLineEdit *> customFieldEdits(OptionsTab *pane)
{
    auto &editor = pane->form().widgetPartner->form();
    return {editor.lineEditFF1, editor.lineEditFF2, editor.lineEditFF3, editor.lineEditFF4};
}

// Keys as the keyboard sends them, each with its character (QTest's own typing knows only ASCII).
void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    typeKeys(edit, text);
}

QString importPath;

int answerImport(QDialog &dialog)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditConnectionFile"))->setText(importPath);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    return dialog.result();
}

QString importThroughDialog(RYManager &window, const QString &path)
{
    importPath = path;
    const qsizetype before = ScriptedSeams::shownBoxes().size();
    ScriptedSeams::answerDialogs(answerImport);
    window.showImportDialog();
    ScriptedSeams::answerDialogs(nullptr);
    return boxTexts().mid(before).join(QLatin1Char('|'));
}

// The Options' currency box: a currency typed in and stored, one typed in and
// removed again in the same opening.
int answerCurrencies(QDialog &dialog)
{
    auto *currency = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxCurrency"));
    const auto type = [currency](const QString &text) {
        currency->lineEdit()->selectAll();
        QTest::keyClicks(currency->lineEdit(), text);
        QTest::keyClick(currency->lineEdit(), Qt::Key_Return);
    };
    type(QStringLiteral("GBP"));
    type(QStringLiteral("CHF"));
    currency->setCurrentIndex(currency->findText(QStringLiteral("CHF")));
    dialog.findChild<QToolButton *>(QStringLiteral("toolButtonDeleteCurrency"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    return dialog.result();
}

// The Connections tab of the shown node for March 2024, grouped by user.
QTableWidget *connectionsOf(OptionsTab *pane)
{
    pane->form().comboBoxGroupBy->setCurrentIndex(OptionsTab::GroupByUser);
    pane->form().dateEditFrom->setDate(QDate(2024, 3, 1));
    pane->form().dateEditTo->setDate(QDate(2024, 3, 31));
    pane->tabs()->setCurrentWidget(pane->form().tab_connections);
    return pane->form().tableWidget;
}

QStringList tableTexts(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Types a comment into the cell of the listed connection and ends it with Return, as a user does.
void typeComment(OptionsTab *pane, int connectionId, const QString &text)
{
    QTableWidget *table = pane->form().tableWidget;
    int found = -1;
    for (int row = 0; row < table->rowCount() && found < 0; ++row) {
        if (ConnectionRows::connectionId(*table, row) == connectionId)
            found = row;
    }
    QVERIFY(found >= 0);
    table->editItem(table->item(found, 7));
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    typeKeys(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(TreeRecords::column("RelaymoConnection", "Notes", connectionId).toString(), text);
}

void deleteConnectionOfUser(OptionsTab *pane, const QString &user)
{
    QTableWidget *table = pane->form().tableWidget;
    int found = -1;
    for (int row = 0; row < table->rowCount() && found < 0; ++row) {
        if (ConnectionRows::connectionId(*table, row) > 0 && table->item(row, 6) && table->item(row, 6)->text() == user)
            found = row;
    }
    QVERIFY(found >= 0);
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(found, 0, found, table->columnCount() - 1), true);
    const QPoint at = table->visualItemRect(table->item(found, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    QMenu *menu = pane->tableContextMenu();
    QVERIFY(menu);
    QAction *remove = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("Delete Connection"))
            remove = action;
    }
    QVERIFY(remove);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Yes});
    remove->trigger();
    menu->hide();
    ScriptedSeams::answerMessageBoxes();
}

// A stored value as the program reads it: times through its one reader of
// stored date-times, prices and flags as the numbers they stand for, and an
// empty value told from a missing one.
QString readBack(const QVariant &value, const QString &column)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (column == QLatin1String("Start") || column == QLatin1String("Finish") ||
        column == QLatin1String("DateModified"))
        return SqlDateTime::fromSqlValue(value).toString(Qt::ISODate);
    if (column == QLatin1String("Price"))
        return QString::number(value.toDouble(), 'f', 4);
    if (column.startsWith(QLatin1String("Is")))
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
}

QStringList storedRows(const QString &table, const QStringList &columns, const QString &order)
{
    QStringList rows;
    QSqlQuery query = MainConnection::run(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columns.join(QStringLiteral(", ")), table, order));
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << columns.at(i) + QLatin1Char('=') + readBack(query.value(i), columns.at(i));
        rows << table + QStringLiteral(": ") + values.join(QStringLiteral(", "));
    }
    return rows;
}

// Everything the day stored, as the program reads it back; record keys
// included, as both databases count them alike.
QStringList storedValues()
{
    return storedRows(QStringLiteral("PartnerGroup"),
                      {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("ParentGroup_ID"),
                       QStringLiteral("IsDeleted"), QStringLiteral("DateModified")},
                      QStringLiteral("ID")) +
           storedRows(QStringLiteral("Partner"),
                      {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Notes"),
                       QStringLiteral("PartnerGroup_ID"), QStringLiteral("IsDeleted"), QStringLiteral("IsFavorite"),
                       QStringLiteral("DateModified")},
                      QStringLiteral("ID")) +
           storedRows(QStringLiteral("Relaymo"),
                      {QStringLiteral("ID"), QStringLiteral("Address"), QStringLiteral("Partner_ID"),
                       QStringLiteral("M_ID"), QStringLiteral("Q_ID")},
                      QStringLiteral("ID")) +
           storedRows(QStringLiteral("CustomField"),
                      {QStringLiteral("PartnerID"), QStringLiteral("Type"), QStringLiteral("Value")},
                      QStringLiteral("PartnerID, Type")) +
           storedRows(QStringLiteral("RelaymoConnection"),
                      {QStringLiteral("ID"), QStringLiteral("Start"), QStringLiteral("Finish"), QStringLiteral("Notes"),
                       QStringLiteral("IsDeleted"), QStringLiteral("WindowsUser"), QStringLiteral("Price"),
                       QStringLiteral("Hash"), QStringLiteral("Relaymo_ID")},
                      QStringLiteral("ID")) +
           storedRows(QStringLiteral("Currency"), {QStringLiteral("ID"), QStringLiteral("Value")},
                      QStringLiteral("ID"));
}

// What the pane shows of a partner: its fields, as read from the database.
QStringList paneFields(OptionsTab *pane)
{
    auto &editor = pane->form().widgetPartner->form();
    QStringList fields = {editor.lineEditName->text(), editor.lineEditRelaymoID->text(),
                          editor.lineEditPassword->text(), pane->form().textEditNotes->toPlainText()};
    for (QLineEdit *edit : customFieldEdits(pane))
        fields << edit->text();
    return fields;
}

QStringList favoriteTexts(RYManager &window)
{
    QStringList texts;
    for (QAction *action : window.form().menuFavorites->actions()) {
        if (action->data().toInt() > 0)
            texts << action->text();
    }
    return texts;
}

} // namespace

// A step of the day that failed ends the day there, with what the program and the server said.
#define STEP(step)                                                                                                     \
    do {                                                                                                               \
        step;                                                                                                          \
        if (QTest::currentTestFailed()) {                                                                              \
            qInfo("%s", qPrintable(backend.diagnosis()));                                                              \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

// A user's day on each kind of database, through the window and the program's
// own classes: the set-up, the tree, the detail pane, a launch, the import, the
// Connections list with its output, favourites, deletions and a restart. What
// the day leaves must be the same on SQL Server as on the file.
class TestDayOfWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameDayOnEachDatabase_data();
    void sameDayOnEachDatabase();

private:
    // What a day left, line by line: stored values, tree, pane, lists, the CSV
    // and the print page.
    void runDay(const QString &kind, QStringList &day);
    QStringList dayOnTheFile;
};

void TestDayOfWork::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Run under a locale with a decimal comma, the day must meet the C library's numbers of that locale too, which a
    // machine without it generated never shows: the day then fails rather than pass unseen.
    if (QLocale::system().decimalPoint() == QStringLiteral(",")) {
        const QByteArray kept = std::setlocale(LC_NUMERIC, nullptr);
        const bool generated = std::setlocale(LC_NUMERIC, "") != nullptr;
        std::setlocale(LC_NUMERIC, kept.constData());
        QVERIFY2(generated, "The C library lacks the locale the environment names; run scripts/install-deps.sh.");
    }
}

void TestDayOfWork::runDay(const QString &kind, QStringList &day)
{
    // Away from UTC, so that a time converted where it must not be, or not where it must, shows as a shifted hour.
    const ZoneGuard zone("Europe/Berlin");
    Backend backend(kind,
                    {{QStringLiteral("standardRate"), QStringLiteral("37.5")}, {QStringLiteral("mergeDistanceMin"), 10}});
    QVERIFY2(backend.missing().isEmpty(), qPrintable(backend.missing()));
    LaunchFixture::StandInReaper reaper(backend.profile);
    LaunchFixture::writeRelaymoVersion(QStringLiteral("7.0.2"));
    ScriptedSeams::fixClock(QDateTime(QDate(2024, 3, 20), QTime(10, 15, 30)));

    std::unique_ptr<RYManager> window = backend.openWindow();
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    QVERIFY(!DBObjectManager::isStartRefused());
    // The set-up's own message, if any.
    const QStringList setUpBoxes = backend.onServer() ? QStringList{"Database successfully created!"} : QStringList();
    STEP(QCOMPARE(boxTexts(), setUpBoxes));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Groups made, renamed, moved and deleted.
    STEP(addGroup(*window, window->getRootItem(), QStringLiteral("Kunden Süd")));
    STEP(addGroup(*window, window->getRootItem(), QStringLiteral("Lieferanten")));
    STEP(addGroup(*window, nodeNamed(*window, QStringLiteral("Kunden Süd")), QStringLiteral("Berlin")));
    STEP(addGroup(*window, window->getRootItem(), QStringLiteral("Alt")));
    STEP(renameNode(*window, nodeNamed(*window, QStringLiteral("Kunden Süd")), QStringLiteral("Kunden Nord")));
    STEP(moveNode(*window, nodeNamed(*window, QStringLiteral("Berlin")),
                  nodeNamed(*window, QStringLiteral("Lieferanten"))));
    STEP(deleteNode(*window, nodeNamed(*window, QStringLiteral("Alt"))));
    QTRY_VERIFY(!nodeNamed(*window, QStringLiteral("Alt")));

    // Partners made, moved and deleted.
    STEP(addPartner(*window, nodeNamed(*window, QStringLiteral("Kunden Nord")), QStringLiteral("Anna"),
                    QStringLiteral("123456780")));
    STEP(addPartner(*window, window->getRootItem(), QStringLiteral("Bob"), QStringLiteral("987654321")));
    STEP(addPartner(*window, nodeNamed(*window, QStringLiteral("Berlin")), QStringLiteral("Carla"),
                    QStringLiteral("555666777")));
    STEP(moveNode(*window, nodeNamed(*window, QStringLiteral("Bob (987654321)")),
                  nodeNamed(*window, QStringLiteral("Lieferanten"))));
    STEP(deleteNode(*window, nodeNamed(*window, QStringLiteral("Carla (555666777)"))));
    QTRY_VERIFY(!nodeNamed(*window, QStringLiteral("Carla (555666777)")));

    // The pane's fields, stored when the user goes on to another partner.
    OptionsTab *pane = paneOn(*window, nodeNamed(*window, QStringLiteral("Anna (123456780)")));
    QVERIFY(pane);
    pane->tabs()->setCurrentWidget(pane->form().tab_partner);
    auto &editor = pane->form().widgetPartner->form();
    typeInto(editor.lineEditRelaymoID, QStringLiteral("123456789"));
    typeInto(editor.lineEditPassword, QStringLiteral("geheim"));
    const QList<QLineEdit *> fields = customFieldEdits(pane);
    for (int i = 0; i < fields.size(); ++i)
        typeInto(fields.at(i), kCustomFields.at(i));
    pane->tabs()->setCurrentWidget(pane->form().tab_notes);
    pane->form().textEditNotes->setFocus();
    typeKeys(pane->form().textEditNotes, kNotes);
    QVERIFY(paneOn(*window, nodeNamed(*window, QStringLiteral("Bob (987654321)"))));
    // No message since the last deletion's question.
    STEP(QCOMPARE(boxTexts(), QStringList()));
    RYTreeWidgetItem *anna = nodeNamed(*window, QStringLiteral("Anna (123456789)"));
    QVERIFY(anna);
    const int annaId = recordId(anna);
    STEP(QCOMPARE(TreeRecords::column("Partner", "Notes", annaId).toString(), kNotes));

    // A launch of the product for her.
    select(*window, anna);
    window->connectPartnerFromTree();
    QTRY_VERIFY_WITH_TIMEOUT(!LaunchFixture::standInArguments(backend.profile).isEmpty(), 20000);
    day << QStringLiteral("launched: ") + LaunchFixture::standInArguments(backend.profile).join(QLatin1Char(' '));
    QVERIFY2(day.last().contains(QLatin1String("-i 123456789")), qPrintable(day.last()));

    // The log imported, then imported again.
    const QString logPath = backend.profile.home() + QStringLiteral("/connections-march.txt");
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(kLogLines.join(QLatin1Char('\n')).toUtf8() + '\n');
    log.close();
    QCOMPARE(importThroughDialog(*window, logPath), QStringLiteral("6 connections successfully imported."));
    QCOMPARE(importThroughDialog(*window, logPath), QStringLiteral("No new connections imported."));
    QTRY_VERIFY(nodeNamed(*window, QStringLiteral("444555666")) != nullptr);

    // The Connections list of every partner, its sums, the CSV and the print
    // page.
    pane = paneOn(*window, window->getRootItem());
    QVERIFY(pane);
    const QStringList listed = tableTexts(connectionsOf(pane));
    day << listed;
    // March as the user's days in Berlin: its first half hour is listed, April's is not.
    STEP(QVERIFY2(listed.contains(QStringLiteral("User: first||||||")), qPrintable(listed.join(QLatin1Char('\n')))));
    STEP(QVERIFY2(listed.filter(QStringLiteral("after")).isEmpty(), qPrintable(listed.join(QLatin1Char('\n')))));
    const QString csvPath = backend.profile.home() + QStringLiteral("/march.csv");
    ScriptedSeams::answerChoosers({csvPath});
    QTest::mouseClick(pane->form().pushButtonExport, Qt::LeftButton);
    day << TestProfile::readFile(csvPath).split(QLatin1Char('\n'));
    QTest::mouseClick(pane->form().pushButtonPrint, Qt::LeftButton);
    QCOMPARE(ScriptedSeams::openedUrls().size(), 1);
    day << TestProfile::readFile(ScriptedSeams::openedUrls().first().toLocalFile()).split(QLatin1Char('\n'));
    // The prices computed again at a rate typed as the user's locale writes it, and written back.
    pane->form().lineEditRate->setText(QLocale::system().toString(75.5));
    QTest::mouseClick(pane->form().pushButtonRecalculate, Qt::LeftButton);
    day << tableTexts(pane->form().tableWidget);
    // A comment typed in the list stores the comment and nothing else: the price, the start and the finish stay as
    // stored, whatever reading them back would make of them.
    STEP(typeComment(pane, 1, QStringLiteral("geprüft")));

    // Favourites, and one of Anna's connections deleted.
    select(*window, nodeNamed(*window, QStringLiteral("Bob (987654321)")));
    window->addToFavorites();
    day << QStringLiteral("favourites: ") + favoriteTexts(*window).join(QLatin1Char(','));
    pane = paneOn(*window, nodeNamed(*window, QStringLiteral("Anna (123456789)")));
    QVERIFY(pane);
    connectionsOf(pane);
    STEP(deleteConnectionOfUser(pane, QStringLiteral("mary")));
    day << tableTexts(pane->form().tableWidget);

    // A currency kept, and one removed in the same opening of the options.
    ScriptedSeams::answerDialogs(answerCurrencies);
    window->showOptions();
    ScriptedSeams::answerDialogs(nullptr);
    day << QStringLiteral("boxes: ") + boxTexts().join(QLatin1Char('|'));

    // A restart on the same database, which also reads the product's own log.
    const QString productLog = backend.profile.home() + QStringLiteral("/Library/Logs/Relaymo/connections.txt");
    QDir().mkpath(QFileInfo(productLog).path());
    QFile later(productLog);
    QVERIFY(later.open(QIODevice::WriteOnly));
    later.write(kLaterLines.join(QLatin1Char('\n')).toUtf8() + '\n');
    later.close();
    window->close();
    window.reset();
    window = backend.openWindow();
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    treeOf(*window)->expandAll();
    day << TreeDump::visibleTexts(treeOf(*window));
    day << QStringLiteral("favourites: ") + favoriteTexts(*window).join(QLatin1Char(','));
    pane = paneOn(*window, nodeNamed(*window, QStringLiteral("Anna (123456789)")));
    QVERIFY(pane);
    const QStringList shown = paneFields(pane);
    QCOMPARE(shown,
             QStringList({QStringLiteral("Anna"), QStringLiteral("123456789"), QStringLiteral("geheim"), kNotes}) +
                 kCustomFields);
    day << shown;
    day << tableTexts(connectionsOf(pane));
    day << storedValues();
    window->close();
    QVERIFY2(backend.unreadStatements().isEmpty(), qPrintable(backend.unreadStatements().join(QLatin1Char('\n'))));
}

void TestDayOfWork::sameDayOnEachDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("SQLite") << kSQLite;
    QTest::newRow("SQL Server") << kSqlServer;
}

void TestDayOfWork::sameDayOnEachDatabase()
{
    QFETCH(QString, kind);
    if (dayOnTheFile.isEmpty()) {
        runDay(kSQLite, dayOnTheFile);
        if (QTest::currentTestFailed())
            return;
    }
    QStringList day;
    if (kind == kSQLite)
        day = dayOnTheFile;
    else
        runDay(kind, day);
    if (QTest::currentTestFailed())
        return;
    // The file's day as the log and the rate make it; the server's as the file's.
    for (const QString &stored : kStoredConnections)
        QVERIFY2(dayOnTheFile.contains(stored), qPrintable(stored));
    // The list shows the prices in the user's format.
    const QString repriced = QLatin1Char('|') + QLocale::system().toString(113.25, 'f', 2) + QLatin1Char('|');
    QVERIFY2(!dayOnTheFile.filter(repriced).isEmpty(), qPrintable(repriced));
    QVERIFY(dayOnTheFile.contains(QStringLiteral("Currency: ID='5', Value='GBP'")));
    QVERIFY(dayOnTheFile.filter(QStringLiteral("'CHF'")).isEmpty());
    if (kind != kSQLite) {
        const qsizetype common = qMin(day.size(), dayOnTheFile.size());
        for (qsizetype i = 0; i < common; ++i)
            QCOMPARE(day.at(i), dayOnTheFile.at(i));
        QCOMPARE(day.mid(common).join(QLatin1Char('\n')), dayOnTheFile.mid(common).join(QLatin1Char('\n')));
    }
}

RYM_WINDOW_TEST_MAIN(TestDayOfWork)
#include "tst_dayofwork.moc"

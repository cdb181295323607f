#pragma once

#include <functional>

#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include "RecordingsImporter.h"
#include "ui_OptionsTab.h"

class Partner;
class PartnerGroup;
class QAction;
class QMenu;
class QTableWidgetItem;
class RelaymoConnection;
class RYTreeWidgetItem;

// The detail pane beside the partner tree: for the selected partner its data ("Common"), connections and notes; for a
// group its notes and connections; for a fixed node the connections of the partners below it. It stores the edits made
// in it before the node changes, before a refresh and when the window closes; canRefresh tells the window and the
// import whether edits are pending.
class OptionsTab : public QWidget
{
    Q_OBJECT

public:
    enum GroupByColumn
    {
        GroupByNone = 0,
        GroupByPartner = 1,
        GroupByUser = 2
    };

    // A group of connections with its key (a Relaymo ID or a user name).
    using ConnectionGroup = QPair<QList<RelaymoConnection *>, QString>;

    explicit OptionsTab(QWidget *parent = nullptr);

    // True while no edits wait to be stored, so that a rebuild of the tree loses nothing.
    bool canRefresh() const;
    // True while a comment of the connections table is being typed: a refill of the table would discard it.
    bool isEditingConnection() const;
    // Stores the pending edits for a caller outside the pane; false when they are still pending.
    bool StoreFromAnywhere();
    // The same at the window's close, where a refusal is not shown: its text goes to refusal, for the window's question.
    bool storeBeforeClose(QString *refusal);
    // Lets go of the pending edits, at a close whose user chose to lose them.
    void discardEdits();

    // The node shown; null when none is. Never kept past the window's announcement of a rebuild.
    RYTreeWidgetItem *shownItem() const;
    QTabWidget *tabs() const;
    Ui_OptionsTabClass &form();

    void fillConnectionsTable(const QList<Partner *> &partners);
    // Reads the Connections tab's list again when its last read failed. Meant for each turn of a timer: it waits on no
    // lock, and while the user is asked something it leaves the read for its next turn.
    void retryUnreadConnections();
    QList<ConnectionGroup> groupConnectionList(const QList<RelaymoConnection *> &connections,
                                               GroupByColumn groupBy) const;
    static bool groupItemLessThan(const ConnectionGroup &first, const ConnectionGroup &second);
    static bool groupItemGreaterThan(const ConnectionGroup &first, const ConnectionGroup &second);

signals:
    void selectPartner(int partnerId);
    // The pane stays on its node, whose edits could not be stored, instead of showing the node it was given.
    void keptNode(RYTreeWidgetItem *node);

public slots:
    // A null node is an empty selection: the pane then shows nothing, unless its edits could not be stored.
    void selectedItemChanged(RYTreeWidgetItem *item);
    // The tree deletes the shown node (a rebuild, a delete, a replace), after it stored the pane's edits: the pane lets go
    // of the node and of edits that could not be stored.
    void releaseShownItem();
    void storeObject();
    void storeRequest();
    void currentTabChanged(int index);
    void pushButtonTimestamp_Click();

    void pushButtonRecalculate_Click();
    void tableItemChanged(QTableWidgetItem *item);
    void selectedDateChanged(const QDate &date);
    void selectedGroupByIndexChanged(int index);
    void setCalendarToday();
    void setCalendarThisWeek();
    void setCalendarThisMonth();
    void setCalendarThisYear();

public:
    // What a recalculation came to.
    enum class Recalculation
    {
        Done,
        InvalidRate,
        StoreFailed
    };

    void initialize();
    void initializeComponents();
    void wireupSignals();
    void updateTabs();
    void updateUI();
    void fillControls();
    void fillControlsByTopLevelNode();
    void fillControlsByPartnerGroup(PartnerGroup *group);
    void fillControlsByPartner(Partner *partner);
    // What one attempt to store the pane's edits in a transaction came to.
    enum class StoreResult
    {
        Stored,
        // Another user changed the row since the question about overwriting it was answered.
        RowChanged,
        IdTaken,
        Failed
    };

    // False when the edits could not be stored; the user was told why, and the edits stay pending.
    bool store();
    // The questions and checks come first, the transaction last: no box is open while the write lock is held.
    bool storeEditedPartner(Partner *partner);
    bool storeEditedGroup(PartnerGroup *group);
    // One attempt inside a transaction, for the row's modification time the overwrite question was answered for; the
    // record is put back as it was unless it was stored.
    StoreResult storePartner(Partner *partner, const QDateTime &rowModified);
    StoreResult storePartnerGroup(PartnerGroup *group, const QDateTime &rowModified);
    void fillRDPTab(Partner *partner);

    int addRowToTable(int row, RelaymoConnection *connection);
    void addGroupHeaderRowToTable(int row, const QString &text, GroupByColumn groupBy);
    void addSummaryRowToTable(int row, int seconds, double price);
    Recalculation recalculatePrice();
    // The rate typed into the rate field; false when the text is no rate from 0 to 999.99.
    bool typedRate(double *rate) const;
    QString priceText(double price) const;

    Ui_OptionsTabClass ui;
    RYTreeWidgetItem *currentItem = nullptr;
    QMenu *calendarMenu = nullptr;
    bool pendingEdits = false;
    bool readOnlyMode = false;
    // The recordings index as it stood at the last fill of the table.
    QMultiHash<QUuid, RecordingsImporter::ConnectionStruct> recordings;
    // Rows are told apart by the width of the span covering this column: data 1, summary 3, group header 8.
    int testColumn = 0;

    // The table's context menu, made anew at each request, and the menu that a double click on a connection with
    // several recordings shows.
    QMenu *tableContextMenu() const;
    QMenu *recordingsMenu() const;
    void exportTable();
    void printTable();
    // Starts the product on the recording; nothing is waited for.
    void playRecord(const QString &filePath);

private:
    StoreResult writePartner(Partner *partner);
    // Asks whether to overwrite the row (false: the user keeps it as it is, nothing is stored), then makes the
    // attempt, asking again when another user changed the row meanwhile; false when the store was refused, after
    // the user was told with failureText.
    bool storeAskingFirst(const std::function<bool(QDateTime *, bool *)> &ask,
                          const std::function<StoreResult(const QDateTime &)> &attempt, const QString &failureText);
    void reportRefusedStore(StoreResult result, const QString &failureText);
    void showItem(RYTreeWidgetItem *item);
    void rememberReleasedNode();
    void refuseStore(int icon, const QString &text);
    void showPageOfReleasedNode();
    void disconnectEditSignals();
    void connectEditSignals();
    void removeEditMarks();
    // The one record of edits waiting to be stored, with the "*" marks that follow it.
    void setPendingEdits(bool pending);
    // Fills the custom fields; a field whose value could not be read says so, and is never taken for an empty value.
    void fillCustomFields(Partner *partner);
    void showMessage(int icon, const QString &text);
    void refillConnections();
    // The partners' connections in the range; none when they could not all be read, which the tab then says.
    QList<RelaymoConnection *> readConnections(const QList<Partner *> &partners);
    void resizeRowsToContents();
    void setCalendarRange(const QDate &from, const QDate &to);

private slots:
    void pushButtonExport_Click();
    void pushButtonPrint_Click();
    void tableContextMenuRequested(const QPoint &position);
    void recordMenuCreate();
    void deleteConnections();
    void recordPlay();
    void recordDelete();
    void recordGotoPath();
    void on_tableWidget_cellDoubleClicked(int row, int column);

private:
    // Whether the recording that the menu entry names is still listed; says so to the user when it is not.
    bool listedRecording(const QObject *entry, QString *filePath, QString *uniqueId);
    // Export and print take the table for the whole list: one that could not be read is refused, and the user told.
    bool refusesUnreadList();
    void tellUser(int icon, const QString &text, const QString &details = QString());

    // A text field of the pane with its text, cursor and selection.
    struct FieldState
    {
        QPointer<QWidget> field;
        QString text;
        int anchor = 0;
        int position = 0;
    };
    QList<FieldState> fieldStates() const;
    // The fields whose text the refill left as it was get their cursor and selection back.
    static void restoreFieldStates(const QList<FieldState> &states);

    // The node released by a rebuild of the tree (by its object name), the page it showed and its fields' state, for
    // its successor.
    QString releasedNodeName;
    // Where a refused store's text goes instead of a box, while the window closes.
    QString *refusalText = nullptr;
    QWidget *releasedPage = nullptr;
    QList<FieldState> releasedFields;
    QMenu *contextMenu = nullptr;
    QMenu *doubleClickMenu = nullptr;
    QAction *doubleClickMenuLastAction = nullptr;
    QMenu *recordMenu = nullptr;
    QAction *recordPlayAction = nullptr;
    QAction *recordDeleteAction = nullptr;
    QAction *recordGotoAction = nullptr;
    QAction *recordMenuAction = nullptr;
    QList<QMenu *> recordMenus;
    QAction *deleteConnectionAction = nullptr;
    // The table's last read failed: it lists nothing, and says so, until a read succeeds.
    bool connectionsUnread = false;
};

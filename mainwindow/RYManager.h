#pragma once

#include <functional>
#include <memory>

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QMainWindow>

#include "ui_RYManager.h"

class Partner;
class PartnerGroup;
class QLineEdit;
class QKeyEvent;
class QMenu;
class QShortcut;
class QTimer;
class QToolButton;
class QTreeWidgetItem;
class RefreshTimer;
class RYTreeWidgetItem;

// The program's one main window: the partner tree beside the detail pane, menus, the New, Invite
// and Connect buttons, the filter field, and the timers that pace the filter, the selection hand-over
// and the poll for other users' changes.
class RYManager : public QMainWindow
{
    Q_OBJECT

public:
    // Opens the database. When the opening refuses it (DBObjectManager::isStartRefused), the window is left
    // unbuilt, and the start must end without showing it.
    explicit RYManager(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~RYManager() override;

    static RYManager *current();

    // Tree building. False when the partners could not all be read: the tree shown stays as it was, or at the start
    // holds the fixed nodes alone.
    bool fillTreeWidget();
    void addChildNodesRecursive(RYTreeWidgetItem *node, PartnerGroup *group);
    void addPartnerToTree(Partner *partner);
    void addGroupToTree(PartnerGroup *group);
    bool undeleteGroupRecursive(int groupId);
    void setTreeItemVisible(QTreeWidgetItem *node);
    void treeSortItemsChildren(QTreeWidgetItem *node);
    Qt::SortOrder treeSortOrder() const;

    // Tree editing.
    void fillTreeContextMenu();
    void updateTreeContextMenu();
    void deleteNodesRecursive(QTreeWidgetItem *node);

    // Launch, favourites.
    void connectPartner(Partner *partner);
    void checkRelaymoInstalled();
    // False when the favourites could not be read: the menu then keeps what it showed.
    bool fillFavoriteMenu();

    bool isReadOnly() const;
    bool isRemoteProgramInstalled() const;
    RYTreeWidgetItem *getRootItem() const;
    RYTreeWidgetItem *getUnknownItem() const;
    Ui_RYManagerClass &form();

    static Qt::ItemFlags pFlags;
    static Qt::ItemFlags gFlags;

    // Area "launch": the pure parts of Relaymo's command line, of its log line and of the invitation,
    // kept apart from the window's state so that each can be pinned by a table of cases.
    // The argument list for one connection; buildNumber is the installed Relaymo's third version number.
    static QStringList relaymoArguments(const QString &address, const QString &password, int buildNumber,
                                        const QString &modeName, const QString &qualityName);
    // The password as Relaymo's "-B" takes it: Base64 of its UTF-32LE code points and four zero bytes.
    static QString encodeRelaymoPassword(const QString &password);
    // The info line of a launch, every password argument replaced by as many "*" as it has characters.
    static QString launchLogText(const QString &program, const QStringList &arguments);
    // The file to execute for a program path: the executable inside an application bundle folder.
    static QString relaymoExecutable(const QString &programPath);
    static QUrl invitationUrl();
    static QUrl websiteUrl();
    // Brings a record the tree holds up to its row before one field of it is written, so that the write
    // neither undoes another user's edit nor revives another user's delete; false when no live row is left.
    static bool reloadPartner(Partner *partner);
    // Another window of this program stored the partner's favourite mark over a row last modified at rowModified: the
    // records of the tree take the mark, and the row's new time where they knew the row as it was, so that the detail
    // pane neither writes the old mark back nor takes this program's own change for another user's.
    void followStoredPartner(const Partner &stored, const QDateTime &rowModified);

    // Hands a selection change that still waits for its timer to the detail pane now, before anything acts on the
    // selection. False when the pane kept its node because its edits could not be stored: the user was told, the
    // tree is back on that node, and the action that asked stops there.
    bool settleSelection();

signals:
    void selectedItemChanged(RYTreeWidgetItem *item);
    // The node the detail pane shows is about to leave the tree (a rebuild, a delete, a replace).
    void shownNodeGoing();
    void storeObject();

public slots:
    void updateUI();
    void refreshView();
    void refreshTimer_timeout();
    void treeSelectionChanged();
    void selectedTreeObjectChanges();
    void filterTextChanged(const QString &text);
    void focusFilterEdit();
    void selectPartner(int partnerId);
    void showKeptNode(RYTreeWidgetItem *node);
    void treeItemClicked(QTreeWidgetItem *item, int column);
    void exit();
    void selectAll();

    void treeItemExpanded(QTreeWidgetItem *item);
    void treeItemCollapsed(QTreeWidgetItem *item);

    void resetFilter();
    void filterTreeByFilterText();
    void treeSortOrderChangedASC(bool checked);
    void treeSortOrderChangedDESC(bool checked);

    void treeShowContextMenu(const QPoint &position);
    void addGroup();
    void cutObject();
    void pasteObject();
    void renameObject();
    void treeContextMenuDelete();
    void treeItemChanged(QTreeWidgetItem *item, int column);
    void treeItemDoubleClicked(QTreeWidgetItem *item, int column);

    void connectPartnerFromTree();
    void connectPartnerFromFavMenu();
    void addToFavorites();
    void manageFavorites();

    void showAbout();
    void goToSupport();
    void goToWebsite();
    void invitePartner();
    void showOptions(bool databaseOnly);
    void showOptions();
    void showImportDialog();
    void exportManager();

    void addPartner();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Settles a pending selection before a click elsewhere in the window, a Tab out of the tree or a shortcut of the
    // window's actions is handled.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // The selection timer's turn; it waits while the user is asked something or a node is being edited or dragged.
    void selectionTimerDue();
    // The filter timer's turn, once the typing pauses; it waits while the user is asked something.
    void filterTimerDue();

private:
    void initialize();
    void initializeImporter();
    void initializeComponents();
    void wireupSignals();
    void importAliasFromRegistry();
    RYTreeWidgetItem *createPartnerNode(Partner *partner) const;
    RYTreeWidgetItem *createGroupNode(PartnerGroup *group, bool open) const;

    // Area "launch": the two ways a new partner's Relaymo ID is settled (the partner shown with that ID
    // takes the entry; otherwise a hidden row with it is revived or the entered partner stored, taking it over).
    // Each is false when the database refused the entry (the user was told), which the dialog then offers again; true
    // once it is stored, adopted or found taken.
    bool settleNewPartner(std::unique_ptr<Partner> entered);
    bool adoptShownPartner(Partner *shown, const Partner &entered);
    bool storeEnteredPartner(Partner *entered, QTreeWidgetItem *replacedNode = nullptr);
    // Whether the group and every group above it are live, so that the tree shows the group's partners
    // below it; true for no group.
    static bool isGroupChainLive(int groupId);
    QTreeWidgetItem *partnerNode(const Partner *partner) const;
    void reportStoreFailure();
    void reportLaunchUnread();
    void removeFromFavoriteMenu(const QList<int> &partnerIds);

    Ui_RYManagerClass ui;
    RefreshTimer *refreshTimer = nullptr;
    // A node as an action finds it again once the tree may have changed: by the kind and ID of its record, the fixed
    // nodes by their kind. Object names would not do: every row whose UniqueID is no GUID (a hand-edited database)
    // gives its node the same one.
    struct NodeKey
    {
        int nodeType = 0;
        bool group = false;
        int id = 0;
        bool operator==(const NodeKey &other) const
        {
            return nodeType == other.nodeType && group == other.group && id == other.id;
        }
        friend size_t qHash(const NodeKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.nodeType, key.group, key.id);
        }
    };
    static NodeKey keyOf(QTreeWidgetItem *node);
    // The nodes marked by Cut: a node may leave the tree (deleted, or rebuilt by a refresh) while the cut is pending,
    // and the keys find the nodes that are still there.
    QList<NodeKey> cutItems;
    int pasteMode = 0;
    bool remoteProgramInstalled = false;
    bool wasShown = false;
    bool readOnly = false;
    RYTreeWidgetItem *rootItem = nullptr;
    RYTreeWidgetItem *unknownItem = nullptr;
    QToolButton *resetFilterButton = nullptr;
    QLineEdit *filterEdit = nullptr;
    QTimer *filterTimer = nullptr;
    QTimer *selectionTimer = nullptr;
    QTimer *changePollTimer = nullptr;
    QMenu *addMenu = nullptr;
    QMenu *treeContextMenu = nullptr;
    QAction *treeConnectAction = nullptr;
    QAction *treeAddToFavoritesAction = nullptr;
    QAction *treeNewGroupAction = nullptr;
    QAction *treeNewPartnerAction = nullptr;
    QAction *treeCutAction = nullptr;
    QAction *treePasteAction = nullptr;
    QAction *treeRenameAction = nullptr;
    QAction *treeDeleteAction = nullptr;
    QShortcut *findShortcut = nullptr;
    QShortcut *findAgainShortcut = nullptr;

    static RYManager *instance;

    // Frame (construction and refresh): the start-up guard, and the refresh that waits while a dialog,
    // a drag or an in-place editor holds nodes of the tree.
    [[noreturn]] void quitDatabaseOpenedEarly();
    bool canRebuildTree() const;
    void postponeRefresh();
    enum class Refresh
    {
        Rebuilt,
        // An open editor or dialog, or pane edits that could not be stored: the rebuild comes once they are gone.
        Waiting,
        // The partners could not be read (another user's lock): the tree stays as it was until they can.
        NotRead
    };
    Refresh refreshTree();
    // The partners could not be read; a user who asked for the list is told, once, and the poll reads it again.
    void treeNotRead();
    // Whether an action may go on deciding on the tree after it asked for this refresh.
    static bool mayDecideAfter(Refresh refresh);
    // Whether the tree shown was read whole. Only a start that could not read the partners shows a tree that was not
    // (the fixed nodes alone); its state is not stored at the close.
    bool treeRead = true;
    // A rebuild that could not read the partners: the poll tries again at its next turns, whatever the change marker.
    bool rebuildOwed = false;
    // "All partner" with "Unknown partner" below it, outside the view.
    void createFixedNodes(RYTreeWidgetItem **root, RYTreeWidgetItem **unknown) const;
    // The whole tree from the database, outside the view; its reads may fail (see DBReads).
    void readTree(RYTreeWidgetItem **root, RYTreeWidgetItem **unknown);
    // Stores the pane's edits at a close; when they cannot be stored, asks whether to keep the window open (false) or to
    // discard them. lockMet tells whether the store met another user's lock.
    bool paneEditsSettledForClose(bool *lockMet);
    // The import's and the retry's refresh, which waits while the pane holds edits.
    void refreshKeepingPaneEdits();
    // Stores the pane's pending edits; false when it could not, and the user was told.
    bool storePaneEdits();
    QTimer *refreshRetryTimer = nullptr;
    // The tree's pictures, read once per window: reading one per node would decode it thousands of times.
    QIcon folderOpenIcon;
    QIcon folderClosedIcon;
    QIcon partnerIcon;

    // Area "editing": a write of one field from the tree (rename, paste, drop) starts from the record's
    // row, so that it neither undoes another user's edit nor revives another user's delete; the drop of
    // the tree widget writes through the same path.
    friend class RYTreeWidget;
    struct TreeWrite
    {
        bool done = true;
        // The row is gone (deleted by another user): the tree is rebuilt after the user was told.
        bool gone = false;
        // What the user is told when the write was refused; empty for a silent refusal.
        QString refusal;
        // What the log says of the refusal, in English: the database's own words, or what another user did.
        QString cause;
    };
    static bool isMoveTarget(QTreeWidgetItem *target);
    static TreeWrite checkMoveTargetRow(QTreeWidgetItem *target, const QList<QTreeWidgetItem *> &moved);
    static TreeWrite storeParentFromTree(RYTreeWidgetItem *node, int parentId);
    static TreeWrite storeGroupNameFromTree(RYTreeWidgetItem *node, const QString &name);
    static int parentIdOfTarget(QTreeWidgetItem *target);
    // afterBox runs once the user has read the refusal, unless the tree is rebuilt because the row is gone.
    void reportTreeRefusal(const TreeWrite &write, const std::function<void()> &afterBox = {});
    // Opens the name editor again on the node, holding the name the user typed and the database refused to store.
    void editNameAgain(const NodeKey &key, const QString &typed);
    void renameGroupFromTree(RYTreeWidgetItem *node, PartnerGroup *group);
    void movePartnerOutOfUnknown(RYTreeWidgetItem *node, Partner *partner);
    QList<QTreeWidgetItem *> selectedTopMostNodes() const;
    QList<QTreeWidgetItem *> cutNodes() const;
    // The enabling table of the tree's actions for the selection of this moment; the menus show it,
    // and each action checks its own entry again when it runs, since the menus follow the selection
    // only once it has settled.
    struct TreeActions
    {
        bool connect = false;
        bool addToFavorites = false;
        bool newEntry = false;
        bool cut = false;
        bool paste = false;
        bool rename = false;
        bool remove = false;
    };
    TreeActions enabledTreeActions() const;
    bool undeleteGroupRecursive(int groupId, QSet<int> &visited);
    // Tells the detail pane to let go of its node when that node is among the given ones or below one of them, after
    // its edits were stored; false when that store met another user's lock: the node stays.
    bool releasePaneNodeAmong(const QList<QTreeWidgetItem *> &going);
    // Whether the pane's node is one of these or below one of them.
    bool isPaneNodeAmong(const QList<QTreeWidgetItem *> &nodes) const;
    // Marks the records of these nodes and of every node below them deleted, in one transaction; false when the
    // database refused any of it: then nothing is deleted.
    bool deleteRecords(const QList<QTreeWidgetItem *> &nodes);
    bool isNodeInTree(QTreeWidgetItem *node) const;
    // The tree's nodes of these keys, in the order of the keys; keys no node has any more are left out.
    QList<QTreeWidgetItem *> nodesOf(const QList<NodeKey> &keys) const;
    // Whether a press or key leaves the tree while a selection change is pending, so that it must settle first. A
    // shortcut of the window's actions settles before it is matched: the actions are enabled for the settled node, and
    // a key matched against those of the node before would be lost, or run on a node that does not allow it.
    bool leavesPendingSelection(QObject *watched, QEvent *event) const;
    bool isWindowShortcut(const QKeyEvent &key) const;
    // Set when the pane kept its node instead of showing the selection it was given.
    bool selectionKeptBack = false;
    // Hands the tree's selection to the detail pane as one action; false when the pane kept its node (its edits could
    // not be stored) or could not read what it shows for another user's lock, and the user was told.
    bool handOverSelection();
};

// The main window's frame: construction, wiring, enabling, the selection hand-over, the change poll,
// the refresh, and the close and show events. The tree, its editing, the launch, the favourites and the
// small dialogs live in the other RYManager*.cpp files.

#include "RYManager.h"

#include <cstdlib>

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSpacerItem>
#include <QSplashScreen>
#include <QTimer>
#include <QToolButton>

#include "AliasImporter.h"
#include "AppSettings.h"
#include "ChangeLog.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "FormHelper.h"
#include "Logging.h"
#include "OptionsTab.h"
#include "RYTreeWidget.h"
#include "RYTreeWidgetItem.h"
#include "RefreshTimer.h"
#include "Seams.h"
#include "TreeHelper.h"
#include "qobjecthelper.h"

RYManager *RYManager::instance = nullptr;
Qt::ItemFlags RYManager::pFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
Qt::ItemFlags RYManager::gFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;

namespace
{

const int kImportIntervalMs = 30000;
const int kSelectionDelayMs = 200;
const int kFilterDelayMs = 500;
const int kChangePollMs = 3000;
// How soon a refresh that had to wait looks again whether the tree is free.
const int kRefreshRetryMs = 250;

const QString kSearchIcon = QStringLiteral(":/RYManager/Resources/search.png");
const QString kSearchRemoveIcon = QStringLiteral(":/RYManager/Resources/searchremove.png");

void showSplashMessage(QSplashScreen &splash, const QString &message)
{
    splash.showMessage(message, Qt::AlignRight | Qt::AlignTop, Qt::white);
}

bool actionOn(const QAction *action)
{
    return action && action->isEnabled();
}

// A transparent tool-bar filler holding one spacer, so that the filter field sits at the right end.
QWidget *toolBarSpacer(QWidget *parent, int width, QSizePolicy::Policy policy)
{
    auto *container = new QWidget(parent);
    container->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(width, 20, policy, QSizePolicy::Minimum));
    return container;
}

// Qt keeps a view's state (editing, dragging) protected; the alias below reads it without widening the
// tree widget's own interface.
struct ViewStateReader : QAbstractItemView
{
    using QAbstractItemView::DraggingState;
    using QAbstractItemView::EditingState;
    using QAbstractItemView::State;
    using QAbstractItemView::state;
};

ViewStateReader::State viewState(const QAbstractItemView *view)
{
    return (view->*(&ViewStateReader::state))();
}

// A line edit, a text edit or a spin box, or a part of one: the widgets that take what the user types.
bool takesTypedText(const QWidget *widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_InputMethodEnabled))
            return true;
    }
    return false;
}

bool isEditingKey(const QKeyEvent &key)
{
    return key.matches(QKeySequence::Delete) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste);
}

} // namespace

RYManager::RYManager(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    // The start is one action: another user's lock met at any step ends it there, without a wait for each read that
    // would follow, and the start asks whether to try again.
    const DBAction start;
    instance = this;
    if (DBObjectManager::isInitialized())
        quitDatabaseOpenedEarly();

    // A first start that asks for the database configuration runs the options before anything opens
    // the database, so the opening below already uses the settings chosen there. The dialog switches
    // to SQL Server only when it is accepted with a connection; cancelled, the program stays on its file.
    if (AppSettings::isShowOptionsOnStart())
        showOptions(true);

    // An opening that refuses the database has told the user how to mend it, and the start ends: nothing is
    // built on the closed connection.
    DBObjectManager::current();
    if (DBObjectManager::isStartRefused())
        return;

    ui.setupUi(this);
    folderOpenIcon = QIcon(QStringLiteral(":/RYManager/Resources/tree-Folder-open.png"));
    folderClosedIcon = QIcon(QStringLiteral(":/RYManager/Resources/tree-folder-closed.png"));
    partnerIcon = QIcon(QStringLiteral(":/RYManager/Resources/tree-user.png"));
    wasShown = false;
    const bool readOnlySetting = AppSettings::getIsReadOnlyMode();
    // A read that another user's lock refused tells nothing of the setting: it makes no session read-only.
    if (DBAction::metLock())
        return;
    readOnly = readOnlySetting;
    initialize();
}

RYManager::~RYManager()
{
    // Tearing down the widgets below closes the window and sends focus and selection signals, which this
    // half-destroyed window must no longer handle.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    // The import timer goes with its window: left alive, it would go on importing into whatever
    // database the process opens next.
    delete refreshTimer;
    refreshTimer = nullptr;
    DBObjectManager::dispose();
    if (instance == this)
        instance = nullptr;
}

RYManager *RYManager::current()
{
    return instance;
}

void RYManager::quitDatabaseOpenedEarly()
{
    Logging::LogError(QStringLiteral("The Database was opend early."));
    QMessageBox box(QMessageBox::Critical, AppSettings::getApplicationTitle(false),
                    QStringLiteral("Error: Database opened too early! Quitting..."), QMessageBox::Ok, this);
    Seams::execMessageBox(box);
    // No event loop runs yet and a constructor cannot hand a status back to main, so the process ends
    // here, with a failure status: a start that could not take place must not look like a clean exit.
    std::exit(1);
}

void RYManager::initialize()
{
    RYWaitCursor waitCursor;
    QSplashScreen splash(QPixmap(QStringLiteral(":/RYManager/Resources/splashscreen.png")));
    splash.show();
    Logging::LogDebug(QStringLiteral("Main Window: attempting to initialize..."));

    showSplashMessage(splash, tr("Connections import..."));
    initializeImporter();
    // Another user's lock met on the way ends the start where it was met, and the start asks whether to try again.
    if (DBAction::metLock())
        return;
    showSplashMessage(splash, tr("Loading..."));
    checkRelaymoInstalled();
    initializeComponents();
    wireupSignals();
    if (!fillTreeWidget()) {
        // The start asks about the lock instead.
        if (DBAction::metLock())
            return;
        treeNotRead();
    }
    fillFavoriteMenu();
    if (DBAction::metLock())
        return;
    updateUI();
    // Presses reach the widgets of this window through the application, whichever widget they land on.
    qApp->installEventFilter(this);

    Logging::LogDebug(QStringLiteral("Main Window: successfully initialized."));
    // Qt 6's finish() waits up to a second, running the event loop inside this constructor, for the
    // window to be exposed; main shows the window only after the login, so closing is all it would do.
    splash.close();
}

void RYManager::initializeImporter()
{
    if (readOnly)
        return;
    importAliasFromRegistry();
    // Its first import is a turn of the timer's own: another user's lock leaves the lines to the next tick instead
    // of ending the start.
    refreshTimer = new RefreshTimer(kImportIntervalMs, [this] { return !ui.optionsWidget->canRefresh(); });
}

void RYManager::initializeComponents()
{
    resetFilterButton = new QToolButton(ui.toolBar);
    resetFilterButton->setObjectName(QStringLiteral("resetFilterButton"));
    filterEdit = new QLineEdit(ui.toolBar);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setStyleSheet(QStringLiteral("background-color:white;"));
    addMenu = new QMenu(ui.newToolbarButton);
    treeContextMenu = new QMenu(ui.tree);
    filterTimer = new QTimer(this);
    selectionTimer = new QTimer(this);
    changePollTimer = new QTimer(this);
    refreshRetryTimer = new QTimer(this);
    refreshRetryTimer->setSingleShot(true);
    refreshRetryTimer->setInterval(kRefreshRetryMs);
    findShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    findAgainShortcut = new QShortcut(QKeySequence(Qt::Key_F3), this);

    setWindowTitle(AppSettings::getApplicationTitle(false));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(static_cast<int>(available.width() * 0.9), static_cast<int>(available.height() * 0.9));
    }

    selectionTimer->setInterval(kSelectionDelayMs);
    filterTimer->setInterval(kFilterDelayMs);
    changePollTimer->setInterval(kChangePollMs);
    changePollTimer->start();

    filterEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    ui.tree->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.tree->setWordWrap(true);
    ui.tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui.tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui.tree->setDragDropMode(QAbstractItemView::InternalMove);
    ui.tree->setDropIndicatorShown(true);
    ui.tree->setDragEnabled(true);
    ui.tree->header()->hide();
    ui.tree->header()->setStretchLastSection(false);
    ui.tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui.tree->setReadOnly(readOnly);

    ui.actionExport_manager->setVisible(false);

    resetFilterButton->setText(tr("Reset"));
    resetFilterButton->setIconSize(QSize(32, 32));
    resetFilterButton->setIcon(QIcon(kSearchIcon));
    resetFilterButton->setToolTip(tr("Reset filter"));
    // The button shows only a picture and the field has no label: a screen reader needs their names.
    resetFilterButton->setAccessibleName(tr("Reset filter"));
    filterEdit->setAccessibleName(tr("Filter partners"));

    ui.toolBar->setWindowTitle(tr("Toolbar"));
    ui.toolBar->addWidget(toolBarSpacer(ui.toolBar, 40, QSizePolicy::Expanding));
    ui.toolBar->addWidget(resetFilterButton);
    ui.toolBar->addWidget(filterEdit);
    ui.toolBar->addWidget(toolBarSpacer(ui.toolBar, 10, QSizePolicy::Fixed));

    addMenu->setObjectName(QStringLiteral("addMenu"));
    addMenu->addAction(QIcon(QStringLiteral(":/RYManager/Resources/new-partner16.png")), tr("New partner..."), this,
                       &RYManager::addPartner);
    addMenu->addAction(QIcon(QStringLiteral(":/RYManager/Resources/new-folder16.png")), tr("New group..."), this,
                       &RYManager::addGroup);
    ui.newToolbarButton->setMenu(addMenu);

    fillTreeContextMenu();
}

void RYManager::wireupSignals()
{
    connect(ui.actionExit, &QAction::triggered, this, &RYManager::exit);
    connect(ui.actionInvitePartner, &QAction::triggered, this, &RYManager::invitePartner);
    connect(ui.actionNewGroup, &QAction::triggered, this, &RYManager::addGroup);
    connect(ui.actionNewPartner, &QAction::triggered, this, &RYManager::addPartner);
    connect(ui.actionOptions, &QAction::triggered, this, qOverload<>(&RYManager::showOptions));
    connect(ui.actionSupport, &QAction::triggered, this, &RYManager::goToSupport);
    connect(ui.actionWebsite, &QAction::triggered, this, &RYManager::goToWebsite);
    connect(ui.actionAbout, &QAction::triggered, this, &RYManager::showAbout);
    connect(ui.actionImport_connections, &QAction::triggered, this, &RYManager::showImportDialog);
    connect(ui.actionCut, &QAction::triggered, this, &RYManager::cutObject);
    connect(ui.actionDelete, &QAction::triggered, this, &RYManager::treeContextMenuDelete);
    connect(ui.actionPaste, &QAction::triggered, this, &RYManager::pasteObject);
    connect(ui.actionRefresh, &QAction::triggered, this, &RYManager::refreshView);
    connect(ui.actionConnect_partner, &QAction::triggered, this, &RYManager::connectPartnerFromTree);
    connect(ui.inviteToolbarButton, &QToolButton::clicked, this, &RYManager::invitePartner);
    connect(ui.connectToolbarButton, &QToolButton::clicked, this, &RYManager::connectPartnerFromTree);
    connect(filterEdit, &QLineEdit::textChanged, this, &RYManager::filterTextChanged);
    connect(resetFilterButton, &QToolButton::clicked, this, &RYManager::resetFilter);
    connect(ui.tree, &QTreeWidget::itemSelectionChanged, this, &RYManager::treeSelectionChanged);
    connect(ui.tree, &QWidget::customContextMenuRequested, this, &RYManager::treeShowContextMenu);
    // Crosswise on purpose: each slot is named after the icon state it leaves behind.
    connect(ui.tree, &QTreeWidget::itemCollapsed, this, &RYManager::treeItemExpanded);
    connect(ui.tree, &QTreeWidget::itemExpanded, this, &RYManager::treeItemCollapsed);
    connect(ui.tree, &QTreeWidget::itemClicked, this, &RYManager::treeItemClicked);
    connect(ui.tree, &QTreeWidget::itemDoubleClicked, this, &RYManager::treeItemDoubleClicked);
    connect(ui.tree, &QTreeWidget::itemChanged, this, &RYManager::treeItemChanged);
    connect(ui.tree, &RYTreeWidget::focusChanged, this, &RYManager::updateUI);
    connect(this, &RYManager::selectedItemChanged, ui.optionsWidget, &OptionsTab::selectedItemChanged);
    connect(this, &RYManager::shownNodeGoing, ui.optionsWidget, &OptionsTab::releaseShownItem);
    connect(this, &RYManager::storeObject, ui.optionsWidget, &OptionsTab::storeObject);
    connect(ui.optionsWidget, &OptionsTab::selectPartner, this, &RYManager::selectPartner);
    connect(ui.optionsWidget, &OptionsTab::keptNode, this, &RYManager::showKeptNode);
    connect(filterTimer, &QTimer::timeout, this, &RYManager::filterTimerDue);
    connect(selectionTimer, &QTimer::timeout, this, &RYManager::selectionTimerDue);
    connect(changePollTimer, &QTimer::timeout, this, &RYManager::refreshTimer_timeout);
    connect(ui.actionAscending, &QAction::toggled, this, &RYManager::treeSortOrderChangedASC);
    connect(ui.actionDescending, &QAction::toggled, this, &RYManager::treeSortOrderChangedDESC);
    connect(findShortcut, &QShortcut::activated, this, &RYManager::focusFilterEdit);
    connect(findAgainShortcut, &QShortcut::activated, this, &RYManager::focusFilterEdit);
    if (!readOnly && refreshTimer)
        connect(refreshTimer, &RefreshTimer::refresh, this, &RYManager::refreshKeepingPaneEdits);
    connect(refreshRetryTimer, &QTimer::timeout, this, &RYManager::refreshKeepingPaneEdits);
}

void RYManager::updateUI()
{
    const bool hasFilterText = !filterEdit->text().isEmpty();
    resetFilterButton->setEnabled(hasFilterText);
    resetFilterButton->setIcon(QIcon(hasFilterText ? kSearchRemoveIcon : kSearchIcon));

    if (readOnly) {
        ui.menuEdit->menuAction()->setVisible(false);
        ui.menuExtras->menuAction()->setVisible(false);
        ui.newToolbarButton->setEnabled(false);
    }

    updateTreeContextMenu();

    // The Edit entries act on the tree; with the focus elsewhere their keys (Del, Ctrl+X, Ctrl+V)
    // belong to the focused field.
    const bool treeFocused = ui.tree->hasFocus();
    ui.actionCut->setEnabled(actionOn(treeCutAction) && treeFocused);
    ui.actionPaste->setEnabled(actionOn(treePasteAction) && treeFocused);
    ui.actionDelete->setEnabled(actionOn(treeDeleteAction) && treeFocused);

    ui.newToolbarButton->setEnabled(actionOn(treeNewGroupAction) && actionOn(treeNewPartnerAction));
    ui.connectToolbarButton->setEnabled(actionOn(treeConnectAction));
    ui.actionConnect_partner->setEnabled(actionOn(treeConnectAction));
    ui.actionNewGroup->setEnabled(actionOn(treeNewGroupAction));
    ui.actionNewPartner->setEnabled(actionOn(treeNewPartnerAction));
}

void RYManager::treeSelectionChanged()
{
    if (selectionTimer->isActive())
        selectionTimer->stop();
    selectionTimer->start();
}

void RYManager::selectionTimerDue()
{
    // Nothing of the pane stores or asks underneath a box, a dialog, a menu, a node being renamed or dragged, or a
    // filter being typed: the timer keeps running and the selection is handed over at a later turn, or by the action
    // that comes first (the filter's own turn, once the typing pauses).
    const ViewStateReader::State state = viewState(ui.tree);
    if (Seams::isUserAsked() || state == ViewStateReader::EditingState || state == ViewStateReader::DraggingState ||
        filterTimer->isActive())
        return;
    handOverSelection();
}

bool RYManager::handOverSelection()
{
    const DBAction action;
    selectionKeptBack = false;
    selectedTreeObjectChanges();
    if (selectionKeptBack)
        return false;
    if (!DBAction::metLock())
        return true;
    // The pane marks what it could not read; the user hears of the lock once, and the action that asked stops here.
    if (DBAction::waitsOnLocks()) {
        QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(true),
                        tr("The selection could not be read completely: %1. What could not be read is marked as such "
                           "and is not saved.")
                            .arg(DBObjectManager::current()->lastFailureReason()),
                        QMessageBox::Ok, this);
        Seams::execMessageBox(box);
    }
    return false;
}

void RYManager::filterTimerDue()
{
    if (Seams::isUserAsked())
        return;
    const DBAction action;
    // The filter keeps the selection it finds: a selection change made before the typing is handed over first.
    const bool settled = settleSelection();
    filterTreeByFilterText();
    // The pane kept its node: moving the selection off a node the filter hides would ask the pane once more.
    if (!settled)
        showKeptNode(ui.optionsWidget->shownItem());
}

bool RYManager::settleSelection()
{
    return !selectionTimer->isActive() || handOverSelection();
}

bool RYManager::leavesPendingSelection(QObject *watched, QEvent *event) const
{
    if (!selectionTimer->isActive() || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return false;
    const bool inTree = widget == ui.tree || ui.tree->isAncestorOf(widget);
    // Typing a filter does not act on the selection: its timer settles the selection once the typing pauses, so
    // that what is typed goes into the field and not into a box.
    const bool inFilter = widget == filterEdit || filterEdit->isAncestorOf(widget);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return !inTree && !inFilter;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        return inTree && (key == Qt::Key_Tab || key == Qt::Key_Backtab);
    }
    case QEvent::ShortcutOverride: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // A field that takes text (the filter, a node's name being edited) edits with Del, Ctrl+X and Ctrl+V itself:
        // they are typing. The tree takes text too, for its search, but these keys are its Edit menu's.
        const bool editsField = widget != ui.tree && takesTypedText(widget) && isEditingKey(*key);
        return isWindowShortcut(*key) && !editsField;
    }
    default:
        return false;
    }
}

bool RYManager::isWindowShortcut(const QKeyEvent &key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction *action : findChildren<QAction *>()) {
        if (action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

bool RYManager::eventFilter(QObject *watched, QEvent *event)
{
    if (!leavesPendingSelection(watched, event) || settleSelection())
        return QMainWindow::eventFilter(watched, event);
    // The pane kept its node, for which the user pressed no shortcut: the key is handed to the focused widget as its
    // own, so that no action matches it, and arrives there as a plain press, which the tree ignores.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // The pane kept its node and the user was told. A click on a tab or a button would act on that node and ask
    // again, so it goes nowhere; a click into a field that takes text goes on, so that what the user types next
    // lands there rather than in the tree's search.
    return event->type() == QEvent::KeyPress || !takesTypedText(static_cast<QWidget *>(watched));
}

void RYManager::selectedTreeObjectChanges()
{
    selectionTimer->stop();
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    emit selectedItemChanged(selected.isEmpty() ? nullptr : dynamic_cast<RYTreeWidgetItem *>(selected.first()));
    updateUI();
}

void RYManager::filterTextChanged(const QString &)
{
    if (filterTimer->isActive())
        filterTimer->stop();
    filterTimer->start();
    updateUI();
}

void RYManager::focusFilterEdit()
{
    filterEdit->setFocus(Qt::OtherFocusReason);
    filterEdit->selectAll();
}

void RYManager::selectPartner(int partnerId)
{
    // The partner alone is selected: the detail pane shows the first selected node, which would
    // otherwise still be the one selected before.
    TreeHelper::unselectAll(ui.tree);
    TreeHelper::setFocusOnObject(ui.tree, partnerId);
    // That selection is made with the tree's signals blocked; the detail pane follows it all the same.
    treeSelectionChanged();
}

void RYManager::treeItemClicked(QTreeWidgetItem *, int)
{
}

void RYManager::exit()
{
    close();
}

void RYManager::selectAll()
{
    ui.tree->selectAll();
}

void RYManager::importAliasFromRegistry()
{
    AliasImporter::ImportAliasFromRegistry();
}

void RYManager::refreshTimer_timeout()
{
    ui.optionsWidget->retryUnreadConnections();
    // While the tree is busy the change marker stays unread, so the next tick still sees the change.
    if (!canRebuildTree())
        return;
    if (!ui.optionsWidget->canRefresh())
        return;
    // The poll never waits on another user's lock: it tries again at its next turn.
    const DBAction turn(DBAction::GiveUp);
    if (rebuildOwed || ChangeLog::Changes())
        refreshTree();
}

bool RYManager::canRebuildTree() const
{
    // A rebuild deletes every node: an open dialog, menu, drag or in-place editor may hold one.
    if (Seams::isUserAsked())
        return false;
    const ViewStateReader::State state = viewState(ui.tree);
    if (state == ViewStateReader::EditingState || state == ViewStateReader::DraggingState)
        return false;
    // The pane's table is filled anew with the tree: a comment being typed would be lost.
    return !ui.optionsWidget->isEditingConnection();
}

void RYManager::postponeRefresh()
{
    if (!refreshRetryTimer->isActive())
        refreshRetryTimer->start();
}

void RYManager::refreshView()
{
    const DBAction action;
    refreshTree();
}

RYManager::Refresh RYManager::refreshTree()
{
    if (!canRebuildTree()) {
        postponeRefresh();
        return Refresh::Waiting;
    }
    // The rebuild keeps the selection: one still pending is handed over first, so that a refused store asks once.
    if (!settleSelection()) {
        postponeRefresh();
        return Refresh::Waiting;
    }
    refreshRetryTimer->stop();
    RYWaitCursor waitCursor;
    // The pane's pages leave the screen while the tree is rebuilt, and the focus would move on to the filter field,
    // which would take what the user types next.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool hadFocus = focused;
    if (!storePaneEdits()) {
        // The pane was told why and keeps its node and edits; the rebuild waits until they are stored.
        postponeRefresh();
        return Refresh::Waiting;
    }

    const int verticalPosition = ui.tree->verticalScrollBar()->value();
    const int horizontalPosition = ui.tree->horizontalScrollBar()->value();
    const TreeHelper::State state = TreeHelper::currentState(ui.tree);
    importAliasFromRegistry();
    if (!fillTreeWidget()) {
        treeNotRead();
        return Refresh::NotRead;
    }
    rebuildOwed = false;
    ui.statusBar->clearMessage();
    fillFavoriteMenu();
    TreeHelper::applyState(ui.tree, state);
    // Restoring the selection scrolls to it; the user stays where the view was before the rebuild.
    ui.tree->doItemsLayout();
    ui.tree->verticalScrollBar()->setValue(verticalPosition);
    ui.tree->horizontalScrollBar()->setValue(horizontalPosition);
    // The pane shows the restored selection at once, so that the focus can go back before any key is handled.
    selectedTreeObjectChanges();
    // A field that left with its node (another user deleted the partner shown) hands the focus to the tree.
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
    else if (hadFocus)
        ui.tree->setFocus(Qt::OtherFocusReason);
    return Refresh::Rebuilt;
}

void RYManager::treeNotRead()
{
    // The poll tries again at its next turns, whatever the change marker says by then.
    rebuildOwed = true;
    const QString text = tr("The partner list could not be read: %1. It is read again as soon as it can be.")
                             .arg(DBObjectManager::current()->lastFailureReason());
    ui.statusBar->showMessage(text);
    // A timer's turn says it in the status bar only; a user who asked for the list hears it once.
    if (!DBAction::waitsOnLocks())
        return;
    QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(true), text, QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}

bool RYManager::storePaneEdits()
{
    return ui.optionsWidget->StoreFromAnywhere();
}

void RYManager::refreshKeepingPaneEdits()
{
    // A refresh the user did not ask for leaves the pane's edits to the user: storing them from here could ask at every
    // retry or import tick. The refresh waits until the user's next step stores them.
    if (!ui.optionsWidget->canRefresh()) {
        postponeRefresh();
        return;
    }
    const DBAction turn(DBAction::GiveUp);
    refreshTree();
}

void RYManager::showKeptNode(RYTreeWidgetItem *node)
{
    // The pane kept its node because its edits could not be stored; the tree follows without telling it again.
    {
        BlockSignals block(ui.tree);
        ui.tree->clearSelection();
        ui.tree->setCurrentItem(node);
    }
    selectionTimer->stop();
    selectionKeptBack = true;
    updateUI();
}

void RYManager::closeEvent(QCloseEvent *event)
{
    const DBAction action;
    // The close asks about the pane's node alone; a selection still pending would store and ask again afterwards.
    const bool selectionPending = selectionTimer->isActive();
    selectionTimer->stop();
    bool lockMet = false;
    if (!paneEditsSettledForClose(&lockMet)) {
        if (selectionPending)
            showKeptNode(ui.optionsWidget->shownItem());
        event->ignore();
        return;
    }
    // The window's state would wait on the same lock once more, for nothing the user asked for; a tree that could not
    // be read has no state to keep.
    if (!lockMet) {
        FormHelper::storeState(this);
        if (treeRead)
            TreeHelper::storeState(ui.tree);
    }
    event->accept();
}

bool RYManager::paneEditsSettledForClose(bool *lockMet)
{
    OptionsTab *pane = ui.optionsWidget;
    QString refusal;
    if (pane->storeBeforeClose(&refusal))
        return true;
    *lockMet = DBAction::metLock();
    QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(true), refusal,
                    QMessageBox::Cancel | QMessageBox::Discard, this);
    box.setInformativeText(tr("Keep the window open to save the changes later, or discard them and close."));
    // The standard buttons' pictures (a cross on Cancel) would say the opposite of the texts.
    for (const auto &[button, text] : {std::pair(QMessageBox::Cancel, tr("Keep Window Open")),
                                       std::pair(QMessageBox::Discard, tr("Discard Changes and Close"))}) {
        box.button(button)->setText(text);
        box.button(button)->setIcon(QIcon());
    }
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    if (Seams::execMessageBox(box) != QMessageBox::Discard)
        return false;
    pane->discardEdits();
    return true;
}

void RYManager::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (wasShown)
        return;
    // Set first: restoring a maximized geometry shows the window again from inside this handler.
    wasShown = true;
    FormHelper::restoreState(this);
    TreeHelper::restoreState(ui.tree);
}

bool RYManager::isReadOnly() const
{
    return readOnly;
}

bool RYManager::isRemoteProgramInstalled() const
{
    return remoteProgramInstalled;
}

RYTreeWidgetItem *RYManager::getRootItem() const
{
    return rootItem;
}

RYTreeWidgetItem *RYManager::getUnknownItem() const
{
    return unknownItem;
}

Ui_RYManagerClass &RYManager::form()
{
    return ui;
}

/*
 * Shows one tree node at a time on tab pages (partner form, notes, connections table) and writes
 * the user's edits back to its record. showItem takes a node in: it rebuilds the pages, fills the
 * controls with the edit signals off, then sets the buttons. An edit only sets pendingEdits and
 * marks the tab; store() writes it later, on a change of page or node or when a caller asks.
 * Partner and group stores ask about conflicts first, then check the row again inside a
 * transaction. Comments and recalculated prices in the connections table bypass pendingEdits and
 * go to the database at once.
 */
#include "OptionsTab.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextCursor>

#include "AppSettings.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "HourlyRate.h"
#include "Logging.h"
#include "NativeAPI.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "QDateTimeHelper.h"
#include "RYTreeWidgetItem.h"
#include "RecordingActions.h"
#include "Relaymo.h"
#include "RelaymoConnection.h"
#include "Seams.h"
#include "SimpleLockingHelper.h"
#include "TimeSpan.h"
#include "TreeHelper.h"
#include "qobjecthelper.h"

namespace
{

// storeRequest appends this once to the title of an edited page and removeEditMarks cuts it out
// again, so a page title must not contain the character itself.
const QString kEditMark = QStringLiteral("*");
const int kColumnMarker = 0;
const int kColumnPartner = 1;
const int kColumnStart = 2;
const int kColumnFinish = 3;
const int kColumnDuration = 4;
const int kColumnPrice = 5;
const int kColumnUser = 6;
const int kColumnComment = 7;
// recalculatePrice tells the kinds of row apart by the column span at testColumn: 1 is a
// connection, 3 a summary. A group header spans columnCount() columns and so matches neither.
const int kDataSpan = 1;
const int kSummarySpan = 3;
// The comment cell's text as stored, put back when an edit of it cannot be stored.
const int kStoredCommentRole = Qt::UserRole + 2;

// Connection times are stored as UTC whatever the column's type gives back; the table shows local time.
QString localTimeText(const QDateTime &stored, const QLocale &locale)
{
    QDateTime utc = stored;
    // This relabels the value without moving the clock: a stored 14:00 becomes 14:00 UTC, which
    // toLocalTime then turns into 16:00 on a machine two hours ahead of UTC.
    utc.setTimeSpec(Qt::UTC);
    return QDateTimeHelper::toLocaleDateTimeString(utc.toLocalTime(), locale);
}

// Sums of many long connections may pass the 32-bit seconds a duration cell is written from.
int clampToInt(qint64 value)
{
    // A sum outside the range sticks to its end instead of wrapping to the other sign:
    // 3,000,000,000 seconds become 2,147,483,647, about 68 years.
    return static_cast<int>(
        qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
}

// A summary adds the amounts its rows show, to the cent, so that it is the sum a reader of the list gets; the stored
// prices keep their precision.
qint64 shownCents(double price)
{
    // The price goes through the same two decimals that priceText shows. Three prices of 1.004
    // appear as 1.00 each and give 100 + 100 + 100 cents, so the summary reads 3.00, where adding
    // the stored values would give 3.01. Whole cents also keep rounding errors from building up
    // over a long list.
    return qRound64(QString::number(price, 'f', 2).toDouble() * 100.0);
}

double amountOfCents(qint64 cents)
{
    return static_cast<double>(cents) / 100.0;
}

QFont boldFont()
{
    QFont font;
    font.setWeight(QFont::Bold);
    return font;
}

// A partner's values as the pane found them, put back when a store fails, so the record keeps matching its row (the
// save-conflict check compares the modification time).
struct PartnerSnapshot
{
    // Must be made before storePartner copies the form into the record. hadAddress remembers
    // whether there was an address record at all, because the default values of the address
    // members would not show that.
    explicit PartnerSnapshot(const Partner &partner)
        : name(partner.Name), notes(partner.Notes), groupId(partner.PartnerGroup_ID), deleted(partner.IsDeleted),
          modified(partner.DateModified), hadAddress(partner.addressRecord != nullptr)
    {
        if (partner.addressRecord) {
            address = partner.addressRecord->Address;
            password = partner.addressRecord->Password;
            modeId = partner.addressRecord->M_ID;
            qualityId = partner.addressRecord->Q_ID;
        }
    }

    void restore(Partner &partner) const
    {
        partner.Name = name;
        partner.Notes = notes;
        partner.PartnerGroup_ID = groupId;
        partner.IsDeleted = deleted;
        partner.DateModified = modified;
        // storePartner creates an address record for a partner that has none. After a failed store
        // that new one is deleted and the pointer is cleared, since other code here tests the
        // pointer to learn whether the partner has an address.
        if (!hadAddress) {
            delete partner.addressRecord;
            partner.addressRecord = nullptr;
        } else if (partner.addressRecord) {
            partner.addressRecord->Address = address;
            partner.addressRecord->Password = password;
            partner.addressRecord->M_ID = modeId;
            partner.addressRecord->Q_ID = qualityId;
        }
    }

    QString name;
    QString notes;
    int groupId;
    bool deleted;
    QDateTime modified;
    bool hadAddress;
    QString address;
    // Kept whole: a password that could not be read must go back to its stored text, not to an empty one.
    StoredPassword password;
    int modeId = 1;
    int qualityId = 1;
};

} // namespace

OptionsTab::OptionsTab(QWidget *parent) : QWidget(parent)
{
    // This is the program's first database access while the main window builds its form: it opens the database, whose
    // settings the first start may just have chosen.
    readOnlyMode = AppSettings::getIsReadOnlyMode();
    // The widgets exist only after setupUi, and initialize works on them, so this order is fixed.
    // readOnlyMode must be set by then as well, because initialize ends up in updateUI, which
    // reads it.
    ui.setupUi(this);
    initialize();
}

Ui_OptionsTabClass &OptionsTab::form()
{
    return ui;
}

RYTreeWidgetItem *OptionsTab::shownItem() const
{
    return currentItem;
}

QTabWidget *OptionsTab::tabs() const
{
    return ui.tabWidget;
}

void OptionsTab::initialize()
{
    // Runs before wireupSignals, so that setting the first date range and adding the grouping
    // entries calls none of the pane's slots.
    initializeComponents();
    wireupSignals();
    updateTabs();
    updateUI();

    ui.pushButtonExport->setText(tr("&Export"));
    ui.pushButtonPrint->setText(tr("&Print"));
    ui.pushButtonTimestamp->setText(tr("&Insert note"));
    ui.pushButtonRecalculate->setText(tr("&Recalculate"));
    ui.labelDateFrom->setText(tr("from"));
    ui.labelDateTo->setText(tr("until"));
    ui.labelGroupBy->setText(tr("Group by:"));
    const QStringList headers = {
        QString(),      tr("Partner"),
        tr("Start"),    tr("Finish"),
        tr("Duration"), tr("Costs") + QStringLiteral(" (") + AppSettings::getStandardCurrency() + QStringLiteral(")"),
        tr("User"),     tr("Comment") + QLatin1Char(' ') + tr("Double click to edit")};
    ui.tableWidget->setHorizontalHeaderLabels(headers);
    ui.toolButtonCalendar->setToolTip(tr("Today"));
    // This column lies inside the summary's merged cell (columns 1 to 3) and inside a group
    // header's, so its span identifies the row. The column before it is where a header's merged
    // cell starts, so a new value here has to suit both uses.
    testColumn = 2;
}

void OptionsTab::initializeComponents()
{
    RYTableWidget *table = ui.tableWidget;
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    table->verticalHeader()->hide();
    table->setColumnHidden(kColumnMarker, true);
    QHeaderView *header = table->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setFont(QFont(QStringLiteral("Lucida Grande"), 12));
    header->setSectionResizeMode(kColumnComment, QHeaderView::ResizeToContents);
    ui.labelConnectionsUnread->hide();

    // The menus are children of the table, which deletes them with itself.
    contextMenu = new QMenu(table);
    doubleClickMenu = new QMenu(table);
    recordMenu = new QMenu(table);

    calendarMenu = new QMenu(ui.toolButtonCalendar);
    calendarMenu->addAction(QIcon(QStringLiteral(":/RYManager/Resources/calendar_1.png")), tr("Today"), this,
                            &OptionsTab::setCalendarToday);
    calendarMenu->addAction(QIcon(QStringLiteral(":/RYManager/Resources/calendar_7.png")), tr("Current week"), this,
                            &OptionsTab::setCalendarThisWeek);
    calendarMenu->addAction(QIcon(QStringLiteral(":/RYManager/Resources/calendar_31.png")), tr("Current month"), this,
                            &OptionsTab::setCalendarThisMonth);
    calendarMenu->addAction(QIcon(QStringLiteral(":/RYManager/Resources/calendar.png")), tr("Current year"), this,
                            &OptionsTab::setCalendarThisYear);
    ui.toolButtonCalendar->setMenu(calendarMenu);

    ui.lineEditRate->setText(HourlyRate::shownText(AppSettings::getStandardRate()));
    // A line edit does not take ownership of its validator, so the validator is given the edit as
    // its parent and is deleted with it.
    ui.lineEditRate->setValidator(new HourlyRateValidator(ui.lineEditRate));

    setCalendarThisMonth();

    // Each entry carries its grouping value as item data. fillConnectionsTable reads that data and
    // not the index, so the entries can be reordered or translated freely.
    ui.comboBoxGroupBy->addItem(tr("[None]"), GroupByNone);
    ui.comboBoxGroupBy->addItem(tr("Partner"), GroupByPartner);
    ui.comboBoxGroupBy->addItem(tr("User"), GroupByUser);
}

void OptionsTab::wireupSignals()
{
    // These connections last as long as the pane. Those that report edits are kept apart in
    // connectEditSignals, because they have to be taken off whenever the controls are filled.
    connect(ui.pushButtonTimestamp, &QPushButton::clicked, this, &OptionsTab::pushButtonTimestamp_Click);
    connect(ui.pushButtonRecalculate, &QPushButton::clicked, this, &OptionsTab::pushButtonRecalculate_Click);
    connect(ui.dateEditFrom, &QDateEdit::dateChanged, this, &OptionsTab::selectedDateChanged);
    connect(ui.dateEditTo, &QDateEdit::dateChanged, this, &OptionsTab::selectedDateChanged);
    connect(ui.comboBoxGroupBy, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OptionsTab::selectedGroupByIndexChanged);
    connect(ui.toolButtonCalendar, &QToolButton::clicked, this, &OptionsTab::setCalendarToday);
    connect(ui.tabWidget, &QTabWidget::currentChanged, this, &OptionsTab::currentTabChanged);
    connect(ui.pushButtonExport, &QPushButton::clicked, this, &OptionsTab::pushButtonExport_Click);
    connect(ui.pushButtonPrint, &QPushButton::clicked, this, &OptionsTab::pushButtonPrint_Click);
    connect(ui.tableWidget, &QWidget::customContextMenuRequested, this, &OptionsTab::tableContextMenuRequested);
}

void OptionsTab::updateTabs()
{
    // Without the block, removing and adding pages would emit currentChanged and run
    // currentTabChanged, which stores edits and reads connections, while the pages are half built.
    BlockSignals block(ui.tabWidget);
    QWidget *previousPage = ui.tabWidget->currentWidget();
    const int previousCount = ui.tabWidget->count();
    // removeTab takes a page out of the tab widget without deleting it, so the same page widgets
    // can be added again below. They return with plain titles, which also drops an edit mark.
    while (ui.tabWidget->count() > 0)
        ui.tabWidget->removeTab(0);

    if (currentItem) {
        DBObjectBase *record = currentItem->getDBObject();
        if (currentItem->nodeType != RYTreeWidgetItem::RecordNode) {
            ui.tabWidget->addTab(ui.tab_connections, tr("Connections"));
        } else if (QObjectHelper::isTypeOf(record, QStringLiteral("Partner"))) {
            ui.tabWidget->addTab(ui.tab_partner, tr("Common"));
            ui.tabWidget->addTab(ui.tab_connections, tr("Connections"));
            ui.tabWidget->addTab(ui.tab_notes, tr("Notes"));
        } else if (QObjectHelper::isTypeOf(record, QStringLiteral("PartnerGroup"))) {
            ui.tabWidget->addTab(ui.tab_notes, tr("Notes"));
            ui.tabWidget->addTab(ui.tab_connections, tr("Connections"));
        } else {
            Logging::LogDebug(QStringLiteral("OptionsTab: Could not get type of object"));
        }
    }

    // The page the user was on is kept only when the new node has as many pages and that page is
    // among them. From one partner to another, Notes (index 2) stays open; from a partner with
    // three pages to a group with two, the first page is shown.
    const int previousIndex = previousPage ? ui.tabWidget->indexOf(previousPage) : -1;
    if (ui.tabWidget->count() == previousCount && previousIndex > 0)
        ui.tabWidget->setCurrentIndex(previousIndex);
    else if (ui.tabWidget->count() > 0)
        ui.tabWidget->setCurrentIndex(0);
}

void OptionsTab::updateUI()
{
    // Read-only mode ends here, so the rules below, which depend on the rows, cannot enable the
    // recalculation again. The delete action may not exist yet when this runs, hence the test for
    // null.
    if (readOnlyMode) {
        ui.pushButtonRecalculate->setEnabled(false);
        ui.textEditNotes->setReadOnly(true);
        ui.pushButtonTimestamp->setEnabled(false);
        ui.widgetPartner->setReadOnlyMode(true);
        if (deleteConnectionAction)
            deleteConnectionAction->setVisible(false);
        ui.lineEditRate->setReadOnly(true);
        return;
    }
    // The answer depends on the table as it is now, so this has to run after the table is filled;
    // fillConnectionsTable calls it as its last step.
    const bool hasRows = ui.tableWidget->rowCount() > 0;
    ui.lineEditRate->setEnabled(hasRows);
    ui.pushButtonRecalculate->setEnabled(hasRows);
    ui.pushButtonExport->setEnabled(hasRows);
    ui.pushButtonPrint->setEnabled(hasRows);
    ui.widgetPartner->setReadOnlyMode(false);
}

void OptionsTab::disconnectEditSignals()
{
    // For the partner form and the notes, every connection to this pane is an edit connection and
    // can go at once. Removing connections that were not made does no harm, so this may be called
    // in any state.
    disconnect(ui.widgetPartner, nullptr, this, nullptr);
    disconnect(ui.textEditNotes, nullptr, this, nullptr);
    // Only this one signal is taken off the table. Disconnecting everything would also remove the
    // context menu connection that wireupSignals makes once.
    disconnect(ui.tableWidget, &QTableWidget::itemChanged, this, &OptionsTab::tableItemChanged);
}

void OptionsTab::connectEditSignals()
{
    // Expects the edit signals to be off: a second call without disconnectEditSignals in between
    // would connect them twice, and each edit would run its slot twice.
    if (!currentItem)
        return;
    DBObjectBase *record = currentItem->getDBObject();
    // A partner reports edits from its form and its notes, a group from its notes only. A record
    // of another type gets no connection at all, and a node that is not a record gets just the
    // table's.
    if (currentItem->nodeType == RYTreeWidgetItem::RecordNode) {
        if (qobject_cast<Partner *>(record))
            connect(ui.widgetPartner, &OptionsPartner::modified, this, &OptionsTab::storeRequest);
        else if (!qobject_cast<PartnerGroup *>(record))
            return;
        connect(ui.textEditNotes, &QTextEdit::textChanged, this, &OptionsTab::storeRequest);
    }
    connect(ui.tableWidget, &QTableWidget::itemChanged, this, &OptionsTab::tableItemChanged);
}

void OptionsTab::fillControls()
{
    const DBAction action;
    if (!currentItem) {
        Logging::LogDebug(QStringLiteral("Options Tab: No object present."));
        return;
    }
    // Only node types from 1 up to RecordNode are filled; for others the controls and their
    // connections stay as they are.
    if (currentItem->nodeType <= 0 || currentItem->nodeType > RYTreeWidgetItem::RecordNode)
        return;
    disconnectEditSignals();
    if (currentItem->nodeType == RYTreeWidgetItem::RecordNode) {
        DBObjectBase *record = currentItem->getDBObject();
        if (auto *partner = qobject_cast<Partner *>(record))
            fillControlsByPartner(partner);
        else if (auto *group = qobject_cast<PartnerGroup *>(record))
            fillControlsByPartnerGroup(group);
        else
            return;
    } else {
        fillControlsByTopLevelNode();
    }
    // Connected after the fill, so that filling records no edit.
    connectEditSignals();
}

void OptionsTab::fillControlsByTopLevelNode()
{
    // Connections are read only while their page is in front. On the other pages the read is left
    // out, and currentTabChanged makes up for it when the user opens the page.
    if (ui.tabWidget->currentWidget() == ui.tab_connections)
        fillConnectionsTable(TreeHelper::getFilteredPartnerListFromNode(currentItem));
}

void OptionsTab::fillControlsByPartnerGroup(PartnerGroup *group)
{
    // Edits that could not be stored stay in the controls until the user mends them.
    if (!pendingEdits)
        ui.textEditNotes->setPlainText(group->Notes);
    if (ui.tabWidget->currentWidget() == ui.tab_connections)
        fillConnectionsTable(TreeHelper::getFilteredPartnerListFromNode(currentItem));
}

void OptionsTab::fillControlsByPartner(Partner *partner)
{
    if (!pendingEdits) {
        // Plain text: a note that begins like markup keeps its tags.
        ui.textEditNotes->setPlainText(partner->Notes);
        OptionsPartner *editor = ui.widgetPartner;
        editor->setName(partner->Name);
        editor->setPartnerObjectID(partner->ID);
        fillCustomFields(partner);
        if (partner->addressRecord) {
            editor->setPassword(partner->addressRecord->Password);
            editor->setRYID(partner->addressRecord->Address);
            editor->setType(partner->addressRecord->M_ID);
            editor->setQuality(partner->addressRecord->Q_ID);
        }
    }
    if (ui.tabWidget->currentWidget() == ui.tab_connections)
        fillConnectionsTable({partner});
}

void OptionsTab::fillCustomFields(Partner *partner)
{
    OptionsPartner *editor = ui.widgetPartner;
    // Relies on the field types being consecutive values from FFContact to FFField8. writePartner
    // walks the same range, so a field added outside it would be neither shown nor stored.
    for (int type = Partner::FFContact; type <= Partner::FFField8; ++type) {
        const auto field = static_cast<Partner::CustomFieldType>(type);
        bool read = false;
        const QString value = partner->getFFByType(field, &read);
        if (read)
            editor->setFFValue(field, value);
        else
            editor->setFFUnread(field);
    }
}

void OptionsTab::selectedItemChanged(RYTreeWidgetItem *item)
{
    // Off before anything else, so that neither the store nor the change of node counts as a
    // user's edit. fillControls connects them again for the new node, and the branch below does so
    // when the old node is kept.
    disconnectEditSignals();
    if (pendingEdits && !store()) {
        // The edits stay with the node they belong to, whatever the tree's selection became, another node or none;
        // the user was told why they were not stored.
        connectEditSignals();
        emit keptNode(currentItem);
        return;
    }
    showItem(item);
}

void OptionsTab::releaseShownItem()
{
    // Afterwards the pane holds no pointer to the node, so the tree may delete it. Its name, page
    // and field contents stay behind, for showItem to recognise and restore a successor.
    disconnectEditSignals();
    // Edits still pending were refused when the tree stored them before it let the node go, and the user was told.
    setPendingEdits(false);
    rememberReleasedNode();
    showItem(nullptr);
}

void OptionsTab::showItem(RYTreeWidgetItem *item)
{
    // Worked out first, because showPageOfReleasedNode clears the remembered name. A null item
    // leaves the name in place, so a release followed by the successor still matches, while a
    // different node makes it void.
    const bool successorOfReleased = item && !releasedNodeName.isEmpty() && item->objectName() == releasedNodeName;
    if (item && !successorOfReleased)
        releasedNodeName.clear();
    currentItem = item;
    // The order matters: the pages must exist before one can be chosen, the page must be chosen
    // before the fill, which reads connections only for the page in front, and updateUI needs the
    // filled table.
    updateTabs();
    showPageOfReleasedNode();
    fillControls();
    updateUI();
    // Comes after the fill, since setting a field's text moves its cursor, and the remembered
    // positions apply only to a text that is there again.
    if (successorOfReleased)
        restoreFieldStates(releasedFields);
    if (item)
        releasedFields.clear();
}

void OptionsTab::rememberReleasedNode()
{
    // A rebuild of the tree releases the node and then shows its successor, a new node with the same name. The fields
    // are read before the pages leave the screen, which takes the focused field's selection.
    if (!currentItem)
        return;
    releasedNodeName = currentItem->objectName();
    releasedPage = ui.tabWidget->currentWidget();
    releasedFields = fieldStates();
}

void OptionsTab::showPageOfReleasedNode()
{
    if (!currentItem || releasedNodeName.isEmpty() || currentItem->objectName() != releasedNodeName)
        return;
    // The name is used up here, so a later visit to the same node follows the usual page rule in
    // updateTabs.
    releasedNodeName.clear();
    // Filled once by fillControls, as for a page kept between nodes.
    BlockSignals block(ui.tabWidget);
    // The remembered page is opened only if updateTabs added it for this node.
    if (ui.tabWidget->indexOf(releasedPage) >= 0)
        ui.tabWidget->setCurrentWidget(releasedPage);
}

QList<OptionsTab::FieldState> OptionsTab::fieldStates() const
{
    QList<FieldState> states;
    for (QLineEdit *field : ui.widgetPartner->findChildren<QLineEdit *>()) {
        // A line edit gives its selection's start and the cursor; the anchor is the selection's other end.
        int anchor = field->cursorPosition();
        if (field->hasSelectedText()) {
            const int start = field->selectionStart();
            // With "cd" selected in "abcdef", start is 2. A cursor at 4 means the anchor is 2; a
            // cursor at 2 means the selection was made backwards and the anchor is 2 + 2 = 4.
            anchor = anchor == start ? start + field->selectedText().size() : start;
        }
        states.append({field, field->text(), anchor, field->cursorPosition()});
    }
    const QTextCursor cursor = ui.textEditNotes->textCursor();
    states.append({ui.textEditNotes, ui.textEditNotes->toPlainText(), cursor.anchor(), cursor.position()});
    return states;
}

void OptionsTab::restoreFieldStates(const QList<FieldState> &states)
{
    for (const FieldState &state : states) {
        if (auto *line = qobject_cast<QLineEdit *>(state.field.data())) {
            // Positions are put back only into the same text. If the record's value changed in the
            // meantime, they would point at other characters, so the field is left as the fill
            // made it.
            if (line->text() != state.text)
                continue;
            // The selection length is signed: anchor 4 and position 2 give setSelection(4, -2),
            // which selects backwards and leaves the cursor at 2, where the user had it.
            if (state.anchor == state.position)
                line->setCursorPosition(state.position);
            else
                line->setSelection(state.anchor, state.position - state.anchor);
        } else if (auto *notes = qobject_cast<QTextEdit *>(state.field.data())) {
            if (notes->toPlainText() != state.text)
                continue;
            QTextCursor cursor(notes->document());
            // The first call moves anchor and cursor together, the second moves only the cursor.
            // Swapping them would lose the selection.
            cursor.setPosition(state.anchor);
            cursor.setPosition(state.position, QTextCursor::KeepAnchor);
            notes->setTextCursor(cursor);
        }
    }
}

bool OptionsTab::isEditingConnection() const
{
    return ui.tableWidget->isEditing();
}

void OptionsTab::storeRequest()
{
    // A key runs no statement: the mode is the one the pane was made with.
    if (readOnlyMode)
        return;
    // Comments in the connections table are stored at once by tableItemChanged, so this page has
    // no pending state and gets no mark.
    if (ui.tabWidget->currentWidget() == ui.tab_connections)
        return;
    const int index = ui.tabWidget->currentIndex();
    // This slot runs for each change of the text, so the title is tested first; otherwise "Notes*"
    // would grow by a star with every key.
    if (!ui.tabWidget->tabText(index).contains(kEditMark))
        ui.tabWidget->setTabText(index, ui.tabWidget->tabText(index) + kEditMark);
    setPendingEdits(true);
}

void OptionsTab::setPendingEdits(bool pending)
{
    // The pane's one record of unsaved edits, which a refresh and an import tick ask for (canRefresh).
    pendingEdits = pending;
    // Clearing the flag takes the marks off all pages. Setting it adds none: that is left to
    // storeRequest, which knows the page being edited.
    if (!pending)
        removeEditMarks();
}

bool OptionsTab::canRefresh() const
{
    return !pendingEdits;
}

void OptionsTab::storeObject()
{
    StoreFromAnywhere();
}

bool OptionsTab::StoreFromAnywhere()
{
    // True means that nothing is left to store, either because there was no edit or because
    // store() finished. False means the edits are still in the controls and still pending.
    return !pendingEdits || store();
}

bool OptionsTab::storeBeforeClose(QString *refusal)
{
    // The pointer is valid only during this call and is reset below; left in place, a later
    // refusal would write to the caller's string instead of showing a message. The result can be
    // false with the string untouched, as when the user was offered a deleted partner for
    // restoring.
    refusalText = refusal;
    const bool stored = StoreFromAnywhere();
    refusalText = nullptr;
    return stored;
}

void OptionsTab::discardEdits()
{
    // Only the flag and the marks go. The typed text stays in the controls until the next fill,
    // which then overwrites it with the record's values.
    setPendingEdits(false);
}

void OptionsTab::refuseStore(int icon, const QString &text)
{
    // At a close the reason goes into the one question the window asks.
    if (refusalText)
        *refusalText = text;
    else
        showMessage(icon, text);
}

void OptionsTab::removeEditMarks()
{
    for (int i = 0; i < ui.tabWidget->count(); ++i) {
        QString title = ui.tabWidget->tabText(i);
        if (title.contains(kEditMark)) {
            title.remove(kEditMark);
            ui.tabWidget->setTabText(i, title);
        }
    }
}

void OptionsTab::showMessage(int icon, const QString &text)
{
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), AppSettings::getApplicationTitle(true), text, QMessageBox::Ok,
                    this);
    Seams::execMessageBox(box);
}

bool OptionsTab::store()
{
    const DBAction action;
    // In read-only mode nothing is written, and edits count as dealt with, so that they cannot
    // block a change of node or a close.
    if (readOnlyMode) {
        setPendingEdits(false);
        return true;
    }
    // Without a node, or with one whose record is neither a partner nor a group, there is nothing
    // to write and the call succeeds.
    DBObjectBase *record = currentItem ? currentItem->getDBObject() : nullptr;
    bool stored = true;
    if (auto *partner = qobject_cast<Partner *>(record))
        stored = storeEditedPartner(partner);
    else if (auto *group = qobject_cast<PartnerGroup *>(record))
        stored = storeEditedGroup(group);
    // pendingEdits is left set on this way out, which makes fillControls keep the typed values and
    // canRefresh say no.
    if (!stored)
        return false;
    setPendingEdits(false);
    return true;
}

bool OptionsTab::storeEditedPartner(Partner *partner)
{
    // The %1 stays open here and is filled with the database's reason in reportRefusedStore, and
    // only if that reason is the one to show.
    const QString failureText = tr("The partner could not be saved: %1. Your changes were kept.");
    OptionsPartner *editor = ui.widgetPartner;
    // The form is checked before the ID, so an input that cannot be stored anyway costs no lookup.
    if (!editor->checkForm()) {
        refuseStore(QMessageBox::Information, tr("Please check your input."));
        return false;
    }
    // Typed keys are not looked up: an ID still being typed is looked up here.
    switch (editor->checkId()) {
    case OptionsPartner::IdCheck::Taken:
        refuseStore(QMessageBox::Warning, tr("The Partner ID %1 is already assigned to another "
                                             "partner. Your changes were kept.")
                                              .arg(editor->getRYID()));
        return false;
    case OptionsPartner::IdCheck::Unread:
        reportRefusedStore(StoreResult::Failed, failureText);
        return false;
    case OptionsPartner::IdCheck::RestoreOffered:
        // The user has just answered about the deleted partner: the action that stores ends here, the edits are kept.
        return false;
    case OptionsPartner::IdCheck::Free:
        break;
    }
    // The first function asks about a conflict, the second tries the store. The modification time
    // the first one reports is handed to the second, which compares it with the row inside its
    // transaction.
    return storeAskingFirst(
        [partner](QDateTime *rowModified, bool *read) {
            return SimpleLockingHelper::storePartner(partner, rowModified, read);
        },
        [this, partner](const QDateTime &rowModified) { return storePartner(partner, rowModified); }, failureText);
}

bool OptionsTab::storeEditedGroup(PartnerGroup *group)
{
    return storeAskingFirst([group](QDateTime *rowModified, bool *read) {
        return SimpleLockingHelper::storePartnerGroup(group, rowModified, read);
    }, [this, group](const QDateTime &rowModified) { return storePartnerGroup(group, rowModified); },
                            tr("The partner group could not be saved: %1. Your changes were kept."));
}

bool OptionsTab::storeAskingFirst(const std::function<bool(QDateTime *, bool *)> &ask,
                                  const std::function<StoreResult(const QDateTime &)> &attempt,
                                  const QString &failureText)
{
    // Asked before the transaction; when another user changes the row while the question is open, it is asked again.
    for (;;) {
        // Fresh on each round, so that the attempt is checked against the row the user was last
        // asked about and not against the one before.
        QDateTime rowModified;
        bool read = true;
        // A false answer has two meanings, told apart by read. If the row was read, the store ends
        // here and counts as finished, so store() clears the pending edits although nothing was
        // written; if not, it is a failure and the edits stay.
        if (!ask(&rowModified, &read)) {
            if (read)
                return true;
            // Nothing is known of the row: storing over it could undo another user's change unasked.
            reportRefusedStore(StoreResult::Failed, failureText);
            return false;
        }
        const StoreResult result = attempt(rowModified);
        // The record has been put back by the attempt, and the typed values are still in the
        // controls, so the next round starts from the same state.
        if (result == StoreResult::RowChanged)
            continue;
        if (result == StoreResult::Stored)
            return true;
        reportRefusedStore(result, failureText);
        return false;
    }
}

void OptionsTab::reportRefusedStore(StoreResult result, const QString &failureText)
{
    DBObjectManager *manager = DBObjectManager::current();
    // A taken ID comes first because it is not a database failure, so the manager's last failure
    // would say nothing about it. RowChanged does not get here: storeAskingFirst answers it with
    // another round.
    if (result == StoreResult::IdTaken) {
        refuseStore(QMessageBox::Warning, tr("The partner could not be saved; another partner may hold "
                                             "its Partner ID. Your changes "
                                             "were kept."));
    } else if (manager->lastFailureWasLockTimeout()) {
        refuseStore(QMessageBox::Warning,
                    tr("The database is in use by another user; try again. Your changes were kept."));
    } else {
        refuseStore(QMessageBox::Warning, failureText.arg(manager->lastFailureReason()));
    }
}

OptionsTab::StoreResult OptionsTab::storePartner(Partner *partner, const QDateTime &rowModified)
{
    // Taken before the first assignment below. From here on the record holds the typed values, and
    // every result other than Stored must end in restore().
    const PartnerSnapshot before(*partner);
    OptionsPartner *editor = ui.widgetPartner;
    partner->Name = editor->getName();
    partner->Notes = ui.textEditNotes->toPlainText();
    if (!partner->addressRecord)
        partner->addressRecord = new Relaymo();
    // The field shows an unreadable stored password as empty: only a password the user typed replaces it.
    if (editor->getPassword() != partner->addressRecord->Password)
        partner->addressRecord->Password = editor->getPassword();
    partner->addressRecord->Address = editor->getRYID();
    partner->addressRecord->M_ID = editor->getType();
    partner->addressRecord->Q_ID = editor->getQuality();
    DBObjectManager *manager = DBObjectManager::current();
    StoreResult result = StoreResult::Failed;
    {
        // The wait cursor and the transaction end with this block, before the record is put back
        // and before the caller can show a message. No transaction is held open while a message
        // box waits for the user.
        RYWaitCursor waitCursor;
        DBTransaction transaction;
        // The row is compared inside the transaction, because it may have changed since the user
        // was asked. A false answer can also come from a failed read, so the transaction's state
        // decides between RowChanged, which asks again, and Failed, which reports.
        if (!transaction.succeeded())
            result = StoreResult::Failed;
        else if (!SimpleLockingHelper::partnerRowUnchanged(partner->ID, rowModified))
            result = transaction.succeeded() ? StoreResult::RowChanged : StoreResult::Failed;
        else
            result = writePartner(partner);
        // A commit that fails counts as a failed store, so the record goes back to its old values
        // like after any other failure.
        if (result == StoreResult::Stored && !transaction.commit())
            result = StoreResult::Failed;
        // A refused store wrote nothing of its own, but the custom fields before it may have been written.
        if (result != StoreResult::Stored && manager->inTransaction())
            manager->rollbackTransaction();
    }
    // This covers RowChanged as well: the next round copies the form into the record again and
    // needs the old values there for its own snapshot.
    if (result != StoreResult::Stored) {
        before.restore(*partner);
        // After restore(), so that the node takes up the old values and not the ones that could
        // not be stored. The partner may have no node.
        if (RYTreeWidgetItem *node = partner->sibling())
            node->updateAfterDBObjectStore();
    }
    return result;
}

OptionsTab::StoreResult OptionsTab::writePartner(Partner *partner)
{
    OptionsPartner *editor = ui.widgetPartner;
    DBObjectManager *manager = DBObjectManager::current();
    // Runs inside the transaction of storePartner and leaves commit and rollback to it. The custom
    // fields go first, so a later refusal by Store still has to undo them.
    for (int type = Partner::FFContact; type <= Partner::FFField8; ++type) {
        const auto field = static_cast<Partner::CustomFieldType>(type);
        // A value that could not be read is not written back: the empty field stands for nothing.
        if (editor->isFFRead(field))
            partner->setFFByType(field, editor->getFFValue(field));
    }
    // The loop looks at no single result. One failed statement marks the transaction as failed,
    // and this test catches it before Store is tried.
    if (manager->transactionFailed())
        return StoreResult::Failed;
    if (partner->Store(true) && !manager->transactionFailed())
        return StoreResult::Stored;
    // The only refusal that leaves the transaction whole is another partner holding the ID.
    return manager->transactionFailed() ? StoreResult::Failed : StoreResult::IdTaken;
}

OptionsTab::StoreResult OptionsTab::storePartnerGroup(PartnerGroup *group, const QDateTime &rowModified)
{
    // Notes is the only value set here, and the modification time is what the conflict check
    // compares, so these two are kept and put back after a failure.
    const QString notesBefore = group->Notes;
    const QDateTime modifiedBefore = group->DateModified;
    group->Notes = ui.textEditNotes->toPlainText();
    DBObjectManager *manager = DBObjectManager::current();
    StoreResult result = StoreResult::Failed;
    {
        RYWaitCursor waitCursor;
        DBTransaction transaction;
        if (!transaction.succeeded())
            result = StoreResult::Failed;
        else if (!SimpleLockingHelper::partnerGroupRowUnchanged(group->ID, rowModified))
            result = transaction.succeeded() ? StoreResult::RowChanged : StoreResult::Failed;
        else if (group->Store(false) && transaction.commit())
            result = StoreResult::Stored;
        if (result != StoreResult::Stored && manager->inTransaction())
            manager->rollbackTransaction();
    }
    if (result != StoreResult::Stored) {
        group->Notes = notesBefore;
        group->DateModified = modifiedBefore;
    }
    return result;
}

void OptionsTab::currentTabChanged(int)
{
    if (!currentItem)
        return;
    // The page has already changed when this runs. That does no harm, because the store reads the
    // controls and not the visible page; after a refusal the new page stays open and the mark
    // stays on the edited one.
    const DBAction action;
    // Edits that could not be stored stay pending, so that no refresh deletes them.
    StoreFromAnywhere();
    if (ui.tabWidget->currentWidget() == ui.tab_connections)
        refillConnections();
}

void OptionsTab::refillConnections()
{
    if (!currentItem)
        return;
    // Refills only the table and leaves the form, the notes and the edit connections alone, unlike
    // fillControls. A record that is neither a partner nor a group leaves the table as it is.
    if (auto *partner = qobject_cast<Partner *>(currentItem->getDBObject())) {
        fillConnectionsTable({partner});
        return;
    }
    if (currentItem->nodeType != RYTreeWidgetItem::RecordNode ||
        qobject_cast<PartnerGroup *>(currentItem->getDBObject()))
        fillConnectionsTable(TreeHelper::getFilteredPartnerListFromNode(currentItem));
}

void OptionsTab::pushButtonTimestamp_Click()
{
    RYWaitCursor waitCursor;
    ui.textEditNotes->setFocus();
    // Read before the field is cleared, since the old text is joined on below the new stamp.
    const QString previous = ui.textEditNotes->toPlainText();
    const QDateTime now = Seams::currentDateTime();
    const QLocale locale = QLocale::system();
    const QString stamp = QStringLiteral("**** ") + locale.toString(now.date(), QLocale::ShortFormat) +
                          QLatin1Char(' ') + locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral(" - ") +
                          NativeAPI::getEnvironmentUserName() + QStringLiteral(" ****") + QStringLiteral("\n\n\n\n") +
                          previous;
    // Both calls emit textChanged, so with the edit signals connected the stamp counts as an edit
    // and is stored like typed text. Setting the whole text also empties the field's undo history.
    ui.textEditNotes->clear();
    ui.textEditNotes->setPlainText(stamp);
    QTextCursor cursor = ui.textEditNotes->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // The four line breaks after the stamp leave three empty lines above the old text. Two blocks
    // down from the stamp is the middle one, so the user types with an empty line on either side.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 2);
    ui.textEditNotes->setTextCursor(cursor);
}

void OptionsTab::fillRDPTab(Partner *partner)
{
    if (!partner)
        return;
    ui.checkUseRDP->setChecked(partner->rdpData.mainUseRDP);
    ui.checkConsole->setChecked(partner->rdpData.mainUseConsole);
    ui.lineComputer->setText(partner->rdpData.mainComputer);
    ui.lineUser->setText(partner->rdpData.mainUser);
    ui.linePassword->setText(partner->rdpData.mainPassword);
    ui.lineDomain->setText(partner->rdpData.mainDomain);
    ui.labelRDPInfo->setText(tr("Older remote-desktop clients ignore the password and the domain "
                                "given here, and "
                                "some advanced settings have no effect on some client versions."));
}

// --- Connections table -------------------------------------------------------------------------------------

QString OptionsTab::priceText(double price) const
{
    // The two decimals have to match those in shownCents, or the summaries would no longer be the
    // sum of the prices shown.
    return QLocale::system().toString(price, 'f', 2);
}

void OptionsTab::fillConnectionsTable(const QList<Partner *> &partners)
{
    RYWaitCursor waitCursor;
    // One list of recordings for the whole fill; addRowToTable looks up each connection's files in
    // it.
    recordings = RecordingsImporter::FileList;
    RYTableWidget *table = ui.tableWidget;
    // Filling cells would otherwise emit itemChanged for each of them, and tableItemChanged would
    // take the comments for edits and store them again.
    BlockSignals block(table);
    table->setVisible(true);
    table->clearContents();
    table->setRowCount(0);
    // Merged cells of the last fill have to go, because recalculatePrice reads the kind of a row
    // from its span.
    table->clearSpans();

    // One statement for many partners; the rows are put back into the order of the partner list, each partner's
    // connections in the order the database gave them.
    QList<RelaymoConnection *> connections = readConnections(partners);
    // Maps an address record's ID to the place of its partner in the list. If the same one occurs
    // twice, the first place counts.
    QHash<int, int> partnerOrder;
    for (int i = 0; i < partners.size(); ++i) {
        const Partner *partner = partners.at(i);
        if (partner && partner->addressRecord && !partnerOrder.contains(partner->addressRecord->ID))
            partnerOrder.insert(partner->addressRecord->ID, i);
    }
    std::stable_sort(connections.begin(), connections.end(),
                     [&partnerOrder](const RelaymoConnection *first, const RelaymoConnection *second) {
                         // An ID that is not in the map gives 0 and sorts with the first partner.
                         // The sort is stable, which is what keeps the database's order within one
                         // partner.
                         return partnerOrder.value(first->Relaymo_ID) < partnerOrder.value(second->Relaymo_ID);
                     });

    if (!connections.isEmpty()) {
        const auto groupBy = static_cast<GroupByColumn>(ui.comboBoxGroupBy->currentData().toInt());
        if (groupBy == GroupByNone) {
            table->setGrouped(false);
            // One row more than there are connections, for the summary at the end. The rows must
            // exist before they are filled, as setItem ignores a row outside the table.
            table->setRowCount(static_cast<int>(connections.size()) + 1);
            // Added up in 64 bits and clamped only for display, so a long list cannot overflow on
            // the way.
            qint64 seconds = 0;
            qint64 cents = 0;
            int row = 0;
            for (RelaymoConnection *connection : connections) {
                seconds += addRowToTable(row++, connection);
                cents += shownCents(connection->Price);
            }
            addSummaryRowToTable(row, clampToInt(seconds), amountOfCents(cents));
        } else {
            table->setGrouped(true);
            const QList<ConnectionGroup> groups = groupConnectionList(connections, groupBy);
            // Each group adds a header and a summary: 10 connections in 3 groups need 10 + 2 * 3 =
            // 16 rows.
            table->setRowCount(static_cast<int>(connections.size() + 2 * groups.size()));
            int row = 0;
            for (const ConnectionGroup &group : groups) {
                // The group's key for a partner is the bare address, so the header text is taken
                // from the group's first connection. A group holds at least one connection, which
                // makes first() valid.
                const QString text =
                    groupBy == GroupByPartner ? group.first.first()->getIntelliPartnerString() : group.second;
                addGroupHeaderRowToTable(row++, text, groupBy);
                qint64 seconds = 0;
                qint64 cents = 0;
                for (RelaymoConnection *connection : group.first) {
                    seconds += addRowToTable(row++, connection);
                    cents += shownCents(connection->Price);
                }
                addSummaryRowToTable(row++, clampToInt(seconds), amountOfCents(cents));
            }
        }
        table->resizeColumnsToContents();
        resizeRowsToContents();
    }
    // The list belongs to this function. The cells keep only copies of texts and IDs, so nothing
    // in the table points to a deleted connection.
    qDeleteAll(connections);
    updateUI();
}

QList<RelaymoConnection *> OptionsTab::readConnections(const QList<Partner *> &partners)
{
    DBObjectManager *manager = DBObjectManager::current();
    // Made before the query and asked after it, so that it can tell whether a read in between
    // failed.
    const DBReads reads;
    QList<RelaymoConnection *> connections =
        manager->getRelaymoConnectionsByPartners(partners, ui.dateEditFrom->date(), ui.dateEditTo->date());
    // This flag is what retryUnreadConnections acts on. It is set anew by each read, so the first
    // complete one ends the retries and hides the label.
    connectionsUnread = !reads.allRead();
    ui.labelConnectionsUnread->setVisible(connectionsUnread);
    if (!connectionsUnread)
        return connections;
    // Part of the list would pass for the whole: in its sums, its export and its print page.
    qDeleteAll(connections);
    // The list is read again by itself: the lock's usual "try again" would send the user to do the window's work.
    const QString reason = manager->lastFailureWasLockTimeout() ? tr("the database is in use by another user")
                                                                : manager->lastFailureReason();
    ui.labelConnectionsUnread->setText(
        tr("The connections could not be read: %1. They are read again as soon as they can be.").arg(reason));
    // The empty list leaves the table without rows, and outside read-only mode updateUI then
    // disables export and print, so no partial list gets out.
    return {};
}

void OptionsTab::retryUnreadConnections()
{
    // Tries again only while the last read is incomplete and its page is in front; on another
    // page, currentTabChanged reads the list when the user returns. If this try fails too, the
    // flag stays set for the next call.
    if (!connectionsUnread || Seams::isUserAsked() || ui.tabWidget->currentWidget() != ui.tab_connections)
        return;
    const DBAction turn(DBAction::GiveUp);
    refillConnections();
}

QList<OptionsTab::ConnectionGroup> OptionsTab::groupConnectionList(const QList<RelaymoConnection *> &connections,
                                                                   GroupByColumn groupBy) const
{
    QList<ConnectionGroup> groups;
    // Holds positions in groups and not pointers, because appending may move the elements. The
    // positions are void after the sort below, which is why it comes last.
    QHash<QString, int> indexOfKey;
    for (RelaymoConnection *connection : connections) {
        // With addresses B, A, B the first pass makes a group B with the first and third
        // connection and a group A with the second, and the sort then puts A before B. Within a
        // group the connections keep their order.
        const QString key = groupBy == GroupByPartner ? connection->Address : connection->WindowsUser;
        const auto found = indexOfKey.constFind(key);
        if (found != indexOfKey.constEnd()) {
            groups[found.value()].first.append(connection);
        } else {
            indexOfKey.insert(key, static_cast<int>(groups.size()));
            groups.append(ConnectionGroup({connection}, key));
        }
    }
    std::stable_sort(groups.begin(), groups.end(), &OptionsTab::groupItemLessThan);
    return groups;
}

bool OptionsTab::groupItemLessThan(const ConnectionGroup &first, const ConnectionGroup &second)
{
    // Compares plain text by character code, so for addresses "10" comes before "9", and capitals
    // come before small letters. Partner groups are ordered by address too, not by the name in
    // their header.
    return first.second < second.second;
}

bool OptionsTab::groupItemGreaterThan(const ConnectionGroup &first, const ConnectionGroup &second)
{
    return second.second < first.second;
}

int OptionsTab::addRowToTable(int row, RelaymoConnection *connection)
{
    const QLocale locale = QLocale::system();
    const qint64 seconds64 = connection->Start.secsTo(connection->Finish);
    // The clamped value is both shown and returned, so the summary adds exactly what the duration
    // cells are made from.
    const int seconds = clampToInt(seconds64);
    RYTableWidget *table = ui.tableWidget;
    TableHelper::resetSpanForRow(table, row);

    const Qt::ItemFlags plain = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    auto *marker = new QTableWidgetItem();
    marker->setFlags(plain);
    const QList<RecordingsImporter::ConnectionStruct> files =
        RecordingActions::recordingsOf(recordings, connection->UniqueID);
    if (!files.isEmpty()) {
        marker->setData(Qt::DecorationRole, QIcon(QStringLiteral(":/RYManager/Resources/rym_movie.png")));
        marker->setToolTip(files.size() == 1 ? QStringLiteral("Double click to play the file")
                                             : QStringLiteral("Double click to view the records"));
        marker->setData(Qt::UserRole + 1, connection->UniqueID.toString(QUuid::WithBraces));
    }

    auto textItem = [plain](const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setFlags(plain);
        return item;
    };
    auto *price = textItem(priceText(connection->Price));
    // The ID ties the cell to its database row: recalculatePrice reads it here, and
    // tableItemChanged reads the one on the comment. Cells without it yield 0, which both treat as
    // no connection.
    price->setData(Qt::UserRole, connection->ID);
    auto *comment = textItem(connection->Notes);
    comment->setData(Qt::UserRole, connection->ID);
    comment->setData(kStoredCommentRole, connection->Notes);
    // Only the comment can be edited, and only outside read-only mode; the other cells lack the
    // editable flag.
    if (!readOnlyMode)
        comment->setFlags(plain | Qt::ItemIsEditable);

    table->setItem(row, kColumnMarker, marker);
    table->setItem(row, kColumnPartner, textItem(connection->getIntelliPartnerString()));
    table->setItem(row, kColumnStart, textItem(localTimeText(connection->Start, locale)));
    table->setItem(row, kColumnFinish, textItem(localTimeText(connection->Finish, locale)));
    table->setItem(row, kColumnDuration, textItem(TimeSpan().addSecs(seconds).toString()));
    table->setItem(row, kColumnPrice, price);
    table->setItem(row, kColumnUser, textItem(connection->WindowsUser));
    table->setItem(row, kColumnComment, comment);
    return seconds;
}

void OptionsTab::addGroupHeaderRowToTable(int row, const QString &text, GroupByColumn groupBy)
{
    RYTableWidget *table = ui.tableWidget;
    // The merged cell starts at the partner column and covers testColumn, where its width is the
    // full column count. That keeps recalculatePrice from taking the row for a connection or a
    // summary.
    table->setSpan(row, testColumn - 1, 1, table->columnCount());
    auto *item = new QTableWidgetItem();
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(QBrush(Qt::lightGray));
    item->setFont(boldFont());
    if (groupBy == GroupByPartner)
        item->setText(tr("Partner: ") + text);
    else if (groupBy == GroupByUser)
        item->setText(tr("User: ") + text);
    table->setItem(row, testColumn - 1, item);
}

void OptionsTab::addSummaryRowToTable(int row, int seconds, double price)
{
    RYTableWidget *table = ui.tableWidget;
    auto summaryItem = [](const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        item->setFont(boldFont());
        return item;
    };
    QTableWidgetItem *label = summaryItem(tr("Summary"));
    QTableWidgetItem *duration = summaryItem(TimeSpan().addSecs(seconds).toString());
    QTableWidgetItem *total = summaryItem(priceText(price));
    // The label covers partner, start and finish. The width of 3 must stay equal to kSummarySpan,
    // or recalculatePrice would not find the row and its total would keep the old value.
    table->setSpan(row, kColumnPartner, 1, 3);
    table->setItem(row, kColumnPartner, label);
    table->setItem(row, kColumnDuration, duration);
    table->setItem(row, kColumnPrice, total);
    table->setColumnHidden(kColumnMarker, true);
}

void OptionsTab::resizeRowsToContents()
{
    // Measuring every row of a year's list takes seconds. A row of one text line is as high as any other, so
    // that height is measured once and given to all; only rows whose comment has line breaks are measured.
    RYTableWidget *table = ui.tableWidget;
    QHeaderView *rows = table->verticalHeader();
    // Stays -1 when every row has a comment with line breaks; the default height is then left
    // alone and each row is measured by itself.
    int singleLine = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *comment = table->item(row, kColumnComment);
        // Header and summary rows have no comment cell and count as rows of one line.
        if (!comment || !comment->text().contains(QLatin1Char('\n'))) {
            table->resizeRowToContents(row);
            singleLine = table->rowHeight(row);
            break;
        }
    }
    if (singleLine > 0)
        rows->setDefaultSectionSize(singleLine);
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *comment = table->item(row, kColumnComment);
        if (comment && comment->text().contains(QLatin1Char('\n')))
            table->resizeRowToContents(row);
        else if (rows->sectionSize(row) != singleLine && singleLine > 0)
            rows->resizeSection(row, singleLine);
    }
}

bool OptionsTab::typedRate(double *rate) const
{
    // The field starts with the stored text, which has not passed the field's validator.
    return HourlyRate::read(ui.lineEditRate->text(), rate);
}

OptionsTab::Recalculation OptionsTab::recalculatePrice()
{
    double rate = 0.0;
    // Checked before anything is read or written, so an unusable rate changes neither the database
    // nor the table.
    if (!typedRate(&rate))
        return Recalculation::InvalidRate;

    RYWaitCursor waitCursor;
    RYTableWidget *table = ui.tableWidget;
    // New prices are collected by row number and shown only after the commit, so a failed run
    // leaves the cells untouched. The rows must not be refilled or sorted in between.
    QHash<int, double> newPrices;
    bool failed = false;
    DBObjectManager *manager = DBObjectManager::current();
    {
        DBTransaction transaction;
        for (int row = 0; row < table->rowCount() && !failed; ++row) {
            // Skips group headers and summaries. What remains are the connections listed, so the
            // date range and the selected node limit what is recalculated.
            if (table->columnSpan(row, testColumn) != kDataSpan)
                continue;
            QTableWidgetItem *priceItem = table->item(row, kColumnPrice);
            const int id = priceItem ? priceItem->data(Qt::UserRole).toInt() : 0;
            std::unique_ptr<RelaymoConnection> connection(manager->getRelaymoConnectionByID(id));
            // Tested before the pointer, because a failed read gives null as well. Null while the
            // transaction still stands means there is no such row; it is passed over and the run
            // goes on.
            if (!transaction.succeeded()) {
                failed = true;
            } else if (connection) {
                connection->Price = RelaymoConnection::priceFor(connection->Start, connection->Finish, rate);
                if (connection->storePrice() && transaction.succeeded())
                    newPrices.insert(row, connection->Price);
                else
                    failed = true;
            }
        }
        // The commit is tried only if no row failed, and a commit that fails makes the whole run
        // fail.
        failed = failed || !transaction.commit();
        // Nothing of a failed run is kept: the rows show the prices that are stored.
        if (failed && manager->inTransaction())
            manager->rollbackTransaction();
    }
    if (failed)
        return Recalculation::StoreFailed;

    // Collects the rows since the last summary. Prices of 1.50 and 2.25 give 150 + 225 = 375
    // cents, the summary is set to 3.75, and the count starts again at 0 for the next group. An
    // ungrouped list is the same with one summary at its end.
    qint64 runningCents = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const int span = table->columnSpan(row, testColumn);
        if (span == kDataSpan) {
            const auto found = newPrices.constFind(row);
            if (found != newPrices.constEnd()) {
                table->item(row, kColumnPrice)->setText(priceText(found.value()));
                runningCents += shownCents(found.value());
            }
        } else if (span == kSummarySpan) {
            if (QTableWidgetItem *total = table->item(row, kColumnPrice))
                total->setText(priceText(amountOfCents(runningCents)));
            runningCents = 0;
        }
    }
    return Recalculation::Done;
}

void OptionsTab::pushButtonRecalculate_Click()
{
    if (readOnlyMode)
        return;
    Recalculation result;
    {
        // Price cells carry a connection ID just like comment cells. Without the block,
        // tableItemChanged would take each new price text for a typed comment and store it in the
        // connection's notes. The block ends before the message is shown.
        BlockSignals block(ui.tableWidget);
        result = recalculatePrice();
    }
    switch (result) {
    case Recalculation::InvalidRate:
        showMessage(QMessageBox::Information, tr("Please check your input."));
        break;
    case Recalculation::StoreFailed:
        showMessage(QMessageBox::Warning, tr("The new prices could not be stored. No price was changed; "
                                             "the rows show the stored "
                                             "prices."));
        break;
    case Recalculation::Done:
        showMessage(QMessageBox::Information, tr("Recalculation successfully finished"));
        break;
    }
}

void OptionsTab::tableItemChanged(QTableWidgetItem *item)
{
    if (!item || readOnlyMode)
        return;
    // Headers and summaries have no ID, so toInt gives 0 and a change of them stores nothing.
    const int id = item->data(Qt::UserRole).toInt();
    if (id < 1)
        return;
    bool lookedUp = false;
    // The connection is read anew for each edit, since the table keeps only its ID. lookedUp tells
    // a row that is gone from one that could not be read; both give null.
    std::unique_ptr<RelaymoConnection> connection(DBObjectManager::current()->getRelaymoConnectionByID(id, &lookedUp));
    const QString typed = item->text();
    // The cell shows what is stored: the row's text, or the text it was filled with when the row is gone or unread.
    const QString stored = connection ? connection->Notes : item->data(kStoredCommentRole).toString();
    if (connection) {
        connection->Notes = typed;
        if (connection->storeNotes()) {
            // Setting the data emits itemChanged again; without the block this slot would call
            // itself.
            BlockSignals block(ui.tableWidget);
            item->setData(kStoredCommentRole, typed);
            return;
        }
    }
    Logging::LogError(QStringLiteral("OptionsTab: the comment of connection %1 could not be stored").arg(id));
    {
        BlockSignals block(ui.tableWidget);
        // Blocked for the same reason: putting the old text back would count as another edit and
        // start another store.
        item->setText(stored);
        item->setData(kStoredCommentRole, stored);
    }
    QString text = tr("The comment could not be saved: the connection was deleted by another user.");
    // The first text fits only a lookup that worked and found no row. If the row was there but the
    // store failed, or the lookup itself failed, the database's reason is shown instead.
    if (connection || !lookedUp)
        text = tr("The comment could not be saved: %1.").arg(DBObjectManager::current()->lastFailureReason());
    // The typed text goes with the message, so that nothing typed is lost.
    tellUser(QMessageBox::Warning, text, typed);
}

void OptionsTab::selectedDateChanged(const QDate &)
{
    RYWaitCursor waitCursor;
    // The new date is not needed here, as readConnections takes both ends of the range from the
    // date fields. Pending edits survive, because fillControls leaves the form and the notes alone
    // while there are some.
    fillControls();
}

void OptionsTab::selectedGroupByIndexChanged(int)
{
    RYWaitCursor waitCursor;
    fillControls();
}

void OptionsTab::setCalendarToday()
{
    const QDate today = QDate::currentDate();
    setCalendarRange(today, today);
}

void OptionsTab::setCalendarThisWeek()
{
    const QDate today = QDate::currentDate();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back 2 days and a
    // Sunday 6. The week starts on Monday whatever the system's locale says.
    const QDate from = today.addDays(-(today.dayOfWeek() - 1));
    setCalendarRange(from, from.addDays(6));
}

void OptionsTab::setCalendarThisMonth()
{
    const QDate today = QDate::currentDate();
    const QDate from(today.year(), today.month(), 1);
    // Counted from the first, so a month of 30 days adds 29 and ends on the 30th; leap years are
    // covered by daysInMonth.
    setCalendarRange(from, from.addDays(from.daysInMonth() - 1));
}

void OptionsTab::setCalendarThisYear()
{
    const QDate today = QDate::currentDate();
    const QDate from(today.year(), 1, 1);
    // A leap year adds 365 days and other years 364, which both end on 31 December.
    setCalendarRange(from, from.addDays(from.daysInYear() - 1));
}

void OptionsTab::setCalendarRange(const QDate &from, const QDate &to)
{
    // Choosing the range already shown does not read the connections again.
    if (ui.dateEditFrom->date() == from && ui.dateEditTo->date() == to)
        return;
    // Both dates make one range: the list is read once for it, not once for each date.
    {
        BlockSignals blockFrom(ui.dateEditFrom);
        BlockSignals blockTo(ui.dateEditTo);
        ui.dateEditFrom->setDate(from);
        ui.dateEditTo->setDate(to);
    }
    // The blocked fields did not report the change, so the slot is called by hand, once for both
    // dates. Without a node there is nothing to fill, and the new range is used when one is shown.
    if (currentItem)
        selectedDateChanged(from);
}

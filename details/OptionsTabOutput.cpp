// The Connections tab's ways out of the program: the CSV export and the print page, the table's context menu with
// the recordings of a connection, and the deletion of connections.
#include "OptionsTab.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "AppSettings.h"
#include "ConnectionDeletion.h"
#include "ConnectionRows.h"
#include "ConnectionTableExport.h"
#include "DBAction.h"
#include "RYTableWidget.h"
#include "RecordingActions.h"
#include "Seams.h"
#include "qobjecthelper.h"

namespace
{

const QString kMovieIcon = QStringLiteral(":/RYManager/Resources/rym_movie.png");

// What a recording entry carries: the file the menu showed and the connection it was listed under.
QVariant recordingData(const RecordingActions::Recording &recording, const QString &uniqueId)
{
    // The order is a contract with listedRecording, which reads entry 0 as the file path and entry
    // 1 as the connection's unique ID. Both menus build their entries' data here, so one check
    // serves them all.
    return QVariantList{recording.filePath, uniqueId};
}

} // namespace

// The menu object stays the same between requests while its entries are replaced, so an action
// taken from it must not be kept past the next request.
QMenu *OptionsTab::tableContextMenu() const
{
    return contextMenu;
}

QMenu *OptionsTab::recordingsMenu() const
{
    return doubleClickMenu;
}

void OptionsTab::pushButtonExport_Click()
{
    exportTable();
}

void OptionsTab::pushButtonPrint_Click()
{
    printTable();
}

void OptionsTab::exportTable()
{
    // The refusal comes before the wait cursor is created, so its box is not shown under a busy
    // cursor.
    if (refusesUnreadList())
        return;
    RYWaitCursor waitCursor;
    // While the table's signals are blocked, work on its items during the export does not reach
    // slots such as tableItemChanged, which would take it for a user's edit.
    BlockSignals block(ui.tableWidget);
    ConnectionTableExport::exportTable(this, *ui.tableWidget, AppSettings::getStandardCurrency(), &waitCursor);
}

void OptionsTab::printTable()
{
    if (refusesUnreadList())
        return;
    RYWaitCursor waitCursor;
    BlockSignals block(ui.tableWidget);
    ConnectionTableExport::printTable(this, *ui.tableWidget, AppSettings::getStandardCurrency(), &waitCursor);
}

bool OptionsTab::refusesUnreadList()
{
    // A failed read leaves the table listing nothing, and exporting that would look like a partner
    // without connections. The flag tells this case from a list that was read and is really empty.
    if (!connectionsUnread)
        return false;
    tellUser(QMessageBox::Warning,
             tr("The list of connections could not be read; it is neither exported nor printed."));
    return true;
}

void OptionsTab::tableContextMenuRequested(const QPoint &)
{
    // With nothing selected the old entries are left alone and no menu opens.
    if (ui.tableWidget->selectedItems().isEmpty())
        return;
    contextMenu->clear();
    recordMenuCreate();
    // Not exec(): the window goes on (import ticks, the change poll) while the menu is open, and every entry checks
    // at its click that what it names is still listed.
    contextMenu->popup(QCursor::pos());
}

// Appends to contextMenu, so the caller has to clear it first. The delete entry covers the whole
// selection, while the recording submenus cover one row only, that of the first selected item.
void OptionsTab::recordMenuCreate()
{
    deleteConnectionAction =
        contextMenu->addAction(QIcon(QStringLiteral(":/RYManager/Resources/delete2.png")), tr("Delete Connection"));
    connect(deleteConnectionAction, &QAction::triggered, this, &OptionsTab::deleteConnections);
    // The connections the user sees selected now are the ones the entry deletes, whatever the table holds later.
    QVariantList selected;
    for (const int id : ConnectionRows::selectedConnectionIds(*ui.tableWidget))
        selected << id;
    // A list is stored even when no connection is selected. An empty list is still a valid
    // QVariant, so deleteConnections then finds no IDs and stops instead of falling back to the
    // selection.
    deleteConnectionAction->setData(selected);
    deleteConnectionAction->setVisible(!readOnlyMode);

    // Clearing contextMenu removes the submenus' entries but not the submenus, which are its child
    // widgets and would pile up with each request. deleteLater puts off their destruction until
    // control is back in the event loop.
    for (QMenu *previous : std::as_const(recordMenus)) {
        previous->clear();
        previous->deleteLater();
    }
    recordMenus.clear();

    const QList<QTableWidgetItem *> items = ui.tableWidget->selectedItems();
    if (items.isEmpty())
        return;
    const QString uniqueId = ConnectionRows::markedUniqueId(*ui.tableWidget, ui.tableWidget->row(items.first()));
    const QList<RecordingActions::Recording> found = RecordingActions::recordingsOf(recordings, uniqueId);
    // The times run parallel to the recordings: times.at(i) labels found.at(i), here and in the
    // double-click menu.
    const QStringList times = RecordingActions::menuTimes(found);
    for (qsizetype i = 0; i < found.size(); ++i) {
        const RecordingActions::Recording &recording = found.at(i);
        recordMenu = new QMenu(contextMenu);
        recordMenu->setIcon(QIcon(kMovieIcon));
        recordMenu->setTitle(tr("Record at ") + times.at(i));
        recordPlayAction = recordMenu->addAction(tr("Play"), this, &OptionsTab::recordPlay);
        recordDeleteAction = recordMenu->addAction(tr("Delete"), this, &OptionsTab::recordDelete);
        recordGotoAction = recordMenu->addAction(tr("Goto"), this, &OptionsTab::recordGotoPath);
        // The three entries carry the same data, so each slot can find its recording through
        // sender() alone.
        for (QAction *entry : {recordPlayAction, recordDeleteAction, recordGotoAction})
            entry->setData(recordingData(recording, uniqueId));
        // Read-only mode removes nothing, recordings included.
        recordDeleteAction->setVisible(!readOnlyMode);
        recordMenuAction = contextMenu->addMenu(recordMenu);
        recordMenus << recordMenu;
    }
}

// The recording must still be in the index under its connection, and that connection must still
// have a row in the table; either one missing ends in the message. An entry that is no QAction
// gives false without a message. The two outputs may be filled even when the result is false, so
// callers use them only after true.
bool OptionsTab::listedRecording(const QObject *entry, QString *filePath, QString *uniqueId)
{
    const auto *action = qobject_cast<const QAction *>(entry);
    if (!action)
        return false;
    const QVariantList data = action->data().toList();
    *filePath = data.value(0).toString();
    *uniqueId = data.value(1).toString();
    if (RecordingActions::holdsRecording(recordings, *uniqueId, *filePath) &&
        ConnectionRows::rowOfMarkedConnection(*ui.tableWidget, *uniqueId) >= 0)
        return true;
    tellUser(QMessageBox::Information,
             tr("The list of connections has changed since the menu was opened. Nothing was done."));
    return false;
}

void OptionsTab::tellUser(int icon, const QString &text, const QString &details)
{
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), tr("Relaymo Manager"), text, QMessageBox::Ok, this);
    box.setInformativeText(details);
    Seams::execMessageBox(box);
}

void OptionsTab::recordPlay()
{
    QString filePath;
    QString uniqueId;
    // sender() names the clicked entry only while the slot runs from a signal. Called directly,
    // the slot would get null and return silently.
    if (!listedRecording(sender(), &filePath, &uniqueId))
        return;
    // The index dates from the table's last fill, so a listed file can be gone from the disk by
    // now.
    if (!QFileInfo::exists(filePath)) {
        tellUser(QMessageBox::Warning, tr("The recording no longer exists."), QDir::toNativeSeparators(filePath));
        return;
    }
    playRecord(filePath);
}

void OptionsTab::playRecord(const QString &filePath)
{
    RecordingActions::play(filePath);
}

void OptionsTab::recordGotoPath()
{
    QString filePath;
    QString uniqueId;
    if (!listedRecording(sender(), &filePath, &uniqueId))
        return;
    // Only the folder has to exist: a recording that was deleted or moved still leads to the place
    // where it was.
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        tellUser(QMessageBox::Warning, tr("The folder of the recording no longer exists."),
                 QDir::toNativeSeparators(folder));
        return;
    }
    RecordingActions::showFolder(folder, this);
}

void OptionsTab::recordDelete()
{
    QString filePath;
    QString uniqueId;
    if (readOnlyMode || !listedRecording(sender(), &filePath, &uniqueId))
        return;
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Relaymo Manager"),
                         tr("Do You really want to remove the file: %1 from your system?").arg(filePath),
                         QMessageBox::Yes | QMessageBox::No, this);
    if (Seams::execMessageBox(question) != QMessageBox::Yes)
        return;

    QString error;
    const bool removed = RecordingActions::removeFile(filePath, &error);
    // A file that went meanwhile is gone all the same: the list stops offering it.
    if (removed || !QFileInfo::exists(filePath)) {
        const QUuid connection = RecordingActions::connectionKey(uniqueId);
        // The index is changed first, because its return value is what updateMarker needs for the
        // row's marker.
        const int before = RecordingActions::forgetRecording(recordings, connection, filePath);
        // The row is looked up only now, since the table may have been refilled while the question
        // was open.
        const int row = ConnectionRows::rowOfMarkedConnection(*ui.tableWidget, uniqueId);
        BlockSignals block(ui.tableWidget);
        RecordingActions::updateMarker(ui.tableWidget->item(row, ConnectionRows::gMarkerColumn), before);
    }
    // Independent of the branch above: when removal failed because the file had already gone, the
    // list drops the recording and the user still sees the error.
    if (!removed)
        tellUser(QMessageBox::Warning, tr("The recording could not be removed."),
                 QDir::toNativeSeparators(filePath) + QStringLiteral(": ") + error);
}

void OptionsTab::deleteConnections()
{
    // Spans the whole method, so the refill after the deletion still runs inside it.
    const DBAction action;
    if (readOnlyMode)
        return;
    QList<int> ids;
    const auto *entry = qobject_cast<const QAction *>(sender());
    // IDs stored in the entry win over the current selection: a menu opened on connections 4 and 7
    // deletes those two even if 9 is selected by the time of the click.
    if (entry && entry->data().isValid()) {
        for (const QVariant &id : entry->data().toList())
            ids << id.toInt();
    } else {
        ids = ConnectionRows::selectedConnectionIds(*ui.tableWidget);
    }
    if (ids.isEmpty())
        return;
    // All or nothing: if 4 is still listed but 7 is not, neither is deleted.
    for (const int id : std::as_const(ids)) {
        if (!ConnectionRows::listsConnection(*ui.tableWidget, id)) {
            tellUser(QMessageBox::Information,
                     tr("The list of connections has changed since the menu was opened. Nothing was deleted."));
            return;
        }
    }

    ConnectionDeletion::Outcome outcome;
    {
        // The inner scope ends the wait cursor before reportProblems runs; outcome is declared
        // outside it to survive.
        RYWaitCursor waitCursor;
        outcome = ConnectionDeletion::deleteConnections(ids, recordings, this, &waitCursor);
        // A run stopped by another user's lock may have deleted some: the list shows what the database holds. Read
        // within the run's action, it fails at once under that lock, says so, and the change poll reads it again.
        refillConnections();
    }
    ConnectionDeletion::reportProblems(outcome, this);
}

void OptionsTab::on_tableWidget_cellDoubleClicked(int row, int column)
{
    // The comment column is edited by a double click; every other cell of a connection plays its recordings.
    if (column == ConnectionRows::gCommentColumn)
        return;
    const QString uniqueId = ConnectionRows::markedUniqueId(*ui.tableWidget, row);
    const QList<RecordingActions::Recording> found = RecordingActions::recordingsOf(recordings, uniqueId);
    // One recording plays at once, two or more open a menu of their times, and none does nothing.
    // No listedRecording check is needed here, as the index was read just now.
    if (found.size() == 1) {
        if (!QFileInfo::exists(found.first().filePath)) {
            tellUser(QMessageBox::Warning, tr("The recording no longer exists."),
                     QDir::toNativeSeparators(found.first().filePath));
            return;
        }
        playRecord(found.first().filePath);
        return;
    }
    if (found.size() < 2)
        return;
    doubleClickMenu->clear();
    const QStringList times = RecordingActions::menuTimes(found);
    for (qsizetype i = 0; i < found.size(); ++i) {
        // These entries share recordPlay with the context menu, so a click is checked against the
        // current list there too. The field ends up holding the last entry added.
        doubleClickMenuLastAction = doubleClickMenu->addAction(times.at(i), this, &OptionsTab::recordPlay);
        doubleClickMenuLastAction->setData(recordingData(found.at(i), uniqueId));
    }
    doubleClickMenu->popup(QCursor::pos());
}

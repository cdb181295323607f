#pragma once

#include <QDateTime>
#include <QFileDialog>
#include <QString>
#include <QUrl>

class QDialog;
class QMessageBox;
class QWidget;

// The few places where the program waits for a person or asks the desktop or the clock.
// Each is a function pointer whose default does the real thing; tests put scripted answers in
// their place so that every behaviour runs headless and no test waits on a modal window.
namespace Seams
{
using MessageBoxRunner = int (*)(QMessageBox &box);
using DialogRunner = int (*)(QDialog &dialog);
using DirectoryChooser = QString (*)(QWidget *parent, const QString &caption, const QString &dir,
                                     QFileDialog::Options options);
using FileChooser = QString (*)(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                                bool forSaving);
using UrlOpener = bool (*)(const QUrl &url);
using Clock = QDateTime (*)();

// Runs a prepared message box modally and returns the standard button chosen.
int execMessageBox(QMessageBox &box);
// Runs one of the program's own modal dialogs and returns its result code.
int execDialog(QDialog &dialog);
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                             QFileDialog::Options options = QFileDialog::ShowDirsOnly);
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
// Hands a file, folder or link to the desktop; false when no program took it. Callers report that through
// DesktopHandOff, which calls this.
bool openUrl(const QUrl &url);
// The local date and time of now.
QDateTime currentDateTime();
// Whether the program waits for the user in one of its boxes, dialogs, choosers or menus (scripted answers
// included): a timer that comes due then leaves its work for its next turn, so that nothing of it runs, stores or
// asks underneath what the user is looking at.
bool isUserAsked();
// How long a statement of a user's action waits for another user's lock on the database before it is refused: SQLite's
// busy wait and SQL Server's LOCK_TIMEOUT.
int lockWaitMs();

void setMessageBoxRunner(MessageBoxRunner runner);
void setDialogRunner(DialogRunner runner);
void setDirectoryChooser(DirectoryChooser chooser);
void setFileChooser(FileChooser chooser);
void setUrlOpener(UrlOpener opener);
void setClock(Clock clock);
// 0 or less puts the real wait back.
void setLockWaitMs(int milliseconds);
// Puts every seam back to the real behaviour.
void resetAll();
} // namespace Seams

/*
 * Puts replaceable functions between the program and whatever waits for a user, opens a URL or
 * reads the clock. Callers use the Seams functions, which forward to the runner currently set; the
 * defaults do the real work through Qt and NativeAPI. Boxes, dialogs and choosers are also counted
 * as open questions and pause the running database action while they last. All of this state is
 * global, so a replacement stays in force until it is set again or resetAll is called.
 */
#include "Seams.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include "DBAction.h"
#include "ManagerApplication.h"
#include "NativeAPI.h"

namespace
{
int runMessageBox(QMessageBox &box)
{
    return box.exec();
}

int runDialog(QDialog &dialog)
{
    return dialog.exec();
}

QString chooseDirectory(QWidget *parent, const QString &caption, const QString &dir, QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

QString chooseFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter, bool forSaving)
{
    // One function serves both directions, so a single replacement covers opening and saving;
    // forSaving tells them apart. Qt returns an empty string when the user cancels.
    return forSaving ? QFileDialog::getSaveFileName(parent, caption, dir, filter)
                     : QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

bool openWithDesktop(const QUrl &url)
{
    return NativeAPI::openWithDesktop(url);
}

QDateTime systemClock()
{
    return QDateTime::currentDateTime();
}

// These are called without a null check. That holds because each starts with its default and the
// setters put the default back when given null.
Seams::MessageBoxRunner messageBoxRunner = runMessageBox;
Seams::DialogRunner dialogRunner = runDialog;
Seams::DirectoryChooser directoryChooser = chooseDirectory;
Seams::FileChooser fileChooser = chooseFile;
Seams::UrlOpener urlOpener = openWithDesktop;
Seams::Clock clockSource = systemClock;

// Long enough to outlast another user's ordinary write, short enough that a lock held for good is told soon.
const int kLockWaitMs = 10000;
int lockWait = kLockWaitMs;

// The boxes, dialogs and choosers open at this moment, whoever answers them.
int openQuestions = 0;

// Each runs a loop of its own, in which what the user does is an action of its own.
struct OpenQuestion
{
    // The pause is made before the count rises and ends after it has fallen, since members are
    // destroyed after the destructor's body. Boxes and dialogs pass their window along; choosers
    // have none to pass.
    explicit OpenQuestion(const QObject *window = nullptr) : pause(window)
    {
        ++openQuestions;
    }
    ~OpenQuestion()
    {
        --openQuestions;
    }
    OpenQuestion(const OpenQuestion &) = delete;
    OpenQuestion &operator=(const OpenQuestion &) = delete;
    const DBActionPause pause;
};
} // namespace

int Seams::execMessageBox(QMessageBox &box)
{
    // The order matters: the question already counts as open while typedAhead fetches pending
    // input. On return typedAhead goes first and posts the keys it held back, after the runner has
    // finished, so they cannot answer this box.
    const OpenQuestion open(&box);
    const ManagerApplication::KeysTypedAhead typedAhead;
    return messageBoxRunner(box);
}

int Seams::execDialog(QDialog &dialog)
{
    const OpenQuestion open(&dialog);
    return dialogRunner(dialog);
}

QString Seams::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                    QFileDialog::Options options)
{
    const OpenQuestion open;
    return directoryChooser(parent, caption, dir, options);
}

QString Seams::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    const OpenQuestion open;
    return fileChooser(parent, caption, dir, filter, false);
}

QString Seams::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    const OpenQuestion open;
    return fileChooser(parent, caption, dir, filter, true);
}

bool Seams::openUrl(const QUrl &url)
{
    return urlOpener(url);
}

QDateTime Seams::currentDateTime()
{
    return clockSource();
}

bool Seams::isUserAsked()
{
    // The counter also covers a question that shows no Qt widget, such as one answered by a
    // substituted runner. The two Qt calls add modal windows and popups, such as menus, that were
    // opened without Seams.
    return openQuestions > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

int Seams::lockWaitMs()
{
    return lockWait;
}

void Seams::setMessageBoxRunner(MessageBoxRunner runner)
{
    messageBoxRunner = runner ? runner : runMessageBox;
}

void Seams::setDialogRunner(DialogRunner runner)
{
    dialogRunner = runner ? runner : runDialog;
}

void Seams::setDirectoryChooser(DirectoryChooser chooser)
{
    directoryChooser = chooser ? chooser : chooseDirectory;
}

void Seams::setFileChooser(FileChooser chooser)
{
    fileChooser = chooser ? chooser : chooseFile;
}

void Seams::setUrlOpener(UrlOpener opener)
{
    urlOpener = opener ? opener : openWithDesktop;
}

void Seams::setClock(Clock c)
{
    clockSource = c ? c : systemClock;
}

void Seams::setLockWaitMs(int milliseconds)
{
    // 250 is taken as it is; 0 or a negative number restores 10000, so a wait of zero cannot be
    // set.
    lockWait = milliseconds > 0 ? milliseconds : kLockWaitMs;
}

void Seams::resetAll()
{
    // Null and 0 mean "default" to these setters. The count of open questions is left alone, as it
    // belongs to the OpenQuestion objects still alive.
    setMessageBoxRunner(nullptr);
    setDialogRunner(nullptr);
    setDirectoryChooser(nullptr);
    setFileChooser(nullptr);
    setUrlOpener(nullptr);
    setClock(nullptr);
    setLockWaitMs(0);
}

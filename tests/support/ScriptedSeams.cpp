/*
 * Replaces the program's message boxes, dialogs, choosers, URL opener and clock with functions
 * that record what was asked and answer from a script. The setters store the script in the static
 * variables below and install the matching function through Seams, and the getters return what was
 * recorded. As that state is shared by the whole process, it outlives a test unless it is set
 * again. Boxes and dialogs can first be shown for a reading time, in which real input may close
 * them before the script is asked.
 */
#include "ScriptedSeams.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "Seams.h"
#include "TranslatedTexts.h"
#include "WarningBox.h"

namespace
{
QList<QMessageBox::StandardButton> boxAnswers;
QList<ScriptedSeams::ShownBox> boxes;
std::function<void()> boxOpenWork;
ScriptedSeams::DialogHandler dialogHandler = nullptr;
int dialogs = 0;
QStringList chooserAnswers;
QStringList captions;
QList<QUrl> urls;
QDateTime fixedNow;
int readingTime = 0;

// Shows the window modal for the reading time; true when input closed it before that.
bool closedWhileRead(QDialog &window)
{
    // Without a reading time the window is never shown, and the script answers it.
    if (readingTime <= 0)
        return false;
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    const QDeadlineTimer deadline(readingTime);
    // qWait() runs the event loop, so timers and typed keys are handled meanwhile. With a reading
    // time of 200 the window is looked at about every 5 ms until it closes or 200 ms have passed.
    while (window.isVisible() && !deadline.hasExpired())
        QTest::qWait(5);
    // Taken before hide(), after which every window would look closed by input.
    const bool closed = !window.isVisible();
    window.hide();
    // The window manager gives the activation back to the window the box stood over.
    if (QWidget *under = window.parentWidget())
        under->window()->activateWindow();
    return closed;
}

QStringList buttonsOf(const QMessageBox &box)
{
    QStringList buttons;
    for (QAbstractButton *button : box.buttons()) {
        QString shown = button->text();
        if (button == box.defaultButton())
            shown += QStringLiteral(" (Enter)");
        if (button == box.escapeButton())
            shown += QStringLiteral(" (Escape)");
        buttons << shown;
    }
    // Sorted by text, so that a comparison does not depend on the order in which the box lists its
    // buttons.
    buttons.sort();
    return buttons;
}

int scriptedBox(QMessageBox &box)
{
    // Recorded before the work below runs, so that work can already find this box in shownBoxes().
    boxes << ScriptedSeams::ShownBox{box.icon(), box.windowTitle(), box.text(), box.informativeText(),
                                     box.textFormat(), buttonsOf(box)};
    TranslatedTexts::checkBox(box.windowTitle(), box.text(), box.informativeText(), box.detailedText());
    if (boxOpenWork)
        boxOpenWork();
    // A box closed without a clicked button still goes to the script.
    if (closedWhileRead(box) && box.clickedButton()) {
        // A key typed ahead answered the box, as it would the real one: the scripted answer stays for the next box.
        return box.standardButton(box.clickedButton());
    }
    // With the answers Yes and No, the first box gets Yes, the second No, and a third falls
    // through to the default below.
    if (!boxAnswers.isEmpty())
        return boxAnswers.takeFirst();
    // Out of answers, the box is treated as escaped; Cancel stands in when it reports no escape
    // button.
    return box.escapeButton() ? box.standardButton(box.escapeButton()) : QMessageBox::Cancel;
}

QString plainText(const QString &text)
{
    // Labels may hold rich text, and the check is to see the sentence without its markup.
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// The set-up's failures show in a warning box rather than a message box: its texts get the same check.
void checkWarningBox(const QDialog &dialog)
{
    // Other dialogs pass through unchecked.
    const auto *box = qobject_cast<const WarningBox *>(&dialog);
    if (!box)
        return;
    // A label that is not found counts as empty text rather than as an error.
    auto shown = [box](const char *name) {
        const auto *label = box->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? plainText(label->text()) : QString();
    };
    const auto *message = box->findChild<QTextEdit *>(QStringLiteral("textEditMessage"));
    TranslatedTexts::checkBox(box->windowTitle(), shown("labelTitle"),
                              shown("labelUserInformation") + QLatin1Char('\n') + shown("labelLink"),
                              message ? message->toPlainText() : QString());
}

int scriptedDialog(QDialog &dialog)
{
    ++dialogs;
    checkWarningBox(dialog);
    // Input that closed the dialog has already set its result, so the handler is not called.
    if (closedWhileRead(dialog))
        return dialog.result();
    return dialogHandler ? dialogHandler(dialog) : QDialog::Rejected;
}

QString scriptedDirectory(QWidget *, const QString &caption, const QString &, QFileDialog::Options)
{
    captions << caption;
    // Folder and file choosers draw on the same list, so a test that uses both gives the answers
    // in the order of the calls. An empty string means nothing was chosen.
    return chooserAnswers.isEmpty() ? QString() : chooserAnswers.takeFirst();
}

QString scriptedFile(QWidget *, const QString &caption, const QString &, const QString &, bool)
{
    captions << caption;
    return chooserAnswers.isEmpty() ? QString() : chooserAnswers.takeFirst();
}

bool recordedUrl(const QUrl &url)
{
    urls << url;
    return true;
}

bool refusedUrl(const QUrl &url)
{
    urls << url;
    return false;
}

QDateTime fixedClock()
{
    return fixedNow;
}
} // namespace

void ScriptedSeams::answerMessageBoxes(const QList<QMessageBox::StandardButton> &answers)
{
    boxAnswers = answers;
    boxes.clear();
    // whileBoxOpen() must therefore be called after this, not before.
    boxOpenWork = nullptr;
    Seams::setMessageBoxRunner(scriptedBox);
}

QList<ScriptedSeams::ShownBox> ScriptedSeams::shownBoxes()
{
    return boxes;
}

void ScriptedSeams::whileBoxOpen(const std::function<void()> &work)
{
    boxOpenWork = work;
}

void ScriptedSeams::readFor(int milliseconds)
{
    readingTime = milliseconds;
}

void ScriptedSeams::answerDialogs(DialogHandler handler)
{
    // A null handler is allowed: each dialog the script answers is then rejected. Being a plain
    // function pointer, it cannot take a lambda that captures.
    dialogHandler = handler;
    dialogs = 0;
    Seams::setDialogRunner(scriptedDialog);
}

int ScriptedSeams::dialogCount()
{
    return dialogs;
}

void ScriptedSeams::answerChoosers(const QStringList &answers)
{
    chooserAnswers = answers;
    captions.clear();
    Seams::setDirectoryChooser(scriptedDirectory);
    Seams::setFileChooser(scriptedFile);
}

QStringList ScriptedSeams::chooserCaptions()
{
    return captions;
}

void ScriptedSeams::recordUrls()
{
    urls.clear();
    Seams::setUrlOpener(recordedUrl);
}

void ScriptedSeams::refuseUrls()
{
    // Switching between recording and refusing starts a new list, so read openedUrls() before the
    // switch.
    urls.clear();
    Seams::setUrlOpener(refusedUrl);
}

QList<QUrl> ScriptedSeams::openedUrls()
{
    return urls;
}

void ScriptedSeams::fixClock(const QDateTime &now)
{
    fixedNow = now;
    Seams::setClock(fixedClock);
}

#pragma once

#include <functional>

#include <QDateTime>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

// Scripted answers for the program's seams. Each test installs what it needs; TestProfile puts the
// real behaviour back. A box or chooser that finds no scripted answer records itself and answers
// as a cancel, so a test never waits on a window.
class ScriptedSeams
{
public:
    struct ShownBox
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString informativeText;
        Qt::TextFormat textFormat = Qt::AutoText;
        // Each button's text, sorted, with " (Enter)" after the default button's and " (Escape)" after the one that
        // Escape presses.
        QStringList buttons = {};
    };

    // Message boxes: every box is recorded; the answers are taken in order. A box that shows a sentence of the
    // program that never passed a translation fails the running test (TranslatedTexts.h).
    static void answerMessageBoxes(const QList<QMessageBox::StandardButton> &answers = {});
    static QList<ShownBox> shownBoxes();
    // Work done while each box is open, before its answer is taken: what another program does while the user reads
    // the box (shownBoxes() holds it already). answerMessageBoxes() drops it.
    static void whileBoxOpen(const std::function<void()> &work);

    // Boxes and dialogs stay on the screen this long before they are answered, shown for real and modal, as a person
    // reads them: timers come due and keys typed ahead arrive while they are open; a key that closes one answers it.
    // 0, the default, answers at once. TestProfile puts 0 back.
    static void readFor(int milliseconds);

    // Own modal dialogs: each is given to the handler, which may fill it in, and gets its result. A warning box is
    // checked for untranslated sentences as a message box is.
    using DialogHandler = int (*)(QDialog &dialog);
    static void answerDialogs(DialogHandler handler);
    static int dialogCount();

    // Folder and file choosers: the answers are taken in order; the captions are recorded.
    static void answerChoosers(const QStringList &answers);
    static QStringList chooserCaptions();

    // URLs handed to the desktop are recorded; the desktop opens them, or with refuseUrls() opens none.
    static void recordUrls();
    static void refuseUrls();
    static QList<QUrl> openedUrls();

    static void fixClock(const QDateTime &now);
};

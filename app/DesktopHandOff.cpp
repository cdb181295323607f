/*
 * Hands a URL to the desktop through Seams::openUrl and, when that reports failure, turns it into
 * a log entry and a warning box. A link, a missing path, a folder and a file each get their own
 * wording. Each failure is logged first, then told through tell, and false is returned last;
 * success is silent.
 */
#include "DesktopHandOff.h"

#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "Logging.h"
#include "Seams.h"
#include "qobjecthelper.h"

namespace
{

void tell(QWidget *parent, RYWaitCursor *waitCursor, const QString &what, const QString &why)
{
    if (waitCursor)
        waitCursor->restore();
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("DesktopHandOff", "Relaymo Manager"), what,
                    QMessageBox::Ok, parent ? parent : QApplication::activeWindow());
    box.setInformativeText(why);
    // Blocks until the box is answered, and only then is the caller's cursor set again below.
    // Going through Seams lets a substituted runner answer in the user's place.
    Seams::execMessageBox(box);
    if (waitCursor)
        waitCursor->setWait();
}

} // namespace

bool DesktopHandOff::open(const QUrl &url, QWidget *parent, RYWaitCursor *waitCursor)
{
    // The inner block ends the local cursor's life before tell can show a box; declared outside
    // it, that cursor would still exist behind the message.
    bool opened = false;
    {
        // A cursor needs a window system; the documents are also opened by code that runs without one.
        std::optional<RYWaitCursor> handingOff;
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            handingOff.emplace();
        opened = Seams::openUrl(url);
    }
    if (opened)
        return true;

    // Links are dealt with first because the rest needs a local path, and toLocalFile gives an
    // empty string for a web or mail address.
    if (!url.isLocalFile()) {
        Logging::LogError(QStringLiteral("The desktop could not open the link ") + url.toString());
        const QString what = QCoreApplication::translate("DesktopHandOff", "No program could open the link \"%1\".");
        tell(parent, waitCursor, what.arg(url.toDisplayString()),
             QCoreApplication::translate(
                 "DesktopHandOff", "The desktop has no program for it, such as a web browser or a mail program."));
        return false;
    }
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    Logging::LogError(QStringLiteral("The desktop could not open ") + path);
    // Existence is looked up only after the attempt has failed: it chooses the wording, not
    // whether to try.
    if (!QFileInfo::exists(url.toLocalFile())) {
        const QString what =
            QCoreApplication::translate("DesktopHandOff", "\"%1\" could not be opened: it does not exist.");
        tell(parent, waitCursor, what.arg(path), QString());
    } else {
        const QString what = QCoreApplication::translate("DesktopHandOff", "No program could open \"%1\".");
        // Said of a folder, "its folder" would send the user to the folder above it.
        const QFileInfo opened(url.toLocalFile());
        const QString why =
            opened.isDir()
                ? QCoreApplication::translate("DesktopHandOff",
                                              "The desktop has no program for showing folders. You can open the "
                                              "folder \"%1\" yourself.")
                      .arg(path)
                : QCoreApplication::translate("DesktopHandOff",
                                              "The desktop has no program for it. You can open it yourself from the "
                                              "folder \"%1\".")
                      .arg(QDir::toNativeSeparators(opened.absolutePath()));
        tell(parent, waitCursor, what.arg(path), why);
    }
    return false;
}

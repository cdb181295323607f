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

QString text(const char *source)
{
    return QCoreApplication::translate("DesktopHandOff", source);
}

void tell(QWidget *parent, RYWaitCursor *waitCursor, const QString &what, const QString &why)
{
    if (waitCursor)
        waitCursor->restore();
    QMessageBox box(QMessageBox::Warning, text("Relaymo Manager"), what, QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
    box.setInformativeText(why);
    Seams::execMessageBox(box);
    if (waitCursor)
        waitCursor->setWait();
}

} // namespace

bool DesktopHandOff::open(const QUrl &url, QWidget *parent, RYWaitCursor *waitCursor)
{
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

    if (!url.isLocalFile()) {
        Logging::LogError(QStringLiteral("The desktop could not open the link ") + url.toString());
        tell(parent, waitCursor, text("No program could open the link \"%1\".").arg(url.toDisplayString()),
             text("The desktop has no program for it, such as a web browser or a mail program."));
        return false;
    }
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    Logging::LogError(QStringLiteral("The desktop could not open ") + path);
    if (!QFileInfo::exists(url.toLocalFile()))
        tell(parent, waitCursor, text("\"%1\" could not be opened: it does not exist.").arg(path), QString());
    else
        tell(parent, waitCursor, text("No program could open \"%1\".").arg(path),
             text("The desktop has no program for it. You can open it yourself from its folder."));
    return false;
}

/*
 * Opens the main window's dialogs and hands its web and mail links to the desktop. The dialogs
 * live on the stack with the main window as parent and run through Seams, and only the options and
 * import slots act on the result.
 */
#include "RYManager.h"

#include <QMessageBox>
#include <QUrl>

#include "About.h"
#include "AppSettings.h"
#include "DesktopHandOff.h"
#include "ExportManagerForm.h"
#include "ImportConnectionsForm.h"
#include "Logging.h"
#include "OptionsForm.h"
#include "Seams.h"
#include "qobjecthelper.h"

QUrl RYManager::invitationUrl()
{
    // One translatable text, link included, so that a translation can point to its own download page.
    const QString text = tr("mailto:?subject=Relaymo Remote Control&body=Hello,\nPlease download the following "
                            "software to start the remote control tool Relaymo: https://www.relaymo.com/download");
    // The text holds plain spaces, as in "Relaymo Remote Control": TolerantMode percent-encodes
    // them, where StrictMode would give an invalid URL.
    return QUrl(text, QUrl::TolerantMode);
}

QUrl RYManager::websiteUrl()
{
    return QUrl(QStringLiteral("https://www.relaymo.com"));
}

void RYManager::showAbout()
{
    About dialog(this);
    Seams::execDialog(dialog);
}

void RYManager::goToSupport()
{
    AppSettings::OpenManual();
}

void RYManager::goToWebsite()
{
    DesktopHandOff::open(websiteUrl(), this);
}

void RYManager::invitePartner()
{
    DesktopHandOff::open(invitationUrl(), this);
}

void RYManager::showOptions(bool databaseOnly)
{
    OptionsForm dialog(this, databaseOnly);
    // With databaseOnly set, even an accepted dialog ends here, without the restart notice.
    if (Seams::execDialog(dialog) != QDialog::Accepted || databaseOnly)
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Relaymo Manager"),
                    tr("Please restart Relaymo Manager for the changes to take effect"), QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}

void RYManager::showOptions()
{
    showOptions(false);
}

void RYManager::showImportDialog()
{
    ImportConnectionsForm dialog(this);
    // A cancelled import leaves the view as it is.
    if (Seams::execDialog(dialog) == QDialog::Accepted)
        refreshView();
}

void RYManager::exportManager()
{
    ExportManagerForm dialog(this);
    // The result is ignored, as nothing in the window is updated after an export.
    Seams::execDialog(dialog);
}

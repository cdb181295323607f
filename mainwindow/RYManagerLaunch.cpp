#include "RYManager.h"

#include <memory>

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include "AppSettings.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "Logging.h"
#include "Partner.h"
#include "RYTreeWidgetItem.h"
#include "RelaymoNotInstalled.h"
#include "Relaymo.h"
#include "Seams.h"

namespace
{
// Relaymo builds from this one on read the password Base64-encoded; older ones only in clear text.
const int kFirstBuildWithEncodedPassword = 4831;

const QString kPasswordOption = QStringLiteral("-P");
const QString kEncodedPasswordOption = QStringLiteral("-B");

int installedBuildNumber()
{
    const QList<int> version = AppSettings::getRelaymoVersion();
    return version.size() > 2 ? version.at(2) : 0;
}

int characterCount(const QString &text)
{
    return static_cast<int>(text.toUcs4().size());
}
} // namespace

QStringList RYManager::relaymoArguments(const QString &address, const QString &password, int buildNumber,
                                        const QString &modeName, const QString &qualityName)
{
    QStringList arguments;
    if (!address.isEmpty())
        arguments << QStringLiteral("-i") << Relaymo::cleanAddress(address);
    if (!password.isEmpty()) {
        if (buildNumber >= kFirstBuildWithEncodedPassword)
            arguments << kEncodedPasswordOption << encodeRelaymoPassword(password);
        else
            arguments << kPasswordOption << password;
    }
    if (!modeName.isEmpty())
        arguments << QStringLiteral("--mode") << modeName;
    if (!qualityName.isEmpty())
        arguments << QStringLiteral("--quality") << qualityName;
    return arguments;
}

QString RYManager::encodeRelaymoPassword(const QString &password)
{
    QByteArray bytes;
    const QList<uint> codePoints = password.toUcs4();
    bytes.reserve(static_cast<qsizetype>(4 * (codePoints.size() + 1)));
    for (const uint codePoint : codePoints) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(static_cast<char>((codePoint >> shift) & 0xFF));
    }
    bytes.append(4, '\0');
    return QString::fromLatin1(bytes.toBase64());
}

QString RYManager::launchLogText(const QString &program, const QStringList &arguments)
{
    // Every option of the list takes one value, so options and values alternate; walking in pairs keeps
    // an ID or a password that looks like "-P" from shifting the mask onto the wrong argument.
    QStringList shown = arguments;
    for (qsizetype i = 0; i + 1 < shown.size(); i += 2) {
        const QString &option = arguments.at(i);
        if (option == kPasswordOption || option == kEncodedPasswordOption)
            shown[i + 1] = QString(characterCount(arguments.at(i + 1)), QLatin1Char('*'));
    }
    return QStringLiteral("QProcess: '%1' with parameters '%2'").arg(program, shown.join(QLatin1Char(' ')));
}

QString RYManager::relaymoExecutable(const QString &programPath)
{
    if (QFileInfo(programPath).isDir())
        return programPath + QStringLiteral("/Contents/MacOS/Relaymo");
    return programPath;
}

void RYManager::reportLaunchUnread()
{
    QMessageBox box(QMessageBox::Warning, tr("Relaymo Manager"),
                    tr("The partner's connection data could not be read: %1. Relaymo was not started.")
                        .arg(DBObjectManager::current()->lastFailureReason()),
                    QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}

void RYManager::connectPartner(Partner *partner)
{
    emit storeObject();
    // The pane told of the lock that refused its store; the launch would only meet it again.
    if (!partner || partner->rdpData.mainUseRDP || DBAction::metLock())
        return;
    if (!remoteProgramInstalled) {
        RelaymoNotInstalled dialog(this);
        Seams::execDialog(dialog);
        return;
    }

    const Relaymo defaults;
    const Relaymo &address = partner->addressRecord ? *partner->addressRecord : defaults;
    bool modeRead = false;
    bool qualityRead = false;
    const QString modeName = address.getModeSamName(&modeRead);
    const QString qualityName = modeRead ? address.getQualitySamName(&qualityRead) : QString();
    // The fallbacks stand for a row that is not there: a session in another mode than the partner's is no launch.
    if (!qualityRead) {
        reportLaunchUnread();
        return;
    }
    const QStringList arguments =
        relaymoArguments(address.Address, address.Password, installedBuildNumber(), modeName, qualityName);
    const QString program = AppSettings::getAbsoluteRelaymoFilePath();

    // Started detached: Relaymo must outlive this call and the Manager, and is never waited for.
    QProcess process;
    process.setProgram(relaymoExecutable(program));
    process.setArguments(arguments);
    const bool started = process.startDetached();
    Logging::LogInfo(launchLogText(program, arguments));
    if (started)
        return;

    Logging::LogError(QStringLiteral("QProcess: Relaymo.exe could not be started."));
    QMessageBox box(QMessageBox::Warning, tr("Relaymo Manager"), tr("Relaymo could not be started."),
                    QMessageBox::Ok, this);
    box.setInformativeText(tr("The program \"%1\" is missing or cannot be run: %2")
                               .arg(QDir::toNativeSeparators(process.program()), process.errorString()));
    Seams::execMessageBox(box);
}

void RYManager::connectPartnerFromTree()
{
    const DBAction action;
    if (!settleSelection())
        return;
    const QList<QTreeWidgetItem *> selected = ui.tree->selectedItems();
    if (selected.isEmpty())
        return;
    auto *node = dynamic_cast<RYTreeWidgetItem *>(selected.first());
    if (auto *partner = node ? qobject_cast<Partner *>(node->getDBObject()) : nullptr)
        connectPartner(partner);
}

void RYManager::connectPartnerFromFavMenu()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const int partnerId = action->data().toInt();
    const DBAction launch;
    if (partnerId <= 0 || !settleSelection())
        return;
    // The menu holds only the ID: another user may have deleted the partner since it was built.
    const DBReads reads;
    const std::unique_ptr<Partner> partner(
        DBObjectManager::current()->getPartnerByID(partnerId, DBObjectManager::ExcludeDeleted));
    if (!reads.allRead())
        reportLaunchUnread();
    else if (partner)
        connectPartner(partner.get());
}

void RYManager::checkRelaymoInstalled()
{
    remoteProgramInstalled = !AppSettings::getRelaymoInstallationDirectory().trimmed().isEmpty();
    if (remoteProgramInstalled)
        return;
    RelaymoNotInstalled dialog(this);
    Seams::execDialog(dialog);
}

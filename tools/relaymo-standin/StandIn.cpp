/*
 * Plays the product's part for tests: the window shows its arguments or the header of a recording,
 * and a session started with "-i" is written out when the window closes. The first showEvent fixes
 * the start time, and closeEvent calls appendSession, which writes the recording and the log line
 * under one GUID. The free functions leave files for tests and set up termination: SIGTERM travels
 * through a socket pair into the event loop and closes the window by the same path.
 */
#include "StandIn.h"

#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QSettings>
#include <QSocketNotifier>
#include <QTextStream>
#include <QUuid>
#include <QVBoxLayout>

#include "ProductFiles.h"

namespace
{

const QString kTimeFormat = QStringLiteral("dd-MM-yyyy hh:mm:ss");
// The product's own ID in the recordings it writes, as the partner sees it on the other side.
const QString kOwnId = QStringLiteral("100200300");
// Bounds what playText reads from a file that has no BEGIN line.
const int kHeaderLines = 20;
// End 0 is read in the event loop and end 1 is written by the signal handler, which gets no
// pointer to the window and so needs a global.
int terminationPipe[2] = {-1, -1};

QString productFolder()
{
    return QDir::homePath() + QStringLiteral("/Library/Logs/") + gRelaymoDataFolderName;
}

QString valueAfter(const QStringList &arguments, const QString &option)
{
    // An option that comes last has no value and gives an empty string, the same as a missing
    // option.
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

QString localUser()
{
    const QString fromEnvironment = qEnvironmentVariable("LOGNAME");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const passwd *account = getpwuid(getuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

// The window shows what it was asked, but not the partner's password.
QStringList shownArguments(const QStringList &arguments)
{
    QStringList shown = arguments;
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        // "-P abc" is shown as "-P ***". An option at the very end has nothing after it to hide,
        // so the loop stops one short.
        if (shown.at(i) == QLatin1String("-P") || shown.at(i) == QLatin1String("-B"))
            shown[i + 1] = QString(shown.at(i + 1).size(), QLatin1Char('*'));
    }
    return shown;
}

void onTermination(int)
{
    // A signal handler may call just async-signal-safe functions. write() is one; closing a window
    // or touching Qt objects here is not.
    const char byte = 1;
    const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    (void)written;
}

} // namespace

StandIn::StandIn(const QStringList &arguments, QWidget *parent)
    : QWidget(parent), arguments(arguments)
{
    setWindowTitle(QStringLiteral("Relaymo"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("<b>Relaymo stand-in</b>"), this);
    auto *asked = new QLabel(this);
    asked->setTextFormat(Qt::PlainText);
    const QString played = valueAfter(arguments, QStringLiteral("--play"));
    if (!played.isEmpty())
        text = playText(played);
    else if (arguments.isEmpty())
        text = QStringLiteral("Started without arguments.");
    else
        text = QStringLiteral("Started with:\n") + shownArguments(arguments).join(QLatin1Char('\n'));
    asked->setText(text);
    asked->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(heading);
    layout->addWidget(asked);
    resize(420, 200);
}

QString StandIn::sessionLine(const QString &relaymoId, const QDateTime &start, const QDateTime &finish,
                             const QString &user, const QString &modeWord, const QString &guid)
{
    return QStringList{relaymoId, start.toUTC().toString(kTimeFormat), finish.toUTC().toString(kTimeFormat), user,
                       modeWord, guid}
        .join(QLatin1Char('\t'));
}

QString StandIn::modeWord(const QString &modeName)
{
    if (modeName.isEmpty())
        return QStringLiteral("RemoteControl");
    // Needed before the general rule, which would turn "vpn" into "Vpn". That rule changes the
    // first letter alone: "fileTransfer" becomes "FileTransfer".
    if (modeName.compare(QLatin1String("vpn"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("VPN");
    return modeName.left(1).toUpper() + modeName.mid(1);
}

// The date is local time, while the log line holds UTC: a session started at 12:00 UTC in a zone
// two hours ahead reads 14:00 here.
QString StandIn::recordingHeader(const QDateTime &start, const QString &guid, const QString &relaymoId,
                                 const QString &ownId)
{
    // Only the Date, GUID, ClientID, ServerID and BEGIN lines carry what a reader of recordings looks for; the
    // first line must not hold any of those words.
    return QStringLiteral("Relaymo session recording\n") + QStringLiteral("Date: ") +
           start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("\nGUID: ") + guid +
           QStringLiteral("\nClientID: ") + relaymoId + QStringLiteral("\nServerID: ") + ownId +
           QStringLiteral("\nBEGIN\n");
}

QString StandIn::playText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("Cannot play the recording:\n") + path + QStringLiteral("\n") + file.errorString();
    QStringList header;
    QTextStream stream(&file);
    while (header.size() < kHeaderLines && !stream.atEnd()) {
        header << stream.readLine();
        if (header.last().contains(QLatin1String("BEGIN")))
            break;
    }
    return QStringLiteral("Playing the recording:\n") + path + QStringLiteral("\n\n") + header.join(QLatin1Char('\n'));
}

QString StandIn::shownText() const
{
    return text;
}

void StandIn::showEvent(QShowEvent *event)
{
    // Hiding and showing the window again must not move the start of the session.
    if (!opened.isValid())
        opened = QDateTime::currentDateTimeUtc();
    QWidget::showEvent(event);
}

void StandIn::closeEvent(QCloseEvent *event)
{
    appendSession();
    QWidget::closeEvent(event);
}

void StandIn::appendSession()
{
    const QString relaymoId = valueAfter(arguments, QStringLiteral("-i"));
    // A window can be closed more than once, and each close comes here; the flag keeps one session
    // to one log line. It is set before the writing, so a failed write is not tried again.
    if (sessionWritten || relaymoId.isEmpty())
        return;
    sessionWritten = true;
    // A window closed before it was shown has no start time; the session then starts and ends at
    // about the same moment.
    const QDateTime start = opened.isValid() ? opened : QDateTime::currentDateTimeUtc();
    const QString guid = QUuid::createUuid().toString();
    const QString line = sessionLine(relaymoId, start, QDateTime::currentDateTimeUtc(), localUser(),
                                     modeWord(valueAfter(arguments, QStringLiteral("--mode"))), guid);
    writeRecording(start, relaymoId, guid);

    QDir().mkpath(productFolder());
    QFile log(productFolder() + QLatin1Char('/') + gRelaymoConnectionLogName);
    // ReadWrite creates a missing log and keeps the content of an existing one; the read access is
    // for the last byte.
    if (!log.open(QIODevice::ReadWrite))
        return;
    // A log whose last line has no line end must not have this session glued to it.
    QByteArray text;
    if (log.size() > 0 && log.seek(log.size() - 1) && log.read(1) != "\n")
        text += '\n';
    text += line.toUtf8() + '\n';
    log.seek(log.size());
    log.write(text);
}

void StandIn::writeRecording(const QDateTime &start, const QString &relaymoId, const QString &guid) const
{
    const QString folder = qEnvironmentVariable("RELAYMO_STANDIN_RECORDINGS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // Blanks in the name on purpose: whoever plays the file must pass its path as one argument.
    const QString stem = QStringLiteral("Session ") + relaymoId + QLatin1Char(' ') +
                         start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString path = QDir(folder).filePath(stem + QStringLiteral(".rys"));
    // A second session with the same ID in the same second finds the name taken and gets " (2)"
    // added, the next " (3)".
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = QDir(folder).filePath(stem + QStringLiteral(" (%1).rys").arg(copy));
    // QSaveFile writes to a temporary file and puts it under the final name in commit(), so a
    // reader does not meet a half-written recording.
    QSaveFile recording(path);
    if (!recording.open(QIODevice::WriteOnly))
        return;
    QByteArray content = recordingHeader(start, guid, relaymoId, kOwnId).toUtf8();
    for (int frame = 1; frame <= 3; ++frame)
        content += "frame " + QByteArray::number(frame) + " of the stand-in's screen\n";
    recording.write(content);
    recording.commit();
}

void writeVersionPreference(const QString &version)
{
    const QString folder = QDir::homePath() + QStringLiteral("/Library/Preferences");
    QDir().mkpath(folder);
    // The value reaches the file at the latest when preferences is destroyed at the end of the
    // function; other keys in the file stay.
    QSettings preferences(folder + QLatin1Char('/') + gRelaymoPreferencesFileName, QSettings::IniFormat);
    preferences.setValue(gRelaymoVersionKey, version);
}

void recordArguments(const QStringList &arguments)
{
    // The arguments carry the partner's password in clear: only a test that asks gets them, and only its user.
    if (qEnvironmentVariableIntValue("RELAYMO_STANDIN_RECORD_ARGUMENTS") != 1)
        return;
    QDir().mkpath(productFolder());
    QFile file(productFolder() + QStringLiteral("/standin-arguments.txt"));
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A file left by an earlier session keeps its mode when opened: it is narrowed before anything is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly) || !file.setPermissions(ownerOnly))
        return;
    for (const QString &argument : arguments)
        file.write(argument.toUtf8() + '\n');
}

void recordWindowText(const QString &text)
{
    QDir().mkpath(productFolder());
    QFile file(productFolder() + QStringLiteral("/standin-window.txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8() + '\n');
}

void closeOnTermination(QWidget &window)
{
    // Without the pair the handler is not installed, and SIGTERM keeps the action it had.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window]() {
        char byte = 0;
        // The byte must be taken out, or the socket stays readable and the notifier fires again
        // and again.
        const ssize_t got = ::read(terminationPipe[0], &byte, 1);
        (void)got;
        window.close();
    });
    struct sigaction action = {};
    // Installed last, when the socket and the notifier are ready for the first signal.
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

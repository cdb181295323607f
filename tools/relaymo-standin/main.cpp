// A stand-in for the Relaymo product on systems where it is not installed. It shows a small window naming the
// arguments it was started with (and records what the window shows in ~/Library/Logs/Relaymo/standin-window.txt, and,
// asked by the environment variable RELAYMO_STANDIN_RECORD_ARGUMENTS=1, the arguments in standin-arguments.txt beside
// it); a session started with "-i <ID>" is appended to the product's connection log when the window closes.
// "--play <file>" shows the header lines of that recording.
//
// Recording: with the environment variable RELAYMO_STANDIN_RECORDINGS naming a folder, every session also writes a
// recording file (".rys", the header lines with the session's GUID, then a few lines of content) into that folder
// when it ends.
//
// Closing: the window's close control, SIGTERM (handled as a close, so the session is still logged), or the
// environment variable RELAYMO_STANDIN_CLOSE_AFTER_MS, which closes the window that many milliseconds after start.

#include <QApplication>
#include <QTimer>

#include "StandIn.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    writeVersionPreference(QStringLiteral(RYM_STANDIN_VERSION));
    const QStringList arguments = app.arguments().mid(1);
    StandIn window(arguments);
    closeOnTermination(window);
    window.show();
    // Written once the window can be closed by a signal: a test that sees the arguments may end the session.
    recordWindowText(window.shownText());
    recordArguments(arguments);
    const int closeAfter = qEnvironmentVariableIntValue("RELAYMO_STANDIN_CLOSE_AFTER_MS");
    if (closeAfter > 0)
        QTimer::singleShot(closeAfter, &window, &QWidget::close);
    return app.exec();
}

#pragma once

#include <memory>

#include <QString>

class QCoreApplication;
class QApplication;
class QTranslator;
class RYManager;

// The start of the program, step by step, so that each step can be run on its own.
class Startup
{
public:
    // The whole start: settings, log, application object, window, login, event loop.
    static int run(int &argc, char **argv);

    static void loadStyleSheet(QApplication &app);
    // The names and the icon by which the desktop ties the program's windows to its desktop entry.
    static void setDesktopIdentity(QApplication &app);
    // Installs the program's and Qt's catalogues for the language of the given locale name.
    static void installTranslations(QCoreApplication &app, QTranslator &programTranslator,
                                    QTranslator &qtTranslator, const QString &localeName);
    // A portable copy expects the portable product in "../Relaymo/" and says so when it is not there.
    static void checkPortableRelaymo();
    // A log file that could not be opened at the start is said once, instead of every line being lost unseen;
    // a read-only portable copy, which cannot choose another folder, keeps no log without a word.
    static void reportUnusableLog();
    // A portable copy keeps the state of Qt's own dialogs in its folder instead of the host's configuration.
    static void keepQtStateInPortableCopy();
    // The last steps of the start: the main window, the login when the database asks for one, the window
    // shown and the event loop. A login that is not accepted ends the start with -1, and the window is
    // destroyed without ever having been shown. Another user's lock met at any of these steps asks whether to
    // try again, from the beginning, or to quit, which ends the start with 1.
    static int runMainWindow(QApplication &app);

private:
    // One attempt at the start's last steps, as one action: false when it met another user's lock and the user
    // chose to try again. Otherwise status is how the start ends, and window holds the shown window if it goes on.
    static bool attemptStart(std::unique_ptr<RYManager> &window, int &status);
    // The login and the window shown, in the start's action; false when the login was not accepted or a step met
    // another user's lock.
    static bool loginAndShow(RYManager &window);
};

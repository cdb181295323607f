#include "Startup.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>

#include "AppSettings.h"
#include "Constants.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "Logging.h"
#include "LoginForm.h"
#include "ManagerApplication.h"
#include "NativeAPI.h"
#include "RYManager.h"
#include "Seams.h"

namespace
{
void installCatalogue(QCoreApplication &app, QTranslator &translator, const QString &pathTemplate,
                      const QString &language)
{
    const QString path = pathTemplate.arg(language);
    if (language == QLatin1String("en") || !QFile::exists(path))
        return;
    if (translator.load(path))
        app.installTranslator(&translator);
    else
        Logging::LogWarn(QStringLiteral("Could not load translation file: %1").arg(path));
}
} // namespace

void Startup::loadStyleSheet(QApplication &app)
{
    QFile file(QStringLiteral(":/RYManager/Resources/style.qss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Logging::LogWarn(QStringLiteral("Could not load css file"));
        return;
    }
    app.setStyleSheet(QTextStream(&file).readAll());
}

// X11 takes the window class from the application name, which Qt otherwise derives from the name the program
// was started by; the installed command is a link "rymanager", and the desktop entry's StartupWMClass must match
// however the program is started.
void Startup::setDesktopIdentity(QApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("RYManager"));
    QGuiApplication::setDesktopFileName(QStringLiteral("relaymo-manager"));
    app.setWindowIcon(QIcon(QStringLiteral(":/RYManager/Resources/rymanager-icon.png")));
}

void Startup::installTranslations(QCoreApplication &app, QTranslator &programTranslator, QTranslator &qtTranslator,
                                  const QString &localeName)
{
    const QString language = localeName.left(2);
    installCatalogue(app, programTranslator, QStringLiteral(":/RYManager/Resources/translations/rymanager_%1.qm"),
                     language);
    installCatalogue(app, qtTranslator, QStringLiteral(":/RYManager/Resources/translations/qt_%1.qm"), language);
}

void Startup::checkPortableRelaymo()
{
    const QDir folder(QDir::cleanPath(QStringLiteral("./") + gRelaymoPortableDirNew));
    if (folder.exists(gFileNameRelaymo))
        return;
    const QString path = folder.absolutePath();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Relaymo Manager Portable"),
                    QObject::tr("You are using Relaymo Manager Portable, but Relaymo Portable can not be found in the "
                                "expected directory!\nPlease copy Relaymo Portable to the following directory to make "
                                "full use of Relaymo Manager Portable:\n\n%1\n\nRelaymo Manager will use a locally "
                                "installed Relaymo if available.")
                        .arg(path),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::WindowModal);
    Seams::execMessageBox(box);
    Logging::LogWarn(QStringLiteral("Could not find Relaymo Portable in path %1").arg(path));
}

void Startup::keepQtStateInPortableCopy()
{
    if (!AppSettings::isManagerPortable())
        return;
    // Qt's file dialog keeps its state in a settings file of the user's scope ("QtProject"), which would leave a
    // trace on every host the copy runs on. The program's own settings name their files and are not moved.
    const QString folder = QFileInfo(AppSettings::settingsFileName()).absolutePath();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

void Startup::reportUnusableLog()
{
    if (!Logging::hasFailed())
        return;
    // A read-only portable copy runs from a write-protected stick as often as not, and has no options in which
    // another folder could be chosen: it keeps no log without a word.
    if (AppSettings::isManagerPortable() && AppSettings::getIsReadOnlyMode())
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Relaymo Manager"),
                    QObject::tr("The log file cannot be written:\n%1\nRelaymo Manager keeps no log until another "
                                "logging folder is chosen in the options.")
                        .arg(QDir::toNativeSeparators(_loggingFile)),
                    QMessageBox::Ok);
    Seams::execMessageBox(box);
}

int Startup::run(int &argc, char **argv)
{
    NativeAPI::pinLocalTimeZone();
    AppSettings::Init();
    keepQtStateInPortableCopy();
    AppSettings::ManageLogfile();
    Logging::LogBegin();
    if (!NativeAPI::LockMutex()) {
        Logging::LogInfo(QStringLiteral("Start aborted: An instance of Relaymo Manager is already running."));
        return -1;
    }
    Logging::LogInfo(QStringLiteral("Starting Application. Current culture: ") + QLocale::system().name());
    Logging::LogInfo(QStringLiteral("RYManager version: ") + AppSettings::getAppVersion());
    Logging::LogInfo(QStringLiteral("Using Relaymo4"));

    ManagerApplication app(argc, argv);
    setDesktopIdentity(app);
    loadStyleSheet(app);
    QTranslator programTranslator;
    QTranslator qtTranslator;
    installTranslations(app, programTranslator, qtTranslator, QLocale::system().name());

    if (AppSettings::isManagerPortable())
        checkPortableRelaymo();
    if (AppSettings::isFirstStart())
        AppSettings::setFirstStart(false);
    return runMainWindow(app);
}

int Startup::runMainWindow(QApplication &app)
{
    std::unique_ptr<RYManager> window;
    int status = 0;
    while (!attemptStart(window, status)) {
    }
    if (!window)
        return status;
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    return app.exec();
}

bool Startup::attemptStart(std::unique_ptr<RYManager> &window, int &status)
{
    const DBAction start;
    window = std::make_unique<RYManager>();
    status = 0;
    const bool refused = DBObjectManager::isStartRefused();
    if (!refused && !DBAction::metLock() && loginAndShow(*window))
        return true;
    bool tryAgain = false;
    // A refused database must be mended first; the user was told how.
    if (refused)
        status = 1;
    else if (!DBAction::metLock())
        status = -1;
    else if (DBObjectManager::current()->startTriesAgain())
        tryAgain = true;
    else
        status = 1;
    // What was read under the lock goes with the window; the next attempt opens the database afresh.
    window->hide();
    window.reset();
    return !tryAgain;
}

bool Startup::loginAndShow(RYManager &window)
{
    // Said once the database is open: whether the copy is read-only is kept there.
    reportUnusableLog();
    const bool useLogin = AppSettings::getUseLogin();
    if (DBAction::metLock())
        return false;
    if (useLogin) {
        LoginForm login;
        if (Seams::execDialog(login) != QDialog::Accepted)
            return false;
    }
    window.show();
    return !DBAction::metLock();
}

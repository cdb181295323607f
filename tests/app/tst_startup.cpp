#include <QtTest>

#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTranslator>

#include "AppSettings.h"
#include "ConnectionImporter.h"
#include "DBObjectManager.h"
#include "LockOnStatement.h"
#include "Logging.h"
#include "RYManager.h"
#include "ScriptedSeams.h"
#include "Seams.h"
#include "SqliteFile.h"
#include "Startup.h"
#include "TestProfile.h"
#include "WindowTestMain.h"

namespace
{
const QString resourceRoot = QStringLiteral(":/RYManager/Resources/");

// A text that Qt's own catalogues translate in every language the program carries them for.
QString qtCancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

struct PortableBox
{
    int shown = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons standardButtons;
    Qt::WindowModality modality = Qt::NonModal;
    bool hasParent = true;
    bool warningLoggedBeforeClose = false;
    QString logFile;
};
PortableBox portableBox;

int inspectPortableBox(QMessageBox &box)
{
    ++portableBox.shown;
    portableBox.icon = box.icon();
    portableBox.title = box.windowTitle();
    portableBox.text = box.text();
    portableBox.standardButtons = box.standardButtons();
    portableBox.modality = box.windowModality();
    portableBox.hasParent = box.parentWidget() != nullptr;
    portableBox.warningLoggedBeforeClose =
        TestProfile::readFile(portableBox.logFile).contains(QStringLiteral("Could not find Relaymo Portable"));
    return QMessageBox::Ok;
}

// The login as a person answers it: each password typed and confirmed with OK in turn, then Cancel.
struct LoginAnswers
{
    QStringList passwords;
    int asked = 0;
    bool windowShownDuringLogin = false;
};
LoginAnswers loginAnswers;

int answerLogin(QDialog &dialog)
{
    ++loginAnswers.asked;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<RYManager *>(widget) && widget->isVisible())
            loginAnswers.windowShownDuringLogin = true;
    }
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPassword"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonLogin"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"));
    if (!field || !ok || !cancel)
        return QDialog::Rejected;
    for (const QString &password : loginAnswers.passwords) {
        field->setText(password);
        ok->click();
        if (dialog.result() == QDialog::Accepted)
            return QDialog::Accepted;
    }
    cancel->click();
    return dialog.result();
}

// Counts the main window's show events and closes a shown window at the next turn of the event loop, as a
// person closing it would, which ends the loop.
class MainWindowWatch : public QObject
{
public:
    int shown = 0;
    // What the window last shown said of itself.
    bool readOnly = false;
    QString title;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<RYManager *>(watched)) {
            ++shown;
            readOnly = static_cast<RYManager *>(watched)->isReadOnly();
            title = static_cast<RYManager *>(watched)->windowTitle();
            QTimer::singleShot(0, static_cast<QWidget *>(watched), &QWidget::close);
        }
        return false;
    }
};

// A connection log line as Relaymo writes it, for the import that the start runs.
void writeConnectionLog(const QString &home)
{
    const QString folder = home + QStringLiteral("/Library/Logs/Relaymo");
    QDir().mkpath(folder);
    QFile log(folder + QStringLiteral("/connections.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Text));
    log.write("123456789\t01-03-2024 10:00:00\t01-03-2024 11:00:00\tjohn\tRemoteControl\t"
              "{c5b0e3a2-1111-4c2b-9d7e-0123456789ab}\n");
}

// The time from the start to the window's first showing; at it, another program ends its lock.
class ShowClock : public MainWindowWatch
{
public:
    std::function<void()> atShow;
    qint64 shownAfterMs = -1;

    explicit ShowClock(std::function<void()> atShow)
        : atShow(std::move(atShow))
    {
        clock.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<RYManager *>(watched) && shownAfterMs < 0) {
            shownAfterMs = clock.elapsed();
            atShow();
        }
        return MainWindowWatch::eventFilter(watched, event);
    }

private:
    QElapsedTimer clock;
};

// The statements that waited on another user's lock, apart from the question that names it and from the work that
// gave up on it at once (the window's place).
int lockWaitsIn(const QString &log)
{
    return int(log.count(QStringLiteral("database is locked")) -
               log.count(QStringLiteral("is in use by another user: ")) -
               log.count(QStringLiteral("another user's lock holds this back")));
}

QString portableMessage(const QString &path)
{
    return QStringLiteral("You are using Relaymo Manager Portable, but Relaymo Portable can not be found in the "
                          "expected directory!\nPlease copy Relaymo Portable to the following directory to make full "
                          "use of Relaymo Manager Portable:\n\n%1\n\nRelaymo Manager will use a locally installed "
                          "Relaymo if available.")
        .arg(path);
}

// Runs a command-line tool to its end and returns what it printed on its standard output.
QString toolOutput(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QString desktopEntryValue(const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(TestProfile::readFile(QStringLiteral(RYM_DESKTOP_ENTRY))).captured(1);
}

// An X server of its own on a free display, to read what the desktop sees of a window.
class VirtualDisplay
{
public:
    ~VirtualDisplay()
    {
        server.terminate();
        server.waitForFinished();
    }

    // The display's name once the server accepts clients (it then writes its number), or empty.
    QString start()
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted())
            return QString();
        while (!server.canReadLine() && server.waitForReadyRead(30000)) {
        }
        const QString number = QString::fromLatin1(server.readLine()).trimmed();
        return number.isEmpty() ? QString() : QLatin1Char(':') + number;
    }

private:
    QProcess server;
};
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void installTranslations_data();
    void installTranslations();
    void styleSheetIsLoaded();
    void styleSheetPicturesExist();
    void styleSheetShowsDisabledMenuEntries_data();
    void styleSheetShowsDisabledMenuEntries();
    void pictures_data();
    void pictures();
    void aboutPictureIs24BitBmp();
    void openFolderPictureNameIsCaseSensitive();
    void portableCheckWithoutProduct();
    void portableCheckWithProduct();
    void startMarksFirstStartBeforeTheWindow();
    void loginDecidesWhetherTheWindowIsShown_data();
    void loginDecidesWhetherTheWindowIsShown();
    void emptyDatabaseBesideBackupsEndsTheStart_data();
    void emptyDatabaseBesideBackupsEndsTheStart();
    void lockedDatabaseEndsTheStartOrIsTriedAgain_data();
    void lockedDatabaseEndsTheStartOrIsTriedAgain();
    void lockAfterTheOpeningIsAskedAboutWhereItIsMet_data();
    void lockAfterTheOpeningIsAskedAboutWhereItIsMet();
    void writeLockOfAnotherUser_neitherEndsNorDelaysTheStart_data();
    void writeLockOfAnotherUser_neitherEndsNorDelaysTheStart();
    void installedCommandWindowMatchesDesktopEntry();
    void desktopEntryPassesValidator();
};

void TestStartup::installTranslations_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("programLanguage");
    QTest::addColumn<bool>("qtInstalled");

    QTest::newRow("en_US: nothing") << "en_US" << QString() << false;
    QTest::newRow("en_GB: nothing") << "en_GB" << QString() << false;
    QTest::newRow("sv_SE: nothing") << "sv_SE" << QString() << false;
    QTest::newRow("pt_BR: both") << "pt_BR" << "pt" << true;
    QTest::newRow("nl_NL: program only") << "nl_NL" << "nl" << false;
    QTest::newRow("da_DK: program only") << "da_DK" << "da" << false;
    QTest::newRow("it_IT: program only") << "it_IT" << "it" << false;
    QTest::newRow("de_DE: both") << "de_DE" << "de" << true;
    QTest::newRow("de_AT: both") << "de_AT" << "de" << true;
    QTest::newRow("es_ES: both") << "es_ES" << "es" << true;
    QTest::newRow("fr_CA: both") << "fr_CA" << "fr" << true;
}

void TestStartup::installTranslations()
{
    QFETCH(QString, locale);
    QFETCH(QString, programLanguage);
    QFETCH(bool, qtInstalled);

    TestProfile profile;
    profile.initSettings();
    const QString untranslated = qtCancelText();
    QTranslator programTranslator;
    QTranslator qtTranslator;
    Startup::installTranslations(*QCoreApplication::instance(), programTranslator, qtTranslator, locale);

    QCOMPARE(programTranslator.language(), programLanguage);
    QCOMPARE(!qtTranslator.isEmpty(), qtInstalled);
    QCOMPARE(qtCancelText() != untranslated, qtInstalled);
    // Removal succeeds only for a translator that was installed.
    QCOMPARE(QCoreApplication::removeTranslator(&programTranslator), !programLanguage.isEmpty());
    QCOMPARE(QCoreApplication::removeTranslator(&qtTranslator), qtInstalled);
    QCOMPARE(qtCancelText(), untranslated);
    // A language without catalogues is not worth a log line.
    QVERIFY(!QFileInfo::exists(profile.logFile()));
}

void TestStartup::styleSheetIsLoaded()
{
    TestProfile profile;
    profile.initSettings();
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    app->setStyleSheet(QString());

    Startup::loadStyleSheet(*app);
    const QString sheet = app->styleSheet();
    app->setStyleSheet(QString());
    QVERIFY(sheet.contains(QStringLiteral("QWidget#RYManagerClass")));
    QVERIFY(sheet.contains(QStringLiteral("QStatusBar#statusBar")));
    // Read in text mode: no carriage returns reach the application.
    QVERIFY(!sheet.contains(QLatin1Char('\r')));
    QVERIFY(!QFileInfo::exists(profile.logFile()));
}

void TestStartup::styleSheetPicturesExist()
{
    QFile file(resourceRoot + QStringLiteral("style.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromLatin1(file.readAll());
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList pictures;
    for (auto it = url.globalMatch(sheet); it.hasNext();)
        pictures << it.next().captured(1).trimmed();
    QVERIFY(pictures.contains(resourceRoot + QStringLiteral("about.bmp")));
    QVERIFY(pictures.contains(resourceRoot + QStringLiteral("check2.png")));
    for (const QString &picture : std::as_const(pictures))
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
}

void TestStartup::styleSheetShowsDisabledMenuEntries_data()
{
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Edit, disabled") << "menuEdit" << false;
    QTest::newRow("File, disabled") << "menuFile" << false;
    QTest::newRow("sorting submenu, disabled") << "menuGroup_and_Partner_sorting" << false;
    QTest::newRow("Edit, enabled") << "menuEdit" << true;
}

// The menus are painted by the style sheet on this platform (no native menu bar takes them over): an
// entry's text must stand out from the menu's background, a disabled one in a muted colour.
void TestStartup::styleSheetShowsDisabledMenuEntries()
{
    QFETCH(QString, menuName);
    QFETCH(bool, enabled);

    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    Startup::loadStyleSheet(*app);
    QMenu menu;
    menu.setObjectName(menuName);
    QAction *entry = menu.addAction(QStringLiteral("MMMMMMMMMMMM"));
    entry->setEnabled(enabled);
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QImage shown = menu.grab().toImage();
    app->setStyleSheet(QString());

    const QRect entryRect = menu.actionGeometry(entry);
    const QColor background(0x00, 0x79, 0xf1);
    const QColor mutedText(0xc8, 0xdc, 0xf0);
    int textPixels = 0;
    int mutedPixels = 0;
    for (int y = entryRect.top(); y <= entryRect.bottom(); ++y) {
        for (int x = entryRect.left(); x <= entryRect.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            const int distance = qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green()) +
                                 qAbs(pixel.blue() - background.blue());
            if (distance > 150)
                ++textPixels;
            if (pixel == mutedText)
                ++mutedPixels;
        }
    }
    QVERIFY2(textPixels > 20, qPrintable(QStringLiteral("%1 text pixels").arg(textPixels)));
    // Disabled entries show in the muted colour, enabled ones do not.
    QCOMPARE(mutedPixels > 0, !enabled);
}

void TestStartup::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    const QList<QPair<const char *, QSize>> shown = {
        {"about.bmp", {377, 67}},     {"bg-footer.png", {8, 48}},         {"bg-left-toolbar.png", {584, 32}},
        {"check2.png", {16, 16}},     {"new-partner.png", {19, 18}},      {"invite.png", {16, 16}},
        {"connect.png", {16, 16}},    {"new-partner16.png", {16, 16}},    {"new-folder16.png", {16, 16}},
        {"search.png", {32, 32}},     {"searchremove.png", {32, 32}},     {"splashscreen.png", {441, 270}},
        {"tree-user.png", {16, 16}},  {"tree-Folder-open.png", {16, 12}}, {"tree-folder-closed.png", {15, 12}},
        {"lock.png", {32, 32}},       {"calendar2.png", {16, 16}},        {"calendar_1.png", {16, 16}},
        {"calendar_7.png", {16, 16}}, {"calendar_31.png", {16, 16}},      {"calendar.png", {16, 16}},
        {"delete2.png", {16, 16}},    {"rym_movie.png", {16, 15}},
    };
    // Pictures that nothing shows; 16 x 16 unless named here.
    const QList<QPair<const char *, QSize>> unused = {
        {"addPartner.png", {15, 15}}, {"earth_connection.png", {24, 24}}, {"help2.png", {24, 24}},
        {"mail_out.png", {24, 24}},   {"user1_into.png", {24, 24}},       {"user1_monitor.png", {24, 24}},
    };
    const char *const unusedSmall[] = {
        "bookmark_add.png", "bookmark_delete.png", "bookmarks_preferences.png", "calculator.png", "clock.png",
        "copy.png", "cut.png", "error.png", "export1.png", "export2.png", "folder.png", "folder_add.png",
        "folder_closed.png", "folder_out.png", "folder_view.png", "funnel_delete.png", "import1.png", "note.png",
        "paste.png", "preferences.png", "printer.png", "refresh.png", "sort_az_ascending.png",
        "sort_az_descending.png", "table_connection.png", "relaymo.png", "user1_add.png", "users3_add.png",
    };
    for (const auto &[name, size] : shown + unused)
        QTest::newRow(name) << QString::fromLatin1(name) << size;
    for (const char *name : unusedSmall)
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(16, 16);
}

void TestStartup::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QImageReader reader(resourceRoot + name);
    QCOMPARE(reader.format(), name.endsWith(QLatin1String(".bmp")) ? QByteArray("bmp") : QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QCOMPARE(QPixmap(resourceRoot + name).size(), size);
}

void TestStartup::aboutPictureIs24BitBmp()
{
    QFile file(resourceRoot + QStringLiteral("about.bmp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    QVERIFY(header.startsWith("BM"));
    // Bits per pixel, a little-endian 16-bit field at offset 28 of the file.
    QCOMPARE(quint8(header.at(28)) | (quint8(header.at(29)) << 8), 24);
}

void TestStartup::openFolderPictureNameIsCaseSensitive()
{
    QVERIFY(QFile::exists(resourceRoot + QStringLiteral("tree-Folder-open.png")));
    QVERIFY(!QFile::exists(resourceRoot + QStringLiteral("tree-folder-open.png")));
    QVERIFY(QPixmap(resourceRoot + QStringLiteral("tree-folder-open.png")).isNull());
    QVERIFY(!QFile::exists(resourceRoot + QStringLiteral("tree-Folder-closed.png")));
}

void TestStartup::portableCheckWithoutProduct()
{
    TestProfile profile;
    TestProfile::writeIni(profile.profileDir(), {{"ManagerPortable", true}});
    profile.initSettings();
    portableBox = PortableBox();
    portableBox.logFile = profile.logFile();
    Seams::setMessageBoxRunner(inspectPortableBox);
    // A folder without the bundle counts as missing.
    QVERIFY(QDir().mkpath(profile.home() + QStringLiteral("/Relaymo")));

    Startup::checkPortableRelaymo();

    const QString folder = profile.home() + QStringLiteral("/Relaymo");
    QCOMPARE(portableBox.shown, 1);
    QCOMPARE(portableBox.icon, QMessageBox::Information);
    QCOMPARE(portableBox.title, QStringLiteral("Relaymo Manager Portable"));
    QCOMPARE(portableBox.text, portableMessage(folder));
    QCOMPARE(portableBox.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(portableBox.modality, Qt::WindowModal);
    QVERIFY(!portableBox.hasParent);
    QVERIFY(!portableBox.warningLoggedBeforeClose);
    QVERIFY(TestProfile::readFile(profile.logFile())
                .endsWith(QStringLiteral("[WARN] - Could not find Relaymo Portable in path ") + folder + "\n"));
}

void TestStartup::portableCheckWithProduct()
{
    TestProfile profile;
    TestProfile::writeIni(profile.profileDir(), {{"ManagerPortable", true}});
    profile.initSettings();
    QVERIFY(QDir().mkpath(profile.home() + QStringLiteral("/Relaymo/Relaymo.app")));

    Startup::checkPortableRelaymo();

    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    QVERIFY(!QFileInfo::exists(profile.logFile()));
}

// The whole start runs in a process of its own: it builds its own application object and ends in the
// event loop. The first start is recorded before the main window is built, so the mark is on disk while
// the program is still running, whatever its window then does.
void TestStartup::startMarksFirstStartBeforeTheWindow()
{
    TestProfile profile;
    TestProfile::writeIni(profile.workDir(), {{"showsqlconfig", true}});
    const QString profileIni = profile.profileDir() + QStringLiteral("/rymanager.ini");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), profile.home());
    environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("starter"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(profile.workDir());
    program.start(QStringLiteral(RYM_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    const auto firstStartMark = [&] { return QSettings(profileIni, QSettings::IniFormat).value("firstStart"); };
    QTRY_VERIFY_WITH_TIMEOUT(firstStartMark().isValid(), 20000);
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    QVERIFY(stillRunning);
    QCOMPARE(firstStartMark().toString(), QStringLiteral("false"));

    const QString log = TestProfile::readFile(profile.logFile());
    const QRegularExpression expected(QStringLiteral("^\n\n"
                                                     "\\[\\d\\d\\.\\d{1,2}\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\]"
                                                     "\\[INFO\\] - Starting Application\\. Current culture: de_DE\n"
                                                     "\\[[^]]+\\]\\[INFO\\] - RYManager version: 7\\.0\\.986 \n"
                                                     "\\[[^]]+\\]\\[INFO\\] - Using Relaymo4\n"));
    QVERIFY2(expected.match(log).hasMatch(), qPrintable(log));
}

void TestStartup::loginDecidesWhetherTheWindowIsShown_data()
{
    QTest::addColumn<bool>("useLogin");
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("shown");

    QTest::newRow("no login asked: shown") << false << QStringList() << 0 << true;
    QTest::newRow("login cancelled: -1, never shown") << true << QStringList() << -1 << false;
    QTest::newRow("wrong password, then cancelled: -1, never shown")
        << true << QStringList{QStringLiteral("wrong")} << -1 << false;
    QTest::newRow("wrong, then right password: shown")
        << true << QStringList{QStringLiteral("wrong"), QStringLiteral(" secret ")} << 0 << true;
}

void TestStartup::loginDecidesWhetherTheWindowIsShown()
{
    QFETCH(bool, useLogin);
    QFETCH(QStringList, passwords);
    QFETCH(int, exitCode);
    QFETCH(bool, shown);
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    DBObjectManager::current();
    QVERIFY(AppSettings::setUseLogin(useLogin));
    QVERIFY(AppSettings::setAdminPwdHash(QStringLiteral("secret")));
    // The window opens the database itself, as at a real start.
    DBObjectManager::dispose();

    loginAnswers = LoginAnswers();
    loginAnswers.passwords = passwords;
    ScriptedSeams::answerDialogs(answerLogin);
    MainWindowWatch watch;
    qApp->installEventFilter(&watch);
    // Should the window stay open against expectation, the loop still ends.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, &QCoreApplication::quit);
    guard.start(60000);

    const int result = Startup::runMainWindow(*qApp);
    qApp->removeEventFilter(&watch);

    QCOMPARE(result, exitCode);
    QCOMPARE(watch.shown, shown ? 1 : 0);
    QCOMPARE(loginAnswers.asked, useLogin ? 1 : 0);
    QVERIFY(!loginAnswers.windowShownDuringLogin);
    QVERIFY(guard.isActive());
    QVERIFY(!DBObjectManager::isInitialized());
}

// The opening refuses an emptied database beside its backups and names the newest: the start ends with a failure
// status before the window is built, and the window is never shown, however often the program is started.
void TestStartup::emptyDatabaseBesideBackupsEndsTheStart_data()
{
    QTest::addColumn<bool>("sqliteHeader");
    QTest::newRow("empty file") << false;
    QTest::newRow("8 KiB database without a table") << true;
}

void TestStartup::emptyDatabaseBesideBackupsEndsTheStart()
{
    QFETCH(bool, sqliteHeader);
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    const QString backup = path + QStringLiteral(".2010-03-08.bak");
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(backup, true));
    const auto bytes = [](const QString &file) {
        QFile reader(file);
        return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    };
    const QByteArray backupBytes = bytes(backup);
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    if (sqliteHeader) {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("emptied"));
        file.setDatabaseName(path);
        QVERIFY(file.open());
        QSqlQuery(QStringLiteral("CREATE TABLE Dropped (Value TEXT)"), file);
        QSqlQuery(QStringLiteral("DROP TABLE Dropped"), file);
        file.close();
        file = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("emptied"));
        QCOMPARE(QFileInfo(path).size(), qint64(8192));
    }
    const QByteArray databaseBytes = bytes(path);
    ScriptedSeams::fixClock(QDateTime(QDate(2010, 3, 14), QTime(9, 0)));
    MainWindowWatch watch;
    qApp->installEventFilter(&watch);

    for (int start = 0; start < 3; ++start) {
        ScriptedSeams::answerMessageBoxes();
        QCOMPARE(Startup::runMainWindow(*qApp), 1);
        const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.at(0).text.contains(backup), qPrintable(boxes.at(0).text));
    }
    qApp->removeEventFilter(&watch);
    QCOMPARE(watch.shown, 0);
    QCOMPARE(bytes(path), databaseBytes);
    // Nothing ran on the closed connection.
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY2(!log.contains(QStringLiteral("not open")), qPrintable(log));
    QCOMPARE(QDir(profile.profileDir()).entryList({QStringLiteral("*.bak")}),
             QStringList{QFileInfo(backup).fileName()});
    QCOMPARE(bytes(backup), backupBytes);
}

// Another program holds the database locked, reads included, when the program starts: the user is asked once
// whether to try again. Quitting ends the start with a failure status before a window is built; trying again once
// the lock ended goes on with the start as if nothing had been in the way.
void TestStartup::lockedDatabaseEndsTheStartOrIsTriedAgain_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("shown");
    QTest::newRow("quit: 1, never shown") << QMessageBox::Cancel << 1 << false;
    QTest::newRow("try again after the lock ended: shown") << QMessageBox::Retry << 0 << true;
}

void TestStartup::lockedDatabaseEndsTheStartOrIsTriedAgain()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, exitCode);
    QFETCH(bool, shown);
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const QString path = DBObjectManager::current()->getDB().databaseName();
    // The window opens the database itself, as at a real start.
    DBObjectManager::dispose();
    // The program's own wait, against which the start's time is measured below.
    Seams::setLockWaitMs(10000);
    auto otherProgram = std::make_unique<SqliteFile>(path);
    QVERIFY(otherProgram->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ScriptedSeams::answerMessageBoxes({answer});
    ScriptedSeams::whileBoxOpen([&] { otherProgram.reset(); });
    MainWindowWatch watch;
    qApp->installEventFilter(&watch);
    // Should the window stay open against expectation, the loop still ends.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, &QCoreApplication::quit);
    guard.start(60000);

    const int result = Startup::runMainWindow(*qApp);
    qApp->removeEventFilter(&watch);

    QCOMPARE(result, exitCode);
    QCOMPARE(watch.shown, shown ? 1 : 0);
    QVERIFY(guard.isActive());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("The database '%1' is in use by another user").arg(path)),
             qPrintable(boxes.at(0).text));
    const QString log = TestProfile::readFile(profile.logFile());
    QCOMPARE(log.count(QStringLiteral("database is locked")), 1);
    QVERIFY2(!log.contains(QStringLiteral("not open")), qPrintable(log));
}

// Another program takes the database, reads included, after the opening has read it: the step of the start that meets
// the lock ends the start with one wait and asks, as the opening does, whether to try again. Trying again once the lock
// ended starts from the beginning; what the lock kept from being read makes the session neither read-only nor one
// without its import. Quitting ends the start with 1.
void TestStartup::lockAfterTheOpeningIsAskedAboutWhereItIsMet_data()
{
    QTest::addColumn<QString>("words"); // of the statement that meets the lock
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("exitCode");
    const QList<QPair<const char *, QString>> steps = {
        {"the read-only flag", QStringLiteral("'Manager.IsReadOnly'")},
        {"the partner tree", QStringLiteral("PartnerGroup_ID IS NULL")},
        {"the favourites", QStringLiteral("IsFavorite=1")},
        {"the login flag", QStringLiteral("'Manager.UseLogin'")},
        // Worth no wait, the window's place gives up at once: the next step meets the lock.
        {"the window's place, at its show", QStringLiteral("'RYManager.Maximized'")},
    };
    for (const auto &[step, words] : steps) {
        QTest::addRow("%s, quit: 1", step) << words << QMessageBox::Cancel << 1;
        QTest::addRow("%s, try again after the lock ended: shown", step) << words << QMessageBox::Retry << 0;
    }
}

void TestStartup::lockAfterTheOpeningIsAskedAboutWhereItIsMet()
{
    QFETCH(QString, words);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, exitCode);
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const QString path = DBObjectManager::current()->getDB().databaseName();
    DBObjectManager::dispose();
    writeConnectionLog(profile.home());
    LockOnStatement otherProgram(path, words);
    ScriptedSeams::answerMessageBoxes({answer});
    ScriptedSeams::whileBoxOpen([&] { otherProgram.release(); });
    MainWindowWatch watch;
    qApp->installEventFilter(&watch);
    // Should the window stay open against expectation, the loop still ends.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, &QCoreApplication::quit);
    guard.start(60000);

    const int result = Startup::runMainWindow(*qApp);
    qApp->removeEventFilter(&watch);

    QVERIFY(otherProgram.taken());
    QCOMPARE(result, exitCode);
    QVERIFY(guard.isActive());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, QStringLiteral("The database '%1' is in use by another user and cannot be read now.\n\n"
                                              "Try again when the other user is done, or quit Relaymo Manager and "
                                              "start it later.")
                                   .arg(path));
    const QString log = TestProfile::readFile(profile.logFile());
    QCOMPARE(lockWaitsIn(log), 1);
    QVERIFY2(!log.contains(QStringLiteral("not open")), qPrintable(log));
    if (answer == QMessageBox::Cancel) {
        QVERIFY(log.contains(QStringLiteral("[INFO] - Start ended: the database is in use by another user.\n")));
        return;
    }
    QVERIFY(watch.shown > 0);
    QVERIFY(!watch.readOnly);
    QCOMPARE(watch.title, QStringLiteral("Relaymo Manager"));
    SqliteFile file(path);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection")).toInt(), 1);
}

void TestStartup::writeLockOfAnotherUser_neitherEndsNorDelaysTheStart_data()
{
    QTest::addColumn<bool>("newLines");
    QTest::newRow("new lines in the product's log: imported later") << true;
    QTest::newRow("nothing new in the product's log: no write lock wanted") << false;
}

// Another user holds the shared file's write lock (reading still possible) while the program starts: the import at
// the start is a timer's turn, which gives up at once, so the window shows without a wait and asks nothing.
void TestStartup::writeLockOfAnotherUser_neitherEndsNorDelaysTheStart()
{
    QFETCH(bool, newLines);
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    const QString path = DBObjectManager::current()->getDB().databaseName();
    writeConnectionLog(profile.home());
    if (!newLines) {
        QFile log(profile.home() + QStringLiteral("/Library/Logs/Relaymo/connections.txt"));
        QCOMPARE(ConnectionImporter::importConnections(log), 1);
    }
    DBObjectManager::dispose();
    auto otherProgram = std::make_unique<SqliteFile>(path);
    QVERIFY(otherProgram->exec(QStringLiteral("BEGIN IMMEDIATE")));
    ShowClock watch([&] { otherProgram.reset(); });
    qApp->installEventFilter(&watch);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, &QCoreApplication::quit);
    guard.start(60000);

    const int result = Startup::runMainWindow(*qApp);
    qApp->removeEventFilter(&watch);

    QCOMPARE(result, 0);
    QCOMPARE(watch.shown, 1);
    // Within the one wait (ten seconds) that a user's action may take on the lock; the start takes none of it.
    QVERIFY2(watch.shownAfterMs < 5000, qPrintable(QString::number(watch.shownAfterMs)));
    QVERIFY(!watch.readOnly);
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    const QString log = TestProfile::readFile(profile.logFile());
    QCOMPARE(lockWaitsIn(log), 0);
    QCOMPARE(log.count(QStringLiteral("another user's lock holds this back")), newLines ? 1 : 0);
    QVERIFY2(!log.contains(QStringLiteral("[ERROR]")), qPrintable(log));
    SqliteFile file(path);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection")).toInt(), newLines ? 0 : 1);
}

// Started as installed, through the link "rymanager", the window carries the class that the desktop entry names
// and the program's icon, so that a dock ties the window to its launcher.
void TestStartup::installedCommandWindowMatchesDesktopEntry()
{
    for (const QString &tool : {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xprop")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" is not installed; scripts/install-deps.sh installs it")));
    }
    VirtualDisplay display;
    const QString displayName = display.start();
    QVERIFY2(!displayName.isEmpty(), "Xvfb did not start");
    TestProfile profile;
    const QString command = profile.home() + QStringLiteral("/rymanager");
    QVERIFY(QFile::link(QStringLiteral(RYM_PROGRAM), command));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), profile.home());
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No session bus: the program would otherwise wait for one to be started for it.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent-bus"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(profile.workDir());
    program.start(command, {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    QString window;
    const auto findWindow = [&] {
        window = toolOutput(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             QStringLiteral("^Relaymo Manager")},
                            environment)
                     .section(QLatin1Char('\n'), 0, 0);
        return !window.isEmpty();
    };
    // A program that ended before its window showed says why on its error channel.
    QTRY_VERIFY2_WITH_TIMEOUT(findWindow(),
                              qPrintable(QStringLiteral("no window; the program %1 (exit code %2): %3")
                                             .arg(program.state() == QProcess::Running ? QStringLiteral("runs")
                                                                                       : QStringLiteral("ended"))
                                             .arg(program.exitCode())
                                             .arg(QString::fromLocal8Bit(program.readAllStandardError().right(2000)))),
                              60000);
    const QString windowClass = toolOutput(
        QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("-notype"), QStringLiteral("WM_CLASS")},
        environment);
    const QString icon = toolOutput(QStringLiteral("xprop"),
                                    {QStringLiteral("-id"), window, QStringLiteral("-notype"),
                                     QStringLiteral("_NET_WM_ICON")},
                                    environment);
    program.kill();
    program.waitForFinished();

    const QString startupClass = desktopEntryValue(QStringLiteral("StartupWMClass"));
    QVERIFY(!startupClass.isEmpty());
    QCOMPARE(windowClass, QStringLiteral("WM_CLASS = \"rymanager\", \"%1\"\n").arg(startupClass));
    QVERIFY2(icon.startsWith(QLatin1String("_NET_WM_ICON = \tIcon (128 x 128):")), qPrintable(icon.left(80)));
}

void TestStartup::desktopEntryPassesValidator()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed; scripts/install-deps.sh installs it");
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(validator, {QStringLiteral(RYM_DESKTOP_ENTRY)});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(QString::fromLocal8Bit(tool.readAll()), QString());
    QCOMPARE(tool.exitCode(), 0);
}

RYM_WINDOW_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

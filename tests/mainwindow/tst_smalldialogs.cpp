/*
 * Exercises the manager window's small dialogs and its hand-offs to the desktop, without a user or
 * a real browser. A test sets up a TestProfile, opens the window or dialog, triggers an action and
 * compares what ScriptedSeams recorded: dialogs, message boxes and URLs. The answer functions note
 * each dialog's class in the shared list shownDialogs, so a test that compares the list clears it
 * first. The seams usually go in after the window is built; the first-start test installs them
 * before, because its options dialog appears while the window is being constructed.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>

#include "About.h"
#include "AppSettings.h"
#include "LaunchFixture.h"
#include "LocalPort.h"
#include "OptionsForm.h"
#include "RYManager.h"
#include "RelaymoNotInstalled.h"
#include "ScriptedSeams.h"
#include "TestProfile.h"
#include "WindowTestMain.h"

using namespace LaunchFixture;

namespace
{
// Class names of the dialogs handed to the answer functions, in order of appearance. The list
// outlives a single test, so names from an earlier one stay in it until it is cleared.
QStringList shownDialogs;

// Stands in for the user without running the dialog: it notes the class and returns the result
// code. The name comes from the meta object, so a plain QDialog reference still yields the derived
// class, such as "About".
int recordAndReject(QDialog &dialog)
{
    shownDialogs << QString::fromLatin1(dialog.metaObject()->className());
    return QDialog::Rejected;
}

int recordAndAccept(QDialog &dialog)
{
    shownDialogs << QString::fromLatin1(dialog.metaObject()->className());
    return QDialog::Accepted;
}

// Searches all descendants by object name and type and gives null when none matches. The callers
// use the result at once, so the names passed in must equal the object names in the forms.
template <typename T> T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

// The first start's SQL Server set-up as a user fills it in, or cancels it when no host is given.
QString firstStartHost;
// Fills in the form and clicks its real buttons, so the dialog's own handlers decide the outcome.
// The returned result() is what the click left behind; without an accept it is still 0, which is
// Rejected.
int setUpSqlServer(QDialog &dialog)
{
    shownDialogs << QString::fromLatin1(dialog.metaObject()->className());
    // Other dialogs that come up during the start are noted and rejected, so that they cannot hold
    // up the test.
    if (!qobject_cast<OptionsForm *>(&dialog))
        return QDialog::Rejected;
    if (firstStartHost.isEmpty()) {
        child<QPushButton>(dialog, "pushButtonCancel")->click();
        return dialog.result();
    }
    child<QLineEdit>(dialog, "lineEditHost")->setText(firstStartHost);
    child<QLineEdit>(dialog, "lineEditDatabase")->setText(QStringLiteral("rym"));
    child<QLineEdit>(dialog, "lineEditUserName")->setText(QStringLiteral("rymuser"));
    child<QLineEdit>(dialog, "lineEditPassword")->setText(QStringLiteral("secret"));
    child<QPushButton>(dialog, "pushButtonOK")->click();
    return dialog.result();
}

// A failed QCOMPARE or QVERIFY returns from this helper only: the failure is recorded, but the
// caller's loop goes on to the next URL.
void checkInvitation(const QUrl &url)
{
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // A mailto URL carries its recipient in the path, so an empty path means that the user still
    // has to choose one.
    QVERIFY(url.path().isEmpty());
    const QUrlQuery query(url);
    // Full decoding turns %20 into a blank and %0A into a line feed; the split of the body below
    // depends on the latter.
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Relaymo Remote Control"));
    const QStringList body =
        query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).split(QLatin1Char('\n'));
    // Checked before the lines are read, because at(1) on a shorter list would stop the program.
    QCOMPARE(body.size(), 2);
    QCOMPARE(body.at(0), QStringLiteral("Hello,"));
    QVERIFY(body.at(1).startsWith(
        QStringLiteral("Please download the following software to start the remote control tool Relaymo: https://")));
}
} // namespace

// About, the not-installed notice, and the window's actions that open the mail program, the web site, the manual and
// the other subsystems' dialogs.
class TestSmallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void aboutShowsVersion();
    void aboutStoresGeometryOnClose();
    void notInstalledDialogTexts();
    void notInstalledDialogRestoresNormalCursor();
    void showAboutRunsDialog();
    void inviteOpensMailWithoutRecipient();
    void websiteOpensProductSite();
    void manualOpensDocument();
    void handOffTheDesktopRefusesIsReported_data();
    void handOffTheDesktopRefusesIsReported();
    void optionsMenuRunsTheDialog();
    void firstStartSetsUpSqlServer_data();
    void firstStartSetsUpSqlServer();
    void exportManagerRunsTheExportDialog();
    void acceptedImportRefreshesTree();
    void cancelledImportKeepsTree();
};

void TestSmallDialogs::aboutShowsVersion()
{
    TestProfile profile;
    profile.initSettings();
    About about(nullptr);
    QCOMPARE(about.windowTitle(), QStringLiteral("Relaymo Manager - About"));
    // The trailing blank belongs to the expected text.
    QCOMPARE(child<QLabel>(about, "labelVersionContent")->text(), QStringLiteral("7.0.986 "));
    QCOMPARE(child<QLabel>(about, "labelVersion")->text(), QStringLiteral("Version:"));
    QVERIFY(child<QLabel>(about, "labelProduct")->text().contains(QStringLiteral("Relaymo Manager")));
    QCOMPARE(child<QPushButton>(about, "pushButtonClose")->text(), QStringLiteral("&Close"));
    QVERIFY(about.isModal());
    QCOMPARE(about.maximumSize(), QSize(280, 290));
    about.show();
    about.resize(600, 600);
    // The maximum size caps the request: 600 x 600 becomes 280 x 290.
    QCOMPARE(about.size(), QSize(280, 290));
    child<QPushButton>(about, "pushButtonClose")->click();
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestSmallDialogs::aboutStoresGeometryOnClose()
{
    TestProfile profile;
    profile.initSettings();
    {
        // This dialog is destroyed before the next one is built, so the position can reach the
        // second only through what the first stored.
        About about(nullptr);
        about.show();
        about.move(40, 50);
        about.close();
    }
    About again(nullptr);
    again.show();
    QCOMPARE(again.pos(), QPoint(40, 50));
}

void TestSmallDialogs::notInstalledDialogTexts()
{
    TestProfile profile;
    RelaymoNotInstalled dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Not installed"));
    QCOMPARE(child<QLabel>(dialog, "labelDescription")->text(),
             QStringLiteral("Your Relaymo is either to old, or not installed. Please visit our website and download "
                            "an up-to-date version."));
    auto *link = child<QLabel>(dialog, "linkDownload");
    QVERIFY(link->openExternalLinks());
    QVERIFY(link->text().contains(QStringLiteral(">Download Relaymo now</a>")));
    QVERIFY(link->text().contains(QStringLiteral("href=\"https://")));
    // Equal minimum and maximum sizes keep the user from resizing the notice.
    QCOMPARE(dialog.minimumSize(), QSize(300, 139));
    QCOMPARE(dialog.maximumSize(), QSize(300, 139));
    auto *close = child<QPushButton>(dialog, "pushButtonOK");
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    close->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestSmallDialogs::notInstalledDialogRestoresNormalCursor()
{
    TestProfile profile;
    // Override cursors form a stack. One is pushed here and overrideCursor() is null once the
    // stack is empty, so the check below holds only if the dialog's constructor popped it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RelaymoNotInstalled dialog(nullptr);
    QVERIFY(!QApplication::overrideCursor());
    // Without a wait cursor it leaves the cursor alone.
    RelaymoNotInstalled second(nullptr);
    QVERIFY(!QApplication::overrideCursor());
}

void TestSmallDialogs::showAboutRunsDialog()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    shownDialogs.clear();
    ScriptedSeams::answerDialogs(recordAndReject);
    window.showAbout();
    QCOMPARE(shownDialogs, QStringList({"About"}));
}

void TestSmallDialogs::inviteOpensMailWithoutRecipient()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    ScriptedSeams::recordUrls();
    // Three ways to the same invitation: the slot, the toolbar button and the menu action. Each
    // has to open exactly one URL, hence the three expected below.
    window.invitePartner();
    window.form().inviteToolbarButton->click();
    window.form().actionInvitePartner->trigger();

    const QList<QUrl> urls = ScriptedSeams::openedUrls();
    QCOMPARE(urls.size(), 3);
    for (const QUrl &url : urls)
        checkInvitation(url);
    QVERIFY(!QApplication::overrideCursor());
}

void TestSmallDialogs::websiteOpensProductSite()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    ScriptedSeams::recordUrls();
    window.form().actionWebsite->trigger();
    // The whole list is compared, so a second opening of the same address would fail as well.
    QCOMPARE(ScriptedSeams::openedUrls(), QList<QUrl>({QUrl(QStringLiteral("https://www.relaymo.com"))}));
    QVERIFY(!QApplication::overrideCursor());
}

void TestSmallDialogs::manualOpensDocument()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    ScriptedSeams::recordUrls();
    window.goToSupport();
    const QList<QUrl> urls = ScriptedSeams::openedUrls();
    QCOMPARE(urls.size(), 1);
    QVERIFY(urls.first().isLocalFile());
    // Only the file name is compared; the folder the manual lies in is left open.
    QCOMPARE(QFileInfo(urls.first().toLocalFile()).fileName(), QStringLiteral("RYManager_Manual_EN.pdf"));
}

// "entry" picks the action and "named" is the part of the target that the warning must mention.
// The test sends any entry it does not know to the manual, so a row for a new action needs a
// branch there too.
void TestSmallDialogs::handOffTheDesktopRefusesIsReported_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("named");

    QTest::newRow("invitation") << "invite" << "mailto:";
    QTest::newRow("web site") << "website" << "https://www.relaymo.com";
    QTest::newRow("manual") << "manual" << "RYManager_Manual_EN.pdf";
}

void TestSmallDialogs::handOffTheDesktopRefusesIsReported()
{
    QFETCH(QString, entry);
    QFETCH(QString, named);

    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    ScriptedSeams::refuseUrls();
    ScriptedSeams::answerMessageBoxes();
    if (entry == QLatin1String("invite"))
        window.form().actionInvitePartner->trigger();
    else if (entry == QLatin1String("website"))
        window.form().actionWebsite->trigger();
    else
        window.goToSupport();

    // A refused URL is recorded too. One entry shows that the desktop was asked once and not again
    // after the refusal.
    QCOMPARE(ScriptedSeams::openedUrls().size(), 1);
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QVERIFY2(boxes.first().text.contains(named), qPrintable(boxes.first().text));
    QVERIFY(TestProfile::readFile(profile.logFile()).contains(QStringLiteral("[ERROR] - The desktop could not open")));
    QVERIFY(!QApplication::overrideCursor());
}

void TestSmallDialogs::optionsMenuRunsTheDialog()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    shownDialogs.clear();
    ScriptedSeams::answerDialogs(recordAndAccept);
    ScriptedSeams::answerMessageBoxes();
    window.findChild<QAction *>(QStringLiteral("actionOptions"))->trigger();
    QCOMPARE(shownDialogs, QStringList{"OptionsForm"});
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Information);
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Relaymo Manager"));
    QCOMPARE(ScriptedSeams::shownBoxes().first().text,
             QStringLiteral("Please restart Relaymo Manager for the changes to take effect"));

    // Cancelled, and accepted in database-only mode: no restart is asked for.
    ScriptedSeams::answerMessageBoxes();
    ScriptedSeams::answerDialogs(recordAndReject);
    window.showOptions();
    ScriptedSeams::answerDialogs(recordAndAccept);
    window.showOptions(true);
    // The list was not cleared after the first run, so it holds all three: the one from the menu,
    // the rejected one and the one in database-only mode.
    QCOMPARE(shownDialogs, (QStringList{"OptionsForm", "OptionsForm", "OptionsForm"}));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestSmallDialogs::firstStartSetsUpSqlServer_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("set-up cancelled: the program stays on its file") << false;
    QTest::newRow("set-up accepted: SQL Server from now on") << true;
}

// A shared installation's first start: the options run in database-only mode before anything opens the database, and
// only an accepted set-up switches the program to SQL Server.
void TestSmallDialogs::firstStartSetsUpSqlServer()
{
    QFETCH(bool, accept);

    TestProfile profile;
    // The flag has to be in the ini file before initSettings() reads it.
    TestProfile::writeIni(profile.workDir(), {{"showsqlconfig", true}});
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    QVERIFY(AppSettings::isShowOptionsOnStart());
    // A port on which nothing listens: the later connection attempt fails without any server being
    // involved.
    const quint16 closedPort = unusedLocalPort();
    QVERIFY(closedPort != 0);
    firstStartHost = accept ? QStringLiteral(" 127.0.0.1,%1 ").arg(closedPort) : QString();
    shownDialogs.clear();
    ScriptedSeams::answerDialogs(setUpSqlServer);
    ScriptedSeams::answerMessageBoxes();
    {
        RYManager window;
        // value(0) yields an empty string when no dialog came up, so the comparison fails instead
        // of reading past the end of the list.
        QCOMPARE(shownDialogs.value(0), QStringLiteral("OptionsForm"));
        // After a cancel the database is open on the local file. After an accept the program turns
        // to the unreachable server, and no database is open.
        QCOMPARE(DBObjectManager::isInitialized(), !accept);
    }
    // Opened directly, apart from AppSettings, so that the checks see what was written to the
    // profile.
    const QSettings ini(profile.profileDir() + QStringLiteral("/rymanager.ini"), QSettings::IniFormat);
    QCOMPARE(QFileInfo::exists(profile.profileDir() + QStringLiteral("/rymanager.db")), !accept);
    if (!accept) {
        // A cancel leaves no trace of a choice: the key is missing, not merely false.
        QVERIFY(!ini.contains("useSqlServer"));
        QVERIFY(!AppSettings::getUseSqlServer());
        return;
    }
    QCOMPARE(ini.value("useSqlServer").toString(), QStringLiteral("true"));
    QCOMPARE(ini.value("sqlHost").toString(), QStringLiteral("127.0.0.1,%1").arg(closedPort));
    QCOMPARE(ini.value("sqlDatabase").toString(), QStringLiteral("rym"));
    QCOMPARE(ini.value("sqlUser").toString(), QStringLiteral("rymuser"));
    // The password is read back through AppSettings, not as a raw ini value like the others.
    QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("secret"));
    // The window then tried the server it was given, and said that it could not reach it.
    bool databaseError = false;
    // Other boxes may come up during the start as well; one with this title is enough.
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        databaseError = databaseError || box.title == QLatin1String("Database Error");
    QVERIFY(databaseError);
}

void TestSmallDialogs::exportManagerRunsTheExportDialog()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    shownDialogs.clear();
    ScriptedSeams::answerDialogs(recordAndAccept);
    window.exportManager();
    QCOMPARE(shownDialogs, QStringList({"ExportManagerForm"}));
    // Nothing but the slot opens it: the menu entry stays hidden.
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("actionExport_manager"))->isVisible());
}

void TestSmallDialogs::acceptedImportRefreshesTree()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    // Stored behind the window's back after its tree was built, so the partner is in the database
    // but not yet in the tree.
    const int added = storePartner(QStringLiteral("Added elsewhere"), QStringLiteral("4242"));
    QVERIFY(!partnerNode(window.form().tree, added));
    shownDialogs.clear();
    // Nothing is really imported. The dialog's accepted result alone has to make the window reload
    // the tree.
    ScriptedSeams::answerDialogs(recordAndAccept);
    window.showImportDialog();
    QCOMPARE(shownDialogs, QStringList({"ImportConnectionsForm"}));
    QVERIFY(partnerNode(window.form().tree, added));
}

void TestSmallDialogs::cancelledImportKeepsTree()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    RYManager window;
    const int added = storePartner(QStringLiteral("Added elsewhere"), QStringLiteral("4242"));
    shownDialogs.clear();
    ScriptedSeams::answerDialogs(recordAndReject);
    window.showImportDialog();
    QCOMPARE(shownDialogs, QStringList({"ImportConnectionsForm"}));
    // The record is in the database, so its absence here shows that a cancel triggers no reload.
    QVERIFY(!partnerNode(window.form().tree, added));
}

RYM_WINDOW_TEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"

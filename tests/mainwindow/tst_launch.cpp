#include <QtTest>

#include <QAction>
#include <QDialog>
#include <QMenu>

#include <memory>

#include "LaunchFixture.h"
#include "OptionsTab.h"
#include "RYManager.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "TestProfile.h"
#include "WindowTestMain.h"

using namespace LaunchFixture;

namespace
{
// The value expected behind -B for the password "secret". It is written out here and not computed,
// so a changed encoding makes the test fail.
const QString kSecretBase64 = QStringLiteral("cwAAAGUAAABjAAAAcgAAAGUAAAB0AAAAAAAAAA==");

// Class names of the dialogs in the order they opened. The list is shared and grows, so a test
// clears it before use.
QStringList shownDialogs;

// Notes the dialog's actual class and turns it down without touching its widgets.
int recordDialog(QDialog &dialog)
{
    shownDialogs << QString::fromLatin1(dialog.metaObject()->className());
    return QDialog::Rejected;
}

// Both the line that announces a start and the line that reports a failed one contain this text,
// so 0 means that no start was even attempted.
int launchLines(const TestProfile &profile)
{
    return static_cast<int>(TestProfile::readFile(profile.logFile()).count(QStringLiteral("QProcess: ")));
}

// Gives the menu's own action, or null when the partner has no entry.
QAction *favoriteAction(RYManager &window, int partnerId)
{
    for (QAction *action : window.form().menuFavorites->actions()) {
        if (!action->isSeparator() && action->data().toInt() == partnerId)
            return action;
    }
    return nullptr;
}

bool writeGarbage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The length is given because the bytes contain a zero, at which a plain C string would end: 2
    // + 13 + 2 = 17.
    file.write(QByteArray("\x01\x02not a program\x00\x7f", 17));
    file.close();
    // The file stays executable, so the start fails because of its content and not for want of
    // permission.
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Null for a missing node and for a node that holds no partner, such as a group.
Partner *partnerOf(RYTreeWidgetItem *node)
{
    return node ? qobject_cast<Partner *>(node->getDBObject()) : nullptr;
}
} // namespace

// Starting Relaymo on a partner: the argument list the product receives, the log line, and the
// cases in which nothing may be started.
class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    void connectSendsArguments_data();
    void connectSendsArguments();
    void passwordReachesRelaymoAsOneArgument_data();
    void passwordReachesRelaymoAsOneArgument();
    void emptyIdStartsWithoutId();
    void remoteDesktopPartnerStartsNothing();
    void notInstalledShowsDialogInstead();
    void brokenInstallationIsReported_data();
    void brokenInstallationIsReported();
    void favoriteStartsRelaymo();
    void favoriteDeletedMeanwhileDoesNothing();
    void groupSelectedFirstDoesNothing();
    void connectionDataUnread_startsNothingAndSaysWhy_data();
    void connectionDataUnread_startsNothingAndSaysWhy();
};

// Each row pairs a version with the option and the value that must carry the password "secret".
void TestLaunch::connectSendsArguments_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");

    // This row and the next sit on either side of the limit: build 4831 gets -B, build 4830 still
    // gets -P. The third part of the version decides.
    QTest::newRow("build 4831 gets the encoded password") << "7.0.4831" << "-B" << kSecretBase64;
    QTest::newRow("build 4830 gets the clear password") << "7.0.4830" << "-P" << "secret";
    QTest::newRow("later major version, build 5000") << "8.2.5000" << "-B" << kSecretBase64;
    // Where no build number can be read, the password goes in the older form, with -P.
    QTest::newRow("version without build number") << "7.0" << "-P" << "secret";
    QTest::newRow("garbage in the version") << "seven.oh.lots" << "-P" << "secret";
    QTest::newRow("empty version") << "" << "-P" << "secret";
}

void TestLaunch::connectSendsArguments()
{
    QFETCH(QString, version);
    QFETCH(QString, option);
    QFETCH(QString, value);

    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    // Declared after the profile, so it is destroyed before it, while the profile it refers to
    // still exists.
    StandInReaper reaper(profile);
    // The blanks in the ID are deliberate: the program must receive it as "123456789".
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("12 345 6789"), QStringLiteral("secret"));
    DBObjectManager::dispose();
    writeRelaymoVersion(version);

    {
        // The inner block destroys the window before the arguments are checked, so the started
        // process has to outlive it.
        RYManager window;
        QVERIFY(window.isRemoteProgramInstalled());
        RYTreeWidgetItem *node = partnerNode(window.form().tree, id);
        QVERIFY(node);
        window.form().tree->clearSelection();
        node->setSelected(true);
        window.connectPartnerFromTree();
    }

    const QStringList expected = {"-i", "123456789", option, value, "--mode", "remoteControl", "--quality", "1"};
    // The process starts on its own time, so the arguments are read again and again for up to 20
    // seconds. The comparison covers order and number too.
    QTRY_COMPARE_WITH_TIMEOUT(standInArguments(profile), expected, 20000);
    // Relaymo runs on after the Manager's window is gone.
    QCOMPARE(standInProcesses(profile).size(), 1);

    const QString log = TestProfile::readFile(profile.logFile());
    // The log shows one asterisk for each character of the value, so "secret" appears as six of
    // them.
    const QString masked = QString(value.size(), QLatin1Char('*'));
    const QString line = QStringLiteral("[INFO] - QProcess: '%1/Relaymo.app' with parameters '-i 123456789 %2 %3 "
                                        "--mode remoteControl --quality 1'")
                             .arg(profile.home(), option, masked);
    QVERIFY2(log.contains(line), qPrintable(log));
    // Neither form of the password may be in the log, the clear one or the encoded one.
    QVERIFY(!log.contains(QStringLiteral("secret")));
    QVERIFY(!log.contains(kSecretBase64));
    QVERIFY(!log.contains(QStringLiteral("could not be started")));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// Each of these passwords would be split or changed if the arguments were joined into one command
// line and taken apart again, or passed through a shell.
void TestLaunch::passwordReachesRelaymoAsOneArgument_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("quotes and blanks") << "pa ss \"wo\" 'rd'";
    QTest::newRow("leading dash that looks like an option") << "-i 1 --mode vpn";
    // A shell would run "touch x" and leave a file x in the working directory; the test looks for
    // that file.
    QTest::newRow("shell characters") << "$(touch x); `y` | z & *";
    // One character outside the 16-bit range: four bytes in UTF-8 and two units in a QString, so a
    // careless conversion would damage it.
    QTest::newRow("emoji") << QString::fromUtf8("p\xF0\x9F\x98\x80w");
    QTest::newRow("backslashes and percent signs") << "C:\\%PATH%\\";
}

void TestLaunch::passwordReachesRelaymoAsOneArgument()
{
    QFETCH(QString, password);

    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    StandInReaper reaper(profile);
    const int id = storePartner(QStringLiteral("Bert"), QStringLiteral("42"), password);
    DBObjectManager::dispose();
    // With build 4830 the password travels as typed behind -P, so it can be compared directly.
    writeRelaymoVersion(QStringLiteral("7.0.4830"));

    RYManager window;
    // Passes the partner straight to connectPartner(), so the selection in the tree plays no part.
    window.connectPartner(partnerOf(partnerNode(window.form().tree, id)));

    const QStringList expected = {"-i", "42", "-P", password, "--mode", "remoteControl", "--quality", "1"};
    QTRY_COMPARE_WITH_TIMEOUT(standInArguments(profile), expected, 20000);
    QVERIFY(!TestProfile::readFile(profile.logFile()).contains(password));
    // Nothing ran the password through a shell.
    QVERIFY(!QFileInfo::exists(profile.workDir() + QStringLiteral("/x")));
}

void TestLaunch::emptyIdStartsWithoutId()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    StandInReaper reaper(profile);
    const int id = storePartner(QStringLiteral("Nobody"), QString());
    DBObjectManager::dispose();

    RYManager window;
    window.connectPartner(partnerOf(partnerNode(window.form().tree, id)));
    // An empty ID drops -i together with its value, and an empty password drops its option too; no
    // empty argument may be left behind.
    QTRY_COMPARE_WITH_TIMEOUT(standInArguments(profile),
                              QStringList({"--mode", "remoteControl", "--quality", "1"}), 20000);
}

void TestLaunch::remoteDesktopPartnerStartsNothing()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    StandInReaper reaper(profile);
    const int id = storePartner(QStringLiteral("Remote"), QStringLiteral("77"), QStringLiteral("pw"));
    // The flag is set through a separate change and not by storePartner; the check on the loaded
    // partner below proves that it reached the window.
    changeAsOtherUser(id, [](Partner &partner) { partner.rdpData.mainUseRDP = true; });
    DBObjectManager::dispose();

    RYManager window;
    QSignalSpy stored(&window, &RYManager::storeObject);
    Partner *partner = partnerOf(partnerNode(window.form().tree, id));
    QVERIFY(partner);
    QVERIFY(partner->rdpData.mainUseRDP);
    window.connectPartner(partner);

    // The signal is sent even though no program is started, so edits still open in the window can
    // be stored either way.
    QCOMPARE(stored.count(), 1);
    // For a partner set to remote desktop, nothing at all happens on the Relaymo side: no start,
    // no box and no dialog.
    QCOMPARE(launchLines(profile), 0);
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    QCOMPARE(ScriptedSeams::dialogCount(), 0);
}

void TestLaunch::notInstalledShowsDialogInstead()
{
    TestProfile profile;
    profile.initSettings();
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("123"), QStringLiteral("secret"));
    DBObjectManager::dispose();
    shownDialogs.clear();
    // Registered before the window is built, because its constructor already opens the first
    // dialog.
    ScriptedSeams::answerDialogs(recordDialog);

    RYManager window;
    QCOMPARE(shownDialogs, QStringList({"RelaymoNotInstalled"}));
    QVERIFY(!window.isRemoteProgramInstalled());

    QSignalSpy stored(&window, &RYManager::storeObject);
    window.connectPartner(partnerOf(partnerNode(window.form().tree, id)));
    QCOMPARE(stored.count(), 1);
    // Each attempt to connect shows the dialog again; the one at the start does not silence it.
    QCOMPARE(shownDialogs, QStringList({"RelaymoNotInstalled", "RelaymoNotInstalled"}));
    QCOMPARE(launchLines(profile), 0);
}

// Each row names one kind of damage, which the test applies after the window has found the
// program.
void TestLaunch::brokenInstallationIsReported_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("executable missing from the bundle") << "executable";
    QTest::newRow("executable without permission to run") << "permission";
    QTest::newRow("executable replaced by garbage") << "garbage";
    QTest::newRow("bundle removed after the start") << "bundle";
}

void TestLaunch::brokenInstallationIsReported()
{
    QFETCH(QString, damage);

    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    StandInReaper reaper(profile);
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("123"), QStringLiteral("secret"));
    DBObjectManager::dispose();

    RYManager window;
    // The window has to believe in the installation first; otherwise it would show the "not
    // installed" dialog and never try to start.
    QVERIFY(window.isRemoteProgramInstalled());
    const QString bundle = profile.home() + QStringLiteral("/Relaymo.app");
    const QString executable = bundle + QStringLiteral("/Contents/MacOS/Relaymo");
    if (damage == QLatin1String("executable"))
        QVERIFY(QFile::remove(executable));
    else if (damage == QLatin1String("permission"))
        QVERIFY(QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner));
    else if (damage == QLatin1String("garbage"))
        QVERIFY(writeGarbage(executable));
    else
        QVERIFY(QDir(bundle).removeRecursively());

    window.connectPartner(partnerOf(partnerNode(window.form().tree, id)));

    const QString log = TestProfile::readFile(profile.logFile());
    // The path is logged before the attempt and the failure after it. indexOf() gives -1 for a
    // missing line, so the condition below requires both, in this order.
    const qsizetype info = log.indexOf(QStringLiteral("[INFO] - QProcess: '%1'").arg(bundle));
    const qsizetype error = log.indexOf(QStringLiteral("[ERROR] - QProcess: Relaymo.exe could not be started."));
    QVERIFY2(info >= 0 && error > info, qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("secret")));

    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.first().text, QStringLiteral("Relaymo could not be started."));
    // The box names the bundle's path, so the user learns which installation failed.
    QVERIFY2(boxes.first().informativeText.contains(bundle), qPrintable(boxes.first().informativeText));
}

void TestLaunch::favoriteStartsRelaymo()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    StandInReaper reaper(profile);
    const int id = storePartner(QStringLiteral("Fav"), QStringLiteral("999"), QString(), -1, true);
    DBObjectManager::dispose();

    RYManager window;
    QAction *action = favoriteAction(window, id);
    QVERIFY(action);
    action->trigger();
    // Started from the menu, the partner gets the same arguments as from the tree. It has no
    // password, so neither -P nor -B appears.
    QTRY_COMPARE_WITH_TIMEOUT(standInArguments(profile),
                              QStringList({"-i", "999", "--mode", "remoteControl", "--quality", "1"}), 20000);
}

void TestLaunch::favoriteDeletedMeanwhileDoesNothing()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    StandInReaper reaper(profile);
    const int id = storePartner(QStringLiteral("Gone"), QStringLiteral("555"), QString(), -1, true);
    DBObjectManager::dispose();

    RYManager window;
    // The menu was filled before this, so its entry now points to a deleted partner. Choosing it
    // must look the partner up again and stop there.
    deleteAsOtherUser(id);
    QAction *action = favoriteAction(window, id);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(launchLines(profile), 0);
    // The entry stays until the menu is rebuilt.
    QCOMPARE(favoriteAction(window, id), action);
}

void TestLaunch::groupSelectedFirstDoesNothing()
{
    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    StandInReaper reaper(profile);
    const int group = storeGroup(QStringLiteral("Customers"));
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("123"), QString(), group);
    DBObjectManager::dispose();

    RYManager window;
    RYTreeWidgetItem *groupItem = groupNode(window.form().tree, group);
    RYTreeWidgetItem *partnerItem = partnerNode(window.form().tree, id);
    QVERIFY(groupItem && partnerItem);
    window.form().tree->clearSelection();
    groupItem->setSelected(true);
    partnerItem->setSelected(true);
    // Makes sure that the group really comes first, since that is the case this test is about.
    QCOMPARE(window.form().tree->selectedItems().first(), groupItem);
    // A partner is selected as well, but the launch must not skip the group and take the partner
    // behind it.
    window.connectPartnerFromTree();
    QCOMPARE(launchLines(profile), 0);
}

void TestLaunch::connectionDataUnread_startsNothingAndSaysWhy_data()
{
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");

    const QString inUse = QStringLiteral("the database is in use by another user; try again");
    QTest::newRow("chosen in the tree, another user's lock") << false << "lock" << inUse;
    QTest::newRow("chosen from the favorites, another user's lock") << true << "lock" << inUse;
    // Here SQLite's own message is the reason shown, while a lock gets wording meant for the user.
    QTest::newRow("chosen in the tree, the qualities gone")
        << false << "qualities" << "no such table: RelaymoQuality";
}

// A launch needs data that is read from the database at that moment. If the read fails, nothing
// may be started with assumed values, and the box has to give the cause.
void TestLaunch::connectionDataUnread_startsNothingAndSaysWhy()
{
    QFETCH(bool, favorite);
    QFETCH(QString, cause);
    QFETCH(QString, reason);

    TestProfile profile;
    profile.initSettings();
    QVERIFY(profile.installStandIn());
    StandInReaper reaper(profile);
    const int id = storePartner(QStringLiteral("Anna"), QStringLiteral("123"), QString(), -1, true);
    DBObjectManager::dispose();

    RYManager window;
    // The start's selection is handed to the pane before the lock: the launch is the only road under it.
    QTRY_VERIFY(window.form().optionsWidget->shownItem());
    std::unique_ptr<SqliteFile> colleague;
    if (cause == QLatin1String("lock")) {
        // A second connection to the window's own database file, as the lock has to come from
        // someone else.
        colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
        QVERIFY(colleague->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    } else {
        // Renaming the table leaves its rows intact, but a query under the old name now fails with
        // "no such table".
        QVERIFY(run(QStringLiteral("ALTER TABLE RelaymoQuality RENAME TO QualityElsewhere")).isActive());
    }
    // The two roads differ in how they come by the partner, from an ID in the menu or from the
    // tree's record, yet both must end in the same message.
    if (favorite)
        favoriteAction(window, id)->trigger();
    else
        window.connectPartner(partnerOf(partnerNode(window.form().tree, id)));
    // Ends the lock before the checks; in the row without a lock the pointer is null and this does
    // nothing.
    colleague.reset();

    // The fallback mode and quality stand for rows that are not there, not for rows that could not be read.
    QCOMPARE(launchLines(profile), 0);
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.first().text, QStringLiteral("The partner's connection data could not be read: %1. Relaymo was not started.")
                                     .arg(reason));
}

// As the test class is declared in this source file, its moc output has to be included here below
// it.
RYM_WINDOW_TEST_MAIN(TestLaunch)
#include "tst_launch.moc"

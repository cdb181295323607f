#include <QtTest>

#include <memory>

#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>

#include "OptionsTab.h"
#include "PaneEditsFixture.h"
#include "RYManager.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "TreeFixture.h"
#include "WindowFixture.h"
#include "WindowTestMain.h"

// Keys typed while the program waits, as X11 delivers them: a virtual display of its own (Xvfb) and real key presses
// through the X server (xdotool), so that what Qt's platform layer does with a window that a box blocks is part of the
// test. Both programs come with the install script; without them the test fails rather than skips.
namespace
{

// An X server of the test's own, on a display number it chose itself.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted(10000))
            return;
        while (!server.canReadLine() && server.waitForReadyRead(10000)) {
        }
        const QByteArray number = server.readLine().trimmed();
        if (!number.isEmpty())
            display = ':' + number;
    }
    ~VirtualDisplay()
    {
        server.terminate();
        server.waitForFinished(5000);
    }
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // ":N", or empty when the server did not come up.
    QByteArray display;

private:
    QProcess server;
};

// Key presses through the X server while the test's loop goes on: "key F5", "sleep 0.4", ...
void pressAsync(QProcess &xdotool, const QStringList &steps)
{
    QStringList arguments;
    for (const QString &step : steps)
        arguments << step.split(QLatin1Char(' '));
    xdotool.start(QStringLiteral("xdotool"), arguments);
}

} // namespace

class TestTypedAhead : public QObject
{
    Q_OBJECT

private slots:
    void keysTypedDuringTheWait_reachTheirFieldNotTheBox();
};

// F5 stores the pane; another user's write lock holds the store in the program's wait, during which the user types on.
// The box that tells of the lock shows only after those keys reached the program: they neither answer the box unread (a
// space would press its button) nor vanish, but reach the field they were typed into once the box closed.
void TestTypedAhead::keysTypedDuringTheWait_reachTheirFieldNotTheBox()
{
    WindowFixture fixture;
    TreeFixture::build();
    fixture.readyForWindow();
    RYManager window;
    const ClosedAtEnd closed(window);
    showAndActivate(window);
    OptionsTab *pane = typeIntoContactOfAnna(window, QStringLiteral("Mr Smith"));
    QVERIFY(pane);
    Ui_OptionsPartnerClass &editor = pane->form().widgetPartner->form();
    QTRY_COMPARE(QApplication::focusWidget(), editor.lineEditFF1);
    std::unique_ptr<SqliteFile> colleague = refuseTheStore(QStringLiteral("locked"), editor);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Ok});
    // Shown for real and modal, as a person reads it.
    ScriptedSeams::readFor(500);

    QProcess xdotool;
    const int typedAfterMs = TestProfile::kLockWaitMs * 2 / 5;
    pressAsync(xdotool, {QStringLiteral("key F5"), QStringLiteral("sleep %1").arg(typedAfterMs / 1000.0),
                         QStringLiteral("key space x")});
    QVERIFY2(xdotool.waitForStarted(), qPrintable(xdotool.errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(ScriptedSeams::shownBoxes().size(), 1, 10000);
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, kLockedMessage);
    QTRY_COMPARE(xdotool.state(), QProcess::NotRunning);
    QCOMPARE(xdotool.exitCode(), 0);

    QTRY_COMPARE(editor.lineEditFF1->text(), QStringLiteral("Mr Smith x"));
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(pane->tabs()->tabText(pane->tabs()->currentIndex()), QStringLiteral("Common*"));
}

int main(int argc, char **argv)
{
    VirtualDisplay display;
    if (display.display.isEmpty()) {
        fprintf(stderr, "Xvfb did not start; run scripts/install-deps.sh\n");
        return 1;
    }
    qputenv("DISPLAY", display.display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    WatchedApplication app(argc, argv);
    ActionTripwire::arm();
    TestTypedAhead test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_typedahead.moc"

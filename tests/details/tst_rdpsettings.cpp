/*
 * Drives the RDP settings dialog through its child widgets and checks what it shows for a given
 * record and what it writes back. Most tests follow one path: take the default record, change some
 * members, build the dialog on it, act on controls found by object name, press OK or Cancel, then
 * compare the record. The dialog works on the caller's record itself, so each test declares the
 * record before the dialog and reads the stored result from it afterwards. Expected values stand
 * in data tables or literals, and several tables rely on the same index order of the combo boxes
 * and the same order of the experience boxes.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "Partner.h"
#include "RDPSettings.h"
#include "WindowTestMain.h"

namespace
{
// Every member of the record, by name, so that a difference names the member.
QVariantMap members(const sRDPData &d)
{
    // The password takes three entries, its text, its stored text and its unreadable flag, so a
    // change of the stored form shows even when the readable text is the same. A member added to
    // the record needs an entry here, or no comparison will notice it.
    return {
        {"ID", d.ID},
        {"UniqueID", d.UniqueID},
        {"mainUseRDP", d.mainUseRDP},
        {"mainUseConsole", d.mainUseConsole},
        {"mainComputer", d.mainComputer},
        {"mainUser", d.mainUser},
        {"mainPassword", d.mainPassword.text()},
        {"mainDomain", d.mainDomain},
        {"dispRes", d.dispRes},
        {"dispPosX", d.dispPosX},
        {"dispPosY", d.dispPosY},
        {"dispWidth", d.dispWidth},
        {"dispHeight", d.dispHeight},
        {"dispColors", d.dispColors},
        {"dispFullscreen", d.dispFullscreen},
        {"dispCBar", d.dispCBar},
        {"dispSmartSizing", d.dispSmartSizing},
        {"dispRYMAutoSize", d.dispRYMAutoSize},
        {"resAudio", d.resAudio},
        {"resKeyboard", d.resKeyboard},
        {"resPrinter", d.resPrinter},
        {"resClipboard", d.resClipboard},
        {"resSmartCards", d.resSmartCards},
        {"resCOM", d.resCOM},
        {"resPoS", d.resPoS},
        {"resDrives", d.resDrives},
        {"resPnP", d.resPnP},
        {"programFile", d.programFile},
        {"programPath", d.programPath},
        {"expWallpaper", d.expWallpaper},
        {"expFonts", d.expFonts},
        {"expAero", d.expAero},
        {"expWinMoveDraw", d.expWinMoveDraw},
        {"expAnimate", d.expAnimate},
        {"expThemes", d.expThemes},
        {"expBitmapCache", d.expBitmapCache},
        {"expReconnect", d.expReconnect},
        {"advAuthenticationLevel", d.advAuthenticationLevel},
        {"advTSGProfileUsageMethod", d.advTSGProfileUsageMethod},
        {"advTSGUsageMethod", d.advTSGUsageMethod},
        {"advTSGCredentialsSource", d.advTSGCredentialsSource},
        {"advTSGServerName", d.advTSGServerName},
        {"mainPasswordStoredText", d.mainPassword.storedText()},
        {"mainPasswordUnreadable", d.mainPassword.isUnreadable()},
    };
}

// The members whose values differ, as "name: before -> after".
QStringList differences(const sRDPData &before, const sRDPData &after)
{
    // Both maps come from the same function and so have the same keys, which is why walking one of
    // them is enough. An empty result means that the records are equal in all listed members;
    // otherwise the failure output names each one, for example "dispRes: 5 -> 2", in key order.
    const QVariantMap a = members(before);
    const QVariantMap b = members(after);
    QStringList changed;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (it.value() != b.value(it.key()))
            changed << it.key() + QStringLiteral(": ") + it.value().toString() + QStringLiteral(" -> ") +
                           b.value(it.key()).toString();
    }
    return changed;
}

// Hands out the defaults as the application itself loads them, through a temporary partner. The
// record is returned by value, so each test may change its own without affecting another.
sRDPData defaults()
{
    Partner partner;
    partner.rdpLoadDefaults(true);
    return partner.rdpData;
}

// Finds a control at any depth below the dialog by object name and widget type. A control of
// another type counts as missing and gives null, after a warning with its name; most callers use
// the result at once, so that warning is the clue to a renamed control.
template <typename T> T *child(QDialog &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning() << "no control" << name;
    return found;
}

// A choice in a combo box as a person makes it: one key press, which emits activated().
void choose(QComboBox *combo, int index)
{
    {
        // Puts the list on the neighbouring entry with signals blocked, so that the dialog does
        // not react to this preparation. Index 3 starts from 2 and goes Down, while index 0 has no
        // entry above it and starts from 1 with Up. The list therefore needs at least two entries.
        QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index == 0 ? 1 : index - 1);
    }
    // The blocker has gone out of scope by now, so the dialog receives the signals of this step.
    // Because the list was moved away first, even choosing the entry that was already current
    // counts as a real choice.
    QTest::keyClick(combo, index == 0 ? Qt::Key_Up : Qt::Key_Down);
    // A failure here leaves only this helper; the calling test is marked as failed but runs on.
    QCOMPARE(combo->currentIndex(), index);
}

// Clicks the real button, so the dialog's own accept path runs and fills the record. The button is
// looked up by its standard role, which does not depend on the translated caption.
void pressOk(RDPSettings &dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Takes the reject path in the same way; the record must come out of it untouched.
void pressCancel(RDPSettings &dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
}

// The seven experience boxes in the order of the speed table: caching, themes, animation, dragging, composition,
// font smoothing, background.
QString experience(RDPSettings &dialog)
{
    // Builds one character for each box, 'x' for ticked and '-' for not, so "xx-----" means that
    // only caching and themes are on. The order of the names must stay in step with the strings in
    // speedPresets_data() and with the positions read in speedPresets().
    QString marks;
    for (const char *name : {"checkCaching", "checkThemes", "checkAnimation", "checkDragging", "checkAero",
                             "checkFonts", "checkWallpaper"})
        marks += child<QCheckBox>(dialog, name)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
    return marks;
}

// Returns the caption rather than the index, so a failed comparison shows which speed was
// selected.
QString speed(RDPSettings &dialog)
{
    return child<QComboBox>(dialog, "cbNetwork")->currentText();
}
} // namespace

// Qt Test runs each private slot as a test and calls a slot with the suffix _data first to fill
// the table for its namesake, which then runs once per row. The class has no fields, so nothing
// carries over from one test to the next.
class TestRDPSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsShowEveryControlState_data();
    void defaultsShowEveryControlState();
    void formHasItsPagesAndLists();
    void okWithoutChangesWritesAnEqualRecord_data();
    void okWithoutChangesWritesAnEqualRecord();
    void valuesOutsideTheControlsAreBroughtToThem();
    void cancelAfterEditsChangesNothing();
    void derivedSizes_data();
    void derivedSizes();
    void untickingAutoSizeKeepsTheDerivedSize();
    void modeIdToResolution_data();
    void modeIdToResolution();
    void speedPresets_data();
    void speedPresets();
    void boxesSelectTheMatchingSpeed();
    void userDefinedKeepsTheBoxes();
    void devicesAndProgram();
    void gatewayOnLoad_data();
    void gatewayOnLoad();
    void gatewayMappingOnOk_data();
    void gatewayMappingOnOk();
};

// Lists, control by control, what the dialog must show for an unchanged default record. One row
// checks one property, so a wrong default fails under its own name and does not hide the others.
void TestRDPSettings::defaultsShowEveryControlState_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // The row's name is built from control and property, such as "spinPosWidth enabled", and must
    // stay unique to be useful in the output. The expected value must have the property's own
    // type, as it is compared as a QVariant.
    auto row = [](const char *control, const char *property, const QVariant &expected) {
        QTest::addRow("%s %s", control, property) << QString::fromLatin1(control) << QByteArray(property) << expected;
    };
    row("tabWidget", "currentIndex", 0);
    row("sliderResolution", "value", 5);
    row("labelResolution", "text", "Fullscreen");
    // The full-screen step derives its window size from 1280 x 1024: 1280 + 15 = 1295 and 1024 +
    // 35 = 1059. Width and height are locked because automatic sizing is ticked, while the
    // position stays editable.
    row("spinPosWidth", "value", 1295);
    row("spinPosWidth", "enabled", false);
    row("spinPosHeight", "value", 1059);
    row("spinPosHeight", "enabled", false);
    row("spinPosLeft", "value", 10);
    row("spinPosLeft", "enabled", true);
    row("spinPosTop", "value", 10);
    row("spinPosTop", "enabled", true);
    row("cbColors", "currentText", "Best Quality (32 bit)");
    row("checkConnectionBar", "checked", true);
    row("checkRYMAutoSize", "checked", true);
    row("checkRYMStartFullscreen", "checked", true);
    row("checkSmartSizing", "checked", false);
    row("cbSound", "currentText", "Bring to this computer");
    row("cbKeyboard", "currentText", "In fullscreen mode only");
    row("checkPrinters", "checked", true);
    row("checkClipboard", "checked", true);
    row("checkSmartcards", "checked", true);
    row("checkSerial", "checked", false);
    row("checkPoS", "checked", false);
    row("checkDrives", "checked", false);
    // The list shows "*" although its box is unticked, so ticking the box offers all drives at
    // once. The Plug and Play list works the same way.
    row("lineDrives", "text", "*");
    row("lineDrives", "enabled", false);
    row("checkPlugAndPlay", "checked", false);
    row("linePnP", "text", "*");
    row("linePnP", "enabled", false);
    row("checkProgram", "checked", false);
    row("lineProgramFile", "text", "");
    row("lineProgramFile", "enabled", false);
    row("lineProgramPath", "text", "");
    row("lineProgramPath", "enabled", false);
    // Only caching and themes are ticked in the rows below, which is exactly the pattern of this
    // speed.
    row("cbNetwork", "currentText", "Modem (56 Kbps)");
    row("checkCaching", "checked", true);
    row("checkThemes", "checked", true);
    row("checkAnimation", "checked", false);
    row("checkDragging", "checked", false);
    row("checkAero", "checked", false);
    row("checkFonts", "checked", false);
    row("checkWallpaper", "checked", false);
    row("checkReconnect", "checked", true);
    row("cbAuthentication", "currentText", "Show warning if authentication fails");
    row("cbTSGUsage", "currentText", "Automatically determine TS Gateway settings");
    row("cbTSGMethod", "currentText", "Choose later");
    // The gateway details are locked for every usage except manual configuration. The box for
    // local addresses is ticked all the same, and its state still decides the stored usage value
    // when the automatic entry is saved.
    row("cbTSGMethod", "enabled", false);
    row("lineTSGServer", "text", "");
    row("lineTSGServer", "enabled", false);
    row("labelTSGServer", "enabled", false);
    row("labelTSGMethod", "enabled", false);
    row("checkTSGnotlocal", "checked", true);
    row("checkTSGnotlocal", "enabled", false);
}

void TestRDPSettings::defaultsShowEveryControlState()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    sRDPData data = defaults();
    RDPSettings dialog(nullptr, data);
    // Looks for a plain QWidget because the rows name controls of many types. A missing control
    // ends this row here, before the pointer is used.
    QWidget *widget = dialog.findChild<QWidget *>(control);
    QVERIFY(widget);
    // An unknown property name gives an invalid QVariant, which matches no expected value, so a
    // typing error in the table fails rather than passes.
    const QVariant shown = property == "enabled" ? QVariant(widget->isEnabled()) : widget->property(property);
    QCOMPARE(shown, expected);
}

// Pins the fixed parts of the form: page order, list entries, ranges and lengths. Other tests
// choose list entries by index, so an entry that moves would change the meaning of those tests;
// here it fails with the texts in view.
void TestRDPSettings::formHasItsPagesAndLists()
{
    sRDPData data = defaults();
    RDPSettings dialog(nullptr, data);
    QCOMPARE(dialog.metaObject()->className(), "RDPSettings");
    QCOMPARE(dialog.objectName(), QStringLiteral("RDPSettingsClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("RDP Settings"));
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    QStringList pages;
    // Joins object name and caption, so that one comparison covers the order of the pages, their
    // names and their titles.
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName() + QLatin1Char('=') + tabs->tabText(i);
    QCOMPARE(pages, QStringList({"tabDisplay=Display", "tabResources=Local Resources", "tabPrograms=Programs",
                                 "tabExperience=Experience", "tabAdvanced=Advanced"}));

    auto items = [&dialog](const char *name) {
        QStringList texts;
        auto *combo = child<QComboBox>(dialog, name);
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    };
    QCOMPARE(items("cbColors"), QStringList({"256 Colors (8 bit)", "High Color (15 bit)", "High Color (16 bit)",
                                             "True Color (24 bit)", "Best Quality (32 bit)"}));
    QCOMPARE(items("cbSound"), QStringList({"Bring to this computer", "Leave at remote computer", "Do not play"}));
    QCOMPARE(items("cbKeyboard"),
             QStringList({"On the local computer", "On the remote computer", "In fullscreen mode only"}));
    QCOMPARE(items("cbNetwork"), QStringList({"Modem (28,8 Kbps)", "Modem (56 Kbps)", "Broadband (128 Kbps - 1,5 Mbps)",
                                              "LAN (10 Mbps or higher)", "User defined"}));
    QCOMPARE(items("cbAuthentication"),
             QStringList({"Always connect, even if authentication fails", "Don't connect if authentication fails",
                          "Show warning if authentication fails"}));
    QCOMPARE(items("cbTSGUsage"), QStringList({"Don't use TS Gateway", "Automatically determine TS Gateway settings",
                                               "Configure manually"}));
    QCOMPARE(items("cbTSGMethod"), QStringList({"Use Password (NTLM)", "Smartcard", "Choose later"}));

    auto *slider = child<QSlider>(dialog, "sliderResolution");
    QCOMPARE(slider->minimum(), 0);
    // Six steps, 0 to 5: the first five are fixed resolutions and the last is full screen. A
    // record value above 5 is cut to this limit by the slider.
    QCOMPARE(slider->maximum(), 5);
    QCOMPARE(slider->pageStep(), 1);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    for (const char *name : {"spinPosLeft", "spinPosTop"}) {
        auto *spin = child<QSpinBox>(dialog, name);
        // Positions may be negative, and the round trip below uses -1200 for the left edge. Width
        // and height start at 0 instead.
        QCOMPARE(spin->minimum(), -4096);
        QCOMPARE(spin->maximum(), 4096);
        QCOMPARE(spin->singleStep(), 10);
        QCOMPARE(spin->suffix(), QStringLiteral(" px"));
    }
    for (const char *name : {"spinPosWidth", "spinPosHeight"}) {
        auto *spin = child<QSpinBox>(dialog, name);
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 4096);
    }
    for (const char *name : {"lineDrives", "linePnP", "lineProgramFile", "lineProgramPath", "lineTSGServer"})
        QCOMPARE(child<QLineEdit>(dialog, name)->maxLength(), 255);
    // A doubled ampersand appears as a single one on the box; a single one would be taken as the
    // mark for a shortcut key.
    QCOMPARE(child<QCheckBox>(dialog, "checkPlugAndPlay")->text(),
             QStringLiteral("Plug && Play devices  ( '*' for all, or list)"));
    // The reconnect box lies on the experience page, outside the performance group.
    QCOMPARE(child<QCheckBox>(dialog, "checkReconnect")->parentWidget()->objectName(), QStringLiteral("tabExperience"));
}

void TestRDPSettings::okWithoutChangesWritesAnEqualRecord_data()
{
    // The text only selects a branch in the test below. A new row needs a branch of its own there,
    // since a text that matches none tests the plain defaults again.
    QTest::addColumn<QString>("change");
    QTest::newRow("defaults") << "";
    QTest::newRow("defaults with connection texts") << "texts";
    QTest::newRow("clipboard differs from printers") << "clipboard";
    QTest::newRow("window size of its own") << "manual size";
    QTest::newRow("step 2 with its derived size") << "step 2";
    QTest::newRow("drives, devices and a program") << "devices";
    QTest::newRow("LAN experience") << "lan";
    QTest::newRow("user-defined experience") << "user defined";
    QTest::newRow("gateway configured by hand, smart card") << "manual gateway";
    QTest::newRow("gateway configured by hand, every address") << "manual gateway all";
    QTest::newRow("no gateway") << "no gateway";
    QTest::newRow("other choices in every list") << "lists";
}

// Loads a record, presses OK without touching anything and expects every member back as it was.
// This catches a member that is shown but not saved, saved from the wrong control, or altered on
// the way.
void TestRDPSettings::okWithoutChangesWritesAnEqualRecord()
{
    QFETCH(QString, change);
    sRDPData data = defaults();
    if (change == QLatin1String("texts")) {
        // None of these members is edited by the controls used in these tests, so saving must
        // leave them alone, including the stored form of the password.
        data.ID = 12;
        data.mainUseRDP = true;
        data.mainComputer = QStringLiteral("pc01");
        data.mainPassword = QStringLiteral("pw");
    } else if (change == QLatin1String("clipboard")) {
        // Neighbouring boxes get opposite values, off, on, off, on, so a box that is bound to the
        // member of its neighbour shows up as a difference.
        data.resPrinter = false;
        data.resClipboard = true;
        data.resSmartCards = false;
        data.resCOM = true;
    } else if (change == QLatin1String("manual size")) {
        // Step 1 would derive 815 x 635. A size of 700 x 500 is the user's own, so automatic
        // sizing is switched off for it.
        data.dispRYMAutoSize = false;
        data.dispWidth = 700;
        data.dispHeight = 500;
        data.dispPosX = -1200;
        data.dispPosY = 40;
        data.dispRes = 1;
        data.dispFullscreen = false;
        data.dispSmartSizing = true;
    } else if (change == QLatin1String("step 2")) {
        // Automatic sizing stays on here, so the size has to be the one that step 2 derives: 1024
        // + 15 = 1039 and 768 + 35 = 803.
        data.dispRes = 2;
        data.dispWidth = 1039;
        data.dispHeight = 803;
    } else if (change == QLatin1String("devices")) {
        data.resDrives = QStringLiteral("C:;F:;X:;");
        // The blanks around the star must survive, which shows that the list text is stored
        // without trimming.
        data.resPnP = QStringLiteral(" * ");
        data.programFile = QStringLiteral("C:\\Tools\\run.exe");
        data.programPath = QStringLiteral("C:\\Tools");
    } else if (change == QLatin1String("lan")) {
        // Together with caching and themes, which are on by default, this ticks all seven boxes,
        // the pattern of the LAN speed.
        data.expWallpaper = data.expFonts = data.expAero = data.expWinMoveDraw = data.expAnimate = true;
    } else if (change == QLatin1String("user defined")) {
        // No preset leaves caching off, so this record can only be shown as user defined, and the
        // boxes themselves must carry the values through.
        data.expBitmapCache = false;
        data.expFonts = true;
        data.expReconnect = false;
    } else if (change == QLatin1String("manual gateway")) {
        data.advTSGProfileUsageMethod = true;
        // Usage 2 corresponds to a ticked box for local addresses and usage 1, in the next branch,
        // to an unticked one. The two branches also cover credentials 1 for the smart card and 0
        // for the password.
        data.advTSGUsageMethod = 2;
        data.advTSGCredentialsSource = 1;
        data.advTSGServerName = QStringLiteral("gw.example.com");
    } else if (change == QLatin1String("manual gateway all")) {
        data.advTSGProfileUsageMethod = true;
        data.advTSGUsageMethod = 1;
        data.advTSGCredentialsSource = 0;
        data.advTSGServerName = QStringLiteral("gw.example.com");
    } else if (change == QLatin1String("no gateway")) {
        // The credentials source and server name stay at their defaults, because those are the
        // values that saving writes for this entry. Other values would be reset and the round trip
        // would not be equal.
        data.advTSGProfileUsageMethod = true;
        data.advTSGUsageMethod = 0;
    } else if (change == QLatin1String("lists")) {
        data.dispColors = 1;
        data.resAudio = 2;
        data.resKeyboard = 0;
        data.advAuthenticationLevel = 0;
    }
    // Copied before the dialog exists, so a change made while loading is caught as well as one
    // made while saving.
    const sRDPData before = data;
    RDPSettings dialog(nullptr, data);
    pressOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(differences(before, data), QStringList());
}

// Feeds the dialog values that its controls cannot hold. The controls limit them on loading, and
// OK then stores the limited values, even though nothing was edited.
void TestRDPSettings::valuesOutsideTheControlsAreBroughtToThem()
{
    sRDPData data = defaults();
    data.dispRes = 9;
    // With automatic sizing off, the width comes from its spin box, so the -5 below is tested
    // against the box's lower limit of 0 instead of being replaced by a derived size.
    data.dispRYMAutoSize = false;
    data.dispPosX = 9000;
    data.dispWidth = -5;
    // The list has five entries, 0 to 4, so 7 selects none. The index is then -1, and that is what
    // gets stored; the authentication level of -3 ends the same way.
    data.dispColors = 7;
    data.advAuthenticationLevel = -3;
    RDPSettings dialog(nullptr, data);
    QCOMPARE(child<QComboBox>(dialog, "cbColors")->currentIndex(), -1);
    pressOk(dialog);
    QCOMPARE(data.dispRes, 5);
    QCOMPARE(data.dispPosX, 4096);
    QCOMPARE(data.dispWidth, 0);
    QCOMPARE(data.dispColors, -1);
    QCOMPARE(data.advAuthenticationLevel, -1);
}

void TestRDPSettings::cancelAfterEditsChangesNothing()
{
    sRDPData data = defaults();
    // A filled list means that the drives box starts ticked, so the click further down unticks it,
    // an edit that would clear the list if it were saved.
    data.resDrives = QStringLiteral("C:;");
    const sRDPData before = data;
    RDPSettings dialog(nullptr, data);
    // The edits touch all five pages, so a control that writes to the record at once, rather than
    // on OK, shows up as a difference after Cancel.
    child<QSlider>(dialog, "sliderResolution")->setValue(1);
    child<QCheckBox>(dialog, "checkRYMAutoSize")->click();
    child<QSpinBox>(dialog, "spinPosWidth")->setValue(333);
    child<QCheckBox>(dialog, "checkDrives")->click();
    child<QCheckBox>(dialog, "checkProgram")->click();
    child<QLineEdit>(dialog, "lineProgramFile")->setText(QStringLiteral("x.exe"));
    choose(child<QComboBox>(dialog, "cbNetwork"), 3);
    child<QCheckBox>(dialog, "checkReconnect")->click();
    choose(child<QComboBox>(dialog, "cbTSGUsage"), 2);
    child<QLineEdit>(dialog, "lineTSGServer")->setText(QStringLiteral("gw"));
    choose(child<QComboBox>(dialog, "cbColors"), 0);
    pressCancel(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(differences(before, data), QStringList());
}

// Every window size is the resolution plus 15 in width and 35 in height, for instance 800 x 600
// gives 815 x 635. Step 5 has no resolution of its own and takes the size of step 4.
void TestRDPSettings::derivedSizes_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("step 0") << 0 << "640 x 480" << 655 << 515;
    QTest::newRow("step 1") << 1 << "800 x 600" << 815 << 635;
    QTest::newRow("step 2") << 2 << "1024 x 768" << 1039 << 803;
    QTest::newRow("step 3") << 3 << "1152 x 864" << 1167 << 899;
    QTest::newRow("step 4") << 4 << "1280 x 1024" << 1295 << 1059;
    QTest::newRow("step 5") << 5 << "Fullscreen" << 1295 << 1059;
}

void TestRDPSettings::derivedSizes()
{
    QFETCH(int, step);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    sRDPData data = defaults();
    RDPSettings dialog(nullptr, data);
    // A slider sends no change signal when it is set to the value it already has, and the default
    // is 5. Moving it elsewhere first makes sure that the second call triggers the calculation,
    // for step 5 too.
    child<QSlider>(dialog, "sliderResolution")->setValue(step == 5 ? 0 : 5);
    child<QSlider>(dialog, "sliderResolution")->setValue(step);
    QCOMPARE(child<QLabel>(dialog, "labelResolution")->text(), text);
    QCOMPARE(child<QSpinBox>(dialog, "spinPosWidth")->value(), width);
    QCOMPARE(child<QSpinBox>(dialog, "spinPosHeight")->value(), height);
    pressOk(dialog);
    QCOMPARE(data.dispRes, step);
    QCOMPARE(data.dispWidth, width);
    QCOMPARE(data.dispHeight, height);
}

// Once automatic sizing is off, the size becomes the user's own. It starts from the last derived
// value instead of jumping back to an older one, and it no longer follows the slider.
void TestRDPSettings::untickingAutoSizeKeepsTheDerivedSize()
{
    sRDPData data = defaults();
    RDPSettings dialog(nullptr, data);
    child<QSlider>(dialog, "sliderResolution")->setValue(2);
    child<QCheckBox>(dialog, "checkRYMAutoSize")->click();
    auto *width = child<QSpinBox>(dialog, "spinPosWidth");
    auto *height = child<QSpinBox>(dialog, "spinPosHeight");
    QVERIFY(width->isEnabled());
    QVERIFY(height->isEnabled());
    QCOMPARE(width->value(), 1039);
    QCOMPARE(height->value(), 803);
    // Without auto size the slider no longer moves the window size.
    child<QSlider>(dialog, "sliderResolution")->setValue(0);
    QCOMPARE(width->value(), 1039);
    pressOk(dialog);
    QVERIFY(!data.dispRYMAutoSize);
    // Resolution and window size are now independent: the record holds step 0 next to the width
    // derived from step 2, where step 0 would have given 655.
    QCOMPARE(data.dispRes, 0);
    QCOMPARE(data.dispWidth, 1039);
}

// These are the bare resolutions without the 15 and 35 pixels that the window size adds. Every
// mode outside 0 to 4, negative ones included, falls back to 1280 x 1024.
void TestRDPSettings::modeIdToResolution_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("640 x 480") << 0 << 640 << 480;
    QTest::newRow("800 x 600") << 1 << 800 << 600;
    QTest::newRow("1024 x 768") << 2 << 1024 << 768;
    QTest::newRow("1152 x 864") << 3 << 1152 << 864;
    QTest::newRow("1280 x 1024") << 4 << 1280 << 1024;
    QTest::newRow("full screen") << 5 << 1280 << 1024;
    QTest::newRow("beyond the steps") << 17 << 1280 << 1024;
    QTest::newRow("negative") << -1 << 1280 << 1024;
}

void TestRDPSettings::modeIdToResolution()
{
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(int, height);
    // Starting from zero makes an output that was never written fail the comparison.
    int w = 0;
    int h = 0;
    // The cast allows numbers such as 17 and -1 that are not steps of the slider; the function has
    // to give a result for them as well.
    RDPSettings::ModeIdToResolution(static_cast<RDPSettings::eRes>(mode), w, h);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
}

// Each faster speed keeps all boxes of the slower one and adds more, from one box to two, five and
// seven. The marks follow the order used by experience().
void TestRDPSettings::speedPresets_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("boxes");
    // caching, themes, animation, dragging, composition, font smoothing, background
    QTest::newRow("Modem (28,8 Kbps)") << 0 << "x------";
    QTest::newRow("Modem (56 Kbps)") << 1 << "xx-----";
    QTest::newRow("Broadband (128 Kbps - 1,5 Mbps)") << 2 << "xxxxx--";
    QTest::newRow("LAN (10 Mbps or higher)") << 3 << "xxxxxxx";
}

void TestRDPSettings::speedPresets()
{
    QFETCH(int, entry);
    QFETCH(QString, boxes);
    // Runs with the reconnect box on and off, because choosing a speed must leave that box as it
    // was.
    for (const bool reconnect : {true, false}) {
        sRDPData data = defaults();
        data.expReconnect = reconnect;
        // The defaults give "xx-----", the 56 Kbps preset; adding font smoothing gives "xx---x-",
        // which no preset has. So each row starts from user defined and really has to change
        // something.
        data.expFonts = true; // a user-defined start, unlike every preset
        RDPSettings dialog(nullptr, data);
        QCOMPARE(speed(dialog), QStringLiteral("User defined"));
        choose(child<QComboBox>(dialog, "cbNetwork"), entry);
        QCOMPARE(experience(dialog), boxes);
        QCOMPARE(child<QCheckBox>(dialog, "checkReconnect")->isChecked(), reconnect);
        pressOk(dialog);
        // Checks each position of the pattern against its own member, so two boxes saved to each
        // other's members are found even though the dialog looked right.
        QCOMPARE(data.expBitmapCache, boxes.at(0) == QLatin1Char('x'));
        QCOMPARE(data.expThemes, boxes.at(1) == QLatin1Char('x'));
        QCOMPARE(data.expAnimate, boxes.at(2) == QLatin1Char('x'));
        QCOMPARE(data.expWinMoveDraw, boxes.at(3) == QLatin1Char('x'));
        QCOMPARE(data.expAero, boxes.at(4) == QLatin1Char('x'));
        QCOMPARE(data.expFonts, boxes.at(5) == QLatin1Char('x'));
        QCOMPARE(data.expWallpaper, boxes.at(6) == QLatin1Char('x'));
        QCOMPARE(data.expReconnect, reconnect);
    }
}

// Tests the opposite direction to speedPresets(): clicking boxes must update the speed, with a
// preset shown as soon as all seven boxes match it.
void TestRDPSettings::boxesSelectTheMatchingSpeed()
{
    sRDPData data = defaults();
    RDPSettings dialog(nullptr, data);
    choose(child<QComboBox>(dialog, "cbNetwork"), 3);
    QCOMPARE(experience(dialog), QStringLiteral("xxxxxxx"));
    // Leaves "xxxxx-x", one box short of LAN and with the background still on, so neither LAN nor
    // broadband matches.
    child<QCheckBox>(dialog, "checkFonts")->click();
    QCOMPARE(speed(dialog), QStringLiteral("User defined"));
    for (const char *name : {"checkAnimation", "checkDragging", "checkAero", "checkWallpaper"})
        child<QCheckBox>(dialog, name)->click();
    QCOMPARE(experience(dialog), QStringLiteral("xx-----"));
    QCOMPARE(speed(dialog), QStringLiteral("Modem (56 Kbps)"));
    // The reconnect box is not part of the pattern, so the speed must stay as it is.
    child<QCheckBox>(dialog, "checkReconnect")->click();
    QCOMPARE(speed(dialog), QStringLiteral("Modem (56 Kbps)"));
    // Without bitmap caching no preset matches.
    child<QCheckBox>(dialog, "checkThemes")->click();
    QCOMPARE(speed(dialog), QStringLiteral("Modem (28,8 Kbps)"));
    child<QCheckBox>(dialog, "checkCaching")->click();
    QCOMPARE(experience(dialog), QStringLiteral("-------"));
    QCOMPARE(speed(dialog), QStringLiteral("User defined"));
}

// The user-defined entry has no pattern of its own, so choosing it must change no box.
void TestRDPSettings::userDefinedKeepsTheBoxes()
{
    sRDPData data = defaults();
    RDPSettings dialog(nullptr, data);
    choose(child<QComboBox>(dialog, "cbNetwork"), 3);
    child<QCheckBox>(dialog, "checkFonts")->click();
    // From all seven boxes, font smoothing and themes are removed, which leaves "x-xxx-x", a
    // pattern that no preset has.
    child<QCheckBox>(dialog, "checkThemes")->click();
    const QString custom = experience(dialog);
    QCOMPARE(custom, QStringLiteral("x-xxx-x"));
    choose(child<QComboBox>(dialog, "cbNetwork"), 4);
    QCOMPARE(experience(dialog), custom);
    // Work on other pages must not apply a preset again or alter the selected speed.
    child<QSlider>(dialog, "sliderResolution")->setValue(1);
    child<QCheckBox>(dialog, "checkDrives")->click();
    child<QCheckBox>(dialog, "checkRYMAutoSize")->click();
    choose(child<QComboBox>(dialog, "cbTSGUsage"), 2);
    QCOMPARE(experience(dialog), custom);
    QCOMPARE(speed(dialog), QStringLiteral("User defined"));
}

void TestRDPSettings::devicesAndProgram()
{
    sRDPData data = defaults();
    // The Plug and Play list and the program are filled while the drives list keeps its default,
    // so the clicks below tick the first box and untick the other two.
    data.resPnP = QStringLiteral("USB1;");
    data.programPath = QStringLiteral("C:\\Work");
    data.programFile = QStringLiteral("tool.exe");
    RDPSettings dialog(nullptr, data);
    auto *drives = child<QLineEdit>(dialog, "lineDrives");
    child<QCheckBox>(dialog, "checkDrives")->click();
    QVERIFY(drives->isEnabled());
    QCOMPARE(drives->text(), QStringLiteral("*"));
    QCOMPARE(child<QLineEdit>(dialog, "linePnP")->text(), QStringLiteral("USB1;"));
    QVERIFY(child<QLineEdit>(dialog, "linePnP")->isEnabled());
    child<QCheckBox>(dialog, "checkPlugAndPlay")->click();
    QVERIFY(!child<QLineEdit>(dialog, "linePnP")->isEnabled());
    child<QCheckBox>(dialog, "checkProgram")->click();
    QVERIFY(!child<QLineEdit>(dialog, "lineProgramFile")->isEnabled());
    QVERIFY(!child<QLineEdit>(dialog, "lineProgramPath")->isEnabled());
    pressOk(dialog);
    QCOMPARE(data.resDrives, QStringLiteral("*"));
    // An unticked box is stored as an empty list, whatever its line still shows. This is how the
    // record expresses "off", since it has no separate switch for it.
    QCOMPARE(data.resPnP, QString());
    QCOMPARE(data.programFile, QString());
    // Only the program file is cleared when the program is switched off; the working path is kept,
    // although its line is disabled as well.
    QCOMPARE(data.programPath, QStringLiteral("C:\\Work"));
}

// The profile flag decides first: when it is false, the usage is shown as automatic and
// credentials 1 appears as "Choose later", not as "Smartcard". When it is true, usage 0 means no
// gateway and 1 or 2 mean manual configuration. The box for local addresses is ticked only for
// usage 2.
void TestRDPSettings::gatewayOnLoad_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("credentials");
    QTest::addColumn<QString>("usageShown");
    QTest::addColumn<QString>("methodShown");
    QTest::addColumn<bool>("notLocal");
    QTest::addColumn<bool>("controlsEnabled");

    QTest::newRow("determined automatically") << false << 1 << 1 << "Automatically determine TS Gateway settings"
                                              << "Choose later" << false << false;
    QTest::newRow("no gateway") << true << 0 << 0 << "Don't use TS Gateway" << "Choose later" << false << false;
    QTest::newRow("by hand, smart card, every address")
        << true << 1 << 1 << "Configure manually" << "Smartcard" << false << true;
    QTest::newRow("by hand, password, not local")
        << true << 2 << 0 << "Configure manually" << "Use Password (NTLM)" << true << true;
    QTest::newRow("by hand, choose later") << true << 2 << 4 << "Configure manually" << "Choose later" << true << true;
}

void TestRDPSettings::gatewayOnLoad()
{
    QFETCH(bool, profile);
    QFETCH(int, usage);
    QFETCH(int, credentials);
    QFETCH(QString, usageShown);
    QFETCH(QString, methodShown);
    QFETCH(bool, notLocal);
    QFETCH(bool, controlsEnabled);

    sRDPData data = defaults();
    data.advTSGProfileUsageMethod = profile;
    data.advTSGUsageMethod = usage;
    data.advTSGCredentialsSource = credentials;
    data.advTSGServerName = controlsEnabled ? QStringLiteral("gw.example.com") : QString();
    RDPSettings dialog(nullptr, data);
    QCOMPARE(child<QComboBox>(dialog, "cbTSGUsage")->currentText(), usageShown);
    QCOMPARE(child<QComboBox>(dialog, "cbTSGMethod")->currentText(), methodShown);
    QCOMPARE(child<QCheckBox>(dialog, "checkTSGnotlocal")->isChecked(), notLocal);
    // All five controls, the two labels included, must be locked or unlocked together.
    for (const char *name : {"labelTSGServer", "labelTSGMethod", "lineTSGServer", "cbTSGMethod", "checkTSGnotlocal"})
        QCOMPARE(child<QWidget>(dialog, name)->isEnabled(), controlsEnabled);
}

// What each usage entry must store. Only manual configuration keeps the credentials source and
// server; the other entries store 4 and no server. The local box chooses between usage 2 and 1,
// except without a gateway, where the usage is 0 either way. The profile flag is false only for
// the automatic entry.
void TestRDPSettings::gatewayMappingOnOk_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("notLocal");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("credentials");
    QTest::addColumn<QString>("server");

    QTest::newRow("don't use, local box ticked") << 0 << true << true << 0 << 4 << "";
    QTest::newRow("don't use, local box unticked") << 0 << false << true << 0 << 4 << "";
    QTest::newRow("automatic, local box ticked") << 1 << true << false << 2 << 4 << "";
    QTest::newRow("automatic, local box unticked") << 1 << false << false << 1 << 4 << "";
    QTest::newRow("by hand, not local") << 2 << true << true << 2 << 1 << "gw.example.com";
    QTest::newRow("by hand, every address") << 2 << false << true << 1 << 1 << "gw.example.com";
}

void TestRDPSettings::gatewayMappingOnOk()
{
    QFETCH(int, entry);
    QFETCH(bool, notLocal);
    QFETCH(bool, profile);
    QFETCH(int, usage);
    QFETCH(int, credentials);
    QFETCH(QString, server);

    // Starts configured by hand, so that leaving that entry shows what it resets.
    sRDPData data = defaults();
    data.advTSGProfileUsageMethod = true;
    // Sets the local box through the record, because it is locked as soon as the entry is changed
    // away from manual configuration.
    data.advTSGUsageMethod = notLocal ? 2 : 1;
    data.advTSGCredentialsSource = 1;
    data.advTSGServerName = QStringLiteral("gw.example.com");
    RDPSettings dialog(nullptr, data);
    // For entry 2, which is already selected, the helper still produces a real choice, so the rows
    // "by hand" also show that choosing it again keeps the smart card and the server.
    choose(child<QComboBox>(dialog, "cbTSGUsage"), entry);
    if (entry != 2) {
        QCOMPARE(child<QComboBox>(dialog, "cbTSGMethod")->currentText(), QStringLiteral("Choose later"));
        QVERIFY(!child<QLineEdit>(dialog, "lineTSGServer")->isEnabled());
        QVERIFY(!child<QCheckBox>(dialog, "checkTSGnotlocal")->isEnabled());
        // The server name stays shown, but is not stored.
        QCOMPARE(child<QLineEdit>(dialog, "lineTSGServer")->text(), QStringLiteral("gw.example.com"));
    }
    pressOk(dialog);
    QCOMPARE(data.advTSGProfileUsageMethod, profile);
    QCOMPARE(data.advTSGUsageMethod, usage);
    QCOMPARE(data.advTSGCredentialsSource, credentials);
    QCOMPARE(data.advTSGServerName, server);
}

// The include below brings in the generated meta-object code. It is needed because a class with
// Q_OBJECT is defined in this source file, and it must come after the class.
RYM_WINDOW_TEST_MAIN(TestRDPSettings)
#include "tst_rdpsettings.moc"

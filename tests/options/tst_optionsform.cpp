/*
 * Drives the options dialog through its own widgets and checks what reaches the settings file, the
 * database, the message boxes and the log. A typical test writes a profile, builds OptionsForm on
 * it, edits controls found by object name, clicks OK and compares the stored state with the state
 * before. The profile has to come first because the form reads its values while it is constructed.
 * Dialogs, message boxes and file choosers are answered by ScriptedSeams, whose handlers share the
 * two globals typedAdminPassword and openedDialogs with the tests. Two tests look at the bare
 * generated form, and two build the dialog in its database-only mode, before a database exists.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

#include <memory>

#include <sys/mount.h>

#include "AppSettings.h"
#include "MountedTmpfs.h"
#include "OptionsFixture.h"
#include "SetAdminPwdForm.h"
#include "SqliteFile.h"
#include "WindowTestMain.h"

using namespace OptionsFixture;

namespace
{
// The one text expected for a refused number, whichever of the three number fields holds it.
const QString kCheckInput = QStringLiteral("Please check your input.");
// Expected when the database refuses for a reason other than a lock. A lock has a similar text of
// its own that carries the reason, see okUnderTheWriteLock_namesTheLockAndStoresOnTheNextOk.
const QString kDatabaseOptionsNotStored =
    QStringLiteral("The hourly rate, the names of the free fields and the password protection are kept in the "
                   "database, which could not store them: these were not changed. The other options were saved. "
                   "Please see the log file.");

// The admin-password dialog as a user fills it: the password typed twice, then OK.
QString typedAdminPassword;
// Handler for ScriptedSeams::answerDialogs. It reads typedAdminPassword when the dialog opens, so
// a test must set that global before it ticks the protection box.
int typeAdminPassword(QDialog &dialog)
{
    // Another dialog than the expected one is cancelled, so the lookups below do not search it for
    // fields it does not have.
    if (!qobject_cast<SetAdminPwdForm *>(&dialog))
        return QDialog::Rejected;
    // Key events rather than setText, so that the input takes the same way through the fields as a
    // user's typing.
    QTest::keyClicks(edit(dialog, "lineEditProtectionPassword"), typedAdminPassword);
    QTest::keyClicks(edit(dialog, "lineEditProtectionPasswordConfirm"), typedAdminPassword);
    control<QPushButton>(dialog, "pushButtonOK")->click();
    // click() runs directly connected slots before it returns, so the result read here is what the
    // dialog itself decided about the password.
    return dialog.result();
}

// The reason the form inserts into its lock messages. It has no full stop because the sentences
// around it add their own, as in "The currency was not deleted: %1."
const QString kInUse = QStringLiteral("the database is in use by another user; try again");

// Another program's lock on the shared file: BEGIN IMMEDIATE lets others read, BEGIN EXCLUSIVE not even that.
std::unique_ptr<SqliteFile> holdLock(const QString &kind)
{
    // The path comes from the running manager's connection, so the lock lands on the very file
    // that the form uses. It must be a second connection, since SQLite locks do not stand between
    // statements of one connection.
    auto colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
    // The transaction stays open on return, and that open transaction is the lock. If it cannot be
    // started there is only a warning here; the calling test then fails because the message about
    // the lock does not appear.
    if (!colleague->exec(QStringLiteral("BEGIN ") + kind))
        qWarning("the colleague could not take the lock");
    // The caller owns the connection and ends the lock with reset(). That has to happen before the
    // test queries the database itself, or its own query would meet the lock.
    return colleague;
}

// Counts how often SQLite's text for a busy database stands in the log. The tests expect 1: after
// the first refusal the form has to stop instead of running into the same lock once per option.
int waitsInLog(const Profile &profile)
{
    return int(TestProfile::readFile(profile.profile.logFile()).count(QStringLiteral("database is locked")));
}

// Class names of the dialogs opened so far, in order. The list lives as long as the process, so a
// test that compares it clears it first.
QStringList openedDialogs;
// Handler that notes which dialog was opened and cancels it without touching a control.
int cancelDialog(QDialog &dialog)
{
    openedDialogs << QString::fromLatin1(dialog.metaObject()->className());
    return QDialog::Rejected;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. There is no init or cleanup slot, so each test builds its own profile and resets the
// shared globals it depends on.
class TestOptionsForm : public QObject
{
    Q_OBJECT

private slots:
    void formHasEveryControl();
    void formFocusChain();
    void dialogStartsAsBuilt();
    void fillsFromSettings();
    void storesEveryOption();
    void numbersRefused_data();
    void numbersRefused();
    void numbersAccepted_data();
    void numbersAccepted();
    void changedRateRepricesConnections_data();
    void changedRateRepricesConnections();
    void rateUnderCommaLocale_data();
    void rateUnderCommaLocale();
    void failedRepricingChangesNoDatabaseOption();
    void readOnlyDatabaseStoresNothing();
    void protectionNeedsStoredPassword();
    void protectionWithPassword();
    void protectionWhenPasswordNotStored();
    void cancelledPasswordPutsProtectionBack();
    void settingsFileKeysStoredWithoutDatabase_data();
    void settingsFileKeysStoredWithoutDatabase();
    void settingsFileThatCannotBeWritten();
    void unchangedCaptionsFollowTheLanguage();
    void currencies();
    void currencyDeletionUnderTheLock_isToldAndKeepsTheEntry_data();
    void currencyDeletionUnderTheLock_isToldAndKeepsTheEntry();
    void okUnderTheLock_namesTheLockAndStoresNothing();
    void okUnderTheWriteLock_namesTheLockAndStoresOnTheNextOk();
    void openedUnderTheLock_marksWhatItCouldNotReadAndWritesItNotBack();
    void sqliteFileKeptAsStored_data();
    void sqliteFileKeptAsStored();
    void unusableFoldersRefused_data();
    void unusableFoldersRefused();
    void unwritableLoggingFolder_data();
    void unwritableLoggingFolder();
    void buttonsOpenChoosersAndFolders();
    void cancelStoresNothing();
    void databaseOnlyWithEmptyProfile();
    void databaseOnlyNeedsAConnection();
};

// Checks the form as the generated setupUi leaves it, without OptionsForm. Several values differ
// on purpose from dialogStartsAsBuilt: here the title is "Relaymo Manager - Options" and the
// database system is enabled at index 0, there the title is "Options" and the system is disabled
// at index 1.
void TestOptionsForm::formHasEveryControl()
{
    QDialog dialog;
    Ui_OptionsFormClass ui;
    ui.setupUi(&dialog);

    QCOMPARE(dialog.objectName(), QStringLiteral("OptionsFormClass"));
    QCOMPARE(dialog.size(), QSize(525, 548));
    QCOMPARE(dialog.minimumSize(), QSize(525, 548));
    QVERIFY(dialog.isSizeGripEnabled());
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Relaymo Manager - Options"));

    QCOMPARE(ui.tabWidget->minimumSize(), QSize(497, 300));
    QCOMPARE(ui.tabWidget->elideMode(), Qt::ElideNone);
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
    // Object names and titles do not match: tabConnections carries the title "General" and
    // tabGeneral the title "Database". Code that looks a page up by name must go by this list, for
    // example tab_2 for "Protection".
    const QStringList pages = {"tabConnections", "tabGeneral", "tabFreeFields", "tab_2", "tabLogging"};
    const QStringList titles = {"General", "Database", "Free fields", "Protection", "Logging"};
    QCOMPARE(ui.tabWidget->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(ui.tabWidget->widget(i)->objectName(), pages.at(i));
        QCOMPARE(ui.tabWidget->tabText(i), titles.at(i));
    }

    // With autoDefault off on both buttons, neither takes over the default role by getting the
    // focus, so OK remains the default button for Enter.
    QVERIFY(ui.pushButtonOK->isDefault());
    QVERIFY(!ui.pushButtonOK->autoDefault());
    QVERIFY(!ui.pushButtonCancel->autoDefault());
    QCOMPARE(ui.pushButtonOK->text(), QStringLiteral("&OK"));
    QCOMPARE(ui.pushButtonCancel->text(), QStringLiteral("&Cancel"));
    // Compares positions in the button row. OptionsForm turns this order round, which
    // dialogStartsAsBuilt checks.
    QVERIFY(ui.hlOKCancel->indexOf(ui.pushButtonOK) < ui.hlOKCancel->indexOf(ui.pushButtonCancel));

    // Five characters hold "99.99" and "999.9" but not "999.99". That is why the highest rate in
    // numbersAccepted_data is 999.9 although the validator would take 999.99.
    QCOMPARE(ui.lineEditStandardRate->maxLength(), 5);
    QCOMPARE(ui.lineUser->maxLength(), 255);
    QCOMPARE(ui.linePasswordUser->maxLength(), 255);
    // Compared with a fresh QLineEdit instead of a number: the host field must have no limit of
    // its own.
    QCOMPARE(ui.lineEditHost->maxLength(), QLineEdit().maxLength());
    QCOMPARE(ui.lineUser->text(), QStringLiteral("rym"));
    QCOMPARE(ui.lineEditPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(ui.linePasswordUser->echoMode(), QLineEdit::Password);
    QVERIFY(ui.comboBoxCurrency->isEditable());
    // A currency confirmed with Return is inserted into the list by the combo box itself, exactly
    // as typed. The currencies test meets this when it looks for " CHF " with its blanks.
    QCOMPARE(ui.comboBoxCurrency->insertPolicy(), QComboBox::InsertAlphabetically);
    QCOMPARE(ui.comboBoxCurrency->count(), 0);
    QCOMPARE(ui.toolButtonDeleteCurrency->minimumSize(), QSize(70, 23));
    QCOMPARE(ui.toolButtonDeleteCurrency->toolTip(), QStringLiteral("Delete currency"));
    QCOMPARE(ui.pushButtonSetPwd->minimumWidth(), 120);

    // The index is what matters to the other tests: 0 is the server, 1 is the database file.
    QCOMPARE(ui.comboBoxDatabaseSystem->count(), 2);
    QCOMPARE(ui.comboBoxDatabaseSystem->itemText(0), QStringLiteral("Microsoft SQL-Server"));
    QCOMPARE(ui.comboBoxDatabaseSystem->itemText(1), QStringLiteral("Common database file"));
    QCOMPARE(ui.comboBoxDatabaseSystem->currentIndex(), 0);
    QCOMPARE(ui.comboBoxDatabaseSystem->maxVisibleItems(), 5);
    QVERIFY(ui.comboBoxDatabaseSystem->isEnabled());
    // Both frames start at (10, 40) and so lie over each other. The bare form hides neither;
    // OptionsForm has to show one and hide the other to match the database system.
    QCOMPARE(ui.frameSQLiteOptions->geometry(), QRect(10, 40, 481, 101));
    QCOMPARE(ui.frame->geometry(), QRect(10, 40, 481, 421));
    QCOMPARE(ui.frameSQLiteOptions->minimumSize(), QSize(481, 101));
    QCOMPARE(ui.frame->minimumSize(), QSize(481, 421));
    QVERIFY(!ui.frameSQLiteOptions->isHidden());
    QVERIFY(!ui.frame->isHidden());
    QVERIFY(!ui.groupBoxRecordings->isHidden());

    // The two radio buttons exclude each other: clicking the second must clear the first without
    // any code of the dialog.
    QVERIFY(ui.radioButtonCreateNewRYMdb->isChecked());
    QVERIFY(!ui.radioButtonUseexsitingdb->isChecked());
    ui.radioButtonUseexsitingdb->click();
    QVERIFY(!ui.radioButtonCreateNewRYMdb->isChecked());
    // Placeholder that the dialog replaces at run time; databaseOnlyWithEmptyProfile checks the
    // text that takes its place.
    QCOMPARE(ui.labelDBtoInsertName->text(), QStringLiteral("TextLabel"));
    QCOMPARE(ui.labelPutDownDemand->text(),
             QStringLiteral("Please enter the information of your exsiting database below."));

    QCOMPARE(ui.labelImportantInformation->focusPolicy(), Qt::ClickFocus);
    // With openExternalLinks off, a click on the link emits linkActivated with the target "manual"
    // and leaves the opening to the program, instead of handing "manual" to the desktop as an
    // address.
    QVERIFY(!ui.labelImportantInformation->openExternalLinks());
    QCOMPARE(ui.labelImportantInformation->textInteractionFlags(), Qt::LinksAccessibleByMouse);
    QSignalSpy link(ui.labelImportantInformation, &QLabel::linkActivated);
    QVERIFY(ui.labelImportantInformation->text().contains(QLatin1String("href=\"manual\"")));

    // A label's mnemonic moves the focus to its buddy, so a wrong pair would send the key for
    // "&File:" into another field. Of the free fields the first and the last are checked.
    const QList<QPair<QLabel *, QWidget *>> buddies = {
        {ui.labelRate, ui.lineEditStandardRate}, {ui.labelConnectionType, ui.comboBoxType},
        {ui.labelQuality, ui.comboBoxQuality},   {ui.labelDatabase, ui.lineEditSQLite},
        {ui.labelServer, ui.lineEditHost},       {ui.labelDatabaseSQLServer, ui.lineEditDatabase},
        {ui.labelUsername, ui.lineEditUserName}, {ui.labelPassword, ui.lineEditPassword},
        {ui.labelFF1, ui.lineEditFF1},           {ui.labelFF8, ui.lineEditFF8},
    };
    for (const auto &pair : buddies)
        QCOMPARE(pair.first->buddy(), pair.second);
    QCOMPARE(ui.labelDatabase->text(), QStringLiteral("&File:"));
    QCOMPARE(ui.labelServer->text(), QStringLiteral("&Server:"));
    QCOMPARE(ui.labelFF5->text(), QStringLiteral("Field 5:"));
    QCOMPARE(ui.groupBox_4->title(), QStringLiteral("Name your free fields below"));
    QCOMPARE(ui.checkBoxProtectManager->text(), QStringLiteral("Protect Relaymo Manager with password"));
    QCOMPARE(ui.pushButtonBrowseLoggingFolder->text(), QStringLiteral("&Browse..."));
    QCOMPARE(ui.pushButtonOpenLoggingFolder->text(), QStringLiteral("O&pen"));
    // The check runs in a loop, so the box's name is passed along to tell which one failed.
    for (QGroupBox *box : {ui.groupBoxProperties, ui.groupBox_3, ui.groupBox, ui.groupBoxRecordings, ui.groupBox_4,
                           ui.groupBoxLoggingFolder})
        QVERIFY2(box->isFlat(), qPrintable(box->objectName()));
}

// Checks the order in which Tab walks through the controls. setupUi alone sets it, so no profile
// is needed.
void TestOptionsForm::formFocusChain()
{
    QDialog dialog;
    Ui_OptionsFormClass ui;
    ui.setupUi(&dialog);
    // The order runs over the pages as one chain, with OK and Cancel between the database controls
    // and the rate page's fields. A control added to the form does not break the test until its
    // name is listed here.
    const QStringList expected = {"tabWidget",
                                  "lineEditSQLite",
                                  "pushButtonBrowseDatabase",
                                  "labelImportantInformation",
                                  "radioButtonUseexsitingdb",
                                  "radioButtonCreateNewRYMdb",
                                  "lineEditHost",
                                  "lineEditDatabase",
                                  "lineEditUserName",
                                  "lineEditPassword",
                                  "lineUser",
                                  "linePasswordUser",
                                  "checkInsertOldDB",
                                  "buttonTestConnection",
                                  "pushButtonOK",
                                  "pushButtonCancel",
                                  "lineEditMinConTime",
                                  "lineEditInterruptionTime",
                                  "lineEditStandardRate",
                                  "comboBoxCurrency",
                                  "toolButtonDeleteCurrency",
                                  "comboBoxType",
                                  "comboBoxQuality",
                                  "checkRelaymoRecordPath",
                                  "lineEditSessionFolder",
                                  "lineEditFF1",
                                  "lineEditFF2",
                                  "lineEditFF3",
                                  "lineEditFF4",
                                  "lineEditFF5",
                                  "lineEditFF6",
                                  "lineEditFF7",
                                  "lineEditFF8",
                                  "checkBoxProtectManager",
                                  "pushButtonSetPwd",
                                  "checkBoxActivateLogging",
                                  "lineEditLoggingFolder",
                                  "pushButtonBrowseLoggingFolder",
                                  "pushButtonOpenLoggingFolder"};
    QStringList chain;
    QWidget *widget = ui.tabWidget;
    // The focus chain is a ring, so the walk ends when it is back at the tab widget. The condition
    // has to come last: at the start the widget already is the tab widget, and a check at the top
    // would end the loop at once.
    do {
        // The ring also holds labels, frames and Qt's inner child widgets; those not listed are
        // passed over. A listed control that is out of the chain makes the result shorter, and the
        // comparison fails.
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != ui.tabWidget);
    QCOMPARE(chain, expected);
}

// Checks what OptionsForm changes on the generated form when it opens with a working database.
void TestOptionsForm::dialogStartsAsBuilt()
{
    // Must stand before the form, which reads settings and database in its constructor. The second
    // argument false asks for the full dialog; true limits it to the database page.
    Profile profile;
    OptionsForm form(nullptr, false);
    QCOMPARE(form.windowTitle(), QStringLiteral("Options"));
    QVERIFY(control<QGroupBox>(form, "groupBoxRecordings")->isHidden());
    // The button row is a layout and not a widget, so it is looked up with findChild by its name.
    auto *row = form.findChild<QHBoxLayout *>(QStringLiteral("hlOKCancel"));
    QVERIFY(row->indexOf(control<QPushButton>(form, "pushButtonOK")) >
            row->indexOf(control<QPushButton>(form, "pushButtonCancel")));
    auto *system = control<QComboBox>(form, "comboBoxDatabaseSystem");
    // In the full dialog the database system is shown but cannot be changed, and the frame shown
    // below it has to fit: index 1 goes with the file frame.
    QVERIFY(!system->isEnabled());
    QCOMPARE(system->currentIndex(), 1);
    QVERIFY(!control<QFrame>(form, "frameSQLiteOptions")->isHidden());
    QVERIFY(control<QFrame>(form, "frame")->isHidden());
    for (int i = 0; i < 5; ++i)
        QVERIFY(control<QTabWidget>(form, "tabWidget")->isTabEnabled(i));

    // The rate field takes a rate from 0 to 999.99 with at most two decimals, and lets the user type towards one.
    const QValidator *rate = edit(form, "lineEditStandardRate")->validator();
    QVERIFY(rate);
    // QLineEdit refuses a key that would make the text Invalid but lets an Intermediate one
    // through. "1000" can therefore still be typed and is left to the check on OK, while the third
    // decimal of "1.234" does not get into the field by typing.
    const QList<QPair<QString, QValidator::State>> typed = {
        {"999.99", QValidator::Acceptable}, {"0", QValidator::Acceptable},  {".", QValidator::Intermediate},
        {"1000", QValidator::Intermediate}, {"1.234", QValidator::Invalid}, {"-1", QValidator::Invalid}};
    for (const auto &[text, state] : typed) {
        // validate() takes text and position by non-const reference and may change them, so it
        // gets copies.
        QString input = text;
        int position = int(input.size());
        QCOMPARE(rate->validate(input, position), state);
    }
    QVERIFY(qobject_cast<const QIntValidator *>(edit(form, "lineEditMinConTime")->validator()));
    QVERIFY(qobject_cast<const QIntValidator *>(edit(form, "lineEditInterruptionTime")->validator()));
    // The protection button follows the box, the delete button the currency list.
    QVERIFY(!control<QPushButton>(form, "pushButtonSetPwd")->isEnabled());
    // Enabled because the list has entries; the currencies test empties the list and expects the
    // button to go off.
    QVERIFY(control<QToolButton>(form, "toolButtonDeleteCurrency")->isEnabled());
}

// The way from storage into the dialog. The ini keys are handed to Profile; the caption and the
// login flag go through the database, so they are set after Profile and before the form.
void TestOptionsForm::fillsFromSettings()
{
    Profile profile({{"standardRate", "12.5"},
                     {"currency", "USD"},
                     {"standardMode", 3},
                     {"standardQuality", 2},
                     {"mergeDistanceMin", 7},
                     {"minSecForConnectionImport", 42},
                     {"isLoggingActivated", false},
                     {"loggingPath", "/tmp"}});
    AppSettings::setFFDescByType(Partner::FFField7, QStringLiteral("Contract"));
    setUserSetting(QStringLiteral("Manager.UseLogin"), QStringLiteral("true"));

    OptionsForm form(nullptr, false);
    QCOMPARE(edit(form, "lineEditStandardRate")->text(), QStringLiteral("12.5"));
    auto *currency = control<QComboBox>(form, "comboBoxCurrency");
    QCOMPARE(currency->count(), 4);
    QCOMPARE(currency->currentText(), QStringLiteral("USD"));
    QVERIFY(currency->currentData().toInt() > 0);
    auto *type = control<QComboBox>(form, "comboBoxType");
    // The list leaves VPN out and has three entries. The stored mode 3 selects "File transfer", so
    // the key does not hold a zero-based index: index 3 would lie past the end.
    QCOMPARE(type->count(), 3);
    QCOMPARE(type->findText(QStringLiteral("VPN")), -1);
    QCOMPARE(type->currentText(), QStringLiteral("File transfer"));
    QCOMPARE(control<QComboBox>(form, "comboBoxQuality")->currentText(), QStringLiteral("Optimize quality"));
    QCOMPARE(edit(form, "lineEditInterruptionTime")->text(), QStringLiteral("7"));
    QCOMPARE(edit(form, "lineEditMinConTime")->text(), QStringLiteral("42"));
    // Nothing was stored for the first field, so it shows the default caption, while the seventh
    // shows the stored one.
    QCOMPARE(edit(form, "lineEditFF1")->text(), QStringLiteral("Contact"));
    QCOMPARE(edit(form, "lineEditFF7")->text(), QStringLiteral("Contract"));
    QVERIFY(!control<QCheckBox>(form, "checkBoxActivateLogging")->isChecked());
    QCOMPARE(edit(form, "lineEditLoggingFolder")->text(), QStringLiteral("/tmp"));
    // The box reflects the flag from the database, and the password button is enabled together
    // with it.
    QVERIFY(control<QCheckBox>(form, "checkBoxProtectManager")->isChecked());
    QVERIFY(control<QPushButton>(form, "pushButtonSetPwd")->isEnabled());
    // No database file was named in the settings above, and the field shows the full path below
    // the profile folder.
    QCOMPARE(edit(form, "lineEditSQLite")->text(), profile.profile.profileDir() + QStringLiteral("/rymanager.db"));
    // Filling runs no slot: the protection box opened no admin-password dialog.
    QCOMPARE(ScriptedSeams::dialogCount(), 0);
}

// The way back from the dialog into storage: every kind of option is changed once and then read
// from the place where it is kept.
void TestOptionsForm::storesEveryOption()
{
    Profile profile;
    OptionsForm form(nullptr, false);
    // Counts the closings: OK must finish the dialog exactly once.
    QSignalSpy finished(&form, &QDialog::finished);
    // The blanks belong to the case: " 30 " has to be stored as "30", and the same holds for the
    // minimum time and the logging folder below.
    edit(form, "lineEditStandardRate")->setText(QStringLiteral(" 30 "));
    control<QComboBox>(form, "comboBoxCurrency")->setCurrentText(QStringLiteral("USD"));
    control<QComboBox>(form, "comboBoxType")->setCurrentIndex(1);
    control<QComboBox>(form, "comboBoxQuality")->setCurrentIndex(3);
    edit(form, "lineEditInterruptionTime")->setText(QStringLiteral("15"));
    edit(form, "lineEditMinConTime")->setText(QStringLiteral(" 60"));
    edit(form, "lineEditFF2")->setText(QStringLiteral("Firm"));
    control<QCheckBox>(form, "checkBoxActivateLogging")->setChecked(false);
    edit(form, "lineEditLoggingFolder")->setText(QStringLiteral(" ") + profile.profile.home() + QStringLiteral(" "));
    clickOK(form);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(profile.ini("standardRate").toString(), QStringLiteral("30"));
    QCOMPARE(profile.ini("currency").toString(), QStringLiteral("USD"));
    // The stored number is one more than the index chosen: type index 1 becomes 2, quality index 3
    // becomes 4.
    QCOMPARE(profile.ini("standardMode").toInt(), 2);
    QCOMPARE(profile.ini("standardQuality").toInt(), 4);
    QCOMPARE(profile.ini("mergeDistanceMin").toInt(), 15);
    QCOMPARE(profile.ini("minSecForConnectionImport").toInt(), 60);
    QCOMPARE(profile.ini("isLoggingActivated").toString(), QStringLiteral("false"));
    QCOMPARE(profile.ini("loggingPath").toString(), profile.profile.home());
    // Written on OK although nothing on the database page was touched.
    QCOMPARE(profile.ini("useSqlServer").toString(), QStringLiteral("false"));
    // The captions of the free fields are kept in the database, so this one is read through
    // AppSettings and not from the ini file.
    QCOMPARE(AppSettings::getFFDescByType(Partner::FFCompany), QStringLiteral("Firm"));
    // The protection, left as it was, is not written: another user may have changed it meanwhile.
    QVERIFY(!userSetting(QStringLiteral("Manager.UseLogin")).isValid());
    // Nothing is asked or shown on the way.
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// Each row puts one bad text into one field. An empty merge field is not among them: it counts as
// 0, see numbersAccepted_data.
void TestOptionsForm::numbersRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("minimum time empty") << "lineEditMinConTime"
                                        << "";
    QTest::newRow("minimum time blank") << "lineEditMinConTime"
                                        << "  ";
    QTest::newRow("minimum time word") << "lineEditMinConTime"
                                       << "ten";
    QTest::newRow("minimum time negative") << "lineEditMinConTime"
                                           << "-5";
    // A comma groups thousands in en_US, so a locale-aware reading could take this as 1000. The
    // field accepts plain digits.
    QTest::newRow("minimum time grouped") << "lineEditMinConTime"
                                          << "1,000";
    QTest::newRow("minimum time with decimals") << "lineEditMinConTime"
                                                << "1.5";
    QTest::newRow("rate empty") << "lineEditStandardRate"
                                << "";
    QTest::newRow("rate word") << "lineEditStandardRate"
                               << "ten";
    QTest::newRow("rate negative") << "lineEditStandardRate"
                                   << "-10";
    QTest::newRow("rate grouped") << "lineEditStandardRate"
                                  << "1,000";
    // In this locale the comma is no decimal sign. The same text is a good rate under a comma
    // locale, see rateUnderCommaLocale_data.
    QTest::newRow("rate decimal comma in en_US") << "lineEditStandardRate"
                                                 << "12,5";
    // This parses as a finite double, so checking that the text is a number is not enough; the
    // range has to be checked as well.
    QTest::newRow("rate 9e99 would reprice with a huge rate") << "lineEditStandardRate"
                                                              << "9e99";
    QTest::newRow("rate 99999 above the highest rate") << "lineEditStandardRate"
                                                       << "99999";
    // The validator leaves "1000" Intermediate, so typing can produce it and OK has to refuse it.
    QTest::newRow("rate 1000 above the highest rate") << "lineEditStandardRate"
                                                      << "1000";
    // Within the range, but with one decimal more than the two allowed.
    QTest::newRow("rate with three decimals") << "lineEditStandardRate"
                                              << "1.234";
    // The value would be 100 and within the range; it is refused for its notation alone.
    QTest::newRow("rate in exponent notation within the range") << "lineEditStandardRate"
                                                                << "1e2";
    // Only an empty merge field stands for 0. A text that is no number is refused and not turned
    // into 0.
    QTest::newRow("merge word") << "lineEditInterruptionTime"
                                << "ten";
    QTest::newRow("merge negative") << "lineEditInterruptionTime"
                                    << "-1";
    QTest::newRow("merge grouped") << "lineEditInterruptionTime"
                                   << "1,000";
}

// A refused number must stop everything: no option is stored, not even the valid ones, and the
// dialog stays open.
void TestOptionsForm::numbersRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);

    Profile profile({{"standardRate", "10"}, {"minSecForConnectionImport", 5}});
    // One connection of 3600 seconds at 10. If the refused text reached the repricing, this price
    // would move.
    const QList<int> connections = storeConnections({3600}, 10.0);
    // The raw bytes are compared, so that any write to the file shows, including one that stores
    // the same values in another order.
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    // The dialog is shown because its visibility is the proof that it stayed open. result() could
    // not tell: it is 0, the value of Rejected, before the dialog has finished as well.
    form.show();
    // A valid change on another page. It must not be stored while the bad number stands.
    edit(form, "lineEditFF1")->setText(QStringLiteral("Changed"));
    // setText goes past the validator, so texts such as "ten" that typing could not produce still
    // reach the check on OK.
    edit(form, qPrintable(field))->setText(text);
    clickOK(form);

    // One box for the whole OK, with the same text for each field.
    QCOMPARE(boxTexts(), QStringList{kCheckInput});
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Relaymo Manager"));
    QVERIFY(form.isVisible());
    QCOMPARE(profile.iniBytes(), before);
    QCOMPARE(AppSettings::getFFDescByType(Partner::FFContact), QStringLiteral("Contact"));
    QCOMPARE(price(connections.first()), 10.0);
}

void TestOptionsForm::numbersAccepted_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("merge");
    QTest::addColumn<QString>("storedRate");
    QTest::addColumn<int>("storedMinimum");
    QTest::addColumn<int>("storedMerge");

    // An empty merge field is stored as 0, while an empty minimum time or rate is refused in
    // numbersRefused_data.
    QTest::newRow("empty merge is 0") << "10"
                                      << "5"
                                      << ""
                                      << "10" << 5 << 0;
    // Blanks around all three numbers are dropped before the numbers are checked and stored.
    QTest::newRow("blanks trimmed") << " 12.5 "
                                    << " 30 "
                                    << " 2 "
                                    << "12.5" << 30 << 2;
    // Zero is a valid value in all three fields and must not be taken for a missing one.
    QTest::newRow("zero everywhere") << "0"
                                     << "0"
                                     << "0"
                                     << "0" << 0 << 0;
    QTest::newRow("rate with two decimals") << "99.99"
                                            << "1"
                                            << "1"
                                            << "99.99" << 1 << 1;
    // The longest whole-and-decimal text that the field's five characters allow.
    QTest::newRow("highest rate the field holds") << "999.9"
                                                  << "1"
                                                  << "1"
                                                  << "999.9" << 1 << 1;
}

// The counterpart of numbersRefused: the three numbers are stored together in their plain
// notation.
void TestOptionsForm::numbersAccepted()
{
    QFETCH(QString, rate);
    QFETCH(QString, minimum);
    QFETCH(QString, merge);
    QFETCH(QString, storedRate);
    QFETCH(int, storedMinimum);
    QFETCH(int, storedMerge);

    Profile profile;
    OptionsForm form(nullptr, false);
    edit(form, "lineEditStandardRate")->setText(rate);
    edit(form, "lineEditMinConTime")->setText(minimum);
    edit(form, "lineEditInterruptionTime")->setText(merge);
    clickOK(form);

    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(profile.ini("standardRate").toString(), storedRate);
    QCOMPARE(profile.ini("minSecForConnectionImport").toInt(), storedMinimum);
    QCOMPARE(profile.ini("mergeDistanceMin").toInt(), storedMerge);
}

// An expected price of 99 means that the prices set by hand were left alone; any other number is
// the new rate times one hour. Where a row's name speaks of repricing every connection, the
// expected column counts: 99 says that it must not happen.
void TestOptionsForm::changedRateRepricesConnections_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("written");

    QTest::newRow("10 to 20") << "10"
                              << "20" << 20.0 << "20";
    // The rates are compared as numbers: "10.0" equals the stored "10", so nothing is repriced and
    // the file keeps "10".
    QTest::newRow("same number in another notation repriced every connection") << "10"
                                                                               << "10.0" << 99.0 << "10";
    // No repricing, since 12.50 and 12.5 are one rate. The file is still rewritten in the shorter
    // notation.
    QTest::newRow("stored trailing zero, typed without, repriced every connection") << "12.50"
                                                                                    << "12.5" << 99.0 << "12.5";
    // A real change from 10 to 12.5: both connections get the new price, and the trailing zero
    // does not reach the file.
    QTest::newRow("typed trailing zero written without") << "10"
                                                         << "12.50" << 12.5 << "12.5";
    QTest::newRow("unchanged text keeps hand-set prices") << "10"
                                                          << "10" << 99.0 << "10";
    // The blanks are cut off before the comparison, so they do not count as a change.
    QTest::newRow("unchanged text with blanks") << "10"
                                                << " 10 " << 99.0 << "10";
    // A file written under a decimal-comma locale: no number here, so any rate typed replaces it.
    QTest::newRow("stored decimal comma no locale here reads is replaced") << "12,5"
                                                                           << "12.5" << 12.5 << "12.5";
}

// A changed rate recalculates the stored connections, and an unchanged one must keep prices that
// were set by hand.
void TestOptionsForm::changedRateRepricesConnections()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFETCH(QString, written);

    Profile profile({{"standardRate", stored}});
    // Two connections of one hour, priced by hand at 99.
    const QList<int> connections = storeConnections({3600, 3600}, 99.0);
    OptionsForm form(nullptr, false);
    edit(form, "lineEditStandardRate")->setText(typed);
    clickOK(form);

    QCOMPARE(form.result(), int(QDialog::Accepted));
    // One hour costs exactly the rate, so with "20" typed a connection of 3600 seconds goes from
    // 99 to 20.
    QCOMPARE(price(connections.at(0)), expected);
    QCOMPARE(price(connections.at(1)), expected);
    QCOMPARE(profile.ini("standardRate").toString(), written);
    // The repricing runs without asking the user first.
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// Runs as tst_optionsform_comma_locale, under a locale that writes a decimal comma (de_DE): the field shows and
// takes the comma, the settings file gets a point, and the same number in either notation is no change.
void TestOptionsForm::rateUnderCommaLocale_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Typed into the emptied field key by key; empty: the field is left as shown.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("written");

    // The comma is read as the decimal sign, so the price becomes 12.5, and the file gets "12.5"
    // so that it can be read under any locale.
    QTest::newRow("typed comma was written as typed") << "10"
                                                      << "10"
                                                      << "12,5" << 12.5 << "12.5";
    // The stored point is shown as a comma. The display alone is no change, so the prices stay at
    // 99.
    QTest::newRow("stored point shown as typed here") << "12.5"
                                                      << "12,5"
                                                      << "" << 99.0 << "12.5";
    // "12,50" and the stored "12.5" are the same number in two notations: no repricing.
    QTest::newRow("stored point retyped with a comma repriced every connection") << "12.5"
                                                                                 << "12,5"
                                                                                 << "12,50" << 99.0 << "12.5";
    // Under this locale the stored "12,5" is a readable 12.5 and therefore unchanged. Under a
    // point locale the same text is no number, see the last row of
    // changedRateRepricesConnections_data.
    QTest::newRow("stored comma read here, written with a point on OK") << "12,5"
                                                                        << "12,5"
                                                                        << "" << 99.0 << "12.5";
    QTest::newRow("highest rate") << "10"
                                  << "10"
                                  << "999,9" << 999.9 << "999.9";
    // The importer reads a point here too (the C locale after the system locale).
    QTest::newRow("typed point was rewritten as 1,25E on leaving the field") << "10"
                                                                             << "10"
                                                                             << "12.5" << 12.5 << "12.5";
    // In this locale the point is the sign for grouping thousands. The field must neither drop it
    // nor read the text as 125.
    QTest::newRow("typed point with two decimals was rewritten on leaving the field") << "10"
                                                                                      << "10"
                                                                                      << "1.25" << 1.25 << "1.25";
}

void TestOptionsForm::rateUnderCommaLocale()
{
    // The system locale decides here, because the row data is meaningless where the decimal sign
    // is a point.
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
        QSKIP("runs as tst_optionsform_comma_locale, under LC_ALL=de_DE.UTF-8");
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFETCH(QString, written);

    Profile profile({{"standardRate", stored}});
    const QList<int> connections = storeConnections({3600, 3600}, 99.0);
    OptionsForm form(nullptr, false);
    form.show();
    // A widget gets the keyboard focus only in an active window, and the steps below depend on
    // gaining and losing it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit *rate = edit(form, "lineEditStandardRate");
    QCOMPARE(rate->text(), shown);
    // An empty text means that the field is left alone, which tests what was shown and not what
    // was typed.
    if (!typed.isEmpty()) {
        rate->setFocus();
        QTRY_VERIFY(rate->hasFocus());
        // Emptied first, or the keys would be added to the rate already shown.
        rate->clear();
        QTest::keyClicks(rate, typed);
        // Checks that the validator let every key through. A refused key would be missing here,
        // before the field is left.
        QCOMPARE(rate->text(), typed);
        // Leaving the field is where a validator may rewrite what was typed.
        QTest::keyClick(rate, Qt::Key_Tab);
        QVERIFY(!rate->hasFocus());
        QCOMPARE(rate->text(), typed);
    }
    clickOK(form);

    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    // Rows with a typed new rate expect that rate, the others the hand-set 99.
    QCOMPARE(price(connections.at(0)), expected);
    QCOMPARE(price(connections.at(1)), expected);
    QCOMPARE(profile.ini("standardRate").toString(), written);
}

// The rate, the captions and the protection are stored together or not at all, and a failure in
// the middle of the repricing must bring all of them back. The keys that belong to the settings
// file alone are stored regardless.
void TestOptionsForm::failedRepricingChangesNoDatabaseOption()
{
    Profile profile({{"standardRate", "10"}, {"currency", "EUR"}});
    const QList<int> connections = storeConnections({3600, 3600}, 10.0);
    // The second connection cannot be written: the repricing fails half-way.
    MainConnection::run(QStringLiteral("CREATE TRIGGER refusePrice BEFORE UPDATE ON "
                                       "RelaymoConnection WHEN NEW.ID = %1 "
                                       "BEGIN SELECT RAISE(ABORT, 'disk refused'); END")
                            .arg(connections.at(1)));
    // Taken after the setup, so a difference later comes from the form.
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    form.show();
    edit(form, "lineEditStandardRate")->setText(QStringLiteral("20"));
    control<QComboBox>(form, "comboBoxCurrency")->setCurrentText(QStringLiteral("USD"));
    edit(form, "lineEditFF1")->setText(QStringLiteral("Changed"));
    clickOK(form);

    // The trigger's failure is not a lock, so the message is the general one that points to the
    // log file.
    QCOMPARE(boxTexts(), QStringList{kDatabaseOptionsNotStored});
    QVERIFY(form.isVisible());
    // The settings file's own keys are stored; the rate goes with its repricing.
    QVERIFY(profile.iniBytes() != before);
    // Currency and rate both live in the settings file and part here: USD is stored, while the
    // rate stays at 10. A new rate in the file beside prices at the old one would make the next OK
    // see no change and never reprice them.
    QCOMPARE(profile.ini("currency").toString(), QStringLiteral("USD"));
    QCOMPARE(profile.ini("standardRate").toString(), QStringLiteral("10"));
    // The value the program works with must agree with the file.
    QCOMPARE(AppSettings::getStandardRate(), QStringLiteral("10"));
    // The first connection is not covered by the trigger, so its update can succeed before the
    // second one fails. It has to be at 10 again, which needs one transaction around all the
    // prices.
    QCOMPARE(price(connections.at(0)), 10.0);
    QCOMPARE(price(connections.at(1)), 10.0);
    QCOMPARE(AppSettings::getFFDescByType(Partner::FFContact), QStringLiteral("Contact"));
    QVERIFY(!userSetting(QStringLiteral("Manager.UseLogin")).isValid());
}

// In read-only mode every way of writing is tried: adding and deleting a currency, the protection
// box, the password button and OK. None may change anything or open a dialog.
void TestOptionsForm::readOnlyDatabaseStoresNothing()
{
    Profile profile({{"useSqlServer", false}});
    // The mode is a user setting in the database and not a key of the ini file.
    setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("true"));
    const int currencies = MainConnection::rowCount(QStringLiteral("Currency"));
    const QByteArray before = profile.iniBytes();
    // Any dialog that opens would be noted in openedDialogs, which must stay empty.
    ScriptedSeams::answerDialogs(cancelDialog);
    openedDialogs.clear();

    OptionsForm form(nullptr, false);
    form.show();
    auto *currency = control<QComboBox>(form, "comboBoxCurrency");
    currency->setCurrentText(QStringLiteral("CHF"));
    // setCurrentText changes the text without ending the edit, so the signal is emitted here to
    // run the step that would store a new currency.
    emit currency->lineEdit()->editingFinished();
    control<QToolButton>(form, "toolButtonDeleteCurrency")->click();
    // In a writable database this opens the password dialog, see protectionNeedsStoredPassword.
    control<QCheckBox>(form, "checkBoxProtectManager")->setChecked(true);
    control<QPushButton>(form, "pushButtonSetPwd")->click();
    edit(form, "lineEditStandardRate")->setText(QStringLiteral("20"));
    clickOK(form);

    const QString refusal = QStringLiteral("Changes could not be saved because Relaymo Manager is in "
                                           "read-only mode");
    // One box in all, although five steps tried to write.
    QCOMPARE(boxTexts(), QStringList{refusal});
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Warning);
    // The title names the mode; okUnderTheLock_namesTheLockAndStoresNothing checks that a lock
    // does not bring this title up.
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Relaymo Manager (Read-Only)"));
    QVERIFY(form.isVisible());
    QVERIFY(openedDialogs.isEmpty());
    QCOMPARE(MainConnection::rowCount(QStringLiteral("Currency")), currencies);
    QCOMPARE(profile.iniBytes(), before);
    QVERIFY(!userSetting(QStringLiteral("Manager.UseLogin")).isValid());
}

// Ticking the box without a stored password asks for one at once, and cancelling that question
// takes the tick back.
void TestOptionsForm::protectionNeedsStoredPassword()
{
    Profile profile;
    ScriptedSeams::answerDialogs(cancelDialog);
    openedDialogs.clear();
    OptionsForm form(nullptr, false);
    auto *protect = control<QCheckBox>(form, "checkBoxProtectManager");
    // setChecked emits the same signal as a change by the user, so the dialog opens and is
    // cancelled within this call.
    protect->setChecked(true);
    QCOMPARE(openedDialogs, QStringList{"SetAdminPwdForm"});
    QVERIFY(!protect->isChecked());
    QVERIFY(!control<QPushButton>(form, "pushButtonSetPwd")->isEnabled());
    clickOK(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The box is back where it was loaded, so the flag counts as unchanged and no row is written.
    QVERIFY(!userSetting(QStringLiteral("Manager.UseLogin")).isValid());
    // Unchecking opens nothing.
    QCOMPARE(openedDialogs.size(), 1);
}

// The password and the flag are stored at different moments: the digest when the password dialog
// is confirmed, the flag when the options are.
void TestOptionsForm::protectionWithPassword()
{
    Profile profile;
    // Set before the box is ticked, because the handler reads it while setChecked is still
    // running.
    typedAdminPassword = QStringLiteral("secret");
    ScriptedSeams::answerDialogs(typeAdminPassword);
    OptionsForm form(nullptr, false);
    auto *protect = control<QCheckBox>(form, "checkBoxProtectManager");
    protect->setChecked(true);
    QVERIFY(protect->isChecked());
    // Already stored here, before OK on the options, and as a digest instead of the typed text.
    QCOMPARE(userSetting(QStringLiteral("Manager.AdminPwd")).toString(),
             QStringLiteral("5ebe2294ecd0e0f08eab7690d2a6ee69"));
    clickOK(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")).toString(), QStringLiteral("true"));

    // Unchecking later leaves the digest in place.
    OptionsForm again(nullptr, false);
    // Loaded as ticked and now unticked, this is a change, so "false" is written. A box left alone
    // writes no row, as storesEveryOption shows.
    control<QCheckBox>(again, "checkBoxProtectManager")->setChecked(false);
    clickOK(again);
    QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")).toString(), QStringLiteral("false"));
    QCOMPARE(userSetting(QStringLiteral("Manager.AdminPwd")).toString(),
             QStringLiteral("5ebe2294ecd0e0f08eab7690d2a6ee69"));
}

// Protection switched on while no digest is stored would lock everyone out at the next start.
void TestOptionsForm::protectionWhenPasswordNotStored()
{
    Profile profile;
    // The trigger refuses just the row with the digest. Other user settings can still be stored,
    // so a flag written in spite of the failure would be noticed.
    MainConnection::run(QStringLiteral("CREATE TRIGGER refuseDigest BEFORE INSERT ON UserSetting WHEN NEW.Name "
                                       "= "
                                       "'Manager.AdminPwd' BEGIN SELECT RAISE(ABORT, 'disk refused'); END"));
    typedAdminPassword = QStringLiteral("secret");
    ScriptedSeams::answerDialogs(typeAdminPassword);
    {
        // The block destroys the first form before the second case changes the flag behind it.
        OptionsForm form(nullptr, false);
        form.show();
        auto *protect = control<QCheckBox>(form, "checkBoxProtectManager");
        protect->setChecked(true);
        // The password dialog was filled in correctly, yet the box must go back: what counts is
        // that the digest was stored.
        QVERIFY(!protect->isChecked());
        clickOK(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!userSetting(QStringLiteral("Manager.UseLogin")).isValid());
    }
    // The database's own reason, here the trigger's text, is part of the message.
    QCOMPARE(boxTexts(), QStringList{"The administrator password could not be stored: disk refused."});

    // A login flag stored without a digest (another program's write, a damaged row) is not stored again.
    ScriptedSeams::answerMessageBoxes();
    setUserSetting(QStringLiteral("Manager.UseLogin"), QStringLiteral("true"));
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    form.show();
    // The box shows the flag as it is stored; the lack of a digest is found on OK.
    QVERIFY(control<QCheckBox>(form, "checkBoxProtectManager")->isChecked());
    // Nothing was changed on this form, and OK is refused all the same: protection may not be
    // confirmed without a password to log in with.
    clickOK(form);
    QVERIFY(form.isVisible());
    QCOMPARE(boxTexts(), QStringList{"No administrator password is stored. "
                                     "Please set the password before you "
                                     "protect Relaymo Manager with it."});
    QCOMPARE(profile.iniBytes(), before);
}

// Driven with the mouse: a click publishes the box's new state only once its handlers have run.
void TestOptionsForm::cancelledPasswordPutsProtectionBack()
{
    Profile profile;
    ScriptedSeams::answerDialogs(cancelDialog);
    openedDialogs.clear();
    OptionsForm form(nullptr, false);
    form.show();
    // The box is on the page tab_2, which is not the one shown at the start, and a mouse click
    // needs it visible.
    control<QTabWidget>(form, "tabWidget")->setCurrentWidget(control<QWidget>(form, "tab_2"));
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *protect = control<QCheckBox>(form, "checkBoxProtectManager");
    auto *setPassword = control<QPushButton>(form, "pushButtonSetPwd");

    // The second click shows whether the first cancel really cleared the box. Had it stayed ticked
    // underneath, this click would untick it, open no dialog and leave the count at 1.
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(protect, Qt::LeftButton);
        QCOMPARE(openedDialogs.size(), click);
        QVERIFY(!protect->isChecked());
        QVERIFY(!setPassword->isEnabled());
    }
    clickOK(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!userSetting(QStringLiteral("Manager.UseLogin")).isValid());
}

// Currencies are added and deleted in the database at once, so neither OK nor Cancel has a part in
// it.
void TestOptionsForm::currencies()
{
    Profile profile;
    // Counts rows with exactly this value, so a currency stored with blanks or stored twice would
    // show.
    const auto stored = [](const QString &value) {
        return MainConnection::scalar(QStringLiteral("SELECT COUNT(*) FROM Currency WHERE Value = :value"),
                                      {{QStringLiteral(":value"), value}})
            .toInt();
    };
    const int before = MainConnection::rowCount(QStringLiteral("Currency"));
    OptionsForm form(nullptr, false);
    form.show();
    auto *currency = control<QComboBox>(form, "comboBoxCurrency");
    auto *remove = control<QToolButton>(form, "toolButtonDeleteCurrency");
    // Replaces the whole text and confirms it with Return, which ends the edit as for a user.
    const auto type = [&](const QString &text) {
        currency->lineEdit()->selectAll();
        QTest::keyClicks(currency->lineEdit(), text);
        QTest::keyClick(currency->lineEdit(), Qt::Key_Return);
    };

    // Stored without its blanks, while the list keeps the entry as it was typed.
    type(QStringLiteral(" CHF "));
    QCOMPARE(stored(QStringLiteral("CHF")), 1);
    // The trimmed value already exists, so no second row is made.
    type(QStringLiteral("CHF"));
    QCOMPARE(stored(QStringLiteral("CHF")), 1);
    // Blank and empty texts add no row. After four entries the table has grown by one, for CHF.
    type(QStringLiteral("   "));
    type(QString());
    QCOMPARE(MainConnection::rowCount(QStringLiteral("Currency")), before + 1);

    // The typed entry can be removed again in the same opening.
    currency->setCurrentIndex(currency->findText(QStringLiteral(" CHF ")));
    // Makes sure that the entry was found. With index -1 the delete below would test nothing.
    QVERIFY(currency->currentIndex() >= 0);
    // The list entry has blanks and the row has none; the deletion still has to reach the row
    // "CHF".
    remove->click();
    QCOMPARE(stored(QStringLiteral("CHF")), 0);
    currency->setCurrentIndex(currency->findText(QStringLiteral("USD")));
    remove->click();
    QCOMPARE(stored(QStringLiteral("USD")), 0);
    QCOMPARE(currency->findText(QStringLiteral("USD")), -1);

    // Each click must take one entry away, as the loop ends only with an empty list. The next
    // entry then moves to index 0.
    while (currency->count() > 0) {
        currency->setCurrentIndex(0);
        remove->click();
    }
    QVERIFY(!remove->isEnabled());
    // Cancelling the dialog undoes none of it.
    control<QPushButton>(form, "pushButtonCancel")->click();
    QCOMPARE(MainConnection::rowCount(QStringLiteral("Currency")), 0);
}

// Both kinds of lock have to give the same message. The write lock still lets the form read the
// database, the exclusive one does not.
void TestOptionsForm::currencyDeletionUnderTheLock_isToldAndKeepsTheEntry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("another user holds the write lock") << "IMMEDIATE";
    QTest::newRow("another user's lock blocks reading too") << "EXCLUSIVE";
}

void TestOptionsForm::currencyDeletionUnderTheLock_isToldAndKeepsTheEntry()
{
    QFETCH(QString, kind);
    Profile profile;
    OptionsForm form(nullptr, false);
    form.show();
    auto *currency = control<QComboBox>(form, "comboBoxCurrency");
    // Selected before the lock is taken, so that the deletion is the one step that meets it.
    currency->setCurrentIndex(currency->findText(QStringLiteral("USD")));
    QVERIFY(currency->currentIndex() >= 0);

    std::unique_ptr<SqliteFile> colleague = holdLock(kind);
    // click() returns after the deletion was refused and the message answered, so the lock can be
    // released on the next line.
    control<QToolButton>(form, "toolButtonDeleteCurrency")->click();
    // Released before the checks, since under the exclusive lock the count at the end would be
    // refused as well.
    colleague.reset();

    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The currency was not deleted: %1.").arg(kInUse)});
    QCOMPARE(waitsInLog(profile), 1);
    // The entry may leave the list only after its row is gone from the table, so it is still there
    // and still selected.
    QCOMPARE(currency->currentText(), QStringLiteral("USD"));
    QCOMPARE(MainConnection::scalar(QStringLiteral("SELECT COUNT(*) FROM Currency WHERE Value = 'USD'")).toInt(), 1);
}

// An exclusive lock keeps the form from reading the database on OK, so it cannot even learn
// whether it may write. It then stores nothing at all, not even the keys of the settings file.
void TestOptionsForm::okUnderTheLock_namesTheLockAndStoresNothing()
{
    Profile profile;
    OptionsForm form(nullptr, false);
    form.show();
    edit(form, "lineEditStandardRate")->setText(QStringLiteral("20"));
    const QByteArray before = profile.iniBytes();

    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    clickOK(form);
    colleague.reset();

    // A mode that could not be read is no read-only mode.
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The options were not saved: %1.").arg(kInUse)});
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Relaymo Manager"));
    // One wait for the whole OK: the form stops at the first refused read.
    QCOMPARE(waitsInLog(profile), 1);
    QVERIFY(form.isVisible());
    // Unlike under a write lock, the settings file stays untouched down to the byte.
    QCOMPARE(profile.iniBytes(), before);

    // Once the lock is gone, the same OK stores.
    clickOK(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    double rate = 0.0;
    // The function's return value says whether the rate could be read and the number comes back
    // through the pointer, so both are checked.
    QVERIFY(AppSettings::readStandardRate(&rate));
    QCOMPARE(rate, 20.0);
}

// A lock that lets others read: the options are read and checked, and only what the database keeps is refused.
void TestOptionsForm::okUnderTheWriteLock_namesTheLockAndStoresOnTheNextOk()
{
    Profile profile({{"standardRate", "10"}});
    OptionsForm form(nullptr, false);
    form.show();
    edit(form, "lineEditStandardRate")->setText(QStringLiteral("20"));
    edit(form, "lineEditFF1")->setText(QStringLiteral("Contract"));

    // The write lock is refused later than the exclusive one: the form can still read the mode and
    // check its input, and fails only when it writes.
    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("IMMEDIATE"));
    clickOK(form);
    colleague.reset();

    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The hourly rate, the names of the free fields and the password "
                                                    "protection are kept in the database, which could not store "
                                                    "them: %1. These were not changed; the other options were saved.")
                                         .arg(kInUse)});
    // The rate and the caption both need the database, yet the lock is waited for once.
    QCOMPARE(waitsInLog(profile), 1);
    QVERIFY(form.isVisible());
    // The rate is a key of the settings file but belongs to the prices in the database, so it is
    // held back together with them.
    QCOMPARE(profile.ini(QStringLiteral("standardRate")).toString(), QStringLiteral("10"));
    QCOMPARE(AppSettings::getFFDescByType(Partner::FFContact), QStringLiteral("Contact"));

    // What was typed is still in the dialog: the same OK stores it once the lock has gone.
    clickOK(form);
    // The lock left the dialog open with its changes, and a second OK without new input completes
    // them.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(profile.ini(QStringLiteral("standardRate")).toString(), QStringLiteral("20"));
    QCOMPARE(AppSettings::getFFDescByType(Partner::FFContact), QStringLiteral("Contract"));
}

// The constructor meets the lock here. What it could not read is shown as unread and disabled, and
// a later OK must not write those empty controls over the stored values.
void TestOptionsForm::openedUnderTheLock_marksWhatItCouldNotReadAndWritesItNotBack()
{
    Profile profile({{"standardMode", 3}, {"standardQuality", 2}});
    AppSettings::setFFDescByType(Partner::FFField7, QStringLiteral("Contract"));
    // Checked at once, so that a failed setup is not mistaken for a fault of the form further
    // down.
    QVERIFY(AppSettings::setAdminPwdHash(QStringLiteral("secret")));
    setUserSetting(QStringLiteral("Manager.UseLogin"), QStringLiteral("true"));
    // A full copy of the caption table. Comparing it at the end finds added rows as well as
    // changed ones.
    const QList<QStringList> captions =
        SqliteFile::dumpTable(DBObjectManager::current()->getDB(), QStringLiteral("CustomFieldDesc"));
    ScriptedSeams::answerDialogs(cancelDialog);
    openedDialogs.clear();

    // Taken before the form is built, because the reading is done in the constructor.
    std::unique_ptr<SqliteFile> colleague = holdLock(QStringLiteral("EXCLUSIVE"));
    OptionsForm form(nullptr, false);
    // Released before the form is used, so that OK below can write. If unread values were saved,
    // it would show.
    colleague.reset();
    form.show();

    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The options could not be read completely: %1. What could not be "
                                                    "read is marked as such and is not saved.")
                                         .arg(kInUse)});
    QCOMPARE(waitsInLog(profile), 1);
    // One field with only a default caption and one with a stored caption. Both stay empty,
    // because a default shown after a failed read would pass for the real name.
    for (const char *name : {"lineEditFF1", "lineEditFF7"}) {
        QLineEdit *caption = edit(form, name);
        QCOMPARE(caption->text(), QString());
        // The mark is a placeholder and not text, so it cannot be saved as a caption.
        QCOMPARE(caption->placeholderText(), QStringLiteral("could not be read"));
        QVERIFY(!caption->isEnabled());
    }
    for (const char *name : {"comboBoxType", "comboBoxQuality"}) {
        auto *list = control<QComboBox>(form, name);
        // No entry is selected. The first entry would look like the stored choice and would be
        // saved as such.
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(!list->isEnabled());
    }
    auto *protect = control<QCheckBox>(form, "checkBoxProtectManager");
    QVERIFY(!protect->isEnabled());
    QCOMPARE(protect->toolTip(), QStringLiteral("could not be read"));
    // Unticked would say that protection is off: the box says that it was not read.
    QVERIFY(!protect->isChecked());
    QCOMPARE(protect->text(), QStringLiteral("Protect Relaymo Manager with password (could not be read)"));

    // OK after the lock keeps what was not read as it is stored.
    clickOK(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(openedDialogs.isEmpty());
    // The box and the captions are empty on the form, so equality here proves that OK skipped
    // them.
    QCOMPARE(SqliteFile::dumpTable(DBObjectManager::current()->getDB(), QStringLiteral("CustomFieldDesc")), captions);
    QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")).toString(), QStringLiteral("true"));
    // Kept in the settings file, but shown through lists from the database. With no entry selected
    // the stored number has to stay.
    QCOMPARE(profile.ini(QStringLiteral("standardMode")).toInt(), 3);
    QCOMPARE(profile.ini(QStringLiteral("standardQuality")).toInt(), 2);
}

// An invalid QVariant stands for a missing key and QVariant("") for a key with an empty value. A
// null typed text means that the field is not touched.
void TestOptionsForm::sqliteFileKeptAsStored_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("expected");

    // The stored text must survive an OK as it is and must not be turned into a full path.
    QTest::newRow("relative path untouched") << QVariant("data/shared.db") << QString() << QVariant("data/shared.db");
    // A missing key means the default place, and OK must not fix that place by writing it out.
    QTest::newRow("missing key untouched") << QVariant() << QString() << QVariant();
    QTest::newRow("typed relative stays relative") << QVariant() << " data/other.db " << QVariant("data/other.db");
    QTest::newRow("emptied") << QVariant("data/shared.db") << "" << QVariant("");
}

// The path may be written just when the user changed it, and then as typed without the blanks
// around it.
void TestOptionsForm::sqliteFileKeptAsStored()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, typed);
    QFETCH(QVariant, expected);

    // Built by hand instead of with Profile, so that the test alone decides whether the key is in
    // the file.
    TestProfile files;
    // The relative paths in the rows need this folder, or the form would refuse them like those in
    // unusableFoldersRefused_data.
    QVERIFY(QDir(files.profileDir()).mkpath(QStringLiteral("data")));
    QVariantMap ini{{"standardRate", "10"}};
    if (stored.isValid())
        ini.insert(QStringLiteral("sqliteDatabase"), stored);
    TestProfile::writeIni(files.profileDir(), ini);
    files.initSettings();
    ManagerScope scope;
    // Called for its effect, with the result dropped. The database-only tests leave this call out
    // and find no manager initialized.
    DBObjectManager::current();

    OptionsForm form(nullptr, false);
    // The second condition makes sure that the row "emptied" clears the field.
    if (!typed.isNull() || expected == QVariant(""))
        edit(form, "lineEditSQLite")->setText(typed);
    clickOK(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Read with a fresh QSettings from the file, so the missing key is seen as missing and no
    // default of AppSettings hides it.
    const QVariant value =
        QSettings(files.profileDir() + QStringLiteral("/rymanager.ini"), QSettings::IniFormat).value("sqliteDatabase");
    // Validity is compared on its own because toString() gives an empty text for a missing key as
    // well as for an empty one.
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(value.toString(), expected.toString());
}

void TestOptionsForm::unusableFoldersRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("database in a missing folder") << "lineEditSQLite"
                                                  << "/nowhere/at/all/my.db"
                                                  << "The database file cannot be created or opened at this "
                                                     "place:\n/nowhere/at/all/my.db\nPlease choose a "
                                                     "folder that exists and that you may write to.";
    // A file takes the place of the folder, so nothing can be created below it.
    QTest::newRow("database under a file") << "lineEditSQLite"
                                           << "/etc/hostname/my.db"
                                           << "The database file cannot be created or opened at this "
                                              "place:\n/etc/hostname/my.db\nPlease choose a "
                                              "folder that exists and that you may write to.";
    // The path exists, but it is a folder and cannot be opened as a database.
    QTest::newRow("database is a folder") << "lineEditSQLite"
                                          << "/tmp"
                                          << "The database file cannot be created or opened at this "
                                             "place:\n/tmp\nPlease choose a folder that exists "
                                             "and that you may write to.";
    // The message shows the path without the blanks, the same form in which it is checked.
    QTest::newRow("missing logging folder") << "lineEditLoggingFolder"
                                            << " /nowhere/logs "
                                            << "The logging folder does not exist:\n/nowhere/logs";
}

// A folder that cannot be used is found before anything is written, so the settings file has to
// stay the same byte for byte.
void TestOptionsForm::unusableFoldersRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);

    Profile profile({{"standardRate", "10"}});
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    form.show();
    edit(form, qPrintable(field))->setText(text);
    clickOK(form);
    QCOMPARE(boxTexts(), QStringList{message});
    QVERIFY(form.isVisible());
    QCOMPARE(profile.iniBytes(), before);
}

void TestOptionsForm::buttonsOpenChoosersAndFolders()
{
    Profile profile;
    // The answers are used up in order: a file, an empty text for a cancelled chooser, and a
    // folder.
    ScriptedSeams::answerChoosers({QStringLiteral("/data/shared.db"), QString(), QStringLiteral("/var/log/rym")});
    ScriptedSeams::recordUrls();
    OptionsForm form(nullptr, false);
    auto *browse = control<QPushButton>(form, "pushButtonBrowseDatabase");
    browse->click();
    QCOMPARE(edit(form, "lineEditSQLite")->text(), QStringLiteral("/data/shared.db"));
    // This chooser is cancelled, and the path chosen before must stay in the field.
    browse->click();
    QCOMPARE(edit(form, "lineEditSQLite")->text(), QStringLiteral("/data/shared.db"));
    control<QPushButton>(form, "pushButtonBrowseLoggingFolder")->click();
    QCOMPARE(edit(form, "lineEditLoggingFolder")->text(), QStringLiteral("/var/log/rym"));
    // The cancelled chooser counts too, so there are three captions for two new texts.
    QCOMPARE(ScriptedSeams::chooserCaptions(),
             (QStringList{"Open database file", "Open database file", "Open logging folder"}));

    edit(form, "lineEditLoggingFolder")->setText(QStringLiteral(" /tmp/logs "));
    // Opens the folder that stands in the field, without its blanks, although it was not saved
    // yet.
    control<QPushButton>(form, "pushButtonOpenLoggingFolder")->click();
    QCOMPARE(ScriptedSeams::openedUrls(), QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/logs"))});
}

// Cancel drops changes of both kinds, in the settings file and in the database. Currencies are the
// exception, see the currencies test.
void TestOptionsForm::cancelStoresNothing()
{
    Profile profile({{"standardRate", "10"}});
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    form.show();
    edit(form, "lineEditStandardRate")->setText(QStringLiteral("20"));
    edit(form, "lineEditFF1")->setText(QStringLiteral("Changed"));
    control<QPushButton>(form, "pushButtonCancel")->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(profile.iniBytes(), before);
    QCOMPARE(AppSettings::getFFDescByType(Partner::FFContact), QStringLiteral("Contact"));
}

void TestOptionsForm::unwritableLoggingFolder_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("activated");
    QTest::addColumn<bool>("refused");

    QTest::newRow("log name taken by a folder") << "log name taken" << true << true;
    QTest::newRow("read-only filesystem") << "read-only" << true << true;
    // The same folder as in the first row, but with logging off it is not refused and gets stored.
    QTest::newRow("unwritable folder, logging off") << "log name taken" << false << false;
}

// Checks whether the log file could really be written, which is more than asking whether the
// folder exists.
void TestOptionsForm::unwritableLoggingFolder()
{
    QFETCH(QString, problem);
    QFETCH(bool, activated);
    QFETCH(bool, refused);

    Profile profile({{"standardRate", "10"}});
    const QString folder = profile.profile.home() + QStringLiteral("/logs");
    // A folder with the log file's name stops the opening of the file for every user. Permission
    // bits would not do, since they do not hold back root.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/rymanager.log")));
    // Declared outside the branch so that the mount lasts until the end of the test.
    std::unique_ptr<MountedTmpfs> readOnly;
    if (problem == QLatin1String("read-only")) {
        // The read-only row starts without the taken name, so that the filesystem is the one
        // obstacle.
        QVERIFY(QDir(folder).rmdir(QStringLiteral("rymanager.log")));
        readOnly = std::make_unique<MountedTmpfs>(folder, "size=64k", MS_RDONLY);
        if (!readOnly->isMounted())
            QSKIP("no filesystem can be mounted here (needs root)");
    }
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    form.show();
    control<QCheckBox>(form, "checkBoxActivateLogging")->setChecked(activated);
    edit(form, "lineEditLoggingFolder")->setText(folder);
    clickOK(form);

    if (refused) {
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("The log file cannot be written in this folder:\n%1\nPlease "
                                                        "choose a folder that you may write to.")
                                             .arg(folder)});
        QVERIFY(form.isVisible());
        // The dialog turns to the page with the field at fault, which need not be the page the
        // user was on.
        QCOMPARE(control<QTabWidget>(form, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabLogging"));
        QCOMPARE(profile.iniBytes(), before);
    } else {
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(profile.ini("loggingPath").toString(), folder);
    }
    // Trying the folder must leave no log file behind, in the refused rows and the accepted one
    // alike.
    QVERIFY(!QFileInfo(folder + QStringLiteral("/rymanager.log")).isFile());
}

// A moved database file or a mistyped server must not keep the user from mending the configuration.
void TestOptionsForm::settingsFileKeysStoredWithoutDatabase_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("accepted");

    // Nothing in this row needs the database, so OK succeeds without it.
    QTest::newRow("only settings-file keys changed") << "10" << true;
    // A new rate must not be stored without repricing the connections, and these cannot be
    // reached.
    QTest::newRow("changed rate waits for the database") << "20" << false;
}

// The dialog has to work when the configured database cannot be opened, since it is the place to
// correct the path.
void TestOptionsForm::settingsFileKeysStoredWithoutDatabase()
{
    QFETCH(QString, rate);
    QFETCH(bool, accepted);

    TestProfile files;
    const QString moved = files.home() + QStringLiteral("/moved/away/rymanager.db");
    TestProfile::writeIni(files.profileDir(),
                          {{"sqliteDatabase", moved}, {"standardRate", "10"}, {"standardMode", 3}, {"currency", "EUR"}});
    files.initSettings();
    ManagerScope scope;
    DBObjectManager::current();
    // Makes sure that the setup did what it should: the folder of the configured file does not
    // exist, so no database was opened.
    QVERIFY(!DBObjectManager::isInitialized());
    // Starts a new record of message boxes, so that the comparisons below see just those of the
    // form.
    ScriptedSeams::answerMessageBoxes();

    // The file does not exist yet, but its folder does, which is enough for the check of the path.
    const QString found = files.home() + QStringLiteral("/found.db");
    OptionsForm form(nullptr, false);
    form.show();
    edit(form, "lineEditSQLite")->setText(found);
    control<QComboBox>(form, "comboBoxCurrency")->setCurrentText(QStringLiteral("USD"));
    edit(form, "lineEditStandardRate")->setText(rate);
    clickOK(form);

    const QSettings ini(files.profileDir() + QStringLiteral("/rymanager.ini"), QSettings::IniFormat);
    // Stored in both rows: even when OK is refused for the rate, the corrected path is in the file
    // for the next start.
    QCOMPARE(ini.value("sqliteDatabase").toString(), found);
    QCOMPARE(ini.value("currency").toString(), QStringLiteral("USD"));
    // 10 in both rows. In the first nothing changed, in the second the typed 20 was held back.
    QCOMPARE(ini.value("standardRate").toString(), QStringLiteral("10"));
    // The connection types come from the database: without it the stored choice stays.
    QCOMPARE(ini.value("standardMode").toInt(), 3);
    if (accepted) {
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    } else {
        QVERIFY(form.isVisible());
        QCOMPARE(boxTexts(), QStringList{kDatabaseOptionsNotStored});
    }
}

// A full disk under the profile: nothing may be reported as saved, and nothing repriced at a rate the file
// does not hold.
void TestOptionsForm::settingsFileThatCannotBeWritten()
{
    TestProfile files;
    QVERIFY(QDir().mkpath(files.profileDir()));
    // The database lies outside the small disk and stays writable. If prices are left alone, it is
    // because the settings failed and not because the database did.
    QVERIFY(QDir().mkpath(files.home() + QStringLiteral("/data")));
    // Mounted over the profile folder, which therefore has to exist by now. Anything written there
    // earlier would be hidden.
    MountedTmpfs disk(files.profileDir(), "size=64k");
    if (!disk.isMounted())
        QSKIP("no filesystem can be mounted here (needs root)");
    TestProfile::writeIni(files.profileDir(), {{"standardRate", "10"},
                                               {"currency", "EUR"},
                                               {"sqliteDatabase", files.home() + QStringLiteral("/data/rym.db")}});
    files.initSettings();
    ManagerScope scope;
    DBObjectManager::current();
    // Stored while there is still room, at the rate the settings file holds.
    const QList<int> connections = storeConnections({3600}, 10.0);
    const QString iniPath = files.profileDir() + QStringLiteral("/rymanager.ini");
    const QByteArray before = TestProfile::readFile(iniPath).toUtf8();
    // Filled last, after the settings and the database were set up, so that the first write to
    // fail is the one on OK.
    disk.fill();

    OptionsForm form(nullptr, false);
    form.show();
    edit(form, "lineEditStandardRate")->setText(QStringLiteral("20"));
    control<QComboBox>(form, "comboBoxCurrency")->setCurrentText(QStringLiteral("USD"));
    edit(form, "lineEditFF1")->setText(QStringLiteral("Changed"));
    clickOK(form);

    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The settings file cannot be written:\n%1\nThe options were not "
                                                    "saved and no price was recalculated. Please check the free disk "
                                                    "space and try again.")
                                         .arg(iniPath)});
    QVERIFY(form.isVisible());
    // A failed write must not leave a shortened or empty file in place of the old one.
    QCOMPARE(TestProfile::readFile(iniPath).toUtf8(), before);
    // The settings are written before any price is touched, so the price of the one connection is
    // still 10.
    QCOMPARE(price(connections.first()), 10.0);
    QCOMPARE(AppSettings::getFFDescByType(Partner::FFContact), QStringLiteral("Contact"));
    // The program goes on with what the file holds.
    QCOMPARE(AppSettings::getStandardRate(), QStringLiteral("10"));
    QCOMPARE(AppSettings::getStandardCurrency(), QStringLiteral("EUR"));
}

// A caption left as shown is not written, so that a colleague working in another language sees it in hers.
void TestOptionsForm::unchangedCaptionsFollowTheLanguage()
{
    Profile profile;
    AppSettings::setFFDescByType(Partner::FFField7, QStringLiteral("Contract"));
    OptionsForm form(nullptr, false);
    // A real change: this caption is stored as text and stays "Firm" in every language.
    edit(form, "lineEditFF2")->setText(QStringLiteral("Firm"));
    // Set back to its default, a caption follows the language again.
    edit(form, "lineEditFF7")->setText(QStringLiteral("Free field 7"));
    clickOK(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/RYManager/Resources/translations/rymanager_de.qm")));
    // Installed after the form has stored its captions. The defaults are translated when they are
    // asked for, so "Contact" now has to come back as "Kontakt".
    QCoreApplication::installTranslator(&german);
    const QString contact = AppSettings::getFFDescByType(Partner::FFContact);
    const QString field7 = AppSettings::getFFDescByType(Partner::FFField7);
    const QString company = AppSettings::getFFDescByType(Partner::FFCompany);
    // The texts were fetched into variables first, so the comparisons run with the translator
    // taken out again.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(contact, QStringLiteral("Kontakt"));
    QCOMPARE(field7, QStringLiteral("Freies Feld 7"));
    QCOMPARE(company, QStringLiteral("Firm"));
}

// At a first start the dialog runs before the program's database exists; it must not create it.
void TestOptionsForm::databaseOnlyWithEmptyProfile()
{
    // There is no call of DBObjectManager::current() here, so no database has been opened or
    // created when the form is built.
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    OptionsForm form(nullptr, true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *tabs = control<QTabWidget>(form, "tabWidget");
    // Page 1 is the one titled "Database"; the loop below makes sure that it is the only one that
    // can be reached.
    QCOMPARE(tabs->currentIndex(), 1);
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->isTabEnabled(i), i == 1);
    QVERIFY(!control<QGroupBox>(form, "groupBoxProperties")->isEnabled());
    // This mode shows the server frame, while the full dialog on a file database shows the other
    // one.
    QVERIFY(control<QFrame>(form, "frame")->isVisible());
    QVERIFY(!control<QFrame>(form, "frameSQLiteOptions")->isVisible());
    QVERIFY(control<QRadioButton>(form, "radioButtonUseexsitingdb")->isChecked());
    QVERIFY(control<QLabel>(form, "labelDBtoInsertName")->text().endsWith(QLatin1String(" - is not a valid database")));
    QVERIFY(!control<QCheckBox>(form, "checkInsertOldDB")->isEnabled());
    // The connection types come from the database, so there are none yet.
    QCOMPARE(control<QComboBox>(form, "comboBoxType")->count(), 0);

    // The full dialog refuses an empty rate. Here the field lies on a disabled page and must
    // neither block OK nor be stored, as the missing key below shows.
    edit(form, "lineEditStandardRate")->clear();
    edit(form, "lineEditHost")->setText(QStringLiteral(" srv,1433 "));
    edit(form, "lineEditDatabase")->setText(QStringLiteral(" rym "));
    edit(form, "lineEditUserName")->setText(QStringLiteral(" rymuser "));
    // Holds a semicolon, a brace and a quote, characters with a meaning in connection strings.
    // They must come back unchanged from getSqlPwd, and just the blanks around them are dropped.
    edit(form, "lineEditPassword")->setText(QStringLiteral(" p;w}d' "));
    clickOK(form);

    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    const QSettings ini(profile.profileDir() + QStringLiteral("/rymanager.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value("useSqlServer").toString(), QStringLiteral("true"));
    QCOMPARE(ini.value("sqlHost").toString(), QStringLiteral("srv,1433"));
    QCOMPARE(ini.value("sqlDatabase").toString(), QStringLiteral("rym"));
    QCOMPARE(ini.value("sqlUser").toString(), QStringLiteral("rymuser"));
    QVERIFY(!ini.value("sqlPwdEncrypted").toString().isEmpty());
    // The password may stand in the file under its encrypted key alone, without a readable copy
    // beside it.
    QVERIFY(!ini.contains("sqlPwd"));
    QVERIFY(!ini.contains("standardRate"));
    QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("p;w}d'"));

    QVERIFY(!DBObjectManager::isInitialized());
    // Searches the whole home folder and includes the journal, since SQLite can leave one next to
    // a database it has begun to create.
    QDirIterator files(profile.home(), {QStringLiteral("*.db"), QStringLiteral("*.db-journal")}, QDir::Files,
                       QDirIterator::Subdirectories);
    // next() is called just when there is a hit, so the failure message names the file that was
    // found.
    QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
}

// A host without database and user is no usable connection, so OK is refused and the dialog stays
// open.
void TestOptionsForm::databaseOnlyNeedsAConnection()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    OptionsForm form(nullptr, true);
    form.show();
    edit(form, "lineEditHost")->setText(QStringLiteral("srv"));
    clickOK(form);
    QVERIFY(form.isVisible());
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Wrong input"));
    control<QPushButton>(form, "pushButtonCancel")->click();
    // After the refusal and Cancel the settings must not say which system is used, or the next
    // start would take the connection for configured.
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!QSettings(profile.profileDir() + QStringLiteral("/rymanager.ini"), QSettings::IniFormat)
                 .contains("useSqlServer"));
    QVERIFY(!DBObjectManager::isInitialized());
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
RYM_WINDOW_TEST_MAIN(TestOptionsForm)
#include "tst_optionsform.moc"

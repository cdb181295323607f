/*
 * Drives the administrator password dialog through its own widgets and checks what ends up in the
 * user setting Manager.AdminPwd. A test builds a Profile, then the form, fills the two password
 * fields, clicks a button and looks at the result code, the message boxes and the stored setting.
 * Two tests reach past the dialog: one logs in with LoginForm on the password just stored, the
 * other makes the database write fail and checks that the old digest survives.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "LoginForm.h"
#include "OptionsFixture.h"
#include "SetAdminPwdForm.h"
#include "SqliteFile.h"
#include "WindowTestMain.h"

using namespace OptionsFixture;

// Qt Test runs the private slots in the order of declaration; a slot ending in _data is not a test
// but fills the rows for its namesake, which then runs once per row. Every test builds its own
// Profile, so none relies on what another stored.
class TestSetAdminPwdForm : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void okFollowsBothFields_data();
    void okFollowsBothFields();
    void storesDigestOfTrimmedPassword();
    void loginAcceptsStoredPassword_data();
    void loginAcceptsStoredPassword();
    void refusesPasswordOutsideLatin1();
    void failedWriteIsNotAccepted_data();
    void failedWriteIsNotAccepted();
    void cancelWritesNothing();
};

void TestSetAdminPwdForm::formAsBuilt()
{
    // Declared before the form here and in the other tests, so it is destroyed after the form.
    Profile profile;
    SetAdminPwdForm form(nullptr);
    QCOMPARE(form.objectName(), QStringLiteral("SetAdminPwdFormClass"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Set admin password"));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(form.minimumSize(), QSize(380, 140));
    QCOMPARE(form.maximumSize(), QSize(380, 140));
    QVERIFY(control<QGroupBox>(form, "groupBox_2")->isFlat());
    QCOMPARE(control<QGroupBox>(form, "groupBox_2")->title(), QStringLiteral("Set admin password"));
    auto *wrong = control<QLabel>(form, "labelConfirmPasswordWrongMsg");
    QCOMPARE(wrong->text(), QStringLiteral("Wrong!"));
    QCOMPARE(wrong->styleSheet(), QStringLiteral("color:red;"));
    // The form is never shown here, so isVisible() would be false for any label; isHidden() asks
    // about the label's own state.
    QVERIFY(wrong->isHidden());
    QCOMPARE(control<QLabel>(form, "label_3")->buddy(), edit(form, "lineEditProtectionPassword"));
    QCOMPARE(control<QLabel>(form, "label_4")->buddy(), edit(form, "lineEditProtectionPasswordConfirm"));
    QCOMPARE(edit(form, "lineEditProtectionPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(edit(form, "lineEditProtectionPasswordConfirm")->echoMode(), QLineEdit::Password);
    auto *ok = control<QPushButton>(form, "pushButtonOK");
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->isEnabled());
    auto *row = form.findChild<QHBoxLayout *>(QStringLiteral("hlOKCancel"));
    // A higher index in the row means that OK stands after Cancel.
    QVERIFY(row->indexOf(ok) > row->indexOf(control<QPushButton>(form, "pushButtonCancel")));
}

void TestSetAdminPwdForm::okFollowsBothFields_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("wrongShown");
    QTest::addColumn<bool>("okEnabled");

    // Two empty fields are equal, so there is no warning, but there is no password to store either
    // and OK stays off.
    QTest::newRow("both empty") << ""
                                << "" << false << false;
    QTest::newRow("first only") << "secret"
                                << "" << true << false;
    QTest::newRow("second only") << ""
                                 << "secret" << true << false;
    QTest::newRow("equal") << "secret"
                           << "secret" << false << true;
    // The fields are compared as typed: "secret" and "secret " differ, although the blank would be
    // trimmed away before storing.
    QTest::newRow("trailing blank in one") << "secret"
                                           << "secret " << true << false;
    // Three blanks on both sides match, so no warning appears, yet nothing is left after trimming
    // and OK stays off.
    QTest::newRow("blanks only") << "   "
                                 << "   " << false << false;
    QTest::newRow("other case") << "secret"
                                << "Secret" << true << false;
}

void TestSetAdminPwdForm::okFollowsBothFields()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, wrongShown);
    QFETCH(bool, okEnabled);

    Profile profile;
    SetAdminPwdForm form(nullptr);
    // isVisible() is true only when the parents are visible too, so the warning label can be
    // checked only on a shown form.
    form.show();
    // Keys arrive one by one, so the warning passes through every partial state: with "secret" in
    // the first field it must last until the sixth letter of the second. An empty row value sends
    // no key.
    QTest::keyClicks(edit(form, "lineEditProtectionPassword"), first);
    QTest::keyClicks(edit(form, "lineEditProtectionPasswordConfirm"), second);
    QCOMPARE(control<QLabel>(form, "labelConfirmPasswordWrongMsg")->isVisible(), wrongShown);
    QCOMPARE(control<QPushButton>(form, "pushButtonOK")->isEnabled(), okEnabled);
}

void TestSetAdminPwdForm::storesDigestOfTrimmedPassword()
{
    Profile profile;
    SetAdminPwdForm form(nullptr);
    form.show();
    QTest::keyClicks(edit(form, "lineEditProtectionPassword"), QStringLiteral(" secret "));
    QTest::keyClicks(edit(form, "lineEditProtectionPasswordConfirm"), QStringLiteral(" secret "));
    control<QPushButton>(form, "pushButtonOK")->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The literal fixes the stored form itself. A change to the digest would make stored passwords
    // unusable and fails here, even if the dialog and the login changed together.
    QCOMPARE(userSetting(QStringLiteral("Manager.AdminPwd")).toString(),
             QStringLiteral("5ebe2294ecd0e0f08eab7690d2a6ee69"));

    // A second OK replaces the password at once.
    SetAdminPwdForm again(nullptr);
    // This form is not shown; setText() still has to enable OK, since click() does nothing on a
    // disabled button.
    edit(again, "lineEditProtectionPassword")->setText(QStringLiteral("other"));
    edit(again, "lineEditProtectionPasswordConfirm")->setText(QStringLiteral("other"));
    control<QPushButton>(again, "pushButtonOK")->click();
    QCOMPARE(AppSettings::getAdminPwdHash(), LoginForm::passwordDigest(QStringLiteral("other")));
}

void TestSetAdminPwdForm::loginAcceptsStoredPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    // The stored password is "secret" for every row; only what is typed at the login differs. The
    // login therefore has to trim as the dialog does.
    QTest::newRow("blanks around") << " secret " << true;
    QTest::newRow("as set") << "secret" << true;
    QTest::newRow("other case") << "Secret" << false;
}

// What the dialog stores is what the login at the next start asks for.
void TestSetAdminPwdForm::loginAcceptsStoredPassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    Profile profile;
    SetAdminPwdForm form(nullptr);
    edit(form, "lineEditProtectionPassword")->setText(QStringLiteral("secret"));
    edit(form, "lineEditProtectionPasswordConfirm")->setText(QStringLiteral("secret"));
    control<QPushButton>(form, "pushButtonOK")->click();

    LoginForm login;
    login.show();
    edit(login, "lineEditPassword")->setText(typed);
    control<QPushButton>(login, "pushButtonLogin")->click();
    QCOMPARE(login.result() == QDialog::Accepted, accepted);
    // A refused login shows exactly one box, an accepted one none.
    QCOMPARE(boxTexts(), accepted ? QStringList() : QStringList{"Login failed! Please try again."});
}

void TestSetAdminPwdForm::refusesPasswordOutsideLatin1()
{
    Profile profile;
    SetAdminPwdForm form(nullptr);
    form.show();
    // As Latin-1 bytes both would read "caf?", and either would open the program for the other.
    const QString password = QStringLiteral("caf\u20ac");
    edit(form, "lineEditProtectionPassword")->setText(password);
    edit(form, "lineEditProtectionPasswordConfirm")->setText(password);
    control<QPushButton>(form, "pushButtonOK")->click();

    // The refusal leaves the dialog open, so another password can be entered.
    QVERIFY(form.isVisible());
    QCOMPARE(boxTexts(), QStringList{"The password may only contain characters "
                                     "of the Latin-1 character set (Western "
                                     "European letters, digits and signs). "
                                     "Please choose another password."});
    // An invalid value means that no setting was stored, which is stricter than an empty one.
    QVERIFY(!userSetting(QStringLiteral("Manager.AdminPwd")).isValid());
}

void TestSetAdminPwdForm::failedWriteIsNotAccepted_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    QTest::newRow("the database refuses the digest")
        << "refused" << "The administrator password could not be stored: disk refused.";
    QTest::newRow("another user holds the write lock")
        << "locked"
        << "The administrator password could not be stored: the database is in use by another user; try again.";
}

void TestSetAdminPwdForm::failedWriteIsNotAccepted()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    Profile profile;
    AppSettings::setAdminPwdHash(QStringLiteral("old"));
    // Declared outside the branch so that the second connection and its lock last until after the
    // click on OK.
    std::unique_ptr<SqliteFile> colleague;
    if (cause == QLatin1String("locked")) {
        colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
        // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything, so the
        // dialog's own write finds the database in use.
        QVERIFY(colleague->exec(QStringLiteral("BEGIN IMMEDIATE")));
    } else {
        // The trigger is created after "old" was stored, so that first write gets through.
        // RAISE(ABORT) fails the next insert with the text "disk refused", which the expected
        // message repeats after its colon.
        MainConnection::run(QStringLiteral("CREATE TRIGGER refuseDigest BEFORE INSERT ON UserSetting BEGIN SELECT "
                                           "RAISE(ABORT, 'disk refused'); END"));
    }
    SetAdminPwdForm form(nullptr);
    form.show();
    edit(form, "lineEditProtectionPassword")->setText(QStringLiteral("secret"));
    edit(form, "lineEditProtectionPasswordConfirm")->setText(QStringLiteral("secret"));
    control<QPushButton>(form, "pushButtonOK")->click();

    QVERIFY(form.isVisible());
    QVERIFY(form.result() != QDialog::Accepted);
    QCOMPARE(boxTexts(), QStringList{message});
    // Ends the second connection before the setting is read. In the "refused" row the pointer is
    // null and this does nothing.
    colleague.reset();
    // The earlier digest has to be intact: a store that removed the old row before the failed
    // insert would be caught here.
    QCOMPARE(userSetting(QStringLiteral("Manager.AdminPwd")).toString(),
             AppSettings::adminPwdDigest(QStringLiteral("old")));
}

void TestSetAdminPwdForm::cancelWritesNothing()
{
    Profile profile;
    SetAdminPwdForm form(nullptr);
    form.show();
    edit(form, "lineEditProtectionPassword")->setText(QStringLiteral("secret"));
    edit(form, "lineEditProtectionPasswordConfirm")->setText(QStringLiteral("secret"));
    // Both fields are equal and filled, so OK would have stored the password; only the choice of
    // button keeps it out.
    control<QPushButton>(form, "pushButtonCancel")->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!userSetting(QStringLiteral("Manager.AdminPwd")).isValid());
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
RYM_WINDOW_TEST_MAIN(TestSetAdminPwdForm)
#include "tst_setadminpwdform.moc"

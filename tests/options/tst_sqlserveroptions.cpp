/*
 * Exercises the SQL Server block of the options dialog: choosing between an existing and a new
 * database, testing the connection, creating the database and storing the settings. Many tests put
 * a FakeSqlServer in place through FakeSqlServerScope and read the sessions, arguments and
 * statements it recorded; others go through the driver to a TdsListener or to a closed port, to
 * see what really crosses the connection. The form is built only after the settings and the server
 * it is to use are in place. Afterwards the tests compare the message boxes, the warnings kept by
 * recordWarning and, where nothing may be stored, the bytes of the settings file.
 */
#include <QtTest>

#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

#include "AppSettings.h"
#include "FakeSqlServerSession.h"
#include "LocalPort.h"
#include "MountedTmpfs.h"
#include "OptionsFixture.h"
#include "ServerDatabase.h"
#include "TdsListener.h"
#include "WarningBox.h"
#include "WindowTestMain.h"

using namespace OptionsFixture;

namespace
{
// Compared as a whole, line break included, when a field needed for the connection test is empty.
const QString kWrongInput = QStringLiteral("Please enter all the data necessary to connect to the "
                                           "server and to create "
                                           "the database.\nDon't leave any fields empty!");

// What the warning dialog showed, read from its controls as the user saw them.
struct ShownWarning
{
    QString windowTitle;
    QString headline;
    // The label's raw text, so the anchor markup is part of what is compared.
    QString link;
    // Taken with toPlainText(): tags such as <i> are still in it only if the box showed them as
    // literal text, since rendered markup would be lost.
    QString message;
};
// Filled by recordWarning, a free function that cannot reach the test object, and therefore kept
// at file level. It has to be emptied between tests.
QList<ShownWarning> warnings;
// Answers the dialogs of tests that hand it to ScriptedSeams::answerDialogs. It copies the texts
// out, so nothing refers to the dialog afterwards. A dialog that is not a WarningBox is accepted
// without a record, so a count of warnings covers only that type.
int recordWarning(QDialog &dialog)
{
    if (auto *box = qobject_cast<WarningBox *>(&dialog)) {
        warnings << ShownWarning{box->windowTitle(), control<QLabel>(*box, "labelTitle")->text(),
                                 control<QLabel>(*box, "labelLink")->text(),
                                 control<QTextEdit>(*box, "textEditMessage")->toPlainText()};
    }
    return QDialog::Accepted;
}

// Sets the server, the database and the program's own login; the administrator's fields lineUser
// and linePasswordUser are left to the caller. Choose the mode first, because switching between
// existing and new database resets these fields.
void fillServerFields(QWidget &form, const QString &host, const QString &database, const QString &user,
                      const QString &password)
{
    edit(form, "lineEditHost")->setText(host);
    edit(form, "lineEditDatabase")->setText(database);
    edit(form, "lineEditUserName")->setText(user);
    edit(form, "lineEditPassword")->setText(password);
}

// Reads the values in the order flag, host, database, user. The password is left out, as it is not
// kept in plain form; tests read it through AppSettings::getSqlPwd(). A missing key comes back as
// an empty string.
QStringList serverKeys(const Profile &profile)
{
    return {profile.ini("useSqlServer").toString(), profile.ini("sqlHost").toString(),
            profile.ini("sqlDatabase").toString(), profile.ini("sqlUser").toString()};
}
} // namespace

// The slots share nothing but the list of warnings; each test builds its own profile and form.
class TestSqlServerOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void modesOfTheBlock_data();
    void modesOfTheBlock();
    void copyOptionFollowsDatabase();
    void connectionTestUsesTrimmedFields_data();
    void connectionTestUsesTrimmedFields();
    void connectionTestNeedsEveryField_data();
    void connectionTestNeedsEveryField();
    void failedConnectionTestShowsWarning();
    void closedPortShowsDriverText();
    void valuesReachTheServerUnchanged_data();
    void valuesReachTheServerUnchanged();
    void valueTheDriverCannotCarryIsRefused_data();
    void valueTheDriverCannotCarryIsRefused();
    void createdDatabaseIsStored();
    void createdDatabaseWhoseSettingsCannotBeWritten();
    void failedCreationStoresNothing_data();
    void failedCreationStoresNothing();
    void creationChecksTheOtherPages();
    void creationRefusedReadOnly();
    void storedPasswordKeptUnlessRetyped();
    void guideLinkOpensGuide();
    void currencyOutsideTheCodePageIsRefusedWithItsCharacters();
};

void TestSqlServerOptions::init()
{
    // Qt Test calls init() before every test and every data row. Without it the second row of
    // failedCreationStoresNothing would find two warnings where it expects one.
    warnings.clear();
}

void TestSqlServerOptions::modesOfTheBlock_data()
{
    QTest::addColumn<bool>("useExisting");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("prompt");

    // Returning to the existing database brings the stored values back, including a password with
    // characters that have a meaning in a connection string. The mode for a new database starts
    // with empty fields instead.
    QTest::newRow("use existing") << true << QStringList{"srv\\inst", "rym", "rymuser", "p;w}d"}
                                  << "Please enter the information of your exsiting database below.";
    QTest::newRow("create new") << false << QStringList{"", "", "", ""}
                                << "Please enter the information for the new database below.";
}

void TestSqlServerOptions::modesOfTheBlock()
{
    QFETCH(bool, useExisting);
    QFETCH(QStringList, fields);
    QFETCH(QString, prompt);

    // Host, database and user can go straight into the settings file; the password is set through
    // AppSettings below, which stores it encrypted.
    Profile profile({{"sqlHost", "srv\\inst"}, {"sqlDatabase", "rym"}, {"sqlUser", "rymuser"}});
    AppSettings::setUseSqlServer(true);
    AppSettings::setSqlPwd(QStringLiteral("p;w}d"));
    OptionsForm form(nullptr, false);
    QVERIFY(!control<QFrame>(form, "frame")->isHidden());
    QVERIFY(control<QFrame>(form, "frameSQLiteOptions")->isHidden());
    // Index 0 is the SQL Server entry: the form selects it because the settings say that SQL
    // Server is in use.
    QCOMPARE(control<QComboBox>(form, "comboBoxDatabaseSystem")->currentIndex(), 0);
    QVERIFY(control<QRadioButton>(form, "radioButtonUseexsitingdb")->isChecked());

    // Typing and switching back and forth resets what the mode shows.
    edit(form, "lineUser")->setText(QStringLiteral("admin"));
    edit(form, "linePasswordUser")->setText(QStringLiteral("typed"));
    // Goes to the mode that is not wanted, so that the second click is a real switch. For "create
    // new" the form is already in the other mode and this click changes nothing; the text typed
    // next is then wiped by the one switch that follows.
    control<QRadioButton>(form, useExisting ? "radioButtonCreateNewRYMdb" : "radioButtonUseexsitingdb")->click();
    edit(form, "lineEditHost")->setText(QStringLiteral("typed"));
    control<QRadioButton>(form, useExisting ? "radioButtonUseexsitingdb" : "radioButtonCreateNewRYMdb")->click();

    // The outer parentheses are needed: QCOMPARE is a macro and would take the commas between the
    // braces as separators of its own arguments.
    QCOMPARE((QStringList{edit(form, "lineEditHost")->text(), edit(form, "lineEditDatabase")->text(),
                          edit(form, "lineEditUserName")->text(), edit(form, "lineEditPassword")->text()}),
             fields);
    QCOMPARE(edit(form, "lineEditPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(control<QLabel>(form, "labelPutDownDemand")->text(), prompt);
    // The typed "admin" is gone and the default administrator login is back, whichever mode the
    // row ends in.
    QCOMPARE(edit(form, "lineUser")->text(), QStringLiteral("sa"));
    QVERIFY(edit(form, "linePasswordUser")->text().isEmpty());
    // An administrator is needed only to create a database, so the fields, their prompt and the
    // copy option are off for an existing one.
    QCOMPARE(edit(form, "lineUser")->isEnabled(), !useExisting);
    QCOMPARE(edit(form, "linePasswordUser")->isEnabled(), !useExisting);
    QCOMPARE(control<QLabel>(form, "labelPutDownDemand2")->isEnabled(), !useExisting);
    QCOMPARE(control<QCheckBox>(form, "checkInsertOldDB")->isEnabled(), !useExisting);
    QVERIFY(control<QPushButton>(form, "buttonTestConnection")->isEnabled());
}

void TestSqlServerOptions::copyOptionFollowsDatabase()
{
    // With SQLite in use and the database open, the copy option names the file in use.
    {
        Profile profile;
        OptionsForm form(nullptr, false);
        // SQLite is in use, so the server block is hidden. The radio button can still be clicked,
        // as click() asks for an enabled button, not a visible one.
        QVERIFY(control<QFrame>(form, "frame")->isHidden());
        control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
        QCOMPARE(control<QLabel>(form, "labelDBtoInsertName")->text(),
                 profile.profile.profileDir() + QStringLiteral("/rymanager.db"));
        QVERIFY(control<QCheckBox>(form, "checkInsertOldDB")->isEnabled());
    }
    // Without a stored host there is nothing to copy from.
    {
        Profile profile;
        // SQL Server is switched on but the profile has no sqlHost, so no source database is
        // known.
        AppSettings::setUseSqlServer(true);
        OptionsForm form(nullptr, false);
        control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
        QVERIFY(!control<QCheckBox>(form, "checkInsertOldDB")->isEnabled());
    }
}

void TestSqlServerOptions::connectionTestUsesTrimmedFields_data()
{
    QTest::addColumn<bool>("createNew");
    QTest::addColumn<QStringList>("arguments");

    // The expected list holds host, database, user, password and connection name, in that order.
    QTest::newRow("use existing: the program's login on its database")
        << false << QStringList{"db.example.com,1433", "rym", "rymuser", "p;w}d'", "UserTestConnection"};
    // The new database does not exist yet, so the test can only log in to master, and with the
    // administrator's account.
    QTest::newRow("create new: the administrator on master")
        << true << QStringList{"db.example.com,1433", "master", "sa", "admin;pw", "UserTestConnection"};
}

void TestSqlServerOptions::connectionTestUsesTrimmedFields()
{
    QFETCH(bool, createNew);
    QFETCH(QStringList, arguments);

    Profile profile;
    AppSettings::setUseSqlServer(true);
    FakeSqlServer server;
    FakeSqlServerScope scope(server);
    OptionsForm form(nullptr, false);
    if (createNew)
        control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
    // Each value has a blank on both sides, passwords included: " p;w}d' " has to reach the
    // session as "p;w}d'".
    fillServerFields(form, QStringLiteral(" db.example.com,1433 "), QStringLiteral(" rym "),
                     QStringLiteral(" rymuser "), QStringLiteral(" p;w}d' "));
    // Filled in both modes, so the row for an existing database also shows that the
    // administrator's password is not used there.
    edit(form, "linePasswordUser")->setText(QStringLiteral(" admin;pw "));
    // Taken after the setup, which writes settings itself; from here on only the click on the test
    // button could change the file.
    const QByteArray before = profile.iniBytes();
    control<QPushButton>(form, "buttonTestConnection")->click();

    QCOMPARE(server.sessions, 1);
    QCOMPARE(server.sessionArguments, arguments);
    // The session is opened and closed again with no statement in between.
    QCOMPARE(server.events, (QStringList{"OPEN", "CLOSE"}));
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Information);
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Connection"));
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, QStringLiteral("Connection test was successful !"));
    // The test changes no setting and leaves the program's own connection open.
    QCOMPARE(profile.iniBytes(), before);
    QVERIFY(DBObjectManager::current()->getDB().isOpen());
}

void TestSqlServerOptions::connectionTestNeedsEveryField_data()
{
    QTest::addColumn<bool>("createNew");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("adminPassword");

    // Two blanks count as an empty host, because the fields are trimmed before they are checked.
    QTest::newRow("existing, no host") << false << QStringList{"  ", "rym", "u", "p"} << "";
    QTest::newRow("existing, no database") << false << QStringList{"srv", "", "u", "p"} << "";
    QTest::newRow("existing, no password") << false << QStringList{"srv", "rym", "u", " "} << "";
    // All four fields of the new login are filled; the missing administrator password alone is
    // enough to refuse the test. The rows for an existing database leave it empty too, where it is
    // not needed.
    QTest::newRow("new, empty administrator password") << true << QStringList{"srv", "rym", "u", "p"} << "";
    QTest::newRow("new, no host") << true << QStringList{"", "rym", "u", "p"} << "pw";
}

void TestSqlServerOptions::connectionTestNeedsEveryField()
{
    QFETCH(bool, createNew);
    QFETCH(QStringList, fields);
    QFETCH(QString, adminPassword);

    Profile profile;
    AppSettings::setUseSqlServer(true);
    FakeSqlServer server;
    FakeSqlServerScope scope(server);
    OptionsForm form(nullptr, false);
    if (createNew)
        control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
    fillServerFields(form, fields.at(0), fields.at(1), fields.at(2), fields.at(3));
    edit(form, "linePasswordUser")->setText(adminPassword);
    control<QPushButton>(form, "buttonTestConnection")->click();

    // The check comes before any connection: no session was even started.
    QCOMPARE(server.sessions, 0);
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().title, QStringLiteral("Wrong input"));
    QCOMPARE(ScriptedSeams::shownBoxes().first().text, kWrongInput);
}

void TestSqlServerOptions::failedConnectionTestShowsWarning()
{
    Profile profile;
    AppSettings::setUseSqlServer(true);
    FakeSqlServer server;
    // Makes the fake refuse to open the session, so the form takes its failure path.
    server.openFails = true;
    FakeSqlServerScope scope(server);
    ScriptedSeams::answerDialogs(recordWarning);
    OptionsForm form(nullptr, false);
    fillServerFields(form, QStringLiteral("srv"), QStringLiteral("rym"), QStringLiteral("rymuser"),
                     QStringLiteral("pw"));
    control<QPushButton>(form, "buttonTestConnection")->click();

    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().windowTitle, QStringLiteral("Connection test"));
    QVERIFY(warnings.first().headline.contains(QLatin1String("Connection test failed !")));
    QCOMPARE(warnings.first().link, QStringLiteral("<a href=\"SQLServer_Configuration_%1.pdf\">Show "
                                                   "more information</a>"));
    // The server's own text reaches the user unaltered in the message field.
    QCOMPARE(warnings.first().message, QStringLiteral("Login failed for user 'rymuser'."));
    // The failure is told once, in the warning dialog, with no plain message box besides.
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// The one test against the real driver: FreeTDS through unixODBC, to a port on which nothing listens.
void TestSqlServerOptions::closedPortShowsDriverText()
{
    Profile profile;
    AppSettings::setUseSqlServer(true);
    const quint16 closedPort = unusedLocalPort();
    // Port 0 means that no unused port was found, and the rest of the test would then prove
    // nothing.
    QVERIFY(closedPort != 0);
    ScriptedSeams::answerDialogs(recordWarning);
    OptionsForm form(nullptr, false);
    // The server is given as address and port separated by a comma, as the user would type it into
    // the host field.
    fillServerFields(form, QStringLiteral("127.0.0.1,%1").arg(closedPort), QStringLiteral("rym"),
                     QStringLiteral("rymuser"), QStringLiteral("<b>pw</b>"));
    control<QPushButton>(form, "buttonTestConnection")->click();

    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().windowTitle, QStringLiteral("Connection test"));
    const QString message = warnings.first().message;
    // The wording belongs to the driver and can differ between installations, so it is printed for
    // the log and checked only for one of two words.
    qInfo("driver said: %s", qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("FreeTDS")) || message.contains(QLatin1String("connect")),
             qPrintable(message));
    // The failed test must also remove its named connection from Qt's registry, where it would
    // otherwise stay after the form is gone.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("UserTestConnection")));
    QVERIFY(DBObjectManager::current()->getDB().isOpen());
}

void TestSqlServerOptions::valuesReachTheServerUnchanged_data()
{
    QTest::addColumn<bool>("createNew");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("brace, semicolon and quote in the password") << false << "rym" << "rymuser" << "Pw;d}x'1";
    // A closing brace at the very end is the tight case: in braces the value reads {secret}}; and
    // the first "};" begins at the second brace, so the password keeps its own.
    QTest::newRow("password ending in a closing brace") << false << "rym" << "rymuser" << "secret}";
    QTest::newRow("password beginning with an opening brace") << false << "rym" << "rymuser" << "{secret";
    // Doubled braces have to arrive doubled: neither halved nor doubled once more on the way.
    QTest::newRow("doubled braces in the password") << false << "rym" << "rymuser" << "a}}b{{c}}";
    QTest::newRow("blanks, equals sign and quotes in the password") << false << "rym" << "rymuser" << "p w=\"x\" 'y'";
    // Holds the euro sign, which Latin-1 lacks, and a character beyond U+FFFF, which takes two
    // units in a QString.
    QTest::newRow("password outside Latin-1") << false << "rym" << "rymuser" << "Pässwört€\U0001F600";
    QTest::newRow("quote, semicolon and brace in the login") << false << "rym" << "o'brien;x}" << "pw";
    QTest::newRow("semicolon and braces in the database name") << false << "my;db}{x}" << "rymuser" << "pw";
    // The database column names the database the login is expected on. For a new one that is
    // master, not the name typed into the form.
    QTest::newRow("administrator password with brace and semicolon") << true << "master" << "sa" << "adm;in}";
}

// Through the real driver to the stand-in server: what the server received is what was typed.
void TestSqlServerOptions::valuesReachTheServerUnchanged()
{
    QFETCH(bool, createNew);
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, password);
    // The server has the database, as a server refuses a login to one it does not have.
    TdsListener server({QStringLiteral("database:") + database});
    // Gives the listener's own reason if it could not start, instead of a later failure that looks
    // like a login problem.
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    Profile profile;
    AppSettings::setUseSqlServer(true);
    OptionsForm form(nullptr, false);
    if (createNew) {
        control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
        // The new login's fields get values different from the administrator's, so a mix-up of the
        // two accounts would show in the recorded login.
        fillServerFields(form, server.host(), QStringLiteral("newdb"), QStringLiteral("rymuser"),
                         QStringLiteral("pw"));
        edit(form, "lineUser")->setText(user);
        edit(form, "linePasswordUser")->setText(password);
    } else {
        fillServerFields(form, server.host(), database, user, password);
    }
    control<QPushButton>(form, "buttonTestConnection")->click();

    // Retries until the login has been recorded, since the listener may note it after the click
    // returns. The last row gives "sa|adm;in}|master".
    QTRY_COMPARE(server.logins(), QStringList{user + QLatin1Char('|') + password + QLatin1Char('|') + database});
    QCOMPARE(boxTexts(), QStringList{"Connection test was successful !"});
}

// The column "field" is the object name of the widget that gets the bad value. The rows cover both
// modes, because the two use different fields for their login.
void TestSqlServerOptions::valueTheDriverCannotCarryIsRefused_data()
{
    QTest::addColumn<bool>("createNew");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("named"); // how the message names the field

    QTest::newRow("password") << false << "lineEditPassword" << "\"Password\"";
    QTest::newRow("login") << false << "lineEditUserName" << "\"Username\"";
    QTest::newRow("database name") << false << "lineEditDatabase" << "\"Database\"";
    // The administrator's fields are labelled as the new login's: the message tells them apart.
    const QString administrator = QStringLiteral(" of the SQL-Server login with administrative privileges");
    QTest::newRow("administrator password of a new database")
        << true << "linePasswordUser" << "\"Password\"" + administrator;
    QTest::newRow("administrator login of a new database") << true << "lineUser" << "\"Username\"" + administrator;
    QTest::newRow("password of a new database") << true << "lineEditPassword" << "\"Password\"";
    QTest::newRow("login of a new database") << true << "lineEditUserName" << "\"Username\"";
}

// FreeTDS ends a braced value at the first "};" and has no escape for it: such a value is refused at the test and
// at OK, with the field named, and nothing reaches the server or the settings.
void TestSqlServerOptions::valueTheDriverCannotCarryIsRefused()
{
    QFETCH(bool, createNew);
    QFETCH(QString, field);
    QFETCH(QString, named);
    TdsListener server;
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    // Older server settings are present, so a partial store would show up as a change to them.
    Profile profile({{"sqlHost", "old"}, {"sqlDatabase", "olddb"}, {"sqlUser", "olduser"}});
    AppSettings::setUseSqlServer(true);
    // Taken after setUseSqlServer(), which itself writes to the settings.
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    form.show();
    if (createNew)
        control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
    fillServerFields(form, server.host(), QStringLiteral("rym"), QStringLiteral("rymuser"), QStringLiteral("pw"));
    edit(form, "linePasswordUser")->setText(QStringLiteral("admin"));
    // All fields are valid up to here; overwriting a single one makes it the only possible reason
    // for the refusal.
    edit(form, qPrintable(field))->setText(QStringLiteral("ab};c"));
    const QString refusal = QStringLiteral("The SQL Server driver cannot pass on a closing brace followed by a "
                                           "semicolon (\"};\").\nPlease change the field %1.")
                                .arg(named);

    // The test of a new database logs the administrator in; only its fields are checked then.
    const bool testSendsIt =
        !createNew || field == QLatin1String("linePasswordUser") || field == QLatin1String("lineUser");
    control<QPushButton>(form, "buttonTestConnection")->click();
    QCOMPARE(boxTexts(), testSendsIt ? QStringList{refusal} : QStringList{"Connection test was successful !"});
    // The list of boxes keeps growing, so its length is noted here and mid() below picks out just
    // what OK adds.
    const qsizetype shown = boxTexts().size();
    clickOK(form);
    QCOMPARE(boxTexts().mid(shown), QStringList{refusal});
    QVERIFY(form.isVisible());
    // The cursor lands in the field the message names, ready for the correction.
    QCOMPARE(form.focusWidget(), edit(form, qPrintable(field)));
    // Where the bad value belongs to the new login, the connection test still logs in once as the
    // administrator. OK adds no second login, so the refusal comes before the creation starts.
    QCOMPARE(server.logins(), testSendsIt ? QStringList() : QStringList{"sa|admin|master"});
    QCOMPARE(server.statements().filter(QStringLiteral("CREATE DATABASE")), QStringList());
    QCOMPARE(profile.iniBytes(), before);
}

void TestSqlServerOptions::createdDatabaseIsStored()
{
    Profile profile({{"standardRate", "10"}});
    AppSettings::setUseSqlServer(true);
    FakeSqlServer server;
    FakeSqlServerScope scope(server);
    OptionsForm form(nullptr, false);
    control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
    // Blanks surround every value again, this time on the way to the server statements and the
    // settings.
    fillServerFields(form, QStringLiteral(" srv\\inst "), QStringLiteral(" newdb "), QStringLiteral(" rymuser "),
                     QStringLiteral(" p;w}d' "));
    edit(form, "lineUser")->setText(QStringLiteral(" sa "));
    edit(form, "linePasswordUser")->setText(QStringLiteral("admin"));
    clickOK(form);

    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The creation logs in to master as the administrator, under a connection name different from
    // that of the connection test. " sa " was trimmed as well.
    QCOMPARE(server.sessionArguments, (QStringList{"srv\\inst", "master", "sa", "admin", "TempConnection"}));
    QVERIFY(server.events.contains(QStringLiteral("CREATE DATABASE [newdb]")));
    // The quote in the password is doubled for the SQL literal: p;w}d' becomes 'p;w}d''', whose
    // last quote closes the literal.
    QVERIFY(server.events.contains(QStringLiteral("EXEC sp_addlogin 'rymuser', 'p;w}d''', 'newdb', 'german'")));
    QCOMPARE(serverKeys(profile), (QStringList{"true", "srv\\inst", "newdb", "rymuser"}));
    // The password is stored as typed, without the quote doubled for SQL.
    QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("p;w}d'"));
    // The plain key must stay absent: the password may be found in the settings only in its
    // encrypted form.
    QVERIFY(!profile.ini("sqlPwd").isValid());
    QVERIFY(boxTexts().contains(QStringLiteral("Database successfully created!")));
}

// A full disk under the profile after the creation: the database and its login exist, so the user is told so and a
// second OK, once the disk has room, stores them instead of creating them again.
void TestSqlServerOptions::createdDatabaseWhoseSettingsCannotBeWritten()
{
    // The pieces are set up one by one here, because the small disk has to be mounted over the
    // profile directory before the settings file is written.
    TestProfile files;
    QVERIFY(QDir().mkpath(files.profileDir()));
    // The SQLite file goes outside the mounted directory, so the full disk affects the settings
    // and not the open database.
    QVERIFY(QDir().mkpath(files.home() + QStringLiteral("/data")));
    MountedTmpfs disk(files.profileDir(), "size=64k");
    // Mounting needs rights that an ordinary test run may lack; the test is then skipped and does
    // not fail.
    if (!disk.isMounted())
        QSKIP("no filesystem can be mounted here (needs root)");
    // Written after the mount: a file put there earlier would be hidden beneath the mounted disk.
    TestProfile::writeIni(files.profileDir(),
                          {{"sqlHost", "old"},
                           {"sqlDatabase", "olddb"},
                           {"sqlUser", "olduser"},
                           {"sqliteDatabase", files.home() + QStringLiteral("/data/rym.db")}});
    files.initSettings();
    ManagerScope scope;
    DBObjectManager::current();
    AppSettings::setUseSqlServer(true);
    const QString iniPath = files.profileDir() + QStringLiteral("/rymanager.ini");
    const QByteArray before = TestProfile::readFile(iniPath).toUtf8();
    FakeSqlServer server;
    FakeSqlServerScope fake(server);
    OptionsForm form(nullptr, false);
    form.show();
    control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
    fillServerFields(form, QStringLiteral("srv\\inst"), QStringLiteral("newdb"), QStringLiteral("rymuser"),
                     QStringLiteral("p;w}d'"));
    edit(form, "linePasswordUser")->setText(QStringLiteral("admin"));
    // The disk is filled only after the form has been built and filled in, so OK is the first step
    // to meet it.
    QVERIFY(disk.fill());
    clickOK(form);

    QCOMPARE(boxTexts(),
             (QStringList{QStringLiteral("Database successfully created!"),
                          QStringLiteral("The database \"newdb\" and its login \"rymuser\" were created on the server "
                                         "\"srv\\inst\" and exist there now, but the settings file cannot be "
                                         "written:\n%1\nThe options were not saved and no price was recalculated. The "
                                         "new database is now shown under \"Use existing Relaymo Manager database\": "
                                         "once the settings file can be written (please check the free disk space), "
                                         "press OK to use it.")
                              .arg(iniPath)}));
    QVERIFY(form.isVisible());
    QCOMPARE(TestProfile::readFile(iniPath).toUtf8(), before);
    // The form has moved to the existing-database mode and holds the new database's values. That
    // is why a second OK only stores them.
    QVERIFY(control<QRadioButton>(form, "radioButtonUseexsitingdb")->isChecked());
    QCOMPARE((QStringList{edit(form, "lineEditHost")->text(), edit(form, "lineEditDatabase")->text(),
                          edit(form, "lineEditUserName")->text(), edit(form, "lineEditPassword")->text()}),
             (QStringList{"srv\\inst", "newdb", "rymuser", "p;w}d'"}));

    disk.unfill();
    clickOK(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The list covers both clicks on OK: the database was created once and not again by the
    // second.
    QCOMPARE(server.events.filter(QStringLiteral("CREATE DATABASE")), QStringList{"CREATE DATABASE [newdb]"});
    // The second OK did not start a session either; the single one is that of the first OK.
    QCOMPARE(server.sessions, 1);
    // Opens the file directly, so the check covers what is on the disk and not what AppSettings
    // may hold in memory.
    const QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE((QStringList{ini.value("useSqlServer").toString(), ini.value("sqlHost").toString(),
                          ini.value("sqlDatabase").toString(), ini.value("sqlUser").toString()}),
             (QStringList{"true", "srv\\inst", "newdb", "rymuser"}));
    QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("p;w}d'"));
}

void TestSqlServerOptions::failedCreationStoresNothing_data()
{
    QTest::addColumn<QString>("failPrefix");
    QTest::addColumn<QString>("step");

    // The first row breaks the creation in the middle, the second at its last statement, when
    // everything before it has succeeded.
    QTest::newRow("grant refused") << "EXEC sp_grantdbaccess"
                                   << "giving the login \"rymuser\" access to the database \"newdb\"";
    QTest::newRow("commit refused: no success told") << "COMMIT" << "committing the new database \"newdb\"";
}

void TestSqlServerOptions::failedCreationStoresNothing()
{
    QFETCH(QString, failPrefix);
    QFETCH(QString, step);
    Profile profile({{"sqlHost", "old"}, {"sqlDatabase", "olddb"}});
    AppSettings::setUseSqlServer(true);
    FakeSqlServer server;
    server.failPrefix = failPrefix;
    // The refusal carries markup on purpose: it has to appear in the message as literal text and
    // not as italics.
    server.refusal = QStringLiteral("<i>User already exists</i>");
    FakeSqlServerScope scope(server);
    ScriptedSeams::answerDialogs(recordWarning);
    // Snapshot with the old host and database in it; a failed creation may change neither.
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    form.show();
    control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
    fillServerFields(form, QStringLiteral("srv"), QStringLiteral("newdb"), QStringLiteral("rymuser"),
                     QStringLiteral("pw"));
    edit(form, "linePasswordUser")->setText(QStringLiteral("admin"));
    clickOK(form);

    QVERIFY(form.isVisible());
    // No box at all, so in particular no report of success before the commit has gone through.
    QCOMPARE(boxTexts(), QStringList());
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().windowTitle, QStringLiteral("Database error"));
    QVERIFY(warnings.first().headline.contains(QLatin1String("Creating database failed !")));
    // The message names the step, says that the server was cleaned up, then adds the connection
    // note and the server's own words. The <i> tags survive toPlainText() only because they were
    // not rendered.
    QCOMPARE(warnings.first().message,
             QStringLiteral("This step failed: %1.\nWhat this attempt had made on the server was removed again.\n\n")
                     .arg(step) +
                 FakeSqlServer::connectionNote() + QStringLiteral("<i>User already exists</i>"));
    // The half-made database and its login are gone again.
    QVERIFY(server.events.contains(QStringLiteral("DROP DATABASE [newdb]")));
    QVERIFY(server.events.contains(QStringLiteral("EXEC sp_droplogin 'rymuser'")));
    // Unlike the case where just the settings could not be written, the form stays in the mode for
    // a new database: there is no new database to switch to.
    QVERIFY(control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->isChecked());
    QCOMPARE(profile.iniBytes(), before);
}

// An emptied rate would otherwise be stored after the creation and reprice every connection at 0.
void TestSqlServerOptions::creationChecksTheOtherPages()
{
    Profile profile({{"standardRate", "10"}});
    AppSettings::setUseSqlServer(true);
    // One connection with a price of 10.0, read again at the end to show that nothing was
    // recalculated.
    const QList<int> connections = storeConnections({3600}, 10.0);
    FakeSqlServer server;
    FakeSqlServerScope scope(server);
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    form.show();
    edit(form, "lineEditStandardRate")->clear();
    control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
    fillServerFields(form, QStringLiteral("srv"), QStringLiteral("newdb"), QStringLiteral("rymuser"),
                     QStringLiteral("pw"));
    clickOK(form);

    // The single box is about the emptied rate, and the absent session shows that the other pages
    // are checked before the server is contacted.
    QCOMPARE(boxTexts(), QStringList{"Please check your input."});
    QCOMPARE(server.sessions, 0);
    QVERIFY(form.isVisible());
    QCOMPARE(profile.iniBytes(), before);
    QCOMPARE(price(connections.first()), 10.0);
}

void TestSqlServerOptions::creationRefusedReadOnly()
{
    Profile profile;
    AppSettings::setUseSqlServer(true);
    // Switches the read-only mode on through the user settings, before the form is built.
    setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("1"));
    FakeSqlServer server;
    FakeSqlServerScope scope(server);
    const QByteArray before = profile.iniBytes();
    OptionsForm form(nullptr, false);
    control<QRadioButton>(form, "radioButtonCreateNewRYMdb")->click();
    fillServerFields(form, QStringLiteral("srv"), QStringLiteral("newdb"), QStringLiteral("u"), QStringLiteral("pw"));
    clickOK(form);
    QCOMPARE(boxTexts(), QStringList{"Changes could not be saved because Relaymo "
                                     "Manager is in read-only mode"});
    // Read-only mode stops the creation before a session is opened, so nothing is made on the
    // server that could not be stored afterwards.
    QCOMPARE(server.sessions, 0);
    QCOMPARE(profile.iniBytes(), before);

    // The connection test still works.
    control<QRadioButton>(form, "radioButtonUseexsitingdb")->click();
    // Filled again because the switch of mode reset the fields.
    fillServerFields(form, QStringLiteral("srv"), QStringLiteral("rym"), QStringLiteral("u"), QStringLiteral("pw"));
    control<QPushButton>(form, "buttonTestConnection")->click();
    // The count was 0 after the refused creation, so this one session belongs to the connection
    // test.
    QCOMPARE(server.sessions, 1);
}

// A stored password that cannot be decrypted shows as empty; storing the options must not replace it by an empty one.
void TestSqlServerOptions::storedPasswordKeptUnlessRetyped()
{
    Profile profile({{"sqlHost", "srv"},
                     {"sqlDatabase", "rym"},
                     {"sqlUser", "u"},
                     {"sqlPwdEncrypted", "00DAMAGED00"},
                     {"standardRate", "0"}});
    AppSettings::setUseSqlServer(true);
    AppSettings::setUseSqlServer(true);
    {
        OptionsForm form(nullptr, false);
        QVERIFY(edit(form, "lineEditPassword")->text().isEmpty());
        clickOK(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The unreadable value is still there byte for byte: an untouched empty field means
        // "keep", not "delete".
        QCOMPARE(profile.ini("sqlPwdEncrypted").toString(), QStringLiteral("00DAMAGED00"));
    }
    {
        // A second form on the same profile, this time with a password typed in, which does
        // replace the unreadable one.
        OptionsForm form(nullptr, false);
        edit(form, "lineEditPassword")->setText(QStringLiteral("new"));
        clickOK(form);
        QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("new"));
    }
}

void TestSqlServerOptions::guideLinkOpensGuide()
{
    Profile profile;
    AppSettings::setUseSqlServer(true);
    ScriptedSeams::recordUrls();
    OptionsForm form(nullptr, false);
    // Emits the label's signal directly, in place of a mouse click on the link, whose position
    // depends on font and layout.
    emit control<QLabel>(form, "labelImportantInformation")->linkActivated(QStringLiteral("manual"));
    QCOMPARE(ScriptedSeams::openedUrls().size(), 1);
    // Only the file name is compared, as the folder depends on where the program is installed.
    QCOMPARE(QFileInfo(ScriptedSeams::openedUrls().first().toLocalFile()).fileName(),
             QStringLiteral("SQLServer_Configuration_EN.pdf"));
}

// SQL Server keeps currencies in a varchar column of the Windows-1252 code page: a currency with other characters would
// be stored with '?' in their place, so it is refused before the store, with the characters named.
void TestSqlServerOptions::currencyOutsideTheCodePageIsRefusedWithItsCharacters()
{
    const QString database = QStringLiteral("rymcurrency");
    TdsListener server({QStringLiteral("database:") + database});
    QVERIFY2(server.isListening(), qPrintable(server.failure()));
    // The database has to exist on the listener before the profile points to it, and the profile
    // before the manager scope opens the main connection.
    QVERIFY(ServerDatabase::create(server, database));
    TestProfile profile;
    ServerDatabase::configure(profile, server, database);
    ManagerScope scope;
    // Makes sure that the program really runs on this server database; the row counts below are
    // taken through the main connection.
    QVERIFY(DBObjectManager::current()->getDB().isOpen());
    const int before = MainConnection::rowCount(QStringLiteral("Currency"));
    OptionsForm form(nullptr, false);
    form.show();
    auto *currency = control<QComboBox>(form, "comboBoxCurrency");
    // Selects the present text so that the first key replaces it and does not add to it.
    currency->lineEdit()->selectAll();
    QTest::keyClicks(currency->lineEdit(), QStringLiteral("RUB "));
    // The two characters are inserted directly, because keyClicks() simulates ASCII keys and could
    // not type them. The space between them also has to survive in the message.
    currency->lineEdit()->insert(QStringLiteral("\u20BD \u0142"));
    QTest::keyClick(currency->lineEdit(), Qt::Key_Return);

    QCOMPARE(boxTexts(), QStringList{"The currency \"RUB \u20BD \u0142\" was not added: the database keeps currencies "
                                     "in the Windows-1252 character set, which has no \u20BD \u0142. Please write "
                                     "the currency without these characters."});
    QCOMPARE(MainConnection::rowCount(QStringLiteral("Currency")), before);
    // The refused currency is missing from the list as well as from the table, so it cannot be
    // chosen by mistake.
    QCOMPARE(currency->findText(QStringLiteral("RUB \u20BD \u0142")), -1);
    // The typed text stays in the field, so the user can correct it without starting again.
    QCOMPARE(currency->currentText(), QStringLiteral("RUB \u20BD \u0142"));
    // Mended, it is added.
    currency->lineEdit()->selectAll();
    QTest::keyClicks(currency->lineEdit(), QStringLiteral("RUB"));
    QTest::keyClick(currency->lineEdit(), Qt::Key_Return);
    QCOMPARE(MainConnection::rowCount(QStringLiteral("Currency")), before + 1);
    // Still the one box from the refusal: adding the valid currency shows none.
    QCOMPARE(boxTexts().size(), 1);
}

RYM_WINDOW_TEST_MAIN(TestSqlServerOptions)
#include "tst_sqlserveroptions.moc"

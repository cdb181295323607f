/*
 * Drives the export dialog through its widgets inside a temporary profile, then inspects what it
 * wrote into the destination folder. Some tests go further: one helper runs the export in a
 * process of its own and kills it at a chosen step, another starts the exported copy as a separate
 * program in a fresh home. The program locations, the application settings and the scripted
 * answers for boxes and choosers are shared by the whole process. A fixture therefore has to exist
 * before the dialog is made, and changed locations or settings have to be set before OK is
 * pressed. Results are judged by comparing whole folder snapshots, table dumps and settings rows,
 * so an extra file or row fails a test as surely as an absent one.
 */
#include <QtTest>

#include <memory>

#include <QCheckBox>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/mount.h>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "ExportManagerForm.h"
#include "FormHelper.h"
#include "ImportFixture.h"
#include "MountedTmpfs.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "WindowTestMain.h"

namespace
{
// MD5 of "secret", the form the login compares with.
const QString kSecretDigest = QStringLiteral("5eb65d433a752f20d1da4eb86c784c8a");
// The box goes on with the path of the Relaymo folder, which depends on the destination. Tests
// compare by this start, or append the path when they check the whole text.
const QString kSuccessStart = QStringLiteral(
    "Relaymo Manager successfully exported!\n\nCopy Relaymo Portable to the following location to use it with your "
    "exported Relaymo Manager Portable:\n");
// Failure tests compare the complete list of boxes with this one text, which also rules out a
// success message shown before or after it.
const QString kNotSuccessful = QStringLiteral("Export not successful!");

// A profile with a database holding a partner, a connection and settings rows of every kind, and a small bundle
// standing in for the running program's.
class ExportFixture : public ImportFixture
{
public:
    // The base class is built first because the bundle paths and the rows added below need its
    // profile and its database.
    explicit ExportFixture(const QVariantMap &settings = {})
        : ImportFixture(settings)
    {
        bundle = profile.home() + QStringLiteral("/install/RYManager.app");
        // The sibling tool lies inside the bundle, so a snapshot of the bundle covers it too,
        // while the export also puts it beside the bundle as a folder of its own.
        sibling = bundle + QStringLiteral("/Contents/MacOS/Transvera.app");
        QDir().mkpath(sibling);
        writeFile(bundle + QStringLiteral("/Contents/MacOS/RYManager"), "the program");
        // A newly written file has no execute bit. It is set here because
        // exportWritesAPortableCopy checks that the program is still executable after the copy.
        QFile::setPermissions(bundle + QStringLiteral("/Contents/MacOS/RYManager"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(sibling + QStringLiteral("/README.txt"), "the sibling tool");
        // The locations are static state of the dialog class, which is why the destructor resets
        // them; otherwise the next test would start with paths into a profile that is gone.
        ExportManagerForm::setProgramLocations(bundle, sibling);

        const int relaymoId = addPartner(QStringLiteral("Alpha"), QStringLiteral("123456789"));
        addConnection(relaymoId, QStringLiteral("2024-05-01T10:00:00"), QStringLiteral("2024-05-01T11:00:00"),
                      QStringLiteral("testuser"), 4711, 12.5);
        // This row belongs to the source alone. The copy must not carry it, and isUnprotectedCopy
        // uses it to recognise settings taken over from the source.
        FormHelper::setUserSetting(QStringLiteral("ExportManagerForm.Height"), QStringLiteral("testuser"), 300);
        // The login is off and the stored digest differs from that of "secret", so a copy whose
        // settings were merely carried over differs from expectedSettings in both rows.
        FormHelper::setUserSetting(QStringLiteral("Manager.UseLogin"), QStringLiteral("All"), false);
        FormHelper::setUserSetting(QStringLiteral("Manager.AdminPwd"), QStringLiteral("All"),
                                   QStringLiteral("00112233445566778899aabbccddeeff"));
        FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), false);
    }
    ~ExportFixture()
    {
        ExportManagerForm::setProgramLocations(QString(), QString());
    }

    // Makes the parent folders as needed and replaces earlier content. The return type has to be
    // void because QVERIFY leaves the function by a plain return.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A file that cannot be opened reads as empty, so where the difference counts, the caller also
    // has to check that the file exists.
    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file and folder below a folder, with the files' contents.
    static QMap<QString, QByteArray> snapshot(const QString &folder)
    {
        // Keys are relative to the folder, so trees in different places can be compared directly.
        // Folders get a marker as content, which makes an empty folder count as well. Permissions
        // are not recorded.
        QMap<QString, QByteArray> entries;
        // The Hidden filter also lets the iterator go down into dot folders, so left-overs such as
        // .RYManager.app.partial show up with their contents.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            entries.insert(QDir(folder).relativeFilePath(path), info.isDir() ? QByteArray("<dir>") : readBytes(path));
        }
        return entries;
    }

    // Reads through the connection the program itself uses. Called before and after an export, it
    // shows whether the source was changed.
    static QList<QStringList> sourceRows(const QString &table)
    {
        return SqliteFile::dumpTable(DBObjectManager::current()->getDB(), table);
    }

    QString bundle;
    QString sibling;
};

// Holds one dialog and reaches its widgets by object name, because they are private to the dialog.
// Tests normally call fill and then pressOk; the single accessors serve checks of one widget.
struct Form
{
    ExportManagerForm dialog;

    // Both the name and the type have to match. Otherwise findChild gives null, and the accessors
    // below would hand that null on.
    template <typename T> T *child(const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }
    QLineEdit *destination() { return child<QLineEdit>("lineEditDestination"); }
    QLineEdit *password() { return child<QLineEdit>("lineEditPassword"); }
    QLineEdit *confirmation() { return child<QLineEdit>("lineEditPasswordConfirm"); }
    QPushButton *ok() { return child<QPushButton>("pushButtonOK"); }
    QLabel *wrong() { return child<QLabel>("labelConfirmPasswordMsg"); }
    QCheckBox *readOnly() { return child<QCheckBox>("readOnly"); }

    // Goes through the same fields as a user would. pressOk reads the state of the button without
    // running the event loop in between, so the dialog has to update OK directly while these texts
    // are set.
    void fill(const QString &folder, const QString &secret = QStringLiteral("secret"), bool readOnlyCopy = true)
    {
        destination()->setText(folder);
        password()->setText(secret);
        confirmation()->setText(secret);
        readOnly()->setChecked(readOnlyCopy);
    }
    // Presses OK (enabled or not, as a person could not) and gives the texts of the boxes shown.
    QStringList pressOk()
    {
        // The answers are set before the click because the export runs inside it and opens its
        // boxes there. passwordOutsideLatin1IsRefused presses OK twice and expects one box each
        // time, so this call also has to begin a new list.
        ScriptedSeams::answerMessageBoxes();
        // With OK disabled nothing runs and the list stays empty, which a test sees as a wrong
        // number of boxes.
        if (ok()->isEnabled())
            ok()->click();
        QStringList texts;
        for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
            texts << box.text;
        return texts;
    }
};

// The rows of the copy's UserSetting table as name = value, sorted.
QStringList userSettings(const QString &database)
{
    // Each row becomes one string such as "Manager.UseLogin=1/All/{2c0bf098-...}", made of name,
    // value, user and id. A plain list comparison then checks all four columns at once.
    SqliteFile copy(database);
    QStringList rows;
    QSqlQuery query(copy.database());
    // The order by name is the order in which expectedSettings lists its rows. The column
    // positions 0 to 3 below follow this SELECT.
    query.exec(QStringLiteral("SELECT UniqueID, UserName, Name, Value FROM UserSetting ORDER BY Name"));
    while (query.next()) {
        QString row = query.value(2).toString() + QLatin1Char('=') + query.value(3).toString() + QLatin1Char('/') +
                      query.value(1).toString();
        // The id of the version row is left out of the comparison, so that row ends after the
        // user, as in "Manager.DBVersion=3.4/All".
        if (query.value(2).toString() != QLatin1String("Manager.DBVersion"))
            row += QLatin1Char('/') + query.value(0).toString();
        rows << row;
    }
    return rows;
}

// The names in a folder, hidden ones included, in plain character order.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // QDir sorts without regard to case by default. Sorting again by character code puts capitals
    // before small letters, so "Transvera.app" comes before "rymanager.db" as the expected lists
    // have it. An absent folder gives an empty list.
    std::sort(names.begin(), names.end());
    return names;
}

// Whether a file, read alone as SQLite reads a file that was renamed away from its journal, holds the exported
// data without the copy's login: the partner rows of the source, but not the protection rows or still a settings
// row of the source.
bool isUnprotectedCopy(const QString &path)
{
    // Declared before the database object, so the scratch folder is removed after that object is
    // gone. Only the file itself is copied, and a journal beside it stays behind.
    QTemporaryDir scratch;
    const QString alone = scratch.filePath(QStringLiteral("alone.db"));
    if (!QFile::copy(path, alone))
        return false;
    SqliteFile file(alone);
    // Callers pass every file of the destination, including program and settings files. Those have
    // no partner rows to count and leave here with false.
    if (file.scalar(QStringLiteral("SELECT count(*) FROM Partner")).toInt() == 0)
        return false;
    auto setting = [&file](const QString &name) {
        return file.scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name = '%1'").arg(name)).toString();
    };
    // One sign is enough. The source itself shows all three: login off, another digest and a
    // stored dialog height. A file with the login switched on but with the height row still in it
    // counts as unprotected too.
    return setting(QStringLiteral("Manager.UseLogin")) != QLatin1String("1") ||
           setting(QStringLiteral("Manager.AdminPwd")) != kSecretDigest ||
           !setting(QStringLiteral("ExportManagerForm.Height")).isEmpty();
}

// Every file below a folder, hidden ones included.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Folders are left out of the result but still searched. Hidden is needed for dot files and
    // also to go down into dot folders, where an interrupted export may have left something.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// A partner name that only an edit made in a read-write copy holds.
const QString kEditedOnTheStick = QStringLiteral("Edited on the stick");

// Whether a database file holds the edit made in the copy, read from a copy of the file so that the file itself is
// left exactly as it is.
bool holdsEdit(const QString &path)
{
    // Opening a database with a journal beside it can make SQLite roll the file back. Working on a
    // copy in a scratch folder keeps that from changing the state under test.
    QTemporaryDir scratch;
    const QString alone = scratch.filePath(QStringLiteral("alone.db"));
    if (!QFile::copy(path, alone))
        return false;
    SqliteFile file(alone);
    // The name is put straight into the SQL text, which works as long as the constant holds no
    // quote character.
    return file.scalar(QStringLiteral("SELECT count(*) FROM Partner WHERE Name = '%1'").arg(kEditedOnTheStick))
               .toInt() > 0;
}

// The program's start with the login answered (the start helper), laid out as the program's bundle; an export
// made with it as the running bundle gives a copy that can be started as a process of its own.
QString startHelperBundle(const ExportFixture &fixture)
{
    // Made once per profile and reused, since the second call finds the program in place. Tests
    // that start the copy need it because the fixture's own program is only a short text file.
    const QString helperBundle = fixture.profile.home() + QStringLiteral("/helper/RYManager.app");
    if (!QFileInfo::exists(helperBundle + QStringLiteral("/Contents/MacOS/RYManager"))) {
        // An empty folder is enough for the sibling tool: the export only needs something to copy,
        // and the start helper never has to run it. This call also creates the folder for the
        // program.
        QDir().mkpath(helperBundle + QStringLiteral("/Contents/MacOS/Transvera.app"));
        QFile::copy(QStringLiteral(RYM_PORTABLE_START_HELPER),
                    helperBundle + QStringLiteral("/Contents/MacOS/RYManager"));
    }
    return helperBundle;
}

// Puts the portable product where a copy in the folder looks for it.
bool placePortableProduct(const QString &folderOfCopy)
{
    // The product belongs beside the copy, so ".../stick/Export" leads to ".../stick/Relaymo", the
    // same folder that the success message names. cleanPath works on the text alone, so the copy's
    // folder need not exist yet.
    const QString product = QDir::cleanPath(folderOfCopy + QStringLiteral("/../Relaymo"));
    QDir().mkpath(product);
    QProcess copy;
    // The arguments go as a list without a shell, so blanks in the path do no harm. The slash at
    // the end makes cp put the bundle into the folder under its own name.
    copy.start(QStringLiteral("cp"),
               {QStringLiteral("-r"), QStringLiteral(RYM_STANDIN_BUNDLE), product + QLatin1Char('/')});
    // A start that fails, a crash and a non-zero exit code all count as failure, so a test stops
    // here and not later at a copy that finds no product.
    return copy.waitForFinished() && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

// The initial values describe a program that never ran. The exit code means something only when
// finished is true, so tests check both.
struct CopyRun
{
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

// Starts the copy in the folder as a user would: its program, from its own folder, in the given home, with the
// user's configuration folder in that home.
CopyRun startCopy(const QString &folder, const QString &home, const QStringList &extraVariables = {})
{
    // Runs the program to its end and returns what it printed. Tests compare this output line by
    // line, since the dialogs of another process cannot be reached from here.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // With this variable set, Qt would keep user settings there and not below HOME. They would
    // then escape the snapshot of the fresh home that tests use to show that nothing was written
    // outside.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("stickuser"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Only names are passed in; each variable gets the value 1. copyKeepsQtDialogStateInItsFolder
    // uses this to have the start show the real file dialog.
    for (const QString &variable : extraVariables)
        environment.insert(variable, QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(folder + QStringLiteral("/RYManager.app/Contents/MacOS/RYManager"), {});
    CopyRun run;
    if (!program.waitForStarted()) {
        run.errors = program.errorString();
        return run;
    }
    // A copy that shows its window without a login is never closed by the start helper.
    if (!program.waitForFinished(60000)) {
        // The second wait lets the killed process end, so its exit status and its remaining output
        // can be read below.
        program.kill();
        program.waitForFinished();
        run.errors = QStringLiteral("the copy did not end; ");
    }
    // A program that ended by itself with an error code still counts as finished. The test of the
    // absent database relies on this: it expects finished together with exit code 1.
    run.finished = run.errors.isEmpty() && program.exitStatus() == QProcess::NormalExit;
    run.exitCode = program.exitCode();
    run.output = QString::fromUtf8(program.readAllStandardOutput());
    // Appended, not assigned, so the note about a run that did not end stays in front of the
    // program's own errors.
    run.errors += QString::fromUtf8(program.readAllStandardError());
    return run;
}

// Runs an export of the profile's database into the folder as a process of its own and kills it right after it
// reported the step; false (with what it said) when it ended before.
bool killExportAfter(const ExportFixture &fixture, const QString &target, const QString &bundle,
                     const QString &sibling, const QString &step, QString *said)
{
    // The worker reports each step as a line "step <name>" and gets "go" back. At the wanted step
    // the kill is sent in place of the answer, so the moment of death is fixed by the protocol and
    // not by timing.
    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), fixture.profile.home());
    environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("testuser"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    worker.setProcessEnvironment(environment);
    worker.setWorkingDirectory(fixture.profile.workDir());
    // Error output goes straight to the test's own, so the lines read below are only what the
    // worker wrote to standard output.
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(QStringLiteral(RYM_EXPORT_WORKER), {target, bundle, sibling});
    if (!worker.waitForStarted()) {
        *said = worker.errorString();
        return false;
    }
    QStringList lines;
    bool killed = false;
    // Buffered lines are looked at first, because waitForReadyRead waits for new data and one read
    // can bring several lines. The loop ends when the step was seen, when the worker ended or
    // after 60 seconds of silence.
    while (!killed && (worker.canReadLine() || worker.waitForReadyRead(60000))) {
        while (!killed && worker.canReadLine()) {
            const QString line = QString::fromUtf8(worker.readLine()).trimmed();
            lines << line;
            // The whole line has to match, so a step name in a data table that differs by one
            // letter is never found and the function returns false.
            if (line == QStringLiteral("step ") + step) {
                worker.kill();
                killed = true;
            } else if (line.startsWith(QLatin1String("step "))) {
                worker.write("go\n");
            }
        }
    }
    if (!worker.waitForFinished(60000))
        worker.kill();
    *said = lines.join(QStringLiteral(" | "));
    // On Unix a killed process reports CrashExit. A worker that managed to end normally before the
    // signal reached it therefore gives false, even though the kill was sent.
    return killed && worker.exitStatus() == QProcess::CrashExit;
}

// The complete content of the copy's settings table in order of name. Comparing with it also
// proves that no row of the source is left, such as the stored dialog height. The argument is "1"
// for a read-only copy and "0" for read and write.
QStringList expectedSettings(const QString &readOnly)
{
    return {QStringLiteral("Manager.AdminPwd=") + kSecretDigest +
                QStringLiteral("/All/{f384415d-c471-4b0b-8d7e-2ea6bf9250cf}"),
            QStringLiteral("Manager.DBVersion=3.4/All"),
            QStringLiteral("Manager.IsReadOnly=") + readOnly + QStringLiteral("/All/{595f5c7b-15f0-4c34-89d9-b16ac1da92a4}"),
            QStringLiteral("Manager.UseLogin=1/All/{2c0bf098-017f-488a-b3a8-e7402da55c10}")};
}
} // namespace

// Qt Test runs the private slots one by one, and a slot with a partner ending in _data once for
// each row that partner adds. Slots are found through the moc data, so a new test has to be
// declared here to run at all. Data slots only fill the table and make no fixture, since they run
// before the rows are known.
class TestExportManagerForm : public QObject
{
    Q_OBJECT

private slots:
    void constructionSetsTextsAndOrder();
    void okNeedsMatchingPasswordsAndADestination_data();
    void okNeedsMatchingPasswordsAndADestination();
    void emptyPasswordKeepsTheWrongMark();
    void browseFillsTheDestination();
    void exportWritesAPortableCopy();
    void readWriteExportIsAnnouncedAndStored_data();
    void readWriteExportIsAnnouncedAndStored();
    void unusualDestinationPaths_data();
    void unusualDestinationPaths();
    void earlierDatabaseBecomesTheBackup();
    void emptyEarlierDatabaseIsNoBackup();
    void refusedDestinationsStayUntouched_data();
    void refusedDestinationsStayUntouched();
    void passwordOutsideLatin1IsRefused();
    void destinationThatCannotBeCreated();
    void failedStepsAreReportedAndLeaveNoUnprotectedCopy_data();
    void failedStepsAreReportedAndLeaveNoUnprotectedCopy();
    void lockedSourceDatabaseFails();
    void killedExportLeavesNoUnprotectedCopy_data();
    void killedExportLeavesNoUnprotectedCopy();
    void sqlServerSourceIsCopiedTableByTable();
    void failedTableCopyLeavesNoCopy();
    void defaultLocationsAreTheRunningBundle();
    void exportedCopyStartsPortableAndProtected_data();
    void exportedCopyStartsPortableAndProtected();
    void killedExportKeepsTheEarlierCopyRunnable_data();
    void killedExportKeepsTheEarlierCopyRunnable();
    void bundleSetAsideIsTakenBack();
    void portableStartWithoutItsDatabaseNamesTheFileLeft_data();
    void portableStartWithoutItsDatabaseNamesTheFileLeft();
    void copyKeepsQtDialogStateInItsFolder();
    void geometryIsKeptAcrossDialogs();
};

void TestExportManagerForm::constructionSetsTextsAndOrder()
{
    // The fixture comes first so that the dialog is built with the temporary profile, and as the
    // later object the dialog is destroyed before it.
    ExportFixture fixture;
    Form form;
    QCOMPARE(form.dialog.objectName(), QStringLiteral("ExportManagerFormClass"));
    QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Export manager"));
    QVERIFY(form.dialog.isModal());
    QVERIFY(form.dialog.isSizeGripEnabled());
    QCOMPARE(form.dialog.minimumSize(), QSize(500, 200));
    QCOMPARE(form.child<QGroupBox>("groupBox")->title(), QStringLiteral("Export Relaymo Manager"));
    QCOMPARE(form.child<QLabel>("label")->text(), QStringLiteral("Destination:"));
    QCOMPARE(form.child<QLabel>("label_2")->text(), QStringLiteral("Administrative password:"));
    QCOMPARE(form.child<QLabel>("label_3")->text(), QStringLiteral("Confirm password:"));
    QCOMPARE(form.child<QPushButton>("pushButtonBrowse")->text(), QStringLiteral("&Browse..."));
    QCOMPARE(form.readOnly()->text(), QStringLiteral("Export read-only"));
    QVERIFY(form.readOnly()->isChecked());
    QCOMPARE(form.password()->maxLength(), 255);
    QCOMPARE(form.password()->echoMode(), QLineEdit::Password);
    QCOMPARE(form.confirmation()->maxLength(), 255);
    QCOMPARE(form.confirmation()->echoMode(), QLineEdit::Password);
    QCOMPARE(form.wrong()->text(), QStringLiteral("Wrong!"));
    QCOMPARE(form.wrong()->styleSheet(), QStringLiteral("color:red"));
    // The dialog is never shown here, and isVisible would be false for every child. isHidden tells
    // whether the label itself was hidden.
    QVERIFY(form.wrong()->isHidden());
    QVERIFY(form.ok()->isDefault());
    QVERIFY(!form.ok()->isEnabled());

    auto *row = form.child<QHBoxLayout>("hlOKCancel");
    QVERIFY(row);
    // OK closes the row, so its index equals the count less one. Spacers count as items too, so
    // one placed after OK would fail this.
    QCOMPARE(row->indexOf(form.ok()), row->count() - 1);
    QVERIFY(row->indexOf(form.child<QPushButton>("pushButtonCancel")) < row->indexOf(form.ok()));
    form.child<QPushButton>("pushButtonCancel")->click();
    QCOMPARE(form.dialog.result(), int(QDialog::Rejected));
}

void TestExportManagerForm::okNeedsMatchingPasswordsAndADestination_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("wrongShown");

    QTest::newRow("everything empty") << "" << "" << "" << false << false;
    // Without a password there is nothing to compare with, so the differing confirmation brings up
    // no mark. Here the password was never filled; emptyPasswordKeepsTheWrongMark covers clearing
    // it after a mismatch.
    QTest::newRow("empty password, destination and confirmation")
        << "/tmp/x" << "" << "secret" << false << false;
    // Blanks are trimmed before the check, so three of them count as an empty password although
    // both fields agree.
    QTest::newRow("blank password") << "/tmp/x" << "   " << "   " << false << false;
    QTest::newRow("confirmation differs") << "/tmp/x" << "secret" << "secreT" << false << true;
    QTest::newRow("confirmation missing") << "/tmp/x" << "secret" << "" << false << true;
    QTest::newRow("equal") << "/tmp/x" << "secret" << "secret" << true << false;
    // Both sides come down to "secret" after trimming and count as equal.
    // exportWritesAPortableCopy shows that the trimmed form is also the one stored.
    QTest::newRow("equal but blanks around") << "/tmp/x" << " secret" << "secret  " << true << false;
    QTest::newRow("equal without destination") << "" << "secret" << "secret" << false << false;
    QTest::newRow("destination of blanks") << "    " << "secret" << "secret" << false << false;
}

void TestExportManagerForm::okNeedsMatchingPasswordsAndADestination()
{
    QFETCH(QString, destination);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, okEnabled);
    QFETCH(bool, wrongShown);

    ExportFixture fixture;
    Form form;
    // The fields are filled one after the other and only the final state is checked. In the row
    // "equal" the confirmation is still empty when the password is set, so a mark raised at that
    // point has to be gone again after the last call.
    form.destination()->setText(destination);
    form.password()->setText(password);
    form.confirmation()->setText(confirmation);
    QCOMPARE(form.ok()->isEnabled(), okEnabled);
    QCOMPARE(!form.wrong()->isHidden(), wrongShown);
}

// The mark depends on what happened before: clearing the password disables OK but leaves the mark
// from the earlier mismatch as it is. It goes once the password is filled again and matches.
void TestExportManagerForm::emptyPasswordKeepsTheWrongMark()
{
    ExportFixture fixture;
    Form form;
    form.destination()->setText(QStringLiteral("/tmp/x"));
    form.password()->setText(QStringLiteral("a"));
    form.confirmation()->setText(QStringLiteral("b"));
    QVERIFY(!form.wrong()->isHidden());
    form.password()->clear();
    QVERIFY(!form.ok()->isEnabled());
    QVERIFY(!form.wrong()->isHidden());
    form.password()->setText(QStringLiteral("b"));
    QVERIFY(form.wrong()->isHidden());
    QVERIFY(form.ok()->isEnabled());
}

void TestExportManagerForm::browseFillsTheDestination()
{
    ExportFixture fixture;
    Form form;
    form.destination()->setText(QStringLiteral("typed"));
    // The answers are used in order. The empty one is a cancelled chooser, which must leave the
    // typed text alone; the second one replaces it.
    ScriptedSeams::answerChoosers({QString(), QStringLiteral("/media/stick/Export")});
    auto *browse = form.child<QPushButton>("pushButtonBrowse");
    browse->click();
    QCOMPARE(form.destination()->text(), QStringLiteral("typed"));
    browse->click();
    QCOMPARE(form.destination()->text(), QStringLiteral("/media/stick/Export"));
    // Two captions show that the first click did open the chooser, so the unchanged text comes
    // from the cancelled choice and not from a button that did nothing.
    QCOMPARE(ScriptedSeams::chooserCaptions(),
             QStringList({QStringLiteral("Open destination folder"), QStringLiteral("Open destination folder")}));
}

void TestExportManagerForm::exportWritesAPortableCopy()
{
    ExportFixture fixture;
    const QString parent = fixture.profile.home() + QStringLiteral("/stick/deep");
    const QString target = parent + QStringLiteral("/Export");
    // Neither the destination nor its parent exists yet, so the export has to create several
    // levels of folders.
    QVERIFY(!QFileInfo::exists(parent));
    QMap<QString, QList<QStringList>> source;
    // The tables are read before the export. The same values later serve twice: as the content
    // expected in the copy and as proof that the source did not change.
    for (const QString &table : DBObjectManager::getTableNames())
        source.insert(table, ExportFixture::sourceRows(table));

    Form form;
    // Blanks around the path and, in the next line, around the password must be dropped. A
    // password kept with its blanks would differ from the confirmation, and its digest would not
    // be the one in expectedSettings.
    form.fill(QStringLiteral("  ") + target + QStringLiteral(" "));
    form.password()->setText(QStringLiteral(" secret "));
    const QStringList boxes = form.pressOk();
    QCOMPARE(boxes, QStringList({kSuccessStart + fixture.profile.home() + QStringLiteral("/stick/deep/Relaymo")}));
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));

    const QString copy = target + QStringLiteral("/rymanager.db");
    QCOMPARE(userSettings(copy), expectedSettings(QStringLiteral("1")));
    {
        SqliteFile copied(copy);
        for (const QString &table : DBObjectManager::getTableNames()) {
            // The settings table differs on purpose, since the copy gets its own four rows. It was
            // compared with those above.
            if (table != QLatin1String("UserSetting"))
                QVERIFY2(copied.dump(table) == source.value(table), qPrintable(table));
        }
        // Two empty dumps would be equal as well. The counts show that the partner and the
        // connection added by the fixture really arrived.
        QCOMPARE(copied.dump(QStringLiteral("Partner")).size(), 1);
        QCOMPARE(copied.dump(QStringLiteral("RelaymoConnection")).size(), 1);
    }
    // The database in use is only read.
    for (const QString &table : DBObjectManager::getTableNames())
        QVERIFY2(ExportFixture::sourceRows(table) == source.value(table), qPrintable(table));

    QSettings ini(target + QStringLiteral("/rymanager.ini"), QSettings::IniFormat);
    // The exact number of keys shows that no setting of the running program, such as a logging
    // path, was carried over into the new file.
    QCOMPARE(ini.allKeys().size(), 5);
    QCOMPARE(ini.value(QStringLiteral("profileDir")).toString(), QStringLiteral("LOCAL"));
    QCOMPARE(ini.value(QStringLiteral("firstStart")).toString(), QStringLiteral("false"));
    QCOMPARE(ini.value(QStringLiteral("ManagerPortable")).toString(), QStringLiteral("true"));
    QCOMPARE(ini.value(QStringLiteral("useSqlServer")).toString(), QStringLiteral("false"));
    // The database is named without a folder, so the copy does not depend on the path under which
    // it was exported.
    QCOMPARE(ini.value(QStringLiteral("sqliteDatabase")).toString(), QStringLiteral("rymanager.db"));

    QCOMPARE(ExportFixture::snapshot(target + QStringLiteral("/RYManager.app")),
             ExportFixture::snapshot(fixture.bundle));
    QCOMPARE(ExportFixture::snapshot(target + QStringLiteral("/Transvera.app")),
             ExportFixture::snapshot(fixture.sibling));
    // Snapshots hold names and contents only, so the execute bit needs a check of its own. Without
    // it the copy could not be started.
    QVERIFY(QFileInfo(target + QStringLiteral("/RYManager.app/Contents/MacOS/RYManager")).isExecutable());
    // Nothing else is left in the destination.
    QCOMPARE(entries(target),
             QStringList({"RYManager.app", "Transvera.app", "rymanager.db", "rymanager.ini"}));
    QVERIFY(fixture.log().contains(QStringLiteral("[INFO] - RYM Export: Exporting Relaymo Manager (Portable)...")));
}

void TestExportManagerForm::readWriteExportIsAnnouncedAndStored_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("boxesBefore");
    QTest::addColumn<QString>("stored");

    QTest::newRow("read-only") << true << QStringList() << "1";
    // The notice comes before the success message, so this row ends with two boxes and the
    // read-only row with one.
    QTest::newRow("read and write")
        << false
        << QStringList({"You chose to export read-and-write. (not read-only)\n\nPlease note that you can not reimport "
                        "changes made to your exported database!"})
        << "0";
}

void TestExportManagerForm::readWriteExportIsAnnouncedAndStored()
{
    QFETCH(bool, readOnly);
    QFETCH(QStringList, boxesBefore);
    QFETCH(QString, stored);

    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/Export");
    Form form;
    form.fill(target, QStringLiteral("secret"), readOnly);
    const QStringList boxes = form.pressOk();
    // The expected notices are counted first, then compared, and the last box is left for the
    // success message. In the read-only row mid(0, 0) is empty and matches the empty list.
    QCOMPARE(boxes.size(), boxesBefore.size() + 1);
    QCOMPARE(boxes.mid(0, boxesBefore.size()), boxesBefore);
    QVERIFY(boxes.last().startsWith(kSuccessStart));
    QCOMPARE(userSettings(target + QStringLiteral("/rymanager.db")), expectedSettings(stored));
}

void TestExportManagerForm::unusualDestinationPaths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("blanks") << "Relaymo Stick/Export here";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Übertragung/Kopie für Kunden ÆØÅ");
    // A quote would end an SQL string if the path were pasted into one, so this row covers each
    // statement that the export builds with the path.
    QTest::newRow("quote") << "it's/Export";
    QTest::newRow("already exists") << "existing";
}

void TestExportManagerForm::unusualDestinationPaths()
{
    QFETCH(QString, folder);
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QLatin1Char('/') + folder;
    // Only this row makes the folder beforehand. In the others the export has to create the
    // destination itself.
    if (folder == QLatin1String("existing"))
        QVERIFY(QDir().mkpath(target));
    Form form;
    form.fill(target);
    const QStringList boxes = form.pressOk();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(kSuccessStart), qPrintable(boxes.first()));
    QCOMPARE(userSettings(target + QStringLiteral("/rymanager.db")), expectedSettings(QStringLiteral("1")));
    QVERIFY(QFileInfo(target + QStringLiteral("/RYManager.app/Contents/MacOS/RYManager")).isFile());
}

void TestExportManagerForm::earlierDatabaseBecomesTheBackup()
{
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/Export");
    // The earlier files hold plain text and not SQLite data, so their contents show which file
    // ended where. One generation is kept: "earlier export" moves to the backup and "export before
    // that" is gone.
    ExportFixture::writeFile(target + QStringLiteral("/rymanager.db"), "earlier export");
    ExportFixture::writeFile(target + QStringLiteral("/rymanager.db.bak"), "export before that");
    // An existing settings file is updated, not replaced: the unknown key stays, while
    // ManagerPortable changes from false to true.
    ExportFixture::writeFile(target + QStringLiteral("/rymanager.ini"), "[General]\nkeptKey=kept\nManagerPortable=false\n");
    ExportFixture::writeFile(target + QStringLiteral("/RYManager.app/old-file"), "from an older version");

    Form form;
    form.fill(target);
    QCOMPARE(form.pressOk().size(), 1);
    QCOMPARE(ExportFixture::readBytes(target + QStringLiteral("/rymanager.db.bak")), QByteArray("earlier export"));
    QCOMPARE(userSettings(target + QStringLiteral("/rymanager.db")), expectedSettings(QStringLiteral("1")));
    QSettings ini(target + QStringLiteral("/rymanager.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("keptKey")).toString(), QStringLiteral("kept"));
    QCOMPARE(ini.value(QStringLiteral("ManagerPortable")).toString(), QStringLiteral("true"));
    // The bundle is replaced whole.
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/RYManager.app/old-file")));
    QCOMPARE(entries(target),
             QStringList({"RYManager.app", "Transvera.app", "rymanager.db", "rymanager.db.bak", "rymanager.ini"}));
}

void TestExportManagerForm::emptyEarlierDatabaseIsNoBackup()
{
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/Export");
    // A database of zero bytes holds nothing worth keeping. Moving it to the backup name would
    // destroy the last usable backup, so the backup has to stay as it is.
    ExportFixture::writeFile(target + QStringLiteral("/rymanager.db"), QByteArray());
    ExportFixture::writeFile(target + QStringLiteral("/rymanager.db.bak"), "export before that");
    Form form;
    form.fill(target);
    QVERIFY(form.pressOk().last().startsWith(kSuccessStart));
    QCOMPARE(ExportFixture::readBytes(target + QStringLiteral("/rymanager.db.bak")), QByteArray("export before that"));
    QCOMPARE(userSettings(target + QStringLiteral("/rymanager.db")), expectedSettings(QStringLiteral("1")));
}

// Each name starts with a word that selects a base folder, and the rest is appended to that
// folder's path. "bundle/.." becomes the path of the bundle followed by "/..", which is the folder
// holding it.
void TestExportManagerForm::refusedDestinationsStayUntouched_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("the working directory") << "work";
    QTest::newRow("a folder holding the working directory") << "home";
    QTest::newRow("the profile folder") << "profile";
    QTest::newRow("inside the profile folder") << "profile/sub";
    QTest::newRow("the folder of the database in use") << "database";
    QTest::newRow("the running bundle") << "bundle";
    QTest::newRow("the folder holding the running bundle") << "bundle/..";
    QTest::newRow("inside the running bundle") << "bundle/Contents/MacOS";
    QTest::newRow("the working directory by another spelling") << "work/./sub/..";
}

void TestExportManagerForm::refusedDestinationsStayUntouched()
{
    QFETCH(QString, which);
    // The process id in the name keeps runs at the same time apart, and clearing the folder first
    // removes what an aborted run with the same id left. This happens before the fixture is made
    // because its settings may name a database in there.
    const QString databaseFolder = QDir::tempPath() + QStringLiteral("/rym-export-db-%1").arg(QCoreApplication::applicationPid());
    QDir(databaseFolder).removeRecursively();
    QVERIFY(QDir().mkpath(databaseFolder));
    QVariantMap settings;
    if (which == QLatin1String("database"))
        settings.insert(QStringLiteral("sqliteDatabase"), databaseFolder + QStringLiteral("/shared.db"));
    ExportFixture fixture(settings);

    const QString home = fixture.profile.home();
    const QString work = fixture.profile.workDir();
    // Gives the working directory a settings file of its own, so an export that went ahead in that
    // folder would be noticed by the changed content.
    ExportFixture::writeFile(work + QStringLiteral("/rymanager.ini"), "[General]\nprofileDir=USER\n");
    QString target;
    // mid() cuts off the leading word, 4 characters for "work", 7 for "profile" and 6 for
    // "bundle". "work/./sub/.." thus gives the working directory followed by "/./sub/..", which
    // means the same folder although the text differs.
    if (which.startsWith(QLatin1String("work")))
        target = work + which.mid(4);
    else if (which == QLatin1String("home"))
        target = home;
    else if (which.startsWith(QLatin1String("profile")))
        target = fixture.profile.profileDir() + which.mid(7);
    else if (which == QLatin1String("database"))
        target = databaseFolder;
    else
        target = fixture.bundle + which.mid(6);

    // Taken after all preparations and before the dialog exists, so each difference found later
    // comes from the dialog or the export.
    const QMap<QString, QByteArray> homeBefore = ExportFixture::snapshot(home);
    const QMap<QString, QByteArray> databaseBefore = ExportFixture::snapshot(databaseFolder);
    Form form;
    form.fill(target);
    const QStringList boxes = form.pressOk();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("Relaymo Manager cannot be exported to this folder")),
             qPrintable(boxes.first()));
    QVERIFY(form.dialog.result() != QDialog::Accepted);
    QVERIFY(fixture.log().contains(QStringLiteral("RYM Export: Destination refused")));

    // The log of this run lies in the profile folder; everything else is byte for byte as it was.
    QMap<QString, QByteArray> homeAfter = ExportFixture::snapshot(home);
    const QString logEntry = QDir(home).relativeFilePath(fixture.profile.logFile());
    // The earlier content of the log is put back into the later snapshot. Only its growth is
    // ignored this way; the key comparison below still requires that the log existed before.
    homeAfter.insert(logEntry, homeBefore.value(logEntry));
    QCOMPARE(homeAfter.keys(), homeBefore.keys());
    QVERIFY(homeAfter == homeBefore);
    QVERIFY(ExportFixture::snapshot(databaseFolder) == databaseBefore);
    QDir(databaseFolder).removeRecursively();
}

void TestExportManagerForm::passwordOutsideLatin1IsRefused()
{
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/Export");
    Form form;
    // The euro sign has no place in Latin-1, so the digest that the login compares with could not
    // be formed from this password. It is refused before the destination folder is created.
    form.fill(target, QString::fromUtf8("s€cret"));
    const QStringList boxes = form.pressOk();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QStringLiteral("Latin-1")), qPrintable(boxes.first()));
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(form.dialog.result() != QDialog::Accepted);

    // Latin-1 letters beyond ASCII are stored as their Latin-1 bytes.
    form.fill(target, QString::fromUtf8("sécret"));
    QCOMPARE(form.pressOk().size(), 1);
    SqliteFile copy(target + QStringLiteral("/rymanager.db"));
    // The digest is taken over six bytes with E9 for the accented letter; UTF-8 would give seven
    // bytes and another digest. The literal in the next line is split because the "c" of "cret"
    // would otherwise be read as another hex digit.
    QCOMPARE(copy.scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.AdminPwd'")).toString(),
             QString::fromLatin1(QCryptographicHash::hash(QByteArray("s\xe9" "cret"), QCryptographicHash::Md5).toHex()));
}

void TestExportManagerForm::destinationThatCannotBeCreated()
{
    ExportFixture fixture;
    // A plain file stands where a parent folder is needed, so creating the destination fails
    // whatever the user's rights are. This gives a request to check the input and not the message
    // of a failed export.
    const QString file = fixture.profile.home() + QStringLiteral("/a-file");
    ExportFixture::writeFile(file, "not a folder");
    Form form;
    form.fill(file + QStringLiteral("/Export"));
    QCOMPARE(form.pressOk(), QStringList({QStringLiteral("Please check your input.")}));
    QCOMPARE(ExportFixture::readBytes(file), QByteArray("not a folder"));
    QVERIFY(form.dialog.result() != QDialog::Accepted);
}

void TestExportManagerForm::failedStepsAreReportedAndLeaveNoUnprotectedCopy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("logged");

    // The second column is the log text for the step that failed. The box is the same for all
    // rows, so only the log shows that the export failed at the intended place.
    QTest::newRow("source database missing") << "source" << "RYM Export: Source database does not exist.";
    QTest::newRow("bundle missing") << "bundle" << "RYM Export: Could not find";
    QTest::newRow("sibling tool missing") << "sibling" << "RYM Export: Could not find";
    QTest::newRow("settings file not writable") << "settings" << "RYM Export: Could not write the settings file";
    QTest::newRow("table copy refused") << "table" << "CopyTable failed";
    QTest::newRow("destination not writable") << "unwritable" << "RYM Export: CreateDatabaseSQLite: Could not create";
}

// Each failure is followed by "Export not successful!", never by the success message, and the destination is left
// with its earlier database and backup instead of a copy that may lack its protection.
void TestExportManagerForm::failedStepsAreReportedAndLeaveNoUnprotectedCopy()
{
    QFETCH(QString, failure);
    QFETCH(QString, logged);

    ExportFixture fixture;
    QString target = fixture.profile.home() + QStringLiteral("/Export");
    // An earlier database and backup are put in place first, so the test can show that a failure
    // neither replaces nor removes nor rotates them.
    ExportFixture::writeFile(target + QStringLiteral("/rymanager.db"), "earlier export");
    ExportFixture::writeFile(target + QStringLiteral("/rymanager.db.bak"), "export before that");
    // Each branch breaks one thing only. Three point to paths that do not exist, and a folder
    // under the name of the settings file keeps that file from being written.
    if (failure == QLatin1String("source"))
        AppSettings::setSQLiteDatabase(QDir::tempPath() + QStringLiteral("/rym-export-gone/gone.db"));
    else if (failure == QLatin1String("bundle"))
        ExportManagerForm::setProgramLocations(fixture.bundle + QStringLiteral("-gone"), fixture.sibling);
    else if (failure == QLatin1String("sibling"))
        ExportManagerForm::setProgramLocations(fixture.bundle, fixture.sibling + QStringLiteral("-gone"));
    else if (failure == QLatin1String("settings"))
        QVERIFY(QDir().mkpath(target + QStringLiteral("/rymanager.ini")));
    else if (failure == QLatin1String("table"))
        // A column the copy's schema lacks: the table copy fails after the copy was protected.
        MainConnection::run(QStringLiteral("ALTER TABLE Currency ADD COLUMN Extra TEXT"));
    else if (failure == QLatin1String("unwritable"))
        target = QDir(QStringLiteral("/proc/self")).canonicalPath(); // not even the superuser creates files there

    // That target is a process folder kept by the kernel, whose entries change by themselves, so a
    // comparison before and after would say nothing.
    const bool unwritable = failure == QLatin1String("unwritable");
    const QMap<QString, QByteArray> before = unwritable ? QMap<QString, QByteArray>() : ExportFixture::snapshot(target);
    Form form;
    form.fill(target);
    QCOMPARE(form.pressOk(), QStringList({kNotSuccessful}));
    QVERIFY(form.dialog.result() != QDialog::Accepted);
    QVERIFY2(fixture.log().contains(logged), qPrintable(fixture.log()));
    // An export is no backup, and its log says so.
    QVERIFY2(!fixture.log().contains(QStringLiteral("Backup of the database failed")), qPrintable(fixture.log()));
    if (unwritable)
        return;
    QMap<QString, QByteArray> after = ExportFixture::snapshot(target);
    // Program files may have been replaced before a later step failed; they hold no data.
    for (const QString &entry : after.keys()) {
        // keys() returned a list of its own, so entries can be removed from the map during the
        // loop. The names are matched from their start: a left-over such as
        // ".RYManager.app.partial" is not dropped and makes the comparison fail.
        if (entry.startsWith(QLatin1String("RYManager.app")) || entry.startsWith(QLatin1String("Transvera.app")))
            after.remove(entry);
    }
    QCOMPARE(after.keys(), before.keys());
    QVERIFY(after == before);
}

void TestExportManagerForm::lockedSourceDatabaseFails()
{
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/Export");
    SqliteFile other(AppSettings::getSQLiteDatabase());
    // An exclusive transaction on a second connection keeps the export from reading the source. It
    // has to stay open until the checks are done and is rolled back at the end.
    QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    Form form;
    form.fill(target);
    QCOMPARE(form.pressOk(), QStringList({kNotSuccessful}));
    QVERIFY(fixture.log().contains(QStringLiteral("RYM Export: Could not copy database to tmp file")));
    QVERIFY2(!fixture.log().contains(QStringLiteral("Backup of the database failed")), qPrintable(fixture.log()));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/rymanager.db")));
    // entries gives an empty list for an empty folder and for one that does not exist, so either
    // is accepted. What counts is that no partial file is left.
    QCOMPARE(entries(target), QStringList());
    other.exec(QStringLiteral("ROLLBACK"));
}

void TestExportManagerForm::killedExportLeavesNoUnprotectedCopy_data()
{
    QTest::addColumn<QString>("step");
    // The names are listed in the order of the export and have to match its step lines word for
    // word, because killExportAfter compares complete lines.
    for (const char *step : {"database created", "database protected", "data copied", "database checked",
                             "database in place", "RYManager.app copied", "RYManager.app in place",
                             "settings written"})
        QTest::newRow(qPrintable(QStringLiteral("killed after: ") + QLatin1String(step))) << QString::fromLatin1(step);
}

// A real export process is killed right after it reported a step: whatever it left in the destination, no file
// there holds the data without the copy's login, and the next export clears what the killed one left.
void TestExportManagerForm::killedExportLeavesNoUnprotectedCopy()
{
    QFETCH(QString, step);
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/Export");

    QString said;
    // If the step was never reported, the message lists the steps that were, which tells a renamed
    // step from an export that failed early.
    QVERIFY2(killExportAfter(fixture, target, fixture.bundle, fixture.sibling, step, &said),
             qPrintable(QStringLiteral("the export ended before it reported '%1'; it said: %2").arg(step, said)));

    // This runs before the next export can tidy up. It covers hidden and passing files too, since
    // a stick pulled out at that moment would carry them as well.
    for (const QString &file : filesBelow(target))
        QVERIFY2(!isUnprotectedCopy(file), qPrintable(file + QStringLiteral(" is an unprotected copy")));

    // An unprotected copy that an earlier version left under its passing name goes too, and so do the new file and
    // journal of a creation of the copy that was killed.
    QVERIFY(QFile::copy(AppSettings::getSQLiteDatabase(), target + QStringLiteral("/rymanager.db.partial")));
    // Two different names are used for the new file, one of them with a journal, so clearing up
    // has to go by the pattern of the name and not by one fixed name.
    ExportFixture::writeFile(target + QStringLiteral("/.rymanager.db.export.0a1b2c3d4e5f.new"), "being created");
    ExportFixture::writeFile(target + QStringLiteral("/.rymanager.db.export.0a1b2c3d4e5f.new-journal"), "journal");
    ExportFixture::writeFile(target + QStringLiteral("/.rymanager.db.export.ffeeddccbbaa.new"), QByteArray());
    Form form;
    form.fill(target);
    const QStringList boxes = form.pressOk();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(kSuccessStart), qPrintable(boxes.first()));
    QCOMPARE(userSettings(target + QStringLiteral("/rymanager.db")), expectedSettings(QStringLiteral("1")));
    // The backup is allowed but not required. After a kill at "database created" there was no
    // finished database to keep, whereas after "database in place" there was one that the next
    // export moves to the backup.
    const QStringList expected = {"RYManager.app", "Transvera.app", "rymanager.db", "rymanager.db.bak",
                                  "rymanager.ini"};
    for (const QString &entry : entries(target))
        QVERIFY2(expected.contains(entry), qPrintable(entry + QStringLiteral(" is left over")));
    for (const QString &file : filesBelow(target))
        QVERIFY2(!isUnprotectedCopy(file), qPrintable(file + QStringLiteral(" is an unprotected copy")));
}

void TestExportManagerForm::sqlServerSourceIsCopiedTableByTable()
{
    // The fixture opens its SQLite database before the setting is switched below, so that
    // connection is already there when the export begins to read.
    ExportFixture fixture;
    // The gateway's open SQLite connection stands in for the server: the export reads it table by table.
    AppSettings::setUseSqlServer(true);
    const QString target = fixture.profile.home() + QStringLiteral("/Export");
    Form form;
    form.fill(target);
    const QStringList boxes = form.pressOk();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(kSuccessStart));
    // The settings rows have to come out the same as for an SQLite source: both ways of copying
    // must replace the source's rows with the copy's own.
    QCOMPARE(userSettings(target + QStringLiteral("/rymanager.db")), expectedSettings(QStringLiteral("1")));
    SqliteFile copy(target + QStringLiteral("/rymanager.db"));
    for (const QString &table : DBObjectManager::getTableNames()) {
        if (table != QLatin1String("UserSetting"))
            QVERIFY2(copy.dump(table) == ExportFixture::sourceRows(table), qPrintable(table));
    }
    // The fixture adds no row to this table itself. The check makes sure that the comparison above
    // did not just find two empty tables equal.
    QVERIFY(!copy.dump(QStringLiteral("RelaymoMode")).isEmpty());
}

void TestExportManagerForm::failedTableCopyLeavesNoCopy()
{
    ExportFixture fixture;
    AppSettings::setUseSqlServer(true);
    // A column the new file's schema lacks makes the copy of that table fail.
    MainConnection::run(QStringLiteral("ALTER TABLE Currency ADD COLUMN Extra TEXT"));
    const QString target = fixture.profile.home() + QStringLiteral("/Export");
    Form form;
    form.fill(target);
    QCOMPARE(form.pressOk(), QStringList({kNotSuccessful}));
    QVERIFY(fixture.log().contains(QStringLiteral("CopyTable failed")));
    // There was no earlier database here, so nothing at all may lie under the name.
    // failedStepsAreReportedAndLeaveNoUnprotectedCopy covers the case where an earlier one has to
    // stay.
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/rymanager.db")));
}

void TestExportManagerForm::defaultLocationsAreTheRunningBundle()
{
    // Null paths bring back the locations worked out from the running executable. This undoes what
    // fixtures set, and no fixture is needed because nothing is exported.
    ExportManagerForm::setProgramLocations(QString(), QString());
    const QDir executable(QCoreApplication::applicationDirPath());
    // The executable lies in <bundle>/Contents/MacOS, so two levels up is the bundle itself. The
    // sibling tool is looked for right beside the executable.
    QCOMPARE(ExportManagerForm::applicationBundlePath(), QDir::cleanPath(executable.filePath(QStringLiteral("../.."))));
    QCOMPARE(ExportManagerForm::siblingToolPath(), executable.filePath(QStringLiteral("Transvera.app")));
    // The program itself is built in that layout.
    QVERIFY(QFileInfo(QStringLiteral(RYM_BUNDLE "/Contents/MacOS/RYManager")).isExecutable());
    QVERIFY(QFileInfo(QStringLiteral(RYM_BUNDLE "/Contents/MacOS/Transvera.app")).isDir());
}

void TestExportManagerForm::exportedCopyStartsPortableAndProtected_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("earlierSettings");
    QTest::addColumn<bool>("writeProtected");

    QTest::newRow("read-only") << true << QString() << false;
    QTest::newRow("read and write writes nothing outside") << false << QString() << false;
    // An export keeps foreign keys of an existing settings file, so the ones that choose the
    // database must be overwritten. ELSEWHERE is replaced by a real folder in the test, because
    // the path is not known yet when the rows are made.
    QTest::newRow("earlier settings naming another database file")
        << true << "[General]\nsqliteDatabase=ELSEWHERE/other.db\nloggingPath=ELSEWHERE\n" << false;
    // Here the earlier file selects a server. Unless the export sets useSqlServer to false, the
    // copy would try to reach it and never open its own database.
    QTest::newRow("earlier settings naming a server")
        << true << "[General]\nuseSqlServer=true\nsqlHost=127.0.0.1,1\nsqlDatabase=other\nsqlUser=sa\n" << false;
    QTest::newRow("read-only on a write-protected stick keeps no log without a word") << true << QString() << true;
}

// The copy is started as a program of its own, from its own folder, in a fresh home: the start that the program
// runs (with the login answered through the seams) must find the copy's settings, open the copy's own database,
// ask for the password, run portable, keep no backup and write nothing outside the copy's folder.
void TestExportManagerForm::exportedCopyStartsPortableAndProtected()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, earlierSettings);
    QFETCH(bool, writeProtected);
    ExportFixture fixture;
    const QString stick = fixture.profile.home() + QStringLiteral("/stick");
    const QString target = stick + QStringLiteral("/Export");
    // Declared after the fixture, so the mount is released before the fixture clears the folder
    // around it.
    std::unique_ptr<MountedTmpfs> stickMount;
    if (writeProtected) {
        QVERIFY(QDir().mkpath(stick));
        // The mount has to come before anything is written, because it hides what already lies in
        // the folder. Where the system does not permit mounting, the row is skipped with the
        // reason.
        stickMount = std::make_unique<MountedTmpfs>(stick, "size=512m");
        if (!stickMount->isMounted())
            QSKIP(qPrintable(stickMount->reason()));
    }
    // Another database without a login, and a folder, that an earlier settings file of the destination names.
    const QString elsewhere = fixture.profile.home() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    // This database has the login switched off. A copy that opened it by mistake would start
    // without asking, and the output would lack its LOGIN line.
    QVERIFY(QFile::copy(AppSettings::getSQLiteDatabase(), elsewhere + QStringLiteral("/other.db")));
    if (!earlierSettings.isEmpty())
        ExportFixture::writeFile(target + QStringLiteral("/rymanager.ini"),
                                 QString(earlierSettings).replace(QStringLiteral("ELSEWHERE"), elsewhere).toUtf8());
    // The portable product where the success message asks for it.
    QVERIFY(placePortableProduct(target));

    const QString helperBundle = startHelperBundle(fixture);
    // What is exported is a bundle with a program that can really run, since the copy is started
    // below.
    ExportManagerForm::setProgramLocations(helperBundle,
                                           helperBundle + QStringLiteral("/Contents/MacOS/Transvera.app"));
    {
        // The block ends the dialog before the stick is remounted, because Linux refuses to make a
        // file system read-only while a file on it is open for writing.
        Form form;
        form.fill(target, QStringLiteral("secret"), readOnly);
        QVERIFY(form.pressOk().last().startsWith(kSuccessStart));
    }
    // Nothing can be written on the stick any more, not even the copy's log.
    if (writeProtected)
        QVERIFY(::mount("tmpfs", QFile::encodeName(stick).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                        "size=512m") == 0);

    const QString freshHome = fixture.profile.home() + QStringLiteral("/other-user");
    QVERIFY(QDir().mkpath(freshHome));
    // Three places outside the copy's folder are recorded: the home of the new user, the product
    // beside the copy and the folder named by the earlier settings. None of them may change during
    // the start.
    const QMap<QString, QByteArray> outsideBefore = ExportFixture::snapshot(freshHome);
    const QMap<QString, QByteArray> stickBefore = ExportFixture::snapshot(stick + QStringLiteral("/Relaymo"));
    const QMap<QString, QByteArray> elsewhereBefore = ExportFixture::snapshot(elsewhere);

    const CopyRun run = startCopy(target, freshHome);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output + run.errors));
    const QString title = readOnly ? QStringLiteral("Relaymo Manager Portable (Read-Only)")
                                   : QStringLiteral("Relaymo Manager Portable");
    // The whole output is compared. It holds a login that is refused before the window appears,
    // which shows that the password is really checked; the title stands in both lines and tells
    // read-only from read and write.
    QCOMPARE(run.output, QStringLiteral("LOGIN\nBOX %1: Login failed! Please try again.\nTITLE %1\n").arg(title));

    // No dated backup: a portable copy keeps none.
    const QStringList entries = QDir(target).entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries)
        QVERIFY2(!entry.endsWith(QLatin1String(".bak")), qPrintable(entry));
    // The log is expected in the copy's folder whenever that can be written. On the protected
    // stick the start must succeed without one and show no further box, as the exact output above
    // proves.
    QCOMPARE(entries.contains(QStringLiteral("rymanager.log")), !writeProtected);
    QCOMPARE(ExportFixture::snapshot(freshHome), outsideBefore);
    QCOMPARE(ExportFixture::snapshot(stick + QStringLiteral("/Relaymo")), stickBefore);
    QCOMPARE(ExportFixture::snapshot(elsewhere), elsewhereBefore);
}

void TestExportManagerForm::killedExportKeepsTheEarlierCopyRunnable_data()
{
    QTest::addColumn<QString>("step");
    // "earlier database kept" can only be tested here, because the destination already holds a
    // finished copy when the export is killed.
    for (const char *step : {"database checked", "earlier database kept", "database in place", "RYManager.app copied",
                             "RYManager.app in place", "Transvera.app in place", "settings written"})
        QTest::newRow(qPrintable(QStringLiteral("killed after: ") + QLatin1String(step))) << QString::fromLatin1(step);
}

// A read-write copy on a stick, edited there, is exported over again, and that export is killed at a step: the copy
// still starts with its login, on a database of its own, and the database with the edits is still in the folder
// under the database's name or as the backup. The next export then leaves the folder as a whole export does.
void TestExportManagerForm::killedExportKeepsTheEarlierCopyRunnable()
{
    QFETCH(QString, step);
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/stick/Export");
    QVERIFY(placePortableProduct(target));
    const QString helperBundle = startHelperBundle(fixture);
    const QString helperSibling = helperBundle + QStringLiteral("/Contents/MacOS/Transvera.app");
    ExportManagerForm::setProgramLocations(helperBundle, helperSibling);
    {
        Form form;
        // Exported for reading and writing, so the edit made next is one that a user of this copy
        // could have made.
        form.fill(target, QStringLiteral("secret"), false);
        QVERIFY(form.pressOk().last().startsWith(kSuccessStart));
    }
    {
        SqliteFile copy(target + QStringLiteral("/rymanager.db"));
        // The statement has no condition, as the fixture has a single partner. The new name exists
        // only in the copy, so finding it later identifies this very database.
        QVERIFY(copy.exec(QStringLiteral("UPDATE Partner SET Name = ?"), {kEditedOnTheStick}));
    }

    QString said;
    QVERIFY2(killExportAfter(fixture, target, helperBundle, helperSibling, step, &said),
             qPrintable(QStringLiteral("the export ended before it reported '%1'; it said: %2").arg(step, said)));

    const QString database = target + QStringLiteral("/rymanager.db");
    QVERIFY(QFileInfo(database).isFile());
    // Which of the two files holds the edit depends on the step: before the new database is in
    // place it is still the main one, afterwards it is the backup.
    QVERIFY2(holdsEdit(database) || holdsEdit(database + QStringLiteral(".bak")),
             qPrintable(entries(target).join(' ')));
    const QString freshHome = fixture.profile.home() + QStringLiteral("/other-user");
    QVERIFY(QDir().mkpath(freshHome));
    const CopyRun run = startCopy(target, freshHome);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output + run.errors));
    // Only the start of the title is compared, because either the earlier read-write database or
    // the new one may be in place, and a read-only copy adds to the title.
    QVERIFY2(run.output.startsWith(QStringLiteral("LOGIN\nBOX Relaymo Manager Portable")), qPrintable(run.output));
    QVERIFY2(run.output.contains(QStringLiteral("\nTITLE Relaymo Manager Portable")), qPrintable(run.output));
    // The start made no database of its own: the edits are where the killed export left them.
    QVERIFY(holdsEdit(database) || holdsEdit(database + QStringLiteral(".bak")));
    for (const QString &file : filesBelow(target))
        QVERIFY2(!isUnprotectedCopy(file), qPrintable(file + QStringLiteral(" is an unprotected copy")));

    Form form;
    form.fill(target);
    QVERIFY(form.pressOk().last().startsWith(kSuccessStart));
    QCOMPARE(userSettings(database), expectedSettings(QStringLiteral("1")));
    // The log in this list comes from starting the copy, not from the export. It shows that an
    // export leaves files it does not know in place while it clears its own left-overs.
    QCOMPARE(entries(target), QStringList({"RYManager.app", "Transvera.app", "rymanager.db", "rymanager.db.bak",
                                           "rymanager.ini", "rymanager.log"}));
    QCOMPARE(ExportFixture::snapshot(target + QStringLiteral("/RYManager.app")), ExportFixture::snapshot(helperBundle));
}

// Where the system cannot swap two folders in one step, an export sets the earlier bundle aside before it renames
// the new one in; killed between the two, it leaves the copy without its program. The next export puts the earlier
// bundle back before anything else, so that even an export that then fails leaves a copy that starts.
void TestExportManagerForm::bundleSetAsideIsTakenBack()
{
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/Export");
    {
        Form form;
        form.fill(target);
        QVERIFY(form.pressOk().last().startsWith(kSuccessStart));
    }
    // Recorded before the bundle is set aside, as the state that the next export has to bring back
    // exactly.
    const QMap<QString, QByteArray> bundle = ExportFixture::snapshot(target + QStringLiteral("/RYManager.app"));
    // Builds the state after a kill between the two renames by hand: the earlier bundle under its
    // passing name, a half-written new one beside it and no bundle under the real name.
    QVERIFY(QDir(target).rename(QStringLiteral("RYManager.app"), QStringLiteral(".RYManager.app.previous")));
    ExportFixture::writeFile(target + QStringLiteral("/.RYManager.app.partial/Contents/half"), "half a copy");

    // With the source bundle gone, this export cannot finish. The bundle found afterwards can only
    // be the earlier one put back.
    ExportManagerForm::setProgramLocations(fixture.bundle + QStringLiteral("-gone"), fixture.sibling);
    {
        Form form;
        form.fill(target);
        QCOMPARE(form.pressOk(), QStringList({kNotSuccessful}));
    }
    QCOMPARE(ExportFixture::snapshot(target + QStringLiteral("/RYManager.app")), bundle);
    QVERIFY(QFileInfo(target + QStringLiteral("/RYManager.app/Contents/MacOS/RYManager")).isExecutable());

    ExportManagerForm::setProgramLocations(fixture.bundle, fixture.sibling);
    Form form;
    form.fill(target);
    QVERIFY(form.pressOk().last().startsWith(kSuccessStart));
    // The complete list shows that the half-written bundle and the one set aside are both gone
    // after a successful export.
    QCOMPARE(entries(target), QStringList({"RYManager.app", "Transvera.app", "rymanager.db", "rymanager.db.bak",
                                           "rymanager.ini"}));
    QCOMPARE(ExportFixture::snapshot(target + QStringLiteral("/RYManager.app")),
             ExportFixture::snapshot(fixture.bundle));
}

void TestExportManagerForm::portableStartWithoutItsDatabaseNamesTheFileLeft_data()
{
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("named");

    QTest::newRow("the backup") << QStringList({"rymanager.db.bak"}) << "rymanager.db.bak";
    QTest::newRow("the copy being built") << QStringList({".rymanager.db.export"}) << ".rymanager.db.export";
    QTest::newRow("both: the copy's own earlier database first")
        << QStringList({"rymanager.db.bak", ".rymanager.db.export"}) << "rymanager.db.bak";
    // An equals sign at the end of a name stands for a file without content. The message must pass
    // over such a backup and name the file that does hold a database.
    QTest::newRow("an empty backup is no database")
        << QStringList({"rymanager.db.bak=", ".rymanager.db.export"}) << ".rymanager.db.export";
}

// An export cut short by an earlier version could leave a copy whose database lies only beside its name. Its start
// makes no new database there (that would start without the login, and the next export would push the copy's own
// database out): it ends with a failure status and names the file to put in place.
void TestExportManagerForm::portableStartWithoutItsDatabaseNamesTheFileLeft()
{
    QFETCH(QStringList, left);
    QFETCH(QString, named);
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/stick/Export");
    QVERIFY(placePortableProduct(target));
    const QString helperBundle = startHelperBundle(fixture);
    ExportManagerForm::setProgramLocations(helperBundle,
                                           helperBundle + QStringLiteral("/Contents/MacOS/Transvera.app"));
    {
        Form form;
        form.fill(target);
        QVERIFY(form.pressOk().last().startsWith(kSuccessStart));
    }
    const QString database = target + QStringLiteral("/rymanager.db");
    // The files are copied from the finished database, so this loop has to run before the database
    // is removed below.
    for (const QString &entry : left) {
        if (entry.endsWith(QLatin1Char('=')))
            ExportFixture::writeFile(target + QLatin1Char('/') + entry.chopped(1), QByteArray());
        else
            QVERIFY(QFile::copy(database, target + QLatin1Char('/') + entry));
    }
    QVERIFY(QFile::remove(database));
    // Listed after the removal, so the comparison at the end also shows that the start did not
    // create a new rymanager.db.
    const QStringList before = entries(target);

    const QString freshHome = fixture.profile.home() + QStringLiteral("/other-user");
    QVERIFY(QDir().mkpath(freshHome));
    const CopyRun run = startCopy(target, freshHome);
    // finished is checked apart from the exit code: the program has to end by itself with 1,
    // whereas a crash or a run cut off after a minute would be a different failure.
    QVERIFY2(run.finished, qPrintable(run.output + run.errors));
    QCOMPARE(run.exitCode, 1);
    // The output holds the box and nothing else, so neither a login nor a window followed. Both
    // paths are filled in by a single arg call, which puts the second one in two places.
    QCOMPARE(run.output, QStringLiteral("BOX Database Error: The database file '%1' is missing: an export into this "
                                        "folder was cut short and left '%2' beside it.\n\nRename '%2' to "
                                        "'rymanager.db' and start Relaymo Manager again.\n")
                             .arg(database, target + QLatin1Char('/') + named));
    // The start may write its log in the folder. Only this file is left out; all other names have
    // to be the same as before.
    QStringList after = entries(target);
    after.removeAll(QStringLiteral("rymanager.log"));
    QCOMPARE(after, before);
}

// A portable copy that asks for the Relaymo folder shows Qt's own folder dialog, which keeps its state (the folders
// visited) in a settings file of the user's: that file lies in the copy's folder, not in the host's configuration.
void TestExportManagerForm::copyKeepsQtDialogStateInItsFolder()
{
    ExportFixture fixture;
    const QString target = fixture.profile.home() + QStringLiteral("/stick/Export");
    const QString helperBundle = startHelperBundle(fixture);
    ExportManagerForm::setProgramLocations(helperBundle,
                                           helperBundle + QStringLiteral("/Contents/MacOS/Transvera.app"));
    {
        Form form;
        form.fill(target);
        QVERIFY(form.pressOk().last().startsWith(kSuccessStart));
    }
    const QString freshHome = fixture.profile.home() + QStringLiteral("/other-user");
    QVERIFY(QDir().mkpath(freshHome));

    // No portable product beside the copy and none installed: the start asks for the Relaymo folder.
    const CopyRun run = startCopy(target, freshHome, {QStringLiteral("RYM_REAL_FILE_DIALOG")});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output + run.errors));
    // This line proves that the folder dialog was reached. Without it the checks below would also
    // hold for a start that never asked for a folder.
    QVERIFY2(run.output.contains(QStringLiteral("CHOOSER Select Relaymo Directory\n")), qPrintable(run.output));
    QVERIFY2(run.output.contains(QStringLiteral("\nTITLE Relaymo Manager Portable")), qPrintable(run.output));

    // The fresh home has to stay completely empty, without even a configuration folder. startCopy
    // points both HOME and the default place for settings there.
    QCOMPARE(ExportFixture::snapshot(freshHome), (QMap<QString, QByteArray>()));
    QVERIFY2(QFileInfo::exists(target + QStringLiteral("/QtProject.conf")), qPrintable(entries(target).join(' ')));
}

void TestExportManagerForm::geometryIsKeptAcrossDialogs()
{
    ExportFixture fixture;
    {
        // Uses the dialog directly, because showing and closing it is what matters here and no
        // field has to be filled.
        ExportManagerForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Both sizes in this test lie above the minimum of 500 by 200, so they are not adjusted.
        // The fixture stored a height of 300, so 240 in the second dialog can only come from this
        // one.
        form.resize(620, 240);
        form.close();
    }
    // The value is stored per user under the name of the dialog, and the user is the one the
    // fixture's own height row belongs to.
    QCOMPARE(FormHelper::getUserSetting(QStringLiteral("ExportManagerForm.Width"), QStringLiteral("testuser")).toInt(),
             620);
    ExportManagerForm again;
    again.show();
    QCOMPARE(again.size(), QSize(620, 240));
    // Only the first showing restores.
    again.resize(540, 210);
    again.hide();
    again.show();
    QCOMPARE(again.size(), QSize(540, 210));
}

// Supplies the main function that runs the class. The moc file is included after it because the
// class with Q_OBJECT is defined in this source file and not in a header.
RYM_WINDOW_TEST_MAIN(TestExportManagerForm)
#include "tst_exportmanagerform.moc"

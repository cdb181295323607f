/*
 * Drives the connection import dialog through its own widgets and checks what the user sees
 * (message boxes, dialog result, visibility) against what ends up in the database. Widgets are
 * looked up by object name, so those names are part of what the tests rely on. File choosers and
 * message boxes go through ScriptedSeams, which takes scripted answers beforehand and lists what
 * was shown afterwards. Each test builds its ImportFixture before the form, so the form is
 * destroyed first and the fixture outlives it. Most import tests then go through importThrough()
 * and judge the box it returns.
 */
#include <QtTest>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "FormHelper.h"
#include "ImportConnectionsForm.h"
#include "ImportFixture.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "WindowTestMain.h"

namespace
{

// The name must equal the widget's objectName exactly: findChild() returns null otherwise, and the
// callers use the result at once.
QPushButton *button(ImportConnectionsForm &form, const char *name)
{
    return form.findChild<QPushButton *>(QLatin1String(name));
}

QLineEdit *pathField(ImportConnectionsForm &form)
{
    return form.findChild<QLineEdit *>(QStringLiteral("lineEditConnectionFile"));
}

// Types the path and presses OK; gives the one message box shown.
ScriptedSeams::ShownBox importThrough(ImportConnectionsForm &form, const QString &path)
{
    // The path has to go in before the click: OK is disabled while the field is empty, and click()
    // does nothing on a disabled button.
    pathField(form)->setText(path);
    // Callers look at boxes, result and rows as soon as this returns, so the whole import has to
    // finish inside the click.
    button(form, "pushButtonOK")->click();
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    // With no box shown, an empty one is returned, so the caller's text comparison fails cleanly
    // instead of last() being called on an empty list. Only the last box is returned; tests that
    // insist on exactly one check the list size themselves.
    return boxes.isEmpty() ? ScriptedSeams::ShownBox{QMessageBox::NoIcon, QString(), QString(), QString()}
                           : boxes.last();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
// supplies the rows for the slot of the same name, which runs once per row.
class TestImportConnectionsForm : public QObject
{
    Q_OBJECT

private slots:
    void constructionSetsTextsAndOrder();
    void okNeedsAPath_data();
    void okNeedsAPath();
    void browseFillsThePathWithTheChosenFile();
    void cancelledChooserKeepsThePath();
    void importsTheChosenFileAndReportsTheCount();
    void importingTheSameFileAgainReportsNothingNew();
    void shortConnectionOnlyReportsNothingNew();
    void pathWithBlanksAroundImportsTheTrimmedPath();
    void missingFileAsksToCheckTheInput_data();
    void missingFileAsksToCheckTheInput();
    void failedRunIsReportedAsFailure();
    void runUnderTheLock_waitsOnceAndNamesTheLock_data();
    void runUnderTheLock_waitsOnceAndNamesTheLock();
    void unreadableFileGetsItsOwnWarning();
    void cancelRejects();
    void geometryIsKeptAcrossDialogs();
};

void TestImportConnectionsForm::constructionSetsTextsAndOrder()
{
    ImportFixture fixture;
    ImportConnectionsForm form;
    QCOMPARE(form.objectName(), QStringLiteral("ImportConnectionsFormClass"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Import connections"));
    QCOMPARE(form.findChild<QGroupBox *>(QStringLiteral("groupBoxSelectFile"))->title(),
             QStringLiteral("Select connection file"));
    QCOMPARE(button(form, "pushButtonBrowse")->text(), QStringLiteral("Browse..."));
    QCOMPARE(button(form, "pushButtonCancel")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(button(form, "pushButtonOK")->text(), QStringLiteral("&OK"));
    // Enter must start the import. In a dialog, push buttons are autoDefault unless told
    // otherwise, so a focused Browse would take over Enter if that were not switched off.
    QVERIFY(button(form, "pushButtonOK")->isDefault());
    QVERIFY(!button(form, "pushButtonBrowse")->autoDefault());
    QVERIFY(!button(form, "pushButtonOK")->isEnabled());
    QVERIFY(form.isModal());
    QCOMPARE(form.minimumSize(), QSize(300, 130));

    // Cancel stands left of OK.
    auto *row = form.findChild<QHBoxLayout *>(QStringLiteral("hlOKCancel"));
    QVERIFY(row);
    // count() includes spacers as well as widgets, so OK must be the very last item of the row,
    // with nothing after it.
    QCOMPARE(row->indexOf(button(form, "pushButtonOK")), row->count() - 1);
    QVERIFY(row->indexOf(button(form, "pushButtonCancel")) < row->indexOf(button(form, "pushButtonOK")));
}

void TestImportConnectionsForm::okNeedsAPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << QStringLiteral("  \t ") << false;
    QTest::newRow("a path") << QStringLiteral("/tmp/x") << true;
}

void TestImportConnectionsForm::okNeedsAPath()
{
    QFETCH(QString, path);
    QFETCH(bool, enabled);
    ImportFixture fixture;
    ImportConnectionsForm form;
    // The field starts empty, and setting an empty text again would signal no change. Going
    // through "something" first makes the "empty" row prove that OK is disabled again, not merely
    // that it began disabled.
    pathField(form)->setText(QStringLiteral("something"));
    pathField(form)->setText(path);
    QCOMPARE(button(form, "pushButtonOK")->isEnabled(), enabled);
}

void TestImportConnectionsForm::browseFillsThePathWithTheChosenFile()
{
    ImportFixture fixture;
    const QString chosen = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"),
                                               fixture.profile.workDir() + QStringLiteral("/chosen.txt"));
    ScriptedSeams::answerChoosers({chosen});
    ImportConnectionsForm form;
    button(form, "pushButtonBrowse")->click();
    QCOMPARE(ScriptedSeams::chooserCaptions(), QStringList{QStringLiteral("Open connection file")});
    // The field shows the path with the platform's separators, so the expected value is converted
    // the same way.
    QCOMPARE(pathField(form)->text(), QDir::toNativeSeparators(chosen));
    QVERIFY(button(form, "pushButtonOK")->isEnabled());

    ScriptedSeams::answerMessageBoxes({QMessageBox::Ok});
    // OK is clicked without retyping anything, so the import runs on exactly the text that Browse
    // put in the field.
    button(form, "pushButtonOK")->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // value(0) yields a default box when none was shown, so a missing box fails the comparison
    // rather than the list access.
    QCOMPARE(ScriptedSeams::shownBoxes().value(0).text, QStringLiteral("2 connections successfully imported."));
}

void TestImportConnectionsForm::cancelledChooserKeepsThePath()
{
    ImportFixture fixture;
    ScriptedSeams::answerChoosers({});
    ImportConnectionsForm form;
    pathField(form)->setText(QStringLiteral("/typed/before"));
    button(form, "pushButtonBrowse")->click();
    QCOMPARE(pathField(form)->text(), QStringLiteral("/typed/before"));
}

void TestImportConnectionsForm::importsTheChosenFileAndReportsTheCount()
{
    // The second line ends at 08:30 and the third starts at 08:35, a gap of five minutes that lies
    // within the 10 set here, so those two merge. The first line is a day earlier and stays apart.
    ImportFixture fixture({{QStringLiteral("mergeDistanceMin"), 10}});
    const QString log = fixture.profile.workDir() + QStringLiteral("/three.txt");
    // Three new lines, the last merged into the second: all three count.
    ImportFixture::appendLine(log, QStringLiteral("7\t01-03-2024 08:00:00\t01-03-2024 08:30:00\tanna\tRC\t{a}"));
    ImportFixture::appendLine(log, QStringLiteral("7\t02-03-2024 08:00:00\t02-03-2024 08:30:00\tanna\tRC\t{b}"));
    ImportFixture::appendLine(log, QStringLiteral("7\t02-03-2024 08:35:00\t02-03-2024 08:45:00\tanna\tRC\t{c}"));
    ImportConnectionsForm form;
    // Shown first so that the later check for an invisible form proves that the import closed it;
    // a form never shown would pass anyway.
    form.show();

    const ScriptedSeams::ShownBox box = importThrough(form, log);
    QCOMPARE(box.text, QStringLiteral("3 connections successfully imported."));
    QCOMPARE(box.title, AppSettings::getApplicationTitle());
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
    // Merging does not drop a row: the merged connection is still stored as its own record, hence
    // 3 and not 2.
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 3);
}

void TestImportConnectionsForm::importingTheSameFileAgainReportsNothingNew()
{
    ImportFixture fixture;
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    {
        // The first dialog is gone before the second is built; only the database of the shared
        // fixture links the two runs.
        ImportConnectionsForm form;
        QCOMPARE(importThrough(form, log).text, QStringLiteral("2 connections successfully imported."));
    }
    ImportConnectionsForm again;
    QCOMPARE(importThrough(again, log).text, QStringLiteral("No new connections imported."));
    // Finding nothing new still counts as a completed import, so the dialog closes as accepted.
    QCOMPARE(again.result(), int(QDialog::Accepted));
}

void TestImportConnectionsForm::shortConnectionOnlyReportsNothingNew()
{
    ImportFixture fixture;
    const QString log = fixture.profile.workDir() + QStringLiteral("/short.txt");
    // The connection lasts only four seconds, from 08:00:00 to 08:00:04, and is left out as too
    // short. The user gets the same message as for known lines.
    ImportFixture::appendLine(log, QStringLiteral("7\t01-03-2024 08:00:00\t01-03-2024 08:00:04\tanna\tRC\t{a}"));
    ImportConnectionsForm form;
    QCOMPARE(importThrough(form, log).text, QStringLiteral("No new connections imported."));
}

void TestImportConnectionsForm::pathWithBlanksAroundImportsTheTrimmedPath()
{
    ImportFixture fixture;
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"),
                                            fixture.profile.workDir() + QStringLiteral("/pasted.txt"));
    ImportConnectionsForm form;
    QCOMPARE(importThrough(form, QStringLiteral("  ") + log + QStringLiteral(" \t")).text,
             QStringLiteral("2 connections successfully imported."));
}

void TestImportConnectionsForm::missingFileAsksToCheckTheInput_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("no such file") << QStringLiteral("/missing.txt");
    // An empty relative path leaves the work folder itself: it exists but is no file, so a mere
    // check for existence would not be enough.
    QTest::newRow("a folder") << QString();
}

void TestImportConnectionsForm::missingFileAsksToCheckTheInput()
{
    QFETCH(QString, relativePath);
    ImportFixture fixture;
    const QString path = fixture.profile.workDir() + relativePath;
    ImportConnectionsForm form;
    form.show();
    const ScriptedSeams::ShownBox box = importThrough(form, path);
    QCOMPARE(box.text, QStringLiteral("Please check your input."));
    QCOMPARE(box.title, AppSettings::getApplicationTitle());
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    // The dialog stays open with the path as typed, so the user can correct it.
    QVERIFY(form.isVisible());
    QCOMPARE(pathField(form)->text(), path);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("Partner")), 0);
}

void TestImportConnectionsForm::failedRunIsReportedAsFailure()
{
    ImportFixture fixture;
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    // The look-up of stored keys fails: no line is to blame, so the run fails as a whole.
    ImportFixture::run(QStringLiteral("ALTER TABLE RelaymoConnection RENAME TO HiddenConnection"));
    ImportConnectionsForm form;
    const ScriptedSeams::ShownBox box = importThrough(form, log);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(box.text.contains(QLatin1String("could not be imported")));
    // Partner is counted because RelaymoConnection no longer exists under that name. Zero rows
    // show that the failed run left no partners behind.
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("Partner")), 0);
}

void TestImportConnectionsForm::runUnderTheLock_waitsOnceAndNamesTheLock_data()
{
    QTest::addColumn<QString>("kind");
    // In SQLite, BEGIN IMMEDIATE takes the write lock while others can still read. BEGIN EXCLUSIVE
    // also keeps readers out, unless the database is in WAL mode.
    QTest::newRow("another user holds the write lock") << "IMMEDIATE";
    QTest::newRow("another user's lock blocks reading too") << "EXCLUSIVE";
}

void TestImportConnectionsForm::runUnderTheLock_waitsOnceAndNamesTheLock()
{
    QFETCH(QString, kind);
    ImportFixture fixture;
    const QString log = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"));
    ImportConnectionsForm form;
    form.show();
    // A second connection to the same database file plays the other user. It takes its lock only
    // after the form is built and shown, so the click is what meets the lock.
    SqliteFile colleague(DBObjectManager::current()->getDB().databaseName());
    QVERIFY(colleague.exec(QStringLiteral("BEGIN ") + kind));

    importThrough(form, log);
    // Released before any check, because the row count at the end has to read the database, which
    // an exclusive lock could still block.
    colleague.exec(QStringLiteral("ROLLBACK"));

    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    // A mode that could not be read is no read-only mode.
    QCOMPARE(boxes.first().title, QStringLiteral("Relaymo Manager"));
    QCOMPARE(boxes.first().text, QStringLiteral("The connections could not be imported: the database is in use by "
                                                "another user; try again. Nothing was changed."));
    // One entry means one failed attempt: a run that went on to further statements after the first
    // refusal would wait and log again.
    QCOMPARE(int(fixture.log().count(QStringLiteral("database is locked"))), 1);
    // Nothing changed: the dialog stays for another try, and nothing is read again for it.
    QVERIFY(form.isVisible());
    QVERIFY(form.result() != QDialog::Accepted);
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 0);
}

void TestImportConnectionsForm::unreadableFileGetsItsOwnWarning()
{
    ImportFixture fixture;
    QString path;
    if (!ImportFixture::runningAsRoot()) {
        path = fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt"),
                                   fixture.profile.workDir() + QStringLiteral("/locked.txt"));
        // Without any permissions the file still exists as a regular file, so it gets past the
        // check for a missing path and fails only when opened.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    } else {
        // Permissions do not keep the superuser out; a write-only attribute of the kernel does.
        path = QStringLiteral("/sys/bus/pci/rescan");
        QFile probe(path);
        if (!QFileInfo(path).isFile() || probe.open(QIODevice::ReadOnly))
            QSKIP("No file here that the superuser cannot read");
    }
    ImportConnectionsForm form;
    form.show();
    const ScriptedSeams::ShownBox box = importThrough(form, path);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, QStringLiteral("The file could not be read; no connections were imported."));
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    // Unlike a missing path, an unreadable file ends the dialog as accepted after the warning.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("Partner")), 0);
}

void TestImportConnectionsForm::cancelRejects()
{
    ImportFixture fixture;
    ImportConnectionsForm form;
    form.show();
    // A valid log is filled in, so the zero rows at the end come from cancelling and not from a
    // lack of input.
    pathField(form)->setText(fixture.copyFixture(QStringLiteral("log-crlf-line-ends.txt")));
    button(form, "pushButtonCancel")->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    QCOMPARE(ImportFixture::rowCount(QStringLiteral("RelaymoConnection")), 0);
}

void TestImportConnectionsForm::geometryIsKeptAcrossDialogs()
{
    ImportFixture fixture;
    {
        ImportConnectionsForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Both sizes used here, 420 by 170 and later 350 by 140, lie above the form's minimum of
        // 300 by 130, so no clamping blurs the comparison.
        form.resize(420, 170);
        form.close();
    }
    // Closing must already have stored the width under this user's settings; the next dialog is a
    // new object and can get the size only from there.
    QCOMPARE(FormHelper::getUserSetting(QStringLiteral("ImportConnectionsForm.Width"), QStringLiteral("testuser"))
                 .toInt(),
             420);
    ImportConnectionsForm again;
    again.show();
    QCOMPARE(again.size(), QSize(420, 170));
    // Only the first showing restores.
    again.resize(350, 140);
    // Hiding and showing the same dialog gives it a second show event, which must leave the new
    // size alone.
    again.hide();
    again.show();
    QCOMPARE(again.size(), QSize(350, 140));
}

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file; without
// it the class's meta-object code would be missing at link time.
RYM_WINDOW_TEST_MAIN(TestImportConnectionsForm)
#include "tst_importconnectionsform.moc"

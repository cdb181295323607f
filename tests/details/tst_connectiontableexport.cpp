/*
 * Tests the CSV export and the print page of a connection table, both as text in memory and as
 * files on disk. A test fills a ConnectionTableFixture, scripts dialogs and opened URLs through
 * ScriptedSeams where the call needs them, runs ConnectionTableExport, and then checks the return
 * value, the files, the boxes shown or the log. Expected output comes from golden files or from
 * literals in the test. Two helper classes change state of the whole process, the temporary folder
 * and the file size limit, and restore it in their destructors, so their scope decides which calls
 * are affected.
 */
#include <csignal>

#include <sys/resource.h>

#include <QtTest>

#include "ConnectionTableExport.h"
#include "ConnectionTableFixture.h"
#include "ScriptedSeams.h"
#include "TestProfile.h"
#include "WindowTestMain.h"

namespace
{

// Ends up in the column title "Costs (EUR)", which is also spelled out in the literals below, so a
// change here has to be made there and in the golden files too.
const QString kCurrency = QStringLiteral("EUR");

// Gives empty bytes when the file cannot be opened, which then differ from the non-empty output
// they are compared with.
QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(RYM_TEST_DATA_DIR "/details/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fallback differs from the empty result of golden(): if both files were missing, two empty
// arrays would compare equal and the test would pass.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The table behind the golden files: grouped by user, with texts that need quoting or escaping, and a row of no
// known kind that both outputs leave out.
void fillGroupedByUser(ConnectionTableFixture &fixture)
{
    fixture.addGroupHeader(QStringLiteral("User: alice"));
    // The partner holds the separator and the comment holds both the separator and quotes, so one
    // row covers quoting and the doubling of quotes.
    fixture.addData(11, {"Müller; Söhne (123456789)", "04.03.2024 09:00", "04.03.2024 10:30", "00:01:30:00", "45.00",
                         "alice", "He said \"ok\"; done"});
    // Covers text outside Latin-1, markup characters for the page, and a line break inside a
    // field, which must not start a new CSV row.
    fixture.addData(12, {"Łódź 東京 (987654321)", "05.03.2024 14:00", "05.03.2024 15:30", "00:01:30:00",
                         "1,234.50", "alice", "<b>bold</b> & more\nsecond line"});
    fixture.addSummary(QStringLiteral("00:03:00:00"), QStringLiteral("1,279.50"));
    fixture.addOther(QStringLiteral("not a row of the list"));
    fixture.addGroupHeader(QStringLiteral("User: bob <admin>"));
    // A name that begins with a quote, a user with angle brackets and an empty comment.
    fixture.addData(13, {"\"Quoted\" Ltd (555)", "06.03.2024 08:00", "06.03.2024 09:30", "00:01:30:00", "45.00",
                         "bob <admin>", ""});
    fixture.addSummary(QStringLiteral("00:01:30:00"), QStringLiteral("45.00"));
}

// The rows of the CSV text as Python's csv module reads it with the separator ";"; error says why it could not.
QList<QStringList> parsedBySpreadsheetReader(const QString &python, const QString &csv, QString *error)
{
    QProcess reader;
    // The empty newline argument stops Python from translating line ends, so a "\r\n" inside a
    // field reaches the caller unchanged. json.dump writes non-ASCII characters as escapes by
    // default, so the answer does not depend on the encoding of standard output.
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, io, json, sys\n"
                                         "text = io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline='')\n"
                                         "json.dump(list(csv.reader(text, delimiter=';')), sys.stdout)\n")});
    reader.write(csv.toUtf8());
    // The script reads to the end of its input; without this it would wait for more until the
    // timeout below.
    reader.closeWriteChannel();
    // Also false when the process could not start or ran longer than 60 seconds. The message has a
    // fixed beginning, so error is non-empty even if Python printed nothing, and the caller can
    // rely on isEmpty().
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        *error = QStringLiteral("python3 failed: ") + QString::fromUtf8(reader.readAllStandardError());
        return {};
    }
    QList<QStringList> rows;
    // Output that is no JSON array gives no rows and leaves error empty; the caller's check of the
    // row count catches that.
    for (const QJsonValue &row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// Points the temporary folder at a folder of the test's own for as long as it lives.
class TempFolder
{
public:
    // The old value is read in the initializer list, before the body overwrites it. Qt looks up
    // TMPDIR when asked for the temporary path, so the change takes effect at once.
    explicit TempFolder(const QString &path) : previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", path.toUtf8());
    }
    ~TempFolder()
    {
        qputenv("TMPDIR", previous);
    }
    // A copy would restore the variable a second time, possibly while the original is still meant
    // to be in force.
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

private:
    QByteArray previous;
};

// Lets no file of this process grow past the limit, as a full disk would; writes past it fail with EFBIG.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process. It is ignored before the limit is set, so that an
        // oversized write returns an error instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit is lowered. An unprivileged process may raise it again up to the
        // hard limit, which the destructor depends on.
        limited.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        // Reverse order of the constructor: the limit goes first, so it is not in force while the
        // signal has its old handler back.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False when the system refused the limit. A test has to check it, or it would run with no
    // limit and prove nothing.
    bool active = false;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

// A slot ending in _data supplies rows for the slot of the same name, which Qt Test runs once per
// row. Slots run in the order declared here, so the test that quits the event loop comes after the
// others.
class TestConnectionTableExport : public QObject
{
    Q_OBJECT

private slots:
    void csvOfGroupedTableMatchesGolden();
    void commentIsAlwaysQuoted_data();
    void commentIsAlwaysQuoted();
    void csvKeepsItsColumnsWhateverATextHolds_data();
    void csvKeepsItsColumnsWhateverATextHolds();
    void emptyTable();
    void cancelledSaveDialogWritesNothing();
    void unwritableTargetIsReported_data();
    void unwritableTargetIsReported();
    void failedWriteKeepsThePreviousFile();
    void printPageMatchesGoldenInPrivateFile();
    void printWritesNoFileSomeoneElsePlanted();
    void printFailureIsReported_data();
    void printFailureIsReported();
    void currencyIsEscapedOnThePage();
    void printFolderGoesWhenTheProgramEnds();
};

void TestConnectionTableExport::csvOfGroupedTableMatchesGolden()
{
    TestProfile profile;
    profile.initSettings();
    ScriptedSeams::answerMessageBoxes();
    ConnectionTableFixture fixture;
    fillGroupedByUser(fixture);

    // The text is compared first, so a failure here points at the formatting and one further down
    // at the writing of the file.
    QCOMPARE(ConnectionTableExport::csvText(fixture.table, kCurrency).toUtf8(), golden("connections-by-user.csv"));

    const QString path = profile.home() + QStringLiteral("/März export.csv");
    ScriptedSeams::answerChoosers({path});
    QVERIFY(ConnectionTableExport::exportTable(nullptr, fixture.table, kCurrency));
    QCOMPARE(ScriptedSeams::chooserCaptions(), QStringList{QStringLiteral("Save as...")});
    // UTF-8 without a byte-order mark, "\n" line ends, exactly the golden bytes.
    QCOMPARE(fileBytes(path), golden("connections-by-user.csv"));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestConnectionTableExport::commentIsAlwaysQuoted_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("written");

    QTest::newRow("quotes and a semicolon") << "He said \"ok\"; done" << "\"He said \"\"ok\"\"; done\"";
    QTest::newRow("line break stays inside the quotes") << "first\nsecond" << "\"first\nsecond\"";
    QTest::newRow("markup") << "<i>x</i> & y" << "\"<i>x</i> & y\"";
    QTest::newRow("non-Latin scripts") << "Привет 東京 مرحبا" << "\"Привет 東京 مرحبا\"";
    // 4999 + 1 + 5000 = 10,000 characters with one quote in the middle. Doubling that quote and
    // adding the enclosing pair makes the expected field 10,003 characters long.
    const QString longComment = QString(4999, QLatin1Char('a')) + QLatin1Char('"') + QString(5000, QLatin1Char('b'));
    // replace() changes the string in place, so it works on a copy and the input column keeps the
    // single quote.
    QTest::newRow("10,000 characters")
        << longComment << QLatin1Char('"') + QString(longComment).replace("\"", "\"\"") + QLatin1Char('"');
    // Even an empty comment gets its pair of quotes, unlike the empty fields of a summary line.
    QTest::newRow("empty") << "" << "\"\"";
}

void TestConnectionTableExport::commentIsAlwaysQuoted()
{
    QFETCH(QString, comment);
    QFETCH(QString, written);

    ConnectionTableFixture fixture;
    // The other fields show the contrast: "A;B (1)", "s;1" and "us;er" are quoted because of their
    // semicolon, while f, d and 1.00 stay bare.
    fixture.addData(1, {"A;B (1)", "s;1", "f", "d", "1.00", "us;er", comment});
    fixture.addSummary(QStringLiteral("d"), QStringLiteral("1.00"));
    const QString csv = ConnectionTableExport::csvText(fixture.table, kCurrency);
    const QString header = QStringLiteral("Partner;Start;Finish;Duration;Costs (EUR);User;Comment\n");
    // Compares the whole text, so stray quotes or separators in the heading or the summary line
    // fail too.
    QCOMPARE(csv, header + QStringLiteral("\"A;B (1)\";\"s;1\";f;d;1.00;\"us;er\";") + written +
                      QStringLiteral("\nSummary;;;d;1.00;;;\n"));
}

void TestConnectionTableExport::csvKeepsItsColumnsWhateverATextHolds_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("semicolon and quotes in a name") << "Zoë Müller; \"QA\"";
    QTest::newRow("line break in a name") << "Zoë Müller\n\"QA\"; night shift";
    QTest::newRow("carriage return in a name") << "first\r\nsecond";
    QTest::newRow("a lone quote in a name") << "24\" screen";
}

void TestConnectionTableExport::csvKeepsItsColumnsWhateverATextHolds()
{
    QFETCH(QString, name);

    ConnectionTableFixture fixture;
    fixture.addGroupHeader(QStringLiteral("User: ") + name);
    // The same difficult name goes into partner, user and comment, and above into the group
    // header, so each of these places has to quote it.
    const QStringList data = {name + QStringLiteral(" (123)"), "s", "f", "d", "1.00", name, name};
    fixture.addData(1, data);
    fixture.addSummary(QStringLiteral("d"), QStringLiteral("1.00"));

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Without the independent reader there is nothing to compare with, so the test is skipped
    // rather than failed.
    if (python.isEmpty())
        QSKIP("python3 is not installed (scripts/install-deps.sh installs it)");
    QString error;
    // The currency holds a semicolon and quotes as well, which forces the column title itself to
    // be quoted.
    const QList<QStringList> rows = parsedBySpreadsheetReader(
        python, ConnectionTableExport::csvText(fixture.table, QStringLiteral("EUR; \"€\"")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Column titles, group header, data row and summary. A line break that escaped its quotes
    // would add rows and change this count.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0), (QStringList{"Partner", "Start", "Finish", "Duration", "Costs (EUR; \"€\")", "User",
                                      "Comment"}));
    QCOMPARE(rows.at(2), data);
    // Group header and summary lines keep the form accounting reads: seven and three separators at their end.
    QCOMPARE(rows.at(1), (QStringList{"User: " + name, "", "", "", "", "", "", ""}));
    // Five fields up to the costs and three separators after them make eight fields, one more than
    // the seven column titles.
    QCOMPARE(rows.at(3), (QStringList{"Summary", "", "", "d", "1.00", "", "", ""}));
}

void TestConnectionTableExport::emptyTable()
{
    ConnectionTableFixture fixture;
    QCOMPARE(ConnectionTableExport::csvText(fixture.table, kCurrency),
             QStringLiteral("Partner;Start;Finish;Duration;Costs (EUR);User;Comment\n"));
    const QString page = ConnectionTableExport::printPage(fixture.table, kCurrency);
    QVERIFY(page.contains(QStringLiteral("<TBODY style=\"font-size: 10pt;\">\n</TBODY>\n")));
    // Looks for the bare tag only; a row tag with attributes would not match.
    QVERIFY(!page.contains(QStringLiteral("<TR>")));
}

void TestConnectionTableExport::cancelledSaveDialogWritesNothing()
{
    TestProfile profile;
    profile.initSettings();
    ScriptedSeams::answerMessageBoxes();
    // With no path to hand out, the one dialog that opens counts as cancelled.
    ScriptedSeams::answerChoosers({});
    ConnectionTableFixture fixture;
    fillGroupedByUser(fixture);
    // Both snapshots are taken after the profile is set up, so a difference can only come from the
    // export call.
    const QStringList before = QDir(profile.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString logBefore = TestProfile::readFile(profile.logFile());

    QVERIFY(!ConnectionTableExport::exportTable(nullptr, fixture.table, kCurrency));

    QCOMPARE(ScriptedSeams::chooserCaptions().size(), 1);
    QCOMPARE(QDir(profile.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(TestProfile::readFile(profile.logFile()), logBefore);
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestConnectionTableExport::unwritableTargetIsReported_data()
{
    // The rows are built before a test has its profile, so @HOME@ holds the place of the home
    // folder until the test replaces it.
    QTest::addColumn<QString>("target");

    QTest::newRow("folder does not exist") << "@HOME@/no such folder/export.csv";
    QTest::newRow("a file where the folder should be") << "@HOME@/plain.txt/export.csv";
    QTest::newRow("folder that takes no files") << "/proc/export.csv";
    QTest::newRow("a folder where the file should be") << "@HOME@/taken.csv";
}

void TestConnectionTableExport::unwritableTargetIsReported()
{
    QFETCH(QString, target);

    TestProfile profile;
    profile.initSettings();
    target.replace(QStringLiteral("@HOME@"), profile.home());
    // This file and the folder taken.csv are made for each row, though a given target uses at most
    // one of them.
    QFile plain(profile.home() + QStringLiteral("/plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir().mkpath(profile.home() + QStringLiteral("/taken.csv")));
    ScriptedSeams::answerMessageBoxes();
    ScriptedSeams::answerChoosers({target});
    ConnectionTableFixture fixture;
    fillGroupedByUser(fixture);

    QVERIFY(!ConnectionTableExport::exportTable(nullptr, fixture.table, kCurrency));

    // isFile() rather than exists(), because in one row the target exists as a folder and should
    // still be there.
    QVERIFY(!QFileInfo(target).isFile());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QVERIFY2(boxes.first().text.contains(target), qPrintable(boxes.first().text));
    QVERIFY(!boxes.first().informativeText.isEmpty());
    // One log line is expected for all the targets, whatever the cause; the details are for the
    // box.
    QVERIFY(TestProfile::readFile(profile.logFile())
                .contains(QStringLiteral("[ERROR] - Could not open csv-file for export.")));
}

void TestConnectionTableExport::failedWriteKeepsThePreviousFile()
{
    TestProfile profile;
    profile.initSettings();
    ScriptedSeams::answerMessageBoxes();
    const QString folder = profile.home() + QStringLiteral("/exports");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/connections.csv");
    QFile previous(path);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("last month's export\n");
    previous.close();
    ScriptedSeams::answerChoosers({path});
    ConnectionTableFixture fixture;
    // Four comments of 10,000 characters make more than 40,000 bytes, well over the limit of
    // 16,384 set below.
    for (int id = 1; id <= 4; ++id)
        fixture.addData(id, {"P", "s", "f", "d", "1.00", "u", QString(10000, QLatin1Char('x'))});

    // Starts as true so that only a call that really returned false passes the check. It lives
    // outside the block because the limit must be lifted before the results are examined.
    bool exported = true;
    {
        // The disk fills up in the middle of the file.
        FileSizeLimit limit(16384);
        QVERIFY(limit.active);
        exported = ConnectionTableExport::exportTable(nullptr, fixture.table, kCurrency);
    }

    QVERIFY(!exported);
    QCOMPARE(fileBytes(path), QByteArray("last month's export\n"));
    // The old export must be the only entry left: a partly written helper file beside it would
    // fail here.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"connections.csv"});
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QVERIFY(ScriptedSeams::shownBoxes().first().text.contains(path));
}

void TestConnectionTableExport::printPageMatchesGoldenInPrivateFile()
{
    TestProfile profile;
    profile.initSettings();
    QTemporaryDir temp;
    // Declared after temp and so destroyed before it: TMPDIR is restored while the folder still
    // exists.
    TempFolder tempFolder(temp.path());
    // Collects the URLs that printing would open, which is how the test learns the name of the
    // page file.
    ScriptedSeams::recordUrls();
    ScriptedSeams::answerMessageBoxes();
    ConnectionTableFixture fixture;
    fillGroupedByUser(fixture);

    QCOMPARE(ConnectionTableExport::printPage(fixture.table, kCurrency).toUtf8(), golden("connections-by-user.html"));
    QVERIFY(ConnectionTableExport::printTable(nullptr, fixture.table, kCurrency));

    const QList<QUrl> urls = ScriptedSeams::openedUrls();
    QCOMPARE(urls.size(), 1);
    QVERIFY(urls.first().isLocalFile());
    const QString page = urls.first().toLocalFile();
    QCOMPARE(fileBytes(page), golden("connections-by-user.html"));
    QVERIFY2(page.startsWith(temp.path() + QLatin1Char('/')), qPrintable(page));
    // Qt reports the rights of the owner and, in separate bits, those of the current user. The
    // latter are masked out; what remains must be exactly read and write for the owner, mode 0600.
    QCOMPARE(QFileInfo(page).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    const QFileInfo folder(QFileInfo(page).absolutePath());
    // The page must sit in a folder of its own below the temporary one, and that folder is closed
    // to others as well, mode 0700.
    QVERIFY(folder.absoluteFilePath() != QFileInfo(temp.path()).absoluteFilePath());
    QCOMPARE(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(TestProfile::readFile(profile.logFile()).contains(QStringLiteral("[INFO] - printing to temporary file: ") +
                                                             page));
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestConnectionTableExport::printWritesNoFileSomeoneElsePlanted()
{
    TestProfile profile;
    profile.initSettings();
    QTemporaryDir temp;
    TempFolder tempFolder(temp.path());
    ScriptedSeams::recordUrls();
    // Another local user's link at the page's old fixed name, pointing at a file of this user.
    const QString victim = profile.home() + QStringLiteral("/important.txt");
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me\n");
    file.close();
    QVERIFY(QFile::link(victim, temp.path() + QStringLiteral("/rymanagerPrint.html")));
    ConnectionTableFixture fixture;
    fillGroupedByUser(fixture);

    // Printing twice shows that the second page gets a new name instead of overwriting the first,
    // which may still be open.
    QVERIFY(ConnectionTableExport::printTable(nullptr, fixture.table, kCurrency));
    QVERIFY(ConnectionTableExport::printTable(nullptr, fixture.table, kCurrency));

    // Writing through the link would have replaced this text.
    QCOMPARE(fileBytes(victim), QByteArray("keep me\n"));
    const QList<QUrl> urls = ScriptedSeams::openedUrls();
    QCOMPARE(urls.size(), 2);
    QVERIFY(urls.at(0) != urls.at(1));
    for (const QUrl &url : urls) {
        QVERIFY(!QFileInfo(url.toLocalFile()).isSymLink());
        QCOMPARE(fileBytes(url.toLocalFile()), golden("connections-by-user.html"));
    }
}

void TestConnectionTableExport::printFailureIsReported_data()
{
    QTest::addColumn<QString>("temporaryFolder");

    // Both names are taken relative to the profile's home; this one is never created, while the
    // test makes plain.txt as an ordinary file.
    QTest::newRow("temporary folder does not exist") << "no temporary folder";
    QTest::newRow("temporary folder is a file") << "plain.txt";
}

void TestConnectionTableExport::printFailureIsReported()
{
    QFETCH(QString, temporaryFolder);

    TestProfile profile;
    profile.initSettings();
    QFile plain(profile.home() + QStringLiteral("/plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    TempFolder tempFolder(profile.home() + QLatin1Char('/') + temporaryFolder);
    ScriptedSeams::recordUrls();
    ScriptedSeams::answerMessageBoxes();
    ConnectionTableFixture fixture;
    fillGroupedByUser(fixture);

    QVERIFY(!ConnectionTableExport::printTable(nullptr, fixture.table, kCurrency));

    // No page was written, so nothing may be opened, and the log must not announce a temporary
    // file either.
    QVERIFY(ScriptedSeams::openedUrls().isEmpty());
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    QCOMPARE(ScriptedSeams::shownBoxes().first().icon, QMessageBox::Warning);
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY2(log.contains(QStringLiteral("[ERROR] - Could not write the print page")), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("printing to temporary file")));
}

void TestConnectionTableExport::currencyIsEscapedOnThePage()
{
    ConnectionTableFixture fixture;
    // Holds the characters special to HTML plus a euro sign, which stays as it is in both outputs.
    const QString currency = QStringLiteral("<€&\">");
    QVERIFY(ConnectionTableExport::printPage(fixture.table, currency)
                .contains(QStringLiteral("<TD align=\"center\">Costs (&lt;€&amp;&quot;&gt;)</TD>")));
    // In the CSV only the quote is doubled and the title enclosed; the markup characters are left
    // alone. The semicolons on both sides show that the quotes enclose the entire field.
    QVERIFY(ConnectionTableExport::csvText(fixture.table, currency)
                .contains(QStringLiteral(";\"Costs (<€&\"\">)\";")));
}

void TestConnectionTableExport::printFolderGoesWhenTheProgramEnds()
{
    TestProfile profile;
    profile.initSettings();
    QTemporaryDir temp;
    TempFolder tempFolder(temp.path());
    ScriptedSeams::recordUrls();
    ConnectionTableFixture fixture;
    fillGroupedByUser(fixture);
    QVERIFY(ConnectionTableExport::printTable(nullptr, fixture.table, kCurrency));
    QVERIFY(ConnectionTableExport::printTable(nullptr, fixture.table, kCurrency));
    const QString folder = QFileInfo(ScriptedSeams::openedUrls().first().toLocalFile()).absolutePath();
    // Both pages lie in the folder of the first one, so a single folder per run is all there is to
    // remove.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);

    // The program ends as its window closes: the event loop returns.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The quit request is queued with a timer because quitting takes effect only once the loop
    // runs; exec() then handles it and returns.
    QCoreApplication::exec();

    QVERIFY(!QFileInfo::exists(folder));
    // Nothing else may be left in the temporary folder either, not just the pages' own folder
    // gone.
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it for its meta-object code to be compiled.
RYM_WINDOW_TEST_MAIN(TestConnectionTableExport)
#include "tst_connectiontableexport.moc"

/*
 * Tests DBObjectManager with QtTest: splitting SQL scripts into statements, creating SQLite
 * databases from the bundled script, and copying tables between connections. The script tests
 * collect statements through a callback and compare them with expected lists. The creation and
 * copy tests set up a TestProfile, build database files in its work folder, then inspect them
 * through SqliteFile and search the profile's log for messages. The copy tests create source and
 * target first, because copying needs the tables on both sides. The ODBC tests are skipped unless
 * a driver named SQLite3 is registered.
 */
#include <QtTest>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

#include "DBObjectManager.h"
#include "SqliteFile.h"
#include "TestProfile.h"

namespace
{
// The ":/" prefix makes both paths Qt resources, so the scripts must be compiled into the test
// binary under exactly these names.
const QString kSqliteScript = QStringLiteral(":/RYManager/Resources/database.sql");
const QString kServerScript = QStringLiteral(":/RYManager/Resources/database_sql2005.sql");

// Gathers the statements in the order the reader delivers them. The reader's own result is dropped
// here, so a failed read shows up only as a list that differs from the expected one.
QStringList scriptStatements(const QString &path, bool skipInserts)
{
    QStringList statements;
    DBObjectManager::readScript(path, skipInserts, [&statements](const QString &statement) {
        statements << statement;
        return true;
    });
    return statements;
}

// Returns false when the file cannot be opened or when fewer bytes are written than were encoded.
// The local QFile closes on return, so the caller can read the script straight away.
bool writeUtf16Script(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The byte order mark is requested explicitly; without it the text would start directly with
    // the first character and carry no sign of its encoding.
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(text);
    return file.write(bytes) == bytes.size();
}

// An odd but legal value for one column, varied by row so that unique columns stay unique.
QVariant oddValue(const SqliteFile::Column &column, int row)
{
    const QString type = column.type;
    // Tested before the type, because a text column of this name needs the row number inside it.
    // Row 2 gives {odd-2-'"- followed by an emoji and a closing brace, so quotes and a character
    // outside the 16-bit range are covered too.
    if (column.name == QLatin1String("UniqueID"))
        return QStringLiteral("{odd-%1-'\"-\U0001F600}").arg(row);
    if (column.name.endsWith(QLatin1String("_ID")) || column.name == QLatin1String("PartnerID") ||
        column.name == QLatin1String("M_ID") || column.name == QLatin1String("Q_ID"))
        return QVariant(); // filled in by the caller where the column must name a row
    // Row 1 gives 2147483647, the largest signed 32-bit value. Row 2 gives null where the column
    // allows it and 2 otherwise, and row 3 gives 3.
    if (type.startsWith(QLatin1String("int")) || type == QLatin1String("tinyint") || type == QLatin1String("bit"))
        return row % 2 == 0 && !column.notNull ? QVariant() : QVariant(row == 1 ? 2147483647 : row);
    // Even rows get 12.3456 and odd rows -0.5, so both a value with four decimals and a negative
    // one are stored.
    if (type.startsWith(QLatin1String("decimal")))
        return row % 2 == 0 ? QVariant(12.3456) : QVariant(-0.5);
    if (type == QLatin1String("date"))
        return row % 2 == 0 && !column.notNull ? QVariant() : QVariant(QStringLiteral("2010-03-14T23:59:59"));
    // Text depends on the remainder of the row number: row 1 gets quotes, a semicolon, a comment
    // marker and a placeholder look-alike, row 2 the long text, and row 3 the padded text.
    switch (row % 4) {
    case 0:
        return column.notNull ? QVariant(QString(QLatin1String(""))) : QVariant(QMetaType::fromType<QString>());
    case 1:
        return QStringLiteral("O'Brien \"quoted\" ; -- not a comment :name \U0001F600 \u20AC");
    case 2:
        // 70000 two-byte UTF-8 characters make 140000 bytes before the line break and tab are
        // added, so a copy that shortens long text or alters control characters no longer matches
        // its source.
        return QString(70000, QChar(0x00E9)) + QStringLiteral("\nline two\ttab");
    default:
        return QStringLiteral("  leading and trailing blanks  ");
    }
}

// Three rows in every table of the database, with odd values and working references.
void fillEveryTable(SqliteFile &file)
{
    // The list names referenced tables before the tables that refer to them. Since rows form the
    // outer loop, row 1 of a parent table exists before a child row points at it.
    const QStringList tables = DBObjectManager::getTableNames();
    for (int row = 1; row <= 3; ++row) {
        for (const QString &table : tables) {
            // These two tables are filled by the creation script, so the database passed in must
            // have been created with its data.
            if (table == QLatin1String("RelaymoMode") || table == QLatin1String("RelaymoQuality"))
                continue; // seeded with four rows each
            QStringList names;
            QVariantList values;
            // Names and values are appended together, and their order must stay the same because
            // values are bound by position.
            for (const SqliteFile::Column &column : file.columns(table)) {
                // Leaving the key out lets SQLite assign it; in a table without earlier rows the
                // three inserts get 1, 2 and 3.
                if (column.name == QLatin1String("ID"))
                    continue;
                QVariant value = oddValue(column, row);
                // Replaces the generic value with a small distinct number per row: 1 to 3 in
                // general, and 11 to 13 for CustomField.
                if (column.name == QLatin1String("Type"))
                    value = row + (table == QLatin1String("CustomField") ? 10 : 0);
                else if (column.name == QLatin1String("Hash"))
                    value = QVariant(qlonglong(4294967295LL) - row);
                else if (!value.isValid() && column.name.contains(QLatin1String("ID")))
                    value = (column.name == QLatin1String("ParentGroup_ID") && row == 1) ? QVariant() : QVariant(1);
                names << column.name;
                values << value;
            }
            // One placeholder per column lets the values be bound instead of pasted into the SQL,
            // so their quotes and semicolons cannot break the statement.
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            // A failing QVERIFY2 returns only from this helper, so the caller has to ask
            // QTest::currentTestFailed() before going on.
            QVERIFY2(file.exec(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                                   .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                               values),
                     qPrintable(table));
        }
    }
}

// Lists the installed unixODBC drivers and looks for the section name in brackets. If the tool is
// missing or takes longer than five seconds the answer is false, and the ODBC tests are skipped
// instead of failing.
bool sqliteOdbcDriverRegistered()
{
    QProcess odbcinst;
    odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-d")});
    if (!odbcinst.waitForFinished(5000))
        return false;
    return QString::fromLocal8Bit(odbcinst.readAllStandardOutput()).contains(QStringLiteral("[SQLite3]"));
}
} // namespace

// QtTest runs the private slots as tests, and a slot with the suffix _data supplies the rows for
// the test of the same name. The tests share no members, so each can be run alone.
class TestDBCreation : public QObject
{
    Q_OBJECT

private slots:
    void readScriptCounts_data();
    void readScriptCounts();
    void readScriptOfFile_data();
    void readScriptOfFile();
    void readScriptOfMissingFile();
    void createSQLite_data();
    void createSQLite();
    void createSQLiteInMissingFolderFails();
    void tableNamesInCopyOrder();
    void hasTableIdentity_data();
    void hasTableIdentity();
    void copyEveryTableSqliteToSqlite();
    void copyEmptyTableLeavesTargetAlone();
    void copyFromClosedSourceFails();
    void copyOverOdbcWithoutIdentity();
    void copyOverOdbcWithIdentity();
};

void TestDBCreation::readScriptCounts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("skipInserts");
    QTest::addColumn<int>("count");
    // 25 statements are 12 CREATE TABLE and 13 others; leaving the inserts out must leave exactly
    // the 12. Both scripts have to keep the same numbers.
    QTest::newRow("SQLite with inserts") << kSqliteScript << false << 25;
    QTest::newRow("SQLite without inserts") << kSqliteScript << true << 12;
    QTest::newRow("SQL Server with inserts") << kServerScript << false << 25;
    QTest::newRow("SQL Server without inserts") << kServerScript << true << 12;
}

// Beyond the count, this checks that each statement arrives on one line with its closing
// semicolon, and that the 12 table definitions come before everything else.
void TestDBCreation::readScriptCounts()
{
    QFETCH(QString, script);
    QFETCH(bool, skipInserts);
    QFETCH(int, count);
    const QStringList statements = scriptStatements(script, skipInserts);
    // Stops the test on a wrong count, so index 14 below exists whenever it is used.
    QCOMPARE(statements.size(), count);
    for (int i = 0; i < statements.size(); ++i) {
        const QString statement = statements.at(i).trimmed();
        QVERIFY2(statement.endsWith(QLatin1Char(';')), qPrintable(statement));
        QVERIFY2(!statement.contains(QLatin1Char('\n')) && !statement.contains(QLatin1Char('\r')),
                 qPrintable(statement));
        // Compares two booleans: the first 12 statements must be table definitions and the later
        // ones must not be.
        QCOMPARE(statement.startsWith(QLatin1String("CREATE TABLE ")), i < 12);
    }
    if (!skipInserts) {
        // Index 14 is the third statement after the 12 tables, the insert of the euro sign. It
        // matches only if the script was decoded correctly.
        QVERIFY(statements.at(14).contains(QStringLiteral("'\u20AC'")));
        QVERIFY(statements.last().contains(QStringLiteral("'Manager.DBVersion', '3.4')")));
    }
}

void TestDBCreation::readScriptOfFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("skipInserts");
    QTest::addColumn<QStringList>("expected");

    // Covers a statement over several lines, a blank line, inserts in different letter case and
    // with leading blanks, a semicolon inside a literal, and a last line without a line end.
    const QString script = QStringLiteral("CREATE TABLE a (\n\tx int\n\t);\n"
                                          "INSERT INTO a VALUES (1);\n"
                                          "\n"
                                          "  insert into a values (2);\n"
                                          "Insert Into a values ('K\u010D; \u20AC');\n"
                                          "SELECT x FROM a;");
    // Line ends vanish without a replacement while tabs and leading blanks stay, the blank line
    // yields no statement, and the semicolon inside the literal does not split its statement.
    const QStringList all = {QStringLiteral("CREATE TABLE a (\tx int\t);"), QStringLiteral("INSERT INTO a VALUES (1);"),
                             QStringLiteral("  insert into a values (2);"),
                             QStringLiteral("Insert Into a values ('K\u010D; \u20AC');"),
                             QStringLiteral("SELECT x FROM a;")};
    // Only the first and last statements remain, so an insert must be recognised whatever its
    // letter case and despite blanks in front of it.
    const QStringList withoutInserts = {all.at(0), all.at(4)};
    QTest::newRow("last line without line end") << script << false << all;
    QTest::newRow("last line without line end, inserts left out") << script << true << withoutInserts;
    // Works on a copy because replace() changes the string in place. The expected list is the
    // same, so no carriage return may remain in a statement.
    QTest::newRow("windows line ends") << QString(script).replace(QLatin1Char('\n'), QStringLiteral("\r\n")) << false
                                       << all;
    QTest::newRow("last insert without line end is left out")
        << QStringLiteral("CREATE TABLE a (x int);\ninsert into a values (1);") << true
        << QStringList{QStringLiteral("CREATE TABLE a (x int);")};
    // Text left after the last semicolon is still delivered. Joining "SELECT 1" and "FROM a" gives
    // "SELECT 1FROM a", so a script that breaks a statement between words needs its own blank or
    // tab there.
    QTest::newRow("statement without semicolon at the end")
        << QStringLiteral("CREATE TABLE a (x int);\nSELECT 1\nFROM a") << false
        << QStringList{QStringLiteral("CREATE TABLE a (x int);"), QStringLiteral("SELECT 1FROM a")};
}

// Writes the text as UTF-16 into a temporary folder and reads it back, so characters beyond
// Latin-1 pass through the decoding as well. The folder is removed when the test returns.
void TestDBCreation::readScriptOfFile()
{
    QFETCH(QString, text);
    QFETCH(bool, skipInserts);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("script.sql"));
    QVERIFY(writeUtf16Script(path, text));
    QCOMPARE(scriptStatements(path, skipInserts), expected);
}

void TestDBCreation::readScriptOfMissingFile()
{
    QTemporaryDir folder;
    bool called = false;
    // The lambda assigns and returns true at once, so a single call would be noticed. A missing
    // file must give false without delivering any statement.
    QVERIFY(!DBObjectManager::readScript(folder.filePath(QStringLiteral("missing.sql")), false,
                                         [&called](const QString &) { return called = true; }));
    QVERIFY(!called);
}

void TestDBCreation::createSQLite_data()
{
    QTest::addColumn<bool>("withData");
    QTest::addColumn<QString>("existingTable"); // a table the file holds before, empty for a new file
    QTest::addColumn<bool>("emptyFile");        // an empty file stands under the name before
    QTest::newRow("without data") << false << QString() << false;
    QTest::newRow("with data") << true << QString() << false;
    QTest::newRow("empty file: the database takes its place and its permissions") << true << QString() << true;
    // The existing table bears a name that the script creates too, and creation must be refused
    // before that table is touched.
    QTest::newRow("file already holding a table is not overwritten") << true << QStringLiteral("Currency") << false;
}

// Prepares the path as the row demands, runs the creation once, and then checks the result, the
// leftovers and the log. A refused creation ends early with a look at the old content; a
// successful one goes on to tables and seed rows.
void TestDBCreation::createSQLite()
{
    QFETCH(bool, withData);
    QFETCH(QString, existingTable);
    QFETCH(bool, emptyFile);
    TestProfile profile;
    profile.initSettings();
    const QString path = profile.workDir() + QStringLiteral("/created.db");
    if (!existingTable.isEmpty()) {
        // The block ends the life of this object before the creation is tried on the same path.
        SqliteFile existing(path);
        QVERIFY(existing.exec(QStringLiteral("CREATE TABLE %1 (Mine TEXT)").arg(existingTable)));
        QVERIFY(existing.exec(QStringLiteral("INSERT INTO %1 VALUES ('kept')").arg(existingTable)));
    }
    // Group write access is included so that the set differs from the usual default for new files;
    // a replacement that ignored the old permissions would then be noticed.
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    if (emptyFile) {
        // Opening for writing is enough to create a file of zero bytes, which counts as free to
        // use, unlike a file that holds a table.
        QFile empty(path);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        QVERIFY(empty.setPermissions(shared));
    }

    // Creation must succeed in every row except the one with an existing table.
    QCOMPARE(DBObjectManager::CreateDatabaseSQLite(path, withData), existingTable.isEmpty());
    // The connection used for creating must be gone from Qt's registry after success and after
    // refusal alike.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TempConnection")));
    // The trailing wildcard also finds files whose names merely begin with created.db, so a
    // leftover journal or temporary copy beside the database fails the test.
    QCOMPARE(QDir(profile.workDir()).entryList({QStringLiteral("created.db*")}, QDir::Files),
             QStringList{QStringLiteral("created.db")});
    // Qt reports the current user's rights in separate User flags besides the Owner flags. They
    // are masked out because the expected set does not contain them.
    if (emptyFile)
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), shared);
    const QString log = TestProfile::readFile(profile.logFile());
    if (!existingTable.isEmpty()) {
        QVERIFY(!log.contains(QStringLiteral("Database successfully created.")));
        QVERIFY(log.contains(
            QStringLiteral("[ERROR] - The file '%1' is not empty; no database is created over it.").arg(path)));
        // Nothing of the script is kept in a file that was not ours.
        SqliteFile file(path);
        QCOMPARE(file.tables(), QStringList{existingTable});
        QCOMPARE(file.scalar(QStringLiteral("SELECT Mine FROM %1").arg(existingTable)).toString(),
                 QStringLiteral("kept"));
        return;
    }
    QVERIFY(log.contains(QStringLiteral("[INFO] - Trying to create SQLite database: %1\n").arg(path)));
    QVERIFY(log.contains(QStringLiteral("[INFO] - Database successfully created.\n")));
    QVERIFY(!log.contains(QStringLiteral("[ERROR]")));

    SqliteFile file(path);
    // The names come in copy order and are sorted here to match the order in which the file's
    // tables are compared.
    QStringList expectedTables = DBObjectManager::getTableNames();
    expectedTables.sort();
    QCOMPARE(file.tables(), expectedTables);
    int rows = 0;
    for (const QString &table : expectedTables)
        rows += file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    // 13 seed rows are four currencies, four modes, four qualities and one setting, the same 13
    // inserts that the script tests count.
    QCOMPARE(rows, withData ? 13 : 0);
    if (!withData)
        return;
    QSqlQuery currencies(file.database());
    QVERIFY(currencies.exec(QStringLiteral("SELECT Value FROM Currency ORDER BY ID")));
    QStringList values;
    while (currencies.next())
        values << currencies.value(0).toString();
    // The extra parentheses keep the commas of the list from being taken as separators between
    // macro arguments.
    QCOMPARE(values, (QStringList{QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("\u20AC"),
                                  QStringLiteral("$")}));
    // The inner SELECT sorts the rows before they are joined, and the text shows both that there
    // are four rows and that their IDs run from 1 to 4.
    QCOMPARE(
        file.scalar(QStringLiteral("SELECT group_concat(ID) FROM (SELECT ID FROM RelaymoMode ORDER BY ID)")).toString(),
        QStringLiteral("1,2,3,4"));
    QCOMPARE(file.scalar(QStringLiteral("SELECT group_concat(ID) FROM (SELECT ID FROM RelaymoQuality ORDER BY ID)"))
                 .toString(),
             QStringLiteral("1,2,3,4"));
    QCOMPARE(file.scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion' "
                                        "AND UserName='All'"))
                 .toString(),
             QStringLiteral("3.4"));
}

// The folder is deliberately not made. Creation must report failure, leave nothing at the path and
// log no success, rather than create the folder itself.
void TestDBCreation::createSQLiteInMissingFolderFails()
{
    TestProfile profile;
    profile.initSettings();
    const QString path = profile.workDir() + QStringLiteral("/no such folder/created.db");
    QVERIFY(!DBObjectManager::CreateDatabaseSQLite(path, true));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!TestProfile::readFile(profile.logFile()).contains(QStringLiteral("Database successfully created.")));
}

// Pins the exact list and then checks it against the references in a freshly created database. A
// new table must be added at a place after the tables it refers to.
void TestDBCreation::tableNamesInCopyOrder()
{
    const QStringList names = DBObjectManager::getTableNames();
    QCOMPARE(names, (QStringList{
                        QStringLiteral("PartnerGroup"), QStringLiteral("Partner"), QStringLiteral("CustomFieldDesc"),
                        QStringLiteral("CustomField"), QStringLiteral("RelaymoMode"), QStringLiteral("RelaymoQuality"),
                        QStringLiteral("Relaymo"), QStringLiteral("RelaymoConnection"), QStringLiteral("Currency"),
                        QStringLiteral("UserSetting"), QStringLiteral("ChangeLog"), QStringLiteral("RemoteDesktop")}));

    // A copy in this order never inserts a row before the row it references.
    TestProfile profile;
    profile.initSettings();
    const QString path = profile.workDir() + QStringLiteral("/order.db");
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, false));
    SqliteFile file(path);
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(file.tables(), sorted);
    for (int i = 0; i < names.size(); ++i) {
        for (const QString &referenced : file.referencedTables(names.at(i))) {
            // A table may refer to itself, so that case is left out. For the others indexOf must
            // not be -1, which would otherwise pass as smaller than i. Partner at index 1, for
            // example, may refer only to PartnerGroup at index 0.
            if (referenced != names.at(i))
                QVERIFY2(names.indexOf(referenced) >= 0 && names.indexOf(referenced) < i,
                         qPrintable(names.at(i) + QStringLiteral(" -> ") + referenced));
        }
    }
}

// Only the two names seeded with fixed IDs give false, in any letter case. The match covers the
// whole name, so one extra letter or a leading blank gives true, as does every other name listed
// here.
void TestDBCreation::hasTableIdentity_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("identity");
    QTest::newRow("RelaymoMode") << QStringLiteral("RelaymoMode") << false;
    QTest::newRow("RelaymoQuality") << QStringLiteral("RelaymoQuality") << false;
    QTest::newRow("lower case mode") << QStringLiteral("relaymomode") << false;
    QTest::newRow("upper case quality") << QStringLiteral("RELAYMOQUALITY") << false;
    QTest::newRow("mixed case quality") << QStringLiteral("relaymoQuality") << false;
    QTest::newRow("Currency") << QStringLiteral("Currency") << true;
    QTest::newRow("Relaymo") << QStringLiteral("Relaymo") << true;
    QTest::newRow("PartnerGroup") << QStringLiteral("PartnerGroup") << true;
    QTest::newRow("longer name") << QStringLiteral("RelaymoModes") << true;
    QTest::newRow("padded name") << QStringLiteral(" RelaymoMode") << true;
}

void TestDBCreation::hasTableIdentity()
{
    QFETCH(QString, table);
    QFETCH(bool, identity);
    QCOMPARE(DBObjectManager::hasTableIdentity(table), identity);
}

// The source is created with data and then filled further, while the target has only tables, so
// whatever the target holds afterwards came from the copy.
void TestDBCreation::copyEveryTableSqliteToSqlite()
{
    TestProfile profile;
    profile.initSettings();
    const QString sourcePath = profile.workDir() + QStringLiteral("/source.db");
    const QString targetPath = profile.workDir() + QStringLiteral("/target.db");
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(sourcePath, true));
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(targetPath, false));
    SqliteFile source(sourcePath);
    SqliteFile target(targetPath);
    fillEveryTable(source);
    // Picks up a failed check inside the helper, whose return alone does not end this test.
    if (QTest::currentTestFailed())
        return;

    for (const QString &table : DBObjectManager::getTableNames()) {
        // Requires at least three source rows, because two empty tables would compare equal and
        // prove nothing.
        QVERIFY2(source.dump(table).size() >= 3, qPrintable(table));
        QVERIFY2(DBObjectManager::CopyTable(source.database(), target.database(), table), qPrintable(table));
    }
    // Compares only after the last copy, so a later copy that disturbed an earlier table would be
    // found too.
    for (const QString &table : DBObjectManager::getTableNames())
        QCOMPARE(target.dump(table), source.dump(table));
    QVERIFY(!TestProfile::readFile(profile.logFile()).contains(QStringLiteral("[ERROR]")));
}

// The script puts no rows into ChangeLog, so the source table is empty. Copying it must count as
// success and must not clear the row already in the target.
void TestDBCreation::copyEmptyTableLeavesTargetAlone()
{
    TestProfile profile;
    profile.initSettings();
    const QString sourcePath = profile.workDir() + QStringLiteral("/source.db");
    const QString targetPath = profile.workDir() + QStringLiteral("/target.db");
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(sourcePath, true));
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(targetPath, true));
    SqliteFile source(sourcePath);
    SqliteFile target(targetPath);
    QVERIFY(target.exec(QStringLiteral("INSERT INTO ChangeLog(UniqueID, UserName, Value) VALUES ('{x}', 'u', 'v')")));
    const QList<QStringList> before = target.dump(QStringLiteral("ChangeLog"));

    QVERIFY(DBObjectManager::CopyTable(source.database(), target.database(), QStringLiteral("ChangeLog")));
    QCOMPARE(target.dump(QStringLiteral("ChangeLog")), before);
    // Makes sure the row was really there; otherwise the comparison above could match two empty
    // dumps.
    QCOMPARE(target.dump(QStringLiteral("ChangeLog")).size(), 1);
    QVERIFY(!TestProfile::readFile(profile.logFile()).contains(QStringLiteral("CopyTable failed")));
}

void TestDBCreation::copyFromClosedSourceFails()
{
    TestProfile profile;
    profile.initSettings();
    const QString sourcePath = profile.workDir() + QStringLiteral("/source.db");
    const QString targetPath = profile.workDir() + QStringLiteral("/target.db");
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(sourcePath, true));
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(targetPath, false));
    SqliteFile source(sourcePath);
    SqliteFile target(targetPath);
    // QSqlDatabase objects for one connection share it, so closing it here also closes it for the
    // call below.
    source.database().close();

    QVERIFY(!DBObjectManager::CopyTable(source.database(), target.database(), QStringLiteral("Currency")));
    QVERIFY(TestProfile::readFile(profile.logFile()).contains(QStringLiteral("[ERROR] - Connection Lost!!!\n")));
    // The target was created without data, so zero rows show that nothing was written before the
    // failure.
    QCOMPARE(target.dump(QStringLiteral("Currency")).size(), 0);
}

void TestDBCreation::copyOverOdbcWithoutIdentity()
{
    if (!sqliteOdbcDriverRegistered())
        QSKIP("The SQLite ODBC driver \"SQLite3\" is not registered with unixODBC (odbcinst -q -d); "
              "install libsqliteodbc to test the ODBC copy.");
    TestProfile profile;
    profile.initSettings();
    const QString sourcePath = profile.workDir() + QStringLiteral("/source.db");
    const QString targetPath = profile.workDir() + QStringLiteral("/target.db");
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(sourcePath, true));
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(targetPath, false));
    SqliteFile source(sourcePath);
    // The doubled apostrophe is SQL's way of writing one, so the stored text is O'Brien followed
    // by a euro sign. Both must survive the way through ODBC.
    QVERIFY(source.exec(QStringLiteral("UPDATE RelaymoMode SET Notes = 'O''Brien \u20AC' WHERE ID = 2")));

    const QString name = QStringLiteral("odbc-target");
    {
        // The handle lives in its own block because QSqlDatabase::removeDatabase must be called
        // only after the last object using the connection is gone; otherwise Qt warns that it is
        // still in use.
        QSqlDatabase target = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        target.setDatabaseName(QStringLiteral("DRIVER=SQLite3;Database=%1;").arg(targetPath));
        QVERIFY2(target.open(), qPrintable(target.lastError().text()));
        // RelaymoMode has no identity column according to hasTableIdentity, so the copy can run on
        // a driver that does not know SET IDENTITY_INSERT.
        QVERIFY(DBObjectManager::CopyTable(source.database(), target, QStringLiteral("RelaymoMode")));
        // An empty table switches no identity insertion on, which this driver would refuse.
        QVERIFY(DBObjectManager::CopyTable(source.database(), target, QStringLiteral("ChangeLog")));
        target.close();
    }
    QSqlDatabase::removeDatabase(name);

    // Reads the target through the SQLite file after the ODBC connection is closed, so the check
    // does not depend on the driver that wrote it.
    SqliteFile copied(targetPath);
    QCOMPARE(copied.dump(QStringLiteral("RelaymoMode")), source.dump(QStringLiteral("RelaymoMode")));
    QCOMPARE(copied.dump(QStringLiteral("RelaymoMode")).size(), 4);
    QVERIFY(!TestProfile::readFile(profile.logFile()).contains(QStringLiteral("[ERROR]")));
}

// The counterpart for a table with identity: Currency has rows to copy, so SET IDENTITY_INSERT is
// sent, SQLite rejects it as unknown syntax, and the copy must fail without writing anything.
void TestDBCreation::copyOverOdbcWithIdentity()
{
    if (!sqliteOdbcDriverRegistered())
        QSKIP("The SQLite ODBC driver \"SQLite3\" is not registered with unixODBC (odbcinst -q -d); "
              "install libsqliteodbc to test the ODBC copy.");
    TestProfile profile;
    profile.initSettings();
    const QString sourcePath = profile.workDir() + QStringLiteral("/source.db");
    const QString targetPath = profile.workDir() + QStringLiteral("/target.db");
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(sourcePath, true));
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(targetPath, false));
    SqliteFile source(sourcePath);

    const QString name = QStringLiteral("odbc-target");
    {
        QSqlDatabase target = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        target.setDatabaseName(QStringLiteral("DRIVER=SQLite3;Database=%1;").arg(targetPath));
        QVERIFY2(target.open(), qPrintable(target.lastError().text()));
        QVERIFY(!DBObjectManager::CopyTable(source.database(), target, QStringLiteral("Currency")));
        target.close();
    }
    QSqlDatabase::removeDatabase(name);

    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY2(log.contains(QStringLiteral("[ERROR] - CopyTable failed: SET IDENTITY_INSERT Currency ON - ")),
             qPrintable(log));
    // Exactly one message shows that the copy stops at the first error instead of trying and
    // logging each of the four rows.
    QCOMPARE(log.count(QStringLiteral("CopyTable failed")), 1);
    SqliteFile copied(targetPath);
    QCOMPARE(copied.dump(QStringLiteral("Currency")).size(), 0);
}

// Generates main() for the test class. The class is declared in a source file, so its moc output
// has to be included below for the Q_OBJECT parts to be built.
QTEST_MAIN(TestDBCreation)
#include "tst_dbcreation.moc"

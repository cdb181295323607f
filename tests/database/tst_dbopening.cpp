/*
 * Checks what DBObjectManager::current() does with the program's database at a start: create it,
 * open it, back it up, report it damaged or refuse it. A test puts a file of known state, or none,
 * into a profile folder, triggers the opening with current() and then compares the manager's
 * flags, the recorded message boxes, the log text and the files on disk. Settings files have to be
 * written before initSettings(), and a scripted clock or scripted answers before the current()
 * that should meet them. A second start within one test needs dispose() first, since current()
 * otherwise returns the manager it already has.
 */
#include <QtTest>

#include <memory>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QUuid>

#include "AppSettings.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "FormHelper.h"
#include "ManagerScope.h"
#include "RelaymoConnection.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "TestProfile.h"
#include "TranslatedTexts.h"

namespace
{
// The order here is not alphabetical, so a comparison with SqliteFile::tables() goes through a
// sorted copy. The backup test also walks this list to compare the contents table by table, so a
// table missing here would go uncompared there.
const QStringList kTables = {
    QStringLiteral("PartnerGroup"), QStringLiteral("Partner"),           QStringLiteral("CustomFieldDesc"),
    QStringLiteral("CustomField"),  QStringLiteral("RelaymoMode"),       QStringLiteral("RelaymoQuality"),
    QStringLiteral("Relaymo"),      QStringLiteral("RelaymoConnection"), QStringLiteral("Currency"),
    QStringLiteral("UserSetting"),  QStringLiteral("ChangeLog"),         QStringLiteral("RemoteDesktop")};

// A file that cannot be opened gives an empty array, just as an empty file does. Equal results on
// an empty file therefore do not prove that the file is still there; a test that cares has to
// check its existence as well.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating first makes the bytes the whole content of the file. With an empty array the write
// returns 0, which equals the size 0, so the call succeeds and leaves a file of zero length; the
// tests use that to make empty databases and backups.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Gives bare file names without the folder, sorted by name. As the dates in the names run year,
// month, day, that order is also oldest first: 2010-03-01 comes before 2010-03-05.
QStringList backupsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

// The contents of the backups in a folder, by name.
QMap<QString, QByteArray> backupContents(const QString &folder)
{
    // Two such maps compare equal only if no backup was added, removed, renamed or changed in
    // between, so one snapshot before a start and one after it cover all of these at once.
    QMap<QString, QByteArray> contents;
    for (const QString &name : backupsIn(folder))
        contents.insert(name, readBytes(folder + QLatin1Char('/') + name));
    return contents;
}

// A database of the program's with a partner in it, as a good backup holds it.
bool makeGoodDatabase(const QString &path, const QString &partnerName)
{
    // The file has to exist with its tables before SqliteFile opens it, because the insert below
    // relies on the Partner table being there.
    if (!DBObjectManager::CreateDatabaseSQLite(path, true))
        return false;
    SqliteFile file(path);
    return file.exec(QStringLiteral("INSERT INTO Partner(UniqueID, Name, Notes, IsDeleted, IsFavorite) "
                                    "VALUES ('{00000000-0000-0000-0000-000000000001}', ?, '', 0, 0)"),
                     {partnerName});
}

// Overwrites pages (counted from 1) of an SQLite file of the default page size with garbage.
bool damagePages(const QString &path, int first, int count)
{
    // ReadWrite keeps the rest of the file, where WriteOnly alone would cut it to nothing. Page 1
    // begins at offset 0, so first = 3 seeks to 8192, and count = 4 overwrites 16384 bytes from
    // there.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(qint64(first - 1) * 4096) &&
           file.write(QByteArray(4096 * count, '\xa5')) == 4096 * count;
}

// What stands under the database's name in the cases where it holds none of the program's tables.
bool makeFileWithoutOurTables(const QString &path, const QString &content)
{
    // Handled before SqliteFile comes in, because this case needs a file of zero bytes and not a
    // database that merely has no tables.
    if (content == QLatin1String("empty"))
        return writeBytes(path, QByteArray());
    SqliteFile file(path);
    if (content == QLatin1String("no table")) {
        // A table made and dropped: two pages of 4 KiB, the second on the free list.
        return file.exec(QStringLiteral("CREATE TABLE Dropped (Value TEXT)")) &&
               file.exec(QStringLiteral("DROP TABLE Dropped"));
    }
    // Any other content string ends up here. The word Relaymo stands only in a row, not as a table
    // name, so the file still holds none of the tables in kTables.
    return file.exec(QStringLiteral("CREATE TABLE Invoice (Number INTEGER, Customer TEXT)")) &&
           file.exec(QStringLiteral("INSERT INTO Invoice VALUES (1, 'Relaymo')"));
}

// Sorting works in place, so it is done on a copy of the constant list. The result can be compared
// directly with SqliteFile::tables().
QStringList expectedTables()
{
    QStringList tables = kTables;
    tables.sort();
    return tables;
}

// Each test fills %1 with the full path of its database and compares the whole text, so a changed
// word or line break in the program's question has to be changed here too.
const QString kInUseText = QStringLiteral("The database '%1' is in use by another user and cannot be read now.\n\n"
                                          "Try again when the other user is done, or quit Relaymo Manager and start "
                                          "it later.");
// The comparison covers the order of the buttons and the key named in parentheses as well as the
// labels, so swapping the default and the escape button would be noticed.
const QStringList kInUseButtons = {QStringLiteral("Quit (Escape)"), QStringLiteral("Try Again (Enter)")};

// A statement of a record after the database was refused: it must fail, be logged once and
// not try to reconnect.
void verifyStatementsFailWithoutReconnect(const TestProfile &profile)
{
    // The log is read before the query is made, so anything logged while getting the query counts
    // as added too. Cutting off the earlier length leaves only the new text: after a log of 500
    // characters, mid(500) begins at the first new one.
    const QString before = TestProfile::readFile(profile.logFile());
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Partner WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), 1);
    // A failing QVERIFY in a helper returns from the helper only. The failure is recorded, but the
    // test that called it carries on with its next line.
    QVERIFY(!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Partner")));
    const QString added = TestProfile::readFile(profile.logFile()).mid(before.size());
    QCOMPARE(added.count(QStringLiteral("[ERROR] - Partner: ")), 1);
    QVERIFY(!added.contains(QStringLiteral("[DatabaseConnection]")));
}
} // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the slot
// of the same name without that ending, so the two names must change together. There are no init
// or cleanup slots; each test builds its own profile and scope as locals.
class TestDBOpening : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesSeededDatabase();
    void currentTwiceOpensOnce();
    void secondStartMakesDatedBackup();
    void portableModeMakesNoBackup();
    void garbageFileIsRefusedAndLeftAlone();
    void emptyFileIsMadeTheDatabase_data();
    void emptyFileIsMadeTheDatabase();
    void emptyFileBesideBackupsIsLeftAndNamesTheNewest_data();
    void emptyFileBesideBackupsIsLeftAndNamesTheNewest();
    void databaseThatLostItsTableListIsDamagedNotEmpty();
    void firstStartKilledDuringCreationStartsCleanly();
    void damagedDatabaseIsReportedOnce_data();
    void damagedDatabaseIsReportedOnce();
    void sqlServerThatDoesNotAnswer();
    void sqlServerSettingTheDriverCannotCarry_data();
    void sqlServerSettingTheDriverCannotCarry();
    void unacceptedVersionIsRefused_data();
    void unacceptedVersionIsRefused();
    void unreadableVersionIsNoMissingVersion();
    void lockedDatabaseAsksToTryAgain_data();
    void lockedDatabaseAsksToTryAgain();
    void lockTakenDuringTheStartAsksWhereItIsMet();
    void lockMetOnceOpenAsksWithTheDatabasesName_data();
    void lockMetOnceOpenAsksWithTheDatabasesName();
    void loopInsideAnActionIsAnActionOfItsOwn();
};

// With no file under the database's name, the start has to create one with its tables and seed
// rows, open it without a message box and leave no backup.
void TestDBOpening::firstStartCreatesSeededDatabase()
{
    TestProfile profile;
    profile.initSettings();
    // Locals are destroyed in reverse order, so the scope declared after the profile ends before
    // it, also when a failed check leaves the test early.
    ManagerScope scope;
    ScriptedSeams::fixClock(QDateTime(QDate(2010, 3, 14), QTime(10, 0)));
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    // A file left here would send the start down the path for an existing database, and the checks
    // below would say nothing about creation.
    QVERIFY(!QFileInfo::exists(path));

    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(manager);
    QVERIFY(DBObjectManager::isInitialized());
    QVERIFY(manager->getDB().isOpen());
    QCOMPARE(manager->getDB().connectionName(), QString::fromLatin1(QSqlDatabase::defaultConnection));
    QCOMPARE(manager->getDB().driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(manager->getDB().databaseName(), path);
    // The value is 2 for SQLite; the SQL Server test further down expects 1.
    QCOMPARE(manager->getDbType(), 2);
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());

    // The file is read through a connection of its own, so the checks see what was committed to
    // disk and not just what the manager's connection holds.
    SqliteFile file(path);
    QVERIFY(file.isOpen());
    // Inside this function the local variable hides the helper function of the same name, so
    // expectedTables() cannot be called here.
    QStringList expectedTables = kTables;
    expectedTables.sort();
    QCOMPARE(file.tables(), expectedTables);
    QCOMPARE(file.scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'")).toString(),
             QStringLiteral("3.4"));
    // The version row checked above is the only setting a new database holds.
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM UserSetting")).toInt(), 1);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM Currency")).toInt(), 4);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoMode")).toInt(), 4);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoQuality")).toInt(), 4);
    // A character outside ASCII shows whether the seed texts keep their encoding on the way into
    // the file; a wrongly decoded sign would come back as other characters.
    QCOMPARE(file.scalar(QStringLiteral("SELECT Value FROM Currency WHERE ID=3")).toString(), QStringLiteral("\u20AC"));
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM Partner")).toInt(), 0);

    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY(log.contains(QStringLiteral("[INFO] - Database file '%1' not found.\n").arg(path)));
    QVERIFY(log.contains(QStringLiteral("[INFO] - Connected to database: %1 - \n\tSQLite\n").arg(path)));
    QVERIFY2(backupsIn(profile.profileDir()).isEmpty(), "a newly created database is not backed up");
}

void TestDBOpening::currentTwiceOpensOnce()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;

    DBObjectManager *first = DBObjectManager::current();
    DBObjectManager *second = DBObjectManager::current();
    QCOMPARE(second, first);
    QVERIFY(DBObjectManager::isInitialized());
    // Equal pointers would not rule out that the second call connected again, so the log line
    // written on connecting is counted as well.
    QCOMPARE(TestProfile::readFile(profile.logFile()).count(QStringLiteral("Connected to database: ")), 1);
}

// The first start creates the database and adds a partner, the second one four days later has to
// copy the file under a name with its own date and lose nothing in the copy.
void TestDBOpening::secondStartMakesDatedBackup()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");

    // The date has to be fixed before current(), because the opening runs inside that call and
    // takes the date for the backup's name from the clock.
    ScriptedSeams::fixClock(QDateTime(QDate(2011, 5, 2), QTime(8, 0)));
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    QSqlQuery insert = DBObjectManager::current()->getNewQuery();
    insert.prepare(QStringLiteral("INSERT INTO Partner(UniqueID, Name, Notes, IsDeleted, IsFavorite) "
                                  "VALUES (:uid, :name, :notes, 0, 1)"));
    insert.bindValue(QStringLiteral(":uid"), QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    // The apostrophe would break a statement put together from text, and the emoji needs two
    // UTF-16 units in a QString, so the name tests both the binding and the encoding through to
    // the copy.
    insert.bindValue(QStringLiteral(":name"), QStringLiteral("O'Brien \U0001F600"));
    insert.bindValue(QStringLiteral(":notes"), QString());
    QVERIFY(DBObjectManager::ExecQueryAndRetry(insert, QStringLiteral("Partner")));
    // Without dispose() the next current() would hand back the open manager, and there would be no
    // second start to make a backup.
    DBObjectManager::dispose();
    // The start that created the file made no backup, so the one found below can only come from
    // the second start.
    QVERIFY(backupsIn(profile.profileDir()).isEmpty());

    ScriptedSeams::fixClock(QDateTime(QDate(2011, 5, 6), QTime(9, 30)));
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    QCOMPARE(backupsIn(profile.profileDir()), QStringList{QStringLiteral("rymanager.db.2011-05-06.bak")});

    SqliteFile original(path);
    SqliteFile backup(profile.profileDir() + QStringLiteral("/rymanager.db.2011-05-06.bak"));
    QVERIFY(backup.isOpen());
    QCOMPARE(backup.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QStringList expectedTables = kTables;
    expectedTables.sort();
    QCOMPARE(backup.tables(), expectedTables);
    // The two files are compared by the rows of each table and not byte by byte, so a copy laid
    // out differently on disk would still pass as long as its contents agree.
    for (const QString &table : kTables)
        QCOMPARE(backup.dump(table), original.dump(table));
    // Two empty dumps would also be equal. The one partner row shows that the comparison above had
    // something to compare.
    QCOMPARE(backup.dump(QStringLiteral("Partner")).size(), 1);
}

void TestDBOpening::portableModeMakesNoBackup()
{
    TestProfile profile;
    // The settings go into the working directory here, not into the profile folder, and have to be
    // there before initSettings() runs. The database is then expected in the same directory.
    TestProfile::writeIni(profile.workDir(), {{QStringLiteral("ManagerPortable"), true},
                                              {QStringLiteral("profileDir"), QStringLiteral("LOCAL")}});
    profile.initSettings();
    ManagerScope scope;
    QVERIFY(AppSettings::isManagerPortable());

    ScriptedSeams::fixClock(QDateTime(QDate(2012, 1, 1), QTime(12, 0)));
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    // The manager may hold a relative file name, which QFileInfo resolves against the current
    // directory, so that it can be compared with the full path.
    const QString path = QFileInfo(DBObjectManager::current()->getDB().databaseName()).absoluteFilePath();
    QCOMPARE(path, profile.workDir() + QStringLiteral("/rymanager.db"));
    DBObjectManager::dispose();

    // Eight days lie between the two starts. In the test above four days are enough for a backup,
    // so the lack of one here comes from the portable mode and not from too short a gap.
    ScriptedSeams::fixClock(QDateTime(QDate(2012, 1, 9), QTime(12, 0)));
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    QVERIFY(backupsIn(profile.workDir()).isEmpty());
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// A text file under the database's name has to be reported and refused, and its bytes must be the
// same after the start and again after a later failing statement.
void TestDBOpening::garbageFileIsRefusedAndLeftAlone()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QByteArray garbage;
    // The 200 lines add up to 9090 bytes (42 of text and a line end each, plus 490 digits), more
    // than two pages of 4 KiB, so the file is not refused merely for being shorter than a
    // database.
    for (int i = 0; i < 200; ++i)
        garbage += "This is a text file, not a database. Line " + QByteArray::number(i) + "\n";
    QVERIFY(writeBytes(path, garbage));

    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(!DBObjectManager::isInitialized());
    QVERIFY(!manager->getDB().isOpen());
    // Compared before the boxes are examined, and once more at the end, which tells damage done by
    // the start from damage done by the statement tried afterwards.
    QCOMPARE(readBytes(path), garbage);

    // The start-up check finds the file damaged first; the schema check then refuses it.
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    // The order matters: first the damage with its list of backups, then the error of the failing
    // statement, last the general refusal of the check.
    QCOMPARE(boxes.size(), 3);
    for (const ScriptedSeams::ShownBox &box : boxes) {
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Database Error"));
    }
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("The database file '%1' is damaged: ").arg(path)),
             qPrintable(boxes.at(0).text));
    QVERIFY2(boxes.at(0).text.endsWith(QStringLiteral("Backups beside it:\nnone")), qPrintable(boxes.at(0).text));
    QVERIFY2(boxes.at(1).text.startsWith(QStringLiteral("Error while executing database. Error message: '")),
             qPrintable(boxes.at(1).text));
    // The wording of the error comes from SQLite, so only its presence is tested: the text has to
    // be longer than the same sentence with nothing between the quotes.
    QVERIFY(boxes.at(1).text.size() > QStringLiteral("Error while executing database. Error message: ''").size());
    QCOMPARE(boxes.at(2).text, QStringLiteral("Database Check failed. Please check your configuration."));
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY(log.contains(QStringLiteral("[ERROR] - DBObjectManager: '")));
    QVERIFY(log.contains(QStringLiteral("' [SELECT * FROM RelaymoMode]\n")));

    verifyStatementsFailWithoutReconnect(profile);
    QCOMPARE(readBytes(path), garbage);
}

// An empty file holds nothing to keep: where no backup beside it holds a database (a first start cut short,
// or backups that an empty file had already pushed out), the database is made in its place.
void TestDBOpening::emptyFileIsMadeTheDatabase_data()
{
    QTest::addColumn<QStringList>("emptyBackups");
    // An empty list means that no backup files are laid out; the second row places two files of
    // zero bytes, which have the names of backups but hold no database.
    QTest::newRow("empty file without backups") << QStringList();
    QTest::newRow("empty file beside backups that hold nothing")
        << QStringList{QStringLiteral("rymanager.db.2010-03-01.bak"), QStringLiteral("rymanager.db.2010-03-05.bak")};
}

void TestDBOpening::emptyFileIsMadeTheDatabase()
{
    QFETCH(QStringList, emptyBackups);
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    ScriptedSeams::fixClock(QDateTime(QDate(2010, 3, 14), QTime(10, 0)));
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QVERIFY(writeBytes(path, QByteArray()));
    for (const QString &name : emptyBackups)
        QVERIFY(writeBytes(profile.profileDir() + QLatin1Char('/') + name, QByteArray()));

    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    // An empty file with nothing to restore leads to a normal start, unlike the same file beside
    // good backups, where this flag has to be set.
    QVERIFY(!DBObjectManager::isStartRefused());
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    SqliteFile file(path);
    QCOMPARE(file.tables(), expectedTables());
    QCOMPARE(file.scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'")).toString(),
             QStringLiteral("3.4"));
    // The empty backups stay as they were, and none is added for the database just made.
    QCOMPARE(backupsIn(profile.profileDir()), emptyBackups);
    const QString log = TestProfile::readFile(profile.logFile());
    // The same sentence is expected in both rows, so a backup of zero bytes counts as no backup,
    // although a file with such a name lies there.
    QVERIFY(log.contains(
        QStringLiteral("[WARN] - Database file '%1' is empty and has no backup beside it.").arg(path)));
}

// An empty file beside good backups was emptied by something else: it must never be taken for the database, nor
// backed up, so that its copies cannot push out the good backups however often the program is started.
void TestDBOpening::emptyFileBesideBackupsIsLeftAndNamesTheNewest_data()
{
    QTest::addColumn<QString>("content"); // of the database file
    QTest::addColumn<QStringList>("goodBackups");
    QTest::addColumn<QStringList>("emptyBackups");
    QTest::addColumn<QString>("named");
    // The dates ascend, so good.last() is the newest good backup, the one of 2010-03-08.
    const QStringList good = {QStringLiteral("rymanager.db.2010-03-01.bak"),
                              QStringLiteral("rymanager.db.2010-03-05.bak"),
                              QStringLiteral("rymanager.db.2010-03-08.bak")};
    QTest::newRow("three good backups: the newest is named") << "empty" << good << QStringList() << good.last();
    // By date alone the file of 2010-03-09 would be named. It is empty, so the program has to look
    // past it and name the one of 2010-03-08.
    QTest::newRow("newest backup empty: the newest good one is named")
        << "empty" << good << QStringList{QStringLiteral("rymanager.db.2010-03-09.bak")} << good.last();
    QTest::newRow("8 KiB database without a table beside three good backups")
        << "no table" << good << QStringList() << good.last();
    QTest::newRow("another program's database beside good backups, the newest empty")
        << "another program's table" << good << QStringList{QStringLiteral("rymanager.db.2010-03-09.bak")}
        << good.last();
}

void TestDBOpening::emptyFileBesideBackupsIsLeftAndNamesTheNewest()
{
    QFETCH(QString, content);
    QFETCH(QStringList, goodBackups);
    QFETCH(QStringList, emptyBackups);
    QFETCH(QString, named);
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString folder = profile.profileDir();
    const QString path = folder + QStringLiteral("/rymanager.db");
    // Each backup holds a partner named after the backup's own file, so their contents differ, and
    // one copied over another would show in the comparison of the maps.
    for (const QString &name : goodBackups)
        QVERIFY(makeGoodDatabase(folder + QLatin1Char('/') + name, name));
    for (const QString &name : emptyBackups)
        QVERIFY(writeBytes(folder + QLatin1Char('/') + name, QByteArray()));
    QVERIFY(makeFileWithoutOurTables(path, content));
    // Both snapshots are taken before the first start and compared after each of the three, so a
    // change shows in the pass that made it.
    const QByteArray file = readBytes(path);
    const QMap<QString, QByteArray> backups = backupContents(folder);
    // The message tells a file of zero bytes from a real database without the program's tables.
    // The three files without zero length, whatever else they hold, share the second wording.
    const QString state = content == QLatin1String("empty") ? QStringLiteral("is empty.")
                                                            : QStringLiteral("holds no table of Relaymo Manager.");

    // Three starts, each on a day when a new backup would be due.
    for (const QDate &day : {QDate(2010, 3, 14), QDate(2010, 3, 17), QDate(2010, 3, 20)}) {
        // Set up again in each pass, as the check below expects exactly one box per start and not
        // a growing total.
        ScriptedSeams::answerMessageBoxes();
        ScriptedSeams::fixClock(QDateTime(day, QTime(9, 0)));
        DBObjectManager *manager = DBObjectManager::current();
        QVERIFY(!DBObjectManager::isInitialized());
        QVERIFY(DBObjectManager::isStartRefused());
        QVERIFY(!manager->getDB().isOpen());
        const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Database Error"));
        QCOMPARE(boxes.at(0).textFormat, Qt::PlainText);
        QCOMPARE(boxes.at(0).text, QStringLiteral("The database file '%1' %2\n\nThe newest backup beside it is "
                                                  "'%3'. Put a copy of it in the database file's place and start "
                                                  "Relaymo Manager again.")
                                       .arg(path, state, folder + QLatin1Char('/') + named));
        // The manager goes before the files are compared, so anything written while closing would
        // be seen too. It also makes the next pass a real start.
        DBObjectManager::dispose();
        QCOMPARE(readBytes(path), file);
        QCOMPARE(backupContents(folder), backups);
    }
    // The pattern also catches side files whose names begin like the database's, such as a journal
    // left behind. With three good backups and an empty one the total has to be 4 + 1 = 5.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("rymanager.db*")}, QDir::Files).size(), backups.size() + 1);
}

// A database of ours whose first page lost its list of tables shows no table at all, but the pages of its tables
// are still there: it is told as damaged, with its backups, and never taken for a file without our tables.
void TestDBOpening::databaseThatLostItsTableListIsDamagedNotEmpty()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString folder = profile.profileDir();
    const QString path = folder + QStringLiteral("/rymanager.db");
    const QString backup = QStringLiteral("rymanager.db.2010-03-08.bak");
    QVERIFY(makeGoodDatabase(folder + QLatin1Char('/') + backup, backup));
    // The file starts out as a complete database with a partner. Only the list of its tables is
    // destroyed below, so the table pages themselves remain.
    QVERIFY(makeGoodDatabase(path, QStringLiteral("first")));
    {
        // The page of the table list, after the file header, made an empty leaf page.
        QFile file(path);
        // Only eight bytes after the header are replaced, so the length of the file and all its
        // other pages stay as they are. The braces close the file, and so flush it, before SQLite
        // reads it.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(100));
        const char emptyLeaf[] = {0x0d, 0, 0, 0, 0, 0x10, 0, 0};
        QCOMPARE(file.write(emptyLeaf, sizeof emptyLeaf), qint64(sizeof emptyLeaf));
    }
    {
        SqliteFile file(path);
        // Confirms that SQLite still opens the file and sees no table in it. If the count failed
        // or were not 0, the test would not reach the case that could be mistaken for a file
        // without the program's tables.
        QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).toInt(), 0);
    }
    const QByteArray damaged = readBytes(path);
    const QMap<QString, QByteArray> backups = backupContents(folder);
    ScriptedSeams::fixClock(QDateTime(QDate(2010, 3, 14), QTime(9, 0)));

    DBObjectManager::current();
    // This flag is set for an empty file beside backups. Here it must stay unset, which shows that
    // the start took the other path, the one that reports damage.
    QVERIFY(!DBObjectManager::isStartRefused());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QVERIFY(!boxes.isEmpty());
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("The database file '%1' is damaged: ").arg(path)),
             qPrintable(boxes.at(0).text));
    QVERIFY2(boxes.at(0).text.endsWith(QStringLiteral("Backups beside it:\n") + backup), qPrintable(boxes.at(0).text));
    // Later boxes are allowed, but the sentence about a file without the program's tables must not
    // turn up in any of them.
    for (const ScriptedSeams::ShownBox &box : boxes)
        QVERIFY2(!box.text.contains(QStringLiteral("holds no table")), qPrintable(box.text));
    QCOMPARE(readBytes(path), damaged);
    QCOMPARE(backupContents(folder), backups);
}

// The first start is killed while SQLite writes the new database: the next start must find no half-made file
// under the database's name, and make the database afresh.
void TestDBOpening::firstStartKilledDuringCreationStartsCleanly()
{
    TestProfile profile;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QProcess helper;
    // The helper gets the home folder and the working directory of this test's profile, so that
    // the database it creates belongs at the path checked below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), profile.home());
    helper.setProcessEnvironment(environment);
    helper.setWorkingDirectory(profile.workDir());
    helper.start(QStringLiteral(RYM_INTERRUPTED_CREATION_HELPER), {});
    QVERIFY2(helper.waitForStarted(), qPrintable(helper.errorString()));
    QByteArray said;
    // The output can arrive in pieces, so it is gathered until the word is complete: "wri"
    // followed by "ting" matches as well. An early end of the helper also stops the wait, instead
    // of using up the 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((said += helper.readAllStandardOutput()).contains("writing") ||
                                 helper.state() != QProcess::Running,
                             30000);
    // The word alone is not enough. If the helper had already finished, the kill would interrupt
    // nothing and the test would pass without testing a creation cut short.
    QVERIFY2(said.contains("writing") && helper.state() == QProcess::Running,
             "the creation ended before it could be cut short: " + said);
    // On Unix this sends SIGKILL, which the helper cannot catch, so none of its own clean-up code
    // runs, just as in a crash.
    helper.kill();
    QVERIFY(helper.waitForFinished());
    QVERIFY2(!QFileInfo::exists(path), "a half-made database stands under the database's name");

    // Only now does the test's own process start on the profile; until here the helper alone has
    // worked on it.
    profile.initSettings();
    ManagerScope scope;
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    SqliteFile file(path);
    QCOMPARE(file.tables(), expectedTables());
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoMode")).toInt(), 4);
}

// Four pages of the partners overwritten: the tables the schema check reads are whole, so the database opens,
// and the user is told once which file is damaged and which backups lie beside it. Nothing is copied from it.
// The whole file is checked on the starts that back it up, the tables the window reads on every start; damage
// elsewhere is told when the work first reads it.
void TestDBOpening::damagedDatabaseIsReportedOnce_data()
{
    // The table that gets the many rows, and with them the last pages of the file, which are the
    // ones overwritten.
    QTest::addColumn<QString>("filled");
    // The newest backup is dated 2010-03-05. On 14 March it is nine days old and a new one is due,
    // on 6 March it is one day old and none is.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("openedBefore"); // the program worked on the file before: its indexes are there
    QTest::addColumn<bool>("foundAtStart");
    QTest::newRow("partner pages, backup due") << QStringLiteral("Partner") << QDate(2010, 3, 14) << false << true;
    QTest::newRow("partner pages, backup made yesterday")
        << QStringLiteral("Partner") << QDate(2010, 3, 6) << false << true;
    QTest::newRow("connection pages, backup due")
        << QStringLiteral("RelaymoConnection") << QDate(2010, 3, 14) << false << true;
    // With the indexes in place from an earlier start, nothing at the start reads the connection
    // table through, so the damage stays unnoticed until the connections are listed.
    QTest::newRow("connection pages, backup made yesterday: found reading the connections")
        << QStringLiteral("RelaymoConnection") << QDate(2010, 3, 6) << true << false;
    // Without an earlier start the indexes are still to be made. Making one reads the whole table,
    // so the damage is met there.
    QTest::newRow("connection pages, backup made yesterday: found indexing the connections")
        << QStringLiteral("RelaymoConnection") << QDate(2010, 3, 6) << false << false;
}

void TestDBOpening::damagedDatabaseIsReportedOnce()
{
    QFETCH(QString, filled);
    QFETCH(QDate, today);
    QFETCH(bool, openedBefore);
    QFETCH(bool, foundAtStart);
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString folder = profile.profileDir();
    const QString path = folder + QStringLiteral("/rymanager.db");
    QVERIFY(makeGoodDatabase(path, QStringLiteral("first")));
    // This start makes the indexes in the file while it is still whole. Any backup it leaves is
    // removed, so that later only the two backups laid out by the test lie beside the database.
    if (openedBefore) {
        ScriptedSeams::fixClock(QDateTime(QDate(2010, 2, 1), QTime(9, 0)));
        DBObjectManager::current();
        QVERIFY(DBObjectManager::isInitialized());
        DBObjectManager::dispose();
        for (const QString &name : backupsIn(folder))
            QVERIFY(QFile::remove(folder + QLatin1Char('/') + name));
    }
    {
        SqliteFile file(path);
        // The last pages of the file are then this table's.
        const QString insert =
            filled == QLatin1String("Partner")
                ? QStringLiteral("INSERT INTO Partner(UniqueID, Name, Notes, IsDeleted, IsFavorite) "
                                 "VALUES (?, ?, ?, 0, 0)")
                : QStringLiteral("INSERT INTO RelaymoConnection(UniqueID, Hash, Notes, Relaymo_ID) VALUES (?, ?, ?, 1)");
        // Each row carries 100 letters of notes and an identifier of 38 characters, at least
        // 41,400 bytes over 300 rows. That is more than ten pages of 4 KiB, enough to hold the
        // four that are damaged.
        for (int i = 0; i < 300; ++i) {
            const QVariant second = filled == QLatin1String("Partner") ? QVariant(QStringLiteral("Partner %1").arg(i))
                                                                       : QVariant(i);
            QVERIFY(file.exec(insert, {QUuid::createUuid().toString(), second, QString(100, QLatin1Char('n'))}));
        }
    }
    const QStringList backups = {QStringLiteral("rymanager.db.2010-03-01.bak"),
                                 QStringLiteral("rymanager.db.2010-03-05.bak")};
    // Copied before the damage is done, so the backups hold the whole database. With the order
    // reversed, the box would list backups as broken as the file itself.
    for (const QString &name : backups)
        QVERIFY(QFile::copy(path, folder + QLatin1Char('/') + name));
    const qint64 pages = QFileInfo(path).size() / 4096;
    // The damage ends two pages short of the end of the file: with 40 pages it covers 35 to 38 and
    // leaves 39 and 40 alone.
    QVERIFY(damagePages(path, int(pages) - 5, 4));
    const QByteArray damaged = readBytes(path);
    ScriptedSeams::fixClock(QDateTime(today, QTime(9, 0)));

    DBObjectManager *manager = DBObjectManager::current();
    // Damage outside what the schema check reads does not stop the opening; the database opens in
    // each of the rows.
    QVERIFY(DBObjectManager::isInitialized());
    QCOMPARE(ScriptedSeams::shownBoxes().size(), foundAtStart ? 1 : 0);
    // The connections are read as the pane lists them, twice; the second reading tells nothing new.
    for (int reading = 0; reading < 2; ++reading) {
        // The list holds plain pointers that belong to the caller, so they are deleted after each
        // reading.
        const QList<RelaymoConnection *> connections = manager->getAllRelaymoConnections();
        qDeleteAll(connections);
        // The box may appear only once the event loop runs, hence the waiting check. The
        // processEvents() after it gives a second box, still queued, the chance to show up and be
        // counted below.
        QTRY_VERIFY(!ScriptedSeams::shownBoxes().isEmpty());
        QCoreApplication::processEvents();
    }
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Database Error"));
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("The database file '%1' is damaged: ").arg(path)),
             qPrintable(boxes.at(0).text));
    // The message lists the newest backup first, the reverse of the order in which backupsIn()
    // returns the names.
    QVERIFY2(boxes.at(0).text.endsWith(QStringLiteral("Backups beside it:\nrymanager.db.2010-03-05.bak\n"
                                                      "rymanager.db.2010-03-01.bak")),
             qPrintable(boxes.at(0).text));
    // Holds on the days when a backup is due as well: a copy of the damaged file must not be put
    // beside the good ones.
    QCOMPARE(backupsIn(folder), backups);
    const QString log = TestProfile::readFile(profile.logFile());
    // The file must be unchanged unless indexes were still to be made, which is the case only in
    // the last row. There the start wrote to the file before it met the damage, so a comparison of
    // bytes would fail.
    if (foundAtStart || openedBefore) {
        QCOMPARE(readBytes(path), damaged);
    } else {
        // The indexes of the whole tables were made before the damaged one was met.
        QVERIFY(log.contains(QStringLiteral("[WARN] - DBObjectManager: index not created: ")));
    }
    QVERIFY(log.contains(QStringLiteral("[ERROR] - Database file '%1' is damaged: ").arg(path)));
}

// A server that refuses the connection has to lead to one plain message with the driver's error, a
// log entry and no local database made in its place.
void TestDBOpening::sqlServerThatDoesNotAnswer()
{
    TestProfile profile;
    // Nothing listens on port 1 of this machine, so the connection is refused at once.
    TestProfile::writeIni(profile.profileDir(), {{QStringLiteral("useSqlServer"), true},
                                                 {QStringLiteral("sqlHost"), QStringLiteral("127.0.0.1,1")},
                                                 {QStringLiteral("sqlDatabase"), QStringLiteral("rymanager")},
                                                 {QStringLiteral("sqlUser"), QStringLiteral("sa")}});
    profile.initSettings();
    ManagerScope scope;
    QVERIFY(AppSettings::getUseSqlServer());

    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(!DBObjectManager::isInitialized());
    QCOMPARE(manager->getDbType(), 1);
    QCOMPARE(manager->getDB().driverName(), QStringLiteral("QODBC"));
    QVERIFY(!manager->getDB().isOpen());
    // The wording depends on the ODBC driver at hand, so it is taken from the connection itself
    // and then expected word for word in the box and in the log.
    const QString error = manager->getDB().lastError().text();
    QVERIFY(!error.isEmpty());

    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Database Error"));
    QCOMPARE(boxes.at(0).text,
             QStringLiteral("Connection to database failed. Please check your configuration. Error message: '%1'")
                 .arg(error));
    // The driver's and the server's words are shown as they are, never as markup.
    QCOMPARE(boxes.at(0).textFormat, Qt::PlainText);
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY(log.contains(QStringLiteral("[ERROR] - Connection to database failed. Error message: '%1' \n").arg(error)));
    QVERIFY(!log.contains(QStringLiteral("Connected to database")));
    QVERIFY(backupsIn(profile.profileDir()).isEmpty());
    // With SQL Server chosen, a failed connection must not fall back to an SQLite file in the
    // profile folder.
    QVERIFY(!QFileInfo::exists(profile.profileDir() + QStringLiteral("/rymanager.db")));

    verifyStatementsFailWithoutReconnect(profile);
}

void TestDBOpening::sqlServerSettingTheDriverCannotCarry_data()
{
    QTest::addColumn<QString>("language"); // the program's catalogue installed; empty: the program's own English
    QTest::newRow("English: the sentence about \"};\" never passed a translation") << QString();
    QTest::newRow("German: the sentence about \"};\" stayed English") << QStringLiteral("de");
}

// A setting the ODBC driver cannot carry is refused before anything is sent, and said in the user's language.
void TestDBOpening::sqlServerSettingTheDriverCannotCarry()
{
    QFETCH(QString, language);
    TestProfile profile;
    // The database name contains "};", the characters that end a value in braces within an ODBC
    // connection string. The text after them would be read as a further part of the string.
    TestProfile::writeIni(profile.profileDir(), {{QStringLiteral("useSqlServer"), true},
                                                 {QStringLiteral("sqlHost"), QStringLiteral("127.0.0.1,1")},
                                                 {QStringLiteral("sqlDatabase"), QStringLiteral("sales};2010")},
                                                 {QStringLiteral("sqlUser"), QStringLiteral("sa")}});
    profile.initSettings();
    ManagerScope scope;
    QTranslator catalogue;
    // The first row installs no translator and so sees the program's own English. Taking out a
    // translator that was not installed, as happens below for that row, does nothing.
    if (!language.isEmpty()) {
        QVERIFY(catalogue.load(QStringLiteral(":/RYManager/Resources/translations/rymanager_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&catalogue);
    }

    QVERIFY(!DBObjectManager::current()->getDB().isOpen());
    // The catalogue is needed only while the boxes are made, inside current(). Should the check
    // above fail and return, the destructor of QTranslator takes it out of the application.
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY(!DBObjectManager::isInitialized());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    // No sentence of the box stays in the program's English: each passed a translation.
    QCOMPARE(TranslatedTexts::untranslatedSentences(boxes.at(0).title + QLatin1Char('\n') + boxes.at(0).text),
             QStringList());
    // The log stays English, whatever the language.
    QVERIFY(TestProfile::readFile(profile.logFile())
                .contains(QStringLiteral("[ERROR] - The SQL Server connection to 127.0.0.1,1 cannot be made: the "
                                         "server, database, login or password contains \"};\", which the ODBC "
                                         "driver cannot pass on unchanged.\n")));
}

void TestDBOpening::unacceptedVersionIsRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("version");
    // Without the row there is no version to show, so the message is expected to end right after
    // the colon and the blank.
    QTest::newRow("no version row") << QStringLiteral("DELETE FROM UserSetting WHERE Name='Manager.DBVersion'")
                                    << QString();
    QTest::newRow("newer version 3.5") << QStringLiteral(
                                              "UPDATE UserSetting SET Value='3.5' WHERE Name='Manager.DBVersion'")
                                       << QStringLiteral("3.5");
    // Differs from the accepted 3.4 only by the blank at its end. The version is compared as it
    // stands and not trimmed, so this one is refused too.
    QTest::newRow("version with a blank")
        << QStringLiteral("UPDATE UserSetting SET Value='3.4 ' WHERE Name='Manager.DBVersion'")
        << QStringLiteral("3.4 ");
}

void TestDBOpening::unacceptedVersionIsRefused()
{
    QFETCH(QString, change);
    QFETCH(QString, version);
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    // Created ahead of the start, so that current() finds an existing database and checks its
    // version instead of writing a fresh one with 3.4.
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, true));
    {
        // The block closes this connection before the manager opens the file, so the change is on
        // disk and no second handle is in the way.
        SqliteFile file(path);
        QVERIFY(file.exec(change));
    }

    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(!DBObjectManager::isInitialized());
    QVERIFY(!manager->getDB().isOpen());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    // The version stands in the message exactly as stored, with the trailing blank in the third
    // row.
    QCOMPARE(boxes.at(0).text, QStringLiteral("Invalid database version: ") + version);
    QCOMPARE(boxes.at(1).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Database Error"));
    QCOMPARE(boxes.at(1).text, QStringLiteral("Database Check failed. Please check your configuration."));
    const QString log = TestProfile::readFile(profile.logFile());
    // The two log lines belong together: the update is begun for each of the refused versions and
    // then given up, which leaves the database closed.
    QVERIFY(log.contains(QStringLiteral("[INFO] - Updating database...\n")));
    QVERIFY(log.contains(QStringLiteral("[INFO] - Updating database aborted!\n")));

    verifyStatementsFailWithoutReconnect(profile);
}

// A version that could not be read is no missing version: the check tells why it failed instead of taking the
// database for one without a version and offering to upgrade it.
void TestDBOpening::unreadableVersionIsNoMissingVersion()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, true));
    {
        SqliteFile file(path);
        // The other tables remain, so the checks that read them pass and the start gets as far as
        // reading the version, which then fails with an error instead of finding no row.
        QVERIFY(file.exec(QStringLiteral("DROP TABLE UserSetting")));
    }

    DBObjectManager::current();
    QVERIFY(!DBObjectManager::isInitialized());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("Error while executing database. Error message: '")),
             qPrintable(boxes.at(0).text));
    QVERIFY2(boxes.at(0).text.contains(QStringLiteral("no such table: UserSetting")), qPrintable(boxes.at(0).text));
    QCOMPARE(boxes.at(1).text, QStringLiteral("Database Check failed. Please check your configuration."));
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY(log.contains(QStringLiteral("' [SELECT Value FROM UserSetting WHERE Name=:name]\n")));
    // This line is what a refused version leaves in the log. Its absence shows that the failed
    // read did not pass for a missing version.
    QVERIFY(!log.contains(QStringLiteral("Updating database")));
}

// Another program holds the file locked, reads included, as while it commits a long import. Each attempt at the
// start meets the lock once, at the first step that reads the file, and asks whether to try again; the
// configuration is not blamed, and nothing is opened on a database that was not read.
void TestDBOpening::lockedDatabaseAsksToTryAgain_data()
{
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<int>("releasedAtBox"); // the box during which the other program ends its transaction; 0: never
    QTest::addColumn<bool>("opened");
    QTest::newRow("quit: the start is refused") << QList<QMessageBox::StandardButton>{QMessageBox::Cancel} << 0
                                                << false;
    QTest::newRow("try again after the lock ended: the database opens")
        << QList<QMessageBox::StandardButton>{QMessageBox::Retry} << 1 << true;
    // Two answers mean two attempts, so two boxes and two waits are expected; a third of either
    // would mean that one attempt waited twice.
    QTest::newRow("try again under the lock, then quit: one wait per attempt")
        << QList<QMessageBox::StandardButton>{QMessageBox::Retry, QMessageBox::Cancel} << 0 << false;
}

void TestDBOpening::lockedDatabaseAsksToTryAgain()
{
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(int, releasedAtBox);
    QFETCH(bool, opened);
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString folder = profile.profileDir();
    const QString path = folder + QStringLiteral("/rymanager.db");
    QVERIFY(makeGoodDatabase(path, QStringLiteral("first")));
    // A backup is due, so that every step of the start that reads the file comes to it.
    ScriptedSeams::fixClock(QDateTime(QDate(2010, 3, 14), QTime(9, 0)));
    // Held by a pointer so that the callback below can end it while a box is open. Closing the
    // connection rolls back its transaction and so frees the lock.
    auto otherProgram = std::make_unique<SqliteFile>(path);
    QVERIFY(otherProgram->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ScriptedSeams::answerMessageBoxes(answers);
    ScriptedSeams::whileBoxOpen([&] {
        // The open box is already in the list when this runs. In the second row the count is 1 at
        // the first box, the lock goes, and the retry succeeds; a value of 0 matches no box, so
        // the lock stays.
        if (ScriptedSeams::shownBoxes().size() == releasedAtBox)
            otherProgram.reset();
    });

    DBObjectManager *manager = DBObjectManager::current();
    QCOMPARE(DBObjectManager::isInitialized(), opened);
    QCOMPARE(DBObjectManager::isStartRefused(), !opened);
    QCOMPARE(manager->getDB().isOpen(), opened);
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    // One box for each scripted answer: a start that asked more often, or gave up before asking,
    // would differ here.
    QCOMPARE(boxes.size(), answers.size());
    for (const ScriptedSeams::ShownBox &box : boxes) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Relaymo Manager"));
        QCOMPARE(box.text, kInUseText.arg(path));
        QCOMPARE(box.buttons, kInUseButtons);
    }
    const QString log = TestProfile::readFile(profile.logFile());
    // This count and the next one are equal, so the phrase stands only in the warnings about the
    // lock, one for each attempt, and no further statement ran into the lock and logged it.
    QCOMPARE(log.count(QStringLiteral("database is locked")), answers.size());
    QCOMPARE(log.count(QStringLiteral("[WARN] - The database '%1' is in use by another user: database is locked\n")
                           .arg(path)),
             answers.size());
    QCOMPARE(log.count(QStringLiteral("Connected to database: ")), opened ? 1 : 0);
    // The copy of the file is made by the start that read it, never under the lock.
    QCOMPARE(backupsIn(folder).size(), opened ? 1 : 0);
    if (!opened)
        verifyStatementsFailWithoutReconnect(profile);
}

// The lock comes while the start is under way (here while the user reads that the file is damaged): the step that
// meets it, the check of the schema, ends the attempt with the question, and the configuration is not blamed.
void TestDBOpening::lockTakenDuringTheStartAsksWhereItIsMet()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString folder = profile.profileDir();
    const QString path = folder + QStringLiteral("/rymanager.db");
    QVERIFY(makeGoodDatabase(path, QStringLiteral("first")));
    {
        SqliteFile file(path);
        for (int i = 0; i < 300; ++i) {
            QVERIFY(file.exec(QStringLiteral("INSERT INTO Partner(UniqueID, Name, Notes, IsDeleted, IsFavorite) "
                                             "VALUES (?, ?, ?, 0, 0)"),
                              {QUuid::createUuid().toString(), QStringLiteral("Partner %1").arg(i),
                               QString(100, QLatin1Char('n'))}));
        }
    }
    // Made yesterday: no backup is due, and the start checks the tables the window reads.
    QVERIFY(QFile::copy(path, folder + QStringLiteral("/rymanager.db.2010-03-05.bak")));
    // Done after the copy above, so the backup is whole. Damage in the partner pages is found at
    // the start, which brings up the first box and with it the moment to take the lock.
    QVERIFY(damagePages(path, int(QFileInfo(path).size() / 4096) - 5, 4));
    ScriptedSeams::fixClock(QDateTime(QDate(2010, 3, 6), QTime(9, 0)));
    // Declared outside the callback, so that the lock outlasts the box in which it is taken and is
    // still there when the schema check runs.
    std::unique_ptr<SqliteFile> otherProgram;
    ScriptedSeams::whileBoxOpen([&] {
        // The question about the lock is a box too and runs this callback again. Without the guard
        // a second connection would ask for the exclusive lock while the first still holds it, and
        // fail.
        if (otherProgram)
            return;
        otherProgram = std::make_unique<SqliteFile>(path);
        QVERIFY(otherProgram->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    });

    DBObjectManager::current();
    QVERIFY(!DBObjectManager::isInitialized());
    QVERIFY(DBObjectManager::isStartRefused());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    // The damage first, then the question about the lock. No third box about a failed check may
    // follow, as that one would send the user to the configuration.
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("The database file '%1' is damaged: ").arg(path)),
             qPrintable(boxes.at(0).text));
    QCOMPARE(boxes.at(1).text, kInUseText.arg(path));
    const QString log = TestProfile::readFile(profile.logFile());
    QCOMPARE(log.count(QStringLiteral("database is locked")), 1);
    QVERIFY(log.contains(QStringLiteral("[INFO] - Start ended: the database is in use by another user.\n")));
}

// The start meets another user's lock after the opening read the file: within the start's action the statement that
// waited is the only one that waits, and the start asks as the opening does, naming the database, whatever the user
// answers. The question, a loop of its own, leaves the action as it found it.
void TestDBOpening::lockMetOnceOpenAsksWithTheDatabasesName_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("try again") << QMessageBox::Retry;
    QTest::newRow("quit") << QMessageBox::Cancel;
}

void TestDBOpening::lockMetOnceOpenAsksWithTheDatabasesName()
{
    QFETCH(QMessageBox::StandardButton, answer);
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QVERIFY(makeGoodDatabase(path, QStringLiteral("first")));
    // The database opens while nobody holds it, and only then does the other program lock it, so
    // the lock cannot be met by the opening itself.
    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    SqliteFile otherProgram(path);
    QVERIFY(otherProgram.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ScriptedSeams::answerMessageBoxes({answer});

    bool triesAgain = false;
    {
        // The action lasts as long as this block. The checks inside it and the one after it show
        // that the lock met belongs to the action and is forgotten with it.
        const DBAction start;
        // Three reads, but only the first waits for the lock and logs it. The other two fail at
        // once because the action has already met it.
        for (int read = 0; read < 3; ++read)
            AppSettings::getUseLogin();
        QVERIFY(DBAction::metLock());
        triesAgain = manager->startTriesAgain();
        // Asking the user opened a loop of its own in between. The action must still know about
        // its lock afterwards, whichever answer was given.
        QVERIFY(DBAction::metLock());
    }
    QVERIFY(!DBAction::metLock());
    QCOMPARE(triesAgain, answer == QMessageBox::Retry);
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, kInUseText.arg(path));
    QCOMPARE(boxes.at(0).buttons, kInUseButtons);
    const QString log = TestProfile::readFile(profile.logFile());
    // One mention comes from the first of the three reads, the other from the warning written with
    // the question. Four would mean that each read had waited.
    QCOMPARE(log.count(QStringLiteral("database is locked")), 2);
    QCOMPARE(log.count(QStringLiteral("[WARN] - The database '%1' is in use by another user: database is locked\n")
                           .arg(path)),
             1);
    // The line about the end of the start is written only when the user quits; after Try Again it
    // has to be missing.
    QCOMPARE(log.contains(QStringLiteral("[INFO] - Start ended: the database is in use by another user.\n")),
             !triesAgain);
}

// A loop of the user's own inside an action (a dialog, a box): what runs in it is an action of its own, which the lock
// met before it does not end; once it is over, the action it interrupted still stops at the lock it met.
void TestDBOpening::loopInsideAnActionIsAnActionOfItsOwn()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QVERIFY(makeGoodDatabase(path, QStringLiteral("first")));
    // Written before the lock is taken, as it could not be stored afterwards. It is the value that
    // the read inside the loop has to bring back.
    QVERIFY(AppSettings::setUseLogin(true));
    auto otherProgram = std::make_unique<SqliteFile>(path);
    QVERIFY(otherProgram->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // Counts the waits through the log, where each statement that ran into the lock leaves the
    // phrase once.
    const auto waits = [&] {
        return int(TestProfile::readFile(profile.logFile()).count(QStringLiteral("database is locked")));
    };

    // Lives until the end of the test, so the last read below still runs inside this action, after
    // the loop is over.
    const DBAction action;
    AppSettings::getUseLogin();
    QVERIFY(DBAction::metLock());
    // Released before the loop begins, so any read that fails from here on fails because of what
    // the action remembers and not because of a real lock.
    otherProgram.reset();
    {
        const DBActionPause loop;
        QVERIFY(!DBAction::metLock());
        // Starts as false here and as true for the read after the loop. In both cases the function
        // has to change the flag, so a flag left untouched would fail the check.
        bool read = false;
        const QVariant value =
            FormHelper::readUserSetting(QStringLiteral("Manager.UseLogin"), QStringLiteral("All"), &read);
        QCOMPARE(value.toString(), QStringLiteral("true"));
        QVERIFY(read);
    }
    // The end of the pause brings back the state from before it: the interrupted action has met
    // the lock, although the loop inside it read without trouble.
    QVERIFY(DBAction::metLock());
    bool read = true;
    FormHelper::readUserSetting(QStringLiteral("Manager.UseLogin"), QStringLiteral("All"), &read);
    QVERIFY(!read);
    // Only the first read waited. The last one was turned down without trying the file, as a real
    // attempt would have succeeded now that the lock is gone.
    QCOMPARE(waits(), 1);
}

// Makes the main function that creates the application object and runs the slots. The include
// after it brings in the code that moc generates, needed because a class with Q_OBJECT is defined
// in this .cpp and not in a header.
QTEST_MAIN(TestDBOpening)
#include "tst_dbopening.moc"

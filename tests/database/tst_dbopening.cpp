#include <QtTest>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "ManagerScope.h"
#include "ScriptedSeams.h"
#include "SqliteFile.h"
#include "TestProfile.h"

namespace
{
const QStringList kTables = {
    QStringLiteral("PartnerGroup"), QStringLiteral("Partner"),           QStringLiteral("CustomFieldDesc"),
    QStringLiteral("CustomField"),  QStringLiteral("RelaymoMode"),       QStringLiteral("RelaymoQuality"),
    QStringLiteral("Relaymo"),      QStringLiteral("RelaymoConnection"), QStringLiteral("Currency"),
    QStringLiteral("UserSetting"),  QStringLiteral("ChangeLog"),         QStringLiteral("RemoteDesktop")};

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QStringList backupsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

// The contents of the backups in a folder, by name.
QMap<QString, QByteArray> backupContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &name : backupsIn(folder))
        contents.insert(name, readBytes(folder + QLatin1Char('/') + name));
    return contents;
}

// A database of the program's with a partner in it, as a good backup holds it.
bool makeGoodDatabase(const QString &path, const QString &partnerName)
{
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
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(qint64(first - 1) * 4096) &&
           file.write(QByteArray(4096 * count, '\xa5')) == 4096 * count;
}

QStringList expectedTables()
{
    QStringList tables = kTables;
    tables.sort();
    return tables;
}

// A statement of a record after the database was refused: it must fail, be logged once and
// not try to reconnect.
void verifyStatementsFailWithoutReconnect(const TestProfile &profile)
{
    const QString before = TestProfile::readFile(profile.logFile());
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Partner WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), 1);
    QVERIFY(!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Partner")));
    const QString added = TestProfile::readFile(profile.logFile()).mid(before.size());
    QCOMPARE(added.count(QStringLiteral("[ERROR] - Partner: ")), 1);
    QVERIFY(!added.contains(QStringLiteral("[DatabaseConnection]")));
}
} // namespace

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
    void firstStartKilledDuringCreationStartsCleanly();
    void damagedDatabaseIsReportedOnce_data();
    void damagedDatabaseIsReportedOnce();
    void sqlServerThatDoesNotAnswer();
    void unacceptedVersionIsRefused_data();
    void unacceptedVersionIsRefused();
};

void TestDBOpening::firstStartCreatesSeededDatabase()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    ScriptedSeams::fixClock(QDateTime(QDate(2010, 3, 14), QTime(10, 0)));
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QVERIFY(!QFileInfo::exists(path));

    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(manager);
    QVERIFY(DBObjectManager::isInitialized());
    QVERIFY(manager->getDB().isOpen());
    QCOMPARE(manager->getDB().connectionName(), QString::fromLatin1(QSqlDatabase::defaultConnection));
    QCOMPARE(manager->getDB().driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(manager->getDB().databaseName(), path);
    QCOMPARE(manager->getDbType(), 2);
    QVERIFY(!manager->wasTabEditing());
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());

    SqliteFile file(path);
    QVERIFY(file.isOpen());
    QStringList expectedTables = kTables;
    expectedTables.sort();
    QCOMPARE(file.tables(), expectedTables);
    QCOMPARE(file.scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'")).toString(),
             QStringLiteral("3.4"));
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM UserSetting")).toInt(), 1);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM Currency")).toInt(), 4);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoMode")).toInt(), 4);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoQuality")).toInt(), 4);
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
    QCOMPARE(TestProfile::readFile(profile.logFile()).count(QStringLiteral("Connected to database: ")), 1);
}

void TestDBOpening::secondStartMakesDatedBackup()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");

    ScriptedSeams::fixClock(QDateTime(QDate(2011, 5, 2), QTime(8, 0)));
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    QSqlQuery insert = DBObjectManager::current()->getNewQuery();
    insert.prepare(QStringLiteral("INSERT INTO Partner(UniqueID, Name, Notes, IsDeleted, IsFavorite) "
                                  "VALUES (:uid, :name, :notes, 0, 1)"));
    insert.bindValue(QStringLiteral(":uid"), QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    insert.bindValue(QStringLiteral(":name"), QStringLiteral("O'Brien \U0001F600"));
    insert.bindValue(QStringLiteral(":notes"), QString());
    QVERIFY(DBObjectManager::ExecQueryAndRetry(insert, QStringLiteral("Partner")));
    DBObjectManager::dispose();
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
    for (const QString &table : kTables)
        QCOMPARE(backup.dump(table), original.dump(table));
    QCOMPARE(backup.dump(QStringLiteral("Partner")).size(), 1);
}

void TestDBOpening::portableModeMakesNoBackup()
{
    TestProfile profile;
    TestProfile::writeIni(profile.workDir(), {{QStringLiteral("ManagerPortable"), true},
                                              {QStringLiteral("profileDir"), QStringLiteral("LOCAL")}});
    profile.initSettings();
    ManagerScope scope;
    QVERIFY(AppSettings::isManagerPortable());

    ScriptedSeams::fixClock(QDateTime(QDate(2012, 1, 1), QTime(12, 0)));
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    const QString path = QFileInfo(DBObjectManager::current()->getDB().databaseName()).absoluteFilePath();
    QCOMPARE(path, profile.workDir() + QStringLiteral("/rymanager.db"));
    DBObjectManager::dispose();

    ScriptedSeams::fixClock(QDateTime(QDate(2012, 1, 9), QTime(12, 0)));
    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    QVERIFY(backupsIn(profile.workDir()).isEmpty());
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestDBOpening::garbageFileIsRefusedAndLeftAlone()
{
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QByteArray garbage;
    for (int i = 0; i < 200; ++i)
        garbage += "This is a text file, not a database. Line " + QByteArray::number(i) + "\n";
    QVERIFY(writeBytes(path, garbage));

    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(!DBObjectManager::isInitialized());
    QVERIFY(!manager->getDB().isOpen());
    QCOMPARE(readBytes(path), garbage);

    // The start-up check finds the file damaged first; the schema check then refuses it.
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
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
    QVERIFY(!DBObjectManager::isStartRefused());
    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    SqliteFile file(path);
    QCOMPARE(file.tables(), expectedTables());
    QCOMPARE(file.scalar(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'")).toString(),
             QStringLiteral("3.4"));
    QCOMPARE(backupsIn(profile.profileDir()), emptyBackups);
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY(log.contains(
        QStringLiteral("[WARN] - Database file '%1' is empty and has no backup beside it.").arg(path)));
}

// An empty file beside good backups was emptied by something else: it must never be taken for the database, nor
// backed up, so that its copies cannot push out the good backups however often the program is started.
void TestDBOpening::emptyFileBesideBackupsIsLeftAndNamesTheNewest_data()
{
    QTest::addColumn<QStringList>("goodBackups");
    QTest::addColumn<QStringList>("emptyBackups");
    QTest::addColumn<QString>("named");
    const QStringList good = {QStringLiteral("rymanager.db.2010-03-01.bak"),
                              QStringLiteral("rymanager.db.2010-03-05.bak"),
                              QStringLiteral("rymanager.db.2010-03-08.bak")};
    QTest::newRow("three good backups: the newest is named") << good << QStringList() << good.last();
    QTest::newRow("newest backup empty: the newest good one is named")
        << good << QStringList{QStringLiteral("rymanager.db.2010-03-09.bak")} << good.last();
}

void TestDBOpening::emptyFileBesideBackupsIsLeftAndNamesTheNewest()
{
    QFETCH(QStringList, goodBackups);
    QFETCH(QStringList, emptyBackups);
    QFETCH(QString, named);
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString folder = profile.profileDir();
    const QString path = folder + QStringLiteral("/rymanager.db");
    for (const QString &name : goodBackups)
        QVERIFY(makeGoodDatabase(folder + QLatin1Char('/') + name, name));
    for (const QString &name : emptyBackups)
        QVERIFY(writeBytes(folder + QLatin1Char('/') + name, QByteArray()));
    QVERIFY(writeBytes(path, QByteArray()));
    const QMap<QString, QByteArray> backups = backupContents(folder);

    // Three starts, each on a day when a new backup would be due.
    for (const QDate &day : {QDate(2010, 3, 14), QDate(2010, 3, 17), QDate(2010, 3, 20)}) {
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
        QCOMPARE(boxes.at(0).text, QStringLiteral("The database file '%1' is empty.\n\nThe newest backup beside it is "
                                                  "'%2'. Put a copy of it in the database file's place and start "
                                                  "Relaymo Manager again.")
                                       .arg(path, folder + QLatin1Char('/') + named));
        DBObjectManager::dispose();
        QCOMPARE(readBytes(path), QByteArray());
        QCOMPARE(backupContents(folder), backups);
    }
    QCOMPARE(QDir(folder).entryList({QStringLiteral("rymanager.db*")}, QDir::Files).size(), backups.size() + 1);
}

// The first start is killed while SQLite writes the new database: the next start must find no half-made file
// under the database's name, and make the database afresh.
void TestDBOpening::firstStartKilledDuringCreationStartsCleanly()
{
    TestProfile profile;
    const QString path = profile.profileDir() + QStringLiteral("/rymanager.db");
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), profile.home());
    helper.setProcessEnvironment(environment);
    helper.setWorkingDirectory(profile.workDir());
    helper.start(QStringLiteral(RYM_INTERRUPTED_CREATION_HELPER), {});
    QVERIFY2(helper.waitForStarted(), qPrintable(helper.errorString()));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += helper.readAllStandardOutput()).contains("writing") ||
                                 helper.state() != QProcess::Running,
                             30000);
    QVERIFY2(said.contains("writing") && helper.state() == QProcess::Running,
             "the creation ended before it could be cut short: " + said);
    helper.kill();
    QVERIFY(helper.waitForFinished());
    QVERIFY2(!QFileInfo::exists(path), "a half-made database stands under the database's name");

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
// The whole file is checked on the starts that back it up, the tables the window reads on every start.
void TestDBOpening::damagedDatabaseIsReportedOnce_data()
{
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QDate>("today");
    QTest::newRow("partner pages, backup due") << QStringLiteral("Partner") << QDate(2010, 3, 14);
    QTest::newRow("partner pages, backup made yesterday") << QStringLiteral("Partner") << QDate(2010, 3, 6);
    QTest::newRow("connection pages, backup due") << QStringLiteral("RelaymoConnection") << QDate(2010, 3, 14);
}

void TestDBOpening::damagedDatabaseIsReportedOnce()
{
    QFETCH(QString, filled);
    QFETCH(QDate, today);
    TestProfile profile;
    profile.initSettings();
    ManagerScope scope;
    const QString folder = profile.profileDir();
    const QString path = folder + QStringLiteral("/rymanager.db");
    QVERIFY(makeGoodDatabase(path, QStringLiteral("first")));
    {
        SqliteFile file(path);
        // The last pages of the file are then this table's.
        const QString insert =
            filled == QLatin1String("Partner")
                ? QStringLiteral("INSERT INTO Partner(UniqueID, Name, Notes, IsDeleted, IsFavorite) "
                                 "VALUES (?, ?, ?, 0, 0)")
                : QStringLiteral("INSERT INTO RelaymoConnection(UniqueID, Hash, Notes, Relaymo_ID) VALUES (?, ?, ?, 1)");
        for (int i = 0; i < 300; ++i) {
            const QVariant second = filled == QLatin1String("Partner") ? QVariant(QStringLiteral("Partner %1").arg(i))
                                                                       : QVariant(i);
            QVERIFY(file.exec(insert, {QUuid::createUuid().toString(), second, QString(100, QLatin1Char('n'))}));
        }
    }
    const QStringList backups = {QStringLiteral("rymanager.db.2010-03-01.bak"),
                                 QStringLiteral("rymanager.db.2010-03-05.bak")};
    for (const QString &name : backups)
        QVERIFY(QFile::copy(path, folder + QLatin1Char('/') + name));
    const qint64 pages = QFileInfo(path).size() / 4096;
    QVERIFY(damagePages(path, int(pages) - 5, 4));
    const QByteArray damaged = readBytes(path);
    ScriptedSeams::fixClock(QDateTime(today, QTime(9, 0)));

    DBObjectManager::current();
    QVERIFY(DBObjectManager::isInitialized());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Database Error"));
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("The database file '%1' is damaged: ").arg(path)),
             qPrintable(boxes.at(0).text));
    QVERIFY2(boxes.at(0).text.endsWith(QStringLiteral("Backups beside it:\nrymanager.db.2010-03-05.bak\n"
                                                      "rymanager.db.2010-03-01.bak")),
             qPrintable(boxes.at(0).text));
    QCOMPARE(backupsIn(folder), backups);
    QCOMPARE(readBytes(path), damaged);
    QVERIFY(TestProfile::readFile(profile.logFile())
                .contains(QStringLiteral("[ERROR] - Database file '%1' is damaged: ").arg(path)));
}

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
    const QString error = manager->getDB().lastError().text();
    QVERIFY(!error.isEmpty());

    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Database Error"));
    QCOMPARE(boxes.at(0).text,
             QStringLiteral("Connection to database failed. Please check your configuration. Error message: '%1'")
                 .arg(error));
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY(log.contains(QStringLiteral("[ERROR] - Connection to database failed. Error message: '%1' \n").arg(error)));
    QVERIFY(!log.contains(QStringLiteral("Connected to database")));
    QVERIFY(backupsIn(profile.profileDir()).isEmpty());
    QVERIFY(!QFileInfo::exists(profile.profileDir() + QStringLiteral("/rymanager.db")));

    verifyStatementsFailWithoutReconnect(profile);
}

void TestDBOpening::unacceptedVersionIsRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("version");
    QTest::newRow("no version row") << QStringLiteral("DELETE FROM UserSetting WHERE Name='Manager.DBVersion'")
                                    << QString();
    QTest::newRow("newer version 3.5") << QStringLiteral(
                                              "UPDATE UserSetting SET Value='3.5' WHERE Name='Manager.DBVersion'")
                                       << QStringLiteral("3.5");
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
    QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, true));
    {
        SqliteFile file(path);
        QVERIFY(file.exec(change));
    }

    DBObjectManager *manager = DBObjectManager::current();
    QVERIFY(!DBObjectManager::isInitialized());
    QVERIFY(!manager->getDB().isOpen());
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).text, QStringLiteral("Invalid database version: ") + version);
    QCOMPARE(boxes.at(1).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Database Error"));
    QCOMPARE(boxes.at(1).text, QStringLiteral("Database Check failed. Please check your configuration."));
    const QString log = TestProfile::readFile(profile.logFile());
    QVERIFY(log.contains(QStringLiteral("[INFO] - Updating database...\n")));
    QVERIFY(log.contains(QStringLiteral("[INFO] - Updating database aborted!\n")));

    verifyStatementsFailWithoutReconnect(profile);
}

QTEST_MAIN(TestDBOpening)
#include "tst_dbopening.moc"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "DBObjectManager.h"
#include "Partner.h"
#include "Relaymo.h"
#include "TestProfile.h"

// Several program processes on one SQLite file, as colleagues share it, and processes killed in the middle of
// their work: what the file holds afterwards must be whole, and nothing may be lost or stored twice.
namespace
{
const int kKnownPartners = 4;
const QString kKnownAddress = QStringLiteral("10000000%1");

// Line i of a connection log: a one-hour session every two hours; every fourth one of a stored partner, the
// others of 40 IDs that no partner has yet.
QByteArray logLine(int i)
{
    const QString address = i % 4 == 0 ? kKnownAddress.arg(1 + (i / 4) % kKnownPartners)
                                       : QString::number(200000000 + i % 40);
    const QDateTime start = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 7200);
    const QString format = QStringLiteral("dd-MM-yyyy hh:mm:ss");
    return QStringLiteral("%1\t%2\t%3\tuser%4\tRemoteControl\t{00000000-0000-4000-8000-%5}\n")
        .arg(address, start.toString(format), start.addSecs(3600).toString(format))
        .arg(i % 3)
        .arg(i, 12, 10, QLatin1Char('0'))
        .toUtf8();
}

void writeLog(const QString &path, int first, int count)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = first; i < first + count; ++i)
        file.write(logLine(i));
}

// What the file holds, read through a connection of its own.
class FileCheck
{
public:
    explicit FileCheck(const QString &path) : name(QStringLiteral("check-%1").arg(++count))
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    ~FileCheck()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    QVariant scalar(const QString &statement) const
    {
        QSqlQuery query(db);
        if (!query.exec(statement) || !query.next())
            return QVariant();
        return query.value(0);
    }
    QString name;
    QSqlDatabase db;
    static inline int count = 0;
};
} // namespace

class TestSharedFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoImportsAndAnEditorShareOneFile();
    void importKilledMidRunKeepsAllOrNothing();
    void partnerStoreKilledLeavesWholePartners();

private:
    // A user of the shared file: a home folder of its own whose settings name the shared database.
    QString makeUser(const QString &name);
    QProcess *startWorker(const QString &user, const QStringList &arguments);
    QStringList finish(QProcess *worker, int timeoutMs = 240000);
    // The worker's reports of a stored partner that arrived since the last call.
    static int readReports(QProcess *worker);
    // Kills the worker, which must still be at work, by its own process ID, waits for its end and frees it; what
    // went wrong, or an empty text.
    static QString killRunning(QProcess *worker);
    void createDatabase();
    int connectionCount() const;
    int distinctConnectionCount() const;

    std::unique_ptr<QTemporaryDir> root;
    QString databasePath;
    QList<int> knownPartnerIds;
};

void TestSharedFile::init()
{
    root = std::make_unique<QTemporaryDir>();
    databasePath = root->filePath(QStringLiteral("shared/rymanager.db"));
    QDir().mkpath(QFileInfo(databasePath).absolutePath());
    createDatabase();
}

void TestSharedFile::cleanup()
{
    root.reset();
    knownPartnerIds.clear();
}

QString TestSharedFile::makeUser(const QString &name)
{
    const QString home = root->filePath(QStringLiteral("home-") + name);
    QDir().mkpath(home + QStringLiteral("/work"));
    TestProfile::writeIni(home + QStringLiteral("/Library/Logs/Relaymo Manager"),
                          {{QStringLiteral("sqliteDatabase"), databasePath}, {QStringLiteral("firstStart"), false}});
    return home;
}

QProcess *TestSharedFile::startWorker(const QString &user, const QStringList &arguments)
{
    auto *worker = new QProcess(this);
    const QString home = makeUser(user);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("LOGNAME"), user);
    worker->setProcessEnvironment(environment);
    worker->setWorkingDirectory(home + QStringLiteral("/work"));
    worker->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker->start(QStringLiteral(RYM_SHAREDFILE_WORKER), arguments);
    worker->waitForStarted();
    return worker;
}

QStringList TestSharedFile::finish(QProcess *worker, int timeoutMs)
{
    const bool ended = worker->waitForFinished(timeoutMs);
    const QStringList lines = QString::fromUtf8(worker->readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                        Qt::SkipEmptyParts);
    if (!ended)
        worker->kill();
    [&] {
        QVERIFY2(ended, "the worker did not end in time");
        QCOMPARE(worker->exitStatus(), QProcess::NormalExit);
        QVERIFY2(worker->exitCode() == 0, qPrintable(lines.join(QLatin1Char('\n'))));
    }();
    worker->deleteLater();
    return lines;
}

void TestSharedFile::createDatabase()
{
    TestProfile profile;
    TestProfile::writeIni(profile.profileDir(), {{QStringLiteral("sqliteDatabase"), databasePath}});
    profile.initSettings();
    QVERIFY(DBObjectManager::current());
    for (int i = 1; i <= kKnownPartners; ++i) {
        Partner partner;
        partner.Name = QStringLiteral("known-%1").arg(i);
        partner.addressRecord = new Relaymo();
        partner.addressRecord->Address = kKnownAddress.arg(i);
        QVERIFY(partner.Store(false));
        knownPartnerIds << partner.ID;
    }
}

int TestSharedFile::connectionCount() const
{
    return FileCheck(databasePath).scalar(QStringLiteral("SELECT COUNT(*) FROM RelaymoConnection WHERE IsDeleted = 0"))
        .toInt();
}

// Connections told apart by what the log line said: partner's ID, start, finish and user.
int TestSharedFile::distinctConnectionCount() const
{
    return FileCheck(databasePath)
        .scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT r.Address, c.Start, c.Finish, c.WindowsUser "
                               "FROM RelaymoConnection c JOIN Relaymo r ON r.ID = c.Relaymo_ID WHERE c.IsDeleted = 0)"))
        .toInt();
}

void TestSharedFile::twoImportsAndAnEditorShareOneFile()
{
    // Two logs that share half of their lines, imported at once by two users while a third renames partners.
    const QString logA = root->filePath(QStringLiteral("a.txt"));
    const QString logB = root->filePath(QStringLiteral("b.txt"));
    writeLog(logA, 0, 1200);
    writeLog(logB, 600, 1200);
    QStringList editArguments{QStringLiteral("edit"), QStringLiteral("25")};
    for (int id : knownPartnerIds)
        editArguments << QString::number(id);

    QProcess *importA = startWorker(QStringLiteral("anna"), {QStringLiteral("import"), logA});
    QProcess *importB = startWorker(QStringLiteral("ben"), {QStringLiteral("import"), logB});
    QProcess *editor = startWorker(QStringLiteral("carl"), editArguments);
    const QStringList edits = finish(editor);
    finish(importA);
    finish(importB);

    QCOMPARE(connectionCount(), 1800);
    QCOMPARE(distinctConnectionCount(), 1800);
    FileCheck check(databasePath);
    QCOMPARE(check.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // One live partner for each ID that was new to both imports.
    QCOMPARE(check.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT r.Address FROM Relaymo r JOIN Partner p "
                                         "ON p.ID = r.Partner_ID WHERE p.IsDeleted = 0 GROUP BY r.Address "
                                         "HAVING COUNT(*) > 1)"))
                 .toInt(),
             0);
    // Each partner holds the name of its last stored edit; a refused edit was said.
    QHash<QString, QString> lastStored;
    for (const QString &line : edits) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("stored"))
            lastStored.insert(words.at(1), words.at(2));
        else
            QVERIFY2(words.first() == QLatin1String("refused") || words.first() == QLatin1String("message"),
                     qPrintable(line));
    }
    QVERIFY(!lastStored.isEmpty());
    for (auto it = lastStored.cbegin(); it != lastStored.cend(); ++it)
        QCOMPARE(check.scalar(QStringLiteral("SELECT Name FROM Partner WHERE ID = ") + it.key()).toString(),
                 it.value());
}

void TestSharedFile::importKilledMidRunKeepsAllOrNothing()
{
    const QString log = root->filePath(QStringLiteral("long.txt"));
    const int lines = 6000;
    writeLog(log, 0, lines);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A colleague reading the file keeps the run from committing, so that the kill is sure to land in the
        // middle of the run however fast the machine is: while it stores, or while its COMMIT waits.
        FileCheck reader(databasePath);
        QVERIFY(reader.db.transaction());
        QVERIFY(reader.scalar(QStringLiteral("SELECT COUNT(*) FROM Partner")).isValid());
        QProcess *worker = startWorker(QStringLiteral("anna"), {QStringLiteral("import"), log});
        QTRY_VERIFY_WITH_TIMEOUT(worker->canReadLine(), 60000);
        QCOMPARE(worker->readLine().trimmed(), QByteArray("begin"));
        // The journal holds the pages the run changed once it stores.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(databasePath + QStringLiteral("-journal")).size() > 0, 60000);
        const QString killed = killRunning(worker);
        QVERIFY2(killed.isEmpty(), qPrintable(killed));
        reader.db.rollback();

        FileCheck check(databasePath);
        QCOMPARE(check.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(connectionCount(), 0);
    }
    // The next start imports what the killed runs did not keep, once.
    finish(startWorker(QStringLiteral("anna"), {QStringLiteral("import"), log}));
    QCOMPARE(connectionCount(), lines);
    QCOMPARE(distinctConnectionCount(), lines);
}

void TestSharedFile::partnerStoreKilledLeavesWholePartners()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess *worker = startWorker(QStringLiteral("anna"), {QStringLiteral("store"), QStringLiteral("100000")});
        // Killed after its report of a stored partner, in the middle of the stores that follow it.
        const int reports = 1 + attempt * 40;
        int seen = 0;
        QTRY_VERIFY_WITH_TIMEOUT((seen += readReports(worker)) >= reports, 60000);
        const QString killed = killRunning(worker);
        QVERIFY2(killed.isEmpty(), qPrintable(killed));

        FileCheck check(databasePath);
        QCOMPARE(check.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // Every partner row has its address record and its remote-desktop row.
        QCOMPARE(check.scalar(QStringLiteral("SELECT COUNT(*) FROM Partner p WHERE NOT EXISTS "
                                             "(SELECT 1 FROM Relaymo r WHERE r.Partner_ID = p.ID)"))
                     .toInt(),
                 0);
        QCOMPARE(check.scalar(QStringLiteral("SELECT COUNT(*) FROM Relaymo r WHERE NOT EXISTS "
                                             "(SELECT 1 FROM Partner p WHERE p.ID = r.Partner_ID)"))
                     .toInt(),
                 0);
        QCOMPARE(check.scalar(QStringLiteral("SELECT COUNT(*) FROM Partner p WHERE "
                                             "(SELECT COUNT(*) FROM RemoteDesktop d WHERE d.Partner_ID = p.ID) <> 1"))
                     .toInt(),
                 0);
    }
}

int TestSharedFile::readReports(QProcess *worker)
{
    int reports = 0;
    while (worker->canReadLine()) {
        if (worker->readLine().startsWith("stored "))
            ++reports;
    }
    return reports;
}

QString TestSharedFile::killRunning(QProcess *worker)
{
    // A worker that already ended has no process of its own any more: there is nothing to kill, and the test would
    // prove nothing.
    const bool running = worker->state() == QProcess::Running && worker->processId() > 0;
    if (running)
        worker->kill();
    const bool ended = worker->waitForFinished(60000);
    const QProcess::ExitStatus status = worker->exitStatus();
    delete worker;
    if (!running)
        return QStringLiteral("the worker ended before the test could kill it");
    if (!ended)
        return QStringLiteral("the killed worker did not end");
    if (status != QProcess::CrashExit)
        return QStringLiteral("the worker finished its work before the kill landed");
    return QString();
}

QTEST_GUILESS_MAIN(TestSharedFile)
#include "tst_sharedfile.moc"

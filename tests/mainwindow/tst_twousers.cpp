#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include "BackendFixture.h"
#include "OptionsTab.h"
#include "WindowFixture.h"
#include "WindowTestMain.h"

using namespace BackendFixture;

namespace
{

QStringList boxTexts()
{
    QStringList texts;
    for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
        texts << box.text;
    return texts;
}

RYTreeWidgetItem *nodeNamed(RYManager &window, const QString &text)
{
    return TreeDump::findNode(window.form().tree, text);
}

// Another user's program on the same database, in a process of its own (the
// program's gateway is one per process), with a profile of its own whose
// settings name the same file or the same server database.
class Colleague
{
public:
    explicit Colleague(const Backend &backend)
    {
        const QString profileDir = home.path() + QStringLiteral("/Library/Logs/Relaymo Manager");
        QVariantMap settings = {{QStringLiteral("firstStart"), false}};
        if (backend.onServer()) {
            settings.insert(QStringLiteral("useSqlServer"), true);
            settings.insert(QStringLiteral("sqlHost"), backend.server->host());
            settings.insert(QStringLiteral("sqlDatabase"), kDatabase);
            settings.insert(QStringLiteral("sqlUser"), kUser);
        } else {
            settings.insert(QStringLiteral("sqliteDatabase"), DBObjectManager::current()->getDB().databaseName());
        }
        TestProfile::writeIni(profileDir, settings);
        QDir().mkpath(home.path() + QStringLiteral("/work"));
        // With the product installed, as for the first user: the start asks for nothing.
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), QStringLiteral(RYM_STANDIN_BUNDLE),
                                                 home.path() + QStringLiteral("/Relaymo.app")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("colleague"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path() + QStringLiteral("/work"));
        process.start(QStringLiteral(RYM_COLLEAGUE_WORKER),
                      backend.onServer() ? QStringList{kPassword} : QStringList());
    }
    ~Colleague()
    {
        process.write("quit\n");
        if (!process.waitForFinished(20000))
            process.kill();
    }
    Colleague(const Colleague &) = delete;
    Colleague &operator=(const Colleague &) = delete;

    // The next line the program answers, or what it said instead while the test waited.
    QString answer()
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(30000))
                return QStringLiteral("no answer: ") + QString::fromLocal8Bit(process.readAllStandardError());
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    QString ask(const QString &command)
    {
        process.write(command.toUtf8() + '\n');
        return answer();
    }

private:
    QTemporaryDir home;
    QProcess process;
};

// The new-partner dialog as the user fills it in.
QString enteredAlias;
QString enteredId;

int answerNewPartner(QDialog &dialog)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditAlias"))->setText(enteredAlias);
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPartnerID"))->setText(enteredId);
    dialog.findChild<QPushButton *>(QStringLiteral("buttonOK"))->click();
    return dialog.result();
}

RYTreeWidgetItem *addPartner(RYManager &window, const QString &alias, const QString &id)
{
    window.form().tree->setCurrentItem(window.getRootItem());
    enteredAlias = alias;
    enteredId = id;
    ScriptedSeams::answerDialogs(answerNewPartner);
    window.addPartner();
    ScriptedSeams::answerDialogs(nullptr);
    return nodeNamed(window, QStringLiteral("%1 (%2)").arg(alias, id));
}

// What the stand-in server logged of statements that met its lock: each one's
// text and what became of it.
QStringList lockEvents(const Backend &backend)
{
    QStringList events;
    for (const QJsonObject &event : backend.server->events()) {
        const QString kind = event.value(QLatin1String("event")).toString();
        if (kind == QLatin1String("locktimeout"))
            events << QStringLiteral("gave up after %1 ms").arg(event.value(QLatin1String("milliseconds")).toInt());
        else if (kind == QLatin1String("lockwait"))
            events << QStringLiteral("waited until the lock was gone");
    }
    return events;
}

const QString kLockMessage = QStringLiteral("in use by another user");

} // namespace

// Two users on one database, each in a program of their own, and another user's
// lock on SQL Server.
class TestTwoUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void changePollShowsTheOtherUsersChange_data();
    void changePollShowsTheOtherUsersChange();
    void actionMeetingALockWaitsOnceAndSaysSo();
    void changePollMeetingALockGivesUpAtOnce();
    void readsMeetingAColleaguesOpenTransaction();
};

void TestTwoUsers::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestTwoUsers::changePollShowsTheOtherUsersChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("SQLite") << kSQLite;
    QTest::newRow("SQL Server") << kSqlServer;
}

void TestTwoUsers::changePollShowsTheOtherUsersChange()
{
    QFETCH(QString, kind);
    Backend backend(kind);
    QVERIFY2(backend.missing().isEmpty(), qPrintable(backend.missing()));
    std::unique_ptr<RYManager> window = backend.openWindow();
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    // A marker written before both programs start: each one's first poll learns it.
    QVERIFY(addPartner(*window, QStringLiteral("Anna"), QStringLiteral("123456789")));
    window->refreshTimer_timeout();

    Colleague colleague(backend);
    QCOMPARE(colleague.answer(), QStringLiteral("ready"));
    QCOMPARE(colleague.ask(QStringLiteral("store Zed 314159265")), QStringLiteral("stored"));
    QTRY_VERIFY_WITH_TIMEOUT(nodeNamed(*window, QStringLiteral("Zed (314159265)")) != nullptr, 15000);

    QVERIFY(addPartner(*window, QStringLiteral("Yves"), QStringLiteral("271828182")));
    QCOMPARE(colleague.ask(QStringLiteral("wait Yves (271828182)")), QStringLiteral("seen"));
    QCOMPARE(boxTexts(), backend.onServer() ? QStringList{"Database successfully created!"} : QStringList());
    QVERIFY2(backend.unreadStatements().isEmpty(), qPrintable(backend.unreadStatements().join(QLatin1Char('\n'))));
}

// The store of the pane's notes meets another user's lock on the partner's row:
// the statement waits the lock timeout once, the user is told once that another
// user holds the data, and the edits stay.
void TestTwoUsers::actionMeetingALockWaitsOnceAndSaysSo()
{
    Backend backend(kSqlServer, {}, {TdsListener::lockOn(QStringLiteral("UPDATE Partner SET"))});
    QVERIFY2(backend.missing().isEmpty(), qPrintable(backend.missing()));
    std::unique_ptr<RYManager> window = backend.openWindow();
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    RYTreeWidgetItem *yves = addPartner(*window, QStringLiteral("Yves"), QStringLiteral("271828182"));
    QVERIFY(yves);
    window->form().tree->setCurrentItem(yves);
    OptionsTab *pane = window->form().optionsWidget;
    QTRY_COMPARE(pane->shownItem(), yves);
    pane->tabs()->setCurrentWidget(pane->form().tab_notes);
    pane->form().textEditNotes->setFocus();
    QTest::keyClicks(pane->form().textEditNotes, QStringLiteral("kept"));
    const qsizetype boxesBefore = ScriptedSeams::shownBoxes().size();

    pane->storeObject();

    const QStringList told = boxTexts().mid(boxesBefore);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(kLockMessage), qPrintable(told.first()));
    // As long as SQLite's busy wait on a shared file.
    QCOMPARE(lockEvents(backend), QStringList{QStringLiteral("gave up after %1 ms").arg(TestProfile::kLockWaitMs)});
    QCOMPARE(pane->form().textEditNotes->toPlainText(), QStringLiteral("kept"));
    QVERIFY(TreeRecords::column("Partner", "Notes", yves->getDBObject()->ID).toString().isEmpty());
}

// The change poll's read of the marker meets another user's lock: the timer's
// turn waits on nothing, shows nothing, and the next turn reads again.
void TestTwoUsers::changePollMeetingALockGivesUpAtOnce()
{
    Backend backend(kSqlServer, {}, {TdsListener::lockOn(QStringLiteral("FROM ChangeLog"))});
    QVERIFY2(backend.missing().isEmpty(), qPrintable(backend.missing()));
    std::unique_ptr<RYManager> window = backend.openWindow();
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    const qsizetype boxesBefore = ScriptedSeams::shownBoxes().size();
    const qsizetype locksBefore = lockEvents(backend).size();

    // The poll's own timer, brought forward so that its turns come due one after the other.
    QTimer *poll = nullptr;
    for (QTimer *timer : window->findChildren<QTimer *>()) {
        if (timer->interval() == 3000)
            poll = timer;
    }
    QVERIFY(poll);
    poll->start(20);
    QTRY_VERIFY(lockEvents(backend).size() >= locksBefore + 2);
    poll->stop();

    const QStringList locks = lockEvents(backend).mid(locksBefore);
    QCOMPARE(locks, QStringList(locks.size(), QStringLiteral("gave up after 0 ms")));
    QCOMPARE(boxTexts().mid(boxesBefore), QStringList());
}

// A colleague's store whose transaction is still open (as a long import keeps
// its own) holds back the reads of what it wrote: the change poll's turn gives
// up at once without a word, a refresh the user asks for waits once and says
// that another user holds the data, and once the colleague's transaction is
// committed the poll shows the colleague's partner.
void TestTwoUsers::readsMeetingAColleaguesOpenTransaction()
{
    Backend backend(kSqlServer);
    QVERIFY2(backend.missing().isEmpty(), qPrintable(backend.missing()));
    std::unique_ptr<RYManager> window = backend.openWindow();
    QVERIFY2(backend.isOpenOnItsKind(), qPrintable(backend.diagnosis()));
    window->refreshTimer_timeout();
    Colleague colleague(backend);
    QCOMPARE(colleague.answer(), QStringLiteral("ready"));
    QCOMPARE(colleague.ask(QStringLiteral("hold Zed 314159265")), QStringLiteral("holding"));
    const qsizetype boxesBefore = ScriptedSeams::shownBoxes().size();
    const qsizetype locksBefore = lockEvents(backend).size();

    QElapsedTimer clock;
    clock.start();
    window->refreshTimer_timeout();
    QVERIFY2(clock.elapsed() < TestProfile::kLockWaitMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(lockEvents(backend).mid(locksBefore), QStringList{"gave up after 0 ms"});
    QCOMPARE(boxTexts().mid(boxesBefore), QStringList());

    window->form().actionRefresh->trigger();
    QCOMPARE(lockEvents(backend).mid(locksBefore),
             QStringList({"gave up after 0 ms", QStringLiteral("gave up after %1 ms").arg(TestProfile::kLockWaitMs)}));
    const QStringList told = boxTexts().mid(boxesBefore);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(kLockMessage), qPrintable(told.first()));

    QCOMPARE(colleague.ask(QStringLiteral("commit")), QStringLiteral("committed"));
    QTRY_VERIFY_WITH_TIMEOUT(nodeNamed(*window, QStringLiteral("Zed (314159265)")) != nullptr, 15000);
    QCOMPARE(boxTexts().mid(boxesBefore), told);
    QVERIFY2(backend.unreadStatements().isEmpty(), qPrintable(backend.unreadStatements().join(QLatin1Char('\n'))));
}

RYM_WINDOW_TEST_MAIN(TestTwoUsers)
#include "tst_twousers.moc"

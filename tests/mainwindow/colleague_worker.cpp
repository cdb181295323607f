// A second user's program on the same database, for the tests of two users: it
// starts as the program does (the settings of its own profile, then its main
// window), and does what the test asks on standard input, one line at a time,
// answering each on standard output:
//   store NAME ID   stores a new partner with that Relaymo ID, as the user's
//   program does   -> "stored" / "refused" wait TEXT       lets the window's
//   change poll run until the tree shows a node of that text -> "seen" /
//   "unseen"
//   hold NAME ID    stores as "store" does, in a transaction that stays open
//   (as a long import keeps its own) -> "holding" / "refused"
//   commit          commits the held transaction -> "committed" / "refused"
//   quit
// A first argument is the password of the SQL Server login that the profile's
// settings name.
#include <QApplication>
#include <QMessageBox>
#include <QFile>
#include <QSocketNotifier>
#include <QTreeWidget>
#include <QtTest>
#include <cstdio>
#include <optional>
#include <unistd.h>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "Partner.h"
#include "RYManager.h"
#include "Relaymo.h"
#include "Seams.h"
#include "WorkerReports.h"

namespace
{
// Nothing of this program waits for a person: a dialog or chooser is said and cancelled.
int reportDialog(QDialog &dialog)
{
    say(QStringLiteral("dialog ") + dialog.windowTitle());
    return QDialog::Rejected;
}

QString chooseNothing(QWidget *, const QString &caption, const QString &, QFileDialog::Options)
{
    say(QStringLiteral("chooser ") + caption);
    return QString();
}

QString store(const QString &name, const QString &id)
{
    Partner partner;
    partner.Name = name;
    partner.addressRecord = new Relaymo();
    partner.addressRecord->Address = id;
    return partner.Store(false) ? QStringLiteral("stored") : QStringLiteral("refused");
}

// The poll's own timer runs; the tree is searched after each of its turns.
QString waitFor(RYManager &window, const QString &text)
{
    const bool seen = QTest::qWaitFor(
        [&]() { return !window.form().tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).isEmpty(); }, 20000);
    return seen ? QStringLiteral("seen") : QStringLiteral("unseen");
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Seams::setMessageBoxRunner(reportBox<QMessageBox::Cancel>);
    Seams::setDialogRunner(reportDialog);
    Seams::setDirectoryChooser(chooseNothing);
    AppSettings::Init();
    if (argc > 1)
        AppSettings::setSqlPwd(QString::fromUtf8(argv[1]));
    RYManager window;
    if (!DBObjectManager::isInitialized()) {
        say(QStringLiteral("not started"));
        return 1;
    }
    // The window's timers run all the time, as in the program: the commands arrive through the event loop.
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QFile input;
    input.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
    std::optional<DBTransaction> held;
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&]() {
        const QString line = QString::fromUtf8(input.readLine()).trimmed();
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        if (command == QLatin1String("store")) {
            say(store(line.section(QLatin1Char(' '), 1, -2), line.section(QLatin1Char(' '), -1)));
        } else if (command == QLatin1String("hold")) {
            held.emplace();
            const bool stored = store(line.section(QLatin1Char(' '), 1, -2), line.section(QLatin1Char(' '), -1)) ==
                                QLatin1String("stored");
            say(stored && held->succeeded() ? QStringLiteral("holding") : QStringLiteral("refused"));
        } else if (command == QLatin1String("commit")) {
            say(held && held->commit() ? QStringLiteral("committed") : QStringLiteral("refused"));
            held.reset();
        } else if (command == QLatin1String("wait")) {
            say(waitFor(window, line.section(QLatin1Char(' '), 1)));
        } else {
            commands.setEnabled(false);
            window.close();
            app.quit();
        }
    });
    // The first poll learns who wrote last; it comes before the test asks for anything.
    window.refreshTimer_timeout();
    say(QStringLiteral("ready"));
    app.exec();
    return 0;
}

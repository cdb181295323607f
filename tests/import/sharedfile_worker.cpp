// One program process of the shared-file tests: it starts as the program does (settings of its profile, the
// database through the gateway) and then imports a log, edits partners or stores new ones, reporting each step
// on standard output so that the test can tell what was done and what was refused.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QThread>
#include <cstdio>

#include "AppSettings.h"
#include "ConnectionImporter.h"
#include "DBObjectManager.h"
#include "Partner.h"
#include "Relaymo.h"
#include "Seams.h"
#include "WorkerReports.h"

namespace
{
// Imports the log until a run succeeds, as the import timer retries a failed run at its next tick.
int importLog(const QString &path, int attempts)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QFile log(path);
        say(QStringLiteral("begin"));
        const int stored = ConnectionImporter::importConnections(log);
        say(QStringLiteral("run %1").arg(stored));
        if (stored != ConnectionImporter::ImportFailed)
            return 0;
        QThread::msleep(100);
    }
    return 1;
}

// Renames the given partners in turn; each edit is reported as stored or refused.
int editPartners(const QStringList &ids, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (const QString &id : ids) {
            std::unique_ptr<Partner> partner(DBObjectManager::current()->getPartnerByID(id.toInt(),
                                                                                      DBObjectManager::ExcludeDeleted));
            const QString name = QStringLiteral("edit-%1-%2").arg(id).arg(round);
            if (!partner) {
                say(QStringLiteral("refused %1 %2").arg(id, name));
                continue;
            }
            partner->Name = name;
            say(QStringLiteral("%1 %2 %3").arg(partner->Store(false) ? "stored" : "refused", id, name));
        }
    }
    return 0;
}

// Stores new partners with their address records one after the other, until the process is killed.
int storePartners(int count)
{
    for (int i = 0; i < count; ++i) {
        Partner partner;
        partner.Name = QStringLiteral("new-%1").arg(i);
        partner.addressRecord = new Relaymo();
        partner.addressRecord->Address = QString::number(500000000 + i);
        say(QStringLiteral("%1 %2").arg(partner.Store(false) ? "stored" : "refused").arg(i));
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        say(QStringLiteral("usage: sharedfile_worker import LOG ATTEMPTS | edit ROUNDS ID... | store COUNT"));
        return 2;
    }
    Seams::setMessageBoxRunner(reportBox<QMessageBox::Cancel>);
    AppSettings::Init();
    DBObjectManager::current();
    int status = 2;
    if (args.at(1) == QLatin1String("import"))
        status = importLog(args.at(2), args.value(3, QStringLiteral("50")).toInt());
    else if (args.at(1) == QLatin1String("edit"))
        status = editPartners(args.mid(3), args.at(2).toInt());
    else if (args.at(1) == QLatin1String("store"))
        status = storePartners(args.at(2).toInt());
    DBObjectManager::dispose();
    return status;
}

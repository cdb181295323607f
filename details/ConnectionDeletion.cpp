#include "ConnectionDeletion.h"

#include <memory>

#include <QCoreApplication>
#include <QMessageBox>

#include "DBObjectManager.h"
#include "Logging.h"
#include "RelaymoConnection.h"
#include "Seams.h"
#include "qobjecthelper.h"

namespace
{

bool askToRemoveFiles(QWidget *parent)
{
    // The fixed product name as the title, not the application title with its suffixes.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Relaymo Manager"),
                    QCoreApplication::translate("OptionsTab",
                                                "Do You want to remove the .rys files belonging to this session, too?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    return Seams::execMessageBox(box) == QMessageBox::Yes;
}

} // namespace

ConnectionDeletion::Outcome ConnectionDeletion::deleteConnections(const QList<int> &ids,
                                                                  const RecordingActions::RecordingsCopy &recordings,
                                                                  QWidget *parent, RYWaitCursor *waitCursor)
{
    Outcome outcome;
    DBObjectManager *manager = DBObjectManager::current();
    for (const int id : ids) {
        std::unique_ptr<RelaymoConnection> connection(manager->getRelaymoConnectionByID(id));
        if (!connection) {
            outcome.notFound << id;
            continue;
        }
        const QList<RecordingActions::Recording> files = RecordingActions::recordingsOf(recordings,
                                                                                        connection->UniqueID);
        if (!files.isEmpty()) {
            if (waitCursor)
                waitCursor->restore();
            const bool removeFiles = askToRemoveFiles(parent);
            if (waitCursor)
                waitCursor->setWait();
            for (const RecordingActions::Recording &file : files) {
                QString error;
                if (removeFiles && !RecordingActions::removeFile(file.filePath, &error)) {
                    Logging::LogWarn(QStringLiteral("Recording could not be removed: ") + file.filePath +
                                     QStringLiteral(": ") + error);
                    outcome.filesNotRemoved << file.filePath + QStringLiteral(": ") + error;
                }
            }
        }
        connection->Delete();
        // Delete() keeps no result of its own: the connection is looked for again, as the list will be.
        std::unique_ptr<RelaymoConnection> still(manager->getRelaymoConnectionByID(id));
        if (still)
            outcome.failed << id;
        else
            outcome.deleted << id;
    }
    return outcome;
}

void ConnectionDeletion::reportProblems(const Outcome &outcome, QWidget *parent)
{
    QStringList problems;
    // The count is worked out before the call: lupdate's parser loses a call with a cast among its arguments.
    const int failed = int(outcome.failed.size());
    if (failed > 0)
        problems << QCoreApplication::translate("OptionsTab", "%n connection(s) could not be deleted.", nullptr,
                                                failed);
    if (!outcome.filesNotRemoved.isEmpty())
        problems << QCoreApplication::translate("OptionsTab", "These recording files could not be removed:") +
                        QLatin1Char('\n') + outcome.filesNotRemoved.join(QLatin1Char('\n'));
    if (problems.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("OptionsTab", "Relaymo Manager"),
                    problems.join(QStringLiteral("\n\n")), QMessageBox::Ok, parent);
    Seams::execMessageBox(box);
}

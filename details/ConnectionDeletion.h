#pragma once

#include <QList>
#include <QStringList>

#include "RecordingActions.h"

class QWidget;
class RYWaitCursor;

// Marks connections deleted for the detail pane and, where the user agrees, removes their recording files.
class ConnectionDeletion
{
public:
    struct Outcome
    {
        // Connections now marked deleted.
        QList<int> deleted;
        // Connections no longer found (deleted by someone else meanwhile): passed over.
        QList<int> notFound;
        // Connections the database did not mark deleted, or did not let the deletion look for; after another user's
        // lock, the connections not tried as well.
        QList<int> failed;
        // Another user's lock refused one: the run ended there.
        bool refusedByLock = false;
        // The database's own words for the first other refusal.
        QString refusal;
        // Recording files the user agreed to remove that could not be removed, each with its reason.
        QStringList filesNotRemoved;
    };

    ConnectionDeletion() = delete;

    // Deletes the connections with these IDs, in this order. For each one that has recordings in the copy, the user
    // is asked whether the files go too; only Yes removes them, and only once the connection is marked deleted.
    // Nothing but these connections is touched. The first refusal for another user's lock ends the run. The wait
    // cursor, when given, is lifted while a question waits for the user.
    static Outcome deleteConnections(const QList<int> &ids, const RecordingActions::RecordingsCopy &recordings,
                                     QWidget *parent, RYWaitCursor *waitCursor = nullptr);
    // Tells the user what did not go as asked, and how many were deleted where some were not; says nothing when
    // everything did.
    static void reportProblems(const Outcome &outcome, QWidget *parent);
};

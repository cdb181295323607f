#pragma once

#include <functional>

#include <QtGlobal>

#include "DBObjectManager.h"

class QObject;

// One user action, the start, or one turn of a timer, for the statements it runs on the main connection: the first
// statement that another user's lock refuses ends the action, and the statements the action still runs fail at once
// with that refusal instead of waiting on the lock again. Guards nest; an inner guard joins the outermost one's action.
// The application opens one around each input it dispatches, so a road from the user's input is one action whatever
// handler it takes.
class DBAction
{
public:
    enum LockWait
    {
        // A user's action waits on another user's lock once (the database's busy wait).
        WaitOnce,
        // A timer never makes the user wait: finding the lock, it gives up at once and tries at its next turn.
        GiveUp
    };

    explicit DBAction(LockWait wait = WaitOnce);
    ~DBAction();
    DBAction(const DBAction &) = delete;
    DBAction &operator=(const DBAction &) = delete;

    // Whether another user's lock has refused a statement of the action; the action then stops where it is.
    static bool metLock();
    // False during a timer's turn: what it could not do, it does at its next turn without a word to the user.
    static bool waitsOnLocks();
};

// An action of its own beside the action under way, which neither lends it a lock it met nor takes one from it: what a
// dialog's OK asked for, done once the dialog has closed (the OK is an action of its own), or work that is worth no
// wait (a window's geometry, a menu rebuilt after a change it knows) as a timer's turn.
class DBSeparateAction
{
public:
    explicit DBSeparateAction(DBAction::LockWait wait = DBAction::WaitOnce);
    ~DBSeparateAction();
    DBSeparateAction(const DBSeparateAction &) = delete;
    DBSeparateAction &operator=(const DBSeparateAction &) = delete;

private:
    DBObjectManager::SuspendedAction outer;
};

// Held while a loop of the user's own runs inside an action (a modal dialog, a message box, a chooser, a drag): what
// the user does there is an action of its own, and the action that opened the loop waits outside it. The opening of
// the loop's window (its first showing, which reads what it shows) still belongs to the action that opened it, so
// that a dialog opened under a lock waits once. A lock met by that opening stays with it: neither the dialog's OK
// minutes later nor what the opening action does once the dialog closed is refused for it.
class DBActionPause
{
public:
    explicit DBActionPause(const QObject *loopWindow = nullptr);
    ~DBActionPause();
    DBActionPause(const DBActionPause &) = delete;
    DBActionPause &operator=(const DBActionPause &) = delete;

    // Runs the delivery of a Show event that opens the window of the innermost loop (to the window, or to a part of it
    // shown with it) in the action that opened the loop; false, and nothing run, for any other window, or once the
    // window's own Show, which comes after its parts', has been delivered.
    static bool runInOpeningAction(const QObject *receiver, const QObject *window,
                                   const std::function<void()> &delivery);

private:
    DBObjectManager::SuspendedAction outer;
    // The action that opened the loop as the window's opening goes on with it; the loop's end takes up the outer one.
    DBObjectManager::SuspendedAction opening;
    const QObject *window;
    bool opened = false;
    DBActionPause *enclosing;
    static DBActionPause *innermost;
};

// Whether every statement run on the main connection during its life succeeded: work that reads asks before it takes
// what it read for the whole, since a read that failed is no "nothing stored" and a look-up that failed no "not found".
class DBReads
{
public:
    DBReads();
    bool allRead() const;

private:
    quint64 failuresBefore = 0;
};

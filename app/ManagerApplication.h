#pragma once

#include <memory>
#include <vector>

#include <QApplication>
#include <QPointer>

// The program's application object: each input it dispatches (a click, a key, a shortcut, a drop, a close) is one
// action on the database, whatever handler takes it, so that another user's lock is met once per input and told once.
// Timer events are left to their handlers: a timer's own turn (the change poll, the import tick) gives up on a lock at
// once, while the turn of a timer that defers a user's action (the selection settling, the filter) waits on it once, as
// the action would.
class ManagerApplication : public QApplication
{
public:
    ManagerApplication(int &argc, char **argv);
    ~ManagerApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Whether an event of the loop is being handled (as opposed to work the caller runs directly): a statement run
    // then outside any action came by a road from the loop that no action covers. The tests' build fails on it.
    static bool handlesEvent();

    // Keys that reached the program before a message box shows were typed before the user saw it (while the program
    // waited on the database, say): they neither answer it unread nor vanish. Made before the box shows, this takes
    // what the window system has delivered so far, and hands the keys to the widgets they were typed into once the box
    // has closed; what else the user did meanwhile is dropped, as the box's modality would drop it. Arrival decides,
    // not the window system's clock: once the box shows, the window behind it is blocked and Qt drops its keys before
    // they reach the application.
    class KeysTypedAhead
    {
    public:
        KeysTypedAhead();
        ~KeysTypedAhead();
        KeysTypedAhead(const KeysTypedAhead &) = delete;
        KeysTypedAhead &operator=(const KeysTypedAhead &) = delete;

    private:
        friend class ManagerApplication;
        std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> keys;
    };

private:
    bool takenAhead(QObject *receiver, QEvent *event);

    static int depth;
    KeysTypedAhead *taking = nullptr;
};

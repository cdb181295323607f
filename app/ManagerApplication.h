#pragma once

#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

class QInputEvent;

// The program's application object: each input it dispatches (a click, a key, a shortcut, a drop, a close) is one
// action on the database, whatever handler takes it, so that another user's lock is met once per input and told once.
// Timer events are left to their handlers, whose turns give up on a lock at once.
class ManagerApplication : public QApplication
{
public:
    ManagerApplication(int &argc, char **argv);
    ~ManagerApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Whether an event of the loop is being handled (as opposed to work the caller runs directly): a statement run
    // then outside any action came by a road from the loop that no action covers. The tests' build fails on it.
    static bool handlesEvent();

private:
    // Keys typed before a message box showed (while the program waited on the database, say) neither answer it unread
    // nor vanish: they are kept from the box and handed to the widget they were typed into once it closes.
    bool keptFromBox(QObject *receiver, QEvent *event);
    void followBox(QObject *receiver, const QEvent *event);
    void noteInputTime(const QInputEvent *event);

    static int depth;
    // The input events' own clock (the window system's), read from the newest input and carried on by ours.
    ulong lastInputStamp = 0;
    QElapsedTimer sinceLastInput;
    QPointer<QWidget> box;
    QPointer<QWidget> typedInto;
    ulong boxShownAt = 0;
    std::vector<std::unique_ptr<QEvent>> keptKeys;
};

#pragma once

#include <QtTest>

#include "ManagerApplication.h"

namespace ActionTripwire
{
// Fails the running test when a statement runs on the main connection outside any action while the application
// handles an event: a road from the user's input or a timer that no action covers. What a test runs directly (its
// set-up, a handler it calls instead of sending the input) is no road from the loop and is not watched.
void arm();
} // namespace ActionTripwire

// The program's application object, which also fails the running test when the handling of one event it dispatches (an
// input, a timer's turn) met another user's lock in more than one action that waits on it: a road split into actions
// that each wait. Events dispatched inside a loop that the handling opened (a box, a dialog) count apart.
class WatchedApplication : public ManagerApplication
{
public:
    using ManagerApplication::ManagerApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

// The window tests run in the program's own application object, where each input is one action, with the tripwire
// armed.
#define RYM_WINDOW_TEST_MAIN(TestObject)                                                                               \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(WatchedApplication) ActionTripwire::arm();)

#include <vector>

#include <QtTest>

#include "DBObjectManager.h"
#include "ManagerApplication.h"
#include "WindowTestMain.h"

namespace
{
// For each event being handled, outermost first: how many waiting actions met another user's lock in its handling.
std::vector<int> lockMeetings;

void failUnguardedStatement(const QString &statement)
{
    if (!ManagerApplication::handlesEvent())
        return;
    const QByteArray message =
        "A statement ran outside any action on a road from the event loop: " + statement.toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

void noteLockMeeting()
{
    if (!lockMeetings.empty())
        ++lockMeetings.back();
}
} // namespace

void ActionTripwire::arm()
{
    DBObjectManager::watchUnguardedStatements(failUnguardedStatement);
    DBObjectManager::watchLockMeetings(noteLockMeeting);
}

bool WatchedApplication::notify(QObject *receiver, QEvent *event)
{
    lockMeetings.push_back(0);
    // The handling may delete the receiver (a deferred delete) and the event.
    const QEvent::Type type = event->type();
    const QByteArray receiverClass = receiver->metaObject()->className();
    const bool handled = ManagerApplication::notify(receiver, event);
    const int met = lockMeetings.back();
    lockMeetings.pop_back();
    if (met > 1) {
        const QByteArray message = "The handling of one event (type " + QByteArray::number(int(type)) + " to " +
                                   receiverClass + ") met another user's lock in " + QByteArray::number(met) +
                                   " actions, each waiting on it";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    return handled;
}

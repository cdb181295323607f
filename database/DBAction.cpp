#include "DBAction.h"

DBAction::DBAction(LockWait wait)
{
    DBObjectManager::beginAction(wait == WaitOnce);
}

DBAction::~DBAction()
{
    DBObjectManager::endAction();
}

bool DBAction::metLock()
{
    return DBObjectManager::actionMetLock();
}

bool DBAction::waitsOnLocks()
{
    return !DBObjectManager::actionGivesUpOnLocks();
}

DBActionPause *DBActionPause::innermost = nullptr;

DBActionPause::DBActionPause(const QObject *loopWindow)
    : outer(DBObjectManager::suspendAction()), window(loopWindow), enclosing(innermost)
{
    innermost = this;
}

DBActionPause::~DBActionPause()
{
    innermost = enclosing;
    DBObjectManager::resumeAction(outer);
}

bool DBActionPause::runInOpeningAction(const QObject *window, const std::function<void()> &delivery)
{
    DBActionPause *pause = innermost;
    if (!pause || !pause->window || window != pause->window)
        return false;
    const DBObjectManager::SuspendedAction loop = DBObjectManager::suspendAction();
    DBObjectManager::resumeAction(pause->outer);
    delivery();
    pause->outer = DBObjectManager::suspendAction();
    DBObjectManager::resumeAction(loop);
    return true;
}

DBReads::DBReads()
{
    if (DBObjectManager::isInitialized())
        failuresBefore = DBObjectManager::current()->failureCount();
}

bool DBReads::allRead() const
{
    return !DBObjectManager::isInitialized() || DBObjectManager::current()->failureCount() == failuresBefore;
}

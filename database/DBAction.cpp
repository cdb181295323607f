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

DBActionPause::DBActionPause() : outer(DBObjectManager::suspendAction())
{
}

DBActionPause::~DBActionPause()
{
    DBObjectManager::resumeAction(outer);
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

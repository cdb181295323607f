#include "DBAction.h"

#include "DBObjectManager.h"

DBAction::DBAction(LockWait wait)
{
    // An action of a window whose database never opened runs no statement worth guarding.
    if (!DBObjectManager::isInitialized())
        return;
    DBObjectManager::current()->beginAction(wait == WaitOnce);
    begun = true;
}

DBAction::~DBAction()
{
    if (begun && DBObjectManager::isInitialized())
        DBObjectManager::current()->endAction();
}

bool DBAction::metLock()
{
    return DBObjectManager::isInitialized() && DBObjectManager::current()->actionMetLock();
}

bool DBAction::waitsOnLocks()
{
    return !DBObjectManager::isInitialized() || !DBObjectManager::current()->actionGivesUpOnLocks();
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

#pragma once

#include "DBObjectManager.h"

// Ends the gateway before the profile's folders are removed; declare it after the TestProfile.
class ManagerScope
{
public:
    ManagerScope() = default;
    ~ManagerScope()
    {
        DBObjectManager::dispose();
    }
    ManagerScope(const ManagerScope &) = delete;
    ManagerScope &operator=(const ManagerScope &) = delete;
};

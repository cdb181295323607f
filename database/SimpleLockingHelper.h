#pragma once

#include <QObject>

class Partner;
class PartnerGroup;

// Before a partner or group is saved, compares its modification time with that of its row, so that
// another user's change or deletion is not overwritten without a word.
class SimpleLockingHelper : public QObject
{
    Q_OBJECT

public:
    // True when the caller may store the record.
    static bool storePartner(Partner *partner);
    static bool storePartnerGroup(PartnerGroup *group);
};

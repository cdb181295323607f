#pragma once

#include <QDateTime>
#include <QObject>

class Partner;
class PartnerGroup;

// Before a partner or group is saved, compares its modification time with that of its row, so that
// another user's change or deletion is not overwritten without a word. The questions are asked before the
// store's transaction begins (no box may be open while this program holds the write lock); the store then
// checks inside its transaction that the row still has the modification time the answer was given for.
class SimpleLockingHelper : public QObject
{
    Q_OBJECT

public:
    // True when the caller may store the record; rowModified receives the row's modification time that
    // decided it (invalid when there is no row). read (if given) is false when a look-up failed: nothing was asked,
    // the answer is false, and the caller must not store, as it knows nothing of the row.
    static bool storePartner(Partner *partner, QDateTime *rowModified = nullptr, bool *read = nullptr);
    static bool storePartnerGroup(PartnerGroup *group, QDateTime *rowModified = nullptr, bool *read = nullptr);
    // Whether the row still has the modification time seen before. Meant for inside the store's transaction,
    // where a read that fails fails the transaction.
    static bool partnerRowUnchanged(int partnerId, const QDateTime &rowModified);
    static bool partnerGroupRowUnchanged(int groupId, const QDateTime &rowModified);
};

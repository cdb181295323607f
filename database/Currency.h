#pragma once

#include "DBObjectBase.h"

// One currency text offered for billing; inserted and deleted, never changed.
class Currency : public DBObjectBase
{
    Q_OBJECT

public:
    Currency();

    // Reads the row the query stands on; by reference, since Qt 6 deprecates copying a QSqlQuery.
    void Load(const QSqlQuery &query);
    bool Store(bool emitStored) override;
    void Delete() override;
    // The same, false when the row could not be deleted.
    bool deleteRow();

    QString Value;
};

#pragma once

#include "DBObjectBase.h"

// One of the four qualities with which Relaymo can be started.
class RelaymoQuality : public DBObjectBase
{
    Q_OBJECT

public:
    RelaymoQuality();
    ~RelaymoQuality() override;

    // Reads the row the query stands on; by reference, since Qt 6 deprecates copying a QSqlQuery.
    void Load(const QSqlQuery &query);
    // The translated caption of the record's ID; the stored Name plays no part.
    QString name() const;

    QString Name;
    QString SamName;
};

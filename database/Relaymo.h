#pragma once

#include <QSqlRecord>

#include "DBObjectBase.h"

// The address record of one partner: its Relaymo ID, password (clear in memory, encrypted in the
// table), connection mode and quality.
class Relaymo : public DBObjectBase
{
    Q_OBJECT

public:
    Relaymo();
    ~Relaymo() override;

    // Reads the row on which the query stands.
    void Load(const QSqlQuery &query);
    void Load(const QSqlRecord &record);
    bool Store(bool emitStored) override;

    QString getModeSamName() const;
    QString getQualitySamName() const;
    QString getIntelliAddress() const;

    int Partner_ID = -1;
    int M_ID = 1;
    int Q_ID = 1;
    QString Address;
    QString Password;
    // The column's text as loaded, written back unchanged while Password could not be read and was not changed.
    QString storedPasswordText;
    bool passwordUnreadable = false;
};

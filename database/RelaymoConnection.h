#pragma once

#include <QSqlRecord>

#include "DBObjectBase.h"

// One logged Relaymo session of a partner, tied to it through the partner's address record.
class RelaymoConnection : public DBObjectBase
{
    Q_OBJECT

public:
    RelaymoConnection();
    ~RelaymoConnection() override;

    // Reads the row the query stands on; by reference, since Qt 6 deprecates copying a QSqlQuery.
    void Load(const QSqlQuery &query);
    void Load(const QSqlRecord &row);
    bool Store(bool emitStored) override;
    void Delete() override;
    // Delete with its outcome: false when the database refused it (the reason is the gateway's last failure). A
    // record never stored has nothing to mark.
    bool markDeleted();
    // Each writes the columns it names of the stored row and nothing else, so that an edit of the comment, a repricing
    // or a merge of the import never writes back a value it only read (another user's change meanwhile, or a value
    // the reading altered). False when the database refused.
    bool storeNotes();
    bool storePrice();
    bool storeFinishAndPrice();

    QString getIntelliPartnerString() const;
    // Reprices every stored connection, deleted ones included, with the standard rate, all in one
    // transaction (the caller's, when there is one). Stops at the first failed store, which rolls the
    // whole back; false then.
    static bool recalculatePrice();
    // Price of a connection: whole seconds from start to finish / 60.0 / 60.0 * hourly rate, unrounded.
    static double priceFor(const QDateTime &start, const QDateTime &finish, double rate);
    // The standard rate of the settings as a number; one that cannot be read prices at 0 and is reported
    // (AppSettings::getStandardRateForPricing).
    static double standardRate();

    double Price = 0.0;
    int Relaymo_ID = 0;
    bool IsDeleted = false;
    QDateTime Start;
    QDateTime Finish;
    QString Notes;
    QString WindowsUser;
    unsigned int Hash = 0;
    QString Address;
    QString PartnerName;

private:
    bool storeColumns(const QString &statement, const QVariantMap &values);
};

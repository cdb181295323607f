#pragma once

#include <QSqlRecord>

#include "DBObjectBase.h"
#include "StoredPassword.h"

// The address record of one partner: its Relaymo ID, password (encrypted in the table, decrypted in
// memory when first read), connection mode and quality.
class Relaymo : public DBObjectBase
{
    Q_OBJECT

public:
    Relaymo();
    ~Relaymo() override;

    // Reads the row on which the query stands.
    void Load(const QSqlQuery &query);
    void Load(const QSqlRecord &record);
    // The same from a query of exactly the columns of columnList, read by position.
    static QString columnList();
    void loadValues(const QSqlQuery &query);
    bool Store(bool emitStored) override;

    // The command-line words of the mode and quality; read (if given) false when the row could not be read.
    QString getModeSamName(bool *read = nullptr) const;
    QString getQualitySamName(bool *read = nullptr) const;
    QString getIntelliAddress() const;
    // A Relaymo ID as Relaymo takes it: white space of every kind removed, the Unicode spaces a pasted ID
    // often carries (no-break, em, ideographic) as well as blanks, tabs and line breaks.
    static QString cleanAddress(const QString &text);

    int Partner_ID = -1;
    int M_ID = 1;
    int Q_ID = 1;
    QString Address;
    // Decrypted on first use; written back unchanged while it could not be read and was not changed.
    StoredPassword Password;

private:
    template <typename ValueAt>
    void loadColumns(const ValueAt &valueAt);
};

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
    // The characters of a currency text that the database cannot keep, each once, in the order they stand; empty
    // when it keeps them all. SQL Server keeps currencies in a varchar column, in the code page of the default
    // collation (Windows-1252), where any other character would be stored as '?'. Store() refuses such a text.
    static QString unstorableCharacters(const QString &value);

    QString Value;
};

#pragma once

// Begins a transaction on the main connection at construction and commits it at destruction.
// When a statement inside it failed, the transaction was already rolled back and nothing is committed.
class DBTransaction
{
public:
    DBTransaction();
    ~DBTransaction();
    DBTransaction(const DBTransaction &) = delete;
    DBTransaction &operator=(const DBTransaction &) = delete;

    // False once a statement inside this transaction failed.
    bool succeeded() const;
};

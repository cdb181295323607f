#pragma once

// Runs the work of its scope as one transaction on the main connection. Guards nest: a guard made while
// another is open joins that transaction, and only the outermost one commits it. When a statement anywhere
// inside fails, the whole transaction is rolled back at once and nothing is committed.
class DBTransaction
{
public:
    DBTransaction();
    // Ends a guard that was not committed: what is still open is committed, and a refusal only logged.
    ~DBTransaction();
    DBTransaction(const DBTransaction &) = delete;
    DBTransaction &operator=(const DBTransaction &) = delete;

    // True while the transaction runs and nothing in it failed; false when none could be begun (no
    // connection, a refused BEGIN) and once a statement at any level failed and rolled it back.
    bool succeeded() const;
    // Ends this guard's part of the work (once). The outermost guard commits the transaction; an inner one leaves that
    // to it and says how the transaction stands. False when anything in it failed or the COMMIT was refused:
    // nothing of the transaction is kept then, and the caller must report it as any refused store.
    bool commit();

private:
    bool ended = false;
};

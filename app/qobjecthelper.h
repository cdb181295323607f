#pragma once

#include <QString>

class QObject;
class QTableWidget;

// Blocks one object's signals for its lifetime, so the program's own changes to that object do not
// run its change handlers. At its end the object's blocking state is what it was before.
class BlockSignals
{
public:
    explicit BlockSignals(QObject *object);
    ~BlockSignals();
    BlockSignals(const BlockSignals &) = delete;
    BlockSignals &operator=(const BlockSignals &) = delete;

private:
    QObject *object;
    bool wasBlocked;
};

// Shows the wait cursor for the span of one long operation. restore() shows the normal cursor
// (before a message box), setWait() the wait cursor again; each pops or pushes one level.
class RYWaitCursor
{
public:
    RYWaitCursor();
    ~RYWaitCursor();
    RYWaitCursor(const RYWaitCursor &) = delete;
    RYWaitCursor &operator=(const RYWaitCursor &) = delete;

    void restore();
    void setWait();
};

class QObjectHelper
{
public:
    // Whether both objects are of one most-derived class.
    static bool isTypeOf(QObject *first, QObject *second);
    // Whether the object's own class has the given name (case-sensitive).
    static bool isTypeOf(QObject *object, const QString &className);
};

class TableHelper
{
public:
    // Makes every cell of the row a single cell again.
    static void resetSpanForRow(QTableWidget *table, int row);
};

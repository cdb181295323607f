#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

// Another program's lock that arrives at a chosen step of work under way: the moment a connection of this process to
// the file (the program's own) begins a statement whose text, values included, holds the given words, a connection of
// another program takes the file with BEGIN EXCLUSIVE, reads included, until release() or the end of this object.
// One at a time; it acts on connections opened after it was made.
class LockOnStatement
{
public:
    LockOnStatement(const QString &path, const QString &words);
    ~LockOnStatement();
    LockOnStatement(const LockOnStatement &) = delete;
    LockOnStatement &operator=(const LockOnStatement &) = delete;

    // Whether the lock was taken (a statement with the words ran, and the file was free to take).
    bool taken() const;
    // The other program ends its transaction.
    void release();
    // Called for each statement a connection of this process begins on a file.
    void noteStatement(const QString &file, const QByteArray &statement);

private:
    QString path;
    QByteArray words;
    bool armed = true;
    bool held = false;
    sqlite3 *locker = nullptr;
};

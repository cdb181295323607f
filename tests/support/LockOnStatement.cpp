/*
 * Watches the SQLite connections of this process and takes an exclusive lock on a file when a
 * chosen statement begins on it. Making the object registers an auto extension, which hooks a
 * trace onto connections opened from then on. The trace hands file name and statement text to the
 * object in the static pointer, which opens the locker once. The object must therefore exist
 * before the connections it is to watch.
 */
#include "LockOnStatement.h"

#include <sqlite3.h>

#include <QFileInfo>

namespace
{
LockOnStatement *active = nullptr;
// Set while the lock is being taken: the locker's own statements are no step of the work.
bool taking = false;

int statementBegins(unsigned, void *, void *statement, void *)
{
    if (!active || taking)
        return 0;
    auto *step = static_cast<sqlite3_stmt *>(statement);
    // Bound values are written into this text, so the words can match a value and not only the
    // SQL. The string is the caller's to free, hence the copy first.
    char *text = sqlite3_expanded_sql(step);
    const QByteArray expanded(text ? text : "");
    sqlite3_free(text);
    const char *file = sqlite3_db_filename(sqlite3_db_handle(step), "main");
    active->noteStatement(QString::fromUtf8(file ? file : ""), expanded);
    return 0;
}

int traceEveryConnection(sqlite3 *connection, char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, statementBegins, nullptr);
    return SQLITE_OK;
}
} // namespace

LockOnStatement::LockOnStatement(const QString &path, const QString &words)
    : path(QFileInfo(path).absoluteFilePath()), words(words.toUtf8())
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceEveryConnection));
    active = this;
}

LockOnStatement::~LockOnStatement()
{
    release();
    if (active == this)
        active = nullptr;
}

bool LockOnStatement::taken() const
{
    return held;
}

void LockOnStatement::release()
{
    armed = false;
    if (!locker)
        return;
    // Closing with the transaction still open rolls it back, which frees the file; held keeps its
    // value, so taken() stays true afterwards.
    sqlite3_close_v2(locker);
    locker = nullptr;
}

void LockOnStatement::noteStatement(const QString &file, const QByteArray &statement)
{
    if (!armed || QFileInfo(file).absoluteFilePath() != path || !statement.contains(words))
        return;
    // Disarmed before the attempt, so a lock is tried once even if it fails. No busy timeout is
    // set here, so a file locked elsewhere leaves held false.
    armed = false;
    taking = true;
    if (sqlite3_open_v2(path.toUtf8().constData(), &locker, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        held = sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    taking = false;
}

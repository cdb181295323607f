#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

struct sqlite3;
class Currency;
class Partner;
class PartnerGroup;
class QWidget;
class Relaymo;
class RelaymoConnection;
class RelaymoMode;
class RelaymoQuality;
struct sDBData;

// The one gateway between the program and its database (SQLite file or SQL Server over ODBC).
// Created, and the database opened, by the first call of current(); destroyed by dispose().
class DBObjectManager
{
public:
    enum SQLFlags
    {
        IncludeDeleted = 0,
        ExcludeDeleted = 1
    };

    static DBObjectManager *current();
    static void dispose();
    static bool isInitialized();
    // True when the opening found something the user must mend before the program may go on (an emptied file
    // beside its backups): the start ends, and the file is left as it was.
    static bool isStartRefused();

    QSqlDatabase &getDB();
    QSqlQuery getNewQuery();
    int getDbType() const;

    static QSqlDatabase InitMicrosoftSQL(const QString &host, const QString &database, const QString &user,
                                         const QString &password, const QString &connectionName);
    // Opens a connection that InitMicrosoftSQL or the SQLite set-up made; when it does not open, false and the
    // reason in error.
    static bool openConnection(QSqlDatabase &connection, QString &error);
    static QPair<bool, QString> TestConnection(const QString &host, const QString &database, const QString &user,
                                               const QString &password, const QString &unused);

    // Statement execution. Outside a transaction a failed statement runs once more after a reconnect when its
    // connection was lost (closed, or the driver's state of a broken link); a statement refused for any other reason
    // (another user's lock, a value the database does not take) is reported once and not run again.
    static bool ExecQueryAndRetry(QSqlQuery &query, const QString &tag);
    // Binds the query's texts so that every character reaches SQL Server: a text outside ASCII as its UTF-16 bytes,
    // cast to nvarchar in the statement (null stays NULL); prepares the statement again only where its casts change.
    // Nothing on other databases. False when the statement could not be prepared again (the query holds the refusal).
    static bool bindTextWhole(QSqlQuery &query);
    // After a query's rows were read (next() returned false): a failure that ended the reading early (a damaged
    // page) is logged and kept as the last failure, as a failed statement is. True when the rows were read whole.
    static bool CheckRowsRead(QSqlQuery &query, const QString &tag);
    // Reopens the main connection and rebuilds the query on it with every value bound again;
    // leaves the query as it is when the database was never accepted or does not reopen. False when the connection
    // does not reopen (the query keeps the failure that made it reconnect; the reopen's is logged) or when the
    // reopened connection could not prepare the statement (another user's lock on the file while it reads the
    // schema): the query then holds that refusal, which running it would hide behind a missing parameter.
    bool RetryDBOpen(QSqlQuery &query);
    static int lastInsertID(QSqlQuery &query);
    // Transactions nest: only the outermost begin starts one and only the matching end commits it; inner
    // calls join it. A failure anywhere rolls back the whole, and every level reports it until the
    // outermost end. An end is true when the work of the transaction stands: an inner end while nothing
    // failed, the outermost when its COMMIT was accepted.
    void beginTransaction();
    bool endTransaction();
    // Rolls back the whole transaction, whatever level asks; the levels still open report it as failed.
    void rollbackTransaction();
    // True while the database has a transaction of ours open (begun and neither committed nor rolled back).
    bool inTransaction() const;
    // The statement prepared once for the rest of the open transaction, so that work that runs it for many rows
    // (an import) does not prepare it for each; nullptr outside a transaction. The query lives until the
    // outermost transaction ends; a statement with a result set is finish()ed once its rows are read, before
    // another statement runs (a SQL Server connection serves one result set at a time).
    QSqlQuery *transactionQuery(const QString &statement);
    // transactionQuery, or outside a transaction the statement prepared on `own`, a query of its own.
    QSqlQuery &preparedQuery(const QString &statement, std::optional<QSqlQuery> &own);
    // Work that writes many rows in one transaction (an import) runs between these: SQLite's small default
    // page cache would write the transaction's pages out and read them back many times over. After long work
    // (releaseMemory) the memory it held goes back to the system; after short work (a tick of a few lines) that
    // would cost more than the work itself, and the page cache only shrinks back to its usual size.
    void beginBulkWrite();
    void endBulkWrite(bool releaseMemory);
    // Whether the last statement that failed was refused because another user held the data it needed (SQLite
    // busy or locked, a SQL Server lock timeout or deadlock): it may pass when run again.
    bool lastFailureWasLockTimeout() const;
    // The database's text of that failure (a refused BEGIN included), for the user; empty when none is known.
    QString lastFailureText() const;
    // A refusal's reason as the user reads it after "could not be saved: ": another user's lock, or the database's
    // own words without their closing full stop; empty when the database gave none.
    static QString refusalReason(bool lockTimeout, const QString &databaseText);
    // The reason of the last failure; where the database gave no words, "the database could not be read" for a
    // read and "the database refused the change" for anything else.
    QString lastFailureReason() const;
    // Whether the last failure came from the database itself (full, I/O error, read-only, busy or locked, lost
    // connection, damaged file) rather than from the values a statement carried (a constraint, a value the column
    // cannot take) or from a refusal of the program's own: work refused so may pass unchanged when run again.
    bool lastFailureWasTheDatabase() const;
    // How many levels of transaction (guards) are open, the failed ones included: above 0, an operation is
    // under way, and work that needs its own transaction (an import) must wait for it to end.
    int transactionDepth() const;
    // True once the open operation failed: a statement inside it failed and the transaction was rolled
    // back, or no transaction could be begun at all.
    bool transactionFailed() const;

    // One user action (a click, a key, a close), the start, or one turn of a timer; DBAction is its guard. The first
    // statement that another user's lock refuses ends the action: a statement of the action after it fails at once,
    // with that failure, instead of waiting on the lock again. A timer's turn (waitOnLocks false) waits on no lock at
    // all: it gives up at once and tries at its next turn. Actions nest; the outermost one decides. An action outlives
    // the manager it began on: the start opens the database inside its action, and the options may open another one.
    static void beginAction(bool waitOnLocks);
    static void endAction();
    // Whether a statement of the action under way was refused for another user's lock.
    static bool actionMetLock();
    // Whether the action under way is a timer's turn, which waits on no lock.
    static bool actionGivesUpOnLocks();
    // A loop of the user's own (a modal dialog, a box, a drag) runs actions of its own: the action that opened it is
    // set aside while it runs, and taken up again, with what it met, once the loop has ended.
    struct SuspendedAction
    {
        int levels = 0;
        QSqlError lock;
        bool waits = true;
        bool skipLogged = false;
    };
    static SuspendedAction suspendAction();
    static void resumeAction(const SuspendedAction &action);
    // Told of every statement that the main connection runs outside any action; the tests' build fails the window
    // test whose road ran one. None by default.
    using UnguardedStatementWatch = void (*)(const QString &statement);
    static void watchUnguardedStatements(UnguardedStatementWatch watch);
    // Told each time an outermost action that waits on locks ends after another user's lock refused it: the tests'
    // build fails an input whose handling met the lock in more than one such action. None by default.
    using LockMeetingWatch = void (*)();
    static void watchLockMeetings(LockMeetingWatch watch);
    // After the start met another user's lock once the database was open: asks whether to try again, as the opening
    // does; true to try again.
    bool startTriesAgain();
    // How many statements have failed so far: work that reads compares the count before and after, to know whether
    // it read all it asked for. A failed read is never "nothing stored".
    quint64 failureCount() const;

    // Finders: every record returned is a new heap object that the caller deletes.
    bool containsConnection(unsigned int hash);
    int getRelaymoIDByAddress(const QString &address);
    Relaymo *getRelaymoByPartner(int partnerId);
    RelaymoConnection *getRelaymoConnectionMerge(const QString &address, const QDateTime &start,
                                                 const QDateTime &finish);
    // A null result is "no such live connection" only when ok (if given) is true; false means the look-up failed.
    RelaymoConnection *getRelaymoConnectionByID(int id, bool *ok = nullptr);
    QList<RelaymoConnection *> getRelaymoConnectionsByPartner(Partner *partner, const QDate &from, const QDate &to);
    // The same for several partners at once (the partners below a group or the root), in few statements.
    QList<RelaymoConnection *> getRelaymoConnectionsByPartners(const QList<Partner *> &partners, const QDate &from,
                                                               const QDate &to);
    QList<RelaymoConnection *> getAllRelaymoConnections();
    QList<RelaymoConnection *> getRelaymoConnectionsByWindowsUser(const QString &user, const QDate &from,
                                                                  const QDate &to);
    QList<RelaymoMode *> getRelaymoMode();
    QList<RelaymoQuality *> getRelaymoQuality();
    bool containsCurrency(const QString &value);
    Currency *getCurrencyByID(int id);
    QList<Currency *> getAllCurrency();
    QList<PartnerGroup *> getPartnerGroupsWithoutParent();
    PartnerGroup *getPartnerGroupByIDIgnoreDeleted(int id);
    PartnerGroup *getPartnerGroupByID(int id);
    Partner *getPartnerByID(int id, SQLFlags flags);
    // A null result is "no such partner" only when ok (if given) is true; false means the look-up failed.
    Partner *getPartnerByRelaymoAddress(const QString &address, int excludedPartnerId, SQLFlags flags,
                                        bool *ok = nullptr);
    QList<Partner *> getFavoritePartner();
    // What the Favorites menu shows of each favourite, in getFavoritePartner's order (partners of one name by
    // key): its key and getIntelliName, read in one statement instead of whole partners.
    QList<QPair<int, QString>> getFavoriteNames();
    QList<Partner *> getPartnerWithoutGroup();
    QList<Partner *> getUnknownPartner();
    QList<Partner *> getAllPartner();
    // The live partners whose group is none of the given ones: below a deleted group (an import revives a
    // partner, not its groups), below a missing one, or in a ring of groups that reaches no top level.
    QList<Partner *> getPartnersOutsideGroups(const QSet<int> &groupIds);
    // Lookups of the connection import, each made for many log lines at once.
    struct StoredConnectionKey
    {
        int id = 0;
        unsigned int hash = 0;
        QDateTime start;
        QDateTime finish;
        QString windowsUser;
    };
    struct LiveConnectionFinish
    {
        int id = 0;
        QString address;
        QDateTime finish;
    };
    struct AddressOwner
    {
        QString address;
        int relaymoId = 0;
        int partnerId = 0;
        bool partnerDeleted = false;
    };
    // The stored connections, deleted ones included, whose duplicate key is one of the given keys; ok is false
    // when a statement failed.
    QList<StoredConnectionKey> getConnectionKeys(const QList<unsigned int> &hashes, bool *ok);
    // Those of the given UniqueID texts that a stored connection already has.
    QSet<QString> getStoredConnectionUniqueIDs(const QStringList &uniqueIds, bool *ok);
    // The not-deleted connections whose Finish lies strictly between the two times, with the Relaymo ID of their
    // address record.
    QList<LiveConnectionFinish> getLiveConnectionFinishes(const QDateTime &after, const QDateTime &before, bool *ok);
    // The partners that hold one of the given Relaymo IDs, with their address records, in the order the database
    // returns them.
    QList<AddressOwner> getAddressOwners(const QStringList &addresses, bool *ok);
    // While a whole tree is built, its groups, the partners in them and every partner's address record
    // and remote-desktop row are read in a few statements instead of group by group; the finders hand
    // each of these out once, to the first that asks, and read afresh what is not (or no longer) there.
    // Calls nest; the last end frees what nobody took.
    void beginPartnerPreload();
    void endPartnerPreload();
    // The live groups below a group and the live partners in it, from the preload; preloaded is false
    // (and the list empty) when the caller must read them itself.
    QList<PartnerGroup *> takePreloadedChildGroups(int parentId, bool *preloaded);
    QList<Partner *> takePreloadedGroupPartners(int groupId, bool *preloaded);
    // False when the reading ended early on a failure (reported as a failed statement is).
    static bool GetRecordsFromQuery(QList<QSqlRecord> &records, QSqlQuery &query);
    static void AppendRecordsToPartnerList(QList<QSqlRecord> &records, QList<Partner *> &partners);

    // Creation, copy and backups.
    static bool CreateDatabaseSQLite(const QString &path, bool withData);
    static QPair<bool, QString> CreateDatabaseMicrosoft(sDBData &data, QWidget *parent);
    static bool CopyTable(const QSqlDatabase &source, const QSqlDatabase &target, const QString &table);
    static QStringList getTableNames();
    static bool hasTableIdentity(const QString &table);
    // A copy that another user's lock kept from reading the file sets lock (if given) instead of the warning of a
    // failed backup: the caller tells the user.
    static void BackupSQLite(const QString &path, QSqlError *lock = nullptr);
    // SQLite's own check of a file, opened read-only (the check every backup passes); the problem when it fails.
    static bool CheckSQLite(const QString &path, QString *problem);

    // Upgrade and repair of an opened database.
    bool databaseUpdate(const QString &version);
    void databaseRepair();

    // Reads a schema script statement by statement; each statement is handed to the callback, which
    // returns false to stop. INSERT statements are passed over when skipInserts is set.
    static bool readScript(const QString &resource, bool skipInserts,
                           const std::function<bool(const QString &)> &statement);

private:
    DBObjectManager();
    ~DBObjectManager();
    DBObjectManager(const DBObjectManager &) = delete;
    DBObjectManager &operator=(const DBObjectManager &) = delete;

    bool initialize();
    // One attempt at opening the database, named in label; false when the start must end, or when another user's
    // lock kept the attempt from reading the database (startLock then holds the refusal).
    bool openDatabase(QString &label);
    // Asks, after an attempt that met another user's lock, whether to try again or to end the start; true to try again.
    bool userTriesAgain(const QString &label);
    // Closes the main connection and lets it go, so that the next opening makes it afresh.
    void closeConnection();
    bool databaseCheck();
    // The schema version stored in the database; false when it could not be read, which is no missing version.
    bool readDatabaseVersion(QString &version);
    // A statement of the check that failed: another user's lock ends the attempt (kept as startLock), without a word
    // of its own; anything else is told as the check's error.
    void reportCheckFailure(const QSqlQuery &query, const QString &statement);
    void ensureIndexes();
    // Prepares the SQLite file (created, checked, backed up) and the main connection to it; false when the
    // start must end or another user's lock kept the file from being read.
    bool openSQLite(QString &label);
    // The checks of an existing file that holds data; false when the start must end or another user's lock kept a
    // check from reading the file: the checks after it do not wait for the lock again.
    bool checkSQLiteFile(const QString &path);
    static bool openEmptySQLite(const QString &path);
    // True when a portable copy misses its database file but an export cut short left one beside it under another
    // name: the start ends with the name of the file to put in place, and no new database is made.
    static bool refuseMissingPortableSQLite(const QString &path);
    // A file that holds none of the program's tables is refused beside a backup, as an empty one is; false then.
    static bool openSQLiteWithoutOurTables(const QString &path);
    // True when SQLite reads the file, finds nothing wrong with it, and none of its tables is one of the
    // program's: emptied or made by something else, not a database of ours whose schema a damage destroyed
    // (the pages of its tables would then belong to no table, which SQLite's check of the whole file finds).
    // False with lock set when another user's lock kept it from reading the file.
    static bool holdsNoTableOfOurs(const QString &path, QSqlError *lock);
    static void reportDamage(const QString &path, const QString &problem);
    // Whether a failure says that the SQLite file is damaged or no database at all.
    static bool isDamageError(const QSqlError &error);
    // Whether a failure on an SQLite file says that another user's lock refused the statement after its wait.
    static bool isSQLiteLock(const QSqlError &error);
    // The backups beside an SQLite file, oldest first (their names sort by date).
    static QStringList SQLiteBackups(const QString &path);
    // The newest of them that holds the program's schema; empty when none does.
    static QString newestSQLiteBackup(const QString &path);
    // True when the newest backup beside the file is two or more days old, or there is none.
    static bool isBackupDue(const QString &path);
    // True when SQLite's check finds the file damaged or no database at all, with what it found: the whole file,
    // or (whole false) the tables a start reads. A check that another user's lock kept from reading finds nothing
    // and sets lock; one that could not run for another reason is logged and finds nothing.
    static bool isDamagedSQLite(const QString &path, bool whole, QString *problem, QSqlError *lock);
    // Whether a failed statement's connection is gone: closed, or broken as the driver's state tells.
    static bool connectionLost(const QSqlQuery &query);
    // Closes and opens the main connection again, with the log lines of a lost connection.
    bool reopen();
    void reportQueryFailure(QSqlQuery &query, const QString &tag);
    void reportFailure(const QSqlError &error, const QString &statement, const QString &tag);
    // Whether a statement only reads.
    static bool isRead(const QString &statement);
    // A timer's turn that another user's lock refused gave up as it should: the statement is logged once, as a
    // warning, when a turn first finds it held back, and once when it passes again (notePassed), instead of an error
    // at every turn. False, with nothing logged, for any other failure.
    bool tellsExpectedLock(const QSqlError &error, const QString &tag, const QString &statement);
    void notePassed(const QString &statement);
    // lastFailureWasLockTimeout for any failure on the main connection.
    bool isLockTimeout(const QSqlError &error) const;
    // Keeps a failure as the last one, and whether it was a read's; a damaged file found by the work is reported as
    // the start's check reports it, once.
    void noteFailure(const QSqlError &error, bool read = false);
    // Whether the database still has a transaction open: SQLite ends one by itself when a statement or COMMIT
    // fails for a full disk, an I/O error or a lack of memory, and a ROLLBACK would then be refused.
    bool databaseTransactionOpen();
    // The SQLite library's own connection behind the main connection; null for SQL Server or a closed file.
    sqlite3 *sqliteHandle() const;
    // Reads the address records and remote-desktop rows of the given partners, a few statements for all.
    void completePartners(const QList<Partner *> &partners);

    QSqlDatabase db;
    // Begins the database transaction of an outermost guard; false when refused, the refusal kept as the last failure.
    bool startTransaction();
    // Commits the transaction of the outermost guard; false with the failure kept in lastFailure when refused.
    bool commitTransaction();
    int dbType = 0;
    // The start-up check or a statement found the SQLite file damaged, and the user was told.
    bool damaged = false;
    // The refusal of another user's lock that ended the attempt at opening the database under way; invalid while none.
    QSqlError startLock;
    struct PartnerPreload;
    int partnerPreloads = 0;
    std::shared_ptr<PartnerPreload> preload;
    int transactionLevels = 0;
    std::map<QString, QSqlQuery> transactionQueries;
    QVariant pageCacheBeforeBulkWrite;
    QSqlError lastFailure;
    bool lastFailureWasRead = false;
    // The statements that a timer's turn found held back by another user's lock, until they pass again.
    QSet<QString> timerLocks;
    quint64 failures = 0;
    static int actionLevels;
    // The failure of the statement that another user's lock refused in the action under way; invalid while none was.
    static QSqlError actionLock;
    // The log has named the first statement that the action's lock kept from running; the others go unnamed.
    static bool actionSkipLogged;
    static bool actionWaits;
    static UnguardedStatementWatch unguardedWatch;
    static LockMeetingWatch lockMeetingWatch;
    // Fails a statement of an action that another user's lock has already refused, without running it; the log names
    // the first such statement of the action.
    bool refusedByActionLock(const QString &what);
    // Tells the watch of a statement run outside any action.
    static void noteStatement(const QString &statement);
    // The wait for another user's lock of the main connection, in milliseconds (0: none).
    void setLockWait(int milliseconds);
    // The wait of the open database, if any, for the action under way.
    static void applyActionLockWait();
    bool transactionOpen = false;
    bool transactionAborted = false;

    static DBObjectManager *inst;
    static bool initialized;
    static bool startRefused;
};

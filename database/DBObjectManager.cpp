#include "DBObjectManager.h"

#include <algorithm>
#include <clocale>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QtEndian>

#include "AppSettings.h"
#include "Constants.h"
#include "Logging.h"
#include "NativeAPI.h"
#include "Seams.h"
#include "SqlServerSession.h"

DBObjectManager *DBObjectManager::inst = nullptr;
bool DBObjectManager::initialized = false;
bool DBObjectManager::startRefused = false;
int DBObjectManager::actionLevels = 0;
QSqlError DBObjectManager::actionLock;
bool DBObjectManager::actionSkipLogged = false;
bool DBObjectManager::actionWaits = true;
DBObjectManager::UnguardedStatementWatch DBObjectManager::unguardedWatch = nullptr;
DBObjectManager::LockMeetingWatch DBObjectManager::lockMeetingWatch = nullptr;

namespace
{
// What the log names a transaction's begin and commit by, where another user's lock held them back.
const QString kBegin = QStringLiteral("BEGIN");
const QString kCommit = QStringLiteral("COMMIT");

// The log's English of the refusal that openConnection shows translated.
const QString kUncarriedLogged = QStringLiteral("the server, database, login or password contains \"};\", which the "
                                                "ODBC driver cannot pass on unchanged.");

void showDatabaseError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Database Error"), text, QMessageBox::Ok);
    // The text carries paths and the server's own words, which are no markup.
    box.setTextFormat(Qt::PlainText);
    Seams::execMessageBox(box);
}

// Whether SQL Server or its driver refused a value that a statement carried, rather than the statement or the
// connection failing. The driver joins the native codes of several records with ";" (older Qt versions give the last
// one only), and newer Qt versions end the text with each record's SQLSTATE (", 22018" or ", 01000;23000").
bool isValueRefusal(const QSqlError &error)
{
    if (SqlServerSession::isConnectionLoss(error))
        return false;
    // The server: unique key or index, constraint, NULL refused, text too long, date or number out of range,
    // conversion failed. The driver (FreeTDS): a text it cannot convert to the server's character set.
    static const QSet<QString> valueCodes{"2627", "2601", "547", "515", "8152", "2628", "242",
                                          "241",  "8115", "220", "245", "8114", "2402"};
    const QStringList codes = error.nativeErrorCode().split(QLatin1Char(';'));
    if (std::any_of(codes.cbegin(), codes.cend(), [](const QString &code) { return valueCodes.contains(code); }))
        return true;
    // Class 22 is a data exception (a value the column or the conversion cannot take), 23 an integrity constraint.
    static const QRegularExpression states(QStringLiteral(", ((?:[0-9A-Z]{5};)*[0-9A-Z]{5})$"));
    const QRegularExpressionMatch stated = states.match(error.databaseText().trimmed());
    const QStringList stateCodes = stated.hasMatch() ? stated.captured(1).split(QLatin1Char(';')) : QStringList();
    return std::any_of(stateCodes.cbegin(), stateCodes.cend(), [](const QString &state) {
        return state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23"));
    });
}

// A statement as the timers' lock messages know it: a look-up for a list of values is one statement however many
// values the list holds, so that a log that grows under the lock does not bring a message at every turn.
QString lockKey(const QString &statement)
{
    static const QRegularExpression list(QStringLiteral("\\?(?:\\s*,\\s*\\?)+"));
    return QString(statement).replace(list, QStringLiteral("?"));
}

// Where a placeholder stands in a statement: its position and length, colon included.
struct Placeholder
{
    qsizetype at = 0;
    qsizetype length = 0;
};

// Every placeholder of a prepared statement in the order they stand. Text inside quotes is not searched, so a literal
// such as '12:30' is no placeholder.
QList<Placeholder> placeholders(const QString &statement)
{
    QList<Placeholder> found;
    QChar quote;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            continue;
        }
        if (c != QLatin1Char(':') || i + 1 >= statement.size())
            continue;
        qsizetype end = i + 1;
        while (end < statement.size() && (statement.at(end).isLetterOrNumber() || statement.at(end) == QLatin1Char('_')))
            ++end;
        if (end > i + 1) {
            found.append({i, end - i});
            i = end - 1;
        }
    }
    return found;
}

// The placeholder names of a prepared statement in the order they stand, each once.
QStringList placeholderNames(const QString &statement)
{
    QStringList names;
    for (const Placeholder &placeholder : placeholders(statement)) {
        const QString name = statement.mid(placeholder.at, placeholder.length);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// Qt's ODBC plug-in hands text to FreeTDS as 8-bit characters, which the driver converts to the server's code page:
// most characters have no place there. Such a text is sent as its UTF-16 bytes, which the statement casts back to
// nvarchar: every character arrives, and no value enters the statement's text. A text of ASCII alone (dates, keys)
// fits every code page and keeps the plain form, which compares with varchar columns and dates as before.
const QRegularExpression kTextCast(QStringLiteral("CAST\\((:\\w+) AS nvarchar\\(max\\)\\)"));

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

QString textCast(const QString &placeholder)
{
    return QStringLiteral("CAST(%1 AS nvarchar(max))").arg(placeholder);
}

// The statement as the program wrote it, without the casts that carry its texts.
QString withoutTextCasts(const QString &statement)
{
    return QString(statement).replace(kTextCast, QStringLiteral("\\1"));
}

QSet<QString> castPlaceholders(const QString &statement)
{
    QSet<QString> names;
    for (QRegularExpressionMatchIterator it = kTextCast.globalMatch(statement); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

QString withTextCasts(const QString &statement, const QSet<QString> &texts)
{
    QString sent = statement;
    const QList<Placeholder> found = placeholders(statement);
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        const QString name = statement.mid(it->at, it->length);
        if (texts.contains(name))
            sent.replace(it->at, it->length, textCast(name));
    }
    return sent;
}

// A null text stays NULL, of the type the cast takes. (Qt 6 holds a null QString as a value that is not null.)
QVariant utf16Bytes(const QString &value)
{
    if (value.isNull())
        return QVariant(QMetaType::fromType<QByteArray>());
    QByteArray bytes(value.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(value.utf16(), value.size(), bytes.data());
    return bytes;
}
} // namespace

bool DBObjectManager::bindTextWhole(QSqlQuery &query)
{
    if (!query.driver() || query.driver()->dbmsType() != QSqlDriver::MSSqlServer)
        return true;
    const QString prepared = query.lastQuery();
    const QString written = withoutTextCasts(prepared);
    const QSet<QString> castBefore = castPlaceholders(prepared);
    QSet<QString> texts;
    QVariantMap values;
    for (const QString &name : placeholderNames(written)) {
        const QVariant value = query.boundValue(name);
        // Once cast, a placeholder keeps its cast for any text (null included), so that a statement run for many rows
        // is prepared again only when its first text outside ASCII comes.
        const bool text = value.typeId() == QMetaType::QString &&
                          (castBefore.contains(name) || !isAscii(value.toString()));
        if (text)
            texts.insert(name);
        values.insert(name, text ? utf16Bytes(value.toString()) : value);
    }
    const QString sent = withTextCasts(written, texts);
    if (sent != prepared && !query.prepare(sent))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    return true;
}

DBObjectManager::DBObjectManager()
{
    initialize();
}

DBObjectManager::~DBObjectManager()
{
    transactionQueries.clear();
    if (db.isOpen() && transactionOpen)
        db.commit();
    closeConnection();
}

void DBObjectManager::closeConnection()
{
    db.close();
    const QString name = db.connectionName();
    db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

DBObjectManager *DBObjectManager::current()
{
    if (!inst) {
        // Published only once the opening has returned: nothing on the opening path may reach current().
        auto *created = new DBObjectManager();
        inst = created;
    }
    return inst;
}

void DBObjectManager::dispose()
{
    delete inst;
    inst = nullptr;
    // The flag judges the connection that just closed; a later current() opens and judges afresh, so a
    // refused database is never reconnected as if it had been accepted.
    initialized = false;
}

bool DBObjectManager::isInitialized()
{
    return initialized;
}

bool DBObjectManager::isStartRefused()
{
    return startRefused;
}

QSqlDatabase &DBObjectManager::getDB()
{
    return db;
}

int DBObjectManager::getDbType() const
{
    return dbType;
}

QSqlQuery DBObjectManager::getNewQuery()
{
    // A query on a closed connection cannot even take its statement text, so the retry after a reconnect
    // would have nothing to run: the accepted database is opened again first. Inside a transaction a
    // reconnect would lose the work before it; the statements of a failed operation are refused anyway.
    if (!db.isOpen() && isInitialized() && transactionLevels == 0)
        reopen();
    if (!db.isOpen())
        return QSqlQuery(QSqlDatabase());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    return query;
}

bool DBObjectManager::openSQLite(QString &label)
{
    const QString path = AppSettings::getSQLiteDatabase();
    label = path;
    const QFileInfo file(path);
    if (!file.exists()) {
        Logging::LogInfo(QStringLiteral("Database file '%1' not found.").arg(path));
        if (refuseMissingPortableSQLite(path))
            return false;
        if (!CreateDatabaseSQLite(path, true))
            Logging::LogError(QStringLiteral("Could not create database."));
    } else if (file.size() == 0) {
        if (!openEmptySQLite(path))
            return false;
    } else if (!checkSQLiteFile(path)) {
        return false;
    }
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Seams::lockWaitMs()));
    dbType = 2;
    return true;
}

bool DBObjectManager::checkSQLiteFile(const QString &path)
{
    const bool ours = !holdsNoTableOfOurs(path, &startLock);
    if (startLock.isValid())
        return false;
    // There is nothing of ours to check, and a copy of it must never push out a good backup.
    if (!ours)
        return openSQLiteWithoutOurTables(path);
    // A damaged file is neither backed up (its copy would push out a good backup) nor mended here. Reading every
    // page costs a start as much as the rest of it on a large file, so the whole file is checked on the starts that
    // copy it, every second day, and the tables the window reads on every other start.
    const bool backup = !AppSettings::isManagerPortable();
    QString problem;
    damaged = isDamagedSQLite(path, backup && isBackupDue(path), &problem, &startLock);
    if (damaged)
        reportDamage(path, problem);
    else if (backup && !startLock.isValid())
        BackupSQLite(path, &startLock);
    return !startLock.isValid();
}

// An empty file holds nothing: without backups it is a first start that was cut short, and the database is made
// in its place. Beside backups it was emptied by something else; the user puts a backup back, and the empty file
// is neither filled nor backed up, so it can never push out a good backup.
bool DBObjectManager::openEmptySQLite(const QString &path)
{
    const QString backup = newestSQLiteBackup(path);
    if (backup.isEmpty()) {
        Logging::LogWarn(QStringLiteral("Database file '%1' is empty and has no backup beside it.").arg(path));
        if (!CreateDatabaseSQLite(path, true))
            Logging::LogError(QStringLiteral("Could not create database."));
        return true;
    }
    Logging::LogError(
        QStringLiteral("Database file '%1' is empty; its newest backup is '%2'. Start ended.").arg(path, backup));
    showDatabaseError(QObject::tr("The database file '%1' is empty.\n\nThe newest backup beside it is '%2'. Put a "
                                  "copy of it in the database file's place and start Relaymo Manager again.")
                          .arg(path, backup));
    startRefused = true;
    return false;
}

// An export cut short by an earlier version had moved the copy's database aside as the backup before the new copy
// took its name. A new database made in its place would start without the login, and the next export would push
// the earlier database (a read-write copy's edits) out of the folder.
bool DBObjectManager::refuseMissingPortableSQLite(const QString &path)
{
    if (!AppSettings::isManagerPortable())
        return false;
    const QFileInfo file(path);
    const QString candidates[] = {path + QStringLiteral(".bak"),
                                  file.dir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".export"))};
    for (const QString &candidate : candidates) {
        const QFileInfo left(candidate);
        if (!left.isFile() || left.size() == 0)
            continue;
        const QString missing = file.absoluteFilePath();
        const QString found = left.absoluteFilePath();
        Logging::LogError(QStringLiteral("Database file '%1' is missing; '%2' beside it was left by an export that "
                                         "was cut short. Start ended.")
                              .arg(missing, found));
        showDatabaseError(QObject::tr("The database file '%1' is missing: an export into this folder was cut short "
                                      "and left '%2' beside it.\n\nRename '%2' to '%3' and start Relaymo Manager "
                                      "again.")
                              .arg(missing, found, file.fileName()));
        startRefused = true;
        return true;
    }
    return false;
}

bool DBObjectManager::openSQLiteWithoutOurTables(const QString &path)
{
    const QString backup = newestSQLiteBackup(path);
    if (backup.isEmpty()) {
        // Without a backup the file is left to the schema check, which refuses it; it may be another program's.
        Logging::LogWarn(QStringLiteral("Database file '%1' holds no table of Relaymo Manager and has no backup "
                                        "beside it.")
                             .arg(path));
        return true;
    }
    Logging::LogError(QStringLiteral("Database file '%1' holds no table of Relaymo Manager; its newest backup is "
                                     "'%2'. Start ended.")
                          .arg(path, backup));
    showDatabaseError(QObject::tr("The database file '%1' holds no table of Relaymo Manager.\n\nThe newest backup "
                                  "beside it is '%2'. Put a copy of it in the database file's place and start "
                                  "Relaymo Manager again.")
                          .arg(path, backup));
    startRefused = true;
    return false;
}

void DBObjectManager::reportDamage(const QString &path, const QString &problem)
{
    QStringList backups;
    for (const QString &backup : SQLiteBackups(path))
        backups.prepend(QFileInfo(backup).fileName());
    Logging::LogError(QStringLiteral("Database file '%1' is damaged: %2. Backups beside it: %3")
                          .arg(path, problem, backups.join(QStringLiteral(", "))));
    showDatabaseError(QObject::tr("The database file '%1' is damaged: %2\n\nRelaymo Manager may not show all of its "
                                  "data, and changes may be lost. Close Relaymo Manager and put a backup in the "
                                  "file's place. Backups beside it:\n%3")
                          .arg(path, problem,
                               backups.isEmpty() ? QObject::tr("none") : backups.join(QLatin1Char('\n'))));
}

bool DBObjectManager::initialize()
{
    startRefused = false;
    QString label;
    while (!openDatabase(label)) {
        if (!startLock.isValid())
            return false;
        closeConnection();
        if (!userTriesAgain(label)) {
            startRefused = true;
            return false;
        }
    }
    return true;
}

bool DBObjectManager::openDatabase(QString &label)
{
    dbType = 0;
    startLock = QSqlError();
    if (AppSettings::getUseSqlServer()) {
        db = InitMicrosoftSQL(AppSettings::getSqlHost(), AppSettings::getSqlDatabase(), AppSettings::getSqlUser(),
                              AppSettings::getSqlPwd(), QString());
        label = AppSettings::getSqlHost() + QLatin1Char('.') + AppSettings::getSqlDatabase();
        dbType = 1;
    } else if (!openSQLite(label)) {
        return false;
    }

    QString error;
    if (!openConnection(db, error)) {
        Logging::LogError(QStringLiteral("Connection to database failed. Error message: '%1' ").arg(error));
        showDatabaseError(
            QObject::tr("Connection to database failed. Please check your configuration. Error message: '%1'")
                .arg(error));
        return false;
    }

    // SQLite's connection has it from its options already.
    setLockWait(Seams::lockWaitMs());

    QString system;
    if (dbType == 2) {
        system = QStringLiteral("\n\tSQLite");
    } else {
        QSqlQuery version = getNewQuery();
        if (version.exec(QStringLiteral("SELECT @@VERSION")) && version.next())
            system = QStringLiteral("\n\t") + version.value(0).toString();
    }
    Logging::LogInfo(QObject::tr("Connected to database: %1 - %2").arg(label, system));

    if (databaseCheck()) {
        initialized = true;
        // Nothing the user did not ask for is written into a damaged file.
        if (!damaged)
            ensureIndexes();
        return true;
    }
    // Another user's lock is no fault of the configuration: the user is asked whether to try again instead.
    if (startLock.isValid())
        return false;
    db.close();
    showDatabaseError(QObject::tr("Database Check failed. Please check your configuration."));
    return false;
}

bool DBObjectManager::userTriesAgain(const QString &label)
{
    Logging::LogWarn(QStringLiteral("The database '%1' is in use by another user: %2")
                         .arg(label, startLock.databaseText().trimmed()));
    QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(true),
                    QObject::tr("The database '%1' is in use by another user and cannot be read now.\n\nTry again "
                                "when the other user is done, or quit Relaymo Manager and start it later.")
                        .arg(label),
                    QMessageBox::Retry | QMessageBox::Cancel);
    box.button(QMessageBox::Retry)->setText(QObject::tr("Try Again"));
    box.button(QMessageBox::Cancel)->setText(QObject::tr("Quit"));
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    // The path or server name is no markup.
    box.setTextFormat(Qt::PlainText);
    if (Seams::execMessageBox(box) == QMessageBox::Retry)
        return true;
    Logging::LogInfo(QStringLiteral("Start ended: the database is in use by another user."));
    return false;
}

bool DBObjectManager::databaseCheck()
{
    Logging::LogDebug(QStringLiteral("Begin database check..."));
    QSqlQuery modes = getNewQuery();
    const QString modeStatement = QStringLiteral("SELECT * FROM RelaymoMode");
    if (!modes.prepare(modeStatement) || !modes.exec()) {
        reportCheckFailure(modes, modeStatement);
        return false;
    }
    // Its rows are not needed. A server connection without multiple active result sets runs no further statement
    // while they are pending ("Invalid cursor state").
    modes.finish();

    QString version;
    if (!readDatabaseVersion(version))
        return false;

    if (version != QLatin1String("3.4")) {
        Logging::LogInfo(QStringLiteral("Updating database..."));
        if (!databaseUpdate(version)) {
            Logging::LogInfo(QStringLiteral("Updating database aborted!"));
            return false;
        }
    }
    databaseRepair();
    Logging::LogDebug(QStringLiteral("Database check successful."));
    return true;
}

bool DBObjectManager::readDatabaseVersion(QString &version)
{
    const QString statement = QStringLiteral("SELECT Value FROM UserSetting WHERE Name=:name");
    QSqlQuery query = getNewQuery();
    if (query.prepare(statement)) {
        query.bindValue(QStringLiteral(":name"), gSettingDBVersion);
        if (query.exec()) {
            version = query.next() ? query.value(0).toString() : QString();
            if (!query.lastError().isValid())
                return true;
        }
    }
    reportCheckFailure(query, statement);
    return false;
}

void DBObjectManager::reportCheckFailure(const QSqlQuery &query, const QString &statement)
{
    const QSqlError error = query.lastError();
    if (isLockTimeout(error)) {
        startLock = error;
        return;
    }
    Logging::LogError(QStringLiteral("DBObjectManager: '%1' [%2]").arg(error.text(), statement));
    showDatabaseError(QObject::tr("Error while executing database. Error message: '%1'").arg(error.text()));
}

// The schema declares no index of its own. These serve the look-ups by partner, address record and
// Relaymo ID that loading the tree, listing connections and importing the log make all the time; they
// change no data, and a file that cannot take them (read-only, say) works as before, only slower.
void DBObjectManager::ensureIndexes()
{
    if (dbType != 2)
        return;
    const QStringList statements = {
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Relaymo_Partner_ID ON Relaymo (Partner_ID)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Relaymo_Address ON Relaymo (Address)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_RemoteDesktop_Partner_ID ON RemoteDesktop (Partner_ID)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_RelaymoConnection_Relaymo_ID ON RelaymoConnection "
                       "(Relaymo_ID, Start)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_RelaymoConnection_Finish ON RelaymoConnection (Finish)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_CustomField_PartnerID ON CustomField (PartnerID, Type)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Partner_PartnerGroup_ID ON Partner (PartnerGroup_ID)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_PartnerGroup_ParentGroup_ID ON PartnerGroup (ParentGroup_ID)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_UserSetting_Name ON UserSetting (Name, UserName)"),
    };
    QSqlQuery query = getNewQuery();
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            Logging::LogWarn(QStringLiteral("DBObjectManager: index not created: '%1' [%2]")
                                 .arg(query.lastError().text(), statement));
            noteFailure(query.lastError());
            return;
        }
    }
}

QSqlDatabase DBObjectManager::InitMicrosoftSQL(const QString &host, const QString &database, const QString &user,
                                               const QString &password, const QString &connectionName)
{
    QSqlDatabase connection =
        connectionName.isEmpty() ? QSqlDatabase::addDatabase(QStringLiteral("QODBC"))
                                 : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
    // The login goes into the connection text, each value quoted: the ODBC plug-in would append user name
    // and password as they are, and a ";" in a password would end it and start another setting.
    const QString text = NativeAPI::sqlServerConnectionText(host, database, user, password);
    // Left without a text, the connection is never opened (openConnection) rather than log in with altered values.
    if (text.isEmpty())
        Logging::LogError(
            QStringLiteral("The SQL Server connection to %1 cannot be made: %2").arg(host, kUncarriedLogged));
    connection.setDatabaseName(text);
    // A server that does not answer must not hang the program.
    connection.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10;SQL_ATTR_CONNECTION_TIMEOUT=30"));
    return connection;
}

bool DBObjectManager::openConnection(QSqlDatabase &connection, QString &error)
{
    // QODBC would take an empty text for the system's default data source.
    if (connection.driverName() == QLatin1String("QODBC") && connection.databaseName().isEmpty()) {
        error = QObject::tr("the server, database, login or password contains \"};\", which the ODBC driver cannot "
                            "pass on unchanged.");
        return false;
    }
    if (connection.open())
        return true;
    error = connection.lastError().text();
    return false;
}

QPair<bool, QString> DBObjectManager::TestConnection(const QString &host, const QString &database,
                                                     const QString &user, const QString &password, const QString &)
{
    std::unique_ptr<SqlServerSession> session =
        SqlServerSession::create(host, database, user, password, QStringLiteral("UserTestConnection"));
    QPair<bool, QString> result(true, QString());
    if (!session->open())
        result = qMakePair(false, session->connectionError());
    session->close();
    return result;
}

void DBObjectManager::reportQueryFailure(QSqlQuery &query, const QString &tag)
{
    reportFailure(query.lastError(), query.lastQuery(), tag);
}

void DBObjectManager::reportFailure(const QSqlError &error, const QString &statement, const QString &tag)
{
    // The statement apart from the error, which may end in any words (a translated driver text among them).
    if (!tellsExpectedLock(error, tag, statement))
        Logging::LogError(QStringLiteral("%1: %2 [%3]").arg(tag, error.text(), statement));
    noteFailure(error, isRead(statement));
}

bool DBObjectManager::isRead(const QString &statement)
{
    return statement.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

bool DBObjectManager::tellsExpectedLock(const QSqlError &error, const QString &tag, const QString &statement)
{
    if (!actionGivesUpOnLocks() || !isLockTimeout(error))
        return false;
    const QString key = lockKey(statement);
    if (timerLocks.contains(key))
        return true;
    timerLocks.insert(key);
    // The driver's own words: Qt's part of the text is translated into the user's language.
    Logging::LogWarn(QStringLiteral("%1: another user's lock holds this back; the timers try again at their next "
                                    "turns: %2 [%3]")
                         .arg(tag, error.databaseText().trimmed(), statement));
    return true;
}

void DBObjectManager::notePassed(const QString &statement)
{
    if (!timerLocks.isEmpty() && timerLocks.remove(lockKey(statement)))
        Logging::LogWarn(QStringLiteral("Another user's lock no longer holds this back: [%1]").arg(statement));
}

void DBObjectManager::noteFailure(const QSqlError &error, bool read)
{
    lastFailure = error;
    lastFailureWasRead = read;
    ++failures;
    if (actionLevels > 0 && !actionLock.isValid() && isLockTimeout(error))
        actionLock = error;
    // The start checks the whole file only every second day; damage in a table the window does not read at the
    // start shows only when the work reaches it.
    if (dbType != 2 || damaged || !isDamageError(error))
        return;
    damaged = true;
    const QString path = db.databaseName();
    const QString problem = error.databaseText().trimmed();
    // Shown from the event loop: the statement may have failed in the middle of work (a tree being built, a
    // transaction being ended) that a modal box must not interrupt.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [path, problem] { reportDamage(path, problem); }, Qt::QueuedConnection);
    else
        reportDamage(path, problem);
}

bool DBObjectManager::CheckRowsRead(QSqlQuery &query, const QString &tag)
{
    if (!query.lastError().isValid())
        return true;
    current()->reportQueryFailure(query, tag);
    return false;
}

sqlite3 *DBObjectManager::sqliteHandle() const
{
    if (dbType != 2 || !db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool DBObjectManager::databaseTransactionOpen()
{
    if (dbType != 2 || !db.isOpen())
        return db.isOpen();
    sqlite3 *connection = sqliteHandle();
    return connection && sqlite3_get_autocommit(connection) == 0;
}

bool DBObjectManager::lastFailureWasLockTimeout() const
{
    return isLockTimeout(lastFailure);
}

bool DBObjectManager::isLockTimeout(const QSqlError &error) const
{
    if (dbType == 2)
        return isSQLiteLock(error);
    // SQL Server: lock request timed out, chosen as deadlock victim. The driver joins the codes of several messages
    // with ";".
    const QStringList codes = error.nativeErrorCode().split(QLatin1Char(';'));
    return codes.contains(QLatin1String("1222")) || codes.contains(QLatin1String("1205"));
}

QString DBObjectManager::lastFailureText() const
{
    // The database's own words ("database or disk is full") say the reason; the driver's add only where it failed.
    const QString reason = lastFailure.databaseText().trimmed();
    return reason.isEmpty() ? lastFailure.text().trimmed() : reason;
}

QString DBObjectManager::refusalReason(bool lockTimeout, const QString &databaseText)
{
    if (lockTimeout)
        return QObject::tr("the database is in use by another user; try again");
    QString reason = databaseText.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

QString DBObjectManager::lastFailureReason() const
{
    const QString reason = refusalReason(lastFailureWasLockTimeout(), lastFailureText());
    if (!reason.isEmpty())
        return reason;
    return lastFailureWasRead ? QObject::tr("the database could not be read")
                              : QObject::tr("the database refused the change");
}

bool DBObjectManager::lastFailureWasTheDatabase() const
{
    if (!lastFailure.isValid())
        return false;
    // The error type does not tell (SQLite reports every failed step as a connection error); the code does. A
    // failure without one (a lost connection) cannot have come from the values.
    bool numeric = false;
    const int code = lastFailure.nativeErrorCode().toInt(&numeric);
    // SQLite (primary code): constraint, type mismatch, too big, bind out of range.
    static const QSet<int> sqliteValueCodes{19, 20, 18, 25};
    if (dbType == 2)
        return !numeric || !sqliteValueCodes.contains(code & 0xff);
    return !isValueRefusal(lastFailure);
}

bool DBObjectManager::ExecQueryAndRetry(QSqlQuery &query, const QString &tag)
{
    DBObjectManager *manager = current();
    if (manager->transactionAborted) {
        // The operation this statement belongs to has already failed and been rolled back.
        // The failure itself was reported where it happened.
        Logging::LogWarn(tag + QStringLiteral(": statement not run after a failed transaction: ") + query.lastQuery());
        manager->lastFailureWasRead = isRead(query.lastQuery());
        ++manager->failures;
        return false;
    }
    if (manager->refusedByActionLock(tag + QStringLiteral(": statement [") + query.lastQuery() + QLatin1Char(']')))
        return false;
    noteStatement(query.lastQuery());
    // A query made while the connection was closed holds no statement: running it would run nothing.
    if (query.lastQuery().isEmpty()) {
        Logging::LogError(tag + QStringLiteral(": no statement to run: the database connection is not open."));
        manager->noteFailure(
            QSqlError(QObject::tr("the database connection is not open"), QString(), QSqlError::ConnectionError));
        if (manager->transactionLevels > 0)
            manager->rollbackTransaction();
        return false;
    }
    // A statement the database refused to prepare fails its run with Qt's words of a missing value; the refusal is
    // the prepare's.
    const QSqlError prepareFailure = query.lastError();
    if (bindTextWhole(query) && query.exec()) {
        manager->notePassed(query.lastQuery());
        return true;
    }
    if (manager->transactionLevels > 0) {
        // A reconnect would end the transaction and let the rest of the operation run half-kept.
        manager->reportQueryFailure(query, tag);
        manager->rollbackTransaction();
        manager->transactionAborted = true;
        return false;
    }
    // Only a lost connection is mended by a reconnect. A refusal (another user's lock, a value the driver or the
    // server does not take) would be refused again, or worse: run again, it may be taken in another form.
    if (!connectionLost(query)) {
        const bool unprepared = prepareFailure.isValid() && query.lastError().nativeErrorCode().isEmpty();
        manager->reportFailure(unprepared ? prepareFailure : query.lastError(), query.lastQuery(), tag);
        return false;
    }
    if (!manager->RetryDBOpen(query) || !query.exec()) {
        manager->reportQueryFailure(query, tag);
        return false;
    }
    manager->notePassed(query.lastQuery());
    return true;
}

bool DBObjectManager::connectionLost(const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    if (!driver || !driver->isOpen())
        return true;
    // Another user's lock is no lost connection, whatever state the driver gives it: the wait for it is over.
    if (current()->isLockTimeout(query.lastError()))
        return false;
    return driver->dbmsType() == QSqlDriver::MSSqlServer && SqlServerSession::isConnectionLoss(query.lastError());
}

bool DBObjectManager::reopen()
{
    db.close();
    Logging::LogWarn(QStringLiteral("[DatabaseConnection] Lost - Trying to reconnect..."));
    if (!db.open()) {
        Logging::LogError(QStringLiteral("[DatabaseConnection] Reconnecting failed: %1").arg(db.lastError().text()));
        return false;
    }
    Logging::LogInfo(QStringLiteral("[DatabaseConnection] Reconnecting successful"));
    // A new connection waits as a new one does; a timer's turn still waits on no lock.
    setLockWait(actionGivesUpOnLocks() ? 0 : Seams::lockWaitMs());
    return true;
}

bool DBObjectManager::RetryDBOpen(QSqlQuery &query)
{
    if (!isInitialized())
        return true;
    const QString statement = query.lastQuery();
    // On the closed connection the statement would only fail again, with words that hide why it failed first.
    if (!reopen())
        return false;

    QSqlQuery rebuilt(db);
    // Before the prepare, which fixes the cursor: a scrollable one would run the statement through a server cursor.
    rebuilt.setForwardOnly(true);
    const bool preparedAgain = rebuilt.prepare(statement);
    if (preparedAgain) {
        for (const QString &name : placeholderNames(statement))
            rebuilt.bindValue(name, query.boundValue(name));
    }
    query = std::move(rebuilt);
    return preparedAgain;
}

int DBObjectManager::lastInsertID(QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    if (!driver)
        return 0;
    // The ODBC plug-in's own answer for SQL Server reads the value through a server cursor (three round trips), and
    // other servers behind ODBC give none: a plain forward read on the insert's connection does with one.
    if (driver->dbmsType() != QSqlDriver::MSSqlServer && driver->hasFeature(QSqlDriver::LastInsertId))
        return query.lastInsertId().toInt();
    QSqlQuery identity(driver->createResult());
    identity.setForwardOnly(true);
    if (identity.exec(QStringLiteral("SELECT @@IDENTITY")) && identity.next())
        return identity.value(0).toInt();
    return 0;
}

void DBObjectManager::beginTransaction()
{
    if (transactionLevels++ > 0)
        return;
    transactionAborted = false;
    lastFailure = QSqlError();
    if (refusedByActionLock(QStringLiteral("Begin Transaction"))) {
        transactionAborted = true;
        return;
    }
    noteStatement(QStringLiteral("Begin Transaction"));
    if (!db.isOpen() && isInitialized())
        reopen();
    if (!db.isOpen()) {
        // Statements of this operation are refused from here on: without a transaction they would be kept
        // one by one, half of the operation with them.
        transactionAborted = true;
        // Shown to the user after "could not be saved: "; the log line below stays English.
        noteFailure(QSqlError(QString(), QObject::tr("the database is not open"), QSqlError::ConnectionError));
        Logging::LogError(QStringLiteral("Begin Transaction failed: the database is not open."));
        return;
    }
    if (startTransaction()) {
        transactionOpen = true;
        notePassed(kBegin);
        Logging::LogDebug(QStringLiteral("Transaction successfully started."));
    } else {
        transactionAborted = true;
        if (!tellsExpectedLock(lastFailure, QStringLiteral("Begin Transaction"), kBegin))
            Logging::LogError(QStringLiteral("Begin Transaction failed: '%1' ").arg(lastFailure.text()));
    }
}

bool DBObjectManager::startTransaction()
{
    if (dbType != 2) {
        if (db.transaction())
            return true;
        noteFailure(db.lastError());
        return false;
    }
    // Every transaction of ours writes. Taking the write lock at BEGIN makes a second user of a shared file wait
    // (up to the busy timeout) for the first to finish; a deferred BEGIN would let both read, and the one that
    // writes second would fail at once, as SQLite refuses to wait where two readers want to write.
    QSqlQuery begin(db);
    if (begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    noteFailure(begin.lastError());
    return false;
}

bool DBObjectManager::commitTransaction()
{
    if (dbType != 2) {
        if (db.commit())
            return true;
        noteFailure(db.lastError());
        return false;
    }
    // Run as a statement of its own, as BEGIN is: the driver's commit would hide SQLite's error code, which tells a
    // full disk or another user's lock from the rest.
    QSqlQuery commit(db);
    if (commit.exec(QStringLiteral("COMMIT")))
        return true;
    noteFailure(commit.lastError());
    return false;
}

bool DBObjectManager::endTransaction()
{
    if (transactionLevels == 0)
        return false;
    if (--transactionLevels > 0)
        return transactionOpen && !transactionAborted;
    transactionQueries.clear();
    // The operation ends here even when its connection was lost on the way; otherwise every later
    // statement would be refused as part of it.
    const bool wasOpen = transactionOpen;
    const bool aborted = transactionAborted;
    transactionOpen = false;
    transactionAborted = false;
    if (!wasOpen || aborted)
        return false;
    if (!db.isOpen()) {
        noteFailure(QSqlError(QObject::tr("the database connection was lost"), QString(), QSqlError::ConnectionError));
        Logging::LogError(QStringLiteral("Commit Transaction failed: the database is not open."));
        return false;
    }
    if (commitTransaction()) {
        notePassed(kCommit);
        Logging::LogDebug(QStringLiteral("Transaction successfully commited."));
        return true;
    }
    if (!tellsExpectedLock(lastFailure, QStringLiteral("Commit Transaction"), kCommit))
        Logging::LogError(QStringLiteral("Commit Transaction failed: '%1' ").arg(lastFailure.text()));
    // A refused COMMIT may leave the transaction open, and the next operation's statements would join it.
    if (databaseTransactionOpen() && !db.rollback())
        Logging::LogError(QStringLiteral("Rollback Transaction failed: '%1' ").arg(db.lastError().text()));
    return false;
}

void DBObjectManager::rollbackTransaction()
{
    if (transactionLevels > 0)
        transactionAborted = true;
    if (!transactionOpen)
        return;
    transactionOpen = false;
    if (!databaseTransactionOpen()) {
        Logging::LogDebug(QStringLiteral("Transaction already rolled back by the database."));
        return;
    }
    if (db.rollback())
        Logging::LogDebug(QStringLiteral("Transaction successfully rolled back."));
    else
        Logging::LogError(QStringLiteral("Rollback Transaction failed: '%1' ").arg(db.lastError().text()));
}

bool DBObjectManager::inTransaction() const
{
    return transactionOpen && db.isOpen();
}

QSqlQuery *DBObjectManager::transactionQuery(const QString &statement)
{
    if (transactionLevels == 0 || !transactionOpen || !db.isOpen())
        return nullptr;
    auto found = transactionQueries.find(statement);
    if (found == transactionQueries.end())
        found = transactionQueries.emplace(statement, getNewQuery()).first;
    QSqlQuery &query = found->second;
    // Prepared again when it ran another statement in between (a driver without its own last-insert ID
    // asks for it through the same query).
    if (withoutTextCasts(query.lastQuery()) != statement && !query.prepare(statement))
        return nullptr;
    return &query;
}

QSqlQuery &DBObjectManager::preparedQuery(const QString &statement, std::optional<QSqlQuery> &own)
{
    if (QSqlQuery *reused = transactionQuery(statement))
        return *reused;
    own.emplace(getNewQuery());
    own->prepare(statement);
    return *own;
}

void DBObjectManager::beginBulkWrite()
{
    if (dbType != 2 || !db.isOpen() || pageCacheBeforeBulkWrite.isValid())
        return;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA cache_size")) || !query.next())
        return;
    pageCacheBeforeBulkWrite = query.value(0);
    // 64 MiB: a long log's rows and the index pages its look-ups and inserts touch.
    query.exec(QStringLiteral("PRAGMA cache_size=-65536"));
}

void DBObjectManager::endBulkWrite(bool releaseMemory)
{
    if (!pageCacheBeforeBulkWrite.isValid())
        return;
    if (db.isOpen()) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA cache_size=") + QString::number(pageCacheBeforeBulkWrite.toLongLong()));
        // The pages and look-ups of a long run are of no use to the next one: the memory goes back to the system.
        if (releaseMemory)
            query.exec(QStringLiteral("PRAGMA shrink_memory"));
    }
    pageCacheBeforeBulkWrite = QVariant();
    if (releaseMemory)
        NativeAPI::releaseFreeMemory();
}

int DBObjectManager::transactionDepth() const
{
    return transactionLevels;
}

bool DBObjectManager::transactionFailed() const
{
    return transactionAborted;
}

void DBObjectManager::beginAction(bool waitOnLocks)
{
    if (actionLevels++ > 0)
        return;
    actionLock = QSqlError();
    actionSkipLogged = false;
    actionWaits = waitOnLocks;
    if (!waitOnLocks)
        applyActionLockWait();
}

void DBObjectManager::endAction()
{
    if (actionLevels == 0 || --actionLevels > 0)
        return;
    const bool gaveUp = !actionWaits;
    if (!gaveUp && actionLock.isValid() && lockMeetingWatch)
        lockMeetingWatch();
    actionWaits = true;
    actionLock = QSqlError();
    actionSkipLogged = false;
    if (gaveUp)
        applyActionLockWait();
}

bool DBObjectManager::actionMetLock()
{
    return actionLock.isValid();
}

bool DBObjectManager::actionGivesUpOnLocks()
{
    return actionLevels > 0 && !actionWaits;
}

DBObjectManager::SuspendedAction DBObjectManager::suspendAction()
{
    const SuspendedAction outer{actionLevels, actionLock, actionWaits, actionSkipLogged};
    actionLevels = 0;
    actionLock = QSqlError();
    actionWaits = true;
    actionSkipLogged = false;
    if (!outer.waits)
        applyActionLockWait();
    return outer;
}

void DBObjectManager::resumeAction(const SuspendedAction &action)
{
    actionLevels = action.levels;
    actionLock = action.lock;
    actionWaits = action.waits;
    actionSkipLogged = action.skipLogged;
    if (!actionWaits)
        applyActionLockWait();
}

void DBObjectManager::applyActionLockWait()
{
    if (inst)
        inst->setLockWait(actionGivesUpOnLocks() ? 0 : Seams::lockWaitMs());
}

void DBObjectManager::watchUnguardedStatements(UnguardedStatementWatch watch)
{
    unguardedWatch = watch;
}

void DBObjectManager::watchLockMeetings(LockMeetingWatch watch)
{
    lockMeetingWatch = watch;
}

void DBObjectManager::noteStatement(const QString &statement)
{
    if (actionLevels == 0 && unguardedWatch)
        unguardedWatch(statement);
}

bool DBObjectManager::startTriesAgain()
{
    startLock = actionLock;
    const QString label = dbType == 1 ? AppSettings::getSqlHost() + QLatin1Char('.') + AppSettings::getSqlDatabase()
                                      : db.databaseName();
    return userTriesAgain(label);
}

quint64 DBObjectManager::failureCount() const
{
    return failures;
}

bool DBObjectManager::refusedByActionLock(const QString &what)
{
    if (actionLevels == 0 || !actionLock.isValid())
        return false;
    if (!actionSkipLogged) {
        Logging::LogWarn(what + QStringLiteral(": not run, nor any later statement of this action: another user's "
                                               "lock refused this action already"));
        actionSkipLogged = true;
    }
    lastFailure = actionLock;
    ++failures;
    return true;
}

void DBObjectManager::setLockWait(int milliseconds)
{
    if (sqlite3 *connection = sqliteHandle()) {
        sqlite3_busy_timeout(connection, milliseconds);
        return;
    }
    if (dbType != 1 || !db.isOpen())
        return;
    // SQL Server waits for another user's lock as long as it lasts unless told otherwise, and the driver sets no
    // query timeout: a colleague's import would freeze every other window for its whole run.
    QSqlQuery set(db);
    set.setForwardOnly(true);
    if (!set.exec(QStringLiteral("SET LOCK_TIMEOUT %1").arg(milliseconds)))
        Logging::LogWarn(QStringLiteral("The wait for other users' locks could not be set to %1 ms: %2")
                             .arg(milliseconds)
                             .arg(set.lastError().text()));
}

namespace
{
// The ODBC driver turns a server's decimals into numbers, and numbers into a server's decimals, through the C library,
// which follows its numeric locale: under a German one the price 113.2500 arrives as 113. QCoreApplication sets that
// locale from the environment; it goes back to "C" at once. QLocale reads the user's formats from the environment,
// not from the C library, so the windows still show 113,25.
void keepNumbersInCNotation()
{
    std::setlocale(LC_NUMERIC, "C");
}
} // namespace

// Run as each application object is made, the program's or a test's, once Qt has set the locale.
Q_COREAPP_STARTUP_FUNCTION(keepNumbersInCNotation)

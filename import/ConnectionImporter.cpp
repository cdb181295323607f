#include "ConnectionImporter.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QSet>
#include <QScopeGuard>
#include <QSplashScreen>
#include <QSqlDatabase>
#include <QTimer>
#include <QUuid>
#include <QtCore5Compat/QRegExp>

#include "AppSettings.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "Logging.h"
#include "Partner.h"
#include "ProductFiles.h"
#include "Qt4Compat.h"
#include "Relaymo.h"
#include "Seams.h"
#include "TextLineReader.h"
#include "RelaymoConnection.h"
#include "SqlDateTime.h"
#include "qobjecthelper.h"

namespace
{

using LogLine = ConnectionImporter::LogLine;
using LastLine = ConnectionImporter::LastLine;
using StoredKey = DBObjectManager::StoredConnectionKey;

const QString kLinePattern = QStringLiteral(
    "^([\\d\\w\\s]+)\\s+(\\S+\\s\\S+)\\s+(\\S+\\s\\S+)\\s+(.+)\\s+(?:(\\S+)\\s+(\\{.+\\})\\s*)*$");
// Lines read, then looked up together; bounds what a long log holds in memory at once.
const int kDefaultChunkLines = 20000;
int chunkLines = kDefaultChunkLines;
// What the columns of a connection and of a new partner's address record hold. SQL Server refuses more, and a
// SQLite database may be copied there; a line that does not fit is passed over before anything is stored.
const int kMaxAddressLength = 200;
const int kMaxUserLength = 300;
const QDate kEarliestStoredDate(1753, 1, 1);
// The bytes of the log checked before a run goes on where the last one stopped: its beginning and the block
// before the resume point. Checking them costs the same however long the log is.
const qint64 kDigestHeadBytes = 4096;
const qint64 kDigestTailBytes = 64 * 1024;
// How long a message about set-aside lines waits while the user is held elsewhere before it looks again.
const int kTellAgainMs = 500;
// A run that read this much of the log (some ten thousand lines) gives back the memory it held when it ends.
const qint64 kReleaseMemoryAfterBytes = 1024 * 1024;

bool sameMoment(const QDateTime &a, const QDateTime &b)
{
    return a.isValid() == b.isValid() && (!a.isValid() || a == b);
}

// Whether a stored connection came from this line. A connection that later lines were merged into keeps the
// key of its own line but ends later than that line. The Relaymo ID is not compared: the connection belongs to
// the address record, whose ID the user may have changed since, and the old lines must not come back then.
bool isSameConnection(const StoredKey &stored, const LogLine &line)
{
    if (stored.windowsUser != line.user || !sameMoment(stored.start, line.start))
        return false;
    return sameMoment(stored.finish, line.finish) ||
           (stored.finish.isValid() && line.finish.isValid() && stored.finish > line.finish);
}

void mergeAtRate(RelaymoConnection *earlier, RelaymoConnection *later, double rate)
{
    const qint64 seconds = later->Start.secsTo(later->Finish);
    earlier->Finish = earlier->Finish.addSecs(seconds);
    earlier->Price = RelaymoConnection::priceFor(earlier->Start, earlier->Finish, rate);
    later->IsDeleted = true;
}

QString uniqueIdText(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithBraces);
}

bool isPlainIdCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
}

bool hasSpaceOrBrace(QStringView text)
{
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('{'))
            return true;
    }
    return false;
}

// "dd-MM-yyyy hh:mm:ss" in digits, whether or not they make a valid time.
bool hasLogTimeShape(QStringView text)
{
    static const char shape[] = "dd-dd-dddd dd:dd:dd";
    if (text.size() != static_cast<qsizetype>(sizeof(shape) - 1))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (shape[i] == 'd' ? (c < u'0' || c > u'9') : c != static_cast<char16_t>(shape[i]))
            return false;
    }
    return true;
}

// The line as the product writes it: six fields separated by single tabs, a plain ID, two times, the user, a
// mode word and a braced GUID at the very end. For such a line the pattern's captures are these fields (the user
// field with its white space, which parseLine trims), so the line is taken apart by hand: matching the pattern
// costs more than storing the line. Anything else, or anything this does not vouch for, is read by the pattern.
bool parseProductLine(QStringView line, LogLine &parsed)
{
    QStringView fields[6];
    qsizetype from = 0;
    for (int field = 0; field < 6; ++field) {
        const qsizetype tab = field < 5 ? line.indexOf(QLatin1Char('\t'), from) : line.size();
        if (tab < 0)
            return false;
        fields[field] = line.mid(from, tab - from);
        from = tab + 1;
    }
    const QStringView id = fields[0];
    const QStringView user = fields[3];
    const QStringView mode = fields[4];
    const QStringView guid = fields[5];
    if (id.isEmpty() || !std::all_of(id.begin(), id.end(), isPlainIdCharacter))
        return false;
    if (!hasLogTimeShape(fields[1]) || !hasLogTimeShape(fields[2]))
        return false;
    // The user may hold blanks but no brace, which could start another GUID group.
    if (user.trimmed().isEmpty() || user.contains(QLatin1Char('{')))
        return false;
    if (mode.isEmpty() || hasSpaceOrBrace(mode))
        return false;
    if (guid.size() < 3 || !guid.startsWith(QLatin1Char('{')) || !guid.endsWith(QLatin1Char('}')) ||
        hasSpaceOrBrace(guid.mid(1)))
        return false;
    parsed.relaymoId = id.toString();
    parsed.start = ConnectionImporter::parseLogDateTime(fields[1]);
    parsed.finish = ConnectionImporter::parseLogDateTime(fields[2]);
    parsed.user = user.trimmed().toString();
    parsed.guid = guid.toString();
    return true;
}

// The texts not asked for before, each once; from now on they count as asked.
QStringList notAskedBefore(const QStringList &texts, QSet<QString> &asked)
{
    QStringList unknown;
    for (const QString &text : texts) {
        if (!asked.contains(text)) {
            asked.insert(text);
            unknown << text;
        }
    }
    return unknown;
}

// The stored connections a run has met, by duplicate key. Keys are unique in the table, so a line whose key is
// held by another connection (two lines with one hash) is stored under the next free key, and a later run walks
// that chain from the line's own key to find it again.
class DuplicateKeys
{
public:
    explicit DuplicateKeys(bool &failed)
        : failed(failed)
    {
    }

    void prefetch(const QList<unsigned int> &keys)
    {
        QList<unsigned int> unknown;
        QSet<unsigned int> asked;
        for (const unsigned int key : keys) {
            if (!known.contains(key) && !unused.contains(key) && !asked.contains(key)) {
                asked.insert(key);
                unknown << key;
            }
        }
        load(unknown);
    }

    // The key under which the line is to be stored; false when the line was stored before.
    bool freeKeyFor(const LogLine &line, unsigned int key, unsigned int *freeKey)
    {
        for (unsigned int candidate = key;; ++candidate) {
            const StoredKey *stored = find(candidate);
            if (failed)
                return false;
            if (!stored) {
                *freeKey = candidate;
                return true;
            }
            if (isSameConnection(*stored, line))
                return false;
        }
    }

    void remember(unsigned int key, const LogLine &line)
    {
        StoredKey row;
        row.hash = key;
        row.start = line.start;
        row.finish = line.finish;
        row.windowsUser = line.user;
        known.insert(key, row);
        unused.remove(key);
    }

private:
    const StoredKey *find(unsigned int key)
    {
        if (!known.contains(key) && !unused.contains(key))
            load({key});
        const auto found = known.constFind(key);
        return found == known.cend() ? nullptr : &found.value();
    }

    void load(const QList<unsigned int> &keys)
    {
        if (keys.isEmpty())
            return;
        bool ok = false;
        const QList<StoredKey> rows = DBObjectManager::current()->getConnectionKeys(keys, &ok);
        if (!ok) {
            failed = true;
            return;
        }
        for (const unsigned int key : keys)
            unused.insert(key);
        for (const StoredKey &row : rows) {
            known.insert(row.hash, row);
            unused.remove(row.hash);
        }
    }

    bool &failed;
    QHash<unsigned int, StoredKey> known;
    QSet<unsigned int> unused;
};

// The session GUIDs already given to stored connections: UniqueID is unique in the table, and a line whose GUID
// is taken (the same session logged twice with other times) must not fail the whole run.
class UsedUniqueIds
{
public:
    explicit UsedUniqueIds(bool &failed)
        : failed(failed)
    {
    }

    void prefetch(const QStringList &texts)
    {
        const QStringList unknown = notAskedBefore(texts, checked);
        if (unknown.isEmpty())
            return;
        bool ok = false;
        used.unite(DBObjectManager::current()->getStoredConnectionUniqueIDs(unknown, &ok));
        if (!ok)
            failed = true;
    }

    bool isUsed(const QString &text)
    {
        prefetch({text});
        return used.contains(text);
    }

    void add(const QString &text)
    {
        checked.insert(text);
        used.insert(text);
    }

private:
    bool &failed;
    QSet<QString> checked;
    QSet<QString> used;
};

// A stretch of time in seconds since the epoch, both ends included.
using Span = std::pair<qint64, qint64>;

// The not-deleted connections that a line may be merged into, by Relaymo ID and finish. They are loaded for the
// stretches of time that a chunk's lines look back into, once per run: looking them up per line would cost a
// statement per line, and loading every connection after the earliest line would make a tick of a few lines pay
// for all the connections of the months that a late line of the log reaches back over. Of several that end at
// the same latest time, the one stored first (the lowest ID) is extended, as the finder picks it.
class MergeCandidates
{
public:
    explicit MergeCandidates(bool &failed)
        : failed(failed)
    {
    }

    // Makes sure that every live connection finishing within one of the stretches is held.
    void cover(std::vector<Span> needed)
    {
        for (const Span &span : joined(std::move(needed))) {
            for (const Span &gap : uncovered(span)) {
                load(gap);
                if (failed)
                    return;
                markCovered(gap);
            }
        }
    }

    // The connection of this Relaymo ID whose finish lies strictly between the two times, the latest of them.
    int latestWithin(const QString &address, const QDateTime &after, const QDateTime &before) const
    {
        const auto finishes = byAddress.constFind(address);
        if (finishes == byAddress.cend())
            return 0;
        auto it = finishes->lower_bound({before.toSecsSinceEpoch(), std::numeric_limits<int>::min()});
        if (it == finishes->begin())
            return 0;
        --it;
        return it->first > after.toSecsSinceEpoch() ? -it->second : 0;
    }

    void add(int id, const QString &address, const QDateTime &finish)
    {
        if (held.contains(id) || !finish.isValid())
            return;
        held.insert(id);
        byAddress[address].emplace(finish.toSecsSinceEpoch(), -id);
    }

    void move(int id, const QString &address, const QDateTime &oldFinish, const QDateTime &newFinish)
    {
        auto &finishes = byAddress[address];
        finishes.erase({oldFinish.toSecsSinceEpoch(), -id});
        finishes.emplace(newFinish.toSecsSinceEpoch(), -id);
    }

private:
    // Stretches less than an hour apart are loaded as one: a statement costs more than the few rows between them,
    // while a longer gap in a tick's lines may hold a day's connections that no line looks back into.
    static constexpr qint64 kJoinGapSecs = 3600;

    static std::vector<Span> joined(std::vector<Span> spans)
    {
        std::sort(spans.begin(), spans.end());
        std::vector<Span> result;
        for (const Span &span : spans) {
            if (!result.empty() && span.first <= result.back().second + kJoinGapSecs)
                result.back().second = std::max(result.back().second, span.second);
            else
                result.push_back(span);
        }
        return result;
    }

    // The parts of the stretch that no earlier load of this run covered.
    std::vector<Span> uncovered(const Span &span) const
    {
        std::vector<Span> gaps;
        qint64 from = span.first;
        auto it = covered.upper_bound(from);
        if (it != covered.begin() && std::prev(it)->second >= from)
            from = std::prev(it)->second + 1;
        for (; it != covered.end() && it->first <= span.second && from <= span.second; ++it) {
            if (it->first > from)
                gaps.push_back({from, it->first - 1});
            from = std::max(from, it->second + 1);
        }
        if (from <= span.second)
            gaps.push_back({from, span.second});
        return gaps;
    }

    void markCovered(Span span)
    {
        auto it = covered.upper_bound(span.first);
        if (it != covered.begin() && std::prev(it)->second + 1 >= span.first) {
            --it;
            span = {it->first, std::max(span.second, it->second)};
            it = covered.erase(it);
        }
        while (it != covered.end() && it->first <= span.second + 1) {
            span.second = std::max(span.second, it->second);
            it = covered.erase(it);
        }
        covered.insert(span);
    }

    void load(const Span &span)
    {
        bool ok = false;
        const QList<DBObjectManager::LiveConnectionFinish> rows = DBObjectManager::current()->getLiveConnectionFinishes(
            QDateTime::fromSecsSinceEpoch(span.first - 1, Qt::UTC),
            QDateTime::fromSecsSinceEpoch(span.second + 1, Qt::UTC), &ok);
        if (!ok) {
            failed = true;
            return;
        }
        for (const DBObjectManager::LiveConnectionFinish &row : rows)
            add(row.id, row.address, row.finish);
    }

    bool &failed;
    // The stretches loaded so far, disjoint, by their first second.
    std::map<qint64, qint64> covered;
    // Finish and negated ID: of equal finishes the lowest ID sorts last.
    QHash<QString, std::set<std::pair<qint64, int>>> byAddress;
    QSet<int> held;
};

// The address records of the partners that own the lines' Relaymo IDs, looked up for a chunk's IDs at once. A
// partner that is missing is created and a deleted one revived, once per ID; the ordinary case, a live partner,
// needs no statement per line.
class AddressRecords
{
public:
    explicit AddressRecords(bool &failed)
        : failed(failed)
    {
    }

    void prefetch(const QStringList &addresses)
    {
        const QStringList unknown = notAskedBefore(addresses, checked);
        if (unknown.isEmpty())
            return;
        bool ok = false;
        const QList<DBObjectManager::AddressOwner> owners = DBObjectManager::current()->getAddressOwners(unknown, &ok);
        if (!ok) {
            failed = true;
            return;
        }
        // SQLite compares the IDs byte for byte, so an ID that no row matched has no partner at all, live or
        // deleted. Other databases may compare otherwise (SQL Server ignores case and trailing blanks).
        if (DBObjectManager::current()->getDbType() == 2) {
            QSet<QString> matched;
            for (const DBObjectManager::AddressOwner &owner : owners)
                matched.insert(owner.address);
            for (const QString &address : unknown) {
                if (!matched.contains(address))
                    unowned.insert(address);
            }
        }
        // An ID held by a live partner goes to that partner (of several, the one stored first): reviving a deleted
        // partner that shares the ID would be refused. IDs held only by deleted partners take the finder's way.
        for (const DBObjectManager::AddressOwner &owner : owners) {
            if (owner.partnerDeleted)
                continue;
            const auto held = liveOwner.constFind(owner.address);
            if (held == liveOwner.cend() || owner.partnerId < held.value()) {
                liveOwner.insert(owner.address, owner.partnerId);
                ready.insert(owner.address, owner.relaymoId);
            }
        }
    }

    // The ID of the address record for this Relaymo ID, 0 when the partner could not be stored.
    int recordFor(const QString &address)
    {
        prefetch({address});
        if (failed)
            return 0;
        const auto found = ready.constFind(address);
        if (found != ready.cend())
            return found.value();
        const int id = ensurePartner(address);
        if (id > 0)
            ready.insert(address, id);
        return id;
    }

private:
    int ensurePartner(const QString &address)
    {
        DBObjectManager *manager = DBObjectManager::current();
        std::unique_ptr<Partner> partner(
            unowned.contains(address)
                ? nullptr
                : manager->getPartnerByRelaymoAddress(address, -1, DBObjectManager::IncludeDeleted));
        if (manager->transactionFailed()) {
            failed = true;
            return 0;
        }
        if (!partner) {
            // A nameless partner without group: shown under "Unknown partner" until the user adopts it.
            partner = std::make_unique<Partner>();
            partner->addressRecord = new Relaymo();
            partner->addressRecord->Address = address;
            if (!partner->Store(false)) {
                failed = true;
                return 0;
            }
        } else if (partner->IsDeleted) {
            partner->IsDeleted = false;
            if (!partner->Store(false)) {
                failed = true;
                return 0;
            }
        }
        return partner->addressRecord ? partner->addressRecord->ID : 0;
    }

    bool &failed;
    QSet<QString> checked;
    // IDs known to have no partner.
    QSet<QString> unowned;
    QHash<QString, int> liveOwner;
    QHash<QString, int> ready;
};

// What a pass over the file does: Look reads, outside any transaction, whether a line is new to the database and
// stops at the first chunk that holds one; Store stores the lines inside the caller's transaction.
enum class Pass
{
    Look,
    Store
};

struct PendingLine
{
    QString text;
    qint64 begin = 0;
    LogLine fields;
    unsigned int key = 0;
    bool maybeNew = false;
};

// One pass over the file. A line whose own store fails ends the pass and is named, so that the caller can repeat the
// run without it. Lines that begin before `reportedUpTo` were reported by an earlier pass of the same run.
class ImportRun
{
public:
    ImportRun(const QSet<qint64> &setAside, LastLine lastLine, Pass pass, qint64 reportedUpTo)
        : lastLine(lastLine), pass(pass), reportedUpTo(reportedUpTo),
          minSeconds(AppSettings::getMinSecForConnectionImport()),
          mergeWindowSecs(static_cast<qint64>(AppSettings::getMergeDistanceMin()) * 60),
          rate(RelaymoConnection::standardRate()), setAside(setAside), keys(failed), uniqueIds(failed),
          candidates(failed), addresses(failed)
    {
    }

    void readAll(TextLineReader &reader, qint64 from)
    {
        stoppedAt = from;
        QList<PendingLine> chunk;
        TextLineReader::Line line;
        while (!broken() && !foundNew && reader.readLine(line)) {
            // A last line without its line end may be half written: it is read again by the next run.
            if (!line.terminated && lastLine == LastLine::WaitForLineEnd) {
                lastLineLeft = true;
                break;
            }
            stoppedAt = line.end;
            if (setAside.contains(line.begin))
                continue;
            PendingLine pending;
            if (!ConnectionImporter::parseLine(line.text, pending.fields))
                continue;
            const bool report = line.begin >= reportedUpTo;
            if (report)
                Logging::LogDebug(QStringLiteral("ConnectionImporter: matching line found!"));
            if (!isUsable(line.text, pending.fields, report))
                continue;
            pending.text = line.text;
            pending.begin = line.begin;
            pending.key = ConnectionImporter::duplicateKey(pending.fields);
            chunk << pending;
            if (chunk.size() >= chunkLines) {
                importChunk(chunk);
                chunk.clear();
            }
        }
        if (!chunk.isEmpty() && !broken())
            importChunk(chunk);
    }

    bool broken() const
    {
        return failed || DBObjectManager::current()->transactionFailed();
    }

    int count = 0;
    // Whether a Look pass found a line to store, and where that line begins: every line before it is stored already or
    // is none to store.
    bool foundNew = false;
    qint64 firstNewAt = 0;
    // The end of the last line read.
    qint64 stoppedAt = 0;
    // Whether a last line without line end was left for a later run.
    bool lastLineLeft = false;
    // The line whose store failed, when the run broke off there; its begin is -1 otherwise.
    qint64 failedLineBegin = -1;
    QString failedLineText;
    // Why the database refused that line, in its own words.
    QString failedLineReason;

private:
    // Lines that cannot be tied to a partner or timed are passed over. They come back whenever the log is read
    // whole, so they are reported at debug level only. Lines that the columns cannot hold are reported as
    // warnings: they hold a connection that is not stored.
    static bool isUsable(const QString &text, const LogLine &line, bool report)
    {
        QString reason;
        bool warn = false;
        if (line.relaymoId.isEmpty()) {
            reason = QStringLiteral("it names no Relaymo ID");
        } else if (!line.start.isValid() || !line.finish.isValid()) {
            reason = QStringLiteral("its start or finish is no valid time");
        } else if (line.finish < line.start) {
            reason = QStringLiteral("it finishes before it starts");
        } else if (line.relaymoId.size() > kMaxAddressLength) {
            reason = QStringLiteral("its Relaymo ID is longer than %1 characters").arg(kMaxAddressLength);
            warn = true;
        } else if (line.user.size() > kMaxUserLength) {
            reason = QStringLiteral("its user name is longer than %1 characters").arg(kMaxUserLength);
            warn = true;
        } else if (line.start.date() < kEarliestStoredDate) {
            reason = QStringLiteral("it starts before %1").arg(kEarliestStoredDate.toString(Qt::ISODate));
            warn = true;
        }
        if (reason.isEmpty())
            return true;
        if (!report)
            return false;
        const QString message =
            QStringLiteral("Connection: '") + text + QStringLiteral("' will not be imported because ") + reason;
        if (warn)
            Logging::LogWarn(message);
        else
            Logging::LogDebug(message);
        return false;
    }

    void importChunk(QList<PendingLine> &chunk)
    {
        QList<unsigned int> chunkKeys;
        chunkKeys.reserve(chunk.size());
        for (const PendingLine &pending : chunk)
            chunkKeys << pending.key;
        keys.prefetch(chunkKeys);
        if (broken())
            return;

        // What the chunk's new lines will ask for, looked up in a few statements before the first is stored.
        QStringList guids;
        QStringList relaymoIds;
        std::vector<Span> lookBack;
        for (PendingLine &pending : chunk) {
            unsigned int freeKey = 0;
            pending.maybeNew = keys.freeKeyFor(pending.fields, pending.key, &freeKey);
            if (broken())
                return;
            if (!pending.maybeNew || pending.fields.start.secsTo(pending.fields.finish) < minSeconds)
                continue;
            if (pass == Pass::Look) {
                foundNew = true;
                firstNewAt = pending.begin;
                return;
            }
            const QUuid guid = QUuid::fromString(pending.fields.guid);
            if (!guid.isNull())
                guids << uniqueIdText(guid);
            relaymoIds << pending.fields.relaymoId;
            const qint64 start = pending.fields.start.toSecsSinceEpoch();
            lookBack.push_back({start - mergeWindowSecs, start});
        }
        if (pass == Pass::Look)
            return;
        uniqueIds.prefetch(guids);
        addresses.prefetch(relaymoIds);
        if (mergeWindowSecs > 0)
            candidates.cover(std::move(lookBack));

        for (const PendingLine &pending : chunk) {
            if (broken())
                return;
            if (pending.maybeNew)
                importLine(pending);
        }
    }

    void importLine(const PendingLine &pending)
    {
        const LogLine &line = pending.fields;
        unsigned int key = 0;
        if (!keys.freeKeyFor(line, pending.key, &key))
            return;
        if (line.start.secsTo(line.finish) < minSeconds) {
            Logging::LogDebug(QStringLiteral("Connection: '") + pending.text +
                              QStringLiteral("' will not be imported because connection time is under minimum"));
            return;
        }
        // A line is not to blame when the database itself failed (full, I/O error, another user's lock, a lost
        // connection): the run fails as a whole, and the next one reads the same lines again.
        if (!storeLine(line, key) && !DBObjectManager::current()->lastFailureWasTheDatabase()) {
            failedLineBegin = pending.begin;
            failedLineText = pending.text;
            failedLineReason = DBObjectManager::current()->lastFailureReason();
        }
    }

    // False when one of the statements that store this line failed or was refused; the run is broken then.
    bool storeLine(const LogLine &line, unsigned int key)
    {
        auto connection = std::make_unique<RelaymoConnection>();
        takeSessionGuid(*connection, line.guid);
        if (broken())
            return true; // the look-up of session GUIDs failed: the run fails as a whole, not for this line
        connection->Start = line.start;
        connection->Finish = line.finish;
        connection->WindowsUser = line.user;
        connection->Notes = QLatin1String("");
        connection->Price = RelaymoConnection::priceFor(line.start, line.finish, rate);
        connection->Hash = key;

        mergeIntoEarlier(line.relaymoId, *connection);
        if (broken())
            return false;
        connection->Relaymo_ID = addresses.recordFor(line.relaymoId);
        if (broken() || connection->Relaymo_ID <= 0 || !connection->Store(false)) {
            failed = true;
            return false;
        }
        keys.remember(key, line);
        uniqueIds.add(uniqueIdText(connection->UniqueID));
        if (!connection->IsDeleted)
            candidates.add(connection->ID, line.relaymoId, connection->Finish);
        ++count;
        return true;
    }

    void takeSessionGuid(RelaymoConnection &connection, const QString &guidText)
    {
        const QUuid guid = QUuid::fromString(guidText);
        if (guid.isNull())
            return;
        if (uniqueIds.isUsed(uniqueIdText(guid))) {
            Logging::LogWarn(QStringLiteral("ConnectionImporter: session %1 is already stored with other times; "
                                            "the connection gets a new identifier")
                                 .arg(uniqueIdText(guid)));
            return;
        }
        connection.UniqueID = guid;
    }

    void mergeIntoEarlier(const QString &address, RelaymoConnection &later)
    {
        if (mergeWindowSecs <= 0)
            return;
        const int earlierId =
            candidates.latestWithin(address, later.Start.addSecs(-mergeWindowSecs), later.Start);
        if (earlierId <= 0)
            return;
        std::unique_ptr<RelaymoConnection> earlier(DBObjectManager::current()->getRelaymoConnectionByID(earlierId));
        if (!earlier)
            return;
        const QDateTime previousFinish = earlier->Finish;
        mergeAtRate(earlier.get(), &later, rate);
        if (!earlier->storeFinishAndPrice()) {
            failed = true;
            return;
        }
        candidates.move(earlierId, address, previousFinish, earlier->Finish);
    }

    const LastLine lastLine;
    const Pass pass;
    const qint64 reportedUpTo;
    const int minSeconds;
    const qint64 mergeWindowSecs;
    const double rate;
    const QSet<qint64> &setAside;
    bool failed = false;
    DuplicateKeys keys;
    UsedUniqueIds uniqueIds;
    MergeCandidates candidates;
    AddressRecords addresses;
};

enum class RunStatus
{
    Done,
    Unreadable,
    Failed
};

struct RunResult
{
    RunStatus status = RunStatus::Failed;
    int count = 0;
    qint64 stoppedAt = 0;
    bool lastLineLeft = false;
    // The lines that the database refused and that the run stored the others without, each with why.
    QList<std::pair<QString, QString>> setAside;
};

// A run that failed: an error, unless a timer's turn met another user's lock, which the gateway logs when it begins
// and when it ends rather than at every turn.
void logFailedRun(const QString &text)
{
    if (DBAction::metLock() && !DBAction::waitsOnLocks())
        Logging::LogDebug(text);
    else
        Logging::LogError(text);
}

void logFailedImport(const QFile &file)
{
    logFailedRun(QStringLiteral("ConnectionImporter: importing '%1' failed; nothing of this run was kept")
                     .arg(file.fileName()));
}

// Reads the file from `from` outside any transaction, up to the first line that is new to the database: a run that
// finds none is done without taking the database's write lock, which another user may hold. The store begins at
// that line (`storeFrom`), so that the lines before it are not looked up twice. False when a look-up failed.
bool lookForNewLines(QFile &file, qint64 from, LastLine lastLine, RunResult &result, qint64 *storeFrom,
                     qint64 *reportedUpTo)
{
    const QSet<qint64> noneSetAside;
    ImportRun look(noneSetAside, lastLine, Pass::Look, from);
    TextLineReader reader(file, from);
    look.readAll(reader, from);
    if (look.broken())
        return false;
    *reportedUpTo = look.stoppedAt;
    *storeFrom = look.firstNewAt;
    if (!look.foundNew) {
        result.status = RunStatus::Done;
        result.stoppedAt = look.stoppedAt;
        result.lastLineLeft = look.lastLineLeft;
    }
    return true;
}

// Stores the file's lines from `from` in one transaction. A line whose store fails for its own values is set aside,
// logged with its text, and the run is repeated without it, so that one line the database refuses does not keep
// every other line out for good. When the database itself fails, nothing is set aside: the run fails whole and the
// next one reads the same lines.
void storeNewLines(QFile &file, qint64 from, LastLine lastLine, qint64 reportedUpTo, RunResult &result)
{
    DBObjectManager *manager = DBObjectManager::current();
    QSet<qint64> setAside;
    for (;;) {
        ImportRun run(setAside, lastLine, Pass::Store, reportedUpTo);
        bool stored = false;
        {
            DBTransaction transaction;
            if (!transaction.succeeded()) {
                logFailedRun(QStringLiteral("ConnectionImporter: no transaction could be begun; '%1' was not imported")
                                 .arg(file.fileName()));
                return;
            }
            TextLineReader reader(file, from);
            run.readAll(reader, from);
            const bool whole = !run.broken();
            if (!whole)
                manager->rollbackTransaction();
            // A refused COMMIT keeps nothing of the run either: no line is to blame then.
            stored = whole && transaction.commit();
        }
        reportedUpTo = qMax(reportedUpTo, run.stoppedAt);
        if (stored) {
            result.status = RunStatus::Done;
            result.count = run.count;
            result.stoppedAt = run.stoppedAt;
            result.lastLineLeft = run.lastLineLeft;
            return;
        }
        if (run.failedLineBegin < 0 || setAside.size() >= ConnectionImporter::MaxSetAsideLines)
            break;
        Logging::LogWarn(QStringLiteral("Connection: '") + run.failedLineText +
                         QStringLiteral("' could not be stored; it is set aside and the import is repeated "
                                        "without it"));
        setAside.insert(run.failedLineBegin);
        result.setAside.append({run.failedLineText, run.failedLineReason});
    }
    result.setAside.clear();
    logFailedImport(file);
}

// Whether the user is held elsewhere: by a box or dialog of the program, or by the start, whose splash screen shows
// until the window does.
bool userIsHeld()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return Seams::isUserAsked() || std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
               return window->isVisible() && qobject_cast<const QSplashScreen *>(window);
           });
}

void showSetAsideBox(const QString &message)
{
    if (userIsHeld()) {
        QTimer::singleShot(kTellAgainMs, QCoreApplication::instance(), [message] { showSetAsideBox(message); });
        return;
    }
    QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(true), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    // The lines and the database's words are no markup.
    box.setTextFormat(Qt::PlainText);
    Seams::execMessageBox(box);
}

// Tells the user of the lines that a run left out because the database refused them, each line once while the
// program runs. The box opens from the event loop once the run has ended: the run may be a timer's turn, which must
// not wait for the user.
void tellSetAside(const QList<std::pair<QString, QString>> &lines)
{
    static QSet<QString> told;
    QStringList untold;
    for (const auto &[text, reason] : lines) {
        if (told.contains(text))
            continue;
        told.insert(text);
        QString shown = text;
        shown.replace(QLatin1Char('\t'), QStringLiteral("  "));
        untold << QStringLiteral("%1\n%2.").arg(shown, reason);
    }
    // Programs without widgets (the workers, the benchmarks) have the log lines only.
    if (untold.isEmpty() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QString message =
        ConnectionImporter::tr("The database refused these lines of the connection log; they were not imported:\n\n%1")
            .arg(untold.join(QStringLiteral("\n\n")));
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [message] { showSetAsideBox(message); }, Qt::QueuedConnection);
}

// Imports the file from the byte offset `from` (0 or the end of a line that an earlier run read).
RunResult runImport(QFile &file, qint64 from, LastLine lastLine)
{
    RunResult result;
    result.stoppedAt = from;
    RYWaitCursor waitCursor;
    DBObjectManager *manager = DBObjectManager::current();
    // Committing or rolling back here would end the other operation's work half done (a tick can arrive while a
    // dialog of that operation waits for the user).
    if (manager->transactionDepth() > 0) {
        Logging::LogInfo(QStringLiteral("ConnectionImporter: another operation is storing; '%1' is imported later")
                             .arg(file.fileName()));
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Logging::LogError(QStringLiteral("Can't open file 'Connections.txt'"));
        result.status = RunStatus::Unreadable;
        return result;
    }

    manager->beginBulkWrite();
    // Whether the run read so much that the memory it held is worth giving back (a whole log, not a tick).
    const auto endBulkWrite = qScopeGuard([manager, &file, from]() {
        manager->endBulkWrite(file.pos() - from >= kReleaseMemoryAfterBytes);
    });
    qint64 storeFrom = from;
    qint64 reportedUpTo = from;
    if (!lookForNewLines(file, from, lastLine, result, &storeFrom, &reportedUpTo)) {
        logFailedImport(file);
        return result;
    }
    if (result.status != RunStatus::Done)
        storeNewLines(file, storeFrom, lastLine, reportedUpTo, result);
    tellSetAside(result.setAside);
    return result;
}

// The digest that tells whether the file still holds what it held before `offset`.
QByteArray prefixDigest(const QString &path, qint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < offset)
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(offset));
    hash.addData(file.read(qMin(offset, kDigestHeadBytes)));
    const qint64 tailFrom = qMax<qint64>(0, offset - kDigestTailBytes);
    if (!file.seek(tailFrom))
        return QByteArray();
    const QByteArray tail = file.read(offset - tailFrom);
    if (tail.size() != offset - tailFrom)
        return QByteArray();
    hash.addData(tail);
    return hash.result();
}

QString databaseIdentity()
{
    const QSqlDatabase &db = DBObjectManager::current()->getDB();
    return db.driverName() + QLatin1Char('|') + db.hostName() + QLatin1Char('|') + db.databaseName();
}

} // namespace

ConnectionImporter::ConnectionImporter(QObject *parent)
    : QObject(parent)
{
    initialize();
}

void ConnectionImporter::initialize()
{
    findLog(LastLine::Read);
}

int ConnectionImporter::findLog(LastLine lastLine)
{
    const QDir folder = AppSettings::getRelaymoAppDirectory();
    const QString wanted = gRelaymoConnectionLogName.toLower();
    for (const QFileInfo &entry : folder.entryInfoList()) {
        if (entry.fileName().toLower() != wanted)
            continue;
        logFilePath = entry.absoluteFilePath();
        lastModified = entry.lastModified();
        resumePoint = ResumePoint();
        int count = 0;
        if (!importLog(lastLine, &count))
            lastModified = QDateTime(); // read again at the next tick
        return count;
    }
    Logging::LogWarn(QStringLiteral("ConnectionImporter: 'Connections.txt' not found"));
    return 0;
}

bool ConnectionImporter::import()
{
    // A log that appears while the program runs is being written by the product.
    if (!QFile::exists(logFilePath))
        return findLog(LastLine::WaitForLineEnd) > 0;
    const QDateTime modified = QFileInfo(logFilePath).lastModified();
    int count = 0;
    if (modified > lastModified) {
        const QDateTime previous = lastModified;
        lastModified = modified;
        // A run that could not read the file or store its lines is tried again at the next tick, not only after
        // the product writes its next line.
        if (!importLog(LastLine::WaitForLineEnd, &count))
            lastModified = previous;
    } else if (lastLineLeft) {
        // Unchanged for a whole tick, the last line is complete although no line end follows it.
        importLog(LastLine::Read, &count);
    }
    return count > 0;
}

bool ConnectionImporter::importLog(LastLine lastLine, int *count)
{
    const qint64 from = canResume(resumePoint) ? resumePoint.offset : 0;
    QFile file(logFilePath);
    const RunResult result = runImport(file, from, lastLine);
    file.close();
    *count = result.count;
    if (result.status != RunStatus::Done)
        return false;
    resumePoint = resumePointAt(result.stoppedAt);
    lastLineLeft = result.lastLineLeft;
    return true;
}

bool ConnectionImporter::canResume(const ResumePoint &point) const
{
    if (point.offset <= 0 || point.digest.isEmpty())
        return false;
    if (point.minSeconds != AppSettings::getMinSecForConnectionImport() || point.database != databaseIdentity())
        return false;
    return prefixDigest(logFilePath, point.offset) == point.digest;
}

ConnectionImporter::ResumePoint ConnectionImporter::resumePointAt(qint64 offset) const
{
    ResumePoint point;
    point.offset = offset;
    point.digest = prefixDigest(logFilePath, offset);
    point.database = databaseIdentity();
    point.minSeconds = AppSettings::getMinSecForConnectionImport();
    return point;
}

int ConnectionImporter::importConnections(QFile &file)
{
    const RunResult result = runImport(file, 0, LastLine::Read);
    file.close();
    switch (result.status) {
    case RunStatus::Done:
        return result.count;
    case RunStatus::Unreadable:
        return ImportUnreadable;
    case RunStatus::Failed:
        break;
    }
    return ImportFailed;
}

double ConnectionImporter::calculatePrice(QDateTime start, QDateTime finish)
{
    return RelaymoConnection::priceFor(start, finish, RelaymoConnection::standardRate());
}

void ConnectionImporter::mergeConnections(RelaymoConnection *earlier, RelaymoConnection *later)
{
    mergeAtRate(earlier, later, RelaymoConnection::standardRate());
}

void ConnectionImporter::setLinesPerChunk(int lines)
{
    chunkLines = lines > 0 ? lines : kDefaultChunkLines;
}

int ConnectionImporter::linesPerChunk()
{
    return chunkLines;
}

QStringList ConnectionImporter::logLineCaptures(const QString &line)
{
    // Qt 4's engine: each group in turn takes the match that starts earliest and, of those, ends latest.
    static QRegExp pattern(kLinePattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (pattern.indexIn(line, 0) != 0)
        return {};
    QStringList groups;
    for (int group = 1; group <= 6; ++group)
        groups << pattern.cap(group);
    return groups;
}

bool ConnectionImporter::parseLine(const QString &line, LogLine &parsed)
{
    return parseProductLine(line, parsed) || parseLineWithPattern(line, parsed);
}

bool ConnectionImporter::parseLineWithPattern(const QString &line, LogLine &parsed)
{
    const QStringList groups = logLineCaptures(line);
    if (groups.isEmpty())
        return false;
    parsed.relaymoId = groups.at(0).trimmed();
    parsed.start = parseLogDateTime(groups.at(1).trimmed());
    parsed.finish = parseLogDateTime(groups.at(2).trimmed());
    parsed.user = groups.at(3).trimmed();
    parsed.guid = groups.at(5).trimmed();
    return true;
}

QDateTime ConnectionImporter::parseLogDateTime(QStringView text)
{
    // Read by hand: QDateTime::fromString with a format costs some 15 microseconds, twice for every line of a
    // log that each run reads whole. The result is the same for every text (see the tests).
    if (!hasLogTimeShape(text))
        return QDateTime();
    const auto number = [&text](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i)
            value = value * 10 + (text.at(i).unicode() - u'0');
        return value;
    };
    const QDate date(number(6, 4), number(3, 2), number(0, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QString ConnectionImporter::duplicateKeyText(const LogLine &line)
{
    QString text;
    text.reserve(line.relaymoId.size() + 38 + line.user.size());
    text += line.relaymoId;
    // The times as "yyyy-MM-ddTHH:mm:ss" without zone; a time that did not parse contributes nothing, as Qt 4's
    // toString of an invalid date-time did.
    SqlDateTime::appendSqlText(text, line.start);
    SqlDateTime::appendSqlText(text, line.finish);
    text += line.user;
    return text;
}

unsigned int ConnectionImporter::duplicateKey(const LogLine &line)
{
    return Qt4Compat::stringHash(duplicateKeyText(line));
}

QString ConnectionImporter::getLogFilePath() const
{
    return logFilePath;
}

QDateTime ConnectionImporter::getLastModified() const
{
    return lastModified;
}

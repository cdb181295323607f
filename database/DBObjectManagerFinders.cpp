// The finders: the read operations that turn rows into stored records for the rest of the program.
// Every record handed out is a new heap object owned by the caller; nothing is cached.

#include "DBObjectManager.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QTime>

#include "Currency.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "Relaymo.h"
#include "RelaymoConnection.h"
#include "RelaymoMode.h"
#include "RelaymoQuality.h"
#include "SqlDateTime.h"

namespace
{

const QString kTag = QStringLiteral("DBObjectManager");

// Loads a new record from the row the query stands on.
template <typename Record>
Record *loadRecord(const QSqlQuery &query)
{
    auto *record = new Record();
    record->Load(query);
    return record;
}

// ok (if given) tells "no such row" (true) from a look-up that failed (false).
template <typename Record>
Record *firstRecord(QSqlQuery &query, bool *ok = nullptr)
{
    Record *found = nullptr;
    bool ran = DBObjectManager::ExecQueryAndRetry(query, kTag);
    if (ran && query.next())
        found = loadRecord<Record>(query);
    else if (ran)
        ran = DBObjectManager::CheckRowsRead(query, kTag);
    if (ok)
        *ok = ran;
    return found;
}

template <typename Record>
QList<Record *> allRecords(QSqlQuery &query)
{
    QList<Record *> records;
    if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
        return records;
    while (query.next())
        records.append(loadRecord<Record>(query));
    DBObjectManager::CheckRowsRead(query, kTag);
    return records;
}

// Connections come by the thousand: the row's record, with its column names, is made once and takes
// each row's values in turn, instead of a new one per row.
template <>
QList<RelaymoConnection *> allRecords<RelaymoConnection>(QSqlQuery &query)
{
    QList<RelaymoConnection *> records;
    // Read once, front to back: a cached result would keep every row besides.
    query.setForwardOnly(true);
    if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
        return records;
    QSqlRecord row;
    bool shaped = false;
    while (query.next()) {
        if (!shaped) {
            row = query.record();
            shaped = true;
        } else {
            for (int i = 0; i < row.count(); ++i)
                row.setValue(i, query.value(i));
        }
        auto *connection = new RelaymoConnection();
        connection->Load(row);
        records.append(connection);
    }
    DBObjectManager::CheckRowsRead(query, kTag);
    return records;
}

bool hasRow(QSqlQuery &query)
{
    return DBObjectManager::ExecQueryAndRetry(query, kTag) && query.next();
}

// Partners are built only after their rows have been read and the query released: building one runs
// statements of its own (its address record and its remote-desktop settings).
QList<Partner *> partnersFrom(QSqlQuery &query, bool *ok = nullptr)
{
    QList<Partner *> partners;
    const bool ran = DBObjectManager::ExecQueryAndRetry(query, kTag);
    if (ok)
        *ok = ran;
    if (!ran)
        return partners;
    QList<QSqlRecord> records;
    const bool whole = DBObjectManager::GetRecordsFromQuery(records, query);
    if (ok)
        *ok = whole;
    DBObjectManager::AppendRecordsToPartnerList(records, partners);
    return partners;
}

// The first partner of the rows; those built from further rows are freed.
Partner *firstPartnerFrom(QSqlQuery &query, bool *ok = nullptr)
{
    QList<Partner *> partners = partnersFrom(query, ok);
    if (partners.isEmpty())
        return nullptr;
    Partner *first = partners.takeFirst();
    qDeleteAll(partners);
    return first;
}

} // namespace

bool DBObjectManager::containsConnection(unsigned int hash)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT ID FROM RelaymoConnection WHERE Hash=:hash"));
    query.bindValue(QStringLiteral(":hash"), QVariant(static_cast<uint>(hash)));
    return hasRow(query);
}

int DBObjectManager::getRelaymoIDByAddress(const QString &address)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT ID FROM Relaymo WHERE Address=:addr"));
    query.bindValue(QStringLiteral(":addr"), address);
    if (!hasRow(query))
        return -1;
    return query.value(0).toInt();
}

Relaymo *DBObjectManager::getRelaymoByPartner(int partnerId)
{
    if (partnerId > 0) {
        QSqlQuery query = getNewQuery();
        query.prepare(QStringLiteral("SELECT * FROM Relaymo WHERE Partner_ID=:id"));
        query.bindValue(QStringLiteral(":id"), partnerId);
        if (Relaymo *found = firstRecord<Relaymo>(query))
            return found;
    }
    return new Relaymo();
}

RelaymoConnection *DBObjectManager::getRelaymoConnectionMerge(const QString &address, const QDateTime &start,
                                                              const QDateTime &finish)
{
    // Of connections that end at the same latest time, the one stored first: the import's own cache picks the same.
    const QString conditions = QStringLiteral(
        "FROM RelaymoConnection, Relaymo WHERE RelaymoConnection.Relaymo_ID = Relaymo.ID AND "
        "RelaymoConnection.IsDeleted=0 AND RelaymoConnection.Finish > :start AND RelaymoConnection.Finish < :finish "
        "AND Relaymo.Address = :addr ORDER BY RelaymoConnection.Finish DESC, RelaymoConnection.ID ASC ");
    // SQL Server knows no LIMIT, SQLite no TOP.
    const QString statement =
        dbType == 1 ? QStringLiteral("SELECT TOP 1 RelaymoConnection.* ") + conditions
                    : QStringLiteral("SELECT RelaymoConnection.* ") + conditions + QStringLiteral("LIMIT 1 ");
    QSqlQuery query = getNewQuery();
    query.prepare(statement);
    query.bindValue(QStringLiteral(":start"), SqlDateTime::bindValue(start));
    query.bindValue(QStringLiteral(":finish"), SqlDateTime::bindValue(finish));
    query.bindValue(QStringLiteral(":addr"), address);
    return firstRecord<RelaymoConnection>(query);
}

RelaymoConnection *DBObjectManager::getRelaymoConnectionByID(int id, bool *ok)
{
    // An import looks up every connection it merges into: inside its transaction the statement is prepared once.
    std::optional<QSqlQuery> own;
    QSqlQuery &query =
        preparedQuery(QStringLiteral("SELECT * FROM RelaymoConnection WHERE ID=:id AND IsDeleted=0"), own);
    query.bindValue(QStringLiteral(":id"), id);
    RelaymoConnection *found = firstRecord<RelaymoConnection>(query, ok);
    query.finish();
    return found;
}

QList<RelaymoConnection *> DBObjectManager::getRelaymoConnectionsByPartner(Partner *partner, const QDate &from,
                                                                           const QDate &to)
{
    // Connection times are stored in UTC: the local day bounds are turned into UTC, so that a day on
    // which daylight-saving time begins or ends still covers exactly its 23 or 25 hours.
    const QDateTime lower = QDateTime(from, QTime(0, 0, 0, 0), Qt::LocalTime).toUTC();
    const QDateTime upper = QDateTime(to, QTime(23, 59, 59, 999), Qt::LocalTime).toUTC();
    const int relaymoId = partner->addressRecord ? partner->addressRecord->ID : -1;

    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral(
        "SELECT RelaymoConnection.* , Relaymo.Address as Address , Partner.Name as Partner FROM RelaymoConnection, "
        "Relaymo, Partner WHERE RelaymoConnection.Relaymo_ID = Relaymo.ID AND Partner.ID = Relaymo.Partner_ID AND "
        "RelaymoConnection.IsDeleted=0 AND RelaymoConnection.Relaymo_ID=:ryID AND RelaymoConnection.Start >= :start "
        "AND RelaymoConnection.Start <= :finish"));
    query.bindValue(QStringLiteral(":ryID"), relaymoId);
    query.bindValue(QStringLiteral(":start"), SqlDateTime::bindValue(lower));
    query.bindValue(QStringLiteral(":finish"), SqlDateTime::bindValue(upper));
    return allRecords<RelaymoConnection>(query);
}

QList<RelaymoConnection *> DBObjectManager::getRelaymoConnectionsByPartners(const QList<Partner *> &partners,
                                                                            const QDate &from, const QDate &to)
{
    const QDateTime lower = QDateTime(from, QTime(0, 0, 0, 0), Qt::LocalTime).toUTC();
    const QDateTime upper = QDateTime(to, QTime(23, 59, 59, 999), Qt::LocalTime).toUTC();
    QStringList ids;
    for (const Partner *partner : partners) {
        if (partner && partner->addressRecord && partner->addressRecord->ID > 0)
            ids << QString::number(partner->addressRecord->ID);
    }
    QList<RelaymoConnection *> connections;
    const qsizetype chunk = 500;
    for (qsizetype first = 0; first < ids.size(); first += chunk) {
        // The keys are integers of our own rows, written into the statement as numbers.
        QSqlQuery query = getNewQuery();
        query.prepare(QStringLiteral(
                          "SELECT RelaymoConnection.* , Relaymo.Address as Address , Partner.Name as Partner FROM "
                          "RelaymoConnection, Relaymo, Partner WHERE RelaymoConnection.Relaymo_ID = Relaymo.ID AND "
                          "Partner.ID = Relaymo.Partner_ID AND RelaymoConnection.IsDeleted=0 AND "
                          "RelaymoConnection.Relaymo_ID IN (%1) AND RelaymoConnection.Start >= :start AND "
                          "RelaymoConnection.Start <= :finish")
                          .arg(ids.mid(first, chunk).join(QLatin1Char(','))));
        query.bindValue(QStringLiteral(":start"), SqlDateTime::bindValue(lower));
        query.bindValue(QStringLiteral(":finish"), SqlDateTime::bindValue(upper));
        connections += allRecords<RelaymoConnection>(query);
    }
    return connections;
}

QList<RelaymoConnection *> DBObjectManager::getAllRelaymoConnections()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM RelaymoConnection"));
    return allRecords<RelaymoConnection>(query);
}

QList<RelaymoConnection *> DBObjectManager::getRelaymoConnectionsByWindowsUser(const QString &, const QDate &,
                                                                               const QDate &)
{
    return {};
}

QList<RelaymoMode *> DBObjectManager::getRelaymoMode()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM RelaymoMode"));
    return allRecords<RelaymoMode>(query);
}

QList<RelaymoQuality *> DBObjectManager::getRelaymoQuality()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM RelaymoQuality"));
    return allRecords<RelaymoQuality>(query);
}

bool DBObjectManager::containsCurrency(const QString &value)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT ID FROM Currency WHERE Value=:value"));
    query.bindValue(QStringLiteral(":value"), value);
    return hasRow(query);
}

Currency *DBObjectManager::getCurrencyByID(int id)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Currency WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    return firstRecord<Currency>(query);
}

QList<Currency *> DBObjectManager::getAllCurrency()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Currency "));
    return allRecords<Currency>(query);
}

QList<PartnerGroup *> DBObjectManager::getPartnerGroupsWithoutParent()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral(
        "SELECT * FROM PartnerGroup WHERE IsDeleted=0 AND ( ParentGroup_ID IS NULL OR ParentGroup_ID <= 0 )"));
    return allRecords<PartnerGroup>(query);
}

PartnerGroup *DBObjectManager::getPartnerGroupByIDIgnoreDeleted(int id)
{
    if (id <= 0)
        return nullptr;
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM PartnerGroup WHERE ID=:id "));
    query.bindValue(QStringLiteral(":id"), id);
    return firstRecord<PartnerGroup>(query);
}

PartnerGroup *DBObjectManager::getPartnerGroupByID(int id)
{
    if (id <= 0)
        return nullptr;
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM PartnerGroup WHERE ID=:id AND IsDeleted = 0 "));
    query.bindValue(QStringLiteral(":id"), id);
    return firstRecord<PartnerGroup>(query);
}

Partner *DBObjectManager::getPartnerByID(int id, SQLFlags flags)
{
    if (id <= 0)
        return nullptr;
    QSqlQuery query = getNewQuery();
    query.prepare(flags == ExcludeDeleted ? QStringLiteral("SELECT * FROM Partner WHERE ID=:id AND IsDeleted=0")
                                          : QStringLiteral("SELECT * FROM Partner WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    return firstPartnerFrom(query);
}

Partner *DBObjectManager::getPartnerByRelaymoAddress(const QString &address, int excludedPartnerId, SQLFlags flags,
                                                     bool *ok)
{
    QString statement = QStringLiteral("SELECT Partner.* FROM Partner INNER JOIN Relaymo ON Partner.ID = "
                                       "Relaymo.Partner_ID WHERE Relaymo.Address = :id ");
    if (excludedPartnerId != -1)
        statement += QStringLiteral("AND Partner.ID <> :current ");
    if (flags == ExcludeDeleted)
        statement += QStringLiteral("AND IsDeleted = 0");
    QSqlQuery query = getNewQuery();
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), address);
    if (excludedPartnerId != -1)
        query.bindValue(QStringLiteral(":current"), excludedPartnerId);
    return firstPartnerFrom(query, ok);
}

QList<Partner *> DBObjectManager::getFavoritePartner()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Partner WHERE IsFavorite=1 AND IsDeleted = 0 ORDER BY Name ASC"));
    return partnersFrom(query);
}

QList<QPair<int, QString>> DBObjectManager::getFavoriteNames()
{
    QList<QPair<int, QString>> names;
    QSqlQuery query = getNewQuery();
    // A partner's address record is its first by key, as its own statement finds it; further rows are passed over.
    query.prepare(QStringLiteral(
        "SELECT Partner.ID, Partner.Name, Relaymo.Address FROM Partner LEFT JOIN Relaymo ON Relaymo.Partner_ID = "
        "Partner.ID WHERE Partner.IsFavorite=1 AND Partner.IsDeleted = 0 ORDER BY Partner.Name ASC, Partner.ID ASC, "
        "Relaymo.ID ASC"));
    if (!ExecQueryAndRetry(query, kTag))
        return names;
    int previous = 0;
    while (query.next()) {
        const int id = query.value(0).toInt();
        if (id == previous)
            continue;
        previous = id;
        names.append({id, Partner::intelliName(query.value(1).toString(), query.value(2).toString())});
    }
    CheckRowsRead(query, kTag);
    return names;
}

QList<Partner *> DBObjectManager::getPartnerWithoutGroup()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral(
        "SELECT * FROM Partner WHERE IsDeleted=0 AND ( PartnerGroup_ID IS NULL OR PartnerGroup_ID <= 0 ) AND "
        "( Name IS NOT NULL AND NAME <> '' ) ORDER BY Name ASC"));
    return partnersFrom(query);
}

QList<Partner *> DBObjectManager::getUnknownPartner()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral(
        "SELECT Partner.* FROM Partner INNER JOIN Relaymo ON Partner.ID = Relaymo.Partner_ID WHERE IsDeleted=0 AND "
        "( PartnerGroup_ID IS NULL OR PartnerGroup_ID <= 0 ) AND ( Name IS NULL OR NAME='' ) ORDER BY "
        "Relaymo.Address ASC"));
    return partnersFrom(query);
}

QList<Partner *> DBObjectManager::getAllPartner()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Partner WHERE IsDeleted=0 ORDER BY Name"));
    return partnersFrom(query);
}

QList<Partner *> DBObjectManager::getPartnersOutsideGroups(const QSet<int> &groupIds)
{
    QStringList ids;
    {
        QSqlQuery query = getNewQuery();
        query.prepare(
            QStringLiteral("SELECT ID, PartnerGroup_ID FROM Partner WHERE IsDeleted=0 AND PartnerGroup_ID > 0"));
        if (!ExecQueryAndRetry(query, kTag))
            return {};
        while (query.next()) {
            if (!groupIds.contains(query.value(1).toInt()))
                ids << QString::number(query.value(0).toInt());
        }
        CheckRowsRead(query, kTag);
    }
    QList<Partner *> partners;
    const qsizetype chunk = 500;
    for (qsizetype first = 0; first < ids.size(); first += chunk) {
        // The keys are integers of our own rows, written into the statement as numbers.
        QSqlQuery query = getNewQuery();
        query.prepare(QStringLiteral("SELECT * FROM Partner WHERE IsDeleted=0 AND ID IN (%1) ORDER BY Name ASC")
                          .arg(ids.mid(first, chunk).join(QLatin1Char(','))));
        partners += partnersFrom(query);
    }
    return partners;
}

bool DBObjectManager::GetRecordsFromQuery(QList<QSqlRecord> &records, QSqlQuery &query)
{
    while (query.next())
        records.append(query.record());
    const bool whole = CheckRowsRead(query, kTag);
    // Releases the statement, so that the statements run while the records are turned into partners
    // find no reader still open on the table.
    query.clear();
    return whole;
}

namespace
{
// The rows of a table that belong to the given partners, read in a few statements instead of one per
// partner; each partner takes the first of its rows. The keys are integers of our own rows, written
// into the statement as numbers.
template <typename Apply>
void loadRowsOfPartners(const QString &columns, const QString &table, const QHash<int, Partner *> &partners,
                        Apply apply)
{
    const QList<int> ids = partners.keys();
    const int chunk = 500;
    QSet<int> done;
    for (qsizetype first = 0; first < ids.size(); first += chunk) {
        QStringList numbers;
        for (qsizetype i = first; i < qMin(first + chunk, ids.size()); ++i)
            numbers << QString::number(ids.at(i));
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE Partner_ID IN (%3)")
                          .arg(columns, table, numbers.join(QLatin1Char(','))));
        if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
            continue;
        while (query.next()) {
            const int partnerId = query.value(QStringLiteral("Partner_ID")).toInt();
            if (done.contains(partnerId))
                continue;
            done.insert(partnerId);
            apply(partners.value(partnerId), query);
        }
        DBObjectManager::CheckRowsRead(query, kTag);
    }
}
} // namespace

// What a whole tree is built from, read at the start of a preload. Each record is handed out once, to the
// finder that asks for it first; what nobody took is freed at the end.
struct DBObjectManager::PartnerPreload
{
    // The first address record and remote-desktop row of each partner (the first by key, as a
    // partner's own statement finds it), by Partner_ID.
    QHash<int, Relaymo *> addresses;
    QHash<int, sRDPData> remoteDesktops;
    bool addressesRead = false;
    // Live groups by parent (0 for none) and live partners of a group, by its key.
    QHash<int, QList<PartnerGroup *>> childGroups;
    QHash<int, QList<Partner *>> groupPartners;
    bool treeRead = false;
    QSet<int> childGroupsTaken;
    QSet<int> groupPartnersTaken;

    ~PartnerPreload()
    {
        qDeleteAll(addresses);
        for (const QList<PartnerGroup *> &groups : std::as_const(childGroups))
            qDeleteAll(groups);
        for (const QList<Partner *> &partners : std::as_const(groupPartners))
            qDeleteAll(partners);
    }

    // Gives the partner its preloaded address record and remote-desktop row; false when there is no
    // address record for it here (a partner written after the read, or one handed out already).
    bool equip(Partner *partner)
    {
        Relaymo *address = addresses.take(partner->ID);
        if (!address)
            return false;
        partner->setAddressRecord(address);
        const auto remoteDesktop = remoteDesktops.constFind(partner->ID);
        if (remoteDesktop != remoteDesktops.constEnd())
            partner->rdpData = remoteDesktop.value();
        return true;
    }
};

namespace
{
bool runPreloadStatement(QSqlQuery &query, const QString &statement)
{
    // Read forward only: the rows are read once, and a cached result would keep every one of them.
    query.setForwardOnly(true);
    query.prepare(statement);
    return DBObjectManager::ExecQueryAndRetry(query, kTag);
}
} // namespace

void DBObjectManager::beginPartnerPreload()
{
    if (partnerPreloads++ > 0)
        return;
    auto loaded = std::make_shared<PartnerPreload>();

    // Groups and partners first: an address record written after them is read with the partner.
    QSqlQuery groups = getNewQuery();
    bool treeRead = runPreloadStatement(groups, QStringLiteral("SELECT ") + PartnerGroup::columnList() +
                                                    QStringLiteral(" FROM PartnerGroup WHERE IsDeleted = 0"));
    while (treeRead && groups.next()) {
        auto *group = new PartnerGroup();
        group->loadValues(groups);
        loaded->childGroups[qMax(group->ParentGroup_ID, 0)].append(group);
    }
    treeRead = treeRead && CheckRowsRead(groups, kTag);
    groups.clear();
    QList<Partner *> partners;
    QSqlQuery partnerRows = getNewQuery();
    // All live partners in one pass over the table: those without a group are read by their own finders.
    treeRead = treeRead && runPreloadStatement(partnerRows, QStringLiteral("SELECT ") + Partner::rowColumnList() +
                                                               QStringLiteral(" FROM Partner WHERE IsDeleted = 0"));
    const int groupColumn =
        int(Partner::rowColumnList().split(QStringLiteral(", ")).indexOf(QStringLiteral("PartnerGroup_ID")));
    while (treeRead && partnerRows.next()) {
        if (partnerRows.value(groupColumn).toInt() <= 0)
            continue;
        auto *partner = new Partner();
        partner->loadRowValues(partnerRows);
        partners.append(partner);
    }
    treeRead = treeRead && CheckRowsRead(partnerRows, kTag);
    partnerRows.clear();

    // Rows come in the order of their keys; a partner's first is the one its own statement would find.
    QSqlQuery addresses = getNewQuery();
    bool addressesRead = runPreloadStatement(
        addresses, QStringLiteral("SELECT ") + Relaymo::columnList() + QStringLiteral(" FROM Relaymo"));
    while (addressesRead && addresses.next()) {
        const int partnerId = addresses.value(4).toInt();
        if (partnerId <= 0 || loaded->addresses.contains(partnerId))
            continue;
        auto *address = new Relaymo();
        address->loadValues(addresses);
        loaded->addresses.insert(partnerId, address);
    }
    QSqlQuery remoteDesktops = getNewQuery();
    addressesRead = addressesRead && CheckRowsRead(addresses, kTag) &&
                    runPreloadStatement(remoteDesktops, QStringLiteral("SELECT ") + Partner::rdpColumnList() +
                                                            QStringLiteral(" FROM RemoteDesktop"));
    Partner reader;
    while (addressesRead && remoteDesktops.next()) {
        const int partnerId = remoteDesktops.value(2).toInt();
        if (partnerId <= 0 || loaded->remoteDesktops.contains(partnerId))
            continue;
        reader.loadRdpValues(remoteDesktops);
        loaded->remoteDesktops.insert(partnerId, std::move(reader.rdpData));
    }
    addressesRead = addressesRead && CheckRowsRead(remoteDesktops, kTag);
    addresses.clear();
    remoteDesktops.clear();
    if (!addressesRead) {
        qDeleteAll(loaded->addresses);
        loaded->addresses.clear();
        loaded->remoteDesktops.clear();
    }
    loaded->addressesRead = addressesRead;

    if (treeRead) {
        for (Partner *partner : std::as_const(partners))
            loaded->groupPartners[partner->PartnerGroup_ID].append(partner);
        partners.clear();
    }
    loaded->treeRead = treeRead;
    if (!treeRead) {
        for (const QList<PartnerGroup *> &unused : std::as_const(loaded->childGroups))
            qDeleteAll(unused);
        loaded->childGroups.clear();
    }
    qDeleteAll(partners);
    preload = loaded;

    // The partners of the groups are complete once they have their rows.
    if (treeRead) {
        QList<Partner *> unequipped;
        for (const QList<Partner *> &inGroup : std::as_const(preload->groupPartners)) {
            for (Partner *partner : inGroup) {
                if (!addressesRead || !preload->equip(partner))
                    unequipped.append(partner);
            }
        }
        completePartners(unequipped);
    }
}

void DBObjectManager::endPartnerPreload()
{
    if (partnerPreloads == 0 || --partnerPreloads > 0)
        return;
    preload.reset();
}

QList<PartnerGroup *> DBObjectManager::takePreloadedChildGroups(int parentId, bool *preloaded)
{
    const int key = qMax(parentId, 0);
    *preloaded = preload && preload->treeRead && !preload->childGroupsTaken.contains(key);
    if (!*preloaded)
        return {};
    preload->childGroupsTaken.insert(key);
    return preload->childGroups.take(key);
}

QList<Partner *> DBObjectManager::takePreloadedGroupPartners(int groupId, bool *preloaded)
{
    *preloaded = groupId > 0 && preload && preload->treeRead && !preload->groupPartnersTaken.contains(groupId);
    if (!*preloaded)
        return {};
    preload->groupPartnersTaken.insert(groupId);
    return preload->groupPartners.take(groupId);
}

void DBObjectManager::completePartners(const QList<Partner *> &partners)
{
    QHash<int, Partner *> built;
    for (Partner *partner : partners) {
        if (partner->ID > 0)
            built.insert(partner->ID, partner);
    }
    loadRowsOfPartners(QStringLiteral("*"), QStringLiteral("Relaymo"), built, [](Partner *partner, QSqlQuery &query) {
        auto *address = new Relaymo();
        address->Load(query);
        partner->setAddressRecord(address);
    });
    loadRowsOfPartners(Partner::rdpColumnList(), QStringLiteral("RemoteDesktop"), built,
                       [](Partner *partner, QSqlQuery &query) { partner->loadRdpRecord(query.record()); });
    // A partner without an address record gets an empty new one, as a single load gives it.
    for (Partner *partner : partners) {
        if (!partner->addressRecord)
            partner->setAddressRecord(new Relaymo());
    }
}

void DBObjectManager::AppendRecordsToPartnerList(QList<QSqlRecord> &records, QList<Partner *> &partners)
{
    DBObjectManager *manager = current();
    PartnerPreload *loaded = manager->preload && manager->preload->addressesRead ? manager->preload.get() : nullptr;
    QList<Partner *> unequipped;
    for (const QSqlRecord &record : records) {
        auto *partner = new Partner();
        partner->loadRow(record);
        partners.append(partner);
        // A partner written by another user after the preload is read like any other.
        if (!loaded || partner->ID <= 0 || !loaded->equip(partner))
            unequipped.append(partner);
    }
    manager->completePartners(unequipped);
}

/*
 * Loads and stores a partner as three rows: its own, its remote-desktop settings and its address
 * record. One table pairs each remote-desktop column with a struct member, and the statements, the
 * binding and the loading are all derived from it. Loading passes a small reader, by column name
 * or by position, to shared loaders, so single records and bulk queries fill the members the same
 * way. Storing first looks for another partner with the same address, then writes the three rows
 * in one transaction, the partner's row first because the other two need its key. A key of 0 marks
 * a row still to be inserted, so a failed store puts the earlier keys back. Custom fields bypass
 * all this and go straight to their own table.
 */
#include "Partner.h"

#include <optional>

#include <iterator>
#include <memory>
#include <variant>

#include <QSqlRecord>
#include <QStringList>

#include "ChangeLog.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "Logging.h"
#include "RYTreeWidgetItem.h"
#include "RecordColumns.h"
#include "RecordTrace.h"
#include "Relaymo.h"
#include "SqlDateTime.h"

namespace
{
const QString kTag = QStringLiteral("Partner");

// Every RemoteDesktop column is NOT NULL, and a null QString would bind SQL NULL.
QString notNull(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

using RdpMember = std::variant<bool sRDPData::*, int sRDPData::*, QString sRDPData::*, StoredPassword sRDPData::*>;

// One entry drives everything done with a column: the name gives the SQL column and the
// placeholder, and the type of the member pointer held in the variant decides how the value is
// bound and read back. A member of a type outside the variant needs a new branch in both
// bindRdpMembers and loadRdpMembers.
struct RdpColumn
{
    const char *name;
    RdpMember member;
};

// The columns of table RemoteDesktop after UniqueID, in table order, but Partner_ID. Each is bound to the
// placeholder of its lower-case name.
const RdpColumn kRdpColumns[] = {
    {"mainUseRDP", &sRDPData::mainUseRDP},
    {"mainUseConsole", &sRDPData::mainUseConsole},
    {"mainComputer", &sRDPData::mainComputer},
    {"mainUser", &sRDPData::mainUser},
    {"mainPassword", &sRDPData::mainPassword},
    {"mainDomain", &sRDPData::mainDomain},
    {"dispRes", &sRDPData::dispRes},
    {"dispPosX", &sRDPData::dispPosX},
    {"dispPosY", &sRDPData::dispPosY},
    {"dispWidth", &sRDPData::dispWidth},
    {"dispHeight", &sRDPData::dispHeight},
    {"dispColors", &sRDPData::dispColors},
    {"dispFullscreen", &sRDPData::dispFullscreen},
    {"dispCBar", &sRDPData::dispCBar},
    {"dispSmartSizing", &sRDPData::dispSmartSizing},
    {"dispRYMAutoSize", &sRDPData::dispRYMAutoSize},
    {"resAudio", &sRDPData::resAudio},
    {"resKeyboard", &sRDPData::resKeyboard},
    {"resPrinter", &sRDPData::resPrinter},
    {"resClipboard", &sRDPData::resClipboard},
    {"resSmartCards", &sRDPData::resSmartCards},
    {"resCOM", &sRDPData::resCOM},
    {"resPoS", &sRDPData::resPoS},
    {"resDrives", &sRDPData::resDrives},
    {"resPnP", &sRDPData::resPnP},
    {"programFile", &sRDPData::programFile},
    {"programPath", &sRDPData::programPath},
    {"expWallpaper", &sRDPData::expWallpaper},
    {"expFonts", &sRDPData::expFonts},
    {"expAero", &sRDPData::expAero},
    {"expWinMoveDraw", &sRDPData::expWinMoveDraw},
    {"expAnimate", &sRDPData::expAnimate},
    {"expThemes", &sRDPData::expThemes},
    {"expBitmapCache", &sRDPData::expBitmapCache},
    {"expReconnect", &sRDPData::expReconnect},
    {"advAuthenticationLevel", &sRDPData::advAuthenticationLevel},
    {"advTSGProfileUsageMethod", &sRDPData::advTSGProfileUsageMethod},
    {"advTSGUsageMethod", &sRDPData::advTSGUsageMethod},
    {"advTSGCredentialsSource", &sRDPData::advTSGCredentialsSource},
    {"advTSGServerName", &sRDPData::advTSGServerName},
};

// Tells the password by the type of its member, not by its name, so any further StoredPassword
// column would also be skipped by the generic binding and loading and would need handling of its
// own.
bool isPassword(const RdpColumn &column)
{
    return std::holds_alternative<StoredPassword sRDPData::*>(column.member);
}

QString columnName(const RdpColumn &column)
{
    return QString::fromLatin1(column.name);
}

// For example, mainUseRDP becomes ":mainuserdp". Code that binds a column by hand, as
// storeRemoteDesktop does with ":mainpassword", must use this lower-case form.
QString placeholder(const RdpColumn &column)
{
    return QLatin1Char(':') + columnName(column).toLower();
}

// Applies part to each column in table order and joins the results with commas. Because the order
// is the same on every call, the column list and the placeholder list of the insert line up entry
// by entry.
QString joinedRdpColumns(QString (*part)(const RdpColumn &))
{
    QStringList parts;
    for (const RdpColumn &rdpColumn : kRdpColumns)
        parts << part(rdpColumn);
    return parts.join(QStringLiteral(", "));
}

// Gives one SET item of the update, such as "dispRes=:dispres".
QString assignment(const RdpColumn &column)
{
    return columnName(column) + QLatin1Char('=') + placeholder(column);
}

const QString &rdpSelectStatement()
{
    // Assembled on the first call and kept, since the column table never changes while the program
    // runs.
    static const QString statement =
        QStringLiteral("SELECT ") + Partner::rdpColumnList() + QStringLiteral(" FROM RemoteDesktop WHERE Partner_ID=:id");
    return statement;
}

// The row is found by its partner, not by its own key.
const QString &rdpUpdateStatement()
{
    static const QString statement = QStringLiteral("UPDATE RemoteDesktop SET ") + joinedRdpColumns(assignment) +
                                     QStringLiteral(" WHERE Partner_ID=:id");
    return statement;
}

const QString &rdpInsertStatement()
{
    // The two fixed columns stand first in both lists, so :uuid and :id match UniqueID and
    // Partner_ID before the generated parts begin. ID is left out because the database assigns it;
    // it is read back after the insert.
    static const QString statement = QStringLiteral("INSERT INTO RemoteDesktop (UniqueID, Partner_ID, ") +
                                     joinedRdpColumns(columnName) + QStringLiteral(") VALUES (:uuid, :id, ") +
                                     joinedRdpColumns(placeholder) + QLatin1Char(')');
    return statement;
}

// Binds every member but the password, whose column holds cipher text.
void bindRdpMembers(QSqlQuery &query, const sRDPData &data)
{
    for (const RdpColumn &rdpColumn : kRdpColumns) {
        if (isPassword(rdpColumn))
            continue;
        const QString name = placeholder(rdpColumn);
        // get_if returns a pointer to the stored member pointer, or null for another type. In
        // data.**flag the second star dereferences that pointer and ".*" then applies the member
        // pointer to data.
        if (const auto *flag = std::get_if<bool sRDPData::*>(&rdpColumn.member))
            query.bindValue(name, data.**flag ? 1 : 0);
        else if (const auto *number = std::get_if<int sRDPData::*>(&rdpColumn.member))
            query.bindValue(name, data.**number);
        else if (const auto *text = std::get_if<QString sRDPData::*>(&rdpColumn.member))
            query.bindValue(name, notNull(data.**text));
    }
}

// The members' columns follow ID, UniqueID and Partner_ID in the statements of rdpColumnList; valueAt gives
// the value of a column by its position there and its name.
template <typename ValueAt>
void loadRdpMembers(const ValueAt &valueAt, sRDPData &data)
{
    int position = 3;
    for (const RdpColumn &rdpColumn : kRdpColumns) {
        // The position advances before the password is skipped, because the password still
        // occupies its place in the row. mainUser is read at 6, mainPassword holds 7 and
        // mainDomain is read at 8; advancing after the skip would shift every later column by one.
        const int index = position++;
        if (isPassword(rdpColumn))
            continue;
        const QVariant value = valueAt(index, rdpColumn.name);
        if (const auto *flag = std::get_if<bool sRDPData::*>(&rdpColumn.member))
            data.**flag = value.toBool();
        else if (const auto *number = std::get_if<int sRDPData::*>(&rdpColumn.member))
            data.**number = value.toInt();
        else if (const auto *text = std::get_if<QString sRDPData::*>(&rdpColumn.member))
            data.**text = notNull(value.toString());
    }
}

// The position of the password among the columns of rdpColumnList.
int rdpPasswordPosition()
{
    // Counts from 3 for the same three leading columns as loadRdpMembers. Four entries precede
    // mainPassword, so the result is 7.
    int position = 3;
    for (const RdpColumn &rdpColumn : kRdpColumns) {
        if (isPassword(rdpColumn))
            return position;
        ++position;
    }
    return -1;
}

// The columns of a partner's own row, in the order of Partner::rowColumnList.
const char *const kPartnerColumns[] = {"ID",   "UniqueID",  "DateModified", "Name",
                                       "Notes", "IsDeleted", "IsFavorite",   "PartnerGroup_ID"};

// Fills the partner's own members through valueAt, which receives both the position and the name
// of a column and uses whichever suits its source. The address record and the remote-desktop
// settings are not touched.
template <typename ValueAt>
void loadPartnerRow(const ValueAt &valueAt, Partner &partner)
{
    int position = 0;
    // Each call moves on by one column, so the assignments below must stay in the order of
    // kPartnerColumns. Swapping two of them, or adding one in only one of the two places, would
    // put values into the wrong members.
    const auto next = [&] {
        const int index = position++;
        return valueAt(index, kPartnerColumns[index]);
    };
    partner.ID = next().toInt();
    partner.UniqueID = QUuid::fromString(next().toString());
    partner.DateModified = SqlDateTime::fromSqlValue(next(), Qt::LocalTime);
    partner.Name = next().toString();
    partner.Notes = next().toString();
    partner.IsDeleted = next().toBool();
    partner.IsFavorite = next().toBool();
    partner.PartnerGroup_ID = next().toInt();
}

// A record's values by column name; one of exactly the listed columns is read by position.
auto byNameOrPosition(const QSqlRecord &record, int columns)
{
    // The column count is the only test. A record with this many columns must therefore hold them
    // in the order of rdpColumnList; any other count is looked up by name.
    const bool positional = record.count() == columns;
    // The record is captured by reference, so the returned reader must not outlive it.
    return [&record, positional](int position, const char *name) {
        return positional ? record.value(position) : columnValue(record, QString::fromLatin1(name));
    };
}

auto byPosition(const QSqlQuery &query)
{
    // The query is captured by reference and must already stand on a row, since the reader never
    // calls next. The name is ignored, which makes the order of the selected columns binding.
    return [&query](int position, const char *) { return query.value(position); };
}

// Handed to StoredPassword::fromColumn together with the partner's key, so that the message can
// name the partner. It logs the key but none of the stored text.
void reportUnreadableRdpPassword(int partnerId)
{
    Logging::LogError(QStringLiteral("Partner: the stored remote-desktop password of partner %1 cannot be "
                                     "read; it is kept until a new one is entered")
                          .arg(partnerId));
}
// The whole row of rdpColumnList.
template <typename ValueAt>
void loadRdpRow(const ValueAt &valueAt, sRDPData &data)
{
    data.ID = valueAt(0, "ID").toInt();
    data.UniqueID = QUuid::fromString(valueAt(1, "UniqueID").toString());
    const int partnerId = valueAt(2, "Partner_ID").toInt();
    loadRdpMembers(valueAt, data);
    // The password is read apart from the other members because its column holds cipher text,
    // which is wrapped in a StoredPassword here instead of being assigned as plain text.
    data.mainPassword = StoredPassword::fromColumn(notNull(valueAt(rdpPasswordPosition(), "mainPassword").toString()),
                                                   reportUnreadableRdpPassword, partnerId);
}
} // namespace

Partner::Partner()
{
    // A new partner starts with the default settings and a fresh key for its remote-desktop row.
    // These also remain in force when LoadRDP finds no row.
    rdpLoadDefaults(true);
}

Partner::~Partner()
{
    qCDebug(lcRecords) << "Object destroyed: Partner";
    delete addressRecord;
}

// Puts every setting back to its default under a new UniqueID. With clearTexts false, the
// computer, user, password and domain survive; the other texts, such as programFile, are emptied
// either way.
void Partner::rdpLoadDefaults(bool clearTexts)
{
    // Copied before the reset, which overwrites the four values that may have to be carried over.
    const sRDPData previous = rdpData;
    rdpData = sRDPData();
    rdpData.UniqueID = newUniqueId();
    if (clearTexts)
        return;
    rdpData.mainComputer = previous.mainComputer;
    rdpData.mainUser = previous.mainUser;
    rdpData.mainPassword = previous.mainPassword;
    rdpData.mainDomain = previous.mainDomain;
}

void Partner::Load(QSqlRecord &record)
{
    // The row comes first because it sets ID, by which both the address record and the
    // remote-desktop row are then looked up.
    loadRow(record);
    delete addressRecord;
    addressRecord = DBObjectManager::current()->getRelaymoByPartner(ID);
    LoadRDP(ID);
}

void Partner::loadRow(const QSqlRecord &record)
{
    // Rows of the finders' statements hold the table's columns in the table's order: read by name.
    loadPartnerRow([&record](int, const char *name) { return columnValue(record, QString::fromLatin1(name)); },
                   *this);
}

// Lists the columns in the order loadPartnerRow reads them, so a query built from this text can be
// passed to loadRowValues.
QString Partner::rowColumnList()
{
    QStringList names;
    for (const char *name : kPartnerColumns)
        names << QString::fromLatin1(name);
    return names.join(QStringLiteral(", "));
}

// Reads only the partner's own row from the query's current position. A finder supplies the other
// two parts through setAddressRecord and loadRdpValues.
void Partner::loadRowValues(const QSqlQuery &query)
{
    loadPartnerRow(byPosition(query), *this);
}

// Takes ownership of record and deletes the one held before, so record must not be the object
// already held. Null is accepted: storeAddressRecord creates an address record when there is none.
void Partner::setAddressRecord(Relaymo *record)
{
    delete addressRecord;
    addressRecord = record;
}

void Partner::LoadRDP(int partnerId)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(rdpSelectStatement());
    query.bindValue(QStringLiteral(":id"), partnerId);
    // A failed statement and a missing row both leave rdpData as it was. For a newly constructed
    // partner that means the defaults with ID 0, so its next store inserts the row.
    if (!DBObjectManager::ExecQueryAndRetry(query, kTag) || !query.next())
        return;
    loadRdpRecord(query.record());
}

QString Partner::rdpColumnList()
{
    return QStringLiteral("ID, UniqueID, Partner_ID, ") + joinedRdpColumns(columnName);
}

void Partner::loadRdpRecord(const QSqlRecord &record)
{
    // The count is the three leading columns plus the 40 entries of the table, 43 in all. A record
    // from rdpSelectStatement has exactly these and is read by position.
    loadRdpRow(byNameOrPosition(record, 3 + int(std::size(kRdpColumns))), rdpData);
}

void Partner::loadRdpValues(const QSqlQuery &query)
{
    loadRdpRow(byPosition(query), rdpData);
}

bool Partner::Store(bool emitStored)
{
    // Checked before anything is written, so that a refused store leaves no row behind, with or without
    // the caller's transaction, and the record keeps the modification time of its row. A check that could
    // not be made refuses as well: storing unchecked could give a second partner the same Relaymo ID.
    bool checked = false;
    const bool taken = holdsAddressOfOtherPartner(&checked);
    if (!checked) {
        Logging::LogError(QStringLiteral("Partner.Store failed: could not look for another partner with the same "
                                         "Address"));
        return false;
    }
    if (taken) {
        Logging::LogError(QStringLiteral("Partner.Store failed: Found other partner with the same Address"));
        return false;
    }

    DateModified = SqlDateTime::nowToTheSecond();
    // Noted before storeRow, which gives a new partner its key and would make it look like one
    // stored earlier.
    const bool wasNew = IsEmpty();
    const int previousRdpId = rdpData.ID;
    const int previousAddressId = addressRecord ? addressRecord->ID : 0;
    bool succeeded = false;
    {
        // The partner's row, its remote-desktop row and its address record are written as one: neither a failed
        // statement nor a process that ends half-way may leave a partner without its address record.
        DBTransaction transaction;
        // The chain stops at the first failure, and its order matters: storeRow obtains the
        // partner's key, which the next two steps write into their rows.
        succeeded = transaction.succeeded() && storeRow() && storeRemoteDesktop() && storeAddressRecord(emitStored);
        if (succeeded)
            ChangeLog::WriteLog();
        // A step can return false while the transaction itself still counts as successful. It is
        // then rolled back here, so that the rows already written do not stay behind.
        if (!succeeded && transaction.succeeded())
            DBObjectManager::current()->rollbackTransaction();
        // A failed commit counts as a failed store, so the keys are put back below in that case
        // too.
        succeeded = succeeded && transaction.commit();
    }
    if (!succeeded) {
        // Rows inserted by the rolled-back transaction are gone: the record must insert them again next time.
        if (wasNew)
            ID = 0;
        rdpData.ID = previousRdpId;
        // An address record that this very attempt created had no earlier key; previousAddressId
        // is then 0 and the next store inserts it again.
        if (addressRecord)
            addressRecord->ID = previousAddressId;
        return false;
    }
    // Reached only after a successful commit and outside the block of the transaction object, so
    // neither the tree node nor the receivers of the signal see a store that failed here.
    if (emitStored) {
        if (RYTreeWidgetItem *node = sibling())
            node->updateAfterDBObjectStore();
        emit stored();
    }
    return true;
}

bool Partner::holdsAddressOfOtherPartner(bool *checked) const
{
    *checked = true;
    // An empty address clashes with nothing, so any number of partners may lack one. checked stays
    // true because no look-up was needed.
    if (!addressRecord || addressRecord->Address.isEmpty())
        return false;
    // The partner's own ID is passed so that storing it again does not find itself. Deleted
    // partners are included, so an address stays taken after its partner is marked deleted. The
    // partner found belongs to this function, and the unique_ptr frees it.
    const std::unique_ptr<Partner> other(DBObjectManager::current()->getPartnerByRelaymoAddress(
        addressRecord->Address, ID, DBObjectManager::IncludeDeleted, checked));
    return other != nullptr;
}

bool Partner::storeRow()
{
    static const QString insertStatement =
        QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified, Notes, IsDeleted, IsFavorite, "
                       "PartnerGroup_ID) VALUES (:uuid, :name, :modified, :notes, :flag_deleted , :favorite , :group )");
    static const QString updateStatement =
        QStringLiteral("UPDATE Partner SET Name=:name, DateModified=:modified, Notes=:notes, IsDeleted=:flag_deleted, "
                       "IsFavorite=:favorite, PartnerGroup_ID=:group WHERE ID=:id");
    const bool isNew = IsEmpty();
    // An import creates partners by the hundred in one transaction: each statement is prepared once for all.
    std::optional<QSqlQuery> own;
    // A prepared query may still carry the values of the partner stored before, so every
    // placeholder has to be bound on each call, even for an empty member.
    QSqlQuery &query = DBObjectManager::current()->preparedQuery(isNew ? insertStatement : updateStatement, own);
    // Only the insert has :uuid and only the update has :id. The UniqueID of a stored partner is
    // thus never rewritten.
    if (isNew)
        query.bindValue(QStringLiteral(":uuid"), uuidText(UniqueID));
    else
        query.bindValue(QStringLiteral(":id"), ID);
    query.bindValue(QStringLiteral(":name"), Name);
    query.bindValue(QStringLiteral(":modified"), SqlDateTime::bindValue(DateModified));
    query.bindValue(QStringLiteral(":notes"), Notes);
    query.bindValue(QStringLiteral(":flag_deleted"), IsDeleted ? 1 : 0);
    query.bindValue(QStringLiteral(":favorite"), IsFavorite ? 1 : 0);
    // A group below 1 means no group and is stored as a NULL of integer type: -1 and 0 both give
    // NULL, while 7 gives 7. A NULL is read back as 0, which again counts as no group.
    query.bindValue(QStringLiteral(":group"),
                    PartnerGroup_ID < 1 ? QVariant(QMetaType::fromType<int>()) : QVariant(PartnerGroup_ID));
    if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
        return false;
    if (isNew)
        ID = DBObjectManager::lastInsertID(query);
    return true;
}

bool Partner::storeRemoteDesktop()
{
    // Decided by the settings' own key, not the partner's: a partner stored earlier whose
    // remote-desktop row was not found gets one inserted here.
    const bool isNew = rdpData.ID == 0;
    std::optional<QSqlQuery> own;
    QSqlQuery &query =
        DBObjectManager::current()->preparedQuery(isNew ? rdpInsertStatement() : rdpUpdateStatement(), own);
    if (isNew)
        query.bindValue(QStringLiteral(":uuid"), uuidText(rdpData.UniqueID));
    // In both statements :id is the partner's key, not rdpData.ID, so storeRow must have run
    // before for a new partner.
    query.bindValue(QStringLiteral(":id"), ID);
    bindRdpMembers(query, rdpData);
    // Kept in a variable so that setStored below receives exactly the text written to the column,
    // and only once the statement has succeeded.
    const QString passwordText = notNull(rdpData.mainPassword.columnText());
    query.bindValue(QStringLiteral(":mainpassword"), passwordText);
    if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
        return false;
    if (isNew)
        rdpData.ID = DBObjectManager::lastInsertID(query);
    rdpData.mainPassword.setStored(passwordText);
    return true;
}

bool Partner::storeAddressRecord(bool emitStored)
{
    // Created on demand, so that storing a partner also stores an address record for it, even an
    // empty one.
    if (!addressRecord)
        addressRecord = new Relaymo();
    addressRecord->Partner_ID = ID;
    return addressRecord->Store(emitStored);
}

// Marks the row as deleted instead of removing it; the remote-desktop row, the address record and
// the custom fields are left in place. A partner that was never stored has no row to mark, so only
// the change log is written. If the update fails, the log is not written either.
void Partner::Delete()
{
    if (!IsEmpty()) {
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(QStringLiteral("UPDATE Partner SET IsDeleted = 1 , DateModified=:modified WHERE ID=:id"));
        query.bindValue(QStringLiteral(":modified"), SqlDateTime::bindValue(SqlDateTime::nowToTheSecond()));
        query.bindValue(QStringLiteral(":id"), ID);
        if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
            return;
    }
    ChangeLog::WriteLog();
}

QString Partner::getFFByType(CustomFieldType type, bool *ok) const
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:pID AND Type=:type"));
    query.bindValue(QStringLiteral(":pID"), ID);
    query.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    const bool ran = DBObjectManager::ExecQueryAndRetry(query, kTag);
    const bool found = ran && query.next();
    // next returns false both for an empty result and for an error while fetching, so
    // CheckRowsRead is asked when no row came. A missing field gives ok true and a failed read
    // gives ok false, with "" returned in both cases.
    if (ok)
        *ok = ran && (found || DBObjectManager::CheckRowsRead(query, kTag));
    return found ? notNull(query.value(0).toString()) : QString(QLatin1String(""));
}

// Looks for an existing row of this partner and type, then updates it by its key or inserts a new
// one. The value goes to the database at once, independently of Store, and nothing reports a
// failed statement to the caller.
void Partner::setFFByType(CustomFieldType type, const QString &value)
{
    // A row for a partner without a key would belong to no partner.
    if (IsEmpty()) {
        Logging::LogWarn(QStringLiteral("Partner: custom field %1 not written for a partner that was never stored")
                             .arg(static_cast<int>(type)));
        return;
    }

    QSqlQuery lookup = DBObjectManager::current()->getNewQuery();
    lookup.prepare(QStringLiteral("SELECT ID FROM CustomField WHERE PartnerID=:pID AND Type=:type"));
    lookup.bindValue(QStringLiteral(":pID"), ID);
    lookup.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    if (!DBObjectManager::ExecQueryAndRetry(lookup, kTag))
        return;
    const bool exists = lookup.next();
    const int fieldId = exists ? lookup.value(0).toInt() : 0;
    // Ends the look-up and releases its result before the next statement runs; the key has already
    // been copied out.
    lookup.finish();

    QSqlQuery write = DBObjectManager::current()->getNewQuery();
    if (exists) {
        write.prepare(QStringLiteral("UPDATE CustomField SET Value=:value WHERE ID=:id"));
        write.bindValue(QStringLiteral(":id"), fieldId);
    } else {
        write.prepare(QStringLiteral("INSERT INTO CustomField (UniqueID, Value , Type , PartnerID ) "
                                     "VALUES ( :uuid , :value , :type , :pID)"));
        write.bindValue(QStringLiteral(":uuid"), uuidText(QUuid::createUuid()));
        write.bindValue(QStringLiteral(":type"), static_cast<int>(type));
        write.bindValue(QStringLiteral(":pID"), ID);
    }
    // Both statements name this placeholder :value, so one binding serves the update and the
    // insert.
    write.bindValue(QStringLiteral(":value"), value);
    DBObjectManager::ExecQueryAndRetry(write, kTag);
}

QString Partner::getIntelliName() const
{
    return intelliName(Name, addressRecord ? addressRecord->Address : QString());
}

// "Office" with address "123" gives "Office (123)". If one of the two is empty the other stands
// alone, without brackets, and if both are empty the result is empty.
QString Partner::intelliName(const QString &name, const QString &address)
{
    if (address.isEmpty())
        return name;
    if (name.isEmpty())
        return address;
    return name + QStringLiteral(" (") + address + QLatin1Char(')');
}

// The address plays no part: a partner that has one still counts as unknown while it has neither a
// name nor a group.
bool Partner::isUnknown() const
{
    return Name.isEmpty() && PartnerGroup_ID < 1;
}

// Compares group and name only, ignoring case, so "Office" equals "OFFICE" within one group even
// when keys and addresses differ. Null equals nothing.
bool Partner::equals(Partner *other) const
{
    return other && PartnerGroup_ID == other->PartnerGroup_ID &&
           Name.compare(other->Name, Qt::CaseInsensitive) == 0;
}

// Returns an object made with new, which the caller owns. It gets an address record of its own
// with the values copied over, because each partner deletes its record in the destructor and a
// shared one would be deleted twice.
Partner *Partner::clone() const
{
    auto *copy = new Partner();
    copy->Name = Name;
    copy->Notes = Notes;
    copy->IsDeleted = IsDeleted;
    copy->PartnerGroup_ID = PartnerGroup_ID;
    copy->addressRecord = new Relaymo();
    if (addressRecord) {
        copy->addressRecord->M_ID = addressRecord->M_ID;
        copy->addressRecord->Q_ID = addressRecord->Q_ID;
        copy->addressRecord->Address = addressRecord->Address;
        copy->addressRecord->Password = addressRecord->Password;
    }
    copy->Store(false);
    return copy;
}

// The lookups of the connection import. A log holds up to hundreds of thousands of lines and every run reads
// all of them again, so these answer for many lines in one statement instead of one statement per line, and
// inside the import's transaction each statement is prepared once.

#include "DBObjectManager.h"

#include <QSqlRecord>

#include "SqlDateTime.h"

namespace
{

const QString kTag = QStringLiteral("DBObjectManager");
// Far below the bound-parameter limits of SQLite (32766) and SQL Server (2100).
const int kBatchSize = 500;

QString placeholders(int count)
{
    QStringList marks;
    marks.reserve(count);
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

// A stored connection time. The import reads hundreds of thousands of them per run, so the text that SQLite files
// hold ("yyyy-MM-ddTHH:mm:ss") is read by hand; everything else (SQL Server's values, other text forms) the
// general way.
QDateTime connectionTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        static const char shape[] = "dddd-dd-ddTdd:dd:dd";
        bool plain = text.size() == static_cast<qsizetype>(sizeof(shape) - 1);
        for (qsizetype i = 0; plain && i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            plain = shape[i] == 'd' ? (c >= u'0' && c <= u'9') : c == static_cast<char16_t>(shape[i]);
        }
        if (plain) {
            const auto number = [&text](qsizetype from, qsizetype length) {
                int result = 0;
                for (qsizetype i = from; i < from + length; ++i)
                    result = result * 10 + (text.at(i).unicode() - u'0');
                return result;
            };
            const QDate date(number(0, 4), number(5, 2), number(8, 2));
            const QTime time(number(11, 2), number(14, 2), number(17, 2));
            if (date.isValid() && time.isValid())
                return QDateTime(date, time, Qt::UTC);
        }
    }
    return SqlDateTime::fromSqlValue(value, Qt::UTC);
}

// Runs the statement that `head` begins ("... IN (") once per batch of the values, bound to its placeholders, and
// hands each row to `readRow`; false when a statement failed.
template <typename Value, typename ReadRow>
bool queryInBatches(DBObjectManager &manager, const QString &head, const QList<Value> &values, ReadRow readRow)
{
    for (qsizetype first = 0; first < values.size(); first += kBatchSize) {
        const QList<Value> batch = values.mid(first, kBatchSize);
        std::optional<QSqlQuery> own;
        QSqlQuery &query = manager.preparedQuery(head + placeholders(batch.size()) + QLatin1Char(')'), own);
        for (const Value &value : batch)
            query.addBindValue(QVariant::fromValue(value));
        if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
            return false;
        while (query.next())
            readRow(query);
        query.finish();
    }
    return true;
}

} // namespace

QList<DBObjectManager::StoredConnectionKey> DBObjectManager::getConnectionKeys(const QList<unsigned int> &hashes,
                                                                                  bool *ok)
{
    QList<StoredConnectionKey> rows;
    const bool ran = queryInBatches(
        *this, QStringLiteral("SELECT ID, Hash, Start, Finish, WindowsUser FROM RelaymoConnection WHERE Hash IN ("),
        hashes, [&rows](const QSqlQuery &query) {
            StoredConnectionKey row;
            row.id = query.value(0).toInt();
            row.hash = query.value(1).toUInt();
            row.start = connectionTime(query.value(2));
            row.finish = connectionTime(query.value(3));
            row.windowsUser = query.value(4).toString();
            rows << row;
        });
    setOk(ok, ran);
    return rows;
}

QSet<QString> DBObjectManager::getStoredConnectionUniqueIDs(const QStringList &uniqueIds, bool *ok)
{
    QSet<QString> stored;
    const bool ran =
        queryInBatches(*this, QStringLiteral("SELECT UniqueID FROM RelaymoConnection WHERE UniqueID IN ("), uniqueIds,
                       [&stored](const QSqlQuery &query) { stored.insert(query.value(0).toString()); });
    setOk(ok, ran);
    return stored;
}

QList<DBObjectManager::LiveConnectionFinish> DBObjectManager::getLiveConnectionFinishes(const QDateTime &after,
                                                                                         const QDateTime &before,
                                                                                         bool *ok)
{
    QList<LiveConnectionFinish> rows;
    std::optional<QSqlQuery> own;
    QSqlQuery &query = preparedQuery(
        QStringLiteral("SELECT RelaymoConnection.ID, Relaymo.Address, RelaymoConnection.Finish FROM RelaymoConnection, "
                       "Relaymo WHERE RelaymoConnection.Relaymo_ID = Relaymo.ID AND RelaymoConnection.IsDeleted=0 AND "
                       "RelaymoConnection.Finish > :after AND RelaymoConnection.Finish < :before"),
        own);
    query.bindValue(QStringLiteral(":after"), SqlDateTime::bindValue(after));
    query.bindValue(QStringLiteral(":before"), SqlDateTime::bindValue(before));
    if (!ExecQueryAndRetry(query, kTag)) {
        setOk(ok, false);
        return rows;
    }
    setOk(ok, true);
    while (query.next()) {
        LiveConnectionFinish row;
        row.id = query.value(0).toInt();
        row.address = query.value(1).toString();
        row.finish = connectionTime(query.value(2));
        rows << row;
    }
    query.finish();
    return rows;
}

QList<DBObjectManager::AddressOwner> DBObjectManager::getAddressOwners(const QStringList &addresses, bool *ok)
{
    QList<AddressOwner> owners;
    const bool ran = queryInBatches(*this,
                                    QStringLiteral("SELECT Relaymo.Address, Relaymo.ID, Partner.ID, Partner.IsDeleted "
                                                   "FROM Partner INNER JOIN Relaymo ON Partner.ID = Relaymo.Partner_ID "
                                                   "WHERE Relaymo.Address IN ("),
                                    addresses, [&owners](const QSqlQuery &query) {
                                        AddressOwner owner;
                                        owner.address = query.value(0).toString();
                                        owner.relaymoId = query.value(1).toInt();
                                        owner.partnerId = query.value(2).toInt();
                                        owner.partnerDeleted = query.value(3).toBool();
                                        owners << owner;
                                    });
    setOk(ok, ran);
    return owners;
}

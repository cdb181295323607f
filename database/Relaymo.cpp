#include "Relaymo.h"

#include <QSqlRecord>

#include "CryptoHelper.h"
#include "DBObjectManager.h"
#include "Logging.h"
#include "RecordColumns.h"
#include "RecordTrace.h"

namespace
{
const QString kTag = QStringLiteral("Relaymo");

// The command-line word stored for a mode or quality row, or the fallback when there is no such row.
QString samNameOf(const QString &statement, int id, const QString &fallback)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), id);
    if (!DBObjectManager::ExecQueryAndRetry(query, kTag) || !query.next())
        return fallback;
    return query.value(0).toString();
}
} // namespace

Relaymo::Relaymo() = default;

Relaymo::~Relaymo()
{
    qCDebug(lcRecords) << "Object destroyed: Relaymo";
}

void Relaymo::Load(const QSqlQuery &query)
{
    Load(query.record());
}

void Relaymo::Load(const QSqlRecord &record)
{
    ID = columnValue(record, QStringLiteral("ID")).toInt();
    UniqueID = QUuid::fromString(columnValue(record, QStringLiteral("UniqueID")).toString());
    Address = columnValue(record, QStringLiteral("Address")).toString();
    storedPasswordText = columnValue(record, QStringLiteral("Password")).toString();
    bool readable = true;
    Password = CryptoHelper::DecryptFromHex(storedPasswordText, &readable);
    passwordUnreadable = !readable;
    Partner_ID = columnValue(record, QStringLiteral("Partner_ID")).toInt();
    M_ID = columnValue(record, QStringLiteral("M_ID")).toInt();
    Q_ID = columnValue(record, QStringLiteral("Q_ID")).toInt();
    if (passwordUnreadable) {
        Logging::LogError(QStringLiteral("Relaymo: the stored password of address record %1 cannot be read; "
                                         "it is kept until a new one is entered")
                              .arg(ID));
    }
}

bool Relaymo::Store(bool emitStored)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    const bool isNew = IsEmpty();
    if (isNew) {
        query.prepare(QStringLiteral("INSERT INTO Relaymo (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                                     "VALUES (:uuid, :addr, :pwd, :pID, :mID, :qID)"));
        query.bindValue(QStringLiteral(":uuid"), uuidText(UniqueID));
    } else {
        query.prepare(QStringLiteral("UPDATE Relaymo SET Address=:addr, Password=:pwd, Partner_ID=:pID, M_ID=:mID, "
                                     "Q_ID=:qID WHERE ID=:id"));
        query.bindValue(QStringLiteral(":id"), ID);
    }
    // A password that could not be read is shown empty; writing its encryption would destroy the original.
    const bool keepStoredText = passwordUnreadable && Password.isEmpty();
    const QString passwordText = keepStoredText ? storedPasswordText : CryptoHelper::EncryptToHex(Password);
    query.bindValue(QStringLiteral(":addr"), Address);
    query.bindValue(QStringLiteral(":pwd"), passwordText);
    query.bindValue(QStringLiteral(":pID"), Partner_ID);
    query.bindValue(QStringLiteral(":mID"), M_ID);
    query.bindValue(QStringLiteral(":qID"), Q_ID);
    if (!DBObjectManager::ExecQueryAndRetry(query, kTag))
        return false;

    if (isNew)
        ID = DBObjectManager::lastInsertID(query);
    storedPasswordText = passwordText;
    passwordUnreadable = keepStoredText;
    if (emitStored)
        emit stored();
    return true;
}

QString Relaymo::getModeSamName() const
{
    return samNameOf(QStringLiteral("SELECT SamName FROM RelaymoMode WHERE ID=:id"), M_ID,
                     QStringLiteral("remoteControl"));
}

QString Relaymo::getQualitySamName() const
{
    return samNameOf(QStringLiteral("SELECT SamName FROM RelaymoQuality WHERE ID=:id"), Q_ID,
                     QStringLiteral("automatic"));
}

QString Relaymo::getIntelliAddress() const
{
    return QLatin1String("");
}

#pragma once

#include <QSqlRecord>
#include <QUuid>

#include "DBObjectBase.h"
#include "StoredPassword.h"

class Relaymo;

// A partner's remote-desktop settings: one member per column of table RemoteDesktop but Partner_ID.
// mainPassword reads as clear text; its column holds the cipher text, decrypted when first read.
struct sRDPData
{
    int ID = 0;
    QUuid UniqueID;
    bool mainUseRDP = false;
    bool mainUseConsole = false;
    QString mainComputer = QLatin1String("");
    QString mainUser = QLatin1String("");
    StoredPassword mainPassword;
    QString mainDomain = QLatin1String("");
    int dispRes = 5;
    int dispPosX = 10;
    int dispPosY = 10;
    int dispWidth = 1295;
    int dispHeight = 1059;
    int dispColors = 4;
    bool dispFullscreen = true;
    bool dispCBar = true;
    bool dispSmartSizing = false;
    bool dispRYMAutoSize = true;
    int resAudio = 0;
    int resKeyboard = 2;
    bool resPrinter = true;
    bool resClipboard = true;
    bool resSmartCards = true;
    bool resCOM = false;
    bool resPoS = false;
    QString resDrives = QLatin1String("");
    QString resPnP = QLatin1String("");
    QString programFile = QLatin1String("");
    QString programPath = QLatin1String("");
    bool expWallpaper = false;
    bool expFonts = false;
    bool expAero = false;
    bool expWinMoveDraw = false;
    bool expAnimate = false;
    bool expThemes = true;
    bool expBitmapCache = true;
    bool expReconnect = true;
    int advAuthenticationLevel = 2;
    bool advTSGProfileUsageMethod = false;
    int advTSGUsageMethod = 2;
    int advTSGCredentialsSource = 4;
    QString advTSGServerName = QLatin1String("");
};

// A stored partner: name, notes, group, flags, its owned address record and remote-desktop settings.
// Its eight custom fields are rows of table CustomField, read and written one by one.
class Partner : public DBObjectBase
{
    Q_OBJECT

public:
    enum CustomFieldType
    {
        FFContact = 1,
        FFCompany = 2,
        FFEMail = 3,
        FFPhone = 4,
        FFOS = 5,
        FFHardware = 6,
        FFField7 = 7,
        FFField8 = 8
    };

    Partner();
    ~Partner() override;

    void rdpLoadDefaults(bool clearTexts);
    void Load(QSqlRecord &record);
    void LoadRDP(int partnerId);
    // Loading in parts, for finders that read the rows of many partners at once.
    void loadRow(const QSqlRecord &record);
    void setAddressRecord(Relaymo *record);
    void loadRdpRecord(const QSqlRecord &record);
    // The columns of RemoteDesktop that loadRdpRecord reads.
    static QString rdpColumnList();
    // The same from a query of exactly these columns, read by position: a tree's worth of rows is read
    // without a record, and its column names, per row.
    static QString rowColumnList();
    void loadRowValues(const QSqlQuery &query);
    void loadRdpValues(const QSqlQuery &query);
    // Writes the partner, its remote-desktop row and its address record. Refuses, having written
    // nothing, when another partner already holds the same Relaymo ID.
    bool Store(bool emitStored) override;
    void Delete() override;

    // The stored value of a custom field, "" when none is stored. ok (if given) is false when the field could not be
    // read: the "" then stands for nothing stored.
    QString getFFByType(CustomFieldType type, bool *ok = nullptr) const;
    void setFFByType(CustomFieldType type, const QString &value);

    QString getIntelliName() const;
    // The same for a name and the Relaymo ID of the partner's address record.
    static QString intelliName(const QString &name, const QString &address);
    bool isUnknown() const;
    bool equals(Partner *other) const;
    Partner *clone() const;

    int PartnerGroup_ID = -1;
    QString Name;
    QString Notes;
    bool IsDeleted = false;
    bool IsFavorite = false;
    Relaymo *addressRecord = nullptr;
    sRDPData rdpData;

private:
    // Whether another partner holds this partner's Relaymo ID; checked is false when the look-up failed.
    bool holdsAddressOfOtherPartner(bool *checked) const;
    bool storeRow();
    bool storeRemoteDesktop();
    bool storeAddressRecord(bool emitStored);
};

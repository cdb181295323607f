/*
 * Exercises how a partner is stored, refused, loaded, deleted and named, in the database as well
 * as in memory. A test that needs rows creates a RecordFixture first, stores through Store or
 * storedPartner, and reads back with reload or plain queries, because the object in memory cannot
 * prove what was written. One Store covers the Partner row with its Relaymo, RemoteDesktop and
 * ChangeLog rows. Custom fields are written apart from it by setFFByType and need a partner that
 * already has an ID. Clock, zone and commit failures are set before the step they should affect.
 */
#include <QtTest>

#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

#include "CryptoHelper.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYTreeWidgetItem.h"
#include "RecordFixture.h"
#include "Relaymo.h"
#include "ScriptedSeams.h"
#include "ZoneGuard.h"

namespace
{
const QList<Partner::CustomFieldType> kCustomFields = {Partner::FFContact, Partner::FFCompany, Partner::FFEMail,
                                                       Partner::FFPhone,   Partner::FFOS,      Partner::FFHardware,
                                                       Partner::FFField7,  Partner::FFField8};

const QString kDuplicateMessage = QStringLiteral("Partner.Store failed: Found other partner with the same Address");

// Builds a second Partner from the stored row, so comparisons see what the database holds and not
// what the first object remembers. Load also brings in the address record and the remote-desktop
// settings.
std::unique_ptr<Partner> reload(int id)
{
    QSqlRecord record = RecordFixture::row(QStringLiteral("Partner"), id);
    auto partner = std::make_unique<Partner>();
    partner->Load(record);
    return partner;
}

// A partner with an address record, stored without a group.
std::unique_ptr<Partner> storedPartner(const QString &name, const QString &address)
{
    auto partner = std::make_unique<Partner>();
    partner->Name = name;
    partner->addressRecord = new Relaymo();
    partner->addressRecord->Address = address;
    // A failed store only leaves a warning; the partner is returned all the same, with no valid
    // row behind it. The checks of the calling test have to notice that.
    if (!partner->Store(false))
        qWarning() << "could not store" << name;
    return partner;
}

// Every member of the remote-desktop settings away from its default.
sRDPData changedRdp()
{
    sRDPData data;
    data.mainUseRDP = true;
    data.mainUseConsole = true;
    data.mainComputer = QStringLiteral("host.example");
    data.mainUser = QStringLiteral("admin");
    // The umlaut makes the round trip cover text encoding as well as encryption.
    data.mainPassword = QStringLiteral("rdp-pässwort");
    data.mainDomain = QStringLiteral("CORP");
    data.dispRes = 3;
    data.dispPosX = 11;
    data.dispPosY = 12;
    data.dispWidth = 800;
    data.dispHeight = 600;
    data.dispColors = 2;
    data.dispFullscreen = false;
    data.dispCBar = false;
    data.dispSmartSizing = true;
    data.dispRYMAutoSize = false;
    data.resAudio = 1;
    data.resKeyboard = 0;
    data.resPrinter = false;
    data.resClipboard = false;
    data.resSmartCards = false;
    data.resCOM = true;
    data.resPoS = true;
    data.resDrives = QStringLiteral("C:;D:");
    data.resPnP = QStringLiteral("*");
    data.programFile = QStringLiteral("app.exe");
    data.programPath = QStringLiteral("C:\\Apps");
    data.expWallpaper = true;
    data.expFonts = true;
    data.expAero = true;
    data.expWinMoveDraw = true;
    data.expAnimate = true;
    data.expThemes = false;
    data.expBitmapCache = false;
    data.expReconnect = false;
    data.advAuthenticationLevel = 1;
    data.advTSGProfileUsageMethod = true;
    data.advTSGUsageMethod = 3;
    data.advTSGCredentialsSource = 1;
    data.advTSGServerName = QStringLiteral("gateway");
    return data;
}

// Turns the settings into "name=value" texts, for example "dispWidth=800", so that a failed list
// comparison shows which member differs. ID and UniqueID are left out because they belong to the
// row, and tests compare them separately. A new member has to be added both here and in
// changedRdp, or its loss on the way through the database goes unnoticed.
QStringList describe(const sRDPData &data)
{
    // QVariant gives numbers and flags one text form; a bool becomes "true" or "false".
    const auto item = [](const char *name, const QVariant &value) {
        return QString::fromLatin1(name) + QLatin1Char('=') + value.toString();
    };
    return {item("mainUseRDP", data.mainUseRDP),
            item("mainUseConsole", data.mainUseConsole),
            item("mainComputer", data.mainComputer),
            item("mainUser", data.mainUser),
            item("mainPassword", data.mainPassword.text()),
            item("mainDomain", data.mainDomain),
            item("dispRes", data.dispRes),
            item("dispPosX", data.dispPosX),
            item("dispPosY", data.dispPosY),
            item("dispWidth", data.dispWidth),
            item("dispHeight", data.dispHeight),
            item("dispColors", data.dispColors),
            item("dispFullscreen", data.dispFullscreen),
            item("dispCBar", data.dispCBar),
            item("dispSmartSizing", data.dispSmartSizing),
            item("dispRYMAutoSize", data.dispRYMAutoSize),
            item("resAudio", data.resAudio),
            item("resKeyboard", data.resKeyboard),
            item("resPrinter", data.resPrinter),
            item("resClipboard", data.resClipboard),
            item("resSmartCards", data.resSmartCards),
            item("resCOM", data.resCOM),
            item("resPoS", data.resPoS),
            item("resDrives", data.resDrives),
            item("resPnP", data.resPnP),
            item("programFile", data.programFile),
            item("programPath", data.programPath),
            item("expWallpaper", data.expWallpaper),
            item("expFonts", data.expFonts),
            item("expAero", data.expAero),
            item("expWinMoveDraw", data.expWinMoveDraw),
            item("expAnimate", data.expAnimate),
            item("expThemes", data.expThemes),
            item("expBitmapCache", data.expBitmapCache),
            item("expReconnect", data.expReconnect),
            item("advAuthenticationLevel", data.advAuthenticationLevel),
            item("advTSGProfileUsageMethod", data.advTSGProfileUsageMethod),
            item("advTSGUsageMethod", data.advTSGUsageMethod),
            item("advTSGCredentialsSource", data.advTSGCredentialsSource),
            item("advTSGServerName", data.advTSGServerName)};
}

// Tells encrypted columns from plain ones by shape alone: upper-case hex digits in whole groups of
// 16. The plain "123456789" fails with its 9 characters. An empty text passes the length test, as
// 0 % 16 is 0, but is rejected by the + in the pattern.
bool isCipherText(const QString &text)
{
    return text.size() % 16 == 0 && QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(text).hasMatch();
}

// Reads without a WHERE clause, which works because ChangeLog is kept at one row. A write replaces
// its UniqueID, so two different values mean that something was written in between.
QVariant changeMarker()
{
    return RecordFixture::scalar(QStringLiteral("SELECT UniqueID FROM ChangeLog"));
}

// A snapshot for proving that nothing was written. The counts follow the fixed order of the table
// list, so two snapshots can be compared entry by entry. Counts alone would miss an update in
// place; the marker is there to show that.
struct RowCounts
{
    QList<int> counts;
    QVariant marker;

    static RowCounts take()
    {
        RowCounts taken;
        for (const char *table : {"Partner", "Relaymo", "RemoteDesktop", "CustomField", "ChangeLog"})
            taken.counts << RecordFixture::rowCount(QString::fromLatin1(table));
        taken.marker = changeMarker();
        return taken;
    }
};
} // namespace

class TestPartner : public QObject
{
    Q_OBJECT

private slots:
    void newIdentifiersAreDistinctRandomUuids();
    void storedPartnerReloadsFieldForField();
    void duplicateRelaymoIdIsRefusedWithoutWriting_data();
    void duplicateRelaymoIdIsRefusedWithoutWriting();
    void refusedCommitFailsTheStore_data();
    void refusedCommitFailsTheStore();
    void storeWithTrueRenamesTheNodeAndEmits();
    void newPartnerGetsAnAddressRecord();
    void groupBelowOneIsStoredAsNull_data();
    void groupBelowOneIsStoredAsNull();
    void remoteDesktopRowIsInsertedThenUpdated();
    void unreadableRemoteDesktopPasswordIsKept();
    void softDeleteAndUndelete();
    void deleteOfUnsavedPartnerOnlyRewritesTheMarker();
    void customFieldIsOneRowPerType();
    void textsRoundTripUnchanged_data();
    void textsRoundTripUnchanged();
    void missingAddressRecordLoadsAsEmptyOne();
    void modificationTimeIsTheLocalSecondOfTheStore();
    void intelliName_data();
    void intelliName();
    void equalsComparesGroupAndNameIgnoringCase_data();
    void equalsComparesGroupAndNameIgnoringCase();
};

void TestPartner::storedPartnerReloadsFieldForField()
{
    RecordFixture fixture;
    PartnerGroup group;
    group.Name = QStringLiteral("Customers");
    // The group is stored first because the partner refers to it by the ID that this store
    // assigns.
    QVERIFY(group.Store(false));

    Partner partner;
    partner.Name = QStringLiteral("Smith");
    partner.Notes = QStringLiteral("first line\nsecond line");
    partner.PartnerGroup_ID = group.ID;
    partner.IsFavorite = true;
    partner.addressRecord = new Relaymo();
    partner.addressRecord->Address = QStringLiteral("123456789");
    partner.addressRecord->Password = QStringLiteral("pässwörd😀");
    partner.addressRecord->M_ID = 3;
    partner.addressRecord->Q_ID = 2;
    // Assigning changedRdp() replaces the whole structure, its UniqueID included. The partner's
    // own identifier is saved here and put back afterwards, so the check after loading has a known
    // value.
    const QUuid rdpUuid = partner.rdpData.UniqueID;
    partner.rdpData = changedRdp();
    partner.rdpData.UniqueID = rdpUuid;
    QVERIFY(partner.Store(false));
    QVERIFY(partner.ID > 0);
    // Custom fields hang on the partner's ID, so they can only follow a successful Store. The type
    // number in each text makes swapped fields show up.
    for (const Partner::CustomFieldType type : kCustomFields)
        partner.setFFByType(type, QStringLiteral("value %1").arg(type));

    const auto loaded = reload(partner.ID);
    QCOMPARE(loaded->ID, partner.ID);
    QCOMPARE(loaded->UniqueID, partner.UniqueID);
    QCOMPARE(loaded->DateModified, partner.DateModified);
    QCOMPARE(loaded->Name, QStringLiteral("Smith"));
    QCOMPARE(loaded->Notes, partner.Notes);
    QCOMPARE(loaded->PartnerGroup_ID, group.ID);
    QCOMPARE(loaded->IsDeleted, false);
    QCOMPARE(loaded->IsFavorite, true);
    QVERIFY(loaded->addressRecord);
    QCOMPARE(loaded->addressRecord->ID, partner.addressRecord->ID);
    QCOMPARE(loaded->addressRecord->Partner_ID, partner.ID);
    QCOMPARE(loaded->addressRecord->Address, QStringLiteral("123456789"));
    QCOMPARE(loaded->addressRecord->Password, QStringLiteral("pässwörd😀"));
    QCOMPARE(loaded->addressRecord->M_ID, 3);
    QCOMPARE(loaded->addressRecord->Q_ID, 2);
    QCOMPARE(loaded->rdpData.ID, partner.rdpData.ID);
    QCOMPARE(loaded->rdpData.UniqueID, rdpUuid);
    // Compared with a fresh changedRdp() rather than with partner.rdpData, so a Store that altered
    // the settings in memory would be noticed too.
    QCOMPARE(describe(loaded->rdpData), describe(changedRdp()));
    for (const Partner::CustomFieldType type : kCustomFields)
        QCOMPARE(loaded->getFFByType(type), QStringLiteral("value %1").arg(type));

    // Load returned readable passwords above, so only a direct look at the column shows that they
    // are encrypted there. The statement needs no WHERE, as the fixture holds a single partner
    // here.
    const QString password = RecordFixture::scalar(QStringLiteral("SELECT Password FROM Relaymo")).toString();
    QVERIFY2(isCipherText(password), qPrintable(password));
    const QString rdpPassword =
        RecordFixture::scalar(QStringLiteral("SELECT mainPassword FROM RemoteDesktop")).toString();
    QVERIFY2(isCipherText(rdpPassword), qPrintable(rdpPassword));
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT UserName FROM ChangeLog")).toString(),
             QStringLiteral("testuser"));
}

void TestPartner::duplicateRelaymoIdIsRefusedWithoutWriting_data()
{
    QTest::addColumn<bool>("holderDeleted");
    QTest::addColumn<bool>("refusedIsNew");
    QTest::addColumn<QString>("connection"); // "open", "closed" before the store, "broken" look-up
    QTest::addColumn<QString>("logged");

    QTest::newRow("new partner, live holder") << false << true << "open" << kDuplicateMessage;
    // Delete only marks a partner and keeps its address row, so the ID of a deleted partner stays
    // taken.
    QTest::newRow("new partner, deleted holder") << true << true << "open" << kDuplicateMessage;
    // Covers the update path: the refused partner already has rows, and these must keep their old
    // content.
    QTest::newRow("stored partner takes the ID of a live holder") << false << false << "open" << kDuplicateMessage;
    QTest::newRow("connection closed before the check: reopened and checked")
        << false << true << "closed" << kDuplicateMessage;
    QTest::newRow("look-up failed: refused unchecked")
        << false << true << "broken"
        << "Partner.Store failed: could not look for another partner with the same Address";
}

// Sets up a holder of 123456789 and a second partner that claims the same address, then expects
// Store to refuse before it writes anything. Tables, the object in memory, the tree node, the
// signal and the log are each checked, since a refusal must leave no trace except its log line.
void TestPartner::duplicateRelaymoIdIsRefusedWithoutWriting()
{
    QFETCH(bool, holderDeleted);
    QFETCH(bool, refusedIsNew);
    QFETCH(QString, connection);
    QFETCH(QString, logged);

    RecordFixture fixture;
    const auto holder = storedPartner(QStringLiteral("Smith"), QStringLiteral("123456789"));
    if (holderDeleted)
        holder->Delete();

    // The stored variant starts with 555, which is free, so its first store succeeds. It comes
    // into conflict only through the edit below.
    std::unique_ptr<Partner> refused =
        refusedIsNew ? std::make_unique<Partner>() : storedPartner(QStringLiteral("Jones"), QStringLiteral("555"));
    // A newly built partner has no address record yet, and the lines below write through that
    // pointer.
    if (refusedIsNew)
        refused->addressRecord = new Relaymo();
    refused->Name = QStringLiteral("Impostor");
    refused->addressRecord->Address = QStringLiteral("123456789");
    const int idBefore = refused->ID;
    const QDateTime modifiedBefore = refused->DateModified;
    // The tree node owns the partner it shows.
    Partner *shown = refused.release();
    RYTreeWidgetItem node(shown);
    // Store(true) renames the linked node. The placeholder text set next would be overwritten if a
    // refused store still got that far.
    shown->setSibling(&node);
    node.setText(0, QStringLiteral("shown"));
    QSignalSpy spy(shown, &DBObjectBase::stored);
    // Taken before the connection is closed or the table renamed, because counting needs both in
    // working order.
    const RowCounts before = RowCounts::take();
    // Store has to reopen the connection itself and still make its check; the expected log line is
    // that of an ordinary duplicate.
    if (connection == QLatin1String("closed"))
        DBObjectManager::current()->getDB().close();
    // Without its table the look-up fails, while the partner's own row could still be written.
    if (connection == QLatin1String("broken"))
        RecordFixture::run(QStringLiteral("ALTER TABLE Relaymo RENAME TO RelaymoAway"));

    QVERIFY(!shown->Store(true));

    // The table gets its name back before the second snapshot, which counts its rows.
    if (connection == QLatin1String("broken"))
        RecordFixture::run(QStringLiteral("ALTER TABLE RelaymoAway RENAME TO Relaymo"));
    const RowCounts after = RowCounts::take();
    QCOMPARE(after.counts, before.counts);
    QCOMPARE(after.marker, before.marker);
    // A new partner must not come out of a refusal with an ID, nor a stored one with a newer time.
    QCOMPARE(shown->ID, idBefore);
    QCOMPARE(shown->DateModified, modifiedBefore);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(node.text(0), QStringLiteral("shown"));
    QVERIFY(fixture.log().contains(logged));
    // Equal row counts would not reveal that the row of Jones had been overwritten, so the refused
    // name is searched for directly.
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE Name='Impostor'")).toInt(), 0);
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM Relaymo WHERE Address='123456789'")).toInt(),
             1);
}

void TestPartner::refusedCommitFailsTheStore_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::newRow("new partner") << true;
    QTest::newRow("edited partner") << false;
}

// Lets every statement of a store run and fails only its COMMIT. Store must then return false and
// the rows of all tables must be as before, for a first insert as well as for an edit.
void TestPartner::refusedCommitFailsTheStore()
{
    QFETCH(bool, isNew);
    RecordFixture fixture;
    std::unique_ptr<Partner> partner =
        isNew ? std::make_unique<Partner>() : storedPartner(QStringLiteral("Smith"), QStringLiteral("555"));
    if (isNew)
        partner->addressRecord = new Relaymo();
    partner->Name = QStringLiteral("Edited");
    partner->addressRecord->Address = QStringLiteral("123456789");
    const int idBefore = partner->ID;
    // The change marker is written with every store: its COMMIT is refused.
    RecordFixture::refuseCommitsAfterInsertsInto(QStringLiteral("ChangeLog"));

    QVERIFY(!partner->Store(false));

    // A new partner gets back the ID it had before, so no key is left that points to a row rolled
    // back.
    QCOMPARE(partner->ID, idBefore);
    // Partner and address are written in one transaction; finding either new value would mean that
    // half of the edit survived.
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE Name='Edited'")).toInt(), 0);
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM Relaymo WHERE Address='123456789'")).toInt(),
             0);
    QVERIFY(fixture.log().contains(QLatin1String("Commit Transaction failed")));
}

// The argument of Store decides about notification, not about saving. With true the linked node
// gets its new text and both the partner and its address record emit stored once; with false the
// rows are written silently.
void TestPartner::storeWithTrueRenamesTheNodeAndEmits()
{
    RecordFixture fixture;
    // The pointer is released because the tree node below takes over the partner.
    Partner *partner = storedPartner(QStringLiteral("Smith"), QStringLiteral("123")).release();
    RYTreeWidgetItem node(partner);
    partner->setSibling(&node);
    QSignalSpy partnerSpy(partner, &DBObjectBase::stored);
    QSignalSpy addressSpy(partner->addressRecord, &DBObjectBase::stored);

    partner->Name = QStringLiteral("Smythe");
    QVERIFY(partner->Store(true));
    QCOMPARE(node.text(0), QStringLiteral("Smythe (123)"));
    QCOMPARE(partnerSpy.count(), 1);
    QCOMPARE(addressSpy.count(), 1);

    partner->Name = QStringLiteral("Smith");
    QVERIFY(partner->Store(false));
    // The name is Smith again in memory and in the row, but the node keeps the text of the last
    // store with true.
    QCOMPARE(node.text(0), QStringLiteral("Smythe (123)"));
    QCOMPARE(partnerSpy.count(), 1);
    QCOMPARE(addressSpy.count(), 1);
}

void TestPartner::newPartnerGetsAnAddressRecord()
{
    RecordFixture fixture;
    Partner first;
    QVERIFY(first.Store(false));
    // Store created the record itself, with M_ID and Q_ID at 1, and linked it to the partner's new
    // ID.
    QVERIFY(first.addressRecord);
    QVERIFY(first.addressRecord->ID > 0);
    QCOMPARE(first.addressRecord->Partner_ID, first.ID);
    QCOMPARE(first.addressRecord->M_ID, 1);
    QCOMPARE(first.addressRecord->Q_ID, 1);
    QVERIFY(first.addressRecord->Address.isEmpty());

    // An empty Relaymo ID is held by many partners without a refusal.
    Partner second;
    QVERIFY(second.Store(false));
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("Relaymo")), 2);
    QVERIFY(!fixture.log().contains(kDuplicateMessage));
}

// A partner counts as unknown here only when it lacks both a name and a group; the last row has a
// name and is therefore known.
void TestPartner::groupBelowOneIsStoredAsNull_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unknown");

    QTest::newRow("-1, nameless") << -1 << QString() << true;
    QTest::newRow("0, nameless") << 0 << QString() << true;
    QTest::newRow("-1, named") << -1 << QStringLiteral("Smith") << false;
}

// A group below 1 means no group and goes to the column as NULL. Loading turns NULL into 0, so -1
// does not come back as -1: it travels as -1, NULL, 0.
void TestPartner::groupBelowOneIsStoredAsNull()
{
    QFETCH(int, group);
    QFETCH(QString, name);
    QFETCH(bool, unknown);

    RecordFixture fixture;
    Partner partner;
    partner.Name = name;
    partner.PartnerGroup_ID = group;
    QVERIFY(partner.Store(false));

    const QVariant column = RecordFixture::scalar(QStringLiteral("SELECT PartnerGroup_ID FROM Partner"));
    QVERIFY(column.isNull());
    const auto loaded = reload(partner.ID);
    QCOMPARE(loaded->PartnerGroup_ID, 0);
    QCOMPARE(loaded->isUnknown(), unknown);
}

// The ID in rdpData decides between insert and update: 0 means that there is no row yet. The first
// store fills it in, and later stores change that same row.
void TestPartner::remoteDesktopRowIsInsertedThenUpdated()
{
    RecordFixture fixture;
    const auto partner = storedPartner(QStringLiteral("Smith"), QString());
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("RemoteDesktop")), 1);
    QVERIFY(partner->rdpData.ID > 0);

    partner->rdpData.dispWidth = 640;
    QVERIFY(partner->Store(false));
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("RemoteDesktop")), 1);
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT dispWidth FROM RemoteDesktop")).toInt(), 640);

    // A partner whose row is missing loads the defaults and writes the row again on its next store.
    RecordFixture::run(QStringLiteral("DELETE FROM RemoteDesktop"));
    const auto loaded = reload(partner->ID);
    QCOMPARE(loaded->rdpData.ID, 0);
    QCOMPARE(describe(loaded->rdpData), describe(sRDPData()));
    QVERIFY(loaded->Store(false));
    QVERIFY(loaded->rdpData.ID > 0);
    // The second store must find the ID that the first one assigned. If it were lost, another row
    // would be inserted and the count would be 2.
    QVERIFY(loaded->Store(false));
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("RemoteDesktop")), 1);
    // The column is decrypted before the comparison, so this checks that an empty password was
    // written in readable form.
    QCOMPARE(CryptoHelper::DecryptFromHex(
                 RecordFixture::scalar(QStringLiteral("SELECT mainPassword FROM RemoteDesktop")).toString()),
             QString());
}

// A password that cannot be decrypted must survive a store made for other reasons. Reading it
// gives an empty text, yet writing that back would destroy the stored value. Only an assignment of
// a new password may replace it.
void TestPartner::unreadableRemoteDesktopPasswordIsKept()
{
    RecordFixture fixture;
    auto partner = std::make_unique<Partner>();
    partner->rdpData.mainPassword = QStringLiteral("rdp-secret");
    QVERIFY(partner->Store(false));
    // 80 upper-case hex digits are 5 groups of 16, so the value has the shape of encrypted text
    // and fails only when it is decrypted.
    const QString damaged = QString(80, QLatin1Char('A'));
    RecordFixture::run(QStringLiteral("UPDATE RemoteDesktop SET mainPassword=:pwd"),
                       {{QStringLiteral(":pwd"), damaged}});

    const auto loaded = reload(partner->ID);
    // Reported when first read, not when loaded.
    const QString message = QStringLiteral("remote-desktop password of partner %1 cannot be read").arg(partner->ID);
    QVERIFY(!fixture.log().contains(message));
    // This comparison is the first read and triggers the log message.
    QCOMPARE(loaded->rdpData.mainPassword, QString());
    QVERIFY(loaded->rdpData.mainPassword.isUnreadable());
    // Still one entry after the password has been looked at twice.
    QCOMPARE(fixture.log().count(message), 1);
    // The untouched password is written back exactly as the column held it.
    QVERIFY(loaded->Store(false));
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT mainPassword FROM RemoteDesktop")).toString(), damaged);

    loaded->rdpData.mainPassword = QStringLiteral("new-secret");
    QVERIFY(loaded->Store(false));
    QCOMPARE(reload(partner->ID)->rdpData.mainPassword, QStringLiteral("new-secret"));
    // Both passwords of this test contain this word, so one search covers the old and the new one.
    QVERIFY(!fixture.log().contains(QStringLiteral("secret")));
}

// Delete keeps the rows and sets a mark, so address, custom fields and settings can still be
// loaded. Two fixed clock times, 9:00 and 9:30, tell the modification time of the store from that
// of the deletion.
void TestPartner::softDeleteAndUndelete()
{
    RecordFixture fixture;
    ScriptedSeams::fixClock(QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0)));
    const auto partner = storedPartner(QStringLiteral("Smith"), QStringLiteral("123"));
    partner->setFFByType(Partner::FFCompany, QStringLiteral("ACME"));

    ScriptedSeams::fixClock(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0)));
    partner->Delete();
    // Delete works on the row only, so its effect has to be read through a second object.
    const auto deleted = reload(partner->ID);
    QCOMPARE(deleted->IsDeleted, true);
    QCOMPARE(deleted->DateModified, QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0)));
    QCOMPARE(deleted->addressRecord->Address, QStringLiteral("123"));
    QCOMPARE(deleted->getFFByType(Partner::FFCompany), QStringLiteral("ACME"));
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("RemoteDesktop")), 1);
    // The record in memory is left as it was.
    QCOMPARE(partner->IsDeleted, false);
    QCOMPARE(partner->DateModified, QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0)));

    // Undeleting is an ordinary store with the mark cleared. The partner's own address 123 must
    // not count as a duplicate in that store, and the row counts show that rows were updated, not
    // added.
    deleted->IsDeleted = false;
    QVERIFY(deleted->Store(false));
    QCOMPARE(reload(partner->ID)->IsDeleted, false);
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("Partner")), 1);
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("Relaymo")), 1);
}

// Without an ID there is no row to mark, but the change marker is renewed even so. It is replaced
// and not added to, which keeps ChangeLog at one row.
void TestPartner::deleteOfUnsavedPartnerOnlyRewritesTheMarker()
{
    RecordFixture fixture;
    // Provides a first marker to compare with and a live partner that a deletion without a key
    // must not touch.
    const auto stored = storedPartner(QStringLiteral("Smith"), QString());
    const QVariant marker = changeMarker();

    Partner unsaved;
    unsaved.Delete();
    QVERIFY(changeMarker() != marker);
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("ChangeLog")), 1);
    QCOMPARE(reload(stored->ID)->IsDeleted, false);
}

// Writing the same type again replaces the text in its row. A type that was never written reads as
// an empty text.
void TestPartner::customFieldIsOneRowPerType()
{
    RecordFixture fixture;
    const auto partner = storedPartner(QStringLiteral("Smith"), QString());
    partner->setFFByType(Partner::FFEMail, QStringLiteral("old@example.com"));
    partner->setFFByType(Partner::FFEMail, QStringLiteral("new@example.com"));
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("CustomField")), 1);
    QCOMPARE(partner->getFFByType(Partner::FFEMail), QStringLiteral("new@example.com"));
    QCOMPARE(partner->getFFByType(Partner::FFPhone), QString());

    // Another partner's fields are its own.
    const auto other = storedPartner(QStringLiteral("Jones"), QString());
    QCOMPARE(other->getFFByType(Partner::FFEMail), QString());

    // A partner without a key has no rows to write to.
    Partner unsaved;
    unsaved.setFFByType(Partner::FFEMail, QStringLiteral("nobody@example.com"));
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("CustomField")), 1);
}

void TestPartner::textsRoundTripUnchanged_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("quotes") << QStringLiteral("O'Brien \"the\" ''quoted'' `x`");
    QTest::newRow("statement injection") << QStringLiteral("'; DROP TABLE Partner; --");
    QTest::newRow("SQL keywords and placeholders") << QStringLiteral("SELECT * FROM Relaymo WHERE 1=1 OR :id = ?");
    QTest::newRow("emoji and scripts") << QStringLiteral("😀👍🏽 Grüße ß 中文 עברית");
    QTest::newRow("control characters") << QStringLiteral("tab\there\r\nnew line");
    // The pattern has 7 UTF-16 units, as the emoji takes two. 100000 / 7 + 1 gives 14286 repeats
    // or 100002 units, cut to 100000. The last repeat keeps 5 units and ends after the semicolon,
    // so the cut does not split the emoji.
    QTest::newRow("100,000 characters") << QStringLiteral("ab😀;'\"").repeated(100000 / 7 + 1).left(100000);
}

// Sends one text through five places: name, notes, address password, a remote-desktop field and a
// custom field. The password is also encrypted and decrypted on the way, so it tests more than the
// binding of values.
void TestPartner::textsRoundTripUnchanged()
{
    QFETCH(QString, text);

    RecordFixture fixture;
    Partner partner;
    partner.Name = text;
    partner.Notes = text;
    partner.addressRecord = new Relaymo();
    partner.addressRecord->Password = text;
    partner.rdpData.mainComputer = text;
    QVERIFY(partner.Store(false));
    partner.setFFByType(Partner::FFField8, text);

    const auto loaded = reload(partner.ID);
    QCOMPARE(loaded->Name, text);
    QCOMPARE(loaded->Notes, text);
    QCOMPARE(loaded->addressRecord->Password, text);
    QCOMPARE(loaded->rdpData.mainComputer, text);
    QCOMPARE(loaded->getFFByType(Partner::FFField8), text);
    // The Partner table still exists and holds exactly one row, even after the text that looks
    // like a DROP statement.
    QCOMPARE(RecordFixture::rowCount(QStringLiteral("Partner")), 1);
}

// Load supplies an empty address record when the row is gone, so callers need no null check. Its
// ID of 0 makes the next store insert a row that is linked to the partner again.
void TestPartner::missingAddressRecordLoadsAsEmptyOne()
{
    RecordFixture fixture;
    const auto partner = storedPartner(QStringLiteral("Smith"), QStringLiteral("123"));
    RecordFixture::run(QStringLiteral("DELETE FROM Relaymo"));

    const auto loaded = reload(partner->ID);
    QVERIFY(loaded->addressRecord);
    QCOMPARE(loaded->addressRecord->ID, 0);
    QVERIFY(loaded->addressRecord->Address.isEmpty());
    QCOMPARE(loaded->getIntelliName(), QStringLiteral("Smith"));

    QVERIFY(loaded->Store(false));
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT Partner_ID FROM Relaymo")).toInt(), partner->ID);
}

void TestPartner::modificationTimeIsTheLocalSecondOfTheStore()
{
    RecordFixture fixture;
    // A zone away from UTC, so that a conversion on the way to the column would show.
    const ZoneGuard zone("Europe/Berlin");
    // The 640 milliseconds have to disappear: 14:07:09.640 is kept as 14:07:09 in memory as well
    // as in the column. Berlin is one hour ahead of UTC on this date, so a conversion to UTC would
    // show as 13:07:09.
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9, 640));
    ScriptedSeams::fixClock(now);
    Partner partner;
    QVERIFY(partner.Store(false));
    QCOMPARE(partner.DateModified, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    QCOMPARE(RecordFixture::scalar(QStringLiteral("SELECT DateModified FROM Partner")).toString(),
             QStringLiteral("2024-03-05T14:07:09"));
    const auto loaded = reload(partner.ID);
    // Memory and column agree to the second, so a reloaded partner does not look modified.
    QCOMPARE(loaded->DateModified, partner.DateModified);
    QCOMPARE(loaded->DateModified.timeSpec(), Qt::LocalTime);
}

void TestPartner::intelliName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasAddressRecord");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");

    QTest::newRow("name and ID") << QStringLiteral("Smith") << true << QStringLiteral("123")
                                 << QStringLiteral("Smith (123)");
    // Brackets appear only when both parts exist; a lone name or a lone address stands by itself.
    QTest::newRow("ID only") << QString() << true << QStringLiteral("123") << QStringLiteral("123");
    QTest::newRow("name only") << QStringLiteral("Smith") << true << QString() << QStringLiteral("Smith");
    QTest::newRow("no address record") << QStringLiteral("Smith") << false << QString() << QStringLiteral("Smith");
}

// Works on memory alone, so no fixture is needed. Without an address record the pointer stays as
// the constructor left it, and getIntelliName has to cope with that.
void TestPartner::intelliName()
{
    QFETCH(QString, name);
    QFETCH(bool, hasAddressRecord);
    QFETCH(QString, address);
    QFETCH(QString, shown);

    Partner partner;
    partner.Name = name;
    if (hasAddressRecord) {
        partner.addressRecord = new Relaymo();
        partner.addressRecord->Address = address;
    }
    QCOMPARE(partner.getIntelliName(), shown);
}

void TestPartner::equalsComparesGroupAndNameIgnoringCase_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<int>("firstGroup");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<int>("secondGroup");
    QTest::addColumn<bool>("equal");

    QTest::newRow("case differs") << QStringLiteral("SMITH") << 4 << QStringLiteral("smith") << 4 << true;
    QTest::newRow("groups differ") << QStringLiteral("Smith") << 4 << QStringLiteral("Smith") << 5 << false;
    QTest::newRow("names differ") << QStringLiteral("Smith") << 4 << QStringLiteral("Jones") << 4 << false;
}

// Nothing is stored, so groups 4 and 5 need not exist; equals compares just the numbers and the
// names. A null partner equals nothing and must not crash the call.
void TestPartner::equalsComparesGroupAndNameIgnoringCase()
{
    QFETCH(QString, firstName);
    QFETCH(int, firstGroup);
    QFETCH(QString, secondName);
    QFETCH(int, secondGroup);
    QFETCH(bool, equal);

    Partner first;
    first.Name = firstName;
    first.PartnerGroup_ID = firstGroup;
    Partner second;
    second.Name = secondName;
    second.PartnerGroup_ID = secondGroup;
    QCOMPARE(first.equals(&second), equal);
    QCOMPARE(first.equals(nullptr), false);
}

// Looks at the format bits as well as at uniqueness: random version and DCE variant, with no
// repeat in 20000 calls. A repeat would leave the set smaller than the number of calls.
void TestPartner::newIdentifiersAreDistinctRandomUuids()
{
    QSet<QUuid> seen;
    for (int i = 0; i < 20000; ++i) {
        const QUuid id = DBObjectBase::newUniqueId();
        QCOMPARE(id.version(), QUuid::Random);
        QCOMPARE(id.variant(), QUuid::DCE);
        seen.insert(id);
    }
    QCOMPARE(seen.size(), 20000);
    // Identifiers are given on construction and not by Store, so two unsaved partners already
    // differ, and so do their remote-desktop settings.
    const Partner first;
    const Partner second;
    QVERIFY(!first.UniqueID.isNull());
    QVERIFY(first.UniqueID != second.UniqueID);
    QVERIFY(first.rdpData.UniqueID != second.rdpData.UniqueID);
}

// Starts the tests with a GUI application object where the GUI libraries are in use; some of the
// tests build tree items.
QTEST_MAIN(TestPartner)
#include "tst_partner.moc"

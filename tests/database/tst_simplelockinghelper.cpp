/*
 * Checks what a user is asked when a partner or group is to be stored after its row, or the group
 * it belongs to, was changed or deleted by someone else. A typical test loads a Subject, alters
 * the row behind its back with plain SQL, scripts the answers to the message boxes and calls
 * check(), which runs the SimpleLockingHelper function for that kind. It then judges the returned
 * go-ahead, the boxes in their order and the object's own fields. The fixture has to exist before
 * any row is inserted, and the answers have to be set before check().
 */
#include <QtTest>

#include <QApplication>

#include <memory>

#include "DBObjectManager.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RecordFixture.h"
#include "ScriptedSeams.h"
#include "Seams.h"
#include "SimpleLockingHelper.h"

namespace
{
// The DateModified given to inserted rows, in whole seconds. laterText counts from it, so the
// stamp of another user's write is known exactly.
const QString kLoadedTime = QStringLiteral("2011-03-04T10:00:00");
const QString kGroupDeleted = QStringLiteral("The current group was deleted by another user.");

// A parentId of 0 or less is bound as a typed null, so the column holds NULL and not a reference
// to a group 0. The new key is read back as the highest ID, which is right only while the row just
// inserted has the highest one.
int insertGroup(const QString &name, int parentId = 0)
{
    RecordFixture::run(QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, DateModified, Notes, IsDeleted, "
                                      "ParentGroup_ID) VALUES (:uuid, :name, :modified, '', 0, :parent)"),
                       {{QStringLiteral(":uuid"), QUuid::createUuid().toString(QUuid::WithBraces)},
                        {QStringLiteral(":name"), name},
                        {QStringLiteral(":modified"), kLoadedTime},
                        {QStringLiteral(":parent"),
                         parentId > 0 ? QVariant(parentId) : QVariant(QMetaType::fromType<int>())}});
    return RecordFixture::scalar(QStringLiteral("SELECT MAX(ID) FROM PartnerGroup")).toInt();
}

// Works like insertGroup: a groupId above 0 is stored, anything else becomes NULL, and the highest
// ID is taken as the new key.
int insertPartner(const QString &name, int groupId = 0)
{
    RecordFixture::run(QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified, Notes, IsDeleted, "
                                      "IsFavorite, PartnerGroup_ID) VALUES "
                                      "(:uuid, :name, :modified, '', 0, 0, :group)"),
                       {{QStringLiteral(":uuid"), QUuid::createUuid().toString(QUuid::WithBraces)},
                        {QStringLiteral(":name"), name},
                        {QStringLiteral(":modified"), kLoadedTime},
                        {QStringLiteral(":group"),
                         groupId > 0 ? QVariant(groupId) : QVariant(QMetaType::fromType<int>())}});
    return RecordFixture::scalar(QStringLiteral("SELECT MAX(ID) FROM Partner")).toInt();
}

// A partner or a group as the detail pane holds it: loaded from its row, checked before it is stored.
class Subject
{
public:
    // Fills one of the two pointers, depending on isGroup, after inserting the row it loads. Tests
    // check loaded() first, because modified(), deleted() and container() dereference that pointer
    // without a test for null.
    Subject(bool isGroup, int containerId)
        : isGroup(isGroup)
    {
        if (isGroup) {
            id = insertGroup(QStringLiteral("Customers"), containerId);
            group.reset(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id));
        } else {
            id = insertPartner(QStringLiteral("Alpha"), containerId);
            partner.reset(DBObjectManager::current()->getPartnerByID(id, DBObjectManager::IncludeDeleted));
        }
    }

    bool loaded() const
    {
        return group || partner;
    }

    // Hands over a raw pointer: the Subject stays the owner, while the helper may change fields of
    // the object, such as the deletion flag and the container.
    bool check()
    {
        return isGroup ? SimpleLockingHelper::storePartnerGroup(group.get())
                       : SimpleLockingHelper::storePartner(partner.get());
    }

    QString table() const
    {
        return isGroup ? QStringLiteral("PartnerGroup") : QStringLiteral("Partner");
    }

    // Returns a reference so that a test can shift the loaded time in memory while the row keeps
    // its own.
    QDateTime &modified()
    {
        return isGroup ? group->DateModified : partner->DateModified;
    }

    bool &deleted()
    {
        return isGroup ? group->IsDeleted : partner->IsDeleted;
    }

    int container() const
    {
        return isGroup ? group->ParentGroup_ID : partner->PartnerGroup_ID;
    }

    // The wording differs in more than the kind ("this changes", "those changes"), and verifyBox
    // compares whole texts, so one shared pattern would not match both.
    QString changedText() const
    {
        return isGroup ? QStringLiteral("This partner group has been modified. Do you want to overwrite this changes?")
                       : QStringLiteral("This partner has been modified. Do you want to overwrite those changes?");
    }

    QString deletedText() const
    {
        return isGroup ? QStringLiteral("This partner group has been deleted by another user.")
                       : QStringLiteral("This partner has been deleted by another user.");
    }

    // Another user's write to the row, some seconds after this one was loaded.
    void changeElsewhere(int seconds, bool deleteRow = false)
    {
        // Goes straight to the table and leaves the loaded object as it was; that difference is
        // what the helper has to notice. With deleteRow the row is only flagged and stays in the
        // table.
        RecordFixture::run(QStringLiteral("UPDATE %1 SET Name='Changed elsewhere', IsDeleted=:deleted, "
                                          "DateModified=:modified WHERE ID=:id")
                               .arg(table()),
                           {{QStringLiteral(":deleted"), deleteRow ? 1 : 0},
                            {QStringLiteral(":modified"), laterText(seconds)},
                            {QStringLiteral(":id"), id}});
    }

    // A row that is gone gives an empty list, so two missing rows would compare equal.
    QStringList row() const
    {
        QSqlQuery query = RecordFixture::run(
            QStringLiteral("SELECT Name, IsDeleted, DateModified FROM %1 WHERE ID=:id").arg(table()),
            {{QStringLiteral(":id"), id}});
        if (!query.next())
            return {};
        return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    }

    // Static, because markGroupDeleted needs it without a Subject. For example, 5 gives
    // 2011-03-04T10:00:05.
    static QString laterText(int seconds)
    {
        return QDateTime::fromString(kLoadedTime, Qt::ISODate).addSecs(seconds).toString(Qt::ISODate);
    }

    const bool isGroup;
    int id = 0;
    std::unique_ptr<Partner> partner;
    std::unique_ptr<PartnerGroup> group;
};

// Flags the group and does not remove it, so the records in it still refer to an existing row.
void markGroupDeleted(int groupId)
{
    RecordFixture::run(QStringLiteral("UPDATE PartnerGroup SET IsDeleted=1, DateModified=:modified WHERE ID=:id"),
                       {{QStringLiteral(":modified"), Subject::laterText(3)}, {QStringLiteral(":id"), groupId}});
}

// A failed check returns from this helper only, and the calling test runs on. The index is tested
// first, so that at() is not called past the end when fewer boxes came up.
void verifyBox(int index, QMessageBox::Icon icon, const QString &text)
{
    const QList<ScriptedSeams::ShownBox> boxes = ScriptedSeams::shownBoxes();
    QVERIFY(index < boxes.size());
    QCOMPARE(boxes.at(index).icon, icon);
    QCOMPARE(boxes.at(index).title, QStringLiteral("Relaymo Manager"));
    QCOMPARE(boxes.at(index).text, text);
}

// Boxes answered by this test itself, to see whether the wait cursor was down when each box came up.
QList<bool> cursorShownAtBox;
// Takes the place of the scripted answers and says Yes to each box. The list lives outside the
// function so that the test can read it afterwards; true stands for an override cursor that was
// still set.
int answerYesNotingCursor(QMessageBox &)
{
    cursorShownAtBox << (QApplication::overrideCursor() != nullptr);
    return QMessageBox::Yes;
}

// Override cursors form a stack and each restore takes off one, so this repeats until
// overrideCursor() returns null.
void clearOverrideCursors()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
} // namespace

// The _data slots list their cases for both kinds, because partners and groups go through separate
// helper functions that are expected to behave alike.
class TestSimpleLockingHelper : public QObject
{
    Q_OBJECT

private slots:
    void changedElsewhereAsks_data();
    void changedElsewhereAsks();
    void sameSecondDoesNotAsk_data();
    void sameSecondDoesNotAsk();
    void deletedElsewhereIsRevived_data();
    void deletedElsewhereIsRevived();
    void deletedContainerComesFirst_data();
    void deletedContainerComesFirst();
    void newRecordMeetsNoQuestion_data();
    void newRecordMeetsNoQuestion();
    void rowRemovedElsewhereAnswersTrue_data();
    void rowRemovedElsewhereAnswersTrue();
    void storedMomentAgoMeetsNoQuestion();
    void waitCursorIsDownForTheBox();
};

void TestSimpleLockingHelper::changedElsewhereAsks_data()
{
    QTest::addColumn<bool>("isGroup");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<bool>("result");
    for (const bool isGroup : {false, true}) {
        const char *kind = isGroup ? "group" : "partner";
        QTest::addRow("%s, No", kind) << isGroup << QList<QMessageBox::StandardButton>{QMessageBox::No} << false;
        QTest::addRow("%s, Yes", kind) << isGroup << QList<QMessageBox::StandardButton>{QMessageBox::Yes} << true;
        // No scripted answer stands for a box closed without a choice. It has to count like No:
        // overwriting takes an explicit Yes.
        QTest::addRow("%s, box closed", kind) << isGroup << QList<QMessageBox::StandardButton>{} << false;
    }
}

void TestSimpleLockingHelper::changedElsewhereAsks()
{
    QFETCH(bool, isGroup);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(bool, result);
    RecordFixture fixture;
    Subject subject(isGroup, 0);
    QVERIFY(subject.loaded());
    subject.changeElsewhere(5);
    // Taken between the other user's write and the check, to show that the check itself writes
    // nothing to the row, not even after a Yes.
    const QStringList otherUsersRow = subject.row();
    ScriptedSeams::answerMessageBoxes(answers);

    QCOMPARE(subject.check(), result);

    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    verifyBox(0, QMessageBox::Question, subject.changedText());
    QCOMPARE(subject.row(), otherUsersRow);
    // Rules out that the comparison above held only because both lists were empty.
    QCOMPARE(otherUsersRow.value(0), QStringLiteral("Changed elsewhere"));
    QVERIFY(!subject.deleted());
}

// Stamps count as equal while they lie less than a full second apart, in either direction. 999 ms
// earlier is 09:59:59.001, another clock second than 10:00:00, and must still not ask; cutting
// both stamps to whole seconds would get this case wrong.
void TestSimpleLockingHelper::sameSecondDoesNotAsk_data()
{
    QTest::addColumn<bool>("isGroup");
    QTest::addColumn<int>("offsetMs");
    QTest::addColumn<bool>("asks");
    for (const bool isGroup : {false, true}) {
        const char *kind = isGroup ? "group" : "partner";
        QTest::addRow("%s, as loaded", kind) << isGroup << 0 << false;
        QTest::addRow("%s, 999 ms later in memory", kind) << isGroup << 999 << false;
        QTest::addRow("%s, 999 ms earlier in memory", kind) << isGroup << -999 << false;
        QTest::addRow("%s, a second later in memory", kind) << isGroup << 1000 << true;
        QTest::addRow("%s, a second earlier in memory", kind) << isGroup << -1000 << true;
    }
}

void TestSimpleLockingHelper::sameSecondDoesNotAsk()
{
    QFETCH(bool, isGroup);
    QFETCH(int, offsetMs);
    QFETCH(bool, asks);
    RecordFixture fixture;
    Subject subject(isGroup, 0);
    QVERIFY(subject.loaded());
    // Makes sure that the offset is counted from the row's own stamp.
    QCOMPARE(subject.modified(), QDateTime::fromString(kLoadedTime, Qt::ISODate));
    subject.modified() = subject.modified().addMSecs(offsetMs);
    // No is scripted for each case, so the check fails exactly when a box comes up, and the
    // expected result is the opposite of asks.
    ScriptedSeams::answerMessageBoxes({QMessageBox::No});

    QCOMPARE(subject.check(), !asks);

    QCOMPARE(ScriptedSeams::shownBoxes().size(), asks ? 1 : 0);
}

void TestSimpleLockingHelper::deletedElsewhereIsRevived_data()
{
    QTest::addColumn<bool>("isGroup");
    QTest::addColumn<bool>("loadedDeleted");
    for (const bool isGroup : {false, true}) {
        const char *kind = isGroup ? "group" : "partner";
        QTest::addRow("%s loaded live", kind) << isGroup << false;
        QTest::addRow("%s loaded deleted, to be revived", kind) << isGroup << true;
    }
}

void TestSimpleLockingHelper::deletedElsewhereIsRevived()
{
    QFETCH(bool, isGroup);
    QFETCH(bool, loadedDeleted);
    RecordFixture fixture;
    Subject subject(isGroup, 0);
    QVERIFY(subject.loaded());
    // Changes the flag in the object only; the row gets its own flag from the next statement.
    subject.deleted() = loadedDeleted;
    subject.changeElsewhere(4, true);
    ScriptedSeams::answerMessageBoxes({QMessageBox::Ok});

    QVERIFY(subject.check());

    // The row's stamp has moved by four seconds too, yet only the deletion is reported and no
    // overwrite question follows.
    QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
    verifyBox(0, QMessageBox::Warning, subject.deletedText());
    // The check leaves the object live, even if it was held as deleted before.
    QVERIFY(!subject.deleted());
}

void TestSimpleLockingHelper::deletedContainerComesFirst_data()
{
    QTest::addColumn<bool>("isGroup");
    QTest::addColumn<bool>("rowChanged");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("result");
    for (const bool isGroup : {false, true}) {
        const char *kind = isGroup ? "group" : "partner";
        QTest::addRow("%s changed, No", kind) << isGroup << true << QMessageBox::No << false;
        QTest::addRow("%s changed, Yes", kind) << isGroup << true << QMessageBox::Yes << true;
        // With an unchanged row only the group warning appears, so NoButton merely fills the
        // second answer, which is not used.
        QTest::addRow("%s unchanged", kind) << isGroup << false << QMessageBox::NoButton << true;
    }
}

void TestSimpleLockingHelper::deletedContainerComesFirst()
{
    QFETCH(bool, isGroup);
    QFETCH(bool, rowChanged);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, result);
    RecordFixture fixture;
    const int container = insertGroup(QStringLiteral("Old customers"));
    Subject subject(isGroup, container);
    QVERIFY(subject.loaded());
    // The reference has to be there first, or the -1 at the end would not show that it was
    // dropped.
    QCOMPARE(subject.container(), container);
    markGroupDeleted(container);
    if (rowChanged)
        subject.changeElsewhere(5);
    // Answers are taken in the order of the boxes: Ok for the group warning, then the case's
    // answer for the overwrite question.
    ScriptedSeams::answerMessageBoxes({QMessageBox::Ok, answer});

    QCOMPARE(subject.check(), result);

    QCOMPARE(ScriptedSeams::shownBoxes().size(), rowChanged ? 2 : 1);
    verifyBox(0, QMessageBox::Warning, kGroupDeleted);
    if (rowChanged)
        verifyBox(1, QMessageBox::Question, subject.changedText());
    // Holds after a No as well: the object has lost its reference to the deleted group even though
    // the user declined to overwrite.
    QCOMPARE(subject.container(), -1);
}

void TestSimpleLockingHelper::newRecordMeetsNoQuestion_data()
{
    QTest::addColumn<bool>("isGroup");
    QTest::addColumn<bool>("inDeletedGroup");
    for (const bool isGroup : {false, true}) {
        const char *kind = isGroup ? "group" : "partner";
        QTest::addRow("new %s", kind) << isGroup << false;
        QTest::addRow("new %s in a deleted group", kind) << isGroup << true;
    }
}

// A record with ID 0 has no row to compare with, so neither the changed nor the deleted text may
// appear. Its container is still looked up, and a deleted one brings the warning.
void TestSimpleLockingHelper::newRecordMeetsNoQuestion()
{
    QFETCH(bool, isGroup);
    QFETCH(bool, inDeletedGroup);
    RecordFixture fixture;
    // Rows exist with the key a new record must not be mistaken for.
    insertPartner(QStringLiteral("Existing"));
    insertGroup(QStringLiteral("Existing"));
    int container = -1;
    if (inDeletedGroup) {
        container = insertGroup(QStringLiteral("Old customers"));
        markGroupDeleted(container);
    }
    Partner partner;
    PartnerGroup group;
    partner.PartnerGroup_ID = container;
    group.ParentGroup_ID = container;
    QCOMPARE(isGroup ? group.ID : partner.ID, 0);

    QVERIFY(isGroup ? SimpleLockingHelper::storePartnerGroup(&group) : SimpleLockingHelper::storePartner(&partner));

    if (inDeletedGroup) {
        QCOMPARE(ScriptedSeams::shownBoxes().size(), 1);
        verifyBox(0, QMessageBox::Warning, kGroupDeleted);
    } else {
        QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
    }
    // The value is -1 either way: untouched where no group was set, reset by the check where the
    // group was deleted.
    QCOMPARE(isGroup ? group.ParentGroup_ID : partner.PartnerGroup_ID, -1);
}

void TestSimpleLockingHelper::rowRemovedElsewhereAnswersTrue_data()
{
    QTest::addColumn<bool>("isGroup");
    QTest::newRow("partner") << false;
    QTest::newRow("group") << true;
}

void TestSimpleLockingHelper::rowRemovedElsewhereAnswersTrue()
{
    QFETCH(bool, isGroup);
    RecordFixture fixture;
    Subject subject(isGroup, 0);
    QVERIFY(subject.loaded());
    // Moves the stamp a minute away from the row's, so a comparison with it would ask.
    subject.modified() = subject.modified().addSecs(-60);
    // Removes the row for good, unlike the IsDeleted flag. With nothing left to compare, the check
    // has to answer true without a box.
    RecordFixture::run(QStringLiteral("DELETE FROM %1 WHERE ID=:id").arg(subject.table()),
                       {{QStringLiteral(":id"), subject.id}});

    QVERIFY(subject.check());

    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

// The objects are checked as Store left them, without a reload. Their stamps must match their rows
// to within a second, or a user's second save would be taken for someone else's change.
void TestSimpleLockingHelper::storedMomentAgoMeetsNoQuestion()
{
    RecordFixture fixture;
    Partner partner;
    partner.Name = QStringLiteral("Fresh");
    QVERIFY(partner.Store(false));
    QVERIFY(partner.ID > 0);
    PartnerGroup group;
    group.Name = QStringLiteral("Fresh group");
    QVERIFY(group.Store(false));
    QVERIFY(group.ID > 0);

    QVERIFY(SimpleLockingHelper::storePartner(&partner));
    QVERIFY(SimpleLockingHelper::storePartnerGroup(&group));

    QVERIFY(ScriptedSeams::shownBoxes().isEmpty());
}

void TestSimpleLockingHelper::waitCursorIsDownForTheBox()
{
    RecordFixture fixture;
    Subject changed(false, 0);
    // The group's row stays as loaded, so its check shows no box and serves as the counterpart to
    // the changed partner.
    Subject untouched(true, 0);
    QVERIFY(changed.loaded() && untouched.loaded());
    changed.changeElsewhere(5);
    // The list outlives a single test, so old entries have to go before it is compared as a whole.
    cursorShownAtBox.clear();
    Seams::setMessageBoxRunner(answerYesNotingCursor);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QVERIFY(untouched.check());
    // Cursor states are noted first and judged only after the cleanup, so a failed comparison
    // below leaves no wait cursor behind.
    const bool keptWithoutBox = QApplication::overrideCursor() != nullptr;
    QVERIFY(changed.check());
    const bool shownAfterBox = QApplication::overrideCursor() != nullptr;
    clearOverrideCursors();

    QVERIFY2(keptWithoutBox, "a check without a box leaves the caller's cursor alone");
    // One entry means that one box came up, and false that no override cursor was set at that
    // moment.
    QCOMPARE(cursorShownAtBox, QList<bool>{false});
    // The cursor is not put back after the box, so a caller who wants it for the remaining work
    // has to set it again.
    QVERIFY(!shownAfterBox);
}

// The boxes and override cursors used here need a full GUI application object, which QTEST_MAIN
// creates.
QTEST_MAIN(TestSimpleLockingHelper)
#include "tst_simplelockinghelper.moc"

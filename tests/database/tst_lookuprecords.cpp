/*
 * Checks captions of modes and qualities, the loading of their rows, and how currencies are stored
 * and deleted. Rows take one path: loadRow runs a statement, steps onto its first row and hands
 * the positioned query to the record's Load. The caption tests set only an ID and need no
 * database. A test that reads or writes rows creates its own RecordDatabase before it uses the
 * current DBObjectManager.
 */
#include <memory>

#include <QtTest>

#include "AppSettings.h"
#include "Currency.h"
#include "DBObjectManager.h"
#include "RecordRows.h"
#include "RelaymoMode.h"
#include "RelaymoQuality.h"

namespace
{

// Loads the first row of the statement and ignores further ones. A null result stands for a failed
// statement as well as for no match, so callers check the pointer before they read a field.
template <typename Record>
std::unique_ptr<Record> loadRow(const QString &statement)
{
    QSqlQuery query(DBObjectManager::current()->getDB());
    // A query stands before its first row after exec, so next() has to succeed before Load can
    // read columns.
    if (!query.exec(statement) || !query.next())
        return nullptr;
    auto record = std::make_unique<Record>();
    record->Load(query);
    return record;
}

} // namespace

class TestLookupRecords : public QObject
{
    Q_OBJECT

private slots:
    void modeName_data();
    void modeName();
    void qualityName_data();
    void qualityName();
    void captionIgnoresTheStoredName();
    void loadReadsTheColumnsItHas();
    void destructorsTrace();
    void currencyStoreInsertsOnce();
    void sameCurrencyTextTwiceGivesTwoRows();
    void currencyDelete();
    void deletingTheStandardCurrencyKeepsTheSetting();
};

void TestLookupRecords::modeName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");

    // 0 and 5 lie just outside the range 1 to 4 that has captions; an ID out of range gives an
    // empty text.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "Remote control";
    QTest::newRow("2") << 2 << "Presentation";
    QTest::newRow("3") << 3 << "File transfer";
    QTest::newRow("4") << 4 << "VPN";
    QTest::newRow("5") << 5 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestLookupRecords::modeName()
{
    QFETCH(int, id);
    QFETCH(QString, caption);
    RelaymoMode mode;
    mode.ID = id;
    QCOMPARE(mode.name(), caption);
    // A null QString compares equal to an empty one, so the comparison above cannot tell them
    // apart.
    QVERIFY(!mode.name().isNull());
}

void TestLookupRecords::qualityName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");

    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "Automatic quality selection";
    QTest::newRow("2") << 2 << "Optimize quality";
    QTest::newRow("3") << 3 << "Optimize speed";
    QTest::newRow("4") << 4 << "Custom settings";
    QTest::newRow("5") << 5 << "";
}

void TestLookupRecords::qualityName()
{
    QFETCH(int, id);
    QFETCH(QString, caption);
    RelaymoQuality quality;
    quality.ID = id;
    QCOMPARE(quality.name(), caption);
}

void TestLookupRecords::captionIgnoresTheStoredName()
{
    RecordDatabase db;
    QCOMPARE(db.exec(QStringLiteral("UPDATE RelaymoMode SET Name='Dateien' WHERE ID=3")), 0);
    auto mode = loadRow<RelaymoMode>(QStringLiteral("SELECT * FROM RelaymoMode WHERE ID=3"));
    QVERIFY(mode);
    // The changed column is loaded as it stands, yet name() still answers from ID 3. An edited
    // Name therefore never reaches the caption.
    QCOMPARE(mode->Name, QStringLiteral("Dateien"));
    QCOMPARE(mode->SamName, QStringLiteral("fileTransfer"));
    QCOMPARE(mode->name(), QStringLiteral("File transfer"));

    auto quality = loadRow<RelaymoQuality>(QStringLiteral("SELECT * FROM RelaymoQuality WHERE ID=1"));
    QVERIFY(quality);
    QCOMPARE(quality->SamName, QStringLiteral("1"));
    QCOMPARE(quality->UniqueID, QUuid::fromString(QStringLiteral("{c717130d-4d5d-4b9a-af9b-372c45942b48}")));
}

// A statement may select fewer columns than the record has fields. Fields without a column keep
// their defaults, such as a null UniqueID or an ID of 0.
void TestLookupRecords::loadReadsTheColumnsItHas()
{
    RecordDatabase db;
    auto mode = loadRow<RelaymoMode>(QStringLiteral("SELECT ID FROM RelaymoMode WHERE ID=2"));
    QVERIFY(mode);
    QCOMPARE(mode->ID, 2);
    QVERIFY(mode->UniqueID.isNull());
    QVERIFY(mode->Name.isEmpty());
    QVERIFY(mode->SamName.isEmpty());

    auto currency = loadRow<Currency>(QStringLiteral("SELECT Value FROM Currency WHERE Value='USD'"));
    QVERIFY(currency);
    QCOMPARE(currency->ID, 0);
    QCOMPARE(currency->Value, QStringLiteral("USD"));
}

void TestLookupRecords::destructorsTrace()
{
    // The trace lines are debug output of this category. Each ignoreMessage below must come before
    // its delete, and the test fails if the announced line does not appear.
    QLoggingCategory::setFilterRules(QStringLiteral("rym.records.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "Object destroyed: RelaymoMode");
    QTest::ignoreMessage(QtDebugMsg, "DBObject: Base Destructor called");
    delete new RelaymoMode();
    QTest::ignoreMessage(QtDebugMsg, "Object destroyed: RelaymoQuality");
    QTest::ignoreMessage(QtDebugMsg, "DBObject: Base Destructor called");
    delete new RelaymoQuality();
    // A currency adds no line of its own.
    QTest::ignoreMessage(QtDebugMsg, "DBObject: Base Destructor called");
    delete new Currency();
    // Empty rules drop the filter again, so the tests after this one run without it.
    QLoggingCategory::setFilterRules(QString());
}

void TestLookupRecords::currencyStoreInsertsOnce()
{
    RecordDatabase db;
    const int before = db.count(QStringLiteral("Currency"));
    Currency currency;
    currency.Value = QStringLiteral("CHF");
    QVERIFY(currency.Store(true));
    QVERIFY(currency.ID > 0);
    QCOMPARE(db.count(QStringLiteral("Currency")), before + 1);
    const QString uuid =
        db.scalar(QStringLiteral("SELECT UniqueID FROM Currency WHERE ID=:id"), {{"id", currency.ID}}).toString();
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(uuid.size(), 38);
    QCOMPARE(uuid, currency.UniqueID.toString(QUuid::WithBraces));
    QVERIFY(DBObjectManager::current()->containsCurrency(QStringLiteral("CHF")));

    // The currency now has an ID, so this store updates its row and the count stays at before + 1.
    // Stored with false, the new text does not become known to the manager, unlike CHF above.
    currency.Value = QStringLiteral("GBP");
    QVERIFY(currency.Store(false));
    QCOMPARE(db.count(QStringLiteral("Currency")), before + 1);
    QVERIFY(!DBObjectManager::current()->containsCurrency(QStringLiteral("GBP")));
}

// Equal texts are neither refused nor merged: each object without an ID gets a row of its own.
void TestLookupRecords::sameCurrencyTextTwiceGivesTwoRows()
{
    RecordDatabase db;
    Currency first;
    first.Value = QStringLiteral("CHF");
    Currency second;
    second.Value = QStringLiteral("CHF");
    QVERIFY(first.Store(false));
    QVERIFY(second.Store(false));
    QVERIFY(first.ID != second.ID);
    QCOMPARE(db.count(QStringLiteral("Currency"), QStringLiteral("Value='CHF'")), 2);
}

void TestLookupRecords::currencyDelete()
{
    RecordDatabase db;
    Currency currency;
    currency.Value = QStringLiteral("CHF");
    QVERIFY(currency.Store(false));
    const int id = currency.ID;
    currency.Delete();
    // Delete removes the row but leaves the key in the object.
    QCOMPARE(currency.ID, id);
    QCOMPARE(db.count(QStringLiteral("Currency"), QStringLiteral("ID=:id"), {{"id", id}}), 0);
    QVERIFY(!DBObjectManager::current()->containsCurrency(QStringLiteral("CHF")));

    // A never-stored currency runs no statement: a row with its ID 0 stays.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO Currency (ID, UniqueID, Value) VALUES (0, :uuid, 'ZERO')"),
                    {{"uuid", db.uuid()}}) >= 0);
    Currency fresh;
    fresh.Delete();
    QCOMPARE(db.count(QStringLiteral("Currency"), QStringLiteral("ID=0")), 1);
}

void TestLookupRecords::deletingTheStandardCurrencyKeepsTheSetting()
{
    RecordDatabase db;
    AppSettings::setStandardCurrency(QStringLiteral("USD"));
    const int id = db.scalar(QStringLiteral("SELECT ID FROM Currency WHERE Value='USD'")).toInt();
    // The caller owns the returned currency, hence the unique_ptr.
    std::unique_ptr<Currency> usd(DBObjectManager::current()->getCurrencyByID(id));
    QVERIFY(usd);
    usd->Delete();
    QVERIFY(!DBObjectManager::current()->containsCurrency(QStringLiteral("USD")));
    // The setting still returns the text USD after the row and the manager's entry are gone.
    QCOMPARE(AppSettings::getStandardCurrency(), QStringLiteral("USD"));
}

QTEST_GUILESS_MAIN(TestLookupRecords)
#include "tst_lookuprecords.moc"

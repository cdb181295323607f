#include <QtTest>

#include "AppSettings.h"
#include "TestProfile.h"

class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutAnySettingsFile();
};

void TestAppSettings::defaultsWithoutAnySettingsFile()
{
    TestProfile profile;
    profile.initSettings();
    QCOMPARE(AppSettings::getProfileDir().absolutePath(), profile.profileDir());
    QVERIFY(QFileInfo(profile.profileDir()).isDir());
    QCOMPARE(AppSettings::getSQLiteDatabase(), profile.profileDir() + QStringLiteral("/rymanager.db"));
    QCOMPARE(AppSettings::getStandardRate(), QStringLiteral("0"));
    QVERIFY(!AppSettings::isShowOptionsOnStart());
}

QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"

// make_fixture_db <path> [user]: writes the partner tree's test fixture (every kind of node: nested groups,
// a deleted group, named and nameless partners with and without group, a deleted partner) into a new SQLite
// database file, for the screenshot in docs/ and for trying the program by hand:
//   make_fixture_db fixture.db tryuser && TRY_DB=fixture.db tools/try-it <build dir>
// With a user name, that user's tree state is stored too: every group expanded and "Anna Schmidt" selected.

#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "AppSettings.h"
#include "Constants.h"
#include "DBObjectManager.h"
#include "FormHelper.h"
#include "TreeFixture.h"

namespace
{

QString uuidOf(DBObjectBase *record)
{
    const std::unique_ptr<DBObjectBase> owned(record);
    return owned ? owned->UniqueID.toString(QUuid::WithBraces) : QString();
}

// The rows the window's tree state keeps for one user, naming nodes by their records' identifiers.
void storeTreeState(const TreeFixture::Ids &ids, const QString &user)
{
    DBObjectManager *manager = DBObjectManager::current();
    const QStringList expanded = {QStringLiteral("{84ca2211-f29c-4a43-ad9d-a60b1c67690f}"),
                                  QStringLiteral("{a5311d5f-a2e6-456b-888e-45330f31e707}"),
                                  uuidOf(manager->getPartnerGroupByID(ids.customers)),
                                  uuidOf(manager->getPartnerGroupByID(ids.berlin))};
    const QString selected = uuidOf(manager->getPartnerByID(ids.anna, DBObjectManager::ExcludeDeleted));
    FormHelper::setUserSetting(QStringLiteral("RYTreeWidget.ItemsExpanded"), user, expanded.join(QLatin1Char(',')));
    FormHelper::setUserSetting(QStringLiteral("RYTreeWidget.ItemsSelected"), user, selected);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_fixture_db <database file> [user whose tree state to store]\n");
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s exists already; it is not overwritten\n", qPrintable(path));
        return 2;
    }

    // A settings file of its own, so that the user's profile is neither read nor written.
    QTemporaryDir profile;
    QDir::setCurrent(profile.path());
    {
        QSettings ini(QDir(profile.path()).filePath(gProfileFileName), QSettings::IniFormat);
        ini.setValue(gSettingProfile, gSettingProfile_Local);
        ini.setValue(gManagerPortable, true);
        ini.setValue(QStringLiteral("isLoggingActivated"), false);
        ini.setValue(QStringLiteral("sqliteDatabase"), path);
        ini.sync();
    }
    AppSettings::Init();
    if (!DBObjectManager::current()->getDB().isOpen()) {
        std::fprintf(stderr, "could not create %s\n", qPrintable(path));
        return 1;
    }
    const TreeFixture::Ids ids = TreeFixture::build();
    if (argc == 3)
        storeTreeState(ids, QString::fromLocal8Bit(argv[2]));
    DBObjectManager::dispose();
    AppSettings::reset();
    std::printf("Wrote %s\n", qPrintable(path));
    return 0;
}

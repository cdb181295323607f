#include "RYManager.h"

#include "AppSettings.h"
#include "DBObjectManager.h"

RYManager *RYManager::instance = nullptr;

RYManager::RYManager(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    instance = this;
    setObjectName(QStringLiteral("RYManagerClass"));
    DBObjectManager::current();
    setWindowTitle(AppSettings::getApplicationTitle(false));
    AppSettings::getRelaymoInstallationDirectory();
    resize(900, 600);
}

RYManager::~RYManager()
{
    DBObjectManager::dispose();
    instance = nullptr;
}

RYManager *RYManager::current()
{
    return instance;
}

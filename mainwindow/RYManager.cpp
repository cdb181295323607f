#include "RYManager.h"

#include "AppSettings.h"

RYManager *RYManager::instance = nullptr;

RYManager::RYManager(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    instance = this;
    setObjectName(QStringLiteral("RYManagerClass"));
    setWindowTitle(AppSettings::getApplicationTitle(false));
    resize(900, 600);
}

RYManager::~RYManager()
{
    instance = nullptr;
}

RYManager *RYManager::current()
{
    return instance;
}

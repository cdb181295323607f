// Builds the main window after the database was already opened, as nothing in a real start does, so that
// the window's start-up guard can be watched from outside: it must end the process with a failure status.
// Prints the message box it would show and, should construction go on, "WINDOW BUILT".

#include <cstdio>

#include <QApplication>
#include <QMessageBox>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "RYManager.h"
#include "Seams.h"

namespace
{
int printBox(QMessageBox &box)
{
    std::printf("BOX %s: %s\n", qPrintable(box.windowTitle()), qPrintable(box.text()));
    std::fflush(stdout);
    return QMessageBox::Ok;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppSettings::Init();
    DBObjectManager::current();
    Seams::setMessageBoxRunner(printBox);
    RYManager window;
    std::printf("WINDOW BUILT\n");
    return 0;
}

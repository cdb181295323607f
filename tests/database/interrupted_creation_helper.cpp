// A first start of the program that is cut short inside the creation of its database, as a machine that goes
// down or a user who ends the program would cut it. Once SQLite has begun to write the new database file, it
// says "writing" on standard output and waits there until the test kills it; "done" means it was never held.
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include <sqlite3.h>

#include <QApplication>

#include "AppSettings.h"
#include "DBObjectManager.h"

namespace
{
sqlite3_vfs heldVfs;
sqlite3_vfs *realVfs = nullptr;
const sqlite3_io_methods *realMethods = nullptr;
sqlite3_io_methods heldMethods;
int databaseWrites = 0;

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The second write into a database file: the file then holds part of the new database.
int heldWrite(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset)
{
    if (++databaseWrites == 2) {
        say("writing");
        for (;;)
            pause();
    }
    return realMethods->xWrite(file, data, amount, offset);
}

int heldOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    const int result = realVfs->xOpen(realVfs, name, file, flags, outFlags);
    if (result != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_DB) || !file->pMethods)
        return result;
    if (!realMethods) {
        realMethods = file->pMethods;
        heldMethods = *realMethods;
        heldMethods.xWrite = heldWrite;
    }
    if (file->pMethods == realMethods)
        file->pMethods = &heldMethods;
    return result;
}

// Every file the SQL driver opens goes through this stand-in for SQLite's default file layer.
void holdDatabaseWrites()
{
    realVfs = sqlite3_vfs_find(nullptr);
    heldVfs = *realVfs;
    heldVfs.zName = "held";
    heldVfs.xOpen = heldOpen;
    sqlite3_vfs_register(&heldVfs, 1);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    holdDatabaseWrites();
    AppSettings::Init();
    DBObjectManager::current();
    say("done");
    DBObjectManager::dispose();
    return 0;
}

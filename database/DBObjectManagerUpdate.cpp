// Bringing an older schema to the current version, and merging partners that share one Relaymo ID.

#include "DBObjectManager.h"

#include <QMessageBox>

#include "Seams.h"

bool DBObjectManager::databaseUpdate(const QString &version)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Database Error"),
                    QObject::tr("Invalid database version: %1").arg(version), QMessageBox::Ok);
    Seams::execMessageBox(box);
    return false;
}

void DBObjectManager::databaseRepair()
{
}

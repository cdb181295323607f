#pragma once

#include <QString>

// Connection and creation data passed between the options dialog, the schema-update dialog and
// database creation.
struct sDBData
{
    QString info;
    QString database;
    QString host;
    QString user;
    QString password;
    QString adminUser;
    QString adminPassword;
    QString currentDatabase;
    bool insertCurrentData = false;
};

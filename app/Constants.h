#pragma once

#include <QString>

// Names of settings keys, of the program's own files and of the product's bundle and folders.
// One shared definition per constant (inline variables), initialised before any static built from them.

inline const QString gSettingProfile = QStringLiteral("profileDir");
inline const QString gSettingProfile_User = QStringLiteral("USER");
inline const QString gSettingProfile_Local = QStringLiteral("LOCAL");
// Names of the rows in the database's UserSetting table that every user shares.
inline const QString gSettingDBVersion = QStringLiteral("Manager.DBVersion");
inline const QString gSettingUseLogin = QStringLiteral("Manager.UseLogin");
inline const QString gSettingAdminPwd = QStringLiteral("Manager.AdminPwd");
inline const QString gSettingIsReadOnly = QStringLiteral("Manager.IsReadOnly");
inline const QString gLogfileName = QStringLiteral("rymanager.log");
inline const QString gLogfileNameOld = QStringLiteral("rymanager_old.log");
inline const QString gFirstStart = QStringLiteral("firstStart");
inline const QString gShowSQLConfig = QStringLiteral("showsqlconfig");
inline const QString gManagerPortable = QStringLiteral("ManagerPortable");
inline const QString gProfileDirName = QStringLiteral("Relaymo Manager");
inline const QString gProfileFileName = QStringLiteral("rymanager.ini");
inline const QString gDatabaseFileName = QStringLiteral("rymanager.db");
inline const QString gFileNameRelaymo = QStringLiteral("Relaymo.app");
inline const QString gFileNameRYManager = QStringLiteral("RYManager.app");
inline const QString gFileNameTransvera = QStringLiteral("Transvera.app");
inline const QString gRelaymoFolder = QStringLiteral("Relaymo 7");
inline const QString gFileNameMSQLHelp = QStringLiteral("SQLServer_Configuration_%1.pdf");
inline const QString gFileNameManual = QStringLiteral("RYManager_Manual_%1.pdf");
inline const QString gRelaymoPortableDirOld = QStringLiteral("../Relaymo3/");
inline const QString gRelaymoPortableDirNew = QStringLiteral("../Relaymo/");

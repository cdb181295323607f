#pragma once

#include <QString>

// Names of the product's own files that both this program and the product stand-in use.
inline const QString gRelaymoPreferencesFileName = QStringLiteral("com.relaymo.Relaymo.plist");
inline const QString gRelaymoVersionKey = QStringLiteral("Version");
inline const QString gRelaymoDataFolderName = QStringLiteral("Relaymo");
inline const QString gRelaymoConnectionLogName = QStringLiteral("connections.txt");

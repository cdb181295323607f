#pragma once

#include <QLoggingCategory>

// Trace of record lifetimes ("Object destroyed: Partner"), off unless QT_LOGGING_RULES="rym.records.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcRecords)

// Trace of the database's own work (the passes of the repair of duplicate partners), off unless
// QT_LOGGING_RULES="rym.database.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

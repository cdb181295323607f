#pragma once

#include <QLoggingCategory>

// Trace of record lifetimes ("Object destroyed: Partner"), off unless QT_LOGGING_RULES="rym.records.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcRecords)

#include "RecordTrace.h"

Q_LOGGING_CATEGORY(lcRecords, "rym.records", QtInfoMsg)

list(APPEND RYM_SOURCES
    database/CryptoHelper.cpp database/CryptoHelper.h
    database/DBObjectBase.cpp database/DBObjectBase.h
    database/DBObjectManager.cpp database/DBObjectManager.h
    database/RecordTrace.cpp database/RecordTrace.h
    database/DBObjectManagerBackup.cpp
    database/DBObjectManagerCreate.cpp
    database/DBObjectManagerUpdate.cpp
    database/DBTransaction.cpp database/DBTransaction.h
    database/SqlServerSession.cpp database/SqlServerSession.h
    database/QDateTimeHelper.cpp database/QDateTimeHelper.h
    database/SqlDateTime.cpp database/SqlDateTime.h
    database/TimeSpan.cpp database/TimeSpan.h
)

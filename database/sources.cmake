list(APPEND RYM_SOURCES
    database/CryptoHelper.cpp database/CryptoHelper.h
    database/DBObjectBase.cpp database/DBObjectBase.h
    database/DBObjectManager.cpp database/DBObjectManager.h
    database/RecordTrace.cpp database/RecordTrace.h
    database/DBObjectManagerBackup.cpp
    database/DBObjectManagerCreate.cpp
    database/DBObjectManagerUpdate.cpp
    database/DBAction.cpp database/DBAction.h
    database/DBTransaction.cpp database/DBTransaction.h
    database/DBUpdate.cpp database/DBUpdate.h database/DBUpdate.ui
    database/SimpleLockingHelper.cpp database/SimpleLockingHelper.h
    database/SqlServerSession.cpp database/SqlServerSession.h
    database/QDateTimeHelper.cpp database/QDateTimeHelper.h
    database/SqlDateTime.cpp database/SqlDateTime.h
    database/TimeSpan.cpp database/TimeSpan.h
    database/sDBData.h
)
list(APPEND RYM_SOURCES
    database/ChangeLog.cpp database/ChangeLog.h
    database/Partner.cpp database/Partner.h
    database/PartnerGroup.cpp database/PartnerGroup.h
    database/Relaymo.cpp database/Relaymo.h
    database/StoredPassword.cpp database/StoredPassword.h
)
list(APPEND RYM_SOURCES
    database/Currency.cpp database/Currency.h
    database/DBObjectManagerFinders.cpp
    database/DBObjectManagerImport.cpp
    database/FormHelper.cpp database/FormHelper.h
    database/Qt4Compat.cpp database/Qt4Compat.h
    database/RecordColumns.h
    database/RelaymoConnection.cpp database/RelaymoConnection.h
    database/RelaymoMode.cpp database/RelaymoMode.h
    database/RelaymoQuality.cpp database/RelaymoQuality.h
)

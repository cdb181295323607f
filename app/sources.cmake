list(APPEND RYM_SOURCES
    app/AppSettings.cpp app/AppSettings.h
    app/AppSettingsSqlPwd.cpp
    app/AppSettingsDatabase.cpp
    app/Constants.h
    app/DesktopHandOff.cpp app/DesktopHandOff.h
    app/HourlyRate.cpp app/HourlyRate.h
    app/ManagerApplication.cpp app/ManagerApplication.h
    app/Logging.cpp app/Logging.h
    app/NativeAPI.cpp app/NativeAPI.h
    app/ProductFiles.h
    app/qobjecthelper.cpp app/qobjecthelper.h
    app/Seams.cpp app/Seams.h
    app/Startup.cpp app/Startup.h
)

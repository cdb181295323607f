list(APPEND RYM_SOURCES
    options/LoginForm.cpp options/LoginForm.h options/LoginForm.ui
    options/OptionsForm.cpp options/OptionsFormSqlServer.cpp options/OptionsForm.h options/OptionsForm.ui
    options/SetAdminPwdForm.cpp options/SetAdminPwdForm.h options/SetAdminPwdForm.ui
    options/WarningBox.cpp options/WarningBox.h options/WarningBox.ui
)

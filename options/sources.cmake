list(APPEND RYM_SOURCES
    options/LoginForm.cpp options/LoginForm.h options/LoginForm.ui
    options/sDBData.h
)

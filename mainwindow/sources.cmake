list(APPEND RYM_SOURCES
    mainwindow/RYManager.cpp mainwindow/RYManager.h
)

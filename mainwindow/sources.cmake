list(APPEND RYM_SOURCES
    mainwindow/RYManager.cpp mainwindow/RYManager.h
)
list(APPEND RYM_SOURCES
    mainwindow/RYTreeWidgetItem.cpp mainwindow/RYTreeWidgetItem.h
)

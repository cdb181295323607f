list(APPEND RYM_SOURCES
    mainwindow/RYManager.cpp mainwindow/RYManager.h mainwindow/RYManager.ui
    mainwindow/RYTreeWidget.h
    mainwindow/RYTreeWidgetItem.h
    mainwindow/TreeHelper.h
    mainwindow/RYManagerLaunch.cpp mainwindow/RYManagerFavorites.cpp mainwindow/RYManagerDialogs.cpp
    mainwindow/RYManagerAddPartner.cpp
    mainwindow/ManageFavoritesForm.cpp mainwindow/ManageFavoritesForm.h mainwindow/ManageFavoritesForm.ui
    mainwindow/About.cpp mainwindow/About.h mainwindow/About.ui
    mainwindow/RelaymoNotInstalled.cpp mainwindow/RelaymoNotInstalled.h mainwindow/RelaymoNotInstalled.ui
    mainwindow/AddPartnerForm.cpp mainwindow/AddPartnerForm.h mainwindow/AddPartnerForm.ui
    mainwindow/RYManagerTree.cpp mainwindow/RYTreeWidgetItem.cpp mainwindow/RYTreeWidget.cpp mainwindow/TreeHelper.cpp
    mainwindow/RYManagerEdit.cpp mainwindow/RYTreeWidgetDragDrop.cpp
)

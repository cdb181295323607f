list(APPEND RYM_SOURCES
    details/OptionsTab.cpp details/OptionsTab.h
)

# The embedded resource collection "rymanager": pictures, style sheet, schema scripts and the
# translation catalogues, all below ":/RYManager/Resources/". The catalogues are built here:
# ours from the .ts sources, Qt's own made self-contained from Debian's qtbase catalogues
# (Debian's qt_XX.qm only names companion files, which an embedded copy cannot reach).

set(RYM_RES_DIR ${CMAKE_CURRENT_SOURCE_DIR}/Resources)
set(RYM_QM_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${RYM_QM_DIR})

set(RYM_LANGUAGES da de es fr it nl pt)
set(RYM_TS_FILES)
set(RYM_QM_FILES)
foreach(lang ${RYM_LANGUAGES})
    set(ts ${RYM_RES_DIR}/translations/rymanager_${lang}.ts)
    set(qm ${RYM_QM_DIR}/rymanager_${lang}.qm)
    list(APPEND RYM_TS_FILES ${ts})
    add_custom_command(OUTPUT ${qm}
        COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND RYM_QM_FILES ${qm})
endforeach()

set(RYM_QT_TRANSLATIONS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
foreach(pair de:de es:es fr:fr pt:pt_BR)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 lang)
    list(GET pair 1 source)
    set(qm ${RYM_QM_DIR}/qt_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND Qt6::lconvert -i ${RYM_QT_TRANSLATIONS}/qtbase_${source}.qm -o ${qm}
        DEPENDS ${RYM_QT_TRANSLATIONS}/qtbase_${source}.qm VERBATIM)
    list(APPEND RYM_QM_FILES ${qm})
endforeach()

file(GLOB RYM_RES_FILES CONFIGURE_DEPENDS
    ${RYM_RES_DIR}/*.png ${RYM_RES_DIR}/*.bmp ${RYM_RES_DIR}/*.qss ${RYM_RES_DIR}/*.sql)

set(qrc_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/RYManager/Resources\">\n")
foreach(f ${RYM_RES_FILES})
    get_filename_component(name ${f} NAME)
    string(APPEND qrc_text "  <file alias=\"${name}\">${f}</file>\n")
endforeach()
foreach(f ${RYM_QM_FILES})
    get_filename_component(name ${f} NAME)
    string(APPEND qrc_text "  <file alias=\"translations/${name}\">${f}</file>\n")
endforeach()
string(APPEND qrc_text "</qresource>\n</RCC>\n")
set(RYM_QRC ${CMAKE_CURRENT_BINARY_DIR}/rymanager.qrc)
file(CONFIGURE OUTPUT ${RYM_QRC} CONTENT "${qrc_text}")

qt6_add_resources(RYM_RCC_SOURCES ${RYM_QRC})
set_source_files_properties(${RYM_RCC_SOURCES} PROPERTIES OBJECT_DEPENDS "${RYM_QM_FILES}")
# An object library, so that the collection's static registration reaches every executable.
add_library(rymresources OBJECT ${RYM_RCC_SOURCES})
target_link_libraries(rymresources PRIVATE Qt6::Core)

# `cmake --build . --target update_translations` refreshes the .ts sources from the code.
add_custom_target(update_translations
    COMMAND Qt6::lupdate -locations none -no-obsolete ${CMAKE_CURRENT_SOURCE_DIR}/app ${CMAKE_CURRENT_SOURCE_DIR}/database
        ${CMAKE_CURRENT_SOURCE_DIR}/mainwindow ${CMAKE_CURRENT_SOURCE_DIR}/import ${CMAKE_CURRENT_SOURCE_DIR}/details
        ${CMAKE_CURRENT_SOURCE_DIR}/options -ts ${RYM_TS_FILES}
    VERBATIM)

# How a folder becomes a library, and the precompiled headers that all targets share.

function(glimra_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# glimra_precompile(<name> USES <library>... HEADERS <header>...)
function(glimra_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(GLIMRA_GUI_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <memory> <optional> <span> <variant> <vector>
    <QDateTime> <QDebug> <QFont> <QImage> <QObject> <QPainter> <QPainterPath> <QString> <QUuid> <QVariant>)
set(GLIMRA_WIDGET_HEADERS ${GLIMRA_GUI_HEADERS} <QApplication> <QMouseEvent> <QPointer> <QTimer> <QWidget>)
glimra_precompile(GuiHeaders USES Qt6::Gui HEADERS ${GLIMRA_GUI_HEADERS})
glimra_precompile(WidgetHeaders USES Qt6::Widgets HEADERS ${GLIMRA_WIDGET_HEADERS})

# The sources in the current folder and below it. A main.cpp is the entry of a program, not a part of its library,
# and a subfolder with a CMakeLists.txt is a target of its own.
function(glimra_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB ownLists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(ownList IN LISTS ownLists)
        cmake_path(GET ownList PARENT_PATH subfolder)
        file(GLOB_RECURSE ownSources ${subfolder}/*)
        list(REMOVE_ITEM sources ${ownSources})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# glimra_add_module(<name> [NO_WIDGETS] [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the current folder a static library. Headers are included by their path from the top of the tree, but each
# module exports only its own folder, through a link: including a module that is not linked does not compile.
function(glimra_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_WIDGETS" "" "PUBLIC;PRIVATE")
    glimra_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(exported ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${exported}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${exported}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${exported})

    if(arg_NO_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Gui)
        target_precompile_headers(${name} REUSE_FROM GuiHeaders)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM WidgetHeaders)
    endif()
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

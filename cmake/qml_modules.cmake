# Every QML area of the app is a static QML module. Each is linked into app.so and into the
# Qt Quick Test runner; the static plugins are imported through one generated source file.

# qmlcachegen turns every QML file into C++ that is compiled with the rest; without it the
# engine compiles the files when it loads them. The test build goes without: the C++ is a fifth
# of its build and the tests load the same QML either way.
option(MORVIK_QML_CACHEGEN "Compile the QML files ahead of time (qmlcachegen)" ON)

define_property(GLOBAL PROPERTY MORVIK_QML_MODULES
  BRIEF_DOCS "QML module targets of the app" FULL_DOCS "Filled by morvik_add_qml_module.")

function(morvik_add_qml_module target)
  cmake_parse_arguments(ARG "" "URI" "QML_FILES;SOURCES;RESOURCES;LIBRARIES;DEPENDENCIES" ${ARGN})
  qt_add_library(${target} STATIC)
  set(no_cachegen "")
  if(NOT MORVIK_QML_CACHEGEN)
    set(no_cachegen NO_CACHEGEN)
  endif()
  qt_add_qml_module(${target}
    ${no_cachegen}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    QML_FILES ${ARG_QML_FILES}
    SOURCES ${ARG_SOURCES}
    RESOURCES ${ARG_RESOURCES}
    DEPENDENCIES ${ARG_DEPENDENCIES}
  )
  target_link_libraries(${target} PUBLIC Qt6::Qml Qt6::Quick ${ARG_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY MORVIK_QML_MODULES ${target})
  string(REPLACE "." "_" plugin_class "${ARG_URI}")
  set_property(TARGET ${target} PROPERTY MORVIK_PLUGIN_CLASS "${plugin_class}Plugin")
endfunction()

# Links every QML module (and its plugin) into a consumer and gives it
# qml_static_plugins.cpp, which imports the plugins.
function(morvik_link_qml_modules consumer)
  set_property(GLOBAL APPEND PROPERTY MORVIK_QML_CONSUMERS ${consumer})
endfunction()

function(morvik_finalize_qml_modules)
  get_property(modules GLOBAL PROPERTY MORVIK_QML_MODULES)
  get_property(consumers GLOBAL PROPERTY MORVIK_QML_CONSUMERS)
  set(imports "// Generated: imports the app's static QML plugins.\n#include <QtQml/qqmlextensionplugin.h>\n")
  foreach(module IN LISTS modules)
    get_property(plugin_class TARGET ${module} PROPERTY MORVIK_PLUGIN_CLASS)
    string(APPEND imports "Q_IMPORT_QML_PLUGIN(${plugin_class})\n")
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/generated/qml_static_plugins.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "${imports}")
  foreach(consumer IN LISTS consumers)
    # A unit test is an interface library that hands both on to the unit test program.
    get_target_property(type ${consumer} TYPE)
    set(scope PRIVATE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(scope INTERFACE)
    endif()
    target_sources(${consumer} ${scope} ${file})
    foreach(module IN LISTS modules)
      target_link_libraries(${consumer} ${scope} ${module} ${module}plugin)
    endforeach()
  endforeach()
endfunction()

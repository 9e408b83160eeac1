# Precompiled headers for the test build (MORVIK_PCH, on in the asan preset): three headers,
# each built once and reused by every target of its kind, so that clang parses Qt, QCoro,
# nlohmann and the test frameworks once instead of in every translation unit. The release and
# debug builds (GCC) go without: they also check that every source includes what it uses.
option(MORVIK_PCH "Precompile the common headers and reuse them in every target" OFF)

set(MORVIK_PCH_COMMON
  <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <stdexcept>
  <string> <string_view> <unordered_map> <utility> <vector>
  <QByteArray> <QColor> <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QJsonDocument>
  <QJsonObject> <QList> <QLoggingCategory> <QObject> <QPointer> <QString> <QStringList> <QTimer>
  <QUrl> <QVariantMap> <QtQml/qqmlregistration.h> <QQmlEngine> <QQuickItem>
  <QCoroTask> <nlohmann/json.hpp>)

# One target per header. A reusing target must be compiled with the same options; defines of
# its own are fine as long as the headers do not read them, which is why the static QML plugins
# (their headers read QT_STATICPLUGIN) have a header of their own.
function(morvik_add_pch_target name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES;DEFINITIONS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/generated/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Generated: the owner of the ${name} precompiled header.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  target_precompile_headers(${name} PRIVATE ${MORVIK_PCH_COMMON} ${ARG_HEADERS})
  # Without the time stamp, ccache can cache the header and every source that uses it.
  target_compile_options(${name} PRIVATE -Xclang -fno-pch-timestamp)
endfunction()

function(morvik_pch_targets_of directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    morvik_pch_targets_of(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target is declared: gives each compiled target the header of its kind.
function(morvik_apply_precompiled_headers)
  if(NOT MORVIK_PCH)
    return()
  endif()
  set(qt Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick QCoro6::Core)
  morvik_add_pch_target(morvik_pch_app LIBRARIES ${qt})
  morvik_add_pch_target(morvik_pch_plugin LIBRARIES ${qt}
    DEFINITIONS QT_PLUGIN QT_STATICPLUGIN
    HEADERS <QtQml/qqmlextensionplugin.h> <QtQml/qqml.h>)
  # Qt Test's headers without its library: it defines QT_TESTCASE_BUILDDIR per folder.
  morvik_add_pch_target(morvik_pch_test LIBRARIES ${qt} GTest::gtest GTest::gmock
    HEADERS <gtest/gtest.h> <gmock/gmock.h> <QSignalSpy> <QTest> <QTemporaryDir>
            <QAbstractItemModelTester>)
  target_include_directories(morvik_pch_test PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)

  get_property(modules GLOBAL PROPERTY MORVIK_QML_MODULES)
  set(plugins "")
  foreach(module IN LISTS modules)
    list(APPEND plugins ${module}plugin ${module}plugin_init)
  endforeach()
  morvik_pch_targets_of(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^morvik_pch_")
      continue()
    endif()
    # A header is built with the default visibility; a target that hides its symbols goes without.
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(visibility)
      continue()
    endif()
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    get_target_property(directory ${target} SOURCE_DIR)
    cmake_path(RELATIVE_PATH directory BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE area)
    if(target IN_LIST plugins OR "QT_STATICPLUGIN" IN_LIST definitions)
      set(header morvik_pch_plugin)
    elseif(area MATCHES "^(tests|bench)(/|$)")
      set(header morvik_pch_test)
    else()
      set(header morvik_pch_app)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${header})
  endforeach()
endfunction()

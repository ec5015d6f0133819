# How every module builds its targets: the shared precompiled headers, unity builds, the QML
# module block, the test executables with their CTest labels, and the benchmarks.
#
#   tessaro_add_qml_module(<target> URI <Uri> [LINK <libraries>...] [SOURCES ...] [QML_FILES ...]
#                          [RESOURCES ...] [IMPORTS ...] [DEPENDENCIES ...])
#   tessaro_add_tests(<target> [SCREEN <regex>] [INTEGRATION <regex>] <sources>...)
#   tessaro_add_benchmark(<target> <sources>...)
#   tessaro_exclude_from_unity(<sources>...)
#   tessaro_finish_targets()      (once, at the end of the top-level CMakeLists.txt)
include_guard(GLOBAL)

# A module's QML module: a static library `<target>` with the URI's files under
# qrc:/<URI path>/, its view/ folder on the private include path (the generated type registration
# includes the view models by their bare names), every qml/internal/*.qml marked as an internal
# type, and the design system imported and linked. LINK names the libraries linked publicly
# besides Qt Qml and Quick (the module's core target first); SOURCES (view/), QML_FILES (qml/),
# RESOURCES, IMPORTS and DEPENDENCIES go to qt_add_qml_module.
function(tessaro_add_qml_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "LINK;SOURCES;QML_FILES;RESOURCES;IMPORTS;DEPENDENCIES")
  if(NOT arg_URI OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tessaro_add_qml_module(${target}): needs a URI, and takes LINK, SOURCES, QML_FILES, "
                        "RESOURCES, IMPORTS and DEPENDENCIES (${arg_UNPARSED_ARGUMENTS})")
  endif()
  string(REPLACE "." "/" uri_path "${arg_URI}")
  foreach(file IN LISTS arg_QML_FILES)
    if(file MATCHES "(^|/)qml/internal/[^/]+\\.qml$")
      set_source_files_properties(${file} PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
    endif()
  endforeach()
  set(imports ${arg_IMPORTS})
  set(links ${arg_LINK})
  if(NOT arg_URI STREQUAL "Tessaro.DesignSystem")
    list(PREPEND imports Tessaro.DesignSystem)
    list(REMOVE_DUPLICATES imports)
    list(APPEND links tessaro_designsystem_qml)
  endif()
  qt_add_library(${target} STATIC)
  qt_add_qml_module(${target}
    URI ${arg_URI}
    OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${uri_path}
    VERSION 1.0
    SOURCES ${arg_SOURCES}
    QML_FILES ${arg_QML_FILES}
    RESOURCES ${arg_RESOURCES}
    IMPORTS ${imports}
    DEPENDENCIES ${arg_DEPENDENCIES}
  )
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/view)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/view)
  endif()
  target_link_libraries(${target} PUBLIC ${links} Qt6::Qml Qt6::Quick)
endfunction()

# A module's tests: one executable, discovered by CTest. Each test gets one label, so that a run
# can pick them (`ctest -L core`):
#   core         in-process, no window, no helper process (the default);
#   screen       tests whose names match SCREEN: they load QML and draw a window offscreen;
#   integration  tests whose names match INTEGRATION: they need a private sound server, speech
#                synthesis, FFmpeg or another process of ours (a loopback server in the process
#                stays core).
# The regular expressions match CTest's test names ("<target>.<Suite>.<Test>", with a
# parameterised test's prefix before the suite).
function(tessaro_add_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCREEN;INTEGRATION" "")
  add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE tessaro_test_main GTest::gtest GTest::gmock)
  set_property(TARGET ${target} PROPERTY TESSARO_TEST_TARGET TRUE)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${target}." NO_PRETTY_VALUES
                       TEST_LIST ${target}_TESTS
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # Read by CTest after the discovered tests, whose names it then knows. CTest adds labels to
  # those a test has, so each test gets its one label here and nowhere else.
  set(screen "${arg_SCREEN}")
  set(integration "${arg_INTEGRATION}")
  foreach(kind IN ITEMS screen integration)
    if(NOT ${kind})
      set(${kind} "^$")
    endif()
  endforeach()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${file}
    "foreach(test IN LISTS ${target}_TESTS)\n"
    "  if(test MATCHES [==[${screen}]==])\n"
    "    set_tests_properties(\"\${test}\" PROPERTIES LABELS screen)\n"
    "  elseif(test MATCHES [==[${integration}]==])\n"
    "    set_tests_properties(\"\${test}\" PROPERTIES LABELS integration)\n"
    "  else()\n"
    "    set_tests_properties(\"\${test}\" PROPERTIES LABELS core)\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# A Google Benchmark executable: the shared bench main (private XDG folders, the application
# object) runs every benchmark registered in <sources>.
function(tessaro_add_benchmark target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE tessaro_bench_main benchmark::benchmark)
endfunction()

# Sources that cannot share a unity file with the rest of their target: helpers in anonymous
# namespaces named like another file's, or file-level statics and usings that would leak.
function(tessaro_exclude_from_unity)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The precompiled headers every target of ours reuses: the standard library and Qt Core for all,
# and on top for tests Qt Gui, GoogleTest and GoogleMock. Two targets, because production
# code must not see the test frameworks' macros; each is compiled once per configuration.
set(_tessaro_std_headers
  <algorithm> <atomic> <chrono> <cmath> <cstdint> <expected> <functional> <map> <memory>
  <mutex> <optional> <set> <span> <stop_token> <string> <string_view> <utility> <vector>)
set(_tessaro_qt_core_headers
  <QByteArray> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray>
  <QJsonDocument> <QJsonObject> <QList> <QLoggingCategory> <QObject> <QPointer> <QSettings>
  <QString> <QStringList> <QTimer> <QUrl> <QUuid> <QVariant>)

# Every target is compiled as threaded code, as -pthread and libpulse's flags already say for
# some: the standard headers read _REENTRANT, and one setting for all lets them all share the
# precompiled headers.
add_compile_definitions(_REENTRANT)

function(_tessaro_add_pch_targets)
  set(folder ${CMAKE_BINARY_DIR}/tessaro_pch)
  file(WRITE ${folder}/pch.cpp "// The precompiled headers are built with this empty file.\n")
  file(WRITE ${folder}/test_pch.cpp "// The tests' precompiled headers are built with this empty file.\n")

  add_library(tessaro_pch OBJECT ${folder}/pch.cpp)
  target_link_libraries(tessaro_pch PRIVATE Qt6::Core)
  target_precompile_headers(tessaro_pch PRIVATE ${_tessaro_std_headers} ${_tessaro_qt_core_headers})

  if(TESSARO_BUILD_TESTS)
    # Without Qt Test's headers: they read QT_TESTCASE_BUILDDIR, which Qt defines per folder.
    add_library(tessaro_test_pch OBJECT ${folder}/test_pch.cpp)
    target_link_libraries(tessaro_test_pch PRIVATE Qt6::Core Qt6::Gui GTest::gtest GTest::gmock)
    target_precompile_headers(tessaro_test_pch PRIVATE ${_tessaro_std_headers} ${_tessaro_qt_core_headers}
      <QGuiApplication> <QTemporaryDir> <gmock/gmock.h> <gtest/gtest.h>)
  endif()
endfunction()

# Every target in <dir> and in the folders below it that hold our sources (TESSARO_SOURCES), so
# never the third-party code.
function(_tessaro_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    cmake_path(IS_PREFIX TESSARO_SOURCES "${subdir}" NORMALIZE ours)
    if(ours)
      _tessaro_targets_below(${subdir} more)
      list(APPEND targets ${more})
    endif()
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether <target> links GoogleTest, directly or through one of our libraries.
function(_tessaro_links_gtest target out)
  set(result FALSE)
  get_target_property(is_test ${target} TESSARO_TEST_TARGET)
  if(is_test)
    set(result TRUE)
  else()
    get_target_property(type ${target} TYPE)
    set(libraries "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND libraries ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND libraries ${interface})
    endif()
    foreach(library IN LISTS libraries)
      if(library MATCHES "^GTest::|^tessaro_test_main$|^tessaro_screen_testing$")
        set(result TRUE)
        break()
      endif()
    endforeach()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Gives every target of ours the shared precompiled headers and a unity build. A target opts out
# of the unity build with the target property TESSARO_NO_UNITY_BUILD, of both with
# TESSARO_THIRD_PARTY; single files with tessaro_exclude_from_unity(). CMAKE_UNITY_BUILD=OFF on the command line turns unity builds off
# (to find a file that does not compile on its own).
function(tessaro_finish_targets)
  _tessaro_add_pch_targets()
  if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
  endif()
  set(TESSARO_SOURCES ${CMAKE_SOURCE_DIR}/src)
  _tessaro_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(third_party ${target} TESSARO_THIRD_PARTY)
    # Qt's own helper targets of a QML module (resources, plugin initialisers) are left as Qt makes
    # them, and so is third-party code built in a module's folder (TESSARO_THIRD_PARTY).
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR third_party
       OR target MATCHES "_resources_[0-9]+$|_init$|_qmlcache$|_tooling$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(own_sources "")
    set(generated_sources "")
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${path}" NORMALIZE generated)
      # QML compiled to C++ (one namespace of its own per file) joins the unity files; the rest
      # of Qt's generated code (type registrations, resources, loaders) has file-level names.
      if(generated AND path MATCHES "/\\.rcc/qmlcache/.+_qml\\.cpp$")
        continue()
      elseif(generated)
        list(APPEND generated_sources ${source})
      else()
        list(APPEND own_sources ${source})
      endif()
    endforeach()
    if(NOT own_sources)
      continue()
    endif()
    # Qt's generated code other than compiled QML compiles file by file.
    if(generated_sources)
      set_source_files_properties(${generated_sources} TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    _tessaro_links_gtest(${target} test)
    if(test AND TARGET tessaro_test_pch)
      target_precompile_headers(${target} REUSE_FROM tessaro_test_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM tessaro_pch)
    endif()
    get_target_property(no_unity ${target} TESSARO_NO_UNITY_BUILD)
    if(CMAKE_UNITY_BUILD AND NOT no_unity)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 8)
    endif()
  endforeach()
endfunction()

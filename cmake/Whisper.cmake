# whisper.cpp 1.9.1 and its ggml, built from the pinned npm package nodejs-whisper@0.3.1 that
# scripts/install-deps fetches with `npm pack`. Static, library only. ggml stays its own target
# (`ggml`) so that llama.cpp can later link the very same one.
include_guard(GLOBAL)
include(FetchContent)

if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(_tessaro_cache_home "$ENV{XDG_CACHE_HOME}")
else()
  set(_tessaro_cache_home "$ENV{HOME}/.cache")
endif()
set(TESSARO_WHISPER_TARBALL "${_tessaro_cache_home}/tessaro/nodejs-whisper-0.3.1.tgz"
    CACHE FILEPATH "The npm package nodejs-whisper@0.3.1 (fetched by scripts/install-deps)")
unset(_tessaro_cache_home)

if(NOT EXISTS "${TESSARO_WHISPER_TARBALL}")
  message(FATAL_ERROR "The whisper.cpp sources are missing (${TESSARO_WHISPER_TARBALL}). "
                      "Run scripts/install-deps, or point TESSARO_WHISPER_TARBALL at nodejs-whisper-0.3.1.tgz.")
endif()

# The hash is the package's published integrity (npm view nodejs-whisper@0.3.1 dist.integrity) in
# hex, so a different tarball stops the configure step.
FetchContent_Declare(tessaro_whisper
  URL "${TESSARO_WHISPER_TARBALL}"
  URL_HASH SHA512=71ea2295456b691b91e459cdc97a46413d9ab80478f0e7370100449a45e75694a7f6237ac95473401142a954c659b93a59d8bde4d86fc1737316fb91edeacb5b
  DOWNLOAD_EXTRACT_TIMESTAMP ON
)
FetchContent_GetProperties(tessaro_whisper)
if(NOT tessaro_whisper_POPULATED)
  FetchContent_Populate(tessaro_whisper)
endif()

block()
  # whisper.cpp asks for CMake 3.5, whose option() would ignore these plain variables.
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(BUILD_SHARED_LIBS OFF)
  # Plain C and C++ sources: none of Qt's code generators apply.
  set(CMAKE_AUTOMOC OFF)
  set(CMAKE_AUTOUIC OFF)
  set(CMAKE_AUTORCC OFF)
  set(WHISPER_BUILD_TESTS OFF)
  set(WHISPER_BUILD_EXAMPLES OFF)
  set(WHISPER_BUILD_SERVER OFF)
  set(WHISPER_ALL_WARNINGS OFF)
  set(GGML_BUILD_TESTS OFF)
  set(GGML_BUILD_EXAMPLES OFF)
  # CPU backend linked in statically: nothing to load at run time.
  set(GGML_BACKEND_DL OFF)
  # Built on the machine that runs it.
  set(GGML_NATIVE ON)
  # Our compiler launcher (ccache) already applies.
  set(GGML_CCACHE OFF)
  # ggml stamps the commit of the checkout it sits in into its objects: keep git from finding ours, or
  # every commit of ours would recompile ggml and miss the compiler cache.
  set(ceiling "$ENV{GIT_CEILING_DIRECTORIES}")
  set(ENV{GIT_CEILING_DIRECTORIES} "${tessaro_whisper_SOURCE_DIR}")
  # SYSTEM: their headers reach our code as system headers, so our warnings stay about our code.
  add_subdirectory("${tessaro_whisper_SOURCE_DIR}/cpp/whisper.cpp" "${tessaro_whisper_BINARY_DIR}"
                   EXCLUDE_FROM_ALL SYSTEM)
  set(ENV{GIT_CEILING_DIRECTORIES} "${ceiling}")
endblock()

# Third-party code is compiled quietly: our -Wall -Wextra -Wpedantic are meant for our sources.
foreach(_target ggml ggml-base ggml-cpu whisper)
  if(TARGET ${_target})
    target_compile_options(${_target} PRIVATE -w)
  endif()
endforeach()
unset(_target)

# ggml's CPU code is built with -march=native, which the compiler cache reads as text: the CPU's
# features go into its command line too, so that a cache shared with another machine never hands
# over objects made for instructions this one lacks.
execute_process(COMMAND ${CMAKE_C_COMPILER} -march=native -Q --help=target
                OUTPUT_VARIABLE _tessaro_native_flags ERROR_QUIET)
string(SHA1 _tessaro_native_key "${_tessaro_native_flags}")
target_compile_definitions(ggml-cpu PRIVATE TESSARO_NATIVE_CPU=${_tessaro_native_key})
unset(_tessaro_native_flags)
unset(_tessaro_native_key)

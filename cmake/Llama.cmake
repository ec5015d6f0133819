# llama.cpp's library, built from the copy inside the pinned whisper.cpp package (its talk-llama
# example) and linked to whisper's ggml target, so that the process holds one ggml. Static, no
# examples or tools.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Whisper.cmake)
# Whisper.cmake may have run in another folder's scope: ask for its source folder here.
FetchContent_GetProperties(tessaro_whisper)

set(_tessaro_llama_dir "${tessaro_whisper_SOURCE_DIR}/cpp/whisper.cpp/examples/talk-llama")
file(GLOB _tessaro_llama_sources CONFIGURE_DEPENDS
     "${_tessaro_llama_dir}/llama*.cpp" "${_tessaro_llama_dir}/unicode*.cpp" "${_tessaro_llama_dir}/models/*.cpp")
add_library(llama STATIC EXCLUDE_FROM_ALL ${_tessaro_llama_sources})
set_target_properties(llama PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF CXX_EXTENSIONS OFF)
# SYSTEM: its headers reach our code as system headers, so our warnings stay about our code.
target_include_directories(llama SYSTEM PUBLIC "${_tessaro_llama_dir}")
target_link_libraries(llama PUBLIC ggml)
# Third-party code is compiled quietly: our -Wall -Wextra -Wpedantic are meant for our sources.
target_compile_options(llama PRIVATE -w)
unset(_tessaro_llama_sources)
unset(_tessaro_llama_dir)

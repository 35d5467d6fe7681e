# Language level, warnings, sanitizers, and what keeps rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Everything ends up in the shared library that a host loads, too. One flag for libraries and
# programs alike lets them share precompiled headers.
add_compile_options(-fPIC -fno-semantic-interposition)

# Designated initialisers that leave fields at their defaults are the house style.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # A class's init(args...) hides Node::init() on purpose, so that create() cannot skip the class's own.
  add_compile_options(-Wno-overloaded-virtual)
  # libstdc++ 12 calls its own deprecated std::get_temporary_buffer in std::stable_sort, and clang reports
  # that from inside the system header. GCC still reports a deprecated call of ours.
  add_compile_options(-Wno-deprecated-declarations)
endif()

# When it optimises, GCC 12 sees overlaps and overflows in plain std::string code (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options("$<$<CONFIG:Release>:-Wno-restrict;-Wno-stringop-overflow;-Wno-array-bounds>")
endif()

# A server may replay a battle, so float arithmetic runs exactly as it is written.
add_compile_options(-ffp-contract=off)

option(PANDEMORA_SANITIZE "Build with AddressSanitizer and UBSan; any report is fatal" OFF)
if(PANDEMORA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let two checkouts share one cache; the sloppiness admits precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Thin archives: the static libraries never leave the build folder.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

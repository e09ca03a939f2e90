# Cross toolchain: 32-bit Windows (PE32) with the mingw-w64 posix-thread compilers.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(KELDMARK_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${KELDMARK_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELDMARK_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KELDMARK_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KELDMARK_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Test executables are Windows programs; ctest starts them through Wine.
find_program(KELDMARK_WINE wine)
if(KELDMARK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KELDMARK_WINE})
endif()

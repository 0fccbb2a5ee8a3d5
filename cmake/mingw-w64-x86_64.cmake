# CMake toolchain file: 64-bit Windows programs built on Debian with the
# MinGW-w64 cross compilers of the posix thread model (Debian's
# g++-mingw-w64-x86-64-posix), whose std::thread and std::mutex work and whose
# libstdc++-6.dll is the one shipped beside the programs.
#
# Used to build Qt for Windows (scripts/windows-qt.sh) and, chain-loaded by
# that Qt's qt.toolchain.cmake, the project itself (scripts/windows-build.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
# The gcc-ar wrappers, so that archives of LTO objects keep their symbols.
set(CMAKE_AR /usr/bin/${_mingw}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB /usr/bin/${_mingw}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

# Headers, libraries and CMake packages come from the MinGW root only (and
# from the prefixes a caller adds, such as the Windows Qt); programs run at
# build time (moc, rcc, the project's own generators) are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

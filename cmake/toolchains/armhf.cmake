# 32-bit ARM with hardware floating point (as armeabi-v7a) with Debian's arm-linux-gnueabihf
# cross compiler; see DebianCross.cmake.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(PICTORIA_CROSS_TRIPLET arm-linux-gnueabihf)
set(PICTORIA_CROSS_QEMU qemu-arm)
set(PICTORIA_CROSS_DEBIAN_ARCH armhf)
include("${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake")
# GCC notes at each use of a vector of doubles that 32-bit ARM passed such arguments differently
# before GCC 7.1; every object here comes from the one compiler.
set(CMAKE_C_FLAGS_INIT -Wno-psabi)
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

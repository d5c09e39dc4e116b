# 64-bit ARM (arm64-v8a) with Debian's aarch64-linux-gnu cross compiler; see DebianCross.cmake.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PICTORIA_CROSS_TRIPLET aarch64-linux-gnu)
set(PICTORIA_CROSS_QEMU qemu-aarch64)
set(PICTORIA_CROSS_DEBIAN_ARCH arm64)
include("${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake")

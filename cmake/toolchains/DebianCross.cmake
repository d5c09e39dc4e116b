# Shared by the cross toolchain files beside it: Debian's cross compiler for
# PICTORIA_CROSS_TRIPLET, the target's libraries from a sysroot of its Debian packages
# (scripts/test-cross makes one; pass it as -DCMAKE_SYSROOT=<folder>), and its programs run
# under qemu-user, the tests and the test discovery among them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PICTORIA_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PICTORIA_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${PICTORIA_CROSS_TRIPLET})
if(NOT CMAKE_SYSROOT)
  message(FATAL_ERROR "A cross build needs -DCMAKE_SYSROOT=<the target's sysroot>")
endif()

# Libraries, headers and packages come from the sysroot alone; programs the build runs
# (javac, pkg-config, python) are the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_SYSROOT}/usr/lib/${PICTORIA_CROSS_TRIPLET}/pkgconfig:${CMAKE_SYSROOT}/usr/lib/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")

# -L makes qemu load the target's dynamic loader and libraries from the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PICTORIA_CROSS_QEMU} -L ${CMAKE_SYSROOT})

# The JVM the tests embed is the target's own, run under qemu too.
set(PICTORIA_TARGET_JAVA_HOME "${CMAKE_SYSROOT}/usr/lib/jvm/java-17-openjdk-${PICTORIA_CROSS_DEBIAN_ARCH}")

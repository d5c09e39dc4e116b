/*
 * Runs the desktop app on the standard streams; its result is the exit code.
 */
#include <iostream>

#include "desktop/DesktopApp.h"

int main(int argc, char** argv) { return runDesktop(argc, argv, std::cout, std::cerr); }

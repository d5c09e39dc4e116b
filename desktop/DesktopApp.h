#pragma once

#include <ostream>

// The `pictoria` executable: turns the command line into the embedding of the library's entry
// (app/GameEntry.h), which then runs the game: the screen, the engine and the services set up
// from the options, the scene asked for, then the window (mouse as touch, real frame times) or,
// with --headless, the script on virtual time. Script output goes to `out`, errors to `err`.
// Returns the process's exit code: 0, 1 when the script failed, 2 for a bad command line or
// start-up.
int runDesktop(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

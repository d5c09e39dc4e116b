/*
 * Starts a child process, reads the CPU time it has used from /proc, ends it, and polls a text
 * file for a number that a program writes. The constructor sets _pid only when the spawn succeeds,
 * and stop() puts it back to -1 once the child is reaped, so a failed start and a stopped program
 * look the same to the other methods. The wait and its deadline run on the monotonic clock, which
 * changes to the wall clock don't move.
 */
#include "SpawnedProgram.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

SpawnedProgram::SpawnedProgram(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment) {
    // Extra entries come before the inherited ones, so a lookup that takes the first match finds
    // the extra value when a name occurs twice.
    std::vector<std::string> environment = extraEnvironment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        // The pointers lead into the strings, so both string vectors must stay unchanged until
        // posix_spawn returns.
        for (std::string& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<std::string> arguments = argv;
    std::vector<char*> args = pointers(arguments);
    std::vector<char*> env = pointers(environment);
    pid_t pid = -1;
    // args[0] is taken as a path, with no search through PATH, so argv needs at least that entry.
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), env.data()) == 0) _pid = pid;
}

SpawnedProgram::~SpawnedProgram() { stop(); }

double SpawnedProgram::cpuSeconds() const {
    if (_pid <= 0) return -1;
    std::ifstream file("/proc/" + std::to_string(_pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in parentheses and may hold blanks.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    long long user = 0;
    long long system = 0;
    // The first field after the name is number 3 of the stat line, hence the start at 3. With 250
    // user and 50 system ticks at 100 ticks a second the result is 3.0.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoll(field);
        if (i == 15) system = std::stoll(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void SpawnedProgram::stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    int status = 0;
    // 200 looks 10 ms apart give the child about two seconds to end on SIGTERM.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(_pid, SIGKILL);
    waitpid(_pid, &status, 0);
    _pid = -1;
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

double waitForFirstLine(const std::string& path, int column, double timeoutSeconds) {
    const double deadline = monotonicSeconds() + timeoutSeconds;
    do {
        std::ifstream file(path);
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#') continue;
            // A line half written has no newline yet; the next look reads it whole.
            if (file.eof()) break;
            std::istringstream fields(line);
            double value = 0;
            for (int i = 0; i <= column && fields >> value; ++i) {
            }
            // A line with too few numbers leaves the stream failed and is passed over. For column
            // 1, "0.5 0.7" gives 0.7.
            if (fields) return value;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    } while (monotonicSeconds() < deadline);
    return -1;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pictoria-window-XXXXXX").string();
    // mkdtemp fills in the pattern in place. On failure _path stays empty and the destructor
    // removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    if (!_path.empty()) std::filesystem::remove_all(_path, error);
}

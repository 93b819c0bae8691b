#pragma once

// Whole processes: a program run from its start to its exit, its wall time
// and its peak resident size, and a private X server to run it on.

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

struct ProcessRun {
    double seconds = 0; // from the spawn to the reaped exit
    long peakKiB = 0; // the child's peak resident size
};

// Runs a command (the program's path, then its arguments) in the working
// folder, with this
// process's environment less the display variables, plus `environment`
// ("NAME=value" entries). Empty when it cannot start, does not end within
// the time limit (it is then killed) or exits with a non-zero status.
//
// The peak is only meaningful with a `launcher`: the kernel counts in a
// child's peak the memory it had before it executed the program, which
// for a child of this process is this process's memory. The launcher is
// this benchmark run again as RunAsPeakLauncher, before it has grown: it
// forks, executes the program, and reports the program's peak.
std::optional<ProcessRun> RunProcess(const std::vector<std::string>& command,
    const std::vector<std::string>& environment, const char* launcher = nullptr,
    int timeoutMs = 30000);

// The launcher's side: the arguments that make this program one, and its
// main (forks, runs `command`, a null-terminated argument vector, prints its
// peak on the standard output).
inline constexpr const char* kPeakLauncherFlag = "--peak-of";
int RunAsPeakLauncher(char** command);

// An Xvfb on a free display, with a private cookie, for as long as the
// object lives.
class XServer {
public:
    XServer() = default;
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts the server with one screen of the given size; false, with
    // error() saying why, where no server can be started.
    bool start(int width, int height);
    const std::string& error() const { return m_error; }

    // The environment that sends a Qt program to this server.
    std::vector<std::string> environment() const;

private:
    pid_t m_pid = -1;
    std::string m_dir;
    std::string m_display;
    std::string m_error;
};

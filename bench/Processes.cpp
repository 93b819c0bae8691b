/*
 * Runs programs from spawn to exit, taking wall time and peak memory, and hosts a private Xvfb for
 * them to draw on. RunProcess prepares arguments and environment, spawns the child with redirected
 * streams and reaps it through WaitFor. With a launcher, that child is this benchmark acting as
 * RunAsPeakLauncher, which runs the real command and sends its peak back through a pipe. The
 * entries from XServer::environment() can be passed to RunProcess, and the server object must
 * outlive such runs.
 */
#include "bench/Processes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

// The trailing "=" makes the prefix test match whole names, so "DISPLAY=" does not hit
// "DISPLAY_MODE=1".
const char* const kDisplayVariables[]
    = { "QT_QPA_PLATFORM=", "DISPLAY=", "XAUTHORITY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=" };

// Display variables are dropped even when extra does not set them, so a child cannot fall back on
// the user's own session.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> result;
    for (char** e = environ; *e; ++e) {
        bool drop = false;
        for (const char* name : kDisplayVariables)
            drop = drop || std::strncmp(*e, name, std::strlen(name)) == 0;
        if (!drop)
            result.emplace_back(*e);
    }
    result.insert(result.end(), extra.begin(), extra.end());
    return result;
}

// The pointers refer to the strings' own buffers, so the vector must outlive them and stay
// unchanged. The closing null is how the spawn call finds the end.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Waits for the child to end, at most timeoutMs; kills it when it does not.
bool WaitFor(pid_t pid, int timeoutMs, int* status, rusage* usage)
{
    // A pidfd becomes readable when its process ends, which gives poll a wait with a time limit
    // that wait4 does not offer.
    const int pidfd = int(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd p { pidfd, POLLIN, 0 };
        const int ready = poll(&p, 1, timeoutMs);
        close(pidfd);
        if (ready <= 0)
            kill(pid, SIGKILL);
    }
    // This also reaps a child killed above. Its status then shows a signal instead of a normal
    // exit, so RunProcess returns no result.
    return wait4(pid, status, 0, usage) == pid;
}

} // namespace

std::optional<ProcessRun> RunProcess(const std::vector<std::string>& command,
    const std::vector<std::string>& environment, const char* launcher, int timeoutMs)
{
    std::vector<std::string> args;
    if (launcher) {
        args.emplace_back(launcher);
        args.emplace_back(kPeakLauncherFlag);
    }
    args.insert(args.end(), command.begin(), command.end());
    std::vector<std::string> env = ChildEnvironment(environment);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);

    int report[2] = { -1, -1 };
    // Close-on-exec keeps both pipe ends out of the child. The copy that dup2 puts on descriptor 1
    // lacks that flag and survives the exec.
    if (launcher && pipe2(report, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (launcher)
        posix_spawn_file_actions_adddup2(&actions, report[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this write end left open, the read below would block forever if the launcher ended
    // without reporting.
    if (launcher)
        close(report[1]);
    if (failed) {
        if (launcher)
            close(report[0]);
        return std::nullopt;
    }
    int status = 0;
    rusage usage {};
    const bool ended = WaitFor(pid, timeoutMs, &status, &usage);
    const auto end = std::chrono::steady_clock::now();
    long peak = usage.ru_maxrss;
    if (launcher) {
        // The launcher has already ended here, and its short line waits in the pipe's buffer. No
        // output gives a peak of 0, which the check below rejects.
        char text[32] = {};
        const ssize_t n = read(report[0], text, sizeof text - 1);
        close(report[0]);
        peak = n > 0 ? std::atol(text) : 0;
    }
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || peak <= 0)
        return std::nullopt;
    return ProcessRun { std::chrono::duration<double>(end - start).count(), peak };
}

namespace {

// The resident size of a running process, exact, from /proc; 0 when it
// cannot be read (the process has ended).
long ResidentKiB(pid_t pid)
{
    char path[32];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[4096];
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0)
        return 0;
    text[n] = '\0';
    // The leading newline ties the match to the start of a line. atol skips the blanks and stops
    // at the unit.
    const char* line = std::strstr(text, "\nVmRSS:");
    return line ? std::atol(line + std::strlen("\nVmRSS:")) : 0;
}

} // namespace

int RunAsPeakLauncher(char** command)
{
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        // The program's own output must not mix with the number that the launcher prints to the
        // pipe.
        dup2(null, 1);
        execv(command[0], command);
        // _exit skips the exit handlers and stdio buffers copied from the parent. Being non-zero,
        // 127 makes the launcher report failure.
        _exit(127);
    }
    // The kernel keeps a process's resident count per CPU and takes the
    // high-water mark behind ru_maxrss from an approximate sum, which reads
    // low, and lower the more CPUs the process's threads ran on. So the
    // exact size is also read every 0.1 ms while the child runs, and the
    // peak is the larger of the two.
    long polled = 0;
    int status = 0;
    rusage usage {};
    for (;;) {
        // WNOHANG returns 0 while the child still runs, and the loop then goes on to take a
        // sample.
        const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
        if (ended == pid)
            break;
        if (ended < 0)
            return 1;
        polled = std::max(polled, ResidentKiB(pid));
        const timespec pause { 0, 100 * 1000 };
        nanosleep(&pause, nullptr);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    std::printf("%ld\n", std::max(usage.ru_maxrss, polled));
    return 0;
}

namespace {

// Writes a two-byte length, high byte first, then the bytes. The 18 characters of the cookie's
// protocol name get the prefix 0, 18, and an empty field is just two zero bytes.
void PutField(std::string& out, const std::string& field)
{
    out.push_back(char(field.size() >> 8));
    out.push_back(char(field.size() & 0xff));
    out += field;
}

// One authority entry that matches every display of every host, so the
// same file serves the server and its clients.
std::string WildcardCookieEntry(const std::string& cookie)
{
    std::string entry { char(0xff), char(0xff) }; // FamilyWild
    PutField(entry, {});
    PutField(entry, {});
    PutField(entry, "MIT-MAGIC-COOKIE-1");
    PutField(entry, cookie);
    return entry;
}

} // namespace

XServer::~XServer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        WaitFor(m_pid, 5000, &status, nullptr);
    }
    // The server is stopped before its files go. rmdir removes only empty folders, so the contents
    // come first.
    if (!m_dir.empty()) {
        std::remove((m_dir + "/auth").c_str());
        rmdir((m_dir + "/runtime").c_str());
        rmdir(m_dir.c_str());
    }
}

// Call it once per object: the destructor cleans up from m_pid and m_dir, also after a start that
// failed halfway.
bool XServer::start(int width, int height)
{
    // mkdtemp writes the final name into this array, so it must be writable.
    char dirTemplate[] = "/tmp/gsa-bench-x-XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        m_error = "cannot make a private folder";
        return false;
    }
    m_dir = dirTemplate;
    if (mkdir((m_dir + "/runtime").c_str(), 0700) != 0) {
        m_error = "cannot make a runtime folder";
        return false;
    }
    std::random_device random;
    std::string cookie;
    for (int i = 0; i < 16; ++i)
        cookie.push_back(char(random() & 0xff));
    {
        std::ofstream auth(m_dir + "/auth", std::ios::binary);
        auth << WildcardCookieEntry(cookie);
        if (!auth) {
            m_error = "cannot write the cookie";
            return false;
        }
    }

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_error = "cannot make a pipe";
        return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string authFile = m_dir + "/auth";
    // With -displayfd the server picks a free display and reports it on descriptor 3, where the
    // pipe is placed below. -noreset keeps it from resetting when its last client leaves.
    std::vector<std::string> args { "Xvfb", "-displayfd", "3", "-screen", "0", screen, "-dpi", "96",
        "-nolisten", "tcp", "-noreset", "-auth", authFile };
    std::vector<std::string> env = ChildEnvironment({});
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Closing this end lets the loop below see end of file at once if the server dies early.
    close(pipeFds[1]);
    if (failed) {
        m_pid = -1;
        close(pipeFds[0]);
        m_error = "Xvfb is not installed";
        return false;
    }
    // The server writes its display number once it accepts clients.
    std::string number;
    for (;;) {
        pollfd p { pipeFds[0], POLLIN, 0 };
        // The ten seconds apply to each byte, not to the whole number. Reading "99" and a newline
        // gives the display ":99".
        if (poll(&p, 1, 10000) <= 0)
            break;
        char c;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        number.push_back(c);
    }
    close(pipeFds[0]);
    if (number.empty()) {
        m_error = "Xvfb did not start";
        return false;
    }
    m_display = ":" + number;
    return true;
}

// Meaningful only after start() has returned true, since the display name is set last.
std::vector<std::string> XServer::environment() const
{
    return { "QT_QPA_PLATFORM=xcb", "DISPLAY=" + m_display, "XAUTHORITY=" + m_dir + "/auth",
        "XDG_RUNTIME_DIR=" + m_dir + "/runtime" };
}

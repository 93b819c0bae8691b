#include "answers/OutputFile.h"

#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "answers/PlantedLink.h"
#include "widgets/ArgumentText.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// ".FILE" + kMarker + process id + "." + six random characters.
constexpr char kMarker[] = ".gsa-answers-";
constexpr std::size_t kRandomCharacters = 6;
// Room for any process id, so that a shortened FILE is shortened the same
// way by every run and a stale temporary file is found again.
constexpr std::size_t kProcessIdDigits = 10;
constexpr std::size_t kSuffixRoom = sizeof kMarker - 1 + kProcessIdDigits + 1 + kRandomCharacters;
constexpr int kMaxLinks = 40; // as the kernel follows

// The temporary file being written, for the signal handler: a fixed buffer,
// since a handler may neither allocate nor take locks. One output at a time.
char g_temporary[PATH_MAX + 64];
volatile sig_atomic_t g_temporaryInUse = 0;

// Every signal whose default action ends the process and that a handler
// may catch; the real-time ones are added at run time.
constexpr int kEndingSignals[] = { SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS,
    SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ,
    SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR, SIGSYS };

// What each signal did before the handler took it over, restored once the
// temporary file is gone or renamed.
struct sigaction g_before[_NSIG];
bool g_taken[_NSIG] = {};

template <typename Function> void ForEachEndingSignal(Function function)
{
    for (const int signal : kEndingSignals)
        function(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        function(signal);
}

// Safe in a signal handler.
extern "C" void RemoveTemporaryAndDie(int signal)
{
    if (g_temporaryInUse)
        unlink(g_temporary);
    std::signal(signal, SIG_DFL);
    raise(signal); // delivered, by default, once the handler returns
}

// Only signals left at their default are taken: one the caller ignores
// (nohup's SIGHUP, a SIGPIPE ignored) stays ignored, and another handler
// (a sanitizer's) stays in charge.
void TakeEndingSignals()
{
    struct sigaction action { };
    action.sa_handler = RemoveTemporaryAndDie;
    sigemptyset(&action.sa_mask);
    ForEachEndingSignal([&](int signal) {
        struct sigaction before { };
        if (sigaction(signal, nullptr, &before) != 0 || (before.sa_flags & SA_SIGINFO)
            || before.sa_handler != SIG_DFL)
            return;
        if (sigaction(signal, &action, nullptr) == 0) {
            g_before[signal] = before;
            g_taken[signal] = true;
        }
    });
}

void GiveBackEndingSignals()
{
    ForEachEndingSignal([](int signal) {
        if (g_taken[signal]) {
            sigaction(signal, &g_before[signal], nullptr);
            g_taken[signal] = false;
        }
    });
}

// Blocks the ending signals while the temporary file's name changes hands.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t set;
        sigemptyset(&set);
        ForEachEndingSignal([&](int signal) { sigaddset(&set, signal); });
        pthread_sigmask(SIG_BLOCK, &set, &m_old);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }

private:
    sigset_t m_old;
};

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// At most limit bytes of name, not ending inside a UTF-8 character.
std::string Shortened(const std::string& name, std::size_t limit)
{
    if (name.size() <= limit)
        return name;
    std::string shortened = name.substr(0, limit);
    std::size_t start = shortened.size();
    while (start > 0 && (static_cast<unsigned char>(shortened[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start > 0) {
        const unsigned char lead = static_cast<unsigned char>(shortened[start - 1]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (start - 1 + length > shortened.size())
            shortened.resize(start - 1);
    }
    return shortened;
}

// The process id in a temporary file's name after its stem, or 0 when the
// rest is not "PID.XXXXXX".
pid_t WriterOf(const char* rest)
{
    pid_t pid = 0;
    const char* at = rest;
    for (; *at >= '0' && *at <= '9' && at - rest < int(kProcessIdDigits); ++at)
        pid = pid * 10 + (*at - '0');
    if (at == rest || *at != '.' || std::strlen(at + 1) != kRandomCharacters)
        return 0;
    for (const char* c = at + 1; *c; ++c) {
        const bool random
            = (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
        if (!random)
            return 0;
    }
    return pid;
}

// Removes the temporary files of this FILE that a killed run left: ours by
// name and owner, their writer gone, and no longer locked by anyone. A run
// still writing holds its lock, so its file stays.
void RemoveStaleTemporaries(const std::string& folder, const std::string& stem)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    const int folderFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, stem.c_str(), stem.size()) != 0)
            continue;
        const pid_t writer = WriterOf(entry->d_name + stem.size());
        if (writer <= 0 || writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        const int fd = openat(
            folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened { };
        struct stat named { };
        if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid()
            && flock(fd, LOCK_EX | LOCK_NB) == 0
            && fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0
            && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    closedir(dir);
}

} // namespace

OutputFile::OutputFile(const QString& path)
    : m_path(path)
{
}

OutputFile::~OutputFile() { discard(); }

// Follows FILE's links to the file they name, as the kernel would with
// protected_symlinks on, and checks what is there.
bool OutputFile::resolveTarget()
{
    std::string current = ArgumentBytes(m_path).toStdString();
    for (int links = 0;; ++links) {
        struct stat info { };
        if (lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) {
                if (links > 0) {
                    m_problem
                        = QCoreApplication::translate("OutputFile", "it is a link to nothing");
                    return false;
                }
                m_target = current;
                return true;
            }
            fail(errno);
            return false;
        }
        if (!S_ISLNK(info.st_mode)) {
            if (S_ISDIR(info.st_mode)) {
                m_problem = QCoreApplication::translate("OutputFile", "it is a folder");
                return false;
            }
            if (!S_ISREG(info.st_mode)) {
                m_problem = QCoreApplication::translate("OutputFile", "it is not a regular file");
                return false;
            }
            // Root may write anything; a file nobody may write is still
            // meant to stay as it is.
            if ((info.st_mode & 0222) == 0
                || faccessat(AT_FDCWD, current.c_str(), W_OK, AT_EACCESS) != 0) {
                if (errno == EROFS) {
                    fail(errno);
                    return false;
                }
                m_problem = QCoreApplication::translate("OutputFile", "it is read-only");
                return false;
            }
            m_target = current;
            return true;
        }
        if (links == kMaxLinks) {
            fail(ELOOP);
            return false;
        }
        const std::string folder = FolderOf(current);
        if (IsPlantedLink(current, info.st_uid)) {
            m_problem = QCoreApplication::translate(
                "OutputFile", "it is another user's link in a shared folder");
            return false;
        }
        char link[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), link, sizeof link);
        if (length < 0 || length == ssize_t(sizeof link)) {
            fail(length < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        const std::string to(link, std::size_t(length));
        current = to.front() == '/' ? to : folder + to;
    }
}

bool OutputFile::begin()
{
    if (!resolveTarget())
        return false;
    if (g_temporaryInUse) {
        fail(EBUSY);
        return false;
    }
    const std::string folder = FolderOf(m_target);
    const std::string name = m_target.substr(folder.size());
    long nameMax = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    const std::size_t room = std::size_t(nameMax) > kSuffixRoom + 1 ? nameMax - kSuffixRoom - 1 : 0;
    std::string stem(1, '.');
    stem.append(Shortened(name, room)).append(kMarker);
    std::string pattern = folder;
    pattern.append(stem).append(std::to_string(getpid())).append(1, '.');
    pattern.append(kRandomCharacters, 'X');
    if (pattern.size() >= sizeof g_temporary) {
        fail(ENAMETOOLONG);
        return false;
    }
    RemoveStaleTemporaries(folder, stem);
    TakeEndingSignals();
    {
        const SignalsHeld held;
        std::memcpy(g_temporary, pattern.c_str(), pattern.size() + 1);
        m_fd = mkostemp(g_temporary, O_CLOEXEC);
        if (m_fd < 0) {
            fail(errno);
            GiveBackEndingSignals();
            return false;
        }
        g_temporaryInUse = 1;
        m_ownsTemporary = true;
    }
    // Held until the process ends: the next run sees the file is in use.
    flock(m_fd, LOCK_EX | LOCK_NB);
    if (!setOwnerAndMode()) {
        discard();
        return false;
    }
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

// The replaced file's owner, group and mode, or a new file's mode (mkstemp
// makes it private).
bool OutputFile::setOwnerAndMode()
{
    struct stat info { };
    mode_t mode = 0;
    if (stat(m_target.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
        bool ownerKept = fchown(m_fd, info.st_uid, info.st_gid) == 0;
        bool groupKept = ownerKept;
        if (!ownerKept) {
            if (errno != EPERM) {
                fail(errno);
                return false;
            }
            groupKept = fchown(m_fd, uid_t(-1), info.st_gid) == 0;
            if (!groupKept && errno != EPERM) {
                fail(errno);
                return false;
            }
        }
        // What FILE granted its owner and group is not passed on to others.
        if (!ownerKept)
            mode &= ~mode_t(S_ISUID);
        if (!groupKept)
            mode &= ~mode_t(S_IRWXG | S_ISGID);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    // A filesystem whose modes its mount fixes (a FAT stick) refuses any
    // other with EPERM; the file is then as its mount makes every file.
    if (fchmod(m_fd, mode) != 0 && errno != EPERM) {
        fail(errno);
        return false;
    }
    return true;
}

void OutputFile::fail(int error)
{
    if (m_problem.isEmpty())
        m_problem = Reason(error);
}

qint64 OutputFile::writeData(const char* data, qint64 size)
{
    if (m_fd < 0 || !m_problem.isEmpty())
        return -1;
    m_buffer.append(data, std::size_t(size));
    // Smaller amounts wait in the buffer, so a write that succeeded may still fail on a later
    // flush; the outcome is known after commit().
    if (m_buffer.size() >= kBufferSize && !flushBuffer())
        return -1;
    return size;
}

bool OutputFile::flushBuffer()
{
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from done; an interrupted call is
    // repeated.
    while (done < m_buffer.size()) {
        const ssize_t written = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            fail(written < 0 ? errno : EIO);
            return false;
        }
        done += std::size_t(written);
    }
    m_buffer.clear();
    return true;
}

bool OutputFile::commit()
{
    if (m_fd < 0)
        return false;
    bool good = m_problem.isEmpty() && flushBuffer();
    if (good && fsync(m_fd) != 0 && errno != EINVAL) {
        fail(errno);
        good = false;
    }
    // Closed before the rename: a network filesystem may report a failed
    // write only at the close. The writer's process id in the name keeps
    // the file safe from the next run's clean-up meanwhile.
    const int fd = m_fd;
    m_fd = -1;
    QIODevice::close();
    if (::close(fd) != 0 && good) {
        fail(errno);
        good = false;
    }
    if (good) {
        const SignalsHeld held;
        if (rename(g_temporary, m_target.c_str()) == 0) {
            g_temporaryInUse = 0;
            m_ownsTemporary = false;
        } else {
            fail(errno);
            good = false;
        }
    }
    discard();
    return good;
}

void OutputFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        QIODevice::close();
    }
    if (m_ownsTemporary) {
        const SignalsHeld held;
        unlink(g_temporary);
        g_temporaryInUse = 0;
        m_ownsTemporary = false;
    }
    GiveBackEndingSignals();
}

#include "answers/OutputFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// The temporary file being written, for the signal handler: a fixed buffer,
// since a handler may neither allocate nor take locks. One output at a time.
char g_temporary[PATH_MAX + 32];
volatile sig_atomic_t g_temporaryInUse = 0;

constexpr int kCleanedSignals[] = { SIGINT, SIGTERM, SIGHUP };

// Safe in a signal handler.
void RemoveTemporaryFile()
{
    if (g_temporaryInUse)
        unlink(g_temporary);
}

extern "C" void RemoveTemporaryAndDie(int signal)
{
    RemoveTemporaryFile();
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void InstallCleanup()
{
    struct sigaction action { };
    action.sa_handler = RemoveTemporaryAndDie;
    sigemptyset(&action.sa_mask);
    for (const int signal : kCleanedSignals)
        sigaction(signal, &action, nullptr);
}

// Blocks the cleaned signals while the temporary file's name changes hands.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : kCleanedSignals)
            sigaddset(&set, signal);
        sigprocmask(SIG_BLOCK, &set, &m_old);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &m_old, nullptr); }

private:
    sigset_t m_old;
};

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

OutputFile::OutputFile(const QString& path)
    : m_path(path)
{
}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::open()
{
    const QByteArray path = QFile::encodeName(m_path);
    struct stat info { };
    m_target = path.toStdString();
    if (lstat(path.constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            char resolved[PATH_MAX];
            if (stat(path.constData(), &info) != 0 || !realpath(path.constData(), resolved)) {
                m_problem = QCoreApplication::translate("OutputFile", "it is a link to nothing");
                return false;
            }
            m_target = resolved;
        }
        if (S_ISDIR(info.st_mode)) {
            m_problem = QCoreApplication::translate("OutputFile", "it is a folder");
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            m_problem = QCoreApplication::translate("OutputFile", "it is not a regular file");
            return false;
        }
    } else if (errno != ENOENT) {
        fail(errno);
        return false;
    }

    const std::size_t slash = m_target.rfind('/');
    const std::string folder
        = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    const std::string name = m_target.substr(folder.size());
    const std::string pattern = folder + "." + name + ".XXXXXX";
    if (g_temporaryInUse) {
        fail(EBUSY);
        return false;
    }
    if (pattern.size() >= sizeof g_temporary) {
        fail(ENAMETOOLONG);
        return false;
    }
    InstallCleanup();
    {
        const SignalsHeld held;
        std::memcpy(g_temporary, pattern.c_str(), pattern.size() + 1);
        m_fd = mkstemp(g_temporary);
        if (m_fd < 0) {
            fail(errno);
            return false;
        }
        g_temporaryInUse = 1;
        m_ownsTemporary = true;
    }
    // The mode FILE has, or a new file's (mkstemp makes it private).
    mode_t mode = 0;
    if (stat(m_target.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(m_fd, mode);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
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
    if (m_buffer.size() >= kBufferSize && !flushBuffer())
        return -1;
    return size;
}

bool OutputFile::flushBuffer()
{
    std::size_t done = 0;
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
            return true;
        }
        fail(errno);
    }
    discard();
    return false;
}

void OutputFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        QIODevice::close();
    }
    if (!m_ownsTemporary)
        return;
    const SignalsHeld held;
    unlink(g_temporary);
    g_temporaryInUse = 0;
    m_ownsTemporary = false;
}

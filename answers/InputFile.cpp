#include "answers/InputFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "answers/PlantedLink.h"
#include "widgets/ArgumentText.h"
#include "widgets/PrintableText.h"

namespace {

const QString kStandardInput = QStringLiteral("-");

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

InputRead Failure(const QString& problem) { return { {}, problem }; }

InputRead SystemFailure(int error) { return Failure(QString::fromLocal8Bit(std::strerror(error))); }

InputRead TooLarge(qint64 cap)
{
    const qint64 mebibyte = 1024 * 1024;
    const QString size = cap % mebibyte == 0
        ? QStringLiteral("%1 MiB").arg(cap / mebibyte)
        : QCoreApplication::translate("InputFile", "%1 bytes").arg(cap);
    return Failure(QCoreApplication::translate("InputFile", "it is larger than %1").arg(size));
}

InputRead TypeFailure(mode_t mode)
{
    if (S_ISDIR(mode))
        return Failure(QCoreApplication::translate("InputFile", "it is a folder"));
    if (S_ISFIFO(mode))
        return Failure(QCoreApplication::translate("InputFile", "it is a named pipe, not a file"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Failure(QCoreApplication::translate("InputFile", "it is a device, not a file"));
    if (S_ISSOCK(mode))
        return Failure(QCoreApplication::translate("InputFile", "it is a socket, not a file"));
    return Failure(QCoreApplication::translate("InputFile", "it is not a regular file"));
}

InputRead OpenFailure(const QByteArray& path, int error)
{
    struct stat link { };
    if (error == ENOENT && ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        return Failure(QCoreApplication::translate("InputFile", "it is a link to nothing"));
    return SystemFailure(error);
}

// Reads to the end, keeping at most cap bytes in memory: the buffer is
// sized once for a file that tells its size, and grows for one that does
// not, never beyond cap + 1.
InputRead ReadBounded(int fd, qint64 expected, qint64 cap)
{
    QByteArray bytes;
    bytes.resize(std::min(std::max<qint64>(expected, 0), cap) + 1);
    qint64 size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > cap)
                return TooLarge(cap);
            bytes.resize(std::min(std::max<qint64>(size * 2, 64 * 1024), cap + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + size, std::size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        // A standard input the caller left non-blocking is waited for.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready { fd, POLLIN, 0 };
            if (poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        if (n < 0)
            return SystemFailure(errno);
        if (n == 0)
            break;
        size += n;
    }
    if (size > cap)
        return TooLarge(cap);
    bytes.truncate(size);
    return { bytes, {} };
}

} // namespace

InputRead ReadInputFile(const QString& path, qint64 cap)
{
    if (path == kStandardInput) {
        // Whatever the caller made it: a pipe or a terminal waits for its
        // writer, as a filter's input does; the cap still holds.
        struct stat info { };
        if (::fstat(STDIN_FILENO, &info) != 0)
            return SystemFailure(errno);
        if (S_ISDIR(info.st_mode))
            return TypeFailure(info.st_mode);
        if (S_ISREG(info.st_mode) && info.st_size > cap)
            return TooLarge(cap);
        return ReadBounded(STDIN_FILENO, S_ISREG(info.st_mode) ? info.st_size : 0, cap);
    }

    // Looked at before it is opened, since opening a device may do
    // something; looked at again once open, since what is read is the file
    // that was opened, not one that was in its place a moment before.
    const QByteArray name = ArgumentBytes(path);
    struct stat info { };
    // A planted link would have root echo another's file in its error line.
    if (::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode)
        && IsPlantedLink(name.toStdString(), info.st_uid))
        return Failure(QCoreApplication::translate(
            "InputFile", "it is another user's link in a shared folder"));
    if (::stat(name.constData(), &info) != 0)
        return OpenFailure(name, errno);
    if (!S_ISREG(info.st_mode))
        return TypeFailure(info.st_mode);
    if (info.st_size > cap)
        return TooLarge(cap);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return OpenFailure(name, errno);
    if (::fstat(file.get(), &info) != 0)
        return SystemFailure(errno);
    if (!S_ISREG(info.st_mode))
        return TypeFailure(info.st_mode);
    if (info.st_size > cap)
        return TooLarge(cap);
    return ReadBounded(file.get(), info.st_size, cap);
}

QString InputName(const QString& path)
{
    if (path == kStandardInput)
        return QCoreApplication::translate("InputFile", "the standard input");
    return QStringLiteral("'%1'").arg(PrintableName(path));
}

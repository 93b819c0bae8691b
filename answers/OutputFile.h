#pragma once

#include <QIODevice>
#include <QString>

#include <string>

// FILE as a whole or not at all: the bytes go into a temporary file beside
// it, which is renamed onto FILE only when every write, the flush to disk
// and the close have succeeded. On any failure, on destruction without
// commit(), and on SIGINT, SIGTERM or SIGHUP halfway, the temporary file is
// removed and the old FILE is left as it was.
//
// A FILE that exists must be a regular file or a link to one (the link
// stays and its target is replaced): a pipe, a device or a folder is
// refused, not replaced by a regular file.
class OutputFile : public QIODevice {
public:
    explicit OutputFile(const QString& path);
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks FILE and creates the temporary file; false with problem() set.
    bool open();
    // Renames the complete file onto FILE; false with problem() set, and
    // the temporary file gone.
    bool commit();
    // The first failure in the system's words ("No space left on device"),
    // or a description of what FILE is; empty while all goes well.
    QString problem() const { return m_problem; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool flushBuffer();
    void fail(int error);
    void discard();

    QString m_path;
    std::string m_target; // FILE with its links resolved
    std::string m_buffer;
    int m_fd = -1;
    bool m_ownsTemporary = false; // the name in the signal handler's buffer
    QString m_problem;
};

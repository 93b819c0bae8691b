#pragma once

#include <QIODevice>
#include <QString>

#include <string>

// FILE as a whole or not at all: the bytes go into a temporary file beside
// it, which is renamed onto FILE only when every write, the flush to disk
// and the close have succeeded. On any failure, on destruction without
// commit(), and on any signal that ends the process halfway, the temporary
// file is removed and the old FILE is left as it was. The temporary file is
// named ".FILE.gsa-answers-PID.XXXXXX" (FILE shortened where the name would
// pass the system's limit) and locked while it is written, so that the next
// run writing FILE removes one a killed run left.
//
// A FILE that exists must be a regular file or a link to one (the link
// stays and its target is replaced), which the process may write by its
// permissions: a pipe, a device, a folder or a read-only file is refused,
// not replaced. In a world-writable sticky folder (/tmp) a link is followed
// only when it is the folder owner's or the user's own, as the kernel's
// protected_symlinks rule has it, whatever the machine's setting. A
// replaced file keeps its owner, group and mode where the process may set
// them; where its group cannot be kept, the group's permissions are not
// passed to the user's own group.
class OutputFile : public QIODevice {
public:
    explicit OutputFile(const QString& path);
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks FILE and creates the temporary file; false with problem() set.
    bool begin();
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
    bool resolveTarget();
    bool setOwnerAndMode();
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

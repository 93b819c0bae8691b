#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// The colour that fills the test preview picture of a digit, distinct for
// every digit.
QColor PreviewColor(int digit);

// The file name of the preview picture of a digit, "trigger5.bmp".
QString PreviewName(int digit);

// Writes the preview picture of a digit, filled with PreviewColor(digit),
// into folder: a 24-bit bitmap, as the build draws them.
bool WritePreview(const QString& folder, int digit, QSize size = { 230, 250 });

// A temporary folder holding valid trigger0.bmp .. trigger9.bmp, made the
// working directory while it lives, so that the window finds its pictures
// as it does when installed.
class PreviewFolder {
public:
    PreviewFolder();
    ~PreviewFolder();
    PreviewFolder(const PreviewFolder&) = delete;
    PreviewFolder& operator=(const PreviewFolder&) = delete;

    // The folder was made, filled and entered.
    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    bool remove(int digit);
    // Replaces the picture of a digit by the given bytes.
    bool overwrite(int digit, const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    bool m_valid = false;
};

} // namespace testsupport

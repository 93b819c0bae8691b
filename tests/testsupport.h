#pragma once

// Helpers shared by the test executables. Header-only.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QScrollArea>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

#include "controls/PaintLink.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBoxes.h"
#include "window/ExerciseState.h"
#include "window/Unit1.h"

namespace testsupport {

// Puts every module-level state of the program back to its start value.
inline void ResetProgramState()
{
    ResetExerciseState();
    ResetFragmentState();
}

// One message box as the program asked for it.
struct Message {
    MessageKind kind;
    QString title;
    QString text;
};

// Records every message box instead of showing it, while it lives.
// onMessage, when set, runs inside the box's call, as the modal box would.
struct MessageRecorder {
    QList<Message> messages;
    std::function<void(const Message&)> onMessage;

    MessageRecorder()
    {
        SetMessageHook([this](MessageKind kind, const QString& title, const QString& text) {
            messages.append({ kind, title, text });
            if (onMessage)
                onMessage(messages.last());
        });
    }
    ~MessageRecorder() { SetMessageHook({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    bool isEmpty() const { return messages.isEmpty(); }
    qsizetype size() const { return messages.size(); }
    const Message& operator[](qsizetype i) const { return messages.at(i); }
    auto begin() const { return messages.begin(); }
    auto end() const { return messages.end(); }
    QStringList texts() const
    {
        QStringList result;
        for (const Message& m : messages)
            result << m.text;
        return result;
    }
};

// The colour that fills the test preview picture of digit d, distinct for
// every digit.
inline QColor PreviewColor(int digit)
{
    return QColor(QColor::fromHsv(digit * 36, 200, 220).rgb());
}

inline QString PreviewName(int digit) { return QStringLiteral("trigger%1.bmp").arg(digit); }

// Writes a preview picture of digit d, filled with PreviewColor(d), into
// folder.
inline bool WritePreview(const QString& folder, int digit, QSize size = { 230, 250 })
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(PreviewColor(digit));
    return image.save(QDir(folder).filePath(PreviewName(digit)), "BMP");
}

// A temporary folder holding valid trigger0.bmp .. trigger9.bmp, made the
// working directory while it lives.
struct PreviewFolder {
    QTemporaryDir dir;
    QString previousFolder = QDir::currentPath();

    PreviewFolder()
    {
        for (int digit = 0; digit < 10; ++digit)
            WritePreview(dir.path(), digit);
        QDir::setCurrent(dir.path());
    }
    ~PreviewFolder() { QDir::setCurrent(previousFolder); }
    PreviewFolder(const PreviewFolder&) = delete;
    PreviewFolder& operator=(const PreviewFolder&) = delete;

    QString filePath(const QString& name) const { return QDir(dir.path()).filePath(name); }
    bool remove(int digit) { return QFile::remove(filePath(PreviewName(digit))); }
    // Replaces the picture of digit d by the given bytes.
    bool overwrite(int digit, const QByteArray& bytes)
    {
        QFile file(filePath(PreviewName(digit)));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
    }
};

// A clean program state, the preview folder as working directory, the message
// boxes recorded, and a main window created in that state (its FormCreate
// has run). Everything is undone in reverse order.
struct WindowFixture {
    PreviewFolder previews;
    MessageRecorder messages;
    std::unique_ptr<TForm1> form;

    explicit WindowFixture(bool createForm = true)
    {
        InstallFontSubstitutions();
        ResetProgramState();
        if (createForm)
            form = std::make_unique<TForm1>();
    }
    ~WindowFixture()
    {
        form.reset();
        ResetProgramState();
    }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // Shows the window and waits until it is on the screen.
    bool show()
    {
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
};

// Clicks (or double-clicks) the point local of target as a student would:
// scrolls it into view, then sends the click to the window at window
// coordinates, so that the toolkit's hit test decides who gets it. Waits a
// moment afterwards so that two clicks never make a double-click.
inline void ClickThroughWindow(TForm1* form, QWidget* target, QPoint local,
    Qt::MouseButton button = Qt::LeftButton, bool doubleClick = false)
{
    const QPoint inClient = target->mapTo(form->Client, local);
    form->ScrollBox->ensureVisible(inClient.x(), inClient.y(), 10, 10);
    const QPoint inWindow = target->mapTo(form, local);
    if (doubleClick)
        QTest::mouseDClick(form->windowHandle(), button, {}, inWindow);
    else
        QTest::mouseClick(form->windowHandle(), button, {}, inWindow);
    QTest::qWait(1);
}

// Renders a widget at device pixel ratio 1.
inline QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

} // namespace testsupport

/*
 * Measures the peak memory of one scene by running this same executable again as a child. The
 * parent turns the scene into command-line flags, starts the child and picks the tagged line out
 * of its output. The child parses the flags back into a scene, builds and shows it, and prints its
 * own high-water mark. The flags and the tag are the contract between both sides, so writing and
 * parsing must change together.
 */
#include "bench/Memory.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

#include "bench/Harness.h"
#include "support/MessageRecorder.h"
#include "support/Selector.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBoxes.h"
#include "window/Unit1.h"

namespace {

const QString kChildFlag = QStringLiteral("--memory-child=");
const QString kSizeFlag = QStringLiteral("--size=");
const QString kPanelFlag = QStringLiteral("--panel=");
const QString kPeakTag = QStringLiteral("peak-kib ");

// The first match wins. A missing flag and a flag without a value both give an empty string, which
// IsMemoryChild takes as "not a child".
QString ArgumentValue(const QStringList& arguments, const QString& flag)
{
    for (const QString& a : arguments)
        if (a.startsWith(flag))
            return a.mid(flag.size());
    return {};
}

} // namespace

long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // The multiline option lets ^ match at each line of the status text, so "VmHWM:   51200 kB"
    // yields 51200.
    static const QRegularExpression hwm(
        QStringLiteral("^VmHWM:\\s*(\\d+)\\s*kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = hwm.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

QStringList ChildArguments(const MemoryScene& scene)
{
    QStringList arguments { kChildFlag + scene.what,
        kSizeFlag + QStringLiteral("%1x%2").arg(scene.size.width()).arg(scene.size.height()) };
    for (const PanelPlace& p : scene.panels) {
        const QRect& g = p.geometry;
        // The colour's name has the form #rrggbb and holds no comma, so the reader gets exactly
        // five fields, as in "--panel=10,20,300,200,#ff0000". Alpha is not carried over.
        arguments << kPanelFlag
                + QStringLiteral("%1,%2,%3,%4,%5")
                      .arg(g.x())
                      .arg(g.y())
                      .arg(g.width())
                      .arg(g.height())
                      .arg(p.color.name());
    }
    return arguments;
}

bool IsMemoryChild(const QStringList& arguments)
{
    return !ArgumentValue(arguments, kChildFlag).isEmpty();
}

MemoryScene SceneFromArguments(const QStringList& arguments)
{
    MemoryScene scene;
    scene.what = ArgumentValue(arguments, kChildFlag);
    const QStringList size = ArgumentValue(arguments, kSizeFlag).split(QLatin1Char('x'));
    if (size.size() == 2)
        scene.size = QSize(size[0].toInt(), size[1].toInt());
    // Panels keep their argument order, which matters because the caption scene uses the last one.
    for (const QString& a : arguments) {
        if (!a.startsWith(kPanelFlag))
            continue;
        const QStringList f = a.mid(kPanelFlag.size()).split(QLatin1Char(','));
        if (f.size() == 5)
            scene.panels.push_back(
                { QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()), QColor(f[4]) });
    }
    return scene;
}

long PeakOfChild(const MemoryScene& scene)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // Standard output stays captured for the peak line, while the child's error output goes
    // straight to this process's own.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), ChildArguments(scene));
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return -1;
    for (const QString& line : QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n'))
        if (line.startsWith(kPeakTag))
            return line.mid(kPeakTag.size()).toLong();
    return -1;
}

int RunMemoryChild(const MemoryScene& scene)
{
    const testsupport::MessageRecorder messages;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QWidget> bare;
    if (scene.what == QLatin1String("form")) {
        form = CreateForm();
        if (!ShowAndWaitForFirstPaint(form.get()))
            return 1;
        testsupport::ShowVariant(form.get(), kBenchUpper, kBenchLower);
        DrainEvents();
        testsupport::StartMarking(form.get(), true);
    } else if (scene.what == QLatin1String("bare") || scene.what == QLatin1String("caption")) {
        bare = CreateBareWindow(scene.size, scene.panels);
        if (scene.what == QLatin1String("caption")) {
            // The bare window owns the label. Added after the panels, it stacks above them, and
            // added before the window is shown, it appears with it.
            auto* caption = new QLabel(kApplicationTitle, bare.get());
            caption->setFont(DefaultWindowFont());
            caption->move(scene.panels.empty() ? QPoint() : scene.panels.back().geometry.topLeft());
        }
        if (!ShowAndWaitForFirstPaint(bare.get()))
            return 1;
    } else {
        return 2;
    }
    // Pending work runs before the reading, so that its memory and its messages count as well.
    DrainEvents();
    if (!messages.isEmpty())
        return 3;
    // A failed reading prints -1, which the parent returns as its own failure value.
    std::printf("%s%ld\n", qPrintable(kPeakTag), PeakResidentKiB());
    std::fflush(stdout);
    return 0;
}

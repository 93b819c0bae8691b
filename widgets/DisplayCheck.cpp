#include "widgets/DisplayCheck.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace {

// The context's strings are the toolkit's literals: they outlive the hold.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
    // QMessageLogContext cannot be copied, so the context is rebuilt here from its stored fields.
    void output(QtMessageHandler handler) const
    {
        const QMessageLogContext context(file, line, function, category);
        handler(type, context, text);
    }
};

QtMessageHandler previousHandler = nullptr;
// The messages held while watching; any thread may log, so the list is
// only touched under the lock.
std::mutex heldLock;
std::unique_ptr<QList<HeldMessage>> held;

// The line for a failed connection, from the messages the toolkit gave
// while it tried and the environment's DISPLAY and WAYLAND_DISPLAY; empty
// when no display was tried (a platform plugin missing, for one).
QString NoDisplayLine(
    const QStringList& messages, const char* x11Display, const char* waylandDisplay)
{
    const auto said = [&](const char* what) {
        for (const QString& m : messages)
            if (m.contains(QLatin1String(what), Qt::CaseInsensitive))
                return true;
        return false;
    };
    const bool triedX11 = said("could not connect to display");
    const bool triedWayland = said("wl_display");
    // Asked for by name or by a Wayland session, but not installed.
    const bool noWaylandPlugin = said("could not find the Qt platform plugin \"wayland\"");
    if (!triedX11 && !triedWayland && !noWaylandPlugin)
        return {};
    const auto named = [](const char* variable, const char* value) {
        return value && *value
            ? QStringLiteral("the display \"%1\" (%2)")
                  .arg(QString::fromLocal8Bit(value), QLatin1String(variable))
            : QStringLiteral("a display: %1 is not set").arg(QLatin1String(variable));
    };
    // Unset, the Wayland client library tries "wayland-0".
    const QString wayland = waylandDisplay && *waylandDisplay
        ? named("WAYLAND_DISPLAY", waylandDisplay)
        : QStringLiteral("the display \"wayland-0\" (WAYLAND_DISPLAY is not set)");
    const QString plugin = QStringLiteral("package qt6-wayland");
    if (noWaylandPlugin && !triedX11)
        return QStringLiteral("gsa-marking: cannot connect to %1: the Wayland platform plugin is "
                              "not installed (%2)")
            .arg(wayland, plugin);
    if (noWaylandPlugin)
        return QStringLiteral("gsa-marking: cannot connect to %1, and %2 needs the Wayland "
                              "platform plugin, which is not installed (%3)")
            .arg(named("DISPLAY", x11Display), wayland, plugin);
    QStringList tried;
    if (triedWayland)
        tried << wayland;
    if (triedX11)
        tried << named("DISPLAY", x11Display);
    return QStringLiteral("gsa-marking: cannot connect to %1; the program needs a graphical "
                          "session")
        .arg(tried.join(QLatin1String(" or ")));
}

// The toolkit's verdict when every platform it tried failed to start.
bool NoPlatformStarted(const QString& text)
{
    return text.contains(QLatin1String("no Qt platform plugin could be initialized"));
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(heldLock);
    if (!held) {
        // The watch ended while this message was on its way.
        lock.unlock();
        previousHandler(type, context, text);
        return;
    }
    if (type == QtFatalMsg && NoPlatformStarted(text)) {
        QStringList texts;
        for (const HeldMessage& m : *held)
            texts << m.text;
        const QString line
            = NoDisplayLine(texts, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        if (!line.isEmpty()) {
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
            std::fflush(stderr);
            _exit(1);
        }
    }
    if (type == QtFatalMsg) {
        const QList<HeldMessage> messages = std::exchange(*held, {});
        lock.unlock();
        for (const HeldMessage& m : messages)
            m.output(previousHandler);
        previousHandler(type, context, text);
        return;
    }
    held->append({ type, context.file, context.line, context.function, context.category, text });
}

} // namespace

DisplayCheck::DisplayCheck()
{
    {
        const std::lock_guard lock(heldLock);
        held = std::make_unique<QList<HeldMessage>>();
    }
    previousHandler = qInstallMessageHandler(Watch);
}

DisplayCheck::~DisplayCheck() { connected(); }

void DisplayCheck::connected()
{
    {
        const std::lock_guard lock(heldLock);
        if (!held)
            return;
    }
    // Messages from now on go straight out; one already in the watch is
    // held with the rest.
    qInstallMessageHandler(previousHandler);
    std::unique_ptr<QList<HeldMessage>> messages;
    {
        const std::lock_guard lock(heldLock);
        messages = std::move(held);
    }
    for (const HeldMessage& m : *messages)
        m.output(previousHandler);
}

// Filling the work area by the window's frame.
#include "widgets/WorkAreaFill.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

WorkAreaFill::WorkAreaFill(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

QMargins WorkAreaFill::frameMargins() const
{
    // Before the native window exists there is no frame to ask about, so the margins are zero.
    if (!m_window->testAttribute(Qt::WA_WState_Created))
        return {};
    const QWindow* window = m_window->windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void WorkAreaFill::fit()
{
    QScreen* screen = m_window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A widget's size excludes its frame, so the margins come off first: 1920 x 1040 with 30 on
    // top and 1 on the other sides gives 1918 x 1009.
    m_window->resize(area.size().shrunkBy(frameMargins()).expandedTo(QSize(1, 1)));
    if (QWindow* window = m_window->windowHandle())
        window->setFramePosition(area.topLeft());
    else
        m_window->move(area.topLeft());
}

void WorkAreaFill::fitAndMaximise()
{
    // A maximised window's frame is the window manager's, and so is its
    // normal geometry: a resize now would only be lost, or un-maximise it.
    if (!(m_window->windowState() & Qt::WindowMaximized))
        fit();
    m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

void WorkAreaFill::fill()
{
    if (m_window->windowState() & Qt::WindowMinimized)
        return;
    QWindow* window = m_window->windowHandle();
    if (window && !window->isExposed()) {
        // A repeated call while the same window is pending installs nothing new; a replaced native
        // window takes the filter over from the old one.
        if (m_waitingFor != window) {
            if (m_waitingFor)
                m_waitingFor->removeEventFilter(this);
            m_waitingFor = window;
            window->installEventFilter(this);
        }
        return;
    }
    fitAndMaximise();
}

bool WorkAreaFill::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_waitingFor && event->type() == QEvent::Expose && m_waitingFor->isExposed()) {
        // Dropped before maximising, so that later exposures do not fit the window again.
        m_waitingFor->removeEventFilter(this);
        m_waitingFor = nullptr;
        if (!(m_window->windowState() & Qt::WindowMinimized))
            fitAndMaximise();
    }
    // The base returns false, so the expose event still reaches the window.
    return QObject::eventFilter(watched, event);
}

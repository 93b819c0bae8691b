#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Keeps a top-level widget filling its screen's work area by its frame, not
// by its client area, and maximised.
//
// A window manager makes the frame known only once the window has mapped,
// and it restores a maximised window to the normal geometry the window had
// when it was maximised; a request to move or resize a maximised window
// changes neither. So the window maps in the normal state, placed by its
// frame at the work area's corner, and is maximised when it is first
// exposed, once its normal geometry has been fitted to the frame then known:
// restoring it gives a frame, title bar and all, that fills the work area.
// With no frame (a bare X server, the offscreen platform without margins)
// the client area is the work area.
class WorkAreaFill : public QObject {
public:
    // Belongs to window, a top-level widget.
    explicit WorkAreaFill(QWidget* window);

    // Places the window by its frame in the work area, with the frame
    // margins known so far (none before the window first maps). Called
    // before the native window is created, it makes the window's first
    // position the frame's.
    void fit();

    // Fits and maximises the window; a window not exposed yet is fitted and
    // maximised when it first is, as then its frame is known. Leaves a
    // minimised window alone and a maximised one to the window manager.
    void fill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;
    void fitAndMaximise();

    QWidget* m_window;
    // The native window whose first exposure a pending fill waits for.
    QPointer<QWindow> m_waitingFor;
};

#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

MessageHook& Hook()
{
    static MessageHook hook;
    return hook;
}

// A message box that centres itself on the screen of the active window once
// its final size is known (QMessageBox sizes itself while it is shown).
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        QScreen* screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen()
                                                       : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QRect box = frameGeometry();
        box.moveCenter(screen->availableGeometry().center());
        move(box.topLeft());
    }
};

} // namespace

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

void ShowMessage(MessageKind kind, const QString& title, const QString& text)
{
    if (Hook()) {
        // Call a copy: the hook may replace itself while it runs.
        const MessageHook hook = Hook();
        hook(kind, title, text);
        return;
    }

    const QMessageBox::Icon icon
        = kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::Critical;
    CentredMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

MessageHook& Hook()
{
    static MessageHook hook;
    return hook;
}

QuestionHook& AskHook()
{
    static QuestionHook hook;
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

void SetQuestionHook(QuestionHook hook) { AskHook() = std::move(hook); }

bool AskQuestion(const QString& title, const QString& text)
{
    if (AskHook()) {
        const QuestionHook hook = AskHook();
        return hook(title, text);
    }
    CentredMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBoxes", "Да"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBoxes", "Нет"));
    // Work is lost only by a deliberate «Да».
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes;
}

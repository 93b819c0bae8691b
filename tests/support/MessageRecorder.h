#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "widgets/MessageBoxes.h"

namespace testsupport {

// One message box as the program asked for it.
struct Message {
    MessageKind kind;
    QString title;
    QString text;
};

// Records every message box instead of showing it, while it lives.
// onMessage, when set, runs inside the box's call, as the modal box would.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::function<void(const Message&)> onMessage;
    // The questions asked, answered with answerQuestions («Да» by default,
    // so that a window closes as it did before it asked).
    QStringList questions;
    bool answerQuestions = true;

    bool isEmpty() const { return m_messages.isEmpty(); }
    qsizetype size() const { return m_messages.size(); }
    const Message& operator[](qsizetype i) const { return m_messages.at(i); }
    auto begin() const { return m_messages.begin(); }
    auto end() const { return m_messages.end(); }
    void clear() { m_messages.clear(); }
    QStringList texts() const;

private:
    QList<Message> m_messages;
};

} // namespace testsupport

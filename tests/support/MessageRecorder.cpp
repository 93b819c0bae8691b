/*
 * Diverts message boxes and questions into lists through two hooks. The hooks capture this, so the
 * destructor empties them before the recorder is gone.
 */
#include "support/MessageRecorder.h"

namespace testsupport {

MessageRecorder::MessageRecorder()
{
    SetMessageHook([this](MessageKind kind, const QString& title, const QString& text) {
        m_messages.append({ kind, title, text });
        // Runs after the append, so the callback already finds its message in the list.
        if (onMessage)
            onMessage(m_messages.last());
    });
    SetQuestionHook([this](const QString&, const QString& text) {
        questions << text;
        return answerQuestions;
    });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageHook({});
    SetQuestionHook({});
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const Message& m : m_messages)
        result << m.text;
    return result;
}

} // namespace testsupport

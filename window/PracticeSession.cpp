/*
 * Keeps one practice session per form by looking for it among the form's direct children before
 * making a new one.
 */
#include "window/PracticeSession.h"

#include "window/Unit1.h"

PracticeSession::PracticeSession(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("PracticeSession"));
}

// The QPointer reads null once the rules window is gone, so nothing is deleted twice.
PracticeSession::~PracticeSession() { delete rules; }

PracticeSession& PracticeSession::of(TForm1* form)
{
    auto* session = form->findChild<PracticeSession*>(QString(), Qt::FindDirectChildrenOnly);
    return session ? *session : *new PracticeSession(form);
}

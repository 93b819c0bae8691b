#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

#include "window/MarkingRulesWindow.h"
#include "window/VariantDeck.h"

class TForm1;

// What practice keeps from one exercise to the next while the window lives
// (each exercise has a mode of its own): the variants had, how many
// exercises were done and how many right, the variant the next one starts
// on, and the rules window once opened.
class PracticeSession : public QObject {
    Q_OBJECT

public:
    // The window's session, made on first use; the window owns it.
    static PracticeSession& of(TForm1* form);

    VariantDeck deck;
    int done = 0;
    int right = 0;
    int lastVariant = -1; // the variant of the exercise just done
    std::optional<int> startOn; // the variant the next exercise shows first
    QPointer<MarkingRulesWindow> rules; // owned, a top-level window
    ~PracticeSession() override;

private:
    explicit PracticeSession(QObject* parent);
};

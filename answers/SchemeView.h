#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "answers/Solution.h"

class QPainter;

// One variant's stacked scheme built from the program's own frames, marked
// as the answer: for Mealy the answer lines ticked with the lines' red
// cross, for Moore the ten state labels placed and uncovered. The drawing
// is the frames' pixels at scale 1; the state names are kept apart as text,
// so that a sheet can write them as text.
class SchemeView {
public:
    enum class Automaton { Mealy, Moore };

    // A state name and the box it stands in, in scheme pixels.
    struct StateText {
        QString text;
        QRect box;
        QFont font;
        bool opaque; // a Moore label covers what lies below it
    };

    SchemeView(const VariantSolution& solution, Automaton automaton);
    ~SchemeView();

    QSize size() const { return m_host->size(); }
    // The frames as the program paints them, ticks included, labels not.
    QImage drawing() const;
    const std::vector<StateText>& stateTexts() const { return m_texts; }

    // The frame of a part, for tests and the placement of the names.
    QWidget* frame(SchemePart part) const;

private:
    std::unique_ptr<QWidget> m_host;
    QWidget* m_frames[4] {};
    std::vector<StateText> m_texts;
};

// The font with the family it resolves to on this machine.
QFont ResolvedFont(QFont font);

// Draws the scheme with its state names into target (in the painter's
// units, one unit per scheme pixel) at its top-left corner.
void DrawScheme(QPainter& painter, const SchemeView& view, QPoint topLeft);

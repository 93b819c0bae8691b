#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "solution/Solution.h"

class QPainter;

// One variant's stacked scheme built from the program's own frames, marked
// as the answer: for Mealy the answer lines ticked with the lines' red
// cross, for Moore the ten state labels placed and uncovered. The drawing
// is the frames' pixels at any whole number of device pixels per scheme
// pixel; the state names are kept apart as text, so that a sheet can write
// them as text.
class SchemeView {
public:
    enum class Automaton { Mealy, Moore };
    // The answer marked, or nothing: the scheme as a student sees it before
    // the marking starts.
    enum class Marking { Answer, None };

    // A state name and the box it stands in, in scheme pixels.
    struct StateText {
        QString text;
        QRect box;
        QFont font;
        bool opaque; // a Moore label covers what lies below it
    };

    SchemeView(
        const VariantSolution& solution, Automaton automaton, Marking marking = Marking::Answer);
    ~SchemeView();

    QSize size() const { return m_host->size(); }
    // The frames as the program paints them, ticks included, labels not,
    // with the scheme's top-left corner at the painter's origin, one painter
    // unit per scheme pixel: on a painter that keeps geometry (a PDF, an
    // SVG) as lines, shapes and text.
    void paint(QPainter& painter) const;
    // The same as a picture, with ratio device pixels per scheme pixel (the
    // image's device pixel ratio).
    QImage drawing(int ratio = 1) const { return drawingOf(QRect(QPoint(0, 0), size()), ratio); }
    // The same for the part of the scheme within area.
    QImage drawingOf(const QRect& area, int ratio) const;
    const std::vector<StateText>& stateTexts() const { return m_texts; }

    // The frame of a part, for tests and the placement of the names.
    QWidget* frame(SchemePart part) const;
    // Where a part's frame lies in the scheme.
    QRect partRect(SchemePart part) const;
    // What a part's drawing depends on: which frame it is and how it is
    // marked. Parts of any two views with the same key draw the same.
    QString partKey(SchemePart part) const;

private:
    std::unique_ptr<QWidget> m_host;
    QWidget* m_frames[4] {};
    std::vector<StateText> m_texts;
    int m_digits[4] {}; // of the fragment in each part; 0 for start and end
    Automaton m_automaton;
    Marking m_marking;
};

// The font with the family it resolves to on this machine.
QFont ResolvedFont(QFont font);

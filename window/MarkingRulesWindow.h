#pragma once

#include <QDialog>
#include <QImage>

class QTextBrowser;

// «Правила разметки»: the course's marking rules for Mealy and Moore in the
// program's own words, each with an example drawn by the scheme's own
// controls (a fragment with its right marking). One read-only text a screen
// reader reads from the top and the keyboard scrolls; Esc or «Закрыть»
// closes it. Modeless, so the student can look at the scheme beside it.
class MarkingRulesWindow : public QDialog {
    Q_OBJECT

public:
    explicit MarkingRulesWindow(QWidget* parent = nullptr);

    QTextBrowser* text() const { return m_text; }

private:
    QTextBrowser* m_text = nullptr;
};

// The fragment of this digit (upper twin) as the scheme draws it, with the
// Mealy marking's ticks and state names, or the Moore states beside their
// vertices: the examples' pictures.
QImage MarkedFragmentPicture(int digit, bool moore);

#pragma once

#include <QString>
#include <QTextLayout>
#include <QWidget>

// A read-only, frameless one-line text box, drawn exactly as a read-only,
// frameless QLineEdit of the same font, palette and size draws its text
// with the cursor at its end, on its first paint: left aligned, in the
// text's own direction. It has none of the line edit's editing
// machinery: the line edit lays out its empty text with the application's
// default font inside its constructor, before any font of its own applies,
// and so loads that font's engine for a font the window never shows.
class TDigitBox : public QWidget {
    Q_OBJECT

public:
    explicit TDigitBox(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // Keeps at most maxLength() characters of the text (all of it while the
    // length is negative), as a line edit does.
    void setText(const QString& text);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The text laid out as the line edit lays out its text.
    QTextLayout& laidOutText();

    QString m_text;
    int m_maxLength = 32767;
    QTextLayout m_layout;
    bool m_laidOut = false;
};

/*
 * Puts one sentence into both a widget's tooltip and its accessible description, or empties both,
 * and leaves a null widget alone.
 */
#include "window/MarkExplanations.h"

#include <QWidget>

void ExplainMark(QWidget* mark, const MarkReason& reason, bool shownAnswer)
{
    if (!mark)
        return;
    const QString text
        = shownAnswer ? kShownAnswer + QStringLiteral(". ") + reason.text : reason.text;
    mark->setToolTip(text);
    mark->setAccessibleDescription(text);
}

void ClearMarkExplanation(QWidget* mark)
{
    if (!mark)
        return;
    mark->setToolTip(QString());
    mark->setAccessibleDescription(QString());
}

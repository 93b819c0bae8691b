/*
 * Ties the scheme's widgets back to their catalogue layouts and puts the controls a student can
 * mark in reading order. The class of a frame decides both its place and its layout table, and a
 * control's row is then found by its object name. Nothing is cached here, so each call reads the
 * widgets as they stand.
 */
#include "window/SchemeControls.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

#include "catalogue/Catalogue.h"
#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/Start.h"
#include "labels/MyLabel.h"

namespace {

const FrameLayout* LayoutOfFrame(const QWidget* frame)
{
    if (const auto* fragment = qobject_cast<const TFragmentFrame*>(frame))
        return &FragmentLayout(fragment->Digit(), fragment->IsLower());
    if (qobject_cast<const TE*>(frame))
        return &EndLayout();
    if (qobject_cast<const TS__*>(frame))
        return &StartLayout();
    return nullptr;
}

} // namespace

int FramePlace(const QWidget* frame)
{
    if (qobject_cast<const TS__*>(frame))
        return 0;
    if (const auto* fragment = qobject_cast<const TFragmentFrame*>(frame))
        return fragment->IsLower() ? 2 : 1;
    if (qobject_cast<const TE*>(frame))
        return 3;
    return -1;
}

const ControlLayout* LayoutRowOf(const TPaintBlock& control)
{
    const FrameLayout* layout = LayoutOfFrame(control.parentWidget());
    if (!layout)
        return nullptr;
    // Named rather than used inline, because the loop reads its buffer on each pass.
    const QByteArray name = control.objectName().toLatin1();
    for (const ControlLayout& row : layout->controls) {
        if (std::strcmp(row.name, name.constData()) == 0)
            return &row;
    }
    return nullptr;
}

bool IsClickableLine(const TPaintLink& line)
{
    const auto* frame = qobject_cast<const TFrame*>(line.parentWidget());
    if (!frame)
        return false;
    const std::vector<TPaintLink*>& lines = frame->ClickableLines();
    return std::find(lines.begin(), lines.end(), &line) != lines.end();
}

// The limits start inverted, so the first stroke pixel sets all four, and right stays -1 only for
// an empty mask. The mask is read as one byte per pixel. Strokes from (2, 3) to (5, 3) in a
// control at (100, 50) give a box at (102, 53), 4 wide and 1 high, since both corners are
// included.
QRect StrokeBounds(const TPaintBlock& control)
{
    const QImage& mask = control.StrokeMask();
    int left = mask.width();
    int right = -1;
    int top = mask.height();
    int bottom = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (!row[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return control.geometry();
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(control.pos());
}

std::vector<QWidget*> MarkableControls(const std::vector<QWidget*>& frames, bool moore)
{
    struct Placed {
        QWidget* control;
        int frame;
        QPoint at;
    };
    std::vector<Placed> found;
    for (QWidget* frame : frames) {
        if (!frame)
            continue;
        const int place = FramePlace(frame);
        if (moore) {
            for (QObject* child : frame->children()) {
                if (auto* label = qobject_cast<TMyLabel*>(child))
                    found.push_back({ label, place, label->pos() });
            }
        } else if (const auto* lines = qobject_cast<const TFrame*>(frame); lines && place > 0) {
            // The test on place leaves out the start frame (0) and anything that is no frame (-1).
            // Lines are placed by their strokes, not by their widget's corner.
            for (TPaintLink* line : lines->ClickableLines())
                found.push_back({ line, place, StrokeBounds(*line).topLeft() });
        }
    }
    // The frame is compared first because positions are relative to each frame: y 10 in the lower
    // frame comes after y 200 in the upper one. Controls at the same point keep the order they
    // were found in.
    std::stable_sort(found.begin(), found.end(), [](const Placed& a, const Placed& b) {
        if (a.frame != b.frame)
            return a.frame < b.frame;
        if (a.at.y() != b.at.y())
            return a.at.y() < b.at.y();
        return a.at.x() < b.at.x();
    });
    std::vector<QWidget*> controls;
    for (const Placed& p : found)
        controls.push_back(p.control);
    return controls;
}

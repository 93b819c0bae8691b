#include "labels/DecoyLabels.h"

#include <QWidget>

#include <optional>

#include "labels/FramePlaces.h"
#include "labels/MyLabel.h"

namespace {

// Where the state labels stand beside their vertices (fragments'
// StateLabelCells): their top 11 pixels below the vertex's, their left one
// pixel past its right edge, or 19 pixels before its left edge.
constexpr int kBelowTop = 11;
constexpr int kRightGap = 1;
constexpr int kLeftOffset = 19;
// How far a decoy may move from its place to find bare ground.
constexpr int kReach = 12;

} // namespace

std::vector<TMyLabel*> CreateDecoyLabels(
    QWidget* upper, QWidget* lower, const std::vector<StatelessVertex>& vertices)
{
    std::vector<TMyLabel*> decoys;
    for (const StatelessVertex& vertex : vertices) {
        QWidget* frame = vertex.part == SchemePart::Lower ? lower : upper;
        if (!frame || (vertex.part != SchemePart::Upper && vertex.part != SchemePart::Lower))
            continue;
        TMyLabel* decoy = CreateCoveredLabel(frame, QPoint(), kPracticeUncovered);
        decoy->hide(); // not a label in its own way while it is placed
        const QSize size = LabelExtent(decoy);
        const FrameGround ground(frame);
        const auto bare = [&ground](const QRect& area) { return ground.isBare(area); };
        const int top = vertex.rect.top() + kBelowTop;
        const QPoint right(vertex.rect.left() + vertex.rect.width() + kRightGap, top);
        const QPoint left(vertex.rect.left() - kLeftOffset, top);
        const std::optional<QPoint> place = NearestPlaceBeside(right, left, size, kReach, bare);
        if (!place) {
            delete decoy;
            continue;
        }
        decoy->move(*place);
        decoy->BesidePlace = int(vertex.part);
        decoy->BesideControl = vertex.name;
        decoy->show();
        decoys.push_back(decoy);
    }
    return decoys;
}

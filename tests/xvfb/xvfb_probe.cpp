// The real-window tests' eyes: where a student clicks and what the screen
// shows.
//
//   xvfb_probe points UPPER LOWER
//       Prints shell assignments of the client-area points of the window's
//       buttons, of every answer line of the variant's scheme (the upper
//       fragment's, the lower fragment's, the end line, and all of them), of
//       one line that is not an answer line, and of the ten Moore state
//       labels; a line or label is "x:y:left:top:width:height", the point to
//       click and the rectangle it covers. The
//       points follow from the window's layout and from the program's own
//       frames and catalogue. Runs on any platform (offscreen will do).
//   xvfb_probe table WIDTH HEIGHT
//       Prints shell assignments of the points of the transition table
//       window's buttons «Добавить строку» and «Проверить» in a client area
//       of that size, and the rectangle of its table, as "x:y:left:top:
//       width:height" like the others.
//   xvfb_probe red|orange|green|dark X,Y,W,H ...
//       Grabs the screen once and prints, for each rectangle (screen
//       pixels), how many of its pixels are red (the colour of a tick and of
//       an uncovered label), orange or green (practice mode's extra and
//       missed ticks) or dark (the strokes of a drawing).
//   xvfb_probe redparts X,Y,W,H ...
//       The same, but the number of 8-connected pieces the red pixels of
//       each rectangle make: a tick drawn whole is one piece.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/StateLabelCells.h"
#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "labels/MyLabel.h"
#include "support/AnswerKey.h"
#include "support/Pixels.h"
#include "support/Uncovered.h"
#include "widgets/Fonts.h"
#include "window/TransitionTableWindow.h"

using namespace testsupport;

namespace {

// The window's layout, in client coordinates: with a screen larger than the
// content nothing scrolls, so the content starts at the client's corner.
constexpr QPoint kPanel2(2, 4);
constexpr int kBevel = 1;
// Inner tops of the upper, lower and end frames; the start frame is at 0.
constexpr int kUpperTop = 25, kLowerTop = 275, kEndTop = 525;
constexpr QPoint kPanel3(352, 40);
constexpr QPoint kPanel5(352, 184);
constexpr QPoint kPanel5AfterGo(352, 88);

QPoint Centre(QPoint panel, QRect control) { return panel + control.center(); }

// The top-left corner of a frame of the scheme, in client coordinates.
QPoint FrameOrigin(int innerTop) { return kPanel2 + QPoint(kBevel, kBevel + innerTop); }

// A point of the line's own strokes that nothing covers, as near the middle
// of the strokes as possible; failing that, any uncovered point of the line.
// Either keeps off the line's outermost pixels.
std::optional<QPoint> ClickPoint(TPaintLink* line)
{
    QImage strokes(line->size(), QImage::Format_ARGB32_Premultiplied);
    strokes.fill(Qt::transparent);
    {
        QPainter painter(&strokes);
        line->paintTo(painter);
    }

    QPointF middle;
    int painted = 0;
    for (int y = 0; y < strokes.height(); ++y)
        for (int x = 0; x < strokes.width(); ++x)
            if (qAlpha(strokes.pixel(x, y)) != 0) {
                middle += QPointF(x, y);
                ++painted;
            }
    if (painted)
        middle /= painted;
    else
        middle = QRectF(line->rect()).center();

    const QRect inner = line->rect().adjusted(1, 1, -1, -1);
    const auto onStroke
        = [&](QPoint p) { return inner.contains(p) && qAlpha(strokes.pixel(p)) != 0; };
    const auto inside = [&](QPoint p) { return inner.contains(p); };
    if (const std::optional<QPoint> p = UncoveredPoint(line, middle, onStroke))
        return p;
    return UncoveredPoint(line, middle, inside);
}

// "x:y:left:top:width:height": the point to click and the line's rectangle.
std::string Target(QPoint origin, QWidget* frame, TPaintLink* line)
{
    const std::optional<QPoint> p = ClickPoint(line);
    if (!p) {
        std::fprintf(stderr, "%s of %s has no uncovered point\n", qPrintable(line->objectName()),
            qPrintable(frame->objectName()));
        std::exit(1);
    }
    const QPoint click = origin + line->pos() + *p;
    const QRect r = line->geometry().translated(origin);
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(click.x())
        .arg(click.y())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

void Assign(const char* name, const std::string& value)
{
    std::printf("%s='%s'\n", name, value.c_str());
}

void Assign(const char* name, QPoint p)
{
    Assign(name, QStringLiteral("%1 %2").arg(p.x()).arg(p.y()).toStdString());
}

// The answer lines of a fragment, or one clickable line that is not an
// answer line.
std::string FragmentTargets(QWidget* frame, QPoint origin, int digit, bool answers)
{
    const FragmentKey& key = AnswerKey(digit);
    std::string out;
    for (int n : answers ? key.answers : std::set<int> { *key.others.begin() }) {
        auto* line = frame->findChild<TPaintLink*>(QStringLiteral("PaintLink%1").arg(n));
        if (!line) {
            std::fprintf(stderr, "no PaintLink%d in %s\n", n, qPrintable(frame->objectName()));
            std::exit(1);
        }
        if (!out.empty())
            out += ' ';
        out += Target(origin, frame, line);
    }
    return out;
}

int Points(int upper, int lower)
{
    // Frames take the window's font through the scheme panel.
    QWidget host;
    host.setFont(DefaultWindowFont());
    host.resize(331, 567);
    std::unique_ptr<TFragmentFrame> upperFrame(CreateFragment(upper, false, &host));
    std::unique_ptr<TFragmentFrame> lowerFrame(CreateFragment(lower, true, &host));
    auto endFrame = std::make_unique<TE>(&host);

    Assign("UPPER_NEXT", Centre(kPanel3, QRect(191, 45, 23, 22))); // SpeedButton1
    Assign("LOWER_NEXT", Centre(kPanel3, QRect(190, 75, 23, 22))); // SpeedButton3
    Assign("SHOW", Centre(kPanel3, QRect(229, 62, 94, 22))); // SpeedButton5
    // The radio buttons' captions, which take the click like the indicator.
    Assign("MEALY", kPanel5 + QPoint(16 + 40, 40 + 8)); // RadioButton1
    Assign("MOORE", kPanel5 + QPoint(16 + 40, 72 + 8)); // RadioButton2
    Assign("GO", Centre(kPanel5, QRect(185, 44, 72, 22))); // SpeedButton8
    Assign("CHECK", Centre(kPanel5AfterGo, QRect(184, 80, 73, 25))); // SpeedButton9
    Assign("EXIT", Centre(kPanel5AfterGo, QRect(296, 40, 121, 33))); // BitBtn1
    Assign("NEW_VARIANT", Centre(kPanel5AfterGo, QRect(296, 80, 121, 25))); // practice mode
    Assign("REPEAT", Centre(kPanel5AfterGo, QRect(184, 44, 105, 25))); // practice mode
    Assign("TABLE", Centre(kPanel5AfterGo, QRect(16, 94, 150, 22))); // after a right check
    // The upper and lower previews, Image4 and Image5.
    Assign("UPPER_PREVIEW", "344:320:344:320:230:250");
    Assign("LOWER_PREVIEW", "584:320:584:320:230:250");

    const QPoint upperOrigin = FrameOrigin(kUpperTop);
    const QPoint lowerOrigin = FrameOrigin(kLowerTop);
    const QPoint endOrigin = FrameOrigin(kEndTop);
    const std::string upperAnswers = FragmentTargets(upperFrame.get(), upperOrigin, upper, true);
    const std::string lowerAnswers = FragmentTargets(lowerFrame.get(), lowerOrigin, lower, true);
    const std::string endLine = Target(endOrigin, endFrame.get(), endFrame->PaintLink1);
    Assign("UPPER_ANSWERS", upperAnswers);
    Assign("LOWER_ANSWERS", lowerAnswers);
    Assign("END_LINE", endLine);
    Assign("ANSWERS", upperAnswers + " " + lowerAnswers + " " + endLine);
    Assign("WRONG", FragmentTargets(upperFrame.get(), upperOrigin, upper, false));

    // Label n stands at its table cell: 1..5 in the upper frame (columns
    // 1..5), 6..9 in the lower frame (columns 2..5), 10 in the end frame
    // (column 6 of the lower digit's row).
    const QFontMetrics metrics(DefaultWindowFont());
    const int coveredWidth = metrics.horizontalAdvance(QStringLiteral("___"));
    const int uncoveredWidth = metrics.horizontalAdvance(QStringLiteral("a9 "));
    std::string labels;
    for (int n = 1; n <= 10; ++n) {
        const int digit = n <= 5 ? upper : lower;
        const int column = n <= 5 ? n : n <= 9 ? n - 4 : 6;
        const QPoint origin = n <= 5 ? upperOrigin : n <= 9 ? lowerOrigin : endOrigin;
        const QPoint corner
            = origin + QPoint(StateLabelLeft[digit][column], StateLabelTop[digit][column]);
        const QPoint click = corner + QPoint(coveredWidth / 2, metrics.height() / 2);
        labels += QStringLiteral("%1%2:%3:%4:%5:%6:%7")
                      .arg(n == 1 ? QString() : QStringLiteral(" "))
                      .arg(click.x())
                      .arg(click.y())
                      .arg(corner.x())
                      .arg(corner.y())
                      .arg(std::max(coveredWidth, uncoveredWidth))
                      .arg(metrics.height())
                      .toStdString();
    }
    Assign("LABELS", labels);
    return 0;
}

// The window's layout depends only on its size: the points are the same for
// every variant.
int TablePoints(int width, int height)
{
    TransitionTableWindow window(SolveVariant(3, 7), Automaton::Mealy);
    window.resize(width, height);
    window.layout()->activate();
    const auto centre = [&](const QWidget* w) { return w->mapTo(&window, w->rect().center()); };
    Assign("TABLE_ADD", centre(window.addButton()));
    Assign("TABLE_CHECK", centre(window.checkButton()));
    const QWidget* table = window.table();
    const QPoint corner = table->mapTo(&window, QPoint(0, 0));
    Assign("TABLE_ROWS",
        QStringLiteral("%1:%2:%1:%2:%3:%4")
            .arg(corner.x())
            .arg(corner.y())
            .arg(table->width())
            .arg(table->height())
            .toStdString());
    return 0;
}

bool IsRed(QRgb c) { return qRed(c) >= 200 && qGreen(c) <= 80 && qBlue(c) <= 80; }

bool IsOrange(QRgb c)
{
    return qRed(c) >= 200 && qGreen(c) >= 100 && qGreen(c) <= 180 && qBlue(c) <= 60;
}

bool IsGreen(QRgb c) { return qRed(c) <= 60 && qGreen(c) >= 120 && qBlue(c) <= 60; }

bool IsDark(QRgb c) { return qGray(c) < 100; }

int CountPixels(bool (*matches)(QRgb), int count, char** rects, bool pieces = false)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "no screen\n");
        return 1;
    }
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        const QStringList parts = QString::fromLatin1(rects[i]).split(QLatin1Char(','));
        if (parts.size() != 4) {
            std::fprintf(stderr, "bad rectangle %s\n", rects[i]);
            return 2;
        }
        const QRect r
            = QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt())
                  .intersected(shot.rect());
        int found = 0;
        if (pieces) {
            found = CountPieces(shot, r, [matches](const QColor& c) { return matches(c.rgba()); });
        } else {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    found += matches(shot.pixel(x, y));
        }
        std::printf("%s%d", i ? " " : "", found);
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "points" && argc == 4)
        return Points(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "table" && argc == 4)
        return TablePoints(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "red" && argc > 2)
        return CountPixels(IsRed, argc - 2, argv + 2);
    if (command == "redparts" && argc > 2)
        return CountPixels(IsRed, argc - 2, argv + 2, true);
    if (command == "orange" && argc > 2)
        return CountPixels(IsOrange, argc - 2, argv + 2);
    if (command == "green" && argc > 2)
        return CountPixels(IsGreen, argc - 2, argv + 2);
    if (command == "dark" && argc > 2)
        return CountPixels(IsDark, argc - 2, argv + 2);
    std::fprintf(stderr,
        "usage: xvfb_probe points UPPER LOWER | table WIDTH HEIGHT | "
        "red|orange|green|redparts|dark X,Y,W,H ...\n");
    return 2;
}

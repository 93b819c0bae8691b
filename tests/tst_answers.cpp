// The answer-sheet program gsa-answers, run as a teacher runs it: the PDF of
// all variants read back with poppler's tools, the JSON parsed, the PNG's
// pixels, and every bad command line.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <pwd.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "answers/CommandLine.h"
#include "answers/CsvWriter.h"
#include "answers/SchemeView.h"
#include "answers/SheetPage.h"
#include "catalogue/Catalogue.h"
#include "catalogue/FlowGraph.h"
#include "catalogue/StateLabelCells.h"
#include "controls/PaintBlock.h"
#include "labels/MyLabel.h"
#include "support/AnswerKey.h"
#include "support/Selector.h"
#include "support/WindowFixture.h"
#include "widgets/Fonts.h"
#include "window/Exercise.h"

namespace {

// Sheet units (one scheme pixel) to the PDF's points.
constexpr double kPointsPerUnit = 595.0 / SheetPage::kSize.width();
// Tops of the four frames in a stacked scheme: start, upper, lower, end.
constexpr int kFrameTop[] = { 0, 25, 275, 525 };
// The table areas under the schemes, in sheet units.
const QRectF kMealyTable(28, 672, 329, 320);
// The same band as the Mealy table moved 375 units to the right. The Mealy area ends at 28 + 329 =
// 357 and this one starts at 403, so TableRows cannot count one word in both.
const QRectF kMooreTable(403, 672, 329, 320);

// What a finished run left behind, with both output channels already decoded. The tests compare
// err before or beside status, so a failed run shows its message in the test log.
struct Run {
    // Stays -1 when the run could not be waited for, and is set to -1 again when a signal ended
    // it. Exit codes run from 0 to 255 here, so -1 cannot be mistaken for one.
    int status = -1;
    QString out;
    QString err;
};

// How a run is started beyond its environment: a command in front of the
// program (the program and its arguments appended), and what the child does
// before it starts it.
struct Launch {
    // Empty means the program itself is the command to start.
    QStringList prefix;
    // Called in the forked child before the program replaces it, so what it changes, such as a
    // resource limit, holds for the program and leaves the test process as it was.
    std::function<void()> inChild;
};

// Runs gsa-answers in folder with neither a display nor a platform set;
// adjust changes the environment further.
Run RunAnswers(const QStringList& arguments, const QString& folder,
    const std::function<void(QProcessEnvironment&)>& adjust = {}, const Launch& launch = {})
{
    // Made at the first call and kept until the test program ends, so later runs share it. What Qt
    // puts there does not turn up in the folder listings the tests compare.
    static QTemporaryDir runtime; // Qt's runtime folder, outside the folder under test
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tests themselves may run under a display or with a platform set. Passed on, either would
    // hide which platform the program picks when left alone.
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        env.remove(QString::fromLatin1(name));
    // Set before adjust runs, so a test can still remove it, as
    // writesNothingButFileWithoutRuntimeFolder does.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (adjust)
        adjust(env);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    // Handed over only when set: an empty function is the default of Launch.
    if (launch.inChild)
        process.setChildProcessModifier(launch.inChild);
    // The whole command is put together as one list and its first entry is then taken as the
    // executable. With the prefix unshare -rm sh -c ..., unshare is started and the path of
    // gsa-answers becomes one of its arguments; with no prefix gsa-answers comes first.
    QStringList command = launch.prefix;
    command << QStringLiteral(GSA_ANSWERS_BIN) << arguments;
    // start takes the list by reference, so it sees it without the executable whichever of the two
    // arguments is evaluated first.
    process.start(command.takeFirst(), command);
    Run run;
    // Two minutes leave room for a run over 100 variants. A start that fails ends here too, and
    // either way the caller gets status -1 with both texts empty.
    if (!process.waitForFinished(120000))
        return run;
    // exitCode means something only after a normal exit, so the end by a signal is turned into -1
    // first.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // QProcess has collected both channels while waiting, so a long output neither blocks the
    // program on a full pipe nor gets lost after its end.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// What the system calls an error, in the test's locale, which the program
// it starts shares.
QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Whether a pseudo-terminal can be had (a build chroot may have none).
bool HasPseudoTerminal()
{
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return false;
    bool usable = false;
    // The other end can be opened once access is granted and the lock is gone, hence this order; a
    // failure of either leaves usable false.
    if (grantpt(master) == 0 && unlockpt(master) == 0) {
        if (const char* name = ptsname(master)) {
            // A master alone proves little, so the terminal end is opened as well, by the name the
            // system gives for it. The name sits in a buffer that the next ptsname call may
            // overwrite and is used at once.
            const int slave = open(name, O_RDWR | O_NOCTTY);
            usable = slave >= 0;
            // 0 is a valid descriptor, so the test above is for >= 0 and not for > 0.
            if (usable)
                close(slave);
        }
    }
    // Reached on each path after a successful open, so the check leaks no descriptor.
    close(master);
    return usable;
}

// The names in a folder, sorted by name, hidden ones included so that a temporary file starting
// with a dot is noticed. Pipes and links that lead nowhere are left out, since QDir::System is not
// asked for: a pipe replaced by a regular file therefore shows up as a new name.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A run onto a full file system: FILE held "old" before it, and about
// 16 KiB were free.
struct FullRun {
    // Its status is the exit status of gsa-answers in both ways of running, also where a shell
    // stood in between.
    Run run;
    // Without the file that fills up the disk, so the expected list is the same in both ways of
    // running.
    QStringList entries; // of the folder after the run
    // At most 16 bytes, enough to tell the untouched "old" from the beginning of a new sheet.
    QByteArray file; // FILE's first bytes after the run
    QString reason; // what the system calls the failure
};

// Tries a real mount instead of looking at privileges: unshare -r maps the user to root in a new
// user namespace and -m gives it mounts of its own, which vanish when the command ends.
bool CanMountTmpfs()
{
    // Tried once; later rows of the test reuse the answer.
    static const bool can = [] {
        QTemporaryDir folder;
        // execute gives a negative number when unshare is not there or crashes, so a system
        // without it counts as one that cannot mount.
        return QProcess::execute(QStringLiteral("unshare"),
                   { QStringLiteral("-rm"), QStringLiteral("mount"), QStringLiteral("-t"),
                       QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), folder.path() })
            == 0;
    }();
    return can;
}

// On a 1 MiB tmpfs filled up, where a mount namespace can be had (the
// folder is gone when the run ends, so the shell in it reports what it
// holds); else under a file size limit.
FullRun RunOnFullDisk(const QStringList& arguments, const QString& file)
{
    // The mount point in the first branch and the working folder itself in the second.
    QTemporaryDir folder;
    FullRun full;
    if (CanMountTmpfs()) {
        // In the script $0 is the folder and $1 the file; after shift, "$@" is gsa-answers with
        // its arguments. The cd after the mount is needed because the shell starts in the folder
        // underneath it. Of 1024 KiB the filler takes 1008. The shell then prints the exit status,
        // the names in the folder, a line "--" and the head of the file, in the order the code
        // below takes them apart.
        const QString script = QStringLiteral(
            "mount -t tmpfs -o size=1m tmpfs \"$0\" || exit 99; cd \"$0\" || exit 99; f=$1; "
            "shift; head -c 1008k /dev/zero > .fill; printf old > \"$f\"; \"$@\"; s=$?; "
            "printf '%s\\n' $s; ls -A | grep -v '^.fill$'; printf -- '--\\n'; head -c 16 \"$f\"");
        // RunAnswers appends the program and its arguments to this prefix, so they follow folder
        // and file on the shell's command line.
        full.run = RunAnswers(arguments, folder.path(), {},
            { { QStringLiteral("unshare"), QStringLiteral("-rm"), QStringLiteral("sh"),
                  QStringLiteral("-c"), script, folder.path(), file },
                {} });
        // For the output "2", "s.pdf", "--", "old", one to a line, mark is 7, the line break after
        // the last name. The part before it splits into "2" and "s.pdf" without an empty tail, and
        // mark + 4 = 11 is where "old" begins. Text that gsa-answers itself printed on stdout
        // would come in front of the status and spoil the split.
        const qsizetype mark = full.run.out.indexOf(QStringLiteral("\n--\n"));
        QStringList lines = full.run.out.left(mark).split(QLatin1Char('\n'));
        // Replaces the status of the shell, which is that of its last command. If the mount failed
        // nothing was printed, the first line is empty and reads as 0, which is not the 2 the test
        // asks for.
        full.run.status = lines.takeFirst().toInt();
        full.entries = lines;
        full.file = full.run.out.mid(mark + 4).toUtf8();
        // The disk is full here, while the limit in the other branch makes the system give a
        // different error; the caller puts this text into the message it expects.
        full.reason = SystemReason(ENOSPC);
    } else {
        // Also opened again below to read the file after the run, so it has to be closed here;
        // closing also puts "old" on disk before the program starts.
        QFile old(folder.filePath(file));
        old.open(QIODevice::WriteOnly);
        old.write("old");
        old.close();
        // No command in front, just the limit set in the child.
        full.run = RunAnswers(
            arguments, folder.path(), {}, { {}, [] {
                                               // 16384 bytes, about the room the other branch
                                               // leaves. A write past the limit fails with EFBIG if
                                               // SIGXFSZ is ignored or caught; under that signal's
                                               // default action the program would be killed and
                                               // status would be -1 instead of 2.
                                               const rlimit limit { 16 * 1024, 16 * 1024 };
                                               setrlimit(RLIMIT_FSIZE, &limit);
                                           } });
        full.entries = Entries(folder.path());
        // Opened by name again, so a replaced file would be read here and not the one written
        // before the run.
        old.open(QIODevice::ReadOnly);
        full.file = old.read(16);
        full.reason = SystemReason(EFBIG);
    }
    return full;
}

// Runs a helper program and gives what it wrote to stdout. Its exit status and stderr are not
// looked at: a tool that did not start gives an empty text, and the checks on that text then fail.
QString Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word as pdftotext reports it, with y counted downwards from the top of the page like the
// sheet's own units.
struct Word {
    QRectF box; // in points
    QString text;
};

// Every page's words with their boxes, from one run of pdftotext -bbox.
std::vector<std::vector<Word>> PdfWords(const QString& pdf)
{
    // In page order from 0, so in the PDF of all variants the index is the variant's number.
    std::vector<std::vector<Word>> pages;
    // The last "-" sends the result to stdout, from where Tool returns it.
    QXmlStreamReader xml(
        Tool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") }));
    // atEnd is also true after an XML error, so damaged or empty output ends the loop with the
    // pages read so far; the page count checked by the callers then differs.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A page gets its entry even if it has no words, which keeps the numbering of the pages
        // after it.
        if (xml.name() == QLatin1String("page")) {
            pages.emplace_back();
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            // Taken before readElementText, which moves the reader on to the end of the element.
            const auto a = xml.attributes();
            const QPointF from(a.value(QLatin1String("xMin")).toDouble(),
                a.value(QLatin1String("yMin")).toDouble());
            const QPointF to(a.value(QLatin1String("xMax")).toDouble(),
                a.value(QLatin1String("yMax")).toDouble());
            pages.back().push_back({ QRectF(from, to), xml.readElementText() });
        }
    }
    return pages;
}

// The rows of a table area, each row its cells left to right; the header
// row is left out.
std::vector<QStringList> TableRows(const std::vector<Word>& words, const QRectF& area)
{
    // The area is given in sheet units and the words in points, so the area is scaled and not each
    // word.
    const QRectF points(area.topLeft() * kPointsPerUnit, area.size() * kPointsPerUnit);
    // Words whose centres round to the same whole point form one row: 499.8 and 500.2 both go
    // under 500. The maps then give rows from the top down and cells from the left without a sort.
    std::map<int, std::map<double, QString>> rows; // by row, then by x
    for (const Word& word : words) {
        // The centre decides, so a word whose box sticks out over the table's edge still counts.
        if (points.contains(word.box.center()))
            rows[qRound(word.box.center().y())][word.box.left()] = word.text;
    }
    std::vector<QStringList> result;
    for (const auto& [y, cells] : rows) {
        QStringList row;
        for (const auto& [x, text] : cells)
            row << text;
        result.push_back(row);
    }
    // The header is the topmost row in the area. An area without words has none, and erase must
    // not be called on an empty vector.
    if (!result.empty())
        result.erase(result.begin());
    return result;
}

// The word that starts (or, with fromRight, ends) near a point given in
// sheet units, or "".
QString WordAt(const std::vector<Word>& words, QPointF point, bool fromRight = false)
{
    // A copy, turned into points here; the tolerances below are in points too.
    point *= kPointsPerUnit;
    for (const Word& word : words) {
        const double x = fromRight ? word.box.right() : word.box.left();
        // Up to 3 points aside and 4 up or down, to allow for the space around the letters. The
        // first word in page order that fits is taken.
        if (std::abs(x - point.x()) < 3 && std::abs(word.box.center().y() - point.y()) < 4)
            return word.text;
    }
    return {};
}

// Turns a condition as the JSON writes it into the way the sheet prints it: "!X2&X3" becomes
// "¬X2·X3". A plain "1" stays as it is.
QString SheetCondition(QString condition)
{
    return condition.replace(QLatin1Char('&'), QStringLiteral("·"))
        .replace(QLatin1Char('!'), QStringLiteral("¬"));
}

// The rows the sheet's Mealy table should have, made from the JSON in the JSON's order, so
// comparing them with TableRows checks the order of the rows as well. The row a2>a4 of variant 18
// becomes a2, a4, ¬X1, Y2.
std::vector<QStringList> MealyRowsOf(const QJsonObject& variant)
{
    std::vector<QStringList> rows;
    for (const QJsonValue& value :
        variant[QLatin1String("mealy")][QLatin1String("transitions")].toArray()) {
        const QJsonObject row = value.toObject();
        QStringList outputs;
        for (const QJsonValue& output : row[QLatin1String("outputs")].toArray())
            outputs << output.toString();
        // A dash stands for no outputs. With an empty string the expected row would hold a cell
        // for which the page has no word.
        rows.push_back({ row[QLatin1String("from")].toString(), row[QLatin1String("to")].toString(),
            SheetCondition(row[QLatin1String("condition")].toString()),
            outputs.isEmpty() ? QStringLiteral("—") : outputs.join(QLatin1Char(' ')) });
    }
    return rows;
}

// The same for the Moore table, whose second column is the output of the from state. The JSON
// keeps that with the states and not with the transitions, so it is looked up by state name.
std::vector<QStringList> MooreRowsOf(const QJsonObject& variant)
{
    const QJsonObject moore = variant[QLatin1String("moore")].toObject();
    // Filled from the states before the first transition is read; a1, which has an empty output,
    // gets the dash.
    std::map<QString, QString> outputs;
    for (const QJsonValue& value : moore[QLatin1String("states")].toArray()) {
        const QJsonObject state = value.toObject();
        const QString output = state[QLatin1String("output")].toString();
        outputs[state[QLatin1String("state")].toString()]
            = output.isEmpty() ? QStringLiteral("—") : output;
    }
    std::vector<QStringList> rows;
    for (const QJsonValue& value : moore[QLatin1String("transitions")].toArray()) {
        const QJsonObject row = value.toObject();
        const QString from = row[QLatin1String("from")].toString();
        // A from state that is not among the states gets an empty second cell here, which no row
        // read from the page has, so the comparison fails.
        rows.push_back({ from, outputs[from], row[QLatin1String("to")].toString(),
            SheetCondition(row[QLatin1String("condition")].toString()) });
    }
    return rows;
}

// "from>to:condition:outputs" for Mealy rows, "from>to:condition" for Moore.
QStringList RowKeys(const QJsonArray& rows, bool withOutputs)
{
    // Makes rows comparable with the lists written out in the test data. For a Mealy row this
    // gives "a3>a5:!X2&X3:Y6", with the signs of the JSON and not those of the sheet.
    QStringList keys;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        QString key = row[QLatin1String("from")].toString() + QLatin1Char('>')
            + row[QLatin1String("to")].toString() + QLatin1Char(':')
            + row[QLatin1String("condition")].toString();
        if (withOutputs) {
            QStringList outputs;
            for (const QJsonValue& output : row[QLatin1String("outputs")].toArray())
                outputs << output.toString();
            key += QLatin1Char(':') + outputs.join(QLatin1Char(' '));
        }
        keys << key;
    }
    return keys;
}

// The row of a layout that holds the given line, or null. Rows that are no links are passed over
// before their line number counts. The pointer leads into the layout and is good as long as that
// lives.
const ControlLayout* Row(const FrameLayout& layout, int line)
{
    for (const ControlLayout& row : layout.controls) {
        if (row.isLink() && row.lineNumber() == line)
            return &row;
    }
    return nullptr;
}

// Gives the layout a frame name stands for. A name other than "upper" and "lower" means the end
// frame, which is the third one that marks can name. It passes a reference on, and LineCentre
// still reads through it after this call.
const FrameLayout& LayoutOf(const QString& frame, int upper, int lower)
{
    if (frame == QLatin1String("upper"))
        return FragmentLayout(upper, false);
    if (frame == QLatin1String("lower"))
        return FragmentLayout(lower, true);
    return EndLayout();
}

// Goes by the same rule as LayoutOf, so layout and offset belong to the same frame as long as both
// get the same name.
int FrameTop(const QString& frame)
{
    return frame == QLatin1String("upper") ? kFrameTop[1]
        : frame == QLatin1String("lower")  ? kFrameTop[2]
                                           : kFrameTop[3];
}

// The centre of a line in its scheme, in scheme pixels.
QPoint LineCentre(const QString& frame, int line, int upper, int lower)
{
    // Halves are cut to whole pixels: a row in the lower frame at left 40, top 10, 5 wide and 21
    // high has its centre at (42, 275 + 10 + 10) = (42, 295). A line the layout does not have
    // gives (0, 0), the scheme's corner, where the checks of ticks and names then look.
    const ControlLayout* row = Row(LayoutOf(frame, upper, lower), line);
    return row ? QPoint(row->left + row->width / 2, FrameTop(frame) + row->top + row->height / 2)
               : QPoint();
}

// The pixels of the scheme's place on a page that the scheme as the controls
// draw it at the page's resolution (ratio device pixels per scheme pixel)
// does not explain: a pixel passes when each of its channels lies between
// the least and the greatest of that channel in the drawing's pixels around
// the same place, which a viewer's smoothing of a picture placed a fraction
// of a pixel off never leaves. The boxes of the state names, text drawn over
// the picture, are left out.
int PixelsOffTheDrawing(const QImage& page, QPoint origin, const SchemeView& view, int ratio)
{
    // Both pictures are brought to the same 32-bit layout, so their rows can be read as QRgb
    // values below.
    const QImage drawing = view.drawing(ratio).convertToFormat(QImage::Format_RGB32);
    const QImage placed = page.convertToFormat(QImage::Format_RGB32);
    const int w = drawing.width(), h = drawing.height();
    // One flag for each pixel of the drawing, row after row; 1 marks a pixel under a state name,
    // which is not compared.
    std::vector<char> text(std::size_t(w) * h, 0);
    for (const SchemeView::StateText& name : view.stateTexts()) {
        // Scaled to device pixels and made one pixel larger on each side for the soft edges of the
        // letters. The intersection keeps the fill below inside the flags; a name wholly outside
        // gives an empty box, for which the loop does not run.
        const QRect box = QRect(name.box.topLeft() * ratio, name.box.size() * ratio)
                              .adjusted(-1, -1, 1, 1)
                              .intersected(drawing.rect());
        // QRect::bottom is the last row that belongs to the box, hence <=.
        for (int y = box.top(); y <= box.bottom(); ++y)
            std::fill_n(text.begin() + std::ptrdiff_t(y) * w + box.left(), box.width(), 1);
    }
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    };
    int off = 0;
    for (int y = 0; y < h; ++y) {
        const QPoint at = origin * ratio + QPoint(0, y);
        // A drawing that does not fit on the page at this place gives -1, which differs from the 0
        // the callers ask for and cannot be taken for a count.
        if (at.y() < 0 || at.y() >= placed.height() || at.x() < 0 || at.x() + w > placed.width())
            return -1;
        const QRgb* got = row(placed, at.y()) + at.x();
        for (int x = 0; x < w; ++x) {
            if (text[std::size_t(y) * w + x])
                continue;
            // Red, green and blue in a QRgb; the top byte is not compared.
            for (const int shift : { 16, 8, 0 }) {
                int low = 255, high = 0;
                // The place itself and up to eight neighbours, fewer at the drawing's edges, where
                // the bounds cut the square.
                for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy) {
                    const QRgb* near = row(drawing, yy);
                    for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx) {
                        const int c = int(near[xx] >> shift) & 0xff;
                        low = std::min(low, c);
                        high = std::max(high, c);
                    }
                }
                const int c = int(got[x] >> shift) & 0xff;
                // Two steps of slack for rounding. If the neighbours range from 100 to 180, a
                // value of 98 passes and 97 counts as off.
                if (c < low - 2 || c > high + 2) {
                    ++off;
                    // One bad channel is enough, so a pixel is counted once however many of its
                    // channels are off.
                    break;
                }
            }
        }
    }
    return off;
}

// Whether example is text cut from output: its lines are output's lines in
// order, and a line of only an ellipsis ("…" or "...") stands for any
// number of lines left out; elsewhere the lines follow one another.
QString CutMismatch(const QStringList& example, const QStringList& output)
{
    int at = 0;
    bool skipping = false;
    for (const QString& line : example) {
        // An ellipsis may be indented; other lines are compared with their indentation.
        const QString bare = line.trimmed();
        if (bare == QStringLiteral("…") || bare == QLatin1String("...")) {
            skipping = true;
            continue;
        }
        // Moves to the first line equal to the one after the ellipsis and does not try a later one
        // if the lines after it differ, so that line should be one that does not occur earlier in
        // the part left out.
        while (skipping && at < output.size() && output[at] != line)
            ++at;
        // Without an ellipsis in front the line has to be the very next one. The size is tested
        // first, since the search above may have run to the end.
        if (at >= output.size() || output[at] != line)
            return QStringLiteral("not in the output here: ") + line;
        ++at;
        skipping = false;
    }
    // Reached with each example line matched. Output left over is a mismatch unless the example
    // ends in an ellipsis.
    return !skipping && at != output.size() ? QStringLiteral("the output goes on: ") + output[at]
                                            : QString();
}

// The lines between the first line that starts with opening after from, and
// the next line that is closing.
QStringList Block(
    const QString& text, const QString& from, const QString& opening, const QString& closing)
{
    QStringList lines = text.mid(text.indexOf(from)).split(QLatin1Char('\n'));
    // The opening line may go on after the given text, while the closing one below has to be equal
    // to it as a whole.
    while (!lines.isEmpty() && !lines.first().startsWith(opening))
        lines.removeFirst();
    if (lines.isEmpty())
        return {};
    lines.removeFirst();
    const qsizetype end = lines.indexOf(closing);
    // A block that is not closed counts as not found, so the rest of the document is not taken for
    // the example.
    return end < 0 ? QStringList() : lines.mid(0, end);
}

// Reads a file of the source tree, whose place is fixed when the tests are built. A file that
// cannot be opened gives an empty text, in which Block finds nothing.
QString SourceText(const QString& path)
{
    QFile file(QStringLiteral(GSA_SOURCE_DIR "/") + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// initTestCase has the program write all variants once, as PDF and as JSON, and the tests that
// follow read the parsed results by variant number. Further runs into m_dir use file names of
// their own, while tests that check what a run leaves in a folder make a fresh one. Qt Test calls
// the private slots in the order they stand here and a function's _data slot before it.
class TestAnswers : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The PDF of all variants; its text is parsed once into m_pages, because starting pdftotext
    // for each test would be slow.
    QString m_pdf;
    QJsonArray m_variants; // of the JSON of all variants
    std::vector<std::vector<Word>> m_pages;

    // The index is the number itself: the array holds 00 to 99 in order, and initTestCase has
    // checked that there are 100.
    QJsonObject Variant(int number) const { return m_variants.at(number).toObject(); }

private Q_SLOTS:
    // If a check in here fails, Qt Test does not run the other tests, so these can take the parsed
    // results for granted.
    void initTestCase()
    {
        InstallFontSubstitutions(); // the schemes drawn here as gsa-answers draws them
        QVERIFY(m_dir.isValid());
        // Checked before the first run, so a machine without the tools gets this message and not a
        // puzzling count of 0 pages.
        for (const char* tool : { "pdfinfo", "pdftotext" }) {
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                "poppler-utils is missing: sh scripts/install-deps.sh installs it");
        }
        // All pages, in a folder of their own: nothing else appears.
        const QString sheets = m_dir.filePath(QStringLiteral("sheets"));
        QVERIFY(QDir().mkpath(sheets));
        // The name is relative and the run starts in sheets, so the file has to land there.
        const Run pdf
            = RunAnswers({ QStringLiteral("-o"), QStringLiteral("gsa-answers.pdf") }, sheets);
        QCOMPARE(pdf.status, 0);
        QCOMPARE(pdf.err, QString()); // stderr is no terminal: no progress line
        // Also shows that the program cleared away whatever it wrote on the way to the finished
        // file.
        QCOMPARE(Entries(sheets), QStringList { QStringLiteral("gsa-answers.pdf") });
        m_pdf = QDir(sheets).filePath(QStringLiteral("gsa-answers.pdf"));
        m_pages = PdfWords(m_pdf);

        const Run json
            = RunAnswers({ QStringLiteral("-o"), QStringLiteral("all.json") }, m_dir.path());
        QCOMPARE(json.status, 0);
        QFile file(m_dir.filePath(QStringLiteral("all.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        // Compared as a code of its own, since a document that does not parse would merely give an
        // empty list below.
        QCOMPARE(error.error, QJsonParseError::NoError);
        m_variants = document.object()[QLatin1String("variants")].toArray();
        // Ten upper fragments times ten lower ones. Later tests index the list up to 99.
        QCOMPARE(m_variants.size(), 100);
    }

    void pdfHasOnePagePerVariantWithItsTitle()
    {
        const QString info = Tool(QStringLiteral("pdfinfo"), { m_pdf });
        // The line break right after 100 is part of the pattern, so a count such as 1000 does not
        // match.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+100\\n"))),
            qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("A4")));
        // Stops the test before the loop indexes a page that is not there.
        QCOMPARE(int(m_pages.size()), 100);
        for (int v = 0; v < 100; ++v) {
            QStringList texts;
            for (const Word& word : m_pages[v])
                texts << word.text;
            const QString text = texts.join(QLatin1Char(' '));
            // Two digits with a leading zero: variant 7 has the title number 07.
            const QString title = QStringLiteral("Вариант №%1").arg(v, 2, 10, QLatin1Char('0'));
            // The title has to come first in the order in which pdftotext gives the words, which
            // also ties each page to its variant.
            QVERIFY2(text.startsWith(title), qPrintable(text.left(40)));
            QVERIFY(text.contains(QStringLiteral("Автомат Мили")));
            QVERIFY(text.contains(QStringLiteral("Автомат Мура")));
        }
    }

    // Expected results written out by hand in full, so the program's answer is compared with
    // something it had no part in. Marks, states and transitions are listed in the order the JSON
    // gives them, and the order is compared too.
    void handWorkedVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("marks"); // frame:line:state, top-down
        QTest::addColumn<QStringList>("mealy"); // from>to:condition:outputs
        QTest::addColumn<QStringList>("states"); // state:output
        QTest::addColumn<QStringList>("moore"); // from>to:condition

        // Upper 1 (three answer lines, Y4 back into X1), lower 8 (a
        // condition first, Y5 back into the entry junction).
        QTest::newRow("18") << 18
                            << QStringList { "upper:1:a1", "upper:2:a2", "upper:3:a3",
                                   "lower:20:a4", "lower:21:a5", "end:1:a1" }
                            << QStringList { "a1>a2:1:Y1", "a2>a3:X1:Y3", "a2>a4:!X1:Y2",
                                   "a3>a2:X2:Y4", "a3>a4:!X2&!X3:Y5", "a3>a5:!X2&X3:Y6",
                                   "a4>a4:!X3:Y5", "a4>a5:X3:Y6", "a5>a1:!X4:Y8", "a5>a1:X4:Y7" }
                            << QStringList { "a1:", "a2:Y1", "a3:Y2", "a4:Y3", "a5:Y4", "a6:Y5",
                                   "a7:Y6", "a8:Y7", "a9:Y8" }
                            << QStringList { "a1>a2:1", "a2>a3:!X1", "a2>a4:X1", "a3>a6:!X3",
                                   "a3>a7:X3", "a4>a5:X2", "a4>a6:!X2&!X3", "a4>a7:!X2&X3",
                                   "a5>a3:!X1", "a5>a4:X1", "a6>a6:!X3", "a6>a7:X3", "a7>a8:X4",
                                   "a7>a9:!X4", "a8>a1:1", "a9>a1:1" };
        // Upper 7 (Y1 back into the entry junction, so into the state a1),
        // lower 4 (Y7 back into X3, two conditions in a row).
        QTest::newRow("74") << 74
                            << QStringList { "upper:20:a1", "upper:2:a2", "lower:1:a3",
                                   "lower:2:a4", "end:1:a1" }
                            << QStringList { "a1>a2:1:Y3", "a2>a1:!X2:Y1", "a2>a3:!X1&X2:Y2",
                                   "a2>a3:X1&X2:Y4", "a3>a4:1:Y6", "a4>a1:!X3:Y5", "a4>a1:X3&X4:Y8",
                                   "a4>a4:X3&!X4:Y7" }
                            << QStringList { "a1:", "a2:Y1", "a3:Y2", "a4:Y3", "a5:Y4", "a6:Y5",
                                   "a7:Y6", "a8:Y7", "a9:Y8" }
                            << QStringList { "a1>a4:1", "a2>a4:1", "a3>a7:1", "a4>a2:!X2",
                                   "a4>a3:!X1&X2", "a4>a5:X1&X2", "a5>a7:1", "a6>a1:1", "a7>a6:!X3",
                                   "a7>a8:X3&!X4", "a7>a9:X3&X4", "a8>a6:!X3", "a8>a8:X3&!X4",
                                   "a8>a9:X3&X4", "a9>a1:1" };
    }

    // Compares the JSON with the lists of the test data first and the printed sheet with that same
    // JSON afterwards, so an error in the solution and an error in the printing fail at different
    // checks.
    void handWorkedVariant()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, mealy);
        QFETCH(QStringList, states);
        QFETCH(QStringList, moore);
        const QJsonObject solution = Variant(variant);
        // The JSON has the number as text. The rows of the data are 10 or more, so no leading zero
        // is needed here.
        QCOMPARE(solution[QLatin1String("variant")].toString(), QString::number(variant));
        // The tens digit picks the upper fragment and the units digit the lower one: 74 is upper 7
        // with lower 4.
        QCOMPARE(solution[QLatin1String("upper")].toInt(), variant / 10);
        QCOMPARE(solution[QLatin1String("lower")].toInt(), variant % 10);

        QStringList jsonMarks;
        for (const QJsonValue& value :
            solution[QLatin1String("mealy")][QLatin1String("marks")].toArray()) {
            const QJsonObject mark = value.toObject();
            jsonMarks << QStringLiteral("%1:%2:%3")
                             .arg(mark[QLatin1String("frame")].toString())
                             .arg(mark[QLatin1String("line")].toInt())
                             .arg(mark[QLatin1String("state")].toString());
        }
        QCOMPARE(jsonMarks, marks);
        QCOMPARE(
            RowKeys(solution[QLatin1String("mealy")][QLatin1String("transitions")].toArray(), true),
            mealy);
        // A state without output gives a key that ends in the colon, as "a1:" in the data.
        QStringList jsonStates;
        for (const QJsonValue& value :
            solution[QLatin1String("moore")][QLatin1String("states")].toArray())
            jsonStates << value[QLatin1String("state")].toString() + QLatin1Char(':')
                    + value[QLatin1String("output")].toString();
        QCOMPARE(jsonStates, states);
        QCOMPARE(RowKeys(solution[QLatin1String("moore")][QLatin1String("transitions")].toArray(),
                     false),
            moore);

        // The sheet's text: the same rows in its tables, each state name
        // beside its tick, each Moore label where the program places it.
        const std::vector<Word>& page = m_pages[variant];
        QCOMPARE(TableRows(page, kMealyTable), MealyRowsOf(solution));
        QCOMPARE(TableRows(page, kMooreTable), MooreRowsOf(solution));
        // The marks of the data are used again here, now to find the place on the page where each
        // state name should stand.
        for (const QString& mark : marks) {
            const QStringList parts = mark.split(QLatin1Char(':'));
            const QPoint centre
                = LineCentre(parts[0], parts[1].toInt(), variant / 10, variant % 10);
            // Right of the tick, or left of it where the drawing has more room.
            const QPoint tick = SheetPage::kMealyScheme + centre;
            // A name starts 7 units to the right of the tick's centre or ends 7 units to the left
            // of it. If neither place has a word, the result is empty and differs from the state's
            // name.
            const QString right = WordAt(page, tick + QPoint(7, 0));
            QCOMPARE(right.isEmpty() ? WordAt(page, tick - QPoint(7, 0), true) : right, parts[2]);
        }
        // Ten labels for nine states: 1 to 5 lie in the upper frame, 6 to 9 in the lower one, and
        // the tenth is a1 again at the end.
        for (int n = 1; n <= 10; ++n) {
            const int digit = n <= 5 ? variant / 10 : variant % 10;
            // The lower fragment's labels 6 to 9 use columns 2 to 5 and the end label column 6.
            // For n = 7 in variant 18 this is row 8, column 3, under the frame top 275.
            const int column = n <= 5 ? n : n <= 9 ? n - 4 : 6;
            const int frameTop = kFrameTop[n <= 5 ? 1 : n <= 9 ? 2 : 3];
            // The table has the label's top edge, while WordAt compares the middle of the word; 7
            // units lead from one to about the other.
            const QPoint label(
                StateLabelLeft[digit][column], frameTop + StateLabelTop[digit][column] + 7);
            QCOMPARE(WordAt(page, SheetPage::kMooreScheme + label),
                QStringLiteral("a%1").arg(n == 10 ? 1 : n));
        }
    }

    // The marks are the key's: the answer lines of both fragments and the
    // end line; a1 on the scheme's entry and the end line, then a2, a3 ...
    // And every transition leads to a state the sheet names.
    void everyVariantFollowsTheKey()
    {
        // Works from the answer key of the test support, so what the program says about a variant
        // is held against a list that does not come from its output.
        for (int v = 0; v < 100; ++v) {
            const int upper = v / 10, lower = v % 10;
            // The key as the course states it.
            std::set<std::pair<QString, int>> key { { QStringLiteral("end"), 1 } };
            for (const int line : testsupport::AnswerKey(upper).answers)
                key.insert({ QStringLiteral("upper"), line });
            for (const int line : testsupport::AnswerKey(lower).answers)
                key.insert({ QStringLiteral("lower"), line });
            const QJsonObject solution = Variant(v);
            const QJsonArray marks
                = solution[QLatin1String("mealy")][QLatin1String("marks")].toArray();
            // Sets, since here it matters which lines are marked; the order from top to bottom is
            // checked through the names below.
            std::set<std::pair<QString, int>> marked;
            QStringList names;
            for (const QJsonValue& value : marks) {
                marked.insert({ value[QLatin1String("frame")].toString(),
                    value[QLatin1String("line")].toInt() });
                names << value[QLatin1String("state")].toString();
            }
            QCOMPARE(marked, key);
            // For the six marks of variant 18 the names are a1, a2, a3, a4, a5, a1: the first and
            // the last are the same state, so the numbers go up to one less than the count of
            // marks.
            QStringList expected { QStringLiteral("a1") };
            for (int n = 2; n < int(marks.size()); ++n)
                expected << QStringLiteral("a%1").arg(n);
            expected << QStringLiteral("a1");
            QCOMPARE(names, expected);
            const std::set<int> entryJunction { 3, 5, 7, 8, 9 };
            QCOMPARE(
                marks.first()[QLatin1String("line")].toInt(), entryJunction.count(upper) ? 20 : 1);

            // Every Mealy row leads to a mark, every Moore row to a state.
            QStringList stateNames;
            for (const QJsonValue& value :
                solution[QLatin1String("moore")][QLatin1String("states")].toArray())
                stateNames << value[QLatin1String("state")].toString();
            // a1 and one state for each of the eight rectangles.
            QCOMPARE(stateNames.size(), 9);
            QStringList unknown;
            // Collects the bad rows and leaves the verdict to the check after it: a failing
            // QVERIFY inside the lambda would return from the lambda alone.
            const auto check = [&](const QJsonArray& rows, const QStringList& known) {
                for (const QJsonValue& row : rows) {
                    if (!known.contains(row[QLatin1String("from")].toString())
                        || !known.contains(row[QLatin1String("to")].toString()))
                        unknown << RowKeys({ row }, false);
                }
            };
            // A Mealy state exists through its mark, so the marks' names are the known states
            // here, while the Moore rows are checked against the list of states.
            check(solution[QLatin1String("mealy")][QLatin1String("transitions")].toArray(), names);
            check(solution[QLatin1String("moore")][QLatin1String("transitions")].toArray(),
                stateNames);
            QVERIFY2(unknown.isEmpty(),
                qPrintable(
                    QStringLiteral("variant %1: %2").arg(v).arg(unknown.join(QLatin1Char(' ')))));
            // Equal exactly when a variant has notes if and only if one of its two digits is 2.
            QCOMPARE(
                solution[QLatin1String("notes")].toArray().isEmpty(), upper != 2 && lower != 2);
        }
    }

    // The tables, and the footnotes the JSON's notes hold, are the sheet's.
    void everyPdfTableMatchesTheJson()
    {
        for (int v = 0; v < 100; ++v) {
            // The solution as the JSON gives it has to appear in the PDF cell by cell, for each of
            // the 100 pages, not just for the two variants worked by hand.
            QCOMPARE(TableRows(m_pages[v], kMealyTable), MealyRowsOf(Variant(v)));
            QCOMPARE(TableRows(m_pages[v], kMooreTable), MooreRowsOf(Variant(v)));
            QStringList words;
            for (const Word& word : m_pages[v])
                words << word.text;
            // One space between words whatever the line breaks on the page, which is why the note
            // is reduced to single spaces as well before it is looked for.
            const QString text = words.join(QLatin1Char(' '));
            for (const QJsonValue& note : Variant(v)[QLatin1String("notes")].toArray())
                QVERIFY2(
                    text.contains(note.toString().simplified()), qPrintable(QString::number(v)));
        }
    }

    // A run for one variant has to give the very object that the run over all variants holds for
    // it, and in the documented layout.
    void oneVariantAsJson()
    {
        const Run run = RunAnswers({ QStringLiteral("--variant"), QStringLiteral("74"),
                                       QStringLiteral("-o"), QStringLiteral("one.json") },
            m_dir.path());
        QCOMPARE(run.status, 0);
        QFile file(m_dir.filePath(QStringLiteral("one.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const QJsonArray variants
            = QJsonDocument::fromJson(text).object()[QLatin1String("variants")].toArray();
        QCOMPARE(variants.size(), 1);
        // Compares the parsed objects, where the order of keys plays no part; that is what the
        // search in the text below is for.
        QCOMPARE(variants.first().toObject(), Variant(74));
        // The keys in the documented order.
        QCOMPARE(QJsonDocument::fromJson(text).object()[QLatin1String("format")].toInt(), 2);
        // The order is read from the raw bytes, because QJsonObject sorts its keys when parsing.
        // The quotes belong to the search text and keep "state" from matching inside "states".
        const QStringList order { "\"format\"", "\"variants\"", "\"variant\"", "\"upper\"",
            "\"lower\"", "\"mealy\"", "\"marks\"", "\"frame\"", "\"line\"", "\"state\"",
            "\"enters\"", "\"transitions\"", "\"from\"", "\"condition\"", "\"outputs\"", "\"to\"",
            "\"path\"", "\"moore\"", "\"states\"", "\"state\"", "\"output\"", "\"vertex\"",
            "\"end\"", "\"transitions\"", "\"path\"", "\"notes\"" };
        qsizetype at = 0;
        for (const QString& key : order) {
            // Each search starts where the last one hit, so the keys have to appear one after the
            // other; other keys may stand between them.
            at = text.indexOf(key.toUtf8(), at);
            QVERIFY2(at >= 0, qPrintable(key));
        }
    }

    // Every Moore state names the rectangle whose label shows it in the
    // window, in all 100 variants; a1 the start and the end vertex.
    void jsonNamesTheRectangleOfEveryMooreLabel()
    {
        QStringList wrong;
        for (int v = 0; v < 100; ++v) {
            // A new window for each variant, so labels and frames of the variant before cannot be
            // picked up.
            testsupport::WindowFixture window;
            QVERIFY(window.show());
            testsupport::ShowVariant(window.form.get(), v / 10, v % 10);
            QVERIFY(testsupport::StartMarking(window.form.get(), false));
            const QJsonArray states
                = Variant(v)[QLatin1String("moore")][QLatin1String("states")].toArray();
            QCOMPARE(states.size(), 9);
            // The first state is the one with two vertices, the start oval and the end oval, so it
            // is compared here by itself and left out of the loop below.
            const QJsonObject a1 = states.first().toObject();
            QCOMPARE(a1[QLatin1String("vertex")].toObject(),
                QJsonObject(
                    { { "frame", "start" }, { "vertex", "PaintOval1" }, { "caption", "Y0" } }));
            QCOMPARE(a1[QLatin1String("end")].toObject(),
                QJsonObject(
                    { { "frame", "end" }, { "vertex", "PaintOval1" }, { "caption", "Yk" } }));
            // Labels 2 to 9 match the states at index 1 to 8. Label 10 is a1 at the end and is
            // covered by the check above.
            for (int n = 2; n <= 9; ++n) {
                // The rectangle nearest to the label, in the label's frame.
                const QWidget* label = testsupport::TheExercise().StateLabels[n];
                QVERIFY(label);
                const QWidget* nearest = nullptr;
                int best = 0;
                // The siblings of the label are the controls of its own frame, so a rectangle of
                // another fragment cannot win by being near on the screen.
                for (const QObject* child : label->parentWidget()->children()) {
                    const auto* block = qobject_cast<const TPaintBlock*>(child);
                    // The cast is tested first, since the children also include objects that are
                    // no blocks. Hidden blocks would otherwise count, although nothing of them can
                    // be seen beside the label.
                    if (!block || !block->objectName().startsWith(QLatin1String("PaintKvadrat"))
                        || !block->isVisible())
                        continue;
                    const QRect a = block->geometry(), b = label->geometry();
                    // The gap between the two boxes along one axis, 0 where they overlap. A block
                    // whose right edge is 140 beside a label whose left edge is 150 has dx = 10;
                    // the other difference is negative then and loses to it.
                    const int dx = std::max({ 0, a.left() - b.right(), b.left() - a.right() });
                    const int dy = std::max({ 0, a.top() - b.bottom(), b.top() - a.bottom() });
                    // The sum of both gaps decides, and of two blocks equally near the first one
                    // found stays.
                    if (!nearest || dx + dy < best) {
                        nearest = block;
                        best = dx + dy;
                    }
                }
                QVERIFY(nearest);
                const QJsonObject state = states.at(n - 1).toObject();
                // States a2 to a5 belong to the upper fragment and a6 to a9 to the lower one.
                const QJsonObject expected { { "frame", n <= 5 ? "upper" : "lower" },
                    { "vertex", nearest->objectName() },
                    { "caption", static_cast<const TPaintBlock*>(nearest)->Caption() } };
                // The state's output has to be the caption of that rectangle too, so the name and
                // the output cannot point to different vertices.
                if (state[QLatin1String("vertex")].toObject() != expected
                    || state[QLatin1String("output")] != expected[QLatin1String("caption")])
                    wrong << QStringLiteral("%1%2 a%3").arg(v / 10).arg(v % 10).arg(n);
            }
        }
        // One verdict for all 100 variants, so a failure lists each wrong state with its variant.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    // Every mark enters the vertex its line leads into, and every path of
    // both automata runs along the arcs of the scheme's flow graph, each
    // condition left by the exit its literal names, from the vertex of the
    // from state to that of the to state; in all 100 variants.
    void jsonPathsRunAlongTheFlowGraph()
    {
        // The position in the list is the frame number that the flow graph's nodes and lines
        // carry.
        const QStringList frames { "start", "upper", "lower", "end" };
        QStringList wrong;
        for (int v = 0; v < 100; ++v) {
            // Has to live through the whole turn of the loop: vertices below holds pointers to its
            // nodes.
            const FlowGraph flow = SchemeFlow(v / 10, v % 10);
            // Frame and control together, as in "start/PaintOval1", because control names repeat
            // from frame to frame: that oval exists in the start and in the end frame. The steps
            // of the JSON's paths are written the same way.
            const auto nameOf = [&](int node) {
                return frames[flow.nodes[node].frame] + QLatin1Char('/')
                    + QString::fromStdString(flow.nodes[node].control);
            };
            // A set of branches for each pair of vertices, since both exits of a condition may
            // lead to the same vertex.
            std::map<std::pair<QString, QString>, std::set<Branch>> arcs;
            std::map<QString, const FlowNode*> vertices;
            std::map<std::pair<QString, int>, QString> lineEnters; // (frame, n) -> vertex
            for (int i = 0; i < int(flow.nodes.size()); ++i) {
                // Just vertices can be states or steps of a path, so other nodes are left out both
                // as source and as target.
                if (!flow.nodes[i].isVertex())
                    continue;
                vertices[nameOf(i)] = &flow.nodes[i];
                for (const FlowArc& arc : flow.arcs(i)) {
                    if (!flow.nodes[arc.target].isVertex())
                        continue;
                    arcs[{ nameOf(i), nameOf(arc.target) }].insert(arc.branch);
                    // An arc carries the lines it runs along, and a mark on one of them enters the
                    // vertex at the arc's end.
                    for (const FlowLine* line : arc.lines)
                        lineEnters[{ frames[line->frame], line->line }] = nameOf(arc.target);
                }
            }
            const QJsonObject variant = Variant(v);
            const auto fail = [&](const QString& what) {
                wrong << QStringLiteral("%1%2 %3").arg(v / 10).arg(v % 10).arg(what);
            };
            // Gives the JSON's vertex objects the same form as nameOf, so the two can be compared
            // as text.
            const auto vertexText = [](const QJsonValue& vertex) {
                return vertex[QLatin1String("frame")].toString() + QLatin1Char('/')
                    + vertex[QLatin1String("vertex")].toString();
            };

            // Each state's vertices: a Mealy state's are those its marks enter.
            std::map<QString, QStringList> mealyVertex, mooreVertex;
            std::map<QString, QString> mooreOutput;
            for (const QJsonValue& mark :
                variant[QLatin1String("mealy")][QLatin1String("marks")].toArray()) {
                const QString enters = vertexText(mark[QLatin1String("enters")]);
                const auto line = std::pair(
                    mark[QLatin1String("frame")].toString(), mark[QLatin1String("line")].toInt());
                // The order of the tests matters: the caption is read through the pointer for
                // enters, which exists only if the vertex is known, and operator[] would otherwise
                // put in a null pointer.
                if (lineEnters[line] != enters || !vertices.count(enters)
                    || QString::fromStdString(vertices[enters]->caption)
                        != mark[QLatin1String("enters")][QLatin1String("caption")].toString())
                    fail(QStringLiteral("mark %1 %2").arg(line.first).arg(line.second));
                // The marks on the entry and on the end line both say a1, so its list gets both
                // vertices.
                mealyVertex[mark[QLatin1String("state")].toString()] << enters;
            }
            for (const QJsonValue& state :
                variant[QLatin1String("moore")][QLatin1String("states")].toArray()) {
                mooreOutput[state[QLatin1String("state")].toString()]
                    = state[QLatin1String("output")].toString();
                // A reference to the entry in the map, so both additions below go into it.
                QStringList& own = mooreVertex[state[QLatin1String("state")].toString()];
                own << vertexText(state[QLatin1String("vertex")]);
                if (state.toObject().contains(QLatin1String("end")))
                    own << vertexText(state[QLatin1String("end")]);
            }

            // Shared by both automata. of tells at which vertices a state may sit, and mealy
            // decides where the expected outputs come from.
            const auto checkPath = [&](const QJsonValue& row,
                                       const std::map<QString, QStringList>& of, bool mealy) {
                QStringList path;
                for (const QJsonValue& step : row[QLatin1String("path")].toArray())
                    path << step.toString();
                const QString key
                    = QStringLiteral("%1 %2>%3 %4")
                          .arg(mealy ? "mealy" : "moore", row[QLatin1String("from")].toString(),
                              row[QLatin1String("to")].toString(),
                              row[QLatin1String("condition")].toString());
                // Even a transition back into its own state, such as a6>a6 in variant 18, names
                // the vertex at both ends, so a path has at least two steps. The size is tested
                // first because first and last need a list that is not empty. at needs states that
                // are known; everyVariantFollowsTheKey checks that they are.
                if (path.size() < 2
                    || !of.at(row[QLatin1String("from")].toString()).contains(path.first())
                    || !of.at(row[QLatin1String("to")].toString()).contains(path.last())) {
                    fail(key + QStringLiteral(": ends"));
                    return;
                }
                QStringList literals, outputs;
                // Takes the steps in pairs and looks at the vertex each arc leaves. The last
                // vertex is not looked at, since its condition or output belongs to the transition
                // that goes on from there.
                for (int k = 0; k + 1 < path.size(); ++k) {
                    const auto arc = arcs.find({ path[k], path[k + 1] });
                    const FlowNode* vertex = vertices.count(path[k]) ? vertices[path[k]] : nullptr;
                    if (arc == arcs.end() || !vertex) {
                        // Without an arc neither a branch nor a caption can be read, so the row is
                        // given up after one message.
                        fail(key + QStringLiteral(": no arc ") + path[k] + QStringLiteral(" -> ")
                            + path[k + 1]);
                        return;
                    }
                    const QString caption = QString::fromStdString(vertex->caption);
                    if (vertex->kind == NodeKind::Condition) {
                        // A condition whose two exits meet the same vertex
                        // leaves either way; the condition names the one taken.
                        const bool yes
                            = arc->second.count(Branch::Yes) || arc->second.count(Branch::None);
                        // An arc left by No gives the caption with '!' in front: X3 left that way
                        // reads !X3, and left by Yes it reads X3.
                        const bool no = arc->second.count(Branch::No);
                        literals << (yes && !no ? caption
                                : !yes && no    ? QLatin1Char('!') + caption
                                                : QStringLiteral("?"));
                    } else if (vertex->kind == NodeKind::Operator
                        && caption.startsWith(QLatin1Char('Y'))) {
                        // A rectangle passed on the way adds its output, in the order of the path.
                        outputs << caption;
                    }
                }
                // The JSON writes literals by rising number and not in the order the path meets
                // them: a path that leaves X2 by Yes and then X1 by No is written !X1&X2. The last
                // character is the number, so this holds for one digit.
                std::sort(literals.begin(), literals.end(),
                    [](const QString& a, const QString& b) { return a.right(1) < b.right(1); });
                // A path without conditions has the condition "1", as in a1>a2:1.
                const QString condition
                    = literals.isEmpty() ? QStringLiteral("1") : literals.join(QLatin1Char('&'));
                if (condition != row[QLatin1String("condition")].toString())
                    fail(key + QStringLiteral(": the path says ") + condition);
                // A Mealy row outputs the one rectangle it passes; a Moore
                // row passes none but its from state's own.
                QStringList said;
                for (const QJsonValue& output : row[QLatin1String("outputs")].toArray())
                    said << output.toString();
                // For a Moore row the path starts at the from state's own rectangle, which the
                // loop above has counted. The output of a1 is empty, and so nothing is expected
                // for it.
                if (!mealy && !mooreOutput[row[QLatin1String("from")].toString()].isEmpty())
                    said << mooreOutput[row[QLatin1String("from")].toString()];
                if (outputs != said)
                    fail(key + QStringLiteral(": the path outputs ")
                        + outputs.join(QLatin1Char(' ')));
            };
            // The two tables differ just in where their states sit, which is the second argument.
            for (const QJsonValue& row :
                variant[QLatin1String("mealy")][QLatin1String("transitions")].toArray())
                checkPath(row, mealyVertex, true);
            for (const QJsonValue& row :
                variant[QLatin1String("moore")][QLatin1String("transitions")].toArray())
                checkPath(row, mooreVertex, false);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    }

    // A task sheet is the page a student gets: nothing red (no tick, no
    // state name), and a grid for each automaton with two rows more than
    // the solution has.
    // Every variant's tables fit a task sheet's rows with two to spare, so
    // every sheet can have as many.
    void taskRowsFitEveryVariant()
    {
        // Asks the solver directly and runs no program, which keeps 100 variants quick. Variant 18
        // has 10 Mealy and 16 Moore rows, so the larger count, 16, plus the spare ones has to fit.
        for (int v = 0; v < 100; ++v) {
            const VariantSolution solution = SolveVariant(v / 10, v % 10);
            QVERIFY(int(std::max(solution.mealy.size(), solution.moore.size()))
                    + SheetPage::kSpareTaskRows
                <= SheetPage::kTaskRows);
        }
    }

    void taskSheetIsUnmarkedWithRoomForTheTables_data()
    {
        QTest::addColumn<int>("variant");
        // The rows are named with two digits, as the variants are.
        for (const int variant : { 20, 74, 99 })
            QTest::addRow("%02d", variant) << variant;
    }

    // Reads the picture itself: colours show whether an answer was drawn, and the lines of the
    // grids show how many empty rows there are.
    void taskSheetIsUnmarkedWithRoomForTheTables()
    {
        QFETCH(int, variant);
        const QString file = QStringLiteral("task%1.png").arg(variant);
        const Run run = RunAnswers({ QStringLiteral("--blank"), QStringLiteral("--variant"),
                                       QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0')),
                                       QStringLiteral("-o"), file },
            m_dir.path());
        QCOMPARE(run.status, 0);
        const QImage image = QImage(m_dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
        // Two pixels for each sheet unit, which is why the coordinates below are doubled.
        QCOMPARE(image.size(), SheetPage::kSize * 2);
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Red has to lead both other channels by more than 64, so grey edges of letters
                // and lines do not count, while a pixel of (255, 0, 0) does.
                red += c.red() > c.green() + 64 && c.red() > c.blue() + 64;
            }
        }
        QCOMPARE(red, 0);

        // The lines of a grid down its first column: one above each row and
        // one below the last; the rows are the header and the empty ones.
        const auto gridLines = [&](const QRectF& table) {
            // 30 units in from the table's left edge, inside the first column and clear of the
            // upright lines. The way down passes the header too, where a stroke of a letter at
            // this place would count as a line.
            const int x = int(table.left() + 30) * 2;
            int lines = 0;
            bool onLine = false;
            // Down to the line for the student's name below the tables.
            const int bottom
                = (SheetPage::kTablesTop + (SheetPage::kTaskRows + 1) * SheetPage::kRowHeight + 4)
                * 2;
            // Begins two units above the tables, so the topmost line is met from the white above
            // it and counted.
            for (int y = SheetPage::kTablesTop * 2 - 4; y < bottom; ++y) {
                const bool ink = image.pixelColor(x, y).lightness() < 250;
                // Counts the change from paper to ink, so a line that is several pixels thick
                // counts once.
                lines += ink && !onLine;
                onLine = ink;
            }
            return lines;
        };
        const QJsonObject solution = Variant(variant);
        const int mealyRows
            = int(solution[QLatin1String("mealy")][QLatin1String("transitions")].toArray().size());
        const int mooreRows
            = int(solution[QLatin1String("moore")][QLatin1String("transitions")].toArray().size());
        // As many rows for every variant, at least two to spare.
        static_assert(SheetPage::kSpareTaskRows == 2, "two rows to spare, as the sheet promises");
        // Takes the row counts from the JSON of the answers, to show that the sheet leaves room
        // for this variant's solution.
        QVERIFY(std::max(mealyRows, mooreRows) + SheetPage::kSpareTaskRows <= SheetPage::kTaskRows);
        // The header and kTaskRows empty rows have one line above each of them and one below the
        // last, so two more lines than empty rows.
        QCOMPARE(gridLines(kMealyTable), 1 + SheetPage::kTaskRows + 1);
        QCOMPARE(gridLines(kMooreTable), 1 + SheetPage::kTaskRows + 1);
    }

    // As a PDF too: every page's title and both tables' headers, and not a
    // word of the answer.
    void taskSheetsAsPdfHoldNoAnswer()
    {
        // The range gives three pages and the single number one more, in the order of the list.
        const Run run = RunAnswers(
            { QStringLiteral("--blank"), QStringLiteral("--variant"), QStringLiteral("10-12,27"),
                QStringLiteral("-o"), QStringLiteral("tasks.pdf") },
            m_dir.path());
        QCOMPARE(run.status, 0);
        const std::vector<std::vector<Word>> pages
            = PdfWords(m_dir.filePath(QStringLiteral("tasks.pdf")));
        QCOMPARE(int(pages.size()), 4);
        const int variants[] = { 10, 11, 12, 27 };
        for (int i = 0; i < 4; ++i) {
            QStringList words;
            for (const Word& word : pages[i])
                words << word.text;
            const QString text = words.join(QLatin1Char(' '));
            QVERIFY2(text.startsWith(QStringLiteral("Вариант №%1").arg(variants[i])),
                qPrintable(text.left(40)));
            // The column heading for the condition stands once in each of the two tables.
            QCOMPARE(words.count(QStringLiteral("Условие")), 2);
            // State names and the two signs of the conditions are what an answer would bring
            // along. The word boundaries keep a longer word that has such a pair inside from
            // matching.
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\ba[1-9]\\b|¬|·"))),
                qPrintable(text));
            // Lines for who and when, and the convention about fragment 2's
            // rectangle where the scheme has it, as the answer sheet states it.
            for (const char* label : { "Студент:", "Группа:", "Дата:" })
                QCOMPARE(words.count(QString::fromUtf8(label)), 1);
            // Taken from the solver: of these four variants 12 and 27 have a digit 2 and with it a
            // note, while 10 and 11 have none.
            const bool rectangle
                = !SolveVariant(variants[i] / 10, variants[i] % 10).notes.isEmpty();
            QCOMPARE(words.contains(QStringLiteral("проходным:")), rectangle);
        }
    }

    // The examples of the teachers' page and of the manual page are cut
    // from the program's own output.
    void documentedExamplesAreTheProgramsOutput_data()
    {
        // file names the output to make, document the text to search. The example is the block
        // between opening and closing after section, so another block of the same kind earlier in
        // the document is not taken.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("teachers' page json") << "74.json"
                                             << "docs/gsa-answers.md"
                                             << "## The data"
                                             << "```json"
                                             << "```";
        QTest::newRow("teachers' page csv") << "74.csv"
                                            << "docs/gsa-answers.md"
                                            << "## The data"
                                            << "```csv"
                                            << "```";
        // The manual page keeps its example between the roff requests for unfilled text.
        QTest::newRow("manual json") << "74.json"
                                     << "packaging/gsa-answers.1.in"
                                     << ".SH JSON FORMAT"
                                     << ".nf"
                                     << ".fi";
    }

    // Runs the program for variant 74, takes the block out of the document and has CutMismatch
    // compare the two, so a change of the output format fails here until the documents follow.
    void documentedExamplesAreTheProgramsOutput()
    {
        QFETCH(QString, file);
        QFETCH(QString, document);
        QFETCH(QString, section);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        const Run run = RunAnswers(
            { QStringLiteral("--variant"), QStringLiteral("74"), QStringLiteral("-o"), file },
            m_dir.path());
        QCOMPARE(run.status, 0);
        QFile out(m_dir.filePath(file));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QStringList output = QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'));
        // split leaves an empty string after the final line break. Taking it off checks that the
        // break is there and leaves just the real lines for the comparison.
        QCOMPARE(output.takeLast(), QString()); // the last line ends too
        const QStringList example = Block(SourceText(document), section, opening, closing);
        // A document, section or block that is not found gives an empty list. It is caught here,
        // with the document named, and not as a mismatch further down.
        QVERIFY2(example.size() > 5, qPrintable(document));
        const QString mismatch = CutMismatch(example, output);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The CSV holds the JSON's transitions, row for row: UTF-8, LF, the
    // header the table checker reads, each variant's Mealy rows then its
    // Moore rows, a Moore row's output that of its from state.
    void csvHoldsTheTablesOfTheJson()
    {
        // Builds the expected lines from the JSON of all variants and compares the whole file with
        // them, header included.
        const Run run
            = RunAnswers({ QStringLiteral("-o"), QStringLiteral("all.csv") }, m_dir.path());
        QCOMPARE(run.status, 0);
        QFile file(m_dir.filePath(QStringLiteral("all.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // No field of these tables needs quotes, which is what allows the expected lines to be
        // joined with bare commas.
        QVERIFY(!bytes.contains('\r') && !bytes.contains('"') && bytes.endsWith('\n'));
        QStringList expected { QStringLiteral("variant,automaton,from,to,condition,output") };
        for (const QJsonValue& value : m_variants) {
            const QJsonObject variant = value.toObject();
            const QString number = variant[QLatin1String("variant")].toString();
            const QJsonObject mealy = variant[QLatin1String("mealy")].toObject();
            // Conditions stay as the JSON has them, with '&' and '!', and not in the sheet's
            // signs.
            for (const QJsonValue& row : mealy[QLatin1String("transitions")].toArray()) {
                QStringList outputs;
                for (const QJsonValue& output : row[QLatin1String("outputs")].toArray())
                    outputs << output.toString();
                expected << QStringList { number, QStringLiteral("mealy"),
                    row[QLatin1String("from")].toString(), row[QLatin1String("to")].toString(),
                    row[QLatin1String("condition")].toString(), outputs.join(QLatin1Char(' ')) }
                                .join(QLatin1Char(','));
            }
            const QJsonObject moore = variant[QLatin1String("moore")].toObject();
            // Filled before the rows are read. The output of a1 is empty, so its line ends in a
            // comma, as in "18,moore,a1,a2,1,".
            std::map<QString, QString> outputOf;
            for (const QJsonValue& state : moore[QLatin1String("states")].toArray())
                outputOf[state[QLatin1String("state")].toString()]
                    = state[QLatin1String("output")].toString();
            for (const QJsonValue& row : moore[QLatin1String("transitions")].toArray()) {
                const QString from = row[QLatin1String("from")].toString();
                expected << QStringList { number, QStringLiteral("moore"), from,
                    row[QLatin1String("to")].toString(), row[QLatin1String("condition")].toString(),
                    outputOf[from] }
                                .join(QLatin1Char(','));
            }
        }
        // Drops the empty part behind the last line break, which has been checked above.
        QCOMPARE(QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    }

    // A field is quoted only where it must be.
    void csvQuotesOnlyWhatNeedsIt()
    {
        // Made by hand, because the real variants hold no comma or quote. The digits 0 and 7 have
        // to come out as "07", with the zero kept.
        VariantSolution solution;
        solution.upper = 0;
        solution.lower = 7;
        // No literals at all has to be written as the condition 1. The output with a quote and a
        // comma is put in quotes, and the quote inside it is doubled.
        solution.mealy.push_back(
            { QStringLiteral("a1"), {}, { QStringLiteral("Y\"1,2") }, QStringLiteral("a2"), {} });
        // The flag tells whether the condition holds: X1 false and X2 true give !X1&X2. Without
        // outputs the last field is empty and gets no quotes.
        solution.mealy.push_back(
            { QStringLiteral("a2"), { { 1, false }, { 2, true } }, {}, QStringLiteral("a1"), {} });
        QCOMPARE(SolutionsCsv({ solution }),
            QByteArray("variant,automaton,from,to,condition,output\n"
                       "07,mealy,a1,a2,1,\"Y\"\"1,2\"\n"
                       "07,mealy,a2,a1,!X1&X2,\n"));
    }

    // The PNG of a variant: the red cross at every answer line's centre on
    // the Mealy scheme, and none on the other clickable lines.
    void pngShowsTheTicks()
    {
        // Checks single pixels of the ticks first and then each scheme as a whole against a
        // drawing made in the test.
        const Run run = RunAnswers({ QStringLiteral("--variant"), QStringLiteral("18"),
                                       QStringLiteral("-o"), QStringLiteral("v18.png") },
            m_dir.path());
        QCOMPARE(run.status, 0);
        QImage image(m_dir.filePath(QStringLiteral("v18.png")));
        QCOMPARE(image.size(), SheetPage::kSize * 2);
        image = image.convertToFormat(QImage::Format_RGB32);
        // Exactly the pure red of the tick at the given place. The scheme's origin and the place
        // in it are in sheet units, so the sum is doubled.
        const auto redOn = [&](QPoint origin, QPoint scheme) {
            return image.pixel((origin + scheme) * 2) == qRgb(255, 0, 0);
        };
        const auto red = [&](QPoint scheme) { return redOn(SheetPage::kMealyScheme, scheme); };
        // The answer lines of variant 18, the same as in its row of handWorkedVariant_data.
        const QStringList marks { "upper:1", "upper:2", "upper:3", "lower:20", "lower:21",
            "end:1" };
        for (const QString& frame : { QStringLiteral("upper"), QStringLiteral("lower") }) {
            for (const ControlLayout& row : LayoutOf(frame, 1, 8).controls) {
                // Ticks can sit on clickable lines, so the others need no look.
                if (!row.isClickable())
                    continue;
                const QPoint c = LineCentre(frame, row.lineNumber(), 1, 8);
                const bool answer
                    = marks.contains(frame + QLatin1Char(':') + QString::number(row.lineNumber()));
                // Both diagonals through the centre, nine points each from -4 to 4. The centre
                // lies on both and counts twice, hence 18 for a full cross. A line that is no
                // answer must not have one red point.
                int crossPixels = 0;
                for (int d = -4; d <= 4; ++d)
                    crossPixels += red(c + QPoint(d, d)) + red(c + QPoint(d, -d));
                QCOMPARE(crossPixels, answer ? 18 : 0);
                // The Moore scheme carries no tick at all.
                int mooreCross = 0;
                // One diagonal is enough here, since any cross at this place would colour it.
                for (int d = -4; d <= 4; ++d)
                    mooreCross += redOn(SheetPage::kMooreScheme, c + QPoint(d, d));
                QCOMPARE(mooreCross, 0);
            }
        }
        // The end line is not in the loop above, which goes through the two fragments. Two points
        // below its centre, one on each arm, are looked at.
        const QPoint end = LineCentre(QStringLiteral("end"), 1, 1, 8);
        QVERIFY(red(end + QPoint(3, 3)) && red(end + QPoint(-3, 3)));

        // Both schemes drawn by the controls at the picture's resolution,
        // pixel for pixel, not enlarged from scale 1.
        const VariantSolution solution = SolveVariant(1, 8);
        // 0 also excludes the -1 for a scheme that does not fit on the page. The last argument is
        // the PNG's two pixels per unit, so a picture enlarged from scale 1 would show up in the
        // strokes.
        QCOMPARE(PixelsOffTheDrawing(image, SheetPage::kMealyScheme,
                     SchemeView(solution, SchemeView::Automaton::Mealy), 2),
            0);
        QCOMPARE(PixelsOffTheDrawing(image, SheetPage::kMooreScheme,
                     SchemeView(solution, SchemeView::Automaton::Moore), 2),
            0);
    }

    // Looks into the SVG as text. The variant is given in the form --variant=05 here, and the
    // title has to keep the zero.
    void svgHoldsTheSheetAsText()
    {
        const Run run = RunAnswers(
            { QStringLiteral("--variant=05"), QStringLiteral("-o"), QStringLiteral("v05.svg") },
            m_dir.path());
        QCOMPARE(run.status, 0);
        QFile file(m_dir.filePath(QStringLiteral("v05.svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("<svg")));
        QVERIFY(svg.contains(QStringLiteral("Вариант №05")));
        // Between '>' and '<', so the name has to be an element's whole text and cannot be part of
        // an attribute.
        QVERIFY(svg.contains(QStringLiteral(">a9<")));
        // A4: 210 x 297 mm.
        QVERIFY(svg.contains(QStringLiteral("<svg width=\"210mm\" height=\"297mm\"")));
        // The schemes are drawn, not pictures: their captions are text.
        QVERIFY(!svg.contains(QStringLiteral("<image")));
        for (const QString& caption : { QStringLiteral(">Y0<"), QStringLiteral(">Yk<") })
            QVERIFY2(svg.contains(caption), qPrintable(caption));
    }

    // The sheet's Moore labels stand where the exercise puts them, also
    // where a label steps aside from a stroke it would hide.
    void mooreLabelsWhereTheWindowPutsThem_data()
    {
        // Each row is shown in a real window and solved for the sheet, and the ten label positions
        // are compared.
        QTest::addColumn<int>("variant");
        for (const int variant : { 0, 21, 46, 59, 83 })
            QTest::addRow("%02d", variant) << variant;
    }

    void mooreLabelsWhereTheWindowPutsThem()
    {
        QFETCH(int, variant);
        // Collected inside a block of its own, so the window is gone before the sheet's view is
        // built, and just the positions are kept.
        std::vector<QPoint> inWindow;
        {
            testsupport::WindowFixture window;
            QVERIFY(window.show());
            testsupport::ShowVariant(window.form.get(), variant / 10, variant % 10);
            QVERIFY(testsupport::StartMarking(window.form.get(), false));
            QWidget* frames[] = { testsupport::TheExercise().UpperFrames[variant / 10],
                testsupport::TheExercise().LowerFrames[variant % 10],
                testsupport::TheExercise().EndFrame };
            for (int n = 1; n <= 10; ++n) {
                QVERIFY(testsupport::TheExercise().StateLabels[n]);
                // For n = 6 this is 2, which picks the lower frame from the list and the top 275
                // for its scheme.
                const int part = n <= 5 ? 1 : n <= 9 ? 2 : 3; // upper, lower, end
                // pos() is relative to the parent, so adding a frame's top is right only if the
                // label really sits in that frame.
                QCOMPARE(
                    testsupport::TheExercise().StateLabels[n]->parentWidget(), frames[part - 1]);
                inWindow.push_back(
                    QPoint(0, kFrameTop[part]) + testsupport::TheExercise().StateLabels[n]->pos());
            }
        }

        const SchemeView view(
            SolveVariant(variant / 10, variant % 10), SchemeView::Automaton::Moore);
        // Compared item by item, so the view has to give its texts in the order of the labels from
        // 1 to 10.
        std::vector<QPoint> onSheet;
        for (const SchemeView::StateText& label : view.stateTexts())
            onSheet.push_back(label.box.topLeft());
        QCOMPARE(onSheet, inWindow);
    }

    // Run from cron or CI, with no runtime folder set and home and temporary
    // folder empty: the program picks the offscreen platform itself, and
    // leaves nothing but FILE behind and nothing on stderr.
    void writesNothingButFileWithoutRuntimeFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // The toolkit's own fallback runtime folder, left by an earlier run
        // of another program: private, or open to others (which the toolkit
        // would complain of and change); 0 for none.
        QTest::addColumn<int>("runtimeFolderMode");
        QTest::newRow("pdf") << QStringList { "--variant", "21", "-o", "sheet.pdf" } << "sheet.pdf"
                             << 0;
        QTest::newRow("png") << QStringList { "--variant", "21", "-o", "sheet.png" } << "sheet.png"
                             << 0;
        // Octal, as chmod takes it: 0700 is open to the owner alone, 0755 lets others read and
        // enter.
        QTest::newRow("private runtime folder")
            << QStringList { "--variant", "21", "-o", "sheet.pdf" } << "sheet.pdf" << 0700;
        QTest::newRow("open runtime folder")
            << QStringList { "--variant", "21", "-o", "sheet.pdf" } << "sheet.pdf" << 0755;
    }

    // One folder serves as working folder, home and temporary folder, so whatever the program or
    // Qt writes in one of these places shows up in its listing.
    void writesNothingButFileWithoutRuntimeFolder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(int, runtimeFolderMode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList expected { file };
        QString runtime;
        // Builds the folder under the name Qt gives it, "runtime-" and the user's name in the
        // temporary folder, so the program meets it as if left there earlier.
        if (runtimeFolderMode != 0) {
            runtime = QDir(folder.path())
                          .filePath(QStringLiteral("runtime-")
                              + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
            QVERIFY(QDir().mkdir(runtime));
            // Set after the folder is made, because the mode given at creation is cut by the
            // process's umask.
            QCOMPARE(chmod(QFile::encodeName(runtime).constData(), mode_t(runtimeFolderMode)), 0);
            expected << QFileInfo(runtime).fileName();
            // Entries gives names in sorted order, and the folder was added behind the file.
            expected.sort();
        }
        // RunAnswers has set the runtime folder before it calls this, so it has to be taken out
        // again for the fallback to be used.
        const Run run = RunAnswers(arguments, folder.path(), [&](QProcessEnvironment& env) {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.insert(QStringLiteral("HOME"), folder.path());
            env.insert(QStringLiteral("TMPDIR"), folder.path());
        });
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(Entries(folder.path()), expected);
        if (runtimeFolderMode != 0) { // left as it was
            struct stat info { };
            QCOMPARE(stat(QFile::encodeName(runtime).constData(), &info), 0);
            // The mask keeps the permission bits and drops the file type that st_mode also
            // carries, so the result can be compared with 0700 or 0755.
            QCOMPARE(int(info.st_mode & 07777), runtimeFolderMode);
        }
    }

    // Both have to succeed and answer on stdout. Of the version just the program's name is
    // checked, so a new number needs no change here.
    void helpAndVersion()
    {
        const Run help = RunAnswers({ QStringLiteral("--help") }, m_dir.path());
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(
            QStringLiteral("Usage: gsa-answers -o FILE [--variant LIST] [--blank]")));
        const Run version = RunAnswers({ QStringLiteral("--version") }, m_dir.path());
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(QStringLiteral("gsa-answers ")));
    }

    // On a terminal, a run over all variants shows its progress on stderr.
    void progressLineOnATerminal()
    {
        // script runs a command on a pseudo-terminal, which is the easiest way to give the program
        // a stderr that is a terminal.
        if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
            QSKIP("script(1) is not installed");
        // script would fail without one, and that would say nothing about the program.
        if (!HasPseudoTerminal())
            QSKIP("no pseudo-terminal can be opened here");
        // RunAnswers is not used here, so the variables are removed by env. The single quotes keep
        // paths with spaces whole in the shell that script starts.
        const QString command
            = QStringLiteral("env -u QT_QPA_PLATFORM -u DISPLAY '%1' -o '%2'")
                  .arg(QStringLiteral(GSA_ANSWERS_BIN), m_dir.filePath(QStringLiteral("tty.json")));
        // The log goes to /dev/null, while the session's output still comes to script's own
        // stdout, which Tool returns. On the terminal stderr and stdout arrive together.
        const QString typescript = Tool(QStringLiteral("script"),
            { QStringLiteral("-qec"), command, QStringLiteral("/dev/null") });
        QVERIFY2(
            typescript.contains(QStringLiteral("100 of 100 variants")), qPrintable(typescript));
    }

    // A write that fails, whatever writes it, fails the run with the
    // system's reason in one line and leaves the old FILE as it was, with no
    // temporary file beside it.
    void fullFileSystemFailsTheRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // One row for each format, and the PDF twice: all pages write far more than the free room,
        // while a single page is a much smaller file.
        QTest::newRow("pdf of all") << QStringList { "-o", "s.pdf" } << "s.pdf";
        QTest::newRow("pdf of one") << QStringList { "--variant", "07", "-o", "s.pdf" } << "s.pdf";
        QTest::newRow("svg") << QStringList { "--variant", "07", "-o", "s.svg" } << "s.svg";
        QTest::newRow("png") << QStringList { "--variant", "07", "-o", "s.png" } << "s.png";
        QTest::newRow("json") << QStringList { "-o", "s.json" } << "s.json";
        QTest::newRow("csv") << QStringList { "-o", "s.csv" } << "s.csv";
    }

    void fullFileSystemFailsTheRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // Uses a full disk where one can be mounted and a size limit elsewhere. The system's
        // reason differs between the two, so the expected message takes it from the result.
        const FullRun full = RunOnFullDisk(arguments, file);
        QCOMPARE(full.run.status, 2);
        // The whole of stderr is compared, so a second line, such as a warning of the toolkit,
        // fails the test too.
        QCOMPARE(full.run.err,
            QStringLiteral("gsa-answers: cannot write '%1': %2\n").arg(file, full.reason));
        // Neither a temporary file nor one under another name may be left, and the old file has to
        // be there still.
        QCOMPARE(full.entries, QStringList { file });
        QCOMPARE(full.file, QByteArray("old"));
    }

    // FILE may be a regular file or a link to one, whose target is replaced;
    // a pipe or a device is refused, not replaced by a regular file.
    void onlyRegularFilesAreReplaced_data()
    {
        // All the files are made for each row; the row picks the one to write to and tells whether
        // that should work.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::newRow("named pipe") << "pipe.json" << 2;
        QTest::newRow("link to a device") << "null.json" << 2;
        QTest::newRow("link to nothing") << "nothing.json" << 2;
        QTest::newRow("link to a regular file") << "link.json" << 0;
    }

    void onlyRegularFilesAreReplaced()
    {
        QFETCH(QString, file);
        QFETCH(int, status);
        QTemporaryDir folder;
        const QDir dir(folder.path());
        // Nobody reads from this pipe. A program that simply opened it for writing would wait for
        // a reader until RunAnswers gives up and reports -1.
        QVERIFY(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.json"))), 0600) == 0);
        QVERIFY(
            QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("null.json"))));
        // The target's name is relative and there is no such file, so a program that followed the
        // link and created it would add a new name to the folder.
        QVERIFY(QFile::link(QStringLiteral("gone"), dir.filePath(QStringLiteral("nothing.json"))));
        // Left empty, so its size afterwards tells whether something was written through the link.
        QFile real(dir.filePath(QStringLiteral("real.json")));
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.close();
        QVERIFY(
            QFile::link(QStringLiteral("real.json"), dir.filePath(QStringLiteral("link.json"))));
        // Taken once everything is in place. The pipe and the link to nothing are not in it, see
        // Entries, so a regular file put in their stead would appear as an addition.
        const QStringList before = Entries(folder.path());

        const Run run = RunAnswers(
            { QStringLiteral("--variant"), QStringLiteral("74"), QStringLiteral("-o"), file },
            folder.path());
        QCOMPARE(run.status, status);
        QCOMPARE(Entries(folder.path()), before);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("pipe.json"))).isFile() == false);
        // The link has to be a link still, with its old target: the new content belongs in
        // real.json and not in a file put where the link was.
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("link.json"))).symLinkTarget(),
            dir.filePath(QStringLiteral("real.json")));
        if (status == 0) {
            QCOMPARE(run.err, QString());
            QVERIFY(real.size() > 0);
        } else {
            // The reason behind the colon is left open because it differs from row to row; the one
            // line break shows that there is a single message.
            QVERIFY2(
                run.err.startsWith(QStringLiteral("gsa-answers: cannot write '%1': ").arg(file))
                    && run.err.count(QLatin1Char('\n')) == 1,
                qPrintable(run.err));
            QCOMPARE(real.size(), 0);
        }
    }

    // Stopped halfway, the run leaves the old FILE and no temporary file.
    void signalHalfwayLeavesTheOldFile_data()
    {
        // The two signals a user or a system commonly stops a program with, from the keyboard and
        // by kill.
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }

    // Starts the program itself instead of through RunAnswers, which comes back only after the end
    // of a run and so leaves no moment to send a signal.
    void signalHalfwayLeavesTheOldFile()
    {
        QFETCH(int, signal);
        QTemporaryDir folder;
        const QDir dir(folder.path());
        QFile old(dir.filePath(QStringLiteral("s.pdf")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        // Closed, so "old" is on disk before the program starts; the same object reads the file
        // again at the end.
        old.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder.path());
        process.start(
            QStringLiteral(GSA_ANSWERS_BIN), { QStringLiteral("-o"), QStringLiteral("s.pdf") });
        // The process id used below exists from here on.
        QVERIFY(process.waitForStarted());
        // Until the temporary file has some pages in it.
        QTRY_VERIFY_WITH_TIMEOUT(Entries(folder.path()).size() == 2
                && QFileInfo(dir.filePath(Entries(folder.path()).first())).size() > 65536,
            30000);
        // By now the folder has two entries, and the one that sorts first is larger than 64 KiB.
        // The old file has three bytes, so that one is the temporary file and the signal falls in
        // the middle of writing.
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(30000));
        // Qt reports a crash for a process that a signal ended, so the program must clean up and
        // still die of the signal, which lets a calling shell see that it was stopped.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(Entries(folder.path()), QStringList { QStringLiteral("s.pdf") });
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }

    // Whatever display the environment names, even one that is not there,
    // the program draws offscreen and says nothing.
    void neverUsesADisplay()
    {
        QTemporaryDir folder;
        const Run run = RunAnswers({ QStringLiteral("--variant"), QStringLiteral("07"),
                                       QStringLiteral("-o"), QStringLiteral("s.png") },
            folder.path(), [](QProcessEnvironment& env) {
                env.insert(QStringLiteral("DISPLAY"), QStringLiteral("nowhere.invalid:93"));
                env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-93"));
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            });
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // The picture has to have its full size too, so silence alone does not pass.
        QCOMPARE(QImage(QDir(folder.path()).filePath(QStringLiteral("s.png"))).size(),
            SheetPage::kSize * 2);
    }

    // Without the faces the sheets are drawn in, a PDF would hold no text
    // and a picture boxes: the run fails and names them. Data needs none.
    void missingFacesFailTheSheets_data()
    {
        // The three sheet formats draw text and have to fail; JSON and CSV draw none and have to
        // succeed under the same settings.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::newRow("pdf") << "s.pdf" << 2;
        QTest::newRow("png") << "s.png" << 2;
        QTest::newRow("svg") << "s.svg" << 2;
        QTest::newRow("json") << "s.json" << 0;
        QTest::newRow("csv") << "s.csv" << 0;
    }

    void missingFacesFailTheSheets()
    {
        QFETCH(QString, file);
        QFETCH(int, status);
        QTemporaryDir folder;
        const QString config = QDir(folder.path()).filePath(QStringLiteral("fonts.conf"));
        QFile conf(config);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // A valid configuration that names no font folder, so fontconfig finds no faces at all,
        // whatever the machine has installed.
        conf.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
        conf.close();
        const Run run = RunAnswers(
            { QStringLiteral("--variant"), QStringLiteral("07"), QStringLiteral("-o"), file },
            folder.path(), [&](QProcessEnvironment& env) {
                // Takes the place of the system's configuration for this run alone.
                env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
            });
        QCOMPARE(run.status, status);
        // The file is there exactly when the run succeeded, so a failed run leaves no sheet
        // without text.
        QCOMPARE(QFile::exists(QDir(folder.path()).filePath(file)), status == 0);
        if (status != 0) {
            QCOMPARE(run.err,
                QStringLiteral("gsa-answers: cannot draw '%1': the sheets' fonts are not "
                               "installed: Liberation Sans or DejaVu Sans, Liberation Serif or "
                               "DejaVu Serif, Comic Neue or DejaVu Sans\n")
                    .arg(file));
        }
    }

    void badInput_data()
    {
        // Each row gives a bad command line, the file that must not come into being and a part of
        // the message. The part names the argument at fault, to show that this very check and not
        // another one refused the line.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file"); // what must not appear
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList { "--colour", "-o", "a.pdf" } << "a.pdf"
                                        << "unknown option '--colour'";
        QTest::newRow("stray argument") << QStringList { "sheets.pdf" } << "sheets.pdf"
                                        << "unexpected argument 'sheets.pdf'";
        // A single digit is refused and not read as 07.
        QTest::newRow("one digit") << QStringList { "--variant", "7", "-o", "a.pdf" } << "a.pdf"
                                   << "not '7'";
        QTest::newRow("three digits")
            << QStringList { "--variant", "100", "-o", "a.pdf" } << "a.pdf"
            << "not '100'";
        QTest::newRow("not digits") << QStringList { "--variant", "x1", "-o", "a.pdf" } << "a.pdf"
                                    << "not 'x1'";
        // The empty item between the two commas is reported as such, with nothing between the
        // quotes.
        QTest::newRow("bad list item")
            << QStringList { "--variant", "10,,12", "-o", "a.pdf" } << "a.pdf"
            << "not ''";
        QTest::newRow("range backwards")
            << QStringList { "--variant", "19-10", "-o", "a.pdf" } << "a.pdf"
            << "range '19-10' runs backwards";
        QTest::newRow("range of three")
            << QStringList { "--variant", "10-12-14", "-o", "a.pdf" } << "a.pdf"
            << "not '10-12-14'";
        // 10-19 already covers 15, so a repeat is found after ranges are spread out and not just
        // among the items as written.
        QTest::newRow("variant twice in a list")
            << QStringList { "--variant", "10-19,15", "-o", "a.pdf" } << "a.pdf"
            << "--variant names 15 twice";
        // The option comes last, so there is no argument left to be its value.
        QTest::newRow("no variant given") << QStringList { "-o", "a.pdf", "--variant" } << "a.pdf"
                                          << "--variant needs two digits";
        // No name is given, so the file to look for is the one a program with a default name might
        // have made.
        QTest::newRow("no file given") << QStringList { "-o" } << "gsa-answers.pdf"
                                       << "option -o needs a file name";
        // The short and the long form are one option, so the second counts as a repeat although it
        // is spelled differently.
        QTest::newRow("-o twice") << QStringList { "-o", "a.pdf", "--output=b.json" } << "b.json"
                                  << "option -o (--output) given twice";
        QTest::newRow("--variant twice")
            << QStringList { "--variant", "01", "-o", "a.pdf", "--variant=02" } << "a.pdf"
            << "option --variant given twice";
        QTest::newRow("double dash") << QStringList { "--", "-o", "a.pdf" } << "a.pdf"
                                     << "'--' ends no options here";
        QTest::newRow("empty argument") << QStringList { "-o", "a.pdf", "" } << "a.pdf"
                                        << "an empty argument";
        QTest::newRow("unknown extension") << QStringList { "-o", "sheets.docx" } << "sheets.docx"
                                           << "unknown extension of 'sheets.docx'";
        QTest::newRow("no extension") << QStringList { "-o", "sheets" } << "sheets"
                                      << "unknown extension of 'sheets'";
        // PNG and SVG hold a single sheet, so a run over all variants has to be narrowed down to
        // one.
        QTest::newRow("png of all") << QStringList { "-o", "a.png" } << "a.png"
                                    << "give --variant NN";
        QTest::newRow("svg of all") << QStringList { "-o", "a.svg" } << "a.svg"
                                    << "give --variant NN";
        QTest::newRow("blank json")
            << QStringList { "--blank", "-o", "a.json" } << "a.json"
            << "--blank draws task sheets: use .pdf, .png or .svg, not .json";
        QTest::newRow("blank csv") << QStringList { "--blank", "-o", "a.csv" } << "a.csv"
                                   << "not .csv";
        QTest::newRow("blank twice")
            << QStringList { "--blank", "-o", "a.pdf", "--blank" } << "a.pdf"
            << "option --blank given twice";
        // Two variants are too many for a picture too, although --variant is given.
        QTest::newRow("png of a range")
            << QStringList { "--variant", "10-11", "-o", "a.png" } << "a.png"
            << "give --variant NN";
        // The line break and the escape character come back as the visible texts \x0a and \x1b, so
        // the message stays on one line and cannot move the cursor or clear the screen.
        QTest::newRow("control characters")
            << QStringList { "-o", "a\nb\x1b[2J.docx" } << "a\nb\x1b[2J.docx"
            << "unknown extension of 'a\\x0ab\\x1b[2J.docx'";
        // Not the command line's fault: no pointer to the help.
        QTest::newRow("missing folder")
            << QStringList { "-o", "no/such/folder/a.pdf", "--variant", "00" }
            << "no/such/folder/a.pdf"
            << "cannot write 'no/such/folder/a.pdf': " + SystemReason(ENOENT);
        // The folder made by badInput has this name and an x in it. The file given here is that x,
        // which exists before the run and is left out of the last check.
        QTest::newRow("a folder") << QStringList { "-o", "folder.json" } << "folder.json/x"
                                  << "cannot write 'folder.json': it is a folder";
    }

    // The same demands for each row: status 2, one line on stderr that begins with the program's
    // name, nothing on stdout and a folder left as it was.
    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.json")));
        // Opening for writing creates the file; the temporary object closes it again at the end of
        // the statement.
        QFile(folder.filePath(QStringLiteral("folder.json/x"))).open(QIODevice::WriteOnly);
        const QDir dir(folder.path());
        const QStringList before = Entries(folder.path());
        const Run run = RunAnswers(arguments, folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("gsa-answers: ")) && run.err.contains(message),
            qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        const QString seeHelp = QStringLiteral(" (see gsa-answers --help)\n");
        // The pointer to the help belongs to mistakes on the command line. Messages that begin
        // with "cannot " come from the file system and have to go without it, so both directions
        // are checked.
        QCOMPARE(run.err.endsWith(seeHelp), !message.startsWith(QLatin1String("cannot ")));
        QVERIFY(run.err.endsWith(QLatin1Char('\n')));
        QCOMPARE(run.out, QString());
        // Also covers files under names other than the one in the row, such as the a.pdf of the
        // row where -o is given twice.
        QCOMPARE(Entries(folder.path()), before);
        if (!file.endsWith(QLatin1String("/x")))
            QVERIFY(!QFile::exists(dir.filePath(file)));
    }

    // Nothing asked for: the usage on stderr, and a failure, not a default
    // FILE that could replace one made earlier.
    void withoutFileShowsTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList {};
        QTest::newRow("only a variant") << QStringList { "--variant", "07" };
    }

    // The message is the complete usage text, taken from the function the program's own code
    // provides, so the test need not follow changes to its wording.
    void withoutFileShowsTheUsage()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const Run run = RunAnswers(arguments, folder.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, UsageText());
        QVERIFY(Entries(folder.path()).isEmpty());
    }

    // Lines that have to be understood. variants is the list of numbers joined by spaces, so "09"
    // is expected as 9 and "00" as 0.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("variants"); // empty: all
        QTest::newRow("all of them")
            << QStringList { "-o", "a.pdf" } << "a.pdf" << int(OutputFormat::Pdf) << "";
        QTest::newRow("one page") << QStringList { "--variant", "09", "-o", "a.pdf" } << "a.pdf"
                                  << int(OutputFormat::Pdf) << "9";
        // The extension counts in either case, and the name keeps the case it was given in.
        QTest::newRow("long forms") << QStringList { "--output=x.PNG", "--variant=90" } << "x.PNG"
                                    << int(OutputFormat::Png) << "90";
        QTest::newRow("svg") << QStringList { "--variant", "00", "-o", "a b.svg" } << "a b.svg"
                             << int(OutputFormat::Svg) << "0";
        QTest::newRow("json of all") << QStringList { "-o", "/tmp/x.json" } << "/tmp/x.json"
                                     << int(OutputFormat::Json) << "";
        QTest::newRow("csv") << QStringList { "-o", "t.CSV" } << "t.CSV" << int(OutputFormat::Csv)
                             << "";
        // The order of the list stays: 23 comes before 10, and 05 behind the range. 99-99 is a
        // range of one and gives 99 once.
        QTest::newRow("list and ranges in the order given")
            << QStringList { "--variant", "23,10-12,05,99-99", "-o", "a.pdf" } << "a.pdf"
            << int(OutputFormat::Pdf) << "23 10 11 12 5 99";
        // What follows -o is its value even when it begins with a dash.
        QTest::newRow("file named like an option")
            << QStringList { "-o", "-v.json" } << "-v.json" << int(OutputFormat::Json) << "";
    }

    // Calls the parser directly, without a run, so each part of the result can be looked at by
    // itself.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(int, format);
        QFETCH(QString, variants);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        // Checked first, so a line that is refused shows its message in the log.
        QCOMPARE(parsed.error, QString());
        QVERIFY(!parsed.showUsage);
        QCOMPARE(parsed.options.output, output);
        QCOMPARE(int(parsed.options.format), format);
        QStringList numbers;
        for (const int v : parsed.options.variants)
            numbers << QString::number(v);
        // An empty list stands for all variants, which is why the rows that name none expect an
        // empty text.
        QCOMPARE(numbers.join(QLatin1Char(' ')), variants);
    }
};

// Sets up the application object before the tests, which the windows, fonts and pictures used in
// them need.
QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"

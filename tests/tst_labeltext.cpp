// A caption set with SetCaption or SetShadowCaption gets exactly the size
// adjustSize() gives the same label: plain captions of several faces, texts
// and alignments, labels that are measured by their own size hints, and
// every label of the window as it starts.
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <memory>

#include "controls/LayoutFonts.h"
#include "support/WindowFixture.h"
#include "widgets/LabelText.h"
#include "window/Unit1.h"

namespace {

// Each test gives a label its text through the code under test and compares the result with what
// adjustSize() yields for a label set up the same way. MakeLabel builds these twins, so font,
// alignment and setup are equal and only the sizing path differs. The _data functions fill the
// tables, and QtTest runs the function of the same name once per row; a Setup crosses its table as
// an int and is cast back on arrival. The last test builds no twins: it runs adjustSize() on the
// labels of a real window and expects no change.
enum class Setup { Plain, WordWrap, Margin, Indent, Frame, MinimumWidth, Buddy, Selectable, Rich };

// A child label, as the window's are; and one window of its own.
std::unique_ptr<QLabel> MakeLabel(
    QWidget* parent, const QFont& font, Qt::Alignment alignment, Setup setup)
{
    // The caller owns the label even when a parent is given. It must be destroyed before that
    // parent, which would otherwise delete it a second time; the test keeps this order by
    // declaring the parent first.
    auto label = std::make_unique<QLabel>(parent);
    label->setTextFormat(setup == Setup::Rich ? Qt::RichText : Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    // A place away from the origin lets the geometry comparisons notice a label that was moved as
    // well as one that was wrongly sized.
    label->move(7, 5);
    switch (setup) {
    case Setup::Plain:
    case Setup::Rich:
        break;
    case Setup::WordWrap:
        label->setWordWrap(true);
        break;
    case Setup::Margin:
        label->setMargin(3);
        break;
    case Setup::Indent:
        label->setIndent(5);
        break;
    case Setup::Frame:
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case Setup::MinimumWidth:
        label->setMinimumWidth(150);
        break;
    case Setup::Buddy:
        // With a buddy, QLabel reads "&" in plain text as a mnemonic mark and does not draw it,
        // which changes the width. Being its own buddy saves a second widget.
        label->setBuddy(label.get());
        break;
    case Setup::Selectable:
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        break;
    }
    return label;
}

} // namespace

class TestLabelText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizedAsAdjustSize_data();
    void sizedAsAdjustSize();
    void captionSizeWithoutALabel_data();
    void captionSizeWithoutALabel();
    void windowLabelsSizedAsAdjustSize_data();
    void windowLabelsSizedAsAdjustSize();
};

void TestLabelText::sizedAsAdjustSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("window");

    const QFont promt = LayoutFont(QStringLiteral("PromtImperial"), 19, true);
    const QFont arial = LayoutFont(QStringLiteral("Arial"), 13, true);
    const QFont sans = LayoutFont(QStringLiteral("MS Sans Serif"), 11);
    const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        { "caption", QStringLiteral("Выбор номера варианта") },
        { "empty", QString() },
        { "two lines", QStringLiteral("Верхнее\nГСА") },
        { "tab", QStringLiteral("Осталось:\t3") },
        { "ampersand", QStringLiteral("A&B") },
        { "trailing spaces", QStringLiteral("Нижнее  ГСА  ") },
        { "right to left", QStringLiteral("שלום עולם") },
        { "wider than 2000", QString(300, QLatin1Char('W')) },
    };
    // Eight texts with five rows each make 40 rows, and the setups below add eight more. The 300
    // letters W pass a width of 2000 as soon as each advances 7 pixels, since 300 × 7 = 2100.
    for (const auto& t : texts) {
        QTest::addRow("%s, promt", t.name) << t.text << promt << left << int(Setup::Plain) << false;
        QTest::addRow("%s, arial", t.name) << t.text << arial << left << int(Setup::Plain) << false;
        QTest::addRow("%s, centred", t.name)
            << t.text << sans << int(Qt::AlignCenter) << int(Setup::Plain) << false;
        QTest::addRow("%s, right, bottom", t.name)
            << t.text << sans << int(Qt::AlignRight | Qt::AlignBottom) << int(Setup::Plain)
            << false;
        // Qt limits adjustSize() on a top-level widget to a share of the screen, so the long text
        // can end up with another size here than as a child.
        QTest::addRow("%s, a window", t.name)
            << t.text << arial << left << int(Setup::Plain) << true;
    }
    const struct {
        const char* name;
        Setup setup;
    } setups[] = { { "word wrap", Setup::WordWrap }, { "margin", Setup::Margin },
        { "indent", Setup::Indent }, { "frame", Setup::Frame },
        { "minimum width", Setup::MinimumWidth }, { "buddy", Setup::Buddy },
        { "selectable", Setup::Selectable }, { "rich text", Setup::Rich } };
    // The text holds "&и" so that the buddy row, where the ampersand is a mnemonic, measures
    // differently from the plain ones.
    for (const auto& s : setups)
        QTest::addRow("%s", s.name) << QStringLiteral("Количество попыток: 3 &и ещё") << arial
                                    << left << int(s.setup) << false;
}

void TestLabelText::sizedAsAdjustSize()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(int, setup);

    QFETCH(bool, window);
    QWidget parent;
    // Each call builds a fresh label, so no text or size is carried over from an earlier
    // comparison.
    const auto make = [&] {
        return MakeLabel(window ? nullptr : &parent, font, Qt::Alignment(alignment), Setup(setup));
    };
    const std::unique_ptr<QLabel> expected = make();
    expected->setText(text);
    expected->adjustSize();

    const std::unique_ptr<QLabel> single = make();
    SetCaption(single.get(), text);
    QCOMPARE(single->geometry(), expected->geometry());
    QCOMPARE(single->text(), text);

    // Shadow layers, of one font and of two fonts.
    const std::unique_ptr<QLabel> coloured = make();
    const std::unique_ptr<QLabel> white = make();
    SetShadowCaption(coloured.get(), white.get(), text);
    QCOMPARE(coloured->geometry(), expected->geometry());
    QCOMPARE(white->geometry(), expected->geometry());
    QCOMPARE(white->text(), text);

    const std::unique_ptr<QLabel> otherFont = make();
    // Size 21 occurs in no data row, so the two layers differ in font whatever the row. Each must
    // then take the size of its own font, not that of its partner.
    otherFont->setFont(LayoutFont(QStringLiteral("Arial"), 21, true));
    const std::unique_ptr<QLabel> otherExpected = make();
    otherExpected->setFont(otherFont->font());
    otherExpected->setText(text);
    otherExpected->adjustSize();
    SetShadowCaption(coloured.get(), otherFont.get(), text);
    QCOMPARE(coloured->geometry(), expected->geometry());
    QCOMPARE(otherFont->geometry(), otherExpected->geometry());
}

// The size worked out without a label is the one a label measured for it
// takes: the state labels' captions, covered and uncovered, and a caption.
void TestLabelText::captionSizeWithoutALabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    const QFont label = LayoutFont(QStringLiteral("Arial"), 13, true);
    // The trailing space in "a1 " has to count towards the width. The text goes through "%s" so
    // that it is never read as a format itself.
    for (const QString& text :
        { QStringLiteral("___"), QStringLiteral("a1 "), QStringLiteral("a10 "), QStringLiteral("●"),
            QStringLiteral("Верхнее  ГСА"), QStringLiteral("Осталось:\t3") })
        QTest::addRow("%s", qPrintable(text)) << text << label;
    QTest::addRow("another face") << QStringLiteral("a7 ")
                                  << LayoutFont(QStringLiteral("MS Sans Serif"), 11);
}

void TestLabelText::captionSizeWithoutALabel()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QLabel probe;
    probe.setFont(font);
    probe.setTextFormat(Qt::PlainText);
    // Margin and indent are fixed at zero, so the probe's size depends on font and text alone.
    probe.setMargin(0);
    probe.setIndent(0);
    probe.setText(text);
    probe.adjustSize();
    QCOMPARE(CaptionSize(font, text), probe.size());
}

// Every label of the window has the size adjustSize gives it: at start, once
// a variant is shown, and once "Go" has put up the check captions and, for a
// Moore automaton, the state labels.
void TestLabelText::windowLabelsSizedAsAdjustSize_data()
{
    QTest::addColumn<bool>("moore");
    QTest::newRow("Mealy") << false;
    QTest::newRow("Moore") << true;
}

void TestLabelText::windowLabelsSizedAsAdjustSize()
{
    QFETCH(bool, moore);
    testsupport::WindowFixture f;
    // A failed QVERIFY2 leaves only this lambda, so the later stages still run and report their
    // own labels.
    const auto check = [&](const char* stage) {
        for (QLabel* label : f.form->findChildren<QLabel*>()) {
            const QRect before = label->geometry();
            label->adjustSize();
            QVERIFY2(label->geometry() == before,
                qPrintable(
                    QStringLiteral("%1 %2 at %3")
                        .arg(label->objectName(), label->text(), QString::fromLatin1(stage))));
        }
    };
    check("start");
    // The order matters: a variant has to be on display and the automaton chosen before "Go" is
    // handled.
    f.form->SpeedButton7Click();
    check("variant shown");
    (moore ? f.form->RadioButton2 : f.form->RadioButton1)->click();
    f.form->SpeedButton8Click();
    check("after Go");
    QVERIFY(f.messages.size() == 0);
}

QTEST_MAIN(TestLabelText)
#include "tst_labeltext.moc"

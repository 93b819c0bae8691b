// The interface's language: which one each program chooses, the exam's
// texts in it, an English run with nothing Russian left and nothing
// clipped, the toolkit's own texts in Russian, and gsa-answers --check in
// both languages.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest/QTest>

#include <memory>

#include "answers/AnswersLanguage.h"
#include "controls/PaintBlock.h"
#include "controls/PaintLink.h"
#include "support/AnswerKey.h"
#include "support/Selector.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/Languages.h"
#include "window/Practice.h"
#include "window/TransitionTableWindow.h"
#include "window/Unit1.h"
#include "window/WindowLanguage.h"

using namespace testsupport;

// The tests follow the language from its choice to the texts on screen. Tables check the pure
// choices first: locale name to language, then option and locale to the language of each output.
// Later tests install the catalogues through Interface before building any widget, then drive the
// real window and scan its widget tree with RussianTexts and ClippedTexts, where an empty list
// means a pass. The last test starts the gsa-answers program as a process with its own environment
// and compares exit codes and reports.
Q_DECLARE_METATYPE(LocaleLanguage)
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

// The locale variables as a test sets them, put back when it ends.
class LocaleEnvironment {
public:
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed to let LANG alone
    // decide. All three old values are saved before the first change.
    explicit LocaleEnvironment(const QByteArray& lang)
    {
        for (const char* name : kNames)
            m_saved.push_back(qgetenv(name));
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang);
    }
    ~LocaleEnvironment()
    {
        for (int i = 0; i < 3; ++i) {
            // A null array marks a variable that was not set at all, which is not the same as one
            // set to an empty value. Such a variable is removed again instead of being put back
            // empty.
            if (m_saved[i].isNull())
                qunsetenv(kNames[i]);
            else
                qputenv(kNames[i], m_saved[i]);
        }
    }

private:
    static constexpr const char* kNames[3] = { "LC_ALL", "LC_MESSAGES", "LANG" };
    // Filled in the order of kNames, so m_saved[i] belongs to kNames[i].
    std::vector<QByteArray> m_saved;
};

// The catalogues of a language installed while it lives; the program's
// language chosen as gsa-marking chooses it.
class Interface {
public:
    explicit Interface(InterfaceLanguage language) { InstallCatalogues(language); }
    // Deleting a QTranslator also takes it out of the application, so the next row starts without
    // this language. Every translator that is a child of qApp goes, not only those this object
    // installed, so two of these must not overlap.
    ~Interface() { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

// The range is the basic Cyrillic block. It includes "ё" (U+0451), which lies outside а–я, but not
// the quotation marks « and ».
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// Every text a widget shows or tells assistive technology.
QStringList TextsOf(QWidget* widget)
{
    // The list may hold empty strings and the same text twice, for instance a label's text and its
    // accessible name. That does no harm, as the caller only searches it for Cyrillic.
    QStringList texts { widget->windowTitle(), widget->accessibleName(),
        widget->accessibleDescription(), widget->toolTip() };
    if (auto* label = qobject_cast<QLabel*>(widget))
        texts << label->text();
    if (auto* control = dynamic_cast<TPaintBlock*>(widget))
        texts << control->Caption(); // the scheme's branch captions
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        texts << button->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            // A table returns null for a header or cell that was never given an item, so both are
            // tested before their text is read.
            if (table->horizontalHeaderItem(c))
                texts << table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->item(r, c))
                    texts << table->item(r, c)->text();
            }
        }
    }
    // Only the direct accessible children are read, which reaches parts that are no widgets of
    // their own. Deeper widgets get their turn when RussianTexts visits them.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
        texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description);
        for (int i = 0; i < accessible->childCount(); ++i) {
            if (QAccessibleInterface* child = accessible->child(i))
                texts << child->text(QAccessible::Name) << child->text(QAccessible::Description);
        }
    }
    return texts;
}

// The Russian texts shown anywhere under a window, each with its widget.
QStringList RussianTexts(QWidget* root)
{
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the root itself, whose window title must be checked too.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        for (const QString& text : TextsOf(widget)) {
            // An entry reads like "RadioButton1: Автомат Мили", so a failed comparison with the
            // empty list names the widget to look at.
            if (text.contains(kCyrillic))
                found << widget->objectName() + QStringLiteral(": ") + text;
        }
    }
    return found;
}

// What the visible texts under a window lack of room: a text wider than
// its control, or a control its panel cuts off.
QStringList ClippedTexts(QWidget* root)
{
    QStringList clipped;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Visibility is judged relative to the root, so controls that are hidden at this stage are
        // not measured.
        if (!widget->isVisibleTo(root))
            continue;
        QString text;
        int room = widget->width();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapped label breaks its text into lines, so the width of the whole text says
            // nothing about clipping.
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            text = label->text();
            room = label->contentsRect().width();
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            text = radio->text();
            // The indicator and the gap after it take room from the text: a button 100 wide with
            // an indicator of 13 and a gap of 6 leaves 81. This branch must come before the one
            // for QAbstractButton, which would match a radio button as well.
            room = radio->width() - radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                - radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            // Keeps 4 pixels back for the button's edges, so a button 80 wide may hold a text of
            // up to 76.
            room = button->width() - 4;
        }
        // Widgets of other kinds never set the text and drop out here, as do buttons without a
        // caption.
        if (text.isEmpty())
            continue;
        const QString name
            = widget->objectName() + QStringLiteral(" «") + text + QStringLiteral("»");
        // A text exactly as wide as its room still passes.
        if (QFontMetrics(widget->font()).horizontalAdvance(text) > room)
            clipped << name + QStringLiteral(" is wider than its control");
        // Up to the scroll area, whose content scrolls rather than clips.
        for (QWidget* w = widget; w != root && w->parentWidget(); w = w->parentWidget()) {
            // The content of a scroll area is a child of its viewport, and the viewport is a child
            // of the area, hence the step over two parents. A missing grandparent is harmless,
            // since qobject_cast of null gives null.
            if (qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
                break;
            // The geometry is in the parent's coordinates, so it must lie within the parent's own
            // rectangle. A control at x = 60 and 50 wide does not fit a panel 100 wide, as it ends
            // at 110. Each ancestor on the way up is tested against its own parent, so one text
            // can be reported more than once.
            if (!w->parentWidget()->rect().contains(w->geometry()))
                clipped << name + QStringLiteral(" is cut off by ")
                        + w->parentWidget()->objectName();
        }
    }
    return clipped;
}

// A fixture whose form is created here in practice mode and then shown. The mode is a constructor
// argument, so the form is built by this class and placed in the fixture's own member, where the
// inherited helpers and message list serve it too.
class PracticeWindow : public WindowFixture {
public:
    PracticeWindow()
        : WindowFixture(false)
    {
        form = std::make_unique<TForm1>(nullptr, ExerciseMode::Practice);
        show();
    }
    // Dereferences the result of PracticeOf without a test, so it relies on the form being in
    // practice mode, as the constructor makes it.
    PracticeMode& mode() { return *PracticeOf(*form); }
    // Clicks line n of a frame at a point that no other widget covers. If there is none, QVERIFY
    // records the failure and returns from this helper only, while the calling test goes on.
    void clickLine(TFrame* frame, int n)
    {
        QWidget* line = frame->Link(n);
        const std::optional<QPoint> p = UncoveredPoint(line);
        QVERIFY(p);
        ClickThroughWindow(form.get(), line, *p);
    }
};

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void localeLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        // An enum can be a column type because it is declared as a metatype at the top; QFETCH
        // needs the same type to read it back.
        QTest::addColumn<LocaleLanguage>("language");
        QTest::newRow("none") << "" << LocaleLanguage::C;
        QTest::newRow("C") << "C" << LocaleLanguage::C;
        QTest::newRow("C.UTF-8") << "C.UTF-8" << LocaleLanguage::C;
        QTest::newRow("POSIX") << "POSIX" << LocaleLanguage::C;
        QTest::newRow("ru_RU.UTF-8") << "ru_RU.UTF-8" << LocaleLanguage::Russian;
        // The language part alone decides, whatever the country, encoding or modifier: ru_UA
        // counts as Russian and en_GB@euro as English.
        QTest::newRow("ru_UA") << "ru_UA" << LocaleLanguage::Russian;
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << LocaleLanguage::English;
        QTest::newRow("en_GB@euro") << "en_GB@euro" << LocaleLanguage::English;
        QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << LocaleLanguage::Other;
    }
    void localeLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(LocaleLanguage, language);
        QCOMPARE(LanguageOfLocale(locale), language);
    }

    // The window: English where the locale is English, Russian otherwise;
    // gsa-answers: Russian under ru_*, English otherwise, its sheets
    // Russian under C. --lang wins in both.
    void chosenLanguages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<LocaleLanguage>("locale");
        QTest::addColumn<InterfaceLanguage>("window");
        QTest::addColumn<InterfaceLanguage>("messages");
        QTest::addColumn<InterfaceLanguage>("sheets");
        const auto ru = InterfaceLanguage::Russian;
        const auto en = InterfaceLanguage::English;
        // The one row where the messages and the sheets of gsa-answers differ, which is why they
        // are two columns.
        QTest::newRow("C") << "" << LocaleLanguage::C << ru << en << ru;
        QTest::newRow("ru") << "" << LocaleLanguage::Russian << ru << ru << ru;
        QTest::newRow("en") << "" << LocaleLanguage::English << en << en << en;
        QTest::newRow("de") << "" << LocaleLanguage::Other << ru << en << en;
        QTest::newRow("C --lang en") << "en" << LocaleLanguage::C << en << en << en;
        QTest::newRow("en --lang ru") << "ru" << LocaleLanguage::English << ru << ru << ru;
        QTest::newRow("ru --lang en") << "en" << LocaleLanguage::Russian << en << en << en;
    }
    void chosenLanguages()
    {
        QFETCH(QString, lang);
        QFETCH(LocaleLanguage, locale);
        QFETCH(InterfaceLanguage, window);
        QFETCH(InterfaceLanguage, messages);
        QFETCH(InterfaceLanguage, sheets);
        // An empty cell stands for a run without --lang, passed on as no option rather than as a
        // language with an empty name.
        const std::optional<InterfaceLanguage> option
            = lang.isEmpty() ? std::nullopt : LanguageNamed(lang);
        QCOMPARE(WindowLanguage(option, locale), window);
        const AnswersLanguages answers = ChooseAnswersLanguages(option, locale);
        QCOMPARE(answers.messages, messages);
        QCOMPARE(answers.sheets, sheets);
    }

    void languageOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("value"); // "-" for none
        QTest::newRow("absent") << QStringList { "--practice" } << "-";
        QTest::newRow("apart") << QStringList { "--lang", "en", "--practice" } << "en";
        QTest::newRow("joined") << QStringList { "--lang=ru" } << "ru";
        // An option without its value yields an empty string, while an absent one yields nothing.
        // The table therefore marks absence with "-", since an empty cell could not tell the two
        // apart.
        QTest::newRow("no value") << QStringList { "--lang" } << "";
    }
    void languageOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, value);
        const std::optional<QString> found = LanguageOption(arguments);
        QCOMPARE(found.value_or(QStringLiteral("-")), value);
    }

    // The exam as each locale starts it: Russian under C and ru_RU, English
    // under en_US.
    void examTexts_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("mealy");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("C") << QByteArray("C") << "Разметка ГСА"
                           << "Выбор номера варианта"
                           << "Показать"
                           << "Автомат Мили"
                           << "Разметка ГСА произведена неверно";
        QTest::newRow("ru_RU.UTF-8") << QByteArray("ru_RU.UTF-8") << "Разметка ГСА"
                                     << "Выбор номера варианта"
                                     << "Показать"
                                     << "Автомат Мили"
                                     << "Разметка ГСА произведена неверно";
        QTest::newRow("en_US.UTF-8") << QByteArray("en_US.UTF-8") << "Flowchart marking"
                                     << "Choose a variant"
                                     << "Show"
                                     << "Mealy"
                                     << "The flowchart is marked wrong";
    }
    void examTexts()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, title);
        QFETCH(QString, selector);
        QFETCH(QString, show);
        QFETCH(QString, mealy);
        QFETCH(QString, wrong);
        // The order of these three objects matters. The locale is set before MessagesLocale() is
        // asked, and the catalogues are installed before the fixture builds the form whose texts
        // are compared. Destruction runs the other way round: form, catalogues, locale.
        const LocaleEnvironment environment(locale);
        const Interface language(WindowLanguage(std::nullopt, LanguageOfLocale(MessagesLocale())));
        WindowFixture f;
        QCOMPARE(f.form->windowTitle(), title);
        QCOMPARE(f.form->Label1->text(), selector);
        QCOMPARE(f.form->SpeedButton5->text(), show);
        QCOMPARE(f.form->RadioButton1->text(), mealy);
        ShowVariant(f.form.get(), 3, 7);
        QVERIFY(StartMarking(f.form.get(), true));
        // Nothing has been marked yet, so the check must fail and put up exactly one message box.
        QTest::mouseClick(f.form->SpeedButton9, Qt::LeftButton);
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text, wrong);
    }

    // A whole practice exercise in English, to the transition table window
    // and its check: no Russian in any widget's text, accessible name or
    // message box, and no text that its control or panel clips.
    void englishPracticeSpeaksEnglish()
    {
        const Interface language(InterfaceLanguage::English);
        PracticeWindow p;
        // The two scans are repeated at each stage, because showing a variant, starting the
        // marking and checking it can each bring up new texts.
        QCOMPARE(RussianTexts(p.form.get()), QStringList());
        QCOMPARE(ClippedTexts(p.form.get()), QStringList());

        ShowVariant(p.form.get(), 3, 7);
        QVERIFY(StartMarking(p.form.get(), true));
        QCOMPARE(RussianTexts(p.form.get()), QStringList());
        QCOMPARE(ClippedTexts(p.form.get()), QStringList());
        // A wrong check, then the right marking.
        p.clickLine(TheExercise().UpperFrames[3], *AnswerKey(3).others.begin());
        QTest::mouseClick(p.form->SpeedButton9, Qt::LeftButton);
        // The second click on the same line takes the wrong mark back, so that only the right
        // answers remain for the second check.
        p.clickLine(TheExercise().UpperFrames[3], *AnswerKey(3).others.begin());
        // Variants 3 and 7 were shown above, so the answers belong in upper frame 3, lower frame 7
        // and the end frame. The numbers here must follow those given to ShowVariant.
        for (int n : AnswerKey(3).answers)
            p.clickLine(TheExercise().UpperFrames[3], n);
        for (int n : AnswerKey(7).answers)
            p.clickLine(TheExercise().LowerFrames[7], n);
        p.clickLine(TheExercise().EndFrame, kEndAnswerLine);
        QTest::mouseClick(p.form->SpeedButton9, Qt::LeftButton);
        // One box for the failed check and one for the check of the right marking.
        QCOMPARE(p.messages.size(), 2);
        for (const Message& message : p.messages) {
            QVERIFY2(!message.title.contains(kCyrillic), qPrintable(message.title));
            QVERIFY2(!message.text.contains(kCyrillic), qPrintable(message.text));
        }
        QCOMPARE(RussianTexts(p.form.get()), QStringList());
        QCOMPARE(ClippedTexts(p.form.get()), QStringList());

        QToolButton* tableButton = p.mode().transitionTableButton();
        QVERIFY(tableButton);
        QTest::mouseClick(tableButton, Qt::LeftButton);
        TransitionTableWindow* table = p.mode().transitionTable();
        QVERIFY(table);
        // Both buttons are pressed before the scan, so that whatever they add to the window is
        // scanned with it.
        QTest::mouseClick(table->addButton(), Qt::LeftButton);
        QTest::mouseClick(table->checkButton(), Qt::LeftButton);
        QCOMPARE(RussianTexts(table), QStringList());
        QCOMPARE(ClippedTexts(table), QStringList());
    }

    // Under the Russian interface the toolkit's own texts are Russian, as in
    // the «Условие» editor's context menu; under the English one, English.
    void toolkitTextsFollowTheInterface_data()
    {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<QString>("undo");
        QTest::newRow("Russian") << InterfaceLanguage::Russian << "&Отменить действие";
        QTest::newRow("English") << InterfaceLanguage::English << "&Undo";
    }
    void toolkitTextsFollowTheInterface()
    {
        QFETCH(InterfaceLanguage, language);
        QFETCH(QString, undo);
        const Interface interface(language);
        QLineEdit edit;
        // The line edit hands the menu over to its caller, so the pointer has to delete it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        // An action's text may carry its shortcut after a tab, as in "&Undo\tCtrl+Z". Only the
        // part before the tab is compared, here "&Undo".
        QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), undo);
    }

    // gsa-answers --check on a faulty table and on a file it cannot read,
    // in the language the locale or --lang chooses.
    void checkInBothLanguages_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QStringList>("lang");
        QTest::addColumn<QString>("badCondition");
        QTest::addColumn<QString>("badHeader");
        const QString english
            = QStringLiteral("row 2: the condition X1&!X1 holds for no input combination");
        const QString russian
            = QStringLiteral("строка 2: условие X1&!X1 не выполняется ни при каких входах");
        // Only the beginning of the message is given, since the report is searched for it and not
        // compared as a whole.
        const QString englishHeader = QStringLiteral("row 1: the header must be");
        const QString russianHeader = QStringLiteral("строка 1: заголовок должен быть");
        QTest::newRow("C") << QByteArray("C") << QStringList() << english << englishHeader;
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << QStringList() << english
                               << englishHeader;
        QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8") << QStringList() << russian
                               << russianHeader;
        // This row passes the option as two arguments and the next one as a single joined
        // argument, so both spellings reach the real program.
        QTest::newRow("C --lang ru")
            << QByteArray("C") << QStringList { "--lang", "ru" } << russian << russianHeader;
        QTest::newRow("ru_RU --lang=en")
            << QByteArray("ru_RU.UTF-8") << QStringList { "--lang=en" } << english << englishHeader;
    }
    void checkInBothLanguages()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QStringList, lang);
        QFETCH(QString, badCondition);
        QFETCH(QString, badHeader);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto write = [&](const QString& name, const QByteArray& text) {
            // The file object closes at the end of the lambda, so the text is on disk before the
            // program is started.
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        // The header counts as row 1, so the impossible condition is reported for row 2. The
        // second file lacks the last two columns and already fails at row 1.
        write(QStringLiteral("row.csv"),
            "variant,automaton,from,to,condition,output\n37,mealy,a1,a2,X1&!X1,Y1\n");
        write(QStringLiteral("header.csv"), "variant,automaton,from,to\n37,mealy,a1,a2\n");
        const auto run = [&](const QString& name) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // These variables could override LANG in the child process. They are removed from a
            // copy of the environment, so the test's own stays as it is.
            environment.remove(QStringLiteral("LC_ALL"));
            environment.remove(QStringLiteral("LC_MESSAGES"));
            environment.remove(QStringLiteral("LANGUAGE"));
            environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(GSA_ANSWERS_BIN),
                lang + QStringList { QStringLiteral("--check"), folder.filePath(name) });
            process.waitForFinished();
            // Both streams are joined, so the comparison holds whichever of them the program
            // writes its report to.
            return std::pair { process.exitCode(),
                QString::fromUtf8(
                    process.readAllStandardOutput() + process.readAllStandardError()) };
        };
        const auto [rowStatus, rowReport] = run(QStringLiteral("row.csv"));
        // A table that was read but has a faulty row gives 1, while one whose header is not
        // accepted gives 2 below.
        QCOMPARE(rowStatus, 1);
        QVERIFY2(rowReport.contains(badCondition), qPrintable(rowReport));
        const auto [headerStatus, headerReport] = run(QStringLiteral("header.csv"));
        QCOMPARE(headerStatus, 2);
        QVERIFY2(headerReport.contains(badHeader), qPrintable(headerReport));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"

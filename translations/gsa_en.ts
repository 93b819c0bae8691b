<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Assignment</name>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>ClassCheck</name>
    <message>
        <source>cannot read &apos;%1&apos;: the folder holds no .csv file</source>
        <translation>cannot read &apos;%1&apos;: the folder holds no .csv file</translation>
    </message>
    <message>
        <source>student %1%2</source>
        <translation>student %1%2</translation>
    </message>
    <message>
        <source>, variant </source>
        <translation>, variant </translation>
    </message>
    <message>
        <source>not on the roster</source>
        <translation>not on the roster</translation>
    </message>
    <message>
        <source>no work handed in</source>
        <translation>no work handed in</translation>
    </message>
    <message>
        <source>the %1 table is of variant %2, not %3</source>
        <translation>the %1 table is of variant %2, not %3</translation>
    </message>
    <message>
        <source>no %1 table</source>
        <translation>no %1 table</translation>
    </message>
    <message>
        <source>%1: variant %2, mealy %3, moore %4, grade %5</source>
        <translation>%1: variant %2, mealy %3, moore %4, grade %5</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--variant needs two digits 00-99 or a range NN-NN, not &apos;%1&apos;</source>
        <translation>--variant needs two digits 00-99 or a range NN-NN, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--variant range &apos;%1&apos; runs backwards</source>
        <translation>--variant range &apos;%1&apos; runs backwards</translation>
    </message>
    <message>
        <source>--variant names %1%2 twice</source>
        <translation>--variant names %1%2 twice</translation>
    </message>
    <message>
        <source> (see gsa-answers --help)</source>
        <translation> (see gsa-answers --help)</translation>
    </message>
    <message>
        <source>an empty argument</source>
        <translation>an empty argument</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends no options here: give FILE with -o</source>
        <translation>&apos;--&apos; ends no options here: give FILE with -o</translation>
    </message>
    <message>
        <source>option -o (--output) given twice</source>
        <translation>option -o (--output) given twice</translation>
    </message>
    <message>
        <source>option %1 needs a file name</source>
        <translation>option %1 needs a file name</translation>
    </message>
    <message>
        <source>option --check given twice</source>
        <translation>option --check given twice</translation>
    </message>
    <message>
        <source>option --check needs a file name</source>
        <translation>option --check needs a file name</translation>
    </message>
    <message>
        <source>option --blank given twice</source>
        <translation>option --blank given twice</translation>
    </message>
    <message>
        <source>option --lang given twice</source>
        <translation>option --lang given twice</translation>
    </message>
    <message>
        <source>option --variant given twice</source>
        <translation>option --variant given twice</translation>
    </message>
    <message>
        <source>--variant needs two digits 00-99 or a list</source>
        <translation>--variant needs two digits 00-99 or a list</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--blank draws task sheets: use .pdf, .png or .svg, not .%1</source>
        <translation>--blank draws task sheets: use .pdf, .png or .svg, not .%1</translation>
    </message>
    <message>
        <source>a .%1 file holds one variant: give --variant NN</source>
        <translation>a .%1 file holds one variant: give --variant NN</translation>
    </message>
    <message>
        <source>option --graphs given twice</source>
        <translation>option --graphs given twice</translation>
    </message>
    <message>
        <source>unknown extension of &apos;%1&apos;: use .pdf, .png, .svg, .json, .csv or .dot</source>
        <translation>unknown extension of &apos;%1&apos;: use .pdf, .png, .svg, .json, .csv or .dot</translation>
    </message>
    <message>
        <source>--graphs draws the answers&apos; graphs: not with --blank</source>
        <translation>--graphs draws the answers&apos; graphs: not with --blank</translation>
    </message>
    <message>
        <source>--graphs draws pages: use .pdf, .png or .svg, not .%1</source>
        <translation>--graphs draws pages: use .pdf, .png or .svg, not .%1</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>option %1 given twice</translation>
    </message>
    <message>
        <source>option --salt needs a word</source>
        <translation>option --salt needs a word</translation>
    </message>
    <message>
        <source>option --assign needs a file name</source>
        <translation>option --assign needs a file name</translation>
    </message>
    <message>
        <source>option --roster given twice</source>
        <translation>option --roster given twice</translation>
    </message>
    <message>
        <source>option --roster needs a file name</source>
        <translation>option --roster needs a file name</translation>
    </message>
    <message>
        <source>--assign STUDENTS.csv and --salt WORD go together</source>
        <translation>--assign STUDENTS.csv and --salt WORD go together</translation>
    </message>
    <message>
        <source>--assign writes the roster: give -o ROSTER.csv and no other option</source>
        <translation>--assign writes the roster: give -o ROSTER.csv and no other option</translation>
    </message>
    <message>
        <source>--check judges tables: give no --variant, --blank or --graphs with it</source>
        <translation>--check judges tables: give no --variant, --blank or --graphs with it</translation>
    </message>
    <message>
        <source>with --check, -o names the results file: use .csv, not &apos;%1&apos;</source>
        <translation>with --check, -o names the results file: use .csv, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--roster goes with --check or --blank</source>
        <translation>--roster goes with --check or --blank</translation>
    </message>
    <message>
        <source>--blank --roster takes each student&apos;s variant from the roster: give no --variant</source>
        <translation>--blank --roster takes each student&apos;s variant from the roster: give no --variant</translation>
    </message>
    <message>
        <source>Usage: gsa-answers -o FILE [--variant LIST] [--blank] [--graphs] [--lang ru|en]
       gsa-answers --blank --roster ROSTER.csv -o FILE
       gsa-answers --check PATH... [--roster ROSTER.csv] [-o RESULTS.csv]
       gsa-answers --assign STUDENTS.csv --salt WORD -o ROSTER.csv
Writes the answer sheets of the flowchart marking exercise: for each variant
the Mealy marking, the Moore marking and the transition tables of both
automata.

  -o, --output FILE  where to write; the extension chooses the format:
                     .pdf   one A4 page per variant
                     .png   the page of one variant as a picture
                     .svg   the page of one variant as a vector drawing
                     .json  the solutions as data
                     .csv   the transition tables, one row a transition
                     .dot   both automata of each variant as Graphviz
                            digraphs (v37_mealy, v37_moore)
  --variant LIST     only these variants: two digits 00-99 each, ranges and
                     commas (10-19,23); all 100 when not given; exactly one
                     for .png and .svg
  --blank            task sheets to hand out instead: the scheme as a student
                     sees it before the marking and empty tables (.pdf,
                     .png or .svg); with --roster ROSTER.csv, one sheet
                     per student in the roster&apos;s order, of the student&apos;s
                     variant (the column variant), with the name and the
                     group (a column group) on it; a .png or .svg holds
                     a roster of one
  --graphs           after each answer sheet a page with the state graphs of
                     both automata (.pdf; a .png or .svg shows it below)
  --check FILE.csv   judge the transition tables in FILE.csv, as -o FILE.csv
                     writes them (the header variant,automaton,from,to,
                     condition,output; automaton mealy or moore; for moore
                     the output is that of from): a line per row (row N:
                     ok, or the fault), then per table right, or wrong: K
                     of M rows faulty, L transitions missing; FILE may also
                     be ;- or tab-separated, Windows-1251, with a Russian
                     header. More files or folders (every *.csv in them)
                     judge a class: each student&apos;s rows (the column
                     student, else the file&apos;s name), grouped by student,
                     then a summary line each
  --roster FILE      the class list with the columns student and variant:
                     with --check, each student hands in a Mealy and a
                     Moore table of that variant; with --blank, each
                     student&apos;s task sheet
  -o RESULTS.csv     with --check: a row per student, the roster&apos;s columns
                     then variant,mealy,moore,grade,feedback
  --assign FILE      a variant for every student of the class list FILE (a
                     header with the column student); written with -o as
                     FILE&apos;s rows and columns with the column variant added;
                     variants already there are kept
  --salt WORD        with --assign: the same list and WORD give the same
                     variants, another WORD others; no two students share
                     one while there are at most 100
  --lang LANGUAGE    ru or en: the language of the messages and the sheets
                     (by default Russian under a Russian locale, else
                     English, the sheets Russian under C and POSIX)
  -h, --help         show this help and exit
  --version          show the version and exit

Exit status: 0 when FILE is written, 2 for a bad command line or a FILE that
cannot be written, which is then left as it was. FILE is written to a
temporary file beside it and renamed when complete. With --check: 0 when
every table is right, 1 when one is wrong, missing or not understood, 2 for
a bad command line or when no file can be read.
</source>
        <translation>Usage: gsa-answers -o FILE [--variant LIST] [--blank] [--graphs] [--lang ru|en]
       gsa-answers --blank --roster ROSTER.csv -o FILE
       gsa-answers --check PATH... [--roster ROSTER.csv] [-o RESULTS.csv]
       gsa-answers --assign STUDENTS.csv --salt WORD -o ROSTER.csv
Writes the answer sheets of the flowchart marking exercise: for each variant
the Mealy marking, the Moore marking and the transition tables of both
automata.

  -o, --output FILE  where to write; the extension chooses the format:
                     .pdf   one A4 page per variant
                     .png   the page of one variant as a picture
                     .svg   the page of one variant as a vector drawing
                     .json  the solutions as data
                     .csv   the transition tables, one row a transition
                     .dot   both automata of each variant as Graphviz
                            digraphs (v37_mealy, v37_moore)
  --variant LIST     only these variants: two digits 00-99 each, ranges and
                     commas (10-19,23); all 100 when not given; exactly one
                     for .png and .svg
  --blank            task sheets to hand out instead: the scheme as a student
                     sees it before the marking and empty tables (.pdf,
                     .png or .svg); with --roster ROSTER.csv, one sheet
                     per student in the roster&apos;s order, of the student&apos;s
                     variant (the column variant), with the name and the
                     group (a column group) on it; a .png or .svg holds
                     a roster of one
  --graphs           after each answer sheet a page with the state graphs of
                     both automata (.pdf; a .png or .svg shows it below)
  --check FILE.csv   judge the transition tables in FILE.csv, as -o FILE.csv
                     writes them (the header variant,automaton,from,to,
                     condition,output; automaton mealy or moore; for moore
                     the output is that of from): a line per row (row N:
                     ok, or the fault), then per table right, or wrong: K
                     of M rows faulty, L transitions missing; FILE may also
                     be ;- or tab-separated, Windows-1251, with a Russian
                     header. More files or folders (every *.csv in them)
                     judge a class: each student&apos;s rows (the column
                     student, else the file&apos;s name), grouped by student,
                     then a summary line each
  --roster FILE      the class list with the columns student and variant:
                     with --check, each student hands in a Mealy and a
                     Moore table of that variant; with --blank, each
                     student&apos;s task sheet
  -o RESULTS.csv     with --check: a row per student, the roster&apos;s columns
                     then variant,mealy,moore,grade,feedback
  --assign FILE      a variant for every student of the class list FILE (a
                     header with the column student); written with -o as
                     FILE&apos;s rows and columns with the column variant added;
                     variants already there are kept
  --salt WORD        with --assign: the same list and WORD give the same
                     variants, another WORD others; no two students share
                     one while there are at most 100
  --lang LANGUAGE    ru or en: the language of the messages and the sheets
                     (by default Russian under a Russian locale, else
                     English, the sheets Russian under C and POSIX)
  -h, --help         show this help and exit
  --version          show the version and exit

Exit status: 0 when FILE is written, 2 for a bad command line or a FILE that
cannot be written, which is then left as it was. FILE is written to a
temporary file beside it and renamed when complete. With --check: 0 when
every table is right, 1 when one is wrong, missing or not understood, 2 for
a bad command line or when no file can be read.
</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>more than %1 fields: no table has so many</source>
        <translation>more than %1 fields: no table has so many</translation>
    </message>
    <message>
        <source>a quote opened at column %1 is not closed</source>
        <translation>a quote opened at column %1 is not closed</translation>
    </message>
    <message>
        <source>column %1: &apos;%2&apos; after a quoted field</source>
        <translation>column %1: &apos;%2&apos; after a quoted field</translation>
    </message>
    <message>
        <source>not a text file (it holds NUL bytes)</source>
        <translation>not a text file (it holds NUL bytes)</translation>
    </message>
    <message>
        <source>row %1, the header: %2</source>
        <translation>row %1, the header: %2</translation>
    </message>
</context>
<context>
    <name>GraphPage</name>
    <message>
        <source>the %1 graph of variant %2 has no layout: %3</source>
        <translation>the %1 graph of variant %2 has no layout: %3</translation>
    </message>
</context>
<context>
    <name>GsaAnswers</name>
    <message>
        <source>cannot draw &apos;%1&apos;: %2</source>
        <translation>cannot draw &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 of %2 variants</source>
        <translation>%1 of %2 variants</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>cannot write the report: %1</translation>
    </message>
    <message>
        <source>a .%1 file holds one task sheet: &apos;%2&apos; has %3 students; write a .pdf</source>
        <translation>a .%1 file holds one task sheet: &apos;%2&apos; has %3 students; write a .pdf</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>it is larger than %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>it is a named pipe, not a file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>it is a link to nothing</translation>
    </message>
    <message>
        <source>it is another user&apos;s link in a shared folder</source>
        <translation>it is another user&apos;s link in a shared folder</translation>
    </message>
    <message>
        <source>the standard input</source>
        <translation>the standard input</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>option --lang takes ru or en, not &apos;%1&apos;</source>
        <translation>option --lang takes ru or en, not &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>MarkReasons</name>
    <message>
        <source>прямоугольника </source>
        <translation>the rectangle </translation>
    </message>
    <message>
        <source>Вход конечной вершины %1 отмечается тем же символом a1, что и вход вершины после начальной.</source>
        <translation>The input of the end vertex %1 is marked with the same symbol a1 as the input of the vertex after the start.</translation>
    </message>
    <message>
        <source>Линия ведёт от начальной вершины %1 ко входу %2: вход вершины после начальной отмечается символом a1.</source>
        <translation>The line leads from the start vertex %1 to the input of %2: the input of the vertex after the start is marked with the symbol a1.</translation>
    </message>
    <message>
        <source>Линия входа фрагмента ведёт ко входу %1, а в фрагменте выше к его краю идёт линия от операторной вершины %2: вход вершины, следующей за операторной, отмечается, и отметка стоит на линии входа фрагмента.</source>
        <translation>The fragment&apos;s entry line leads to the input of %1, and in the fragment above a line from the operator vertex %2 goes to its edge: the input of a vertex that follows an operator vertex is marked, and the mark stands on the fragment&apos;s entry line.</translation>
    </message>
    <message>
        <source>Линия ведёт от операторной вершины %1 ко входу %2: вход вершины, следующей за операторной, отмечается.</source>
        <translation>The line leads from the operator vertex %1 to the input of %2: the input of a vertex that follows an operator vertex is marked.</translation>
    </message>
    <message>
        <source>Ко входу %1 сходятся несколько линий: вход получает одну отметку, на линии от предшествующей вершины основного потока.</source>
        <translation>Several lines meet at the input of %1: the input gets one mark, on the line from the preceding vertex of the main flow.</translation>
    </message>
    <message>
        <source>Линия ведёт от условной вершины %1 ко входу %2: отмечается только вход вершины, следующей за операторной, а перед %2 операторной вершины нет.</source>
        <translation>The line leads from the condition vertex %1 to the input of %2: only the input of a vertex that follows an operator vertex is marked, and no operator vertex comes before %2.</translation>
    </message>
    <message>
        <source>Линия идёт ниже слияния линий перед %1: отметка ставится выше слияния, на линии от предшествующей вершины основного потока.</source>
        <translation>The line lies below the junction of lines before %1: the mark goes above the junction, on the line from the preceding vertex of the main flow.</translation>
    </message>
    <message>
        <source>Линия возвращается от %1 назад ко входу %2: на линии возврата отметки нет, вход отмечается на линии основного потока.</source>
        <translation>The line goes back from %1 to the input of %2: a loop-back line gets no mark, the input is marked on the line of the main flow.</translation>
    </message>
    <message>
        <source>Линия уходит к краю фрагмента: вход %1 отмечается на линии входа следующего фрагмента (или конца схемы).</source>
        <translation>The line goes to the edge of the fragment: the input of %1 is marked on the entry line of the next fragment (or of the scheme&apos;s end).</translation>
    </message>
    <message>
        <source>Вход %1 получает одну отметку, сколько бы линий к нему ни шло, и она стоит на другой линии.</source>
        <translation>The input of %1 gets one mark however many lines lead to it, and it stands on another line.</translation>
    </message>
    <message>
        <source>Прямоугольник %1 фрагмента 2 проходной: он назван как условие, не выдаёт выхода и состояния автомата Мура не получает.</source>
        <translation>Fragment 2&apos;s rectangle %1 is a pass-through: it is named like a condition, gives no output and gets no Moore state.</translation>
    </message>
    <message>
        <source>Условная вершина %1 не получает состояния: в автомате Мура отмечаются операторные вершины, начальная и конечная.</source>
        <translation>The condition vertex %1 gets no state: a Moore automaton marks the operator vertices, the start and the end.</translation>
    </message>
    <message>
        <source>Начальная и конечная вершины отмечаются одним состоянием a1.</source>
        <translation>The start and end vertices are marked with one state, a1.</translation>
    </message>
    <message>
        <source>Операторная вершина %1 получает своё состояние, даже если у другой вершины та же подпись.</source>
        <translation>The operator vertex %1 gets a state of its own, even if another vertex has the same caption.</translation>
    </message>
    <message>
        <source>Рядом с этой меткой нет операторной вершины: состояние получает только операторная вершина, начальная и конечная.</source>
        <translation>No operator vertex is next to this label: only an operator vertex, the start and the end get a state.</translation>
    </message>
    <message>
        <source>Эта линия не ведёт ко входу вершины и отметки не получает.</source>
        <translation>This line leads to no vertex&apos;s input and gets no mark.</translation>
    </message>
</context>
<context>
    <name>MarkingRules</name>
    <message>
        <source>&lt;h3&gt;Автомат Мили&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Вход вершины, следующей за начальной вершиной «Y0», и вход конечной вершины «Yk» отмечаются одним символом a1.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt; Отмечается вход каждой вершины, следующей за операторной вершиной. Отметка — галочка на линии, которая ведёт ко входу этой вершины.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3.&lt;/b&gt; Разные входы получают разные символы a2, a3, … сверху вниз по схеме.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mealy automaton&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; The input of the vertex that follows the start vertex “Y0” and the input of the end vertex “Yk” are marked with one symbol, a1.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt; The input of every vertex that follows an operator vertex is marked. The mark is a tick on the line that leads to that vertex&apos;s input.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3.&lt;/b&gt; Different inputs get different symbols a2, a3, … from the top of the scheme down.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 0. Отмечены линия входа фрагмента (a1, после «Y0») и линия от «Y1» ко входу «X1» (a2); линии от условных вершин не отмечены.</source>
        <translation>Example: fragment 0. The fragment&apos;s entry line (a1, after “Y0”) and the line from “Y1” to the input of “X1” (a2) are marked; the lines from condition vertices are not.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;4.&lt;/b&gt; Вход получает одну отметку, сколько бы линий к нему ни сходилось. Она стоит на линии от предшествующей вершины основного потока, никогда на линии возврата, которая идёт снизу вверх.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;4.&lt;/b&gt; An input gets one mark however many lines meet at it. It stands on the line from the preceding vertex of the main flow, never on a loop-back line, which goes from the bottom up.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 1. Линия возврата от «Y4» ко входу «X1» не отмечена; отмечены линии после «Y0», после «Y1» и после «Y3».</source>
        <translation>Example: fragment 1. The loop-back line from “Y4” to the input of “X1” is not marked; the lines after “Y0”, after “Y1” and after “Y3” are.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;5.&lt;/b&gt; Где линии сливаются перед вершиной у входа фрагмента, отметка стоит выше слияния, на линии входа фрагмента, а не на линии ниже слияния. Операторная вершина, после которой схема уходит к краю фрагмента, отмечается на линии входа следующего фрагмента или конца схемы.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;5.&lt;/b&gt; Where lines join before a vertex at the fragment&apos;s entry, the mark stands above the junction, on the fragment&apos;s entry line, not on the line below the junction. An operator vertex after which the scheme goes to the fragment&apos;s edge is marked on the entry line of the next fragment or of the scheme&apos;s end.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 3. Отмечена линия входа фрагмента выше слияния; линия ниже слияния и линия возврата от «Y2» не отмечены.</source>
        <translation>Example: fragment 3. The fragment&apos;s entry line above the junction is marked; the line below the junction and the loop-back line from “Y2” are not.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Автомат Мура&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Начальная и конечная вершины отмечаются одним состоянием a1.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt; Каждая операторная вершина получает своё состояние a2, a3, …, даже если у двух вершин одна подпись. Условные вершины (ромбы) состояния не получают.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Moore automaton&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; The start and end vertices are marked with one state, a1.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt; Every operator vertex gets a state of its own, a2, a3, …, even if two vertices have the same caption. Condition vertices (diamonds) get no state.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 0. Операторные вершины «Y1» … «Y4» отмечены состояниями a2 … a5; у ромбов «X1» и «X2» меток нет.</source>
        <translation>Example: fragment 0. The operator vertices “Y1” … “Y4” are marked with the states a2 … a5; the diamonds “X1” and “X2” have no labels.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;3.&lt;/b&gt; Прямоугольник «X2» во фрагменте 2 назван как условие: он проходной, не выдаёт выхода и состояния не получает.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;3.&lt;/b&gt; The rectangle “X2” in fragment 2 is named like a condition: it is a pass-through, gives no output and gets no state.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 2. Операторные вершины отмечены состояниями; у прямоугольника «X2» и у ромбов меток нет.</source>
        <translation>Example: fragment 2. The operator vertices are marked with states; the rectangle “X2” and the diamonds have no labels.</translation>
    </message>
    <message>
        <source>Правила разметки</source>
        <translation>Marking rules</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a link to nothing</source>
        <translation>it is a link to nothing</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>it is another user&apos;s link in a shared folder</source>
        <translation>it is another user&apos;s link in a shared folder</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>лишних отметок — %1</source>
        <translation>extra marks: %1</translation>
    </message>
    <message>
        <source>не хватает — %1</source>
        <translation>missing: %1</translation>
    </message>
    <message>
        <source>Верхний фрагмент</source>
        <translation>Upper fragment</translation>
    </message>
    <message>
        <source>Нижний фрагмент</source>
        <translation>Lower fragment</translation>
    </message>
    <message>
        <source>Конец схемы: не хватает отметки.</source>
        <translation>End of the scheme: a mark is missing.</translation>
    </message>
    <message>
        <source>Не открыто меток состояний: %1.</source>
        <translation>State labels not uncovered: %1.</translation>
    </message>
    <message>
        <source>Открыто лишних меток: %1.</source>
        <translation>Extra labels uncovered: %1.</translation>
    </message>
    <message>
        <source>Новый вариант</source>
        <translation>New variant</translation>
    </message>
    <message>
        <source>Таблица переходов</source>
        <translation>Transition table</translation>
    </message>
    <message>
        <source>Разметка ГСА — тренировка</source>
        <translation>Flowchart marking — practice</translation>
    </message>
    <message>
        <source>Попытки исчерпаны. Правильная разметка показана на схеме.</source>
        <translation>No attempts left. The right marking is shown on the scheme.</translation>
    </message>
    <message>
        <source>Завершить тренировку?</source>
        <translation>End the practice?</translation>
    </message>
    <message>
        <source>Оранжевым — лишняя отметка, зелёным — пропущенная (правильная), красным — ваша.</source>
        <translation>Orange: an extra mark; green: a missed (right) one; red: yours.</translation>
    </message>
    <message>
        <source>Показана правильная отметка</source>
        <translation>The right mark is shown</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Разметка не изменилась с прошлой проверки.</source>
        <translation>The marking has not changed since the last check.</translation>
    </message>
    <message>
        <source>Правила разметки</source>
        <translation>Marking rules</translation>
    </message>
    <message>
        <source>Правила разметки курса с примерами (F1)</source>
        <translation>The course&apos;s marking rules with examples (F1)</translation>
    </message>
    <message>
        <source>Решено верно: %1 из %2</source>
        <translation>Solved right: %1 of %2</translation>
    </message>
    <message>
        <source>лишняя</source>
        <translation>extra</translation>
    </message>
    <message>
        <source>пропущенная</source>
        <translation>missed</translation>
    </message>
    <message>
        <source>ваша отметка</source>
        <translation>your mark</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Тот же вариант ещё раз</source>
        <translation>The same variant once more</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Не найден файл картинки &quot;%1&quot;.
Искали в папках:
%2</source>
        <translation>The picture file &quot;%1&quot; was not found.
Folders searched:
%2</translation>
    </message>
    <message>
        <source>Не удалось загрузить картинку &quot;%1&quot;: %2.</source>
        <translation>The picture &quot;%1&quot; could not be loaded: %2.</translation>
    </message>
    <message>
        <source>файл BMP повреждён: у его пикселя (%1, %2) номер цвета %3, а в таблице цветов их всего %4</source>
        <translation>the BMP file is damaged: its pixel (%1, %2) has colour number %3, but its colour table holds only %4</translation>
    </message>
    <message>
        <source>нет прав на чтение файла</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>слишком много ссылок по пути к файлу</source>
        <translation>too many links on the path to the file</translation>
    </message>
    <message>
        <source>часть пути к файлу не папка</source>
        <translation>a part of the path to the file is not a folder</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>ошибка чтения с диска</source>
        <translation>a disk read error</translation>
    </message>
    <message>
        <source>ошибка системы: %1</source>
        <translation>a system error: %1</translation>
    </message>
    <message>
        <source>это ссылка на несуществующий файл</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>это именованный канал, а не файл</source>
        <translation>it is a named pipe, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>красного цвета</source>
        <translation>of red</translation>
    </message>
    <message>
        <source>зелёного цвета</source>
        <translation>of green</translation>
    </message>
    <message>
        <source>синего цвета</source>
        <translation>of blue</translation>
    </message>
    <message>
        <source>прозрачности</source>
        <translation>of alpha</translation>
    </message>
    <message>
        <source>битовая маска %1 пуста</source>
        <translation>the bit mask %1 is empty</translation>
    </message>
    <message>
        <source>битовая маска %1 (%2) не сплошная: её биты идут не подряд</source>
        <translation>the bit mask %1 (%2) is not solid: its bits are not contiguous</translation>
    </message>
    <message>
        <source>битовая маска %1 (%2) выходит за %3 бит пикселя</source>
        <translation>the bit mask %1 (%2) reaches past the pixel&apos;s %3 bits</translation>
    </message>
    <message>
        <source>битовая маска %1 (%2) шире 8 бит</source>
        <translation>the bit mask %1 (%2) is wider than 8 bits</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>это не файл BMP (он не начинается с &quot;BM&quot;)</source>
        <translation>it is not a BMP file (it does not begin with &quot;BM&quot;)</translation>
    </message>
    <message>
        <source>файл BMP обрывается внутри заголовка</source>
        <translation>the BMP file breaks off inside its header</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён или неизвестного вида (размер заголовка %1)</source>
        <translation>the BMP header is damaged or of an unknown kind (header size %1)</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён (%1 × %2 пикселей)</source>
        <translation>the BMP header is damaged (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>в заголовке BMP %1 × %2 пикселей, больше, чем может быть у картинки</source>
        <translation>the BMP header gives %1 × %2 pixels, more than a picture can have</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён (число плоскостей %1)</source>
        <translation>the BMP header is damaged (%1 planes)</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён (бит на пиксель: %1)</source>
        <translation>the BMP header is damaged (bits per pixel: %1)</translation>
    </message>
    <message>
        <source>сжатые файлы BMP не поддерживаются (сжатие %1); сохраните картинку как BMP без сжатия</source>
        <translation>compressed BMP files are not supported (compression %1); save the picture as an uncompressed BMP</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён (таблица из %1 цветов)</source>
        <translation>the BMP header is damaged (a table of %1 colours)</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён: пиксели начинаются с байта %1, внутри заголовка, масок и таблицы цветов, которые кончаются байтом %2</source>
        <translation>the BMP header is damaged: the pixels begin at byte %1, inside the header, masks and colour table, which end at byte %2</translation>
    </message>
    <message>
        <source>файл BMP обрывается: по заголовку в нём %1 байт, а в файле %2</source>
        <translation>the BMP file breaks off: its header gives %1 bytes, the file holds %2</translation>
    </message>
    <message>
        <source>файл слишком велик для картинки фрагмента</source>
        <translation>the file is too large for a fragment&apos;s picture</translation>
    </message>
    <message>
        <source>файл BMP не читается: он повреждён</source>
        <translation>the BMP file cannot be read: it is damaged</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>row %1: the header must name the column &apos;%2&apos;, not &apos;%3&apos;</source>
        <translation>row %1: the header must name the column &apos;%2&apos;, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2: the variant &apos;%3&apos; is not two digits 00 ... 99</source>
        <translation>row %1, column %2: the variant &apos;%3&apos; is not two digits 00 ... 99</translation>
    </message>
</context>
<context>
    <name>RosterSheets</name>
    <message>
        <source>row %1: &apos;%2&apos; has no variant; give one or write the roster with --assign</source>
        <translation>row %1: &apos;%2&apos; has no variant; give one or write the roster with --assign</translation>
    </message>
    <message>
        <source>no student in the roster</source>
        <translation>no student in the roster</translation>
    </message>
</context>
<context>
    <name>Scheme</name>
    <message>
        <source>Да</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>SchemeAccessibility</name>
    <message>
        <source>Метка состояния</source>
        <translation>State label</translation>
    </message>
    <message>
        <source> — состояние </source>
        <translation> — state </translation>
    </message>
</context>
<context>
    <name>SchemeNames</name>
    <message>
        <source>Начальная вершина</source>
        <translation>Start vertex</translation>
    </message>
    <message>
        <source>Конечная вершина</source>
        <translation>End vertex</translation>
    </message>
    <message>
        <source>Операторная вершина</source>
        <translation>Operator vertex</translation>
    </message>
    <message>
        <source>Условная вершина</source>
        <translation>Condition vertex</translation>
    </message>
    <message>
        <source> или </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Линия %1:</source>
        <translation>Line %1:</translation>
    </message>
    <message>
        <source> из </source>
        <translation> from </translation>
    </message>
    <message>
        <source> в </source>
        <translation> to </translation>
    </message>
    <message>
        <source> (после </source>
        <translation> (after </translation>
    </message>
    <message>
        <source> по «Да»</source>
        <translation> on &quot;1&quot;</translation>
    </message>
    <message>
        <source> по «Нет»</source>
        <translation> on &quot;0&quot;</translation>
    </message>
    <message>
        <source>у </source>
        <translation>beside </translation>
    </message>
    <message>
        <source>прямоугольника </source>
        <translation>the rectangle </translation>
    </message>
    <message>
        <source>Прямоугольник </source>
        <translation>Rectangle </translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Верхний фрагмент %1</source>
        <translation>Upper fragment %1</translation>
    </message>
    <message>
        <source>Нижний фрагмент %1</source>
        <translation>Lower fragment %1</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Прямоугольник «X2» под ромбом X2 во фрагменте 2 нарисован как операторная вершина, но назван как условие; программа не ставит у него метку автомата Мура. Листы считают его проходным: он не выдаёт выходного сигнала, не получает состояния, и переходы идут через него к следующей вершине.</source>
        <translation>The rectangle &quot;X2&quot; below the diamond X2 in fragment 2 is drawn as an operator vertex but named as a condition; the program puts no Moore label beside it. The sheets take it as passed through: it gives no output signal, has no state, and the transitions go through it to the next vertex.</translation>
    </message>
    <message>
        <source>Вариант №</source>
        <translation>Variant </translation>
    </message>
    <message>
        <source>Автомат Мили</source>
        <translation>Mealy automaton</translation>
    </message>
    <message>
        <source>Автомат Мура</source>
        <translation>Moore automaton</translation>
    </message>
    <message>
        <source>Из</source>
        <translation>From</translation>
    </message>
    <message>
        <source>В</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Условие</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Разметка ГСА: задания</source>
        <translation>Flowchart marking: tasks</translation>
    </message>
    <message>
        <source>Разметка ГСА: ответы</source>
        <translation>Flowchart marking: answers</translation>
    </message>
    <message>
        <source>Вариант №%1%2</source>
        <translation>Variant %1%2</translation>
    </message>
    <message>
        <source>Вариант №%1: графы автоматов</source>
        <translation>Variant %1: the automata&apos;s graphs</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
</context>
<context>
    <name>SheetFaces</name>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>the sheets&apos; fonts are not installed: %1</source>
        <translation>the sheets&apos; fonts are not installed: %1</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>cannot start a PDF document</source>
        <translation>cannot start a PDF document</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>the picture could not be encoded</translation>
    </message>
    <message>
        <source>cannot start an SVG drawing</source>
        <translation>cannot start an SVG drawing</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>StateGraph</name>
    <message>
        <source>из %1 в %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source> без условия</source>
        <translation> unconditionally</translation>
    </message>
    <message>
        <source> при </source>
        <translation> when </translation>
    </message>
    <message>
        <source>, без выхода</source>
        <translation>, no output</translation>
    </message>
    <message>
        <source>, выход </source>
        <translation>, output </translation>
    </message>
</context>
<context>
    <name>StateGraphPane</name>
    <message>
        <source>Граф автомата</source>
        <translation>Automaton graph</translation>
    </message>
    <message>
        <source>переходов нет</source>
        <translation>no transitions</translation>
    </message>
    <message>
        <source>Граф не построен: </source>
        <translation>The graph could not be drawn: </translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>ends where an input X1 ... X4 should follow</source>
        <translation>ends where an input X1 ... X4 should follow</translation>
    </message>
    <message>
        <source>names &apos;%1&apos;: the inputs are X1 ... X4</source>
        <translation>names &apos;%1&apos;: the inputs are X1 ... X4</translation>
    </message>
    <message>
        <source> (a Cyrillic letter: type a Latin X)</source>
        <translation> (a Cyrillic letter: type a Latin X)</translation>
    </message>
    <message>
        <source>cannot be read at &apos;%1&apos;%2</source>
        <translation>cannot be read at &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>row %1: %2 fields, the header has %3</source>
        <translation>row %1: %2 fields, the header has %3</translation>
    </message>
    <message>
        <source>unknown variant &apos;%1&apos;: a variant is 00 ... 99</source>
        <translation>unknown variant &apos;%1&apos;: a variant is 00 ... 99</translation>
    </message>
    <message>
        <source>unknown automaton &apos;%1&apos;: it is mealy or moore</source>
        <translation>unknown automaton &apos;%1&apos;: it is mealy or moore</translation>
    </message>
    <message>
        <source>unknown output &apos;%1&apos;: an output is Y1 ... Y8, or empty for none</source>
        <translation>unknown output &apos;%1&apos;: an output is Y1 ... Y8, or empty for none</translation>
    </message>
    <message>
        <source>no rows below the header</source>
        <translation>no rows below the header</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>: right</source>
        <translation>: right</translation>
    </message>
    <message>
        <source>%1: wrong: %2 of %3 rows faulty, %4 transitions missing</source>
        <translation>%1: wrong: %2 of %3 rows faulty, %4 transitions missing</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>  states renamed to the sheet&apos;s: </source>
        <translation>  states renamed to the sheet&apos;s: </translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>columns ignored: </source>
        <translation>columns ignored: </translation>
    </message>
    <message>
        <source>the condition &apos;%1&apos; </source>
        <translation>the condition &apos;%1&apos; </translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 begins with a Cyrillic letter: type a Latin a</source>
        <translation>&apos;%1&apos; in %2 begins with a Cyrillic letter: type a Latin a</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is no state: a state is &apos;a&apos; and a number, as a1</source>
        <translation>&apos;%1&apos; in %2 is no state: a state is &apos;a&apos; and a number, as a1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; as the output: fragment 2&apos;s rectangle X2 is passed through, as on the answer sheets: it gives no output and has no state</source>
        <translation>&apos;%1&apos; as the output: fragment 2&apos;s rectangle X2 is passed through, as on the answer sheets: it gives no output and has no state</translation>
    </message>
    <message>
        <source>row %1: the header names &apos;%2&apos; twice</source>
        <translation>row %1: the header names &apos;%2&apos; twice</translation>
    </message>
    <message>
        <source>row %1: the header must be &apos;%2&apos; (in any order, or in Russian), not &apos;%3&apos;</source>
        <translation>row %1: the header must be &apos;%2&apos; (in any order, or in Russian), not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <translation>row %1, %2</translation>
    </message>
</context>
<context>
    <name>TransitionTable</name>
    <message>
        <source>Таблица переходов — автомат Мили</source>
        <translation>Transition table — Mealy automaton</translation>
    </message>
    <message>
        <source>Таблица переходов — автомат Мура</source>
        <translation>Transition table — Moore automaton</translation>
    </message>
    <message>
        <source>Таблица переходов составлена верно</source>
        <translation>The transition table is right</translation>
    </message>
    <message>
        <source>Из</source>
        <translation>From</translation>
    </message>
    <message>
        <source>В</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Условие</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Неверных строк: %1 из %2.</source>
        <translation>Faulty rows: %1 of %2.</translation>
    </message>
    <message>
        <source>строка заполнена не до конца: не выбрано состояние «%1»</source>
        <translation>row filled in only partly: no state chosen in «%1»</translation>
    </message>
    <message>
        <source>Условие: X1&amp;!X2 или X1·¬X2, «|» — или, «1» или пусто — без условия</source>
        <translation>Condition: X1&amp;!X2 or X1·¬X2, “|” is or, “1” or empty is no condition</translation>
    </message>
    <message>
        <source>Состояние, из которого идёт переход</source>
        <translation>The state the transition goes from</translation>
    </message>
    <message>
        <source>Состояние, в которое идёт переход</source>
        <translation>The state the transition goes to</translation>
    </message>
    <message>
        <source>Выходной сигнал перехода; «—» — без выхода</source>
        <translation>The transition&apos;s output signal; “—” for no output</translation>
    </message>
    <message>
        <source>Выход состояния «Из»; «—» — без выхода</source>
        <translation>The output of the “From” state; “—” for no output</translation>
    </message>
    <message>
        <source>Что нашла проверка в этой строке</source>
        <translation>What the check found in this row</translation>
    </message>
    <message>
        <source>&amp;Добавить строку</source>
        <translation>&amp;Add row</translation>
    </message>
    <message>
        <source>Новая строка под текущей (Insert)</source>
        <translation>A new row below the current one (Insert)</translation>
    </message>
    <message>
        <source>&amp;Удалить строку</source>
        <translation>&amp;Delete row</translation>
    </message>
    <message>
        <source>Удалить текущую строку (Delete)</source>
        <translation>Delete the current row (Delete)</translation>
    </message>
    <message>
        <source>&amp;Проверить</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Показать &amp;ответ</source>
        <translation>Show a&amp;nswer</translation>
    </message>
    <message>
        <source>Доступно после первой проверки</source>
        <translation>Available after the first check</translation>
    </message>
    <message>
        <source>Строка %1 заполнена не до конца.</source>
        <translation>Row %1 is not filled in completely.</translation>
    </message>
    <message>
        <source>Заполнить таблицу правильным ответом</source>
        <translation>Fill the table with the right answer</translation>
    </message>
    <message>
        <source>Показан правильный ответ; упражнение с таблицей окончено.</source>
        <translation>The right answer is shown; the table exercise is over.</translation>
    </message>
    <message>
        <source>&amp;Сохранить…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Записать таблицу в файл для преподавателя</source>
        <translation>Write the table into a file for the teacher</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>%1 — на схеме %2</source>
        <translation>%1 is %2 on the scheme</translation>
    </message>
    <message>
        <source>Состояния названы не как на схеме: %1.</source>
        <translation>The states are named otherwise than on the scheme: %1.</translation>
    </message>
    <message>
        <source>таблицы</source>
        <translation>tables</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в файл «%1»: %2.</source>
        <translation>The table could not be saved to the file «%1»: %2.</translation>
    </message>
    <message>
        <source>в нём не таблицы, сохранённые здесь; выберите другой файл</source>
        <translation>it holds no tables saved here; choose another file</translation>
    </message>
    <message>
        <source>таблица слишком велика</source>
        <translation>the table is too large</translation>
    </message>
    <message>
        <source>Таблица автомата Мили сохранена в файл «%1».</source>
        <translation>The Mealy automaton's table is saved to the file «%1».</translation>
    </message>
    <message>
        <source>Таблица автомата Мура сохранена в файл «%1».</source>
        <translation>The Moore automaton's table is saved to the file «%1».</translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>%1 → %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>«—»</source>
        <translation>none</translation>
    </message>
    <message>
        <source> (прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт выхода и не получает состояния)</source>
        <translation> (fragment 2&apos;s rectangle X2 is passed through, as on the answer sheets: it gives no output and has no state)</translation>
    </message>
    <message>
        <source>условие обрывается: после символа %1 нужен вход X1 … X4</source>
        <translation>the condition breaks off: after character %1 an input X1 ... X4 must follow</translation>
    </message>
    <message>
        <source>условие не читается: символ %1 — нет такого входа, входы X1 … X4</source>
        <translation>the condition cannot be read: character %1 is no input, the inputs are X1 ... X4</translation>
    </message>
    <message>
        <source>: это русская буква, нужна латинская X</source>
        <translation>: a Cyrillic letter, type a Latin X</translation>
    </message>
    <message>
        <source>условие не читается: символ %1 («%2»)%3</source>
        <translation>the condition cannot be read: character %1 (&apos;%2&apos;)%3</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>условие %1 не выполняется ни при каких входах</source>
        <translation>the condition %1 holds for no input combination</translation>
    </message>
    <message>
        <source>перехода %1 нет</source>
        <translation>no transition %1 exists</translation>
    </message>
    <message>
        <source>: на схеме нет состояния %1</source>
        <translation>: the scheme has no state for %1</translation>
    </message>
    <message>
        <source>, без выхода</source>
        <translation> without output</translation>
    </message>
    <message>
        <source>, выход %1</source>
        <translation> with %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>условие захватывает входы другого перехода: %1</source>
        <translation>the condition covers input combinations of another transition: %1</translation>
    </message>
    <message>
        <source>у %1 нет выхода</source>
        <translation>%1 has no output</translation>
    </message>
    <message>
        <source>у %1 выход %2</source>
        <translation>%1 outputs %2</translation>
    </message>
    <message>
        <source>без выхода</source>
        <translation>no output</translation>
    </message>
    <message>
        <source>переход верный, выход неверный: %1, а не %2</source>
        <translation>the transition is right, the output is wrong: %1, not %2</translation>
    </message>
    <message>
        <source>пересекается со строкой %1 при %2</source>
        <translation>overlaps row %1 in %2</translation>
    </message>
    <message>
        <source>Нет ни одной строки из состояния %1.</source>
        <translation>missing: the state %1 of the sheet, with all its transitions</translation>
    </message>
    <message>
        <source>Из %1 не хватает переходов при %2.</source>
        <translation>missing from %1: %2</translation>
    </message>
    <message>
        <source>переход ведёт не туда: в %1, а не в %2</source>
        <translation>the target is wrong: %1, not %2</translation>
    </message>
    <message>
        <source>условие объединяет переходы с разными выходами: %1</source>
        <translation>the condition joins transitions with different outputs: %1</translation>
    </message>
    <message>
        <source>переход неверный: %1 из %2 автомат переходит не в %3</source>
        <translation>wrong transition: %1 the automaton goes from %2 somewhere other than %3</translation>
    </message>
    <message>
        <source>условие неверное: %1 из %2 автомат переходит не в %3</source>
        <translation>wrong condition: %1 the automaton goes from %2 somewhere other than %3</translation>
    </message>
    <message>
        <source>условие объединяет переходы с разными выходами: %1 выход другой</source>
        <translation>the condition joins transitions with different outputs: %1 the output is another</translation>
    </message>
    <message>
        <source>выход неверный: у %1 выход другой</source>
        <translation>wrong output: %1 has another output</translation>
    </message>
    <message>
        <source>выход неверный: %1 выход другой</source>
        <translation>wrong output: %1 the output is another</translation>
    </message>
    <message>
        <source>условие обрывается: после «%1» нужен ещё вход, X1 … X4</source>
        <translation>the condition breaks off: after «%1» another input must follow, X1 … X4</translation>
    </message>
    <message>
        <source>Из %1 нет ни одной строки.</source>
        <translation>No row leaves %1.</translation>
    </message>
    <message>
        <source>Из %1 не описан переход %2.</source>
        <translation>From %1 no transition is given %2.</translation>
    </message>
    <message>
        <source>при любых входах</source>
        <translation>for all inputs</translation>
    </message>
    <message>
        <source>при %1</source>
        <translation>with %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Разметка ГСА</source>
        <translation>Flowchart marking</translation>
    </message>
    <message>
        <source>Осталось: </source>
        <translation>Left: </translation>
    </message>
    <message>
        <source>Верхнее ГСА</source>
        <translation>Upper chart</translation>
    </message>
    <message>
        <source>Нижнее ГСА</source>
        <translation>Lower chart</translation>
    </message>
    <message>
        <source>Выбор автомата</source>
        <translation>Automaton</translation>
    </message>
    <message>
        <source>Количество попыток:</source>
        <translation>Attempts:</translation>
    </message>
    <message>
        <source>Осталось</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Автомат Мили</source>
        <translation>Mealy automaton</translation>
    </message>
    <message>
        <source>Автомат Мура</source>
        <translation>Moore automaton</translation>
    </message>
    <message>
        <source>Выбор номера варианта</source>
        <translation>Choose a variant</translation>
    </message>
    <message>
        <source>Нижнее  ГСА</source>
        <translation>Lower chart</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Верхний фрагмент: следующий</source>
        <translation>Upper fragment: next</translation>
    </message>
    <message>
        <source>Верхний фрагмент: предыдущий</source>
        <translation>Upper fragment: previous</translation>
    </message>
    <message>
        <source>Нижний фрагмент: следующий</source>
        <translation>Lower fragment: next</translation>
    </message>
    <message>
        <source>Нижний фрагмент: предыдущий</source>
        <translation>Lower fragment: previous</translation>
    </message>
    <message>
        <source>Вариант: предыдущий</source>
        <translation>Variant: previous</translation>
    </message>
    <message>
        <source>Вариант: следующий</source>
        <translation>Variant: next</translation>
    </message>
    <message>
        <source>Верхняя цифра варианта</source>
        <translation>Upper digit of the variant</translation>
    </message>
    <message>
        <source>Нижняя цифра варианта</source>
        <translation>Lower digit of the variant</translation>
    </message>
    <message>
        <source>Проверка разметки</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Количество попыток: </source>
        <translation>Attempts: </translation>
    </message>
    <message>
        <source>Вариант №</source>
        <translation>Variant </translation>
    </message>
    <message>
        <source>Разметка ГСА произведена верно</source>
        <translation>The flowchart is marked right</translation>
    </message>
    <message>
        <source>Разметка ГСА произведена неверно</source>
        <translation>The flowchart is marked wrong</translation>
    </message>
    <message>
        <source>Автомат Мили</source>
        <comment>radio button</comment>
        <translation>Mealy</translation>
    </message>
    <message>
        <source>Автомат Мура</source>
        <comment>radio button</comment>
        <translation>Moore</translation>
    </message>
    <message>
        <source>Верхняя цифра варианта: </source>
        <translation>Upper digit of the variant: </translation>
    </message>
    <message>
        <source>Нижняя цифра варианта: </source>
        <translation>Lower digit of the variant: </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>Assignment</name>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ClassCheck</name>
    <message>
        <source>cannot read &apos;%1&apos;: the folder holds no .csv file</source>
        <translation>не удаётся прочитать «%1»: в папке нет файлов .csv</translation>
    </message>
    <message>
        <source>student %1%2</source>
        <translation>студент %1%2</translation>
    </message>
    <message>
        <source>, variant </source>
        <translation>, вариант </translation>
    </message>
    <message>
        <source>not on the roster</source>
        <translation>нет в списке группы</translation>
    </message>
    <message>
        <source>no work handed in</source>
        <translation>работа не сдана</translation>
    </message>
    <message>
        <source>the %1 table is of variant %2, not %3</source>
        <translation>таблица %1 — варианта %2, а не %3</translation>
    </message>
    <message>
        <source>no %1 table</source>
        <translation>нет таблицы %1</translation>
    </message>
    <message>
        <source>%1: variant %2, mealy %3, moore %4, grade %5</source>
        <translation>%1: вариант %2, mealy %3, moore %4, оценка %5</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--variant needs two digits 00-99 or a range NN-NN, not &apos;%1&apos;</source>
        <translation>--variant ждёт две цифры 00-99 или диапазон NN-NN, а не «%1»</translation>
    </message>
    <message>
        <source>--variant range &apos;%1&apos; runs backwards</source>
        <translation>диапазон --variant «%1» идёт в обратную сторону</translation>
    </message>
    <message>
        <source>--variant names %1%2 twice</source>
        <translation>--variant называет %1%2 дважды</translation>
    </message>
    <message>
        <source> (see gsa-answers --help)</source>
        <translation> (см. gsa-answers --help)</translation>
    </message>
    <message>
        <source>an empty argument</source>
        <translation>пустой аргумент</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends no options here: give FILE with -o</source>
        <translation>«--» здесь не завершает параметры: укажите FILE после -o</translation>
    </message>
    <message>
        <source>option -o (--output) given twice</source>
        <translation>параметр -o (--output) указан дважды</translation>
    </message>
    <message>
        <source>option %1 needs a file name</source>
        <translation>параметру %1 нужно имя файла</translation>
    </message>
    <message>
        <source>option --check given twice</source>
        <translation>параметр --check указан дважды</translation>
    </message>
    <message>
        <source>option --check needs a file name</source>
        <translation>параметру --check нужно имя файла</translation>
    </message>
    <message>
        <source>option --blank given twice</source>
        <translation>параметр --blank указан дважды</translation>
    </message>
    <message>
        <source>option --lang given twice</source>
        <translation>параметр --lang указан дважды</translation>
    </message>
    <message>
        <source>option --variant given twice</source>
        <translation>параметр --variant указан дважды</translation>
    </message>
    <message>
        <source>--variant needs two digits 00-99 or a list</source>
        <translation>--variant ждёт две цифры 00-99 или список</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>--blank draws task sheets: use .pdf, .png or .svg, not .%1</source>
        <translation>--blank рисует листы заданий: укажите .pdf, .png или .svg, а не .%1</translation>
    </message>
    <message>
        <source>a .%1 file holds one variant: give --variant NN</source>
        <translation>в файле .%1 один вариант: укажите --variant NN</translation>
    </message>
    <message>
        <source>option --graphs given twice</source>
        <translation>параметр --graphs указан дважды</translation>
    </message>
    <message>
        <source>unknown extension of &apos;%1&apos;: use .pdf, .png, .svg, .json, .csv or .dot</source>
        <translation>неизвестное расширение у «%1»: укажите .pdf, .png, .svg, .json, .csv или .dot</translation>
    </message>
    <message>
        <source>--graphs draws the answers&apos; graphs: not with --blank</source>
        <translation>--graphs рисует графы ответов: не вместе с --blank</translation>
    </message>
    <message>
        <source>--graphs draws pages: use .pdf, .png or .svg, not .%1</source>
        <translation>--graphs рисует страницы: укажите .pdf, .png или .svg, а не .%1</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>параметр %1 указан дважды</translation>
    </message>
    <message>
        <source>option --salt needs a word</source>
        <translation>параметру --salt нужно слово</translation>
    </message>
    <message>
        <source>option --assign needs a file name</source>
        <translation>параметру --assign нужно имя файла</translation>
    </message>
    <message>
        <source>option --roster given twice</source>
        <translation>параметр --roster указан дважды</translation>
    </message>
    <message>
        <source>option --roster needs a file name</source>
        <translation>параметру --roster нужно имя файла</translation>
    </message>
    <message>
        <source>--assign STUDENTS.csv and --salt WORD go together</source>
        <translation>--assign STUDENTS.csv и --salt WORD указываются вместе</translation>
    </message>
    <message>
        <source>--assign writes the roster: give -o ROSTER.csv and no other option</source>
        <translation>--assign пишет список группы: укажите -o ROSTER.csv и никаких других параметров</translation>
    </message>
    <message>
        <source>--check judges tables: give no --variant, --blank or --graphs with it</source>
        <translation>--check проверяет таблицы: не указывайте с ним --variant, --blank или --graphs</translation>
    </message>
    <message>
        <source>with --check, -o names the results file: use .csv, not &apos;%1&apos;</source>
        <translation>с --check -o называет файл результатов: укажите .csv, а не «%1»</translation>
    </message>
    <message>
        <source>--roster goes with --check or --blank</source>
        <translation>--roster указывается вместе с --check или --blank</translation>
    </message>
    <message>
        <source>--blank --roster takes each student&apos;s variant from the roster: give no --variant</source>
        <translation>--blank --roster берёт вариант каждого студента из списка: не указывайте --variant</translation>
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
        <translation>Использование: gsa-answers -o FILE [--variant LIST] [--blank] [--graphs] [--lang ru|en]
               gsa-answers --blank --roster ROSTER.csv -o FILE
               gsa-answers --check PATH... [--roster ROSTER.csv] [-o RESULTS.csv]
               gsa-answers --assign STUDENTS.csv --salt WORD -o ROSTER.csv
Пишет листы ответов упражнения по разметке ГСА: для каждого варианта
разметку для автомата Мили, разметку для автомата Мура и таблицы переходов
обоих автоматов.

  -o, --output FILE  куда писать; формат выбирается по расширению:
                     .pdf   по странице A4 на вариант
                     .png   страница одного варианта картинкой
                     .svg   страница одного варианта векторным рисунком
                     .json  решения как данные
                     .csv   таблицы переходов, по строке на переход
                     .dot   оба автомата каждого варианта орграфами Graphviz
                            (v37_mealy, v37_moore)
  --variant LIST     только эти варианты: по две цифры 00-99, диапазоны и
                     запятые (10-19,23); без него все 100; для .png и .svg
                     ровно один
  --blank            вместо ответов листы заданий для раздачи: схема, какой
                     её видит студент до разметки, и пустые таблицы (.pdf,
                     .png или .svg); с --roster ROSTER.csv по листу на
                     студента в порядке списка, его варианта (столбец
                     variant), с его именем и группой (столбец group);
                     в .png или .svg — список из одного студента
  --graphs           после каждого листа ответов страница с графами обоих
                     автоматов (.pdf; в .png и .svg они ниже листа)
  --check FILE.csv   проверить таблицы переходов в FILE.csv, записанные так,
                     как пишет их -o FILE.csv (заголовок variant,automaton,
                     from,to,condition,output; automaton — mealy или moore;
                     для moore выход — это выход from): по строке на строку
                     таблицы (строка N: верно или ошибка), затем по каждой
                     таблице: верно или неверно: неверных строк K из M,
                     не хватает переходов: L; FILE может быть и с
                     разделителем «;» или табуляцией, в Windows-1251, с
                     русским заголовком. Несколько файлов или папок (все
                     *.csv в них) проверяют группу: строки каждого студента
                     (столбец student, иначе имя файла) по студентам, затем
                     по итоговой строке на каждого
  --roster FILE      список группы со столбцами student и variant: с --check
                     каждый студент сдаёт таблицы Мили и Мура своего
                     варианта; с --blank — листы заданий студентов
  -o RESULTS.csv     с --check: по строке на студента, столбцы списка, затем
                     variant,mealy,moore,grade,feedback
  --assign FILE      вариант каждому студенту списка группы FILE (заголовок
                     со столбцом student); пишется в -o строками и столбцами
                     FILE с добавленным столбцом variant; уже выданные
                     варианты сохраняются
  --salt WORD        с --assign: тот же список и то же WORD дают те же
                     варианты, другое WORD — другие; пока студентов не
                     больше 100, ни у двух нет одного варианта
  --lang LANGUAGE    ru или en: язык сообщений и листов (по умолчанию
                     русский при русской локали, иначе английский; листы
                     при C и POSIX русские)
  -h, --help         показать эту справку и выйти
  --version          показать версию и выйти

Код выхода: 0, когда FILE записан, 2 при неверной командной строке или если
FILE не удаётся записать; тогда он остаётся прежним. FILE пишется во
временный файл рядом и переименовывается, когда готов. С --check: 0, когда
все таблицы верны, 1, когда какая-то неверна, отсутствует или непонятна,
2 при неверной командной строке или когда ни один файл не прочитан.
</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>more than %1 fields: no table has so many</source>
        <translation>больше %1 полей: столько нет ни в одной таблице</translation>
    </message>
    <message>
        <source>a quote opened at column %1 is not closed</source>
        <translation>кавычка, открытая в столбце %1, не закрыта</translation>
    </message>
    <message>
        <source>column %1: &apos;%2&apos; after a quoted field</source>
        <translation>столбец %1: «%2» после поля в кавычках</translation>
    </message>
    <message>
        <source>not a text file (it holds NUL bytes)</source>
        <translation>это не текстовый файл (в нём есть байты NUL)</translation>
    </message>
    <message>
        <source>row %1, the header: %2</source>
        <translation>строка %1, заголовок: %2</translation>
    </message>
</context>
<context>
    <name>GraphPage</name>
    <message>
        <source>the %1 graph of variant %2 has no layout: %3</source>
        <translation>граф %1 варианта %2 не размещён: %3</translation>
    </message>
</context>
<context>
    <name>GsaAnswers</name>
    <message>
        <source>cannot draw &apos;%1&apos;: %2</source>
        <translation>не удаётся нарисовать «%1»: %2</translation>
    </message>
    <message>
        <source>%1 of %2 variants</source>
        <translation>вариантов: %1 из %2</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>не удаётся записать отчёт: %1</translation>
    </message>
    <message>
        <source>a .%1 file holds one task sheet: &apos;%2&apos; has %3 students; write a .pdf</source>
        <translation>файл .%1 вмещает один лист заданий, а в «%2» студентов: %3; пишите .pdf</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>он больше %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>это ссылка в никуда</translation>
    </message>
    <message>
        <source>it is another user&apos;s link in a shared folder</source>
        <translation>это ссылка другого пользователя в общей папке</translation>
    </message>
    <message>
        <source>the standard input</source>
        <translation>стандартный ввод</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>option --lang takes ru or en, not &apos;%1&apos;</source>
        <translation>параметр --lang принимает ru или en, а не «%1»</translation>
    </message>
</context>
<context>
    <name>MarkReasons</name>
    <message>
        <source>прямоугольника </source>
        <translation>прямоугольника </translation>
    </message>
    <message>
        <source>Вход конечной вершины %1 отмечается тем же символом a1, что и вход вершины после начальной.</source>
        <translation>Вход конечной вершины %1 отмечается тем же символом a1, что и вход вершины после начальной.</translation>
    </message>
    <message>
        <source>Линия ведёт от начальной вершины %1 ко входу %2: вход вершины после начальной отмечается символом a1.</source>
        <translation>Линия ведёт от начальной вершины %1 ко входу %2: вход вершины после начальной отмечается символом a1.</translation>
    </message>
    <message>
        <source>Линия входа фрагмента ведёт ко входу %1, а в фрагменте выше к его краю идёт линия от операторной вершины %2: вход вершины, следующей за операторной, отмечается, и отметка стоит на линии входа фрагмента.</source>
        <translation>Линия входа фрагмента ведёт ко входу %1, а в фрагменте выше к его краю идёт линия от операторной вершины %2: вход вершины, следующей за операторной, отмечается, и отметка стоит на линии входа фрагмента.</translation>
    </message>
    <message>
        <source>Линия ведёт от операторной вершины %1 ко входу %2: вход вершины, следующей за операторной, отмечается.</source>
        <translation>Линия ведёт от операторной вершины %1 ко входу %2: вход вершины, следующей за операторной, отмечается.</translation>
    </message>
    <message>
        <source>Ко входу %1 сходятся несколько линий: вход получает одну отметку, на линии от предшествующей вершины основного потока.</source>
        <translation>Ко входу %1 сходятся несколько линий: вход получает одну отметку, на линии от предшествующей вершины основного потока.</translation>
    </message>
    <message>
        <source>Линия ведёт от условной вершины %1 ко входу %2: отмечается только вход вершины, следующей за операторной, а перед %2 операторной вершины нет.</source>
        <translation>Линия ведёт от условной вершины %1 ко входу %2: отмечается только вход вершины, следующей за операторной, а перед %2 операторной вершины нет.</translation>
    </message>
    <message>
        <source>Линия идёт ниже слияния линий перед %1: отметка ставится выше слияния, на линии от предшествующей вершины основного потока.</source>
        <translation>Линия идёт ниже слияния линий перед %1: отметка ставится выше слияния, на линии от предшествующей вершины основного потока.</translation>
    </message>
    <message>
        <source>Линия возвращается от %1 назад ко входу %2: на линии возврата отметки нет, вход отмечается на линии основного потока.</source>
        <translation>Линия возвращается от %1 назад ко входу %2: на линии возврата отметки нет, вход отмечается на линии основного потока.</translation>
    </message>
    <message>
        <source>Линия уходит к краю фрагмента: вход %1 отмечается на линии входа следующего фрагмента (или конца схемы).</source>
        <translation>Линия уходит к краю фрагмента: вход %1 отмечается на линии входа следующего фрагмента (или конца схемы).</translation>
    </message>
    <message>
        <source>Вход %1 получает одну отметку, сколько бы линий к нему ни шло, и она стоит на другой линии.</source>
        <translation>Вход %1 получает одну отметку, сколько бы линий к нему ни шло, и она стоит на другой линии.</translation>
    </message>
    <message>
        <source>Прямоугольник %1 фрагмента 2 проходной: он назван как условие, не выдаёт выхода и состояния автомата Мура не получает.</source>
        <translation>Прямоугольник %1 фрагмента 2 проходной: он назван как условие, не выдаёт выхода и состояния автомата Мура не получает.</translation>
    </message>
    <message>
        <source>Условная вершина %1 не получает состояния: в автомате Мура отмечаются операторные вершины, начальная и конечная.</source>
        <translation>Условная вершина %1 не получает состояния: в автомате Мура отмечаются операторные вершины, начальная и конечная.</translation>
    </message>
    <message>
        <source>Начальная и конечная вершины отмечаются одним состоянием a1.</source>
        <translation>Начальная и конечная вершины отмечаются одним состоянием a1.</translation>
    </message>
    <message>
        <source>Операторная вершина %1 получает своё состояние, даже если у другой вершины та же подпись.</source>
        <translation>Операторная вершина %1 получает своё состояние, даже если у другой вершины та же подпись.</translation>
    </message>
    <message>
        <source>Рядом с этой меткой нет операторной вершины: состояние получает только операторная вершина, начальная и конечная.</source>
        <translation>Рядом с этой меткой нет операторной вершины: состояние получает только операторная вершина, начальная и конечная.</translation>
    </message>
    <message>
        <source>Эта линия не ведёт ко входу вершины и отметки не получает.</source>
        <translation>Эта линия не ведёт ко входу вершины и отметки не получает.</translation>
    </message>
</context>
<context>
    <name>MarkingRules</name>
    <message>
        <source>&lt;h3&gt;Автомат Мили&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Вход вершины, следующей за начальной вершиной «Y0», и вход конечной вершины «Yk» отмечаются одним символом a1.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt; Отмечается вход каждой вершины, следующей за операторной вершиной. Отметка — галочка на линии, которая ведёт ко входу этой вершины.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3.&lt;/b&gt; Разные входы получают разные символы a2, a3, … сверху вниз по схеме.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Автомат Мили&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Вход вершины, следующей за начальной вершиной «Y0», и вход конечной вершины «Yk» отмечаются одним символом a1.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt; Отмечается вход каждой вершины, следующей за операторной вершиной. Отметка — галочка на линии, которая ведёт ко входу этой вершины.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3.&lt;/b&gt; Разные входы получают разные символы a2, a3, … сверху вниз по схеме.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 0. Отмечены линия входа фрагмента (a1, после «Y0») и линия от «Y1» ко входу «X1» (a2); линии от условных вершин не отмечены.</source>
        <translation>Пример: фрагмент 0. Отмечены линия входа фрагмента (a1, после «Y0») и линия от «Y1» ко входу «X1» (a2); линии от условных вершин не отмечены.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;4.&lt;/b&gt; Вход получает одну отметку, сколько бы линий к нему ни сходилось. Она стоит на линии от предшествующей вершины основного потока, никогда на линии возврата, которая идёт снизу вверх.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;4.&lt;/b&gt; Вход получает одну отметку, сколько бы линий к нему ни сходилось. Она стоит на линии от предшествующей вершины основного потока, никогда на линии возврата, которая идёт снизу вверх.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 1. Линия возврата от «Y4» ко входу «X1» не отмечена; отмечены линии после «Y0», после «Y1» и после «Y3».</source>
        <translation>Пример: фрагмент 1. Линия возврата от «Y4» ко входу «X1» не отмечена; отмечены линии после «Y0», после «Y1» и после «Y3».</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;5.&lt;/b&gt; Где линии сливаются перед вершиной у входа фрагмента, отметка стоит выше слияния, на линии входа фрагмента, а не на линии ниже слияния. Операторная вершина, после которой схема уходит к краю фрагмента, отмечается на линии входа следующего фрагмента или конца схемы.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;5.&lt;/b&gt; Где линии сливаются перед вершиной у входа фрагмента, отметка стоит выше слияния, на линии входа фрагмента, а не на линии ниже слияния. Операторная вершина, после которой схема уходит к краю фрагмента, отмечается на линии входа следующего фрагмента или конца схемы.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 3. Отмечена линия входа фрагмента выше слияния; линия ниже слияния и линия возврата от «Y2» не отмечены.</source>
        <translation>Пример: фрагмент 3. Отмечена линия входа фрагмента выше слияния; линия ниже слияния и линия возврата от «Y2» не отмечены.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Автомат Мура&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Начальная и конечная вершины отмечаются одним состоянием a1.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt; Каждая операторная вершина получает своё состояние a2, a3, …, даже если у двух вершин одна подпись. Условные вершины (ромбы) состояния не получают.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Автомат Мура&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Начальная и конечная вершины отмечаются одним состоянием a1.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt; Каждая операторная вершина получает своё состояние a2, a3, …, даже если у двух вершин одна подпись. Условные вершины (ромбы) состояния не получают.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 0. Операторные вершины «Y1» … «Y4» отмечены состояниями a2 … a5; у ромбов «X1» и «X2» меток нет.</source>
        <translation>Пример: фрагмент 0. Операторные вершины «Y1» … «Y4» отмечены состояниями a2 … a5; у ромбов «X1» и «X2» меток нет.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;3.&lt;/b&gt; Прямоугольник «X2» во фрагменте 2 назван как условие: он проходной, не выдаёт выхода и состояния не получает.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;3.&lt;/b&gt; Прямоугольник «X2» во фрагменте 2 назван как условие: он проходной, не выдаёт выхода и состояния не получает.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пример: фрагмент 2. Операторные вершины отмечены состояниями; у прямоугольника «X2» и у ромбов меток нет.</source>
        <translation>Пример: фрагмент 2. Операторные вершины отмечены состояниями; у прямоугольника «X2» и у ромбов меток нет.</translation>
    </message>
    <message>
        <source>Правила разметки</source>
        <translation>Правила разметки</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Да</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a link to nothing</source>
        <translation>это ссылка в никуда</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>он только для чтения</translation>
    </message>
    <message>
        <source>it is another user&apos;s link in a shared folder</source>
        <translation>это ссылка другого пользователя в общей папке</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>лишних отметок — %1</source>
        <translation>лишних отметок — %1</translation>
    </message>
    <message>
        <source>не хватает — %1</source>
        <translation>не хватает — %1</translation>
    </message>
    <message>
        <source>Верхний фрагмент</source>
        <translation>Верхний фрагмент</translation>
    </message>
    <message>
        <source>Нижний фрагмент</source>
        <translation>Нижний фрагмент</translation>
    </message>
    <message>
        <source>Конец схемы: не хватает отметки.</source>
        <translation>Конец схемы: не хватает отметки.</translation>
    </message>
    <message>
        <source>Не открыто меток состояний: %1.</source>
        <translation>Не открыто меток состояний: %1.</translation>
    </message>
    <message>
        <source>Открыто лишних меток: %1.</source>
        <translation>Открыто лишних меток: %1.</translation>
    </message>
    <message>
        <source>Новый вариант</source>
        <translation>Новый вариант</translation>
    </message>
    <message>
        <source>Таблица переходов</source>
        <translation>Таблица переходов</translation>
    </message>
    <message>
        <source>Разметка ГСА — тренировка</source>
        <translation>Разметка ГСА — тренировка</translation>
    </message>
    <message>
        <source>Попытки исчерпаны. Правильная разметка показана на схеме.</source>
        <translation>Попытки исчерпаны. Правильная разметка показана на схеме.</translation>
    </message>
    <message>
        <source>Завершить тренировку?</source>
        <translation>Завершить тренировку?</translation>
    </message>
    <message>
        <source>Оранжевым — лишняя отметка, зелёным — пропущенная (правильная), красным — ваша.</source>
        <translation>Оранжевым — лишняя отметка, зелёным — пропущенная (правильная), красным — ваша.</translation>
    </message>
    <message>
        <source>Показана правильная отметка</source>
        <translation>Показана правильная отметка</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Разметка не изменилась с прошлой проверки.</source>
        <translation>Разметка не изменилась с прошлой проверки.</translation>
    </message>
    <message>
        <source>Правила разметки</source>
        <translation>Правила разметки</translation>
    </message>
    <message>
        <source>Правила разметки курса с примерами (F1)</source>
        <translation>Правила разметки курса с примерами (F1)</translation>
    </message>
    <message>
        <source>Решено верно: %1 из %2</source>
        <translation>Решено верно: %1 из %2</translation>
    </message>
    <message>
        <source>лишняя</source>
        <translation>лишняя</translation>
    </message>
    <message>
        <source>пропущенная</source>
        <translation>пропущенная</translation>
    </message>
    <message>
        <source>ваша отметка</source>
        <translation>ваша отметка</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Тот же вариант ещё раз</source>
        <translation>Тот же вариант ещё раз</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Не найден файл картинки &quot;%1&quot;.
Искали в папках:
%2</source>
        <translation>Не найден файл картинки &quot;%1&quot;.
Искали в папках:
%2</translation>
    </message>
    <message>
        <source>Не удалось загрузить картинку &quot;%1&quot;: %2.</source>
        <translation>Не удалось загрузить картинку &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>файл BMP повреждён: у его пикселя (%1, %2) номер цвета %3, а в таблице цветов их всего %4</source>
        <translation>файл BMP повреждён: у его пикселя (%1, %2) номер цвета %3, а в таблице цветов их всего %4</translation>
    </message>
    <message>
        <source>нет прав на чтение файла</source>
        <translation>нет прав на чтение файла</translation>
    </message>
    <message>
        <source>слишком много ссылок по пути к файлу</source>
        <translation>слишком много ссылок по пути к файлу</translation>
    </message>
    <message>
        <source>часть пути к файлу не папка</source>
        <translation>часть пути к файлу не папка</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>ошибка чтения с диска</source>
        <translation>ошибка чтения с диска</translation>
    </message>
    <message>
        <source>ошибка системы: %1</source>
        <translation>ошибка системы: %1</translation>
    </message>
    <message>
        <source>это ссылка на несуществующий файл</source>
        <translation>это ссылка на несуществующий файл</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>это именованный канал, а не файл</source>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>красного цвета</source>
        <translation>красного цвета</translation>
    </message>
    <message>
        <source>зелёного цвета</source>
        <translation>зелёного цвета</translation>
    </message>
    <message>
        <source>синего цвета</source>
        <translation>синего цвета</translation>
    </message>
    <message>
        <source>прозрачности</source>
        <translation>прозрачности</translation>
    </message>
    <message>
        <source>битовая маска %1 пуста</source>
        <translation>битовая маска %1 пуста</translation>
    </message>
    <message>
        <source>битовая маска %1 (%2) не сплошная: её биты идут не подряд</source>
        <translation>битовая маска %1 (%2) не сплошная: её биты идут не подряд</translation>
    </message>
    <message>
        <source>битовая маска %1 (%2) выходит за %3 бит пикселя</source>
        <translation>битовая маска %1 (%2) выходит за %3 бит пикселя</translation>
    </message>
    <message>
        <source>битовая маска %1 (%2) шире 8 бит</source>
        <translation>битовая маска %1 (%2) шире 8 бит</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>это не файл BMP (он не начинается с &quot;BM&quot;)</source>
        <translation>это не файл BMP (он не начинается с &quot;BM&quot;)</translation>
    </message>
    <message>
        <source>файл BMP обрывается внутри заголовка</source>
        <translation>файл BMP обрывается внутри заголовка</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён или неизвестного вида (размер заголовка %1)</source>
        <translation>заголовок BMP повреждён или неизвестного вида (размер заголовка %1)</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён (%1 × %2 пикселей)</source>
        <translation>заголовок BMP повреждён (%1 × %2 пикселей)</translation>
    </message>
    <message>
        <source>в заголовке BMP %1 × %2 пикселей, больше, чем может быть у картинки</source>
        <translation>в заголовке BMP %1 × %2 пикселей, больше, чем может быть у картинки</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён (число плоскостей %1)</source>
        <translation>заголовок BMP повреждён (число плоскостей %1)</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён (бит на пиксель: %1)</source>
        <translation>заголовок BMP повреждён (бит на пиксель: %1)</translation>
    </message>
    <message>
        <source>сжатые файлы BMP не поддерживаются (сжатие %1); сохраните картинку как BMP без сжатия</source>
        <translation>сжатые файлы BMP не поддерживаются (сжатие %1); сохраните картинку как BMP без сжатия</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён (таблица из %1 цветов)</source>
        <translation>заголовок BMP повреждён (таблица из %1 цветов)</translation>
    </message>
    <message>
        <source>заголовок BMP повреждён: пиксели начинаются с байта %1, внутри заголовка, масок и таблицы цветов, которые кончаются байтом %2</source>
        <translation>заголовок BMP повреждён: пиксели начинаются с байта %1, внутри заголовка, масок и таблицы цветов, которые кончаются байтом %2</translation>
    </message>
    <message>
        <source>файл BMP обрывается: по заголовку в нём %1 байт, а в файле %2</source>
        <translation>файл BMP обрывается: по заголовку в нём %1 байт, а в файле %2</translation>
    </message>
    <message>
        <source>файл слишком велик для картинки фрагмента</source>
        <translation>файл слишком велик для картинки фрагмента</translation>
    </message>
    <message>
        <source>файл BMP не читается: он повреждён</source>
        <translation>файл BMP не читается: он повреждён</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>row %1: the header must name the column &apos;%2&apos;, not &apos;%3&apos;</source>
        <translation>строка %1: в заголовке должен быть столбец «%2», а не «%3»</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2: the variant &apos;%3&apos; is not two digits 00 ... 99</source>
        <translation>строка %1, столбец %2: вариант «%3» — не две цифры 00 … 99</translation>
    </message>
</context>
<context>
    <name>RosterSheets</name>
    <message>
        <source>row %1: &apos;%2&apos; has no variant; give one or write the roster with --assign</source>
        <translation>строка %1: у «%2» нет варианта; укажите его или составьте список с --assign</translation>
    </message>
    <message>
        <source>no student in the roster</source>
        <translation>в списке нет ни одного студента</translation>
    </message>
</context>
<context>
    <name>Scheme</name>
    <message>
        <source>Да</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>SchemeAccessibility</name>
    <message>
        <source>Метка состояния</source>
        <translation>Метка состояния</translation>
    </message>
    <message>
        <source> — состояние </source>
        <translation> — состояние </translation>
    </message>
</context>
<context>
    <name>SchemeNames</name>
    <message>
        <source>Начальная вершина</source>
        <translation>Начальная вершина</translation>
    </message>
    <message>
        <source>Конечная вершина</source>
        <translation>Конечная вершина</translation>
    </message>
    <message>
        <source>Операторная вершина</source>
        <translation>Операторная вершина</translation>
    </message>
    <message>
        <source>Условная вершина</source>
        <translation>Условная вершина</translation>
    </message>
    <message>
        <source> или </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Линия %1:</source>
        <translation>Линия %1:</translation>
    </message>
    <message>
        <source> из </source>
        <translation> из </translation>
    </message>
    <message>
        <source> в </source>
        <translation> в </translation>
    </message>
    <message>
        <source> (после </source>
        <translation> (после </translation>
    </message>
    <message>
        <source> по «Да»</source>
        <translation> по «Да»</translation>
    </message>
    <message>
        <source> по «Нет»</source>
        <translation> по «Нет»</translation>
    </message>
    <message>
        <source>у </source>
        <translation>у </translation>
    </message>
    <message>
        <source>прямоугольника </source>
        <translation>прямоугольника </translation>
    </message>
    <message>
        <source>Прямоугольник </source>
        <translation>Прямоугольник </translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Верхний фрагмент %1</source>
        <translation>Верхний фрагмент %1</translation>
    </message>
    <message>
        <source>Нижний фрагмент %1</source>
        <translation>Нижний фрагмент %1</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>Конец</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Прямоугольник «X2» под ромбом X2 во фрагменте 2 нарисован как операторная вершина, но назван как условие; программа не ставит у него метку автомата Мура. Листы считают его проходным: он не выдаёт выходного сигнала, не получает состояния, и переходы идут через него к следующей вершине.</source>
        <translation>Прямоугольник «X2» под ромбом X2 во фрагменте 2 нарисован как операторная вершина, но назван как условие; программа не ставит у него метку автомата Мура. Листы считают его проходным: он не выдаёт выходного сигнала, не получает состояния, и переходы идут через него к следующей вершине.</translation>
    </message>
    <message>
        <source>Вариант №</source>
        <translation>Вариант №</translation>
    </message>
    <message>
        <source>Автомат Мили</source>
        <translation>Автомат Мили</translation>
    </message>
    <message>
        <source>Автомат Мура</source>
        <translation>Автомат Мура</translation>
    </message>
    <message>
        <source>Из</source>
        <translation>Из</translation>
    </message>
    <message>
        <source>В</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Условие</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Разметка ГСА: задания</source>
        <translation>Разметка ГСА: задания</translation>
    </message>
    <message>
        <source>Разметка ГСА: ответы</source>
        <translation>Разметка ГСА: ответы</translation>
    </message>
    <message>
        <source>Вариант №%1%2</source>
        <translation>Вариант №%1%2</translation>
    </message>
    <message>
        <source>Вариант №%1: графы автоматов</source>
        <translation>Вариант №%1: графы автоматов</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Студент:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Дата:</translation>
    </message>
</context>
<context>
    <name>SheetFaces</name>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>the sheets&apos; fonts are not installed: %1</source>
        <translation>шрифты листов не установлены: %1</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>cannot start a PDF document</source>
        <translation>не удаётся начать документ PDF</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>не удалось закодировать картинку</translation>
    </message>
    <message>
        <source>cannot start an SVG drawing</source>
        <translation>не удаётся начать рисунок SVG</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>StateGraph</name>
    <message>
        <source>из %1 в %2</source>
        <translation>из %1 в %2</translation>
    </message>
    <message>
        <source> без условия</source>
        <translation> без условия</translation>
    </message>
    <message>
        <source> при </source>
        <translation> при </translation>
    </message>
    <message>
        <source>, без выхода</source>
        <translation>, без выхода</translation>
    </message>
    <message>
        <source>, выход </source>
        <translation>, выход </translation>
    </message>
</context>
<context>
    <name>StateGraphPane</name>
    <message>
        <source>Граф автомата</source>
        <translation>Граф автомата</translation>
    </message>
    <message>
        <source>переходов нет</source>
        <translation>переходов нет</translation>
    </message>
    <message>
        <source>Граф не построен: </source>
        <translation>Граф не построен: </translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>ends where an input X1 ... X4 should follow</source>
        <translation>обрывается там, где нужен вход X1 … X4</translation>
    </message>
    <message>
        <source>names &apos;%1&apos;: the inputs are X1 ... X4</source>
        <translation>называет «%1»: входы — X1 … X4</translation>
    </message>
    <message>
        <source> (a Cyrillic letter: type a Latin X)</source>
        <translation> (это русская буква: нужна латинская X)</translation>
    </message>
    <message>
        <source>cannot be read at &apos;%1&apos;%2</source>
        <translation>не читается на «%1»%2</translation>
    </message>
    <message>
        <source>row %1: %2 fields, the header has %3</source>
        <translation>строка %1: полей %2, а в заголовке %3</translation>
    </message>
    <message>
        <source>unknown variant &apos;%1&apos;: a variant is 00 ... 99</source>
        <translation>неизвестный вариант «%1»: вариант — это 00 … 99</translation>
    </message>
    <message>
        <source>unknown automaton &apos;%1&apos;: it is mealy or moore</source>
        <translation>неизвестный автомат «%1»: это mealy или moore</translation>
    </message>
    <message>
        <source>unknown output &apos;%1&apos;: an output is Y1 ... Y8, or empty for none</source>
        <translation>неизвестный выход «%1»: выход — это Y1 … Y8 или пусто, если выхода нет</translation>
    </message>
    <message>
        <source>no rows below the header</source>
        <translation>под заголовком нет строк</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>: right</source>
        <translation>: верно</translation>
    </message>
    <message>
        <source>%1: wrong: %2 of %3 rows faulty, %4 transitions missing</source>
        <translation>%1: неверно: неверных строк %2 из %3, не хватает переходов: %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 — это %2</translation>
    </message>
    <message>
        <source>  states renamed to the sheet&apos;s: </source>
        <translation>  состояния названы как на листе: </translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>columns ignored: </source>
        <translation>столбцы пропущены: </translation>
    </message>
    <message>
        <source>the condition &apos;%1&apos; </source>
        <translation>условие «%1» </translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 begins with a Cyrillic letter: type a Latin a</source>
        <translation>«%1» в столбце %2 начинается с русской буквы: нужна латинская a</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is no state: a state is &apos;a&apos; and a number, as a1</source>
        <translation>«%1» в столбце %2 — не состояние: состояние — это «a» и номер, как a1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; as the output: fragment 2&apos;s rectangle X2 is passed through, as on the answer sheets: it gives no output and has no state</source>
        <translation>«%1» как выход: прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт выхода и не получает состояния</translation>
    </message>
    <message>
        <source>row %1: the header names &apos;%2&apos; twice</source>
        <translation>строка %1: в заголовке дважды «%2»</translation>
    </message>
    <message>
        <source>row %1: the header must be &apos;%2&apos; (in any order, or in Russian), not &apos;%3&apos;</source>
        <translation>строка %1: заголовок должен быть «%2» (в любом порядке или по-русски), а не «%3»</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <translation>строка %1, %2</translation>
    </message>
</context>
<context>
    <name>TransitionTable</name>
    <message>
        <source>Таблица переходов — автомат Мили</source>
        <translation>Таблица переходов — автомат Мили</translation>
    </message>
    <message>
        <source>Таблица переходов — автомат Мура</source>
        <translation>Таблица переходов — автомат Мура</translation>
    </message>
    <message>
        <source>Таблица переходов составлена верно</source>
        <translation>Таблица переходов составлена верно</translation>
    </message>
    <message>
        <source>Из</source>
        <translation>Из</translation>
    </message>
    <message>
        <source>В</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Условие</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Неверных строк: %1 из %2.</source>
        <translation>Неверных строк: %1 из %2.</translation>
    </message>
    <message>
        <source>строка заполнена не до конца: не выбрано состояние «%1»</source>
        <translation>строка заполнена не до конца: не выбрано состояние «%1»</translation>
    </message>
    <message>
        <source>Условие: X1&amp;!X2 или X1·¬X2, «|» — или, «1» или пусто — без условия</source>
        <translation>Условие: X1&amp;!X2 или X1·¬X2, «|» — или, «1» или пусто — без условия</translation>
    </message>
    <message>
        <source>Состояние, из которого идёт переход</source>
        <translation>Состояние, из которого идёт переход</translation>
    </message>
    <message>
        <source>Состояние, в которое идёт переход</source>
        <translation>Состояние, в которое идёт переход</translation>
    </message>
    <message>
        <source>Выходной сигнал перехода; «—» — без выхода</source>
        <translation>Выходной сигнал перехода; «—» — без выхода</translation>
    </message>
    <message>
        <source>Выход состояния «Из»; «—» — без выхода</source>
        <translation>Выход состояния «Из»; «—» — без выхода</translation>
    </message>
    <message>
        <source>Что нашла проверка в этой строке</source>
        <translation>Что нашла проверка в этой строке</translation>
    </message>
    <message>
        <source>&amp;Добавить строку</source>
        <translation>&amp;Добавить строку</translation>
    </message>
    <message>
        <source>Новая строка под текущей (Insert)</source>
        <translation>Новая строка под текущей (Insert)</translation>
    </message>
    <message>
        <source>&amp;Удалить строку</source>
        <translation>&amp;Удалить строку</translation>
    </message>
    <message>
        <source>Удалить текущую строку (Delete)</source>
        <translation>Удалить текущую строку (Delete)</translation>
    </message>
    <message>
        <source>&amp;Проверить</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>Показать &amp;ответ</source>
        <translation>Показать &amp;ответ</translation>
    </message>
    <message>
        <source>Доступно после первой проверки</source>
        <translation>Доступно после первой проверки</translation>
    </message>
    <message>
        <source>Строка %1 заполнена не до конца.</source>
        <translation>Строка %1 заполнена не до конца.</translation>
    </message>
    <message>
        <source>Заполнить таблицу правильным ответом</source>
        <translation>Заполнить таблицу правильным ответом</translation>
    </message>
    <message>
        <source>Показан правильный ответ; упражнение с таблицей окончено.</source>
        <translation>Показан правильный ответ; упражнение с таблицей окончено.</translation>
    </message>
    <message>
        <source>&amp;Сохранить…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <source>Записать таблицу в файл для преподавателя</source>
        <translation>Записать таблицу в файл для преподавателя</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Студент:</translation>
    </message>
    <message>
        <source>%1 — на схеме %2</source>
        <translation>%1 — на схеме %2</translation>
    </message>
    <message>
        <source>Состояния названы не как на схеме: %1.</source>
        <translation>Состояния названы не как на схеме: %1.</translation>
    </message>
    <message>
        <source>таблицы</source>
        <translation>таблицы</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Сохранить таблицу</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>Таблицы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в файл «%1»: %2.</source>
        <translation>Не удалось сохранить таблицу в файл «%1»: %2.</translation>
    </message>
    <message>
        <source>в нём не таблицы, сохранённые здесь; выберите другой файл</source>
        <translation>в нём не таблицы, сохранённые здесь; выберите другой файл</translation>
    </message>
    <message>
        <source>таблица слишком велика</source>
        <translation>таблица слишком велика</translation>
    </message>
    <message>
        <source>Таблица автомата Мили сохранена в файл «%1».</source>
        <translation>Таблица автомата Мили сохранена в файл «%1».</translation>
    </message>
    <message>
        <source>Таблица автомата Мура сохранена в файл «%1».</source>
        <translation>Таблица автомата Мура сохранена в файл «%1».</translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>«—»</source>
        <translation>«—»</translation>
    </message>
    <message>
        <source> (прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт выхода и не получает состояния)</source>
        <translation> (прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт выхода и не получает состояния)</translation>
    </message>
    <message>
        <source>условие обрывается: после символа %1 нужен вход X1 … X4</source>
        <translation>условие обрывается: после символа %1 нужен вход X1 … X4</translation>
    </message>
    <message>
        <source>условие не читается: символ %1 — нет такого входа, входы X1 … X4</source>
        <translation>условие не читается: символ %1 — нет такого входа, входы X1 … X4</translation>
    </message>
    <message>
        <source>: это русская буква, нужна латинская X</source>
        <translation>: это русская буква, нужна латинская X</translation>
    </message>
    <message>
        <source>условие не читается: символ %1 («%2»)%3</source>
        <translation>условие не читается: символ %1 («%2»)%3</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>верно</translation>
    </message>
    <message>
        <source>условие %1 не выполняется ни при каких входах</source>
        <translation>условие %1 не выполняется ни при каких входах</translation>
    </message>
    <message>
        <source>перехода %1 нет</source>
        <translation>перехода %1 нет</translation>
    </message>
    <message>
        <source>: на схеме нет состояния %1</source>
        <translation>: на схеме нет состояния %1</translation>
    </message>
    <message>
        <source>, без выхода</source>
        <translation>, без выхода</translation>
    </message>
    <message>
        <source>, выход %1</source>
        <translation>, выход %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>условие захватывает входы другого перехода: %1</source>
        <translation>условие захватывает входы другого перехода: %1</translation>
    </message>
    <message>
        <source>у %1 нет выхода</source>
        <translation>у %1 нет выхода</translation>
    </message>
    <message>
        <source>у %1 выход %2</source>
        <translation>у %1 выход %2</translation>
    </message>
    <message>
        <source>без выхода</source>
        <translation>без выхода</translation>
    </message>
    <message>
        <source>переход верный, выход неверный: %1, а не %2</source>
        <translation>переход верный, выход неверный: %1, а не %2</translation>
    </message>
    <message>
        <source>пересекается со строкой %1 при %2</source>
        <translation>пересекается со строкой %1 при %2</translation>
    </message>
    <message>
        <source>Нет ни одной строки из состояния %1.</source>
        <translation>Нет ни одной строки из состояния %1.</translation>
    </message>
    <message>
        <source>Из %1 не хватает переходов при %2.</source>
        <translation>Из %1 не хватает переходов при %2.</translation>
    </message>
    <message>
        <source>переход ведёт не туда: в %1, а не в %2</source>
        <translation>переход ведёт не туда: в %1, а не в %2</translation>
    </message>
    <message>
        <source>условие объединяет переходы с разными выходами: %1</source>
        <translation>условие объединяет переходы с разными выходами: %1</translation>
    </message>
    <message>
        <source>переход неверный: %1 из %2 автомат переходит не в %3</source>
        <translation>переход неверный: %1 из %2 автомат переходит не в %3</translation>
    </message>
    <message>
        <source>условие неверное: %1 из %2 автомат переходит не в %3</source>
        <translation>условие неверное: %1 из %2 автомат переходит не в %3</translation>
    </message>
    <message>
        <source>условие объединяет переходы с разными выходами: %1 выход другой</source>
        <translation>условие объединяет переходы с разными выходами: %1 выход другой</translation>
    </message>
    <message>
        <source>выход неверный: у %1 выход другой</source>
        <translation>выход неверный: у %1 выход другой</translation>
    </message>
    <message>
        <source>выход неверный: %1 выход другой</source>
        <translation>выход неверный: %1 выход другой</translation>
    </message>
    <message>
        <source>условие обрывается: после «%1» нужен ещё вход, X1 … X4</source>
        <translation>условие обрывается: после «%1» нужен ещё вход, X1 … X4</translation>
    </message>
    <message>
        <source>Из %1 нет ни одной строки.</source>
        <translation>Из %1 нет ни одной строки.</translation>
    </message>
    <message>
        <source>Из %1 не описан переход %2.</source>
        <translation>Из %1 не описан переход %2.</translation>
    </message>
    <message>
        <source>при любых входах</source>
        <translation>при любых входах</translation>
    </message>
    <message>
        <source>при %1</source>
        <translation>при %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Разметка ГСА</source>
        <translation>Разметка ГСА</translation>
    </message>
    <message>
        <source>Осталось: </source>
        <translation>Осталось: </translation>
    </message>
    <message>
        <source>Верхнее ГСА</source>
        <translation>Верхнее ГСА</translation>
    </message>
    <message>
        <source>Нижнее ГСА</source>
        <translation>Нижнее ГСА</translation>
    </message>
    <message>
        <source>Выбор автомата</source>
        <translation>Выбор автомата</translation>
    </message>
    <message>
        <source>Количество попыток:</source>
        <translation>Количество попыток:</translation>
    </message>
    <message>
        <source>Осталось</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Автомат Мили</source>
        <translation>Автомат Мили</translation>
    </message>
    <message>
        <source>Автомат Мура</source>
        <translation>Автомат Мура</translation>
    </message>
    <message>
        <source>Выбор номера варианта</source>
        <translation>Выбор номера варианта</translation>
    </message>
    <message>
        <source>Нижнее  ГСА</source>
        <translation>Нижнее  ГСА</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Верхний фрагмент: следующий</source>
        <translation>Верхний фрагмент: следующий</translation>
    </message>
    <message>
        <source>Верхний фрагмент: предыдущий</source>
        <translation>Верхний фрагмент: предыдущий</translation>
    </message>
    <message>
        <source>Нижний фрагмент: следующий</source>
        <translation>Нижний фрагмент: следующий</translation>
    </message>
    <message>
        <source>Нижний фрагмент: предыдущий</source>
        <translation>Нижний фрагмент: предыдущий</translation>
    </message>
    <message>
        <source>Вариант: предыдущий</source>
        <translation>Вариант: предыдущий</translation>
    </message>
    <message>
        <source>Вариант: следующий</source>
        <translation>Вариант: следующий</translation>
    </message>
    <message>
        <source>Верхняя цифра варианта</source>
        <translation>Верхняя цифра варианта</translation>
    </message>
    <message>
        <source>Нижняя цифра варианта</source>
        <translation>Нижняя цифра варианта</translation>
    </message>
    <message>
        <source>Проверка разметки</source>
        <translation>Проверка разметки</translation>
    </message>
    <message>
        <source>Количество попыток: </source>
        <translation>Количество попыток: </translation>
    </message>
    <message>
        <source>Вариант №</source>
        <translation>Вариант №</translation>
    </message>
    <message>
        <source>Разметка ГСА произведена верно</source>
        <translation>Разметка ГСА произведена верно</translation>
    </message>
    <message>
        <source>Разметка ГСА произведена неверно</source>
        <translation>Разметка ГСА произведена неверно</translation>
    </message>
    <message>
        <source>Автомат Мили</source>
        <comment>radio button</comment>
        <translation>Автомат Мили</translation>
    </message>
    <message>
        <source>Автомат Мура</source>
        <comment>radio button</comment>
        <translation>Автомат Мура</translation>
    </message>
    <message>
        <source>Верхняя цифра варианта: </source>
        <translation>Верхняя цифра варианта: </translation>
    </message>
    <message>
        <source>Нижняя цифра варианта: </source>
        <translation>Нижняя цифра варианта: </translation>
    </message>
</context>
</TS>

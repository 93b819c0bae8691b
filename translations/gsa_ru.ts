<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>Languages</name>
    <message>
        <source>option --lang takes ru or en, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

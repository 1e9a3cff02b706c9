<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Outcome</name>
    <message numerus="yes">
        <source>%n piece(s) still at home</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n piece still at home</numerusform>
            <numerusform>%n pieces still at home</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n move left</numerusform>
            <numerusform>%n moves left</numerusform>
        </translation>
    </message>
</context>
</TS>

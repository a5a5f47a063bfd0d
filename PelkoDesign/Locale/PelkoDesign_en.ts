<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>PelkoDesign</name>
    <message>
        <source>%@, scale %@ to %@</source>
        <translation>%@, scale %@ to %@</translation>
    </message>
    <message>
        <source>%@, even pace %@</source>
        <translation>%@, even pace %@</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>about %@</source>
        <translation>about %@</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>Updated %@</translation>
    </message>
    <message>
        <source>Checked %@</source>
        <translation>Checked %@</translation>
    </message>
    <message>
        <source>out of date</source>
        <translation>out of date</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>%@ now</translation>
    </message>
    <message>
        <source>now</source>
        <translation>now</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>highest %@ at %@</source>
        <translation>highest %@ at %@</translation>
    </message>
    <message>
        <source>lowest %@ at %@</source>
        <translation>lowest %@ at %@</translation>
    </message>
</context>
</TS>

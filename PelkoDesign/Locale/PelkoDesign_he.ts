<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>PelkoDesign</name>
    <message>
        <source>%@, scale %@ to %@</source>
        <translation>%@, סולם מ־%@ עד %@</translation>
    </message>
    <message>
        <source>%@, even pace %@</source>
        <translation>%@, קצב אחיד %@</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>about %@</source>
        <translation>בערך %@</translation>
    </message>
    <message>
        <source>h</source>
        <translation>שע׳</translation>
    </message>
    <message>
        <source>min</source>
        <translation>דק׳</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>עודכן %@</translation>
    </message>
    <message>
        <source>Checked %@</source>
        <translation>נבדק %@</translation>
    </message>
    <message>
        <source>out of date</source>
        <translation>לא עדכני</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>%@ כעת</translation>
    </message>
    <message>
        <source>now</source>
        <translation>כעת</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>highest %@ at %@</source>
        <translation>מרבי %@ בשעה %@</translation>
    </message>
    <message>
        <source>lowest %@ at %@</source>
        <translation>מזערי %@ בשעה %@</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>PelkoGallery</name>
    <message>
        <source>Gordon Beach</source>
        <translation>חוף גורדון</translation>
    </message>
    <message>
        <source>Tel Aviv</source>
        <translation>תל אביב</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>גלים</translation>
    </message>
    <message>
        <source>Calm until 18:00, then up to 1.2 m at the shore</source>
        <translation>רגוע עד 18:00, אחר כך עד 1.2 מ׳ בחוף</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>מים</translation>
    </message>
    <message>
        <source>2 jobs running · nothing waiting</source>
        <translation>2 משימות פועלות · אין ממתינות</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>תור</translation>
    </message>
    <message>
        <source>Nothing waiting. New jobs start here as soon as a slot is free.</source>
        <translation>אין משימות ממתינות. משימות חדשות יתחילו כאן ברגע שיתפנה מקום.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Glimra::AppWindow</name>
    <message>
        <source>Settings…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Hide Glimra</source>
        <translation>הסתרת Glimra</translation>
    </message>
    <message>
        <source>Quit Glimra</source>
        <translation>יציאה מ־Glimra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>Glimra::Countdown</name>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Prepare the screen</source>
        <translation>הכינו את המסך</translation>
    </message>
</context>
<context>
    <name>Glimra::Editor</name>
    <message>
        <source>Shot</source>
        <translation>צילום</translation>
    </message>
    <message>
        <source>This shot is too large to open whole, so it is shown reduced. Marks made on it are not kept in the shot history.</source>
        <translation>הצילום הזה גדול מכדי לפתוח אותו במלואו, ולכן הוא מוצג מוקטן. סימונים שתוסיפו לו לא יישמרו בהיסטוריית הצילומים.</translation>
    </message>
    <message>
        <source>This shot has more marks than can be opened, so it is shown without them. They stay in the shot history as they are, and marks made now are not kept there.</source>
        <translation>בצילום הזה יש יותר סימונים ממה שאפשר לפתוח, ולכן הוא מוצג בלעדיהם. הם נשארים בהיסטוריית הצילומים כפי שהם, וסימונים שתוסיפו עכשיו לא יישמרו בה.</translation>
    </message>
</context>
<context>
    <name>Glimra::EditorCommands</name>
    <message>
        <source>Glimra</source>
        <translation>Glimra</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע מחדש</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחירת הכול</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>שכפול</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>הגדלה</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>הקטנה</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>גודל אמיתי</translation>
    </message>
    <message>
        <source>Fit in Window</source>
        <translation>התאמה לחלון</translation>
    </message>
    <message>
        <source>Capture Area in 3 Seconds</source>
        <translation>צילום אזור בעוד 3 שניות</translation>
    </message>
    <message>
        <source>Close Pinned Shots</source>
        <translation>סגירת הצילומים המוצמדים</translation>
    </message>
</context>
<context>
    <name>Glimra::EditorWindow</name>
    <message>
        <source>Glimra</source>
        <translation>Glimra</translation>
    </message>
    <message>
        <source>Copy the shot before closing?</source>
        <translation>להעתיק את הצילום לפני הסגירה?</translation>
    </message>
    <message>
        <source>The shot history is off, so your marks would be lost.</source>
        <translation>היסטוריית הצילומים כבויה, ולכן הסימונים שלכם יאבדו.</translation>
    </message>
    <message>
        <source>The shot history could not keep your marks.</source>
        <translation>היסטוריית הצילומים לא הצליחה לשמור את הסימונים שלכם.</translation>
    </message>
    <message>
        <source>This shot is not in the shot history, so your marks would be lost.</source>
        <translation>הצילום הזה אינו בהיסטוריית הצילומים, ולכן הסימונים שלכם יאבדו.</translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation>העתקה וסגירה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Close without copying</source>
        <translation>סגירה בלי העתקה</translation>
    </message>
</context>
<context>
    <name>Glimra::EmptyState</name>
    <message>
        <source>Choose a shot from the list</source>
        <translation>בחרו צילום מהרשימה</translation>
    </message>
    <message>
        <source>No shots yet</source>
        <translation>עדיין אין צילומים</translation>
    </message>
    <message>
        <source>Take a shot</source>
        <translation>צילום</translation>
    </message>
    <message>
        <source>Press %1 in any app and select an area of the screen.</source>
        <translation>לחצו %1 בכל יישום ובחרו אזור במסך.</translation>
    </message>
</context>
<context>
    <name>Glimra::FirstRunWindow</name>
    <message>
        <source>Done</source>
        <translation>בוצע</translation>
    </message>
    <message>
        <source>Select an area of the screen, mark it, press ⏎: the shot is copied.</source>
        <translation>בחרו אזור במסך, סמנו עליו ולחצו ⏎: הצילום מועתק.</translation>
    </message>
    <message>
        <source>Allow Glimra to see the screen</source>
        <translation>לאפשר ל־Glimra לראות את המסך</translation>
    </message>
    <message>
        <source>Choose a shot in the menu bar</source>
        <translation>בחרו צילום בתפריט של הסמל של Glimra</translation>
    </message>
    <message>
        <source>Press %1 in any app</source>
        <translation>לחצו %1 בכל יישום</translation>
    </message>
    <message>
        <source>You can change the keys in Settings.</source>
        <translation>אפשר לשנות את המקשים בהגדרות.</translation>
    </message>
    <message>
        <source>Turn on Glimra in the list, then reopen it here.</source>
        <translation>התנתקו, בחרו במסך הכניסה הפעלה של X11 והפעילו שם את Glimra.</translation>
    </message>
    <message>
        <source>Your Mac asks once. Shots stay on this Mac.</source>
        <comment>The screen can be seen.</comment>
        <translation>Glimra רואה את המסך של הכניסה הזאת ל־X11. הצילומים נשארים במחשב הזה.</translation>
    </message>
    <message>
        <source>Your Mac asks once. Shots stay on this Mac.</source>
        <comment>The screen cannot be seen.</comment>
        <translation>Glimra צריך כניסה ל־X11 כדי לראות את המסך, וההפעלה הזאת אינה X11. הצילומים נשארים במחשב הזה.</translation>
    </message>
    <message>
        <source>Step %1 of 2</source>
        <translation>שלב %1 מתוך 2</translation>
    </message>
    <message>
        <source>Open the Mac&apos;s settings</source>
        <translation>איך עוברים ל־X11?</translation>
    </message>
    <message>
        <source>Reopen Glimra</source>
        <translation>הפעלה מחדש של Glimra</translation>
    </message>
    <message>
        <source>Take the first shot</source>
        <translation>לצילום הראשון</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Glimra has no icon. Open Glimra again to see its window and menus.</source>
        <translation>בשולחן העבודה הזה אין מגש, ולכן ל־Glimra אין סמל. פתחו את Glimra שוב כדי לראות את החלון והתפריטים שלו.</translation>
    </message>
</context>
<context>
    <name>Glimra::HideOffer</name>
    <message numerus="yes">
        <source>Hide %n</source>
        <translation>
            <numerusform>הסתרת פריט אחד</numerusform>
            <numerusform>הסתרת %n פריטים</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Visible: %1</source>
        <translation>גלוי: %1</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>דוא״ל</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>טלפון</translation>
    </message>
    <message>
        <source>card number</source>
        <translation>מספר כרטיס</translation>
    </message>
    <message>
        <source>access key</source>
        <translation>מפתח גישה</translation>
    </message>
    <message>
        <source>en_US</source>
        <extracomment>The locale whose &quot;and&quot; goes with this language, which need not be the user&apos;s region.</extracomment>
        <translation>he_IL</translation>
    </message>
</context>
<context>
    <name>Glimra::HistoryList</name>
    <message>
        <source>Nothing found</source>
        <translation>לא נמצא דבר</translation>
    </message>
    <message>
        <source>Shot history</source>
        <translation>היסטוריית צילומים</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>צילומים</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>מחיקה…</translation>
    </message>
    <message>
        <source>Glimra</source>
        <translation>Glimra</translation>
    </message>
    <message>
        <source>Delete this shot?</source>
        <translation>למחוק את הצילום הזה?</translation>
    </message>
    <message>
        <source>It cannot be brought back. Files you saved stay.</source>
        <translation>אי אפשר יהיה לשחזר אותו. קבצים ששמרתם יישארו.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
</context>
<context>
    <name>Glimra::HistoryModel</name>
    <message>
        <source>yesterday</source>
        <translation>אתמול</translation>
    </message>
</context>
<context>
    <name>Glimra::HotKeyCommands</name>
    <message>
        <source>Another app uses %1. Choose other keys in Settings.</source>
        <translation>יישום אחר משתמש ב־%1. בחרו מקשים אחרים בהגדרות.</translation>
    </message>
</context>
<context>
    <name>Glimra::KeyRecorder</name>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>ניקוי %1</translation>
    </message>
    <message>
        <source>Capture area</source>
        <translation>צילום אזור</translation>
    </message>
    <message>
        <source>Capture whole screen</source>
        <translation>צילום המסך כולו</translation>
    </message>
    <message>
        <source>Capture same area again</source>
        <translation>צילום אותו אזור שוב</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>צילום חלון</translation>
    </message>
    <message>
        <source>Capture with scrolling</source>
        <translation>צילום עם גלילה</translation>
    </message>
    <message>
        <source>Recognize text and QR codes</source>
        <translation>זיהוי טקסט וקודי QR</translation>
    </message>
    <message>
        <source>Shot history</source>
        <translation>היסטוריית צילומים</translation>
    </message>
    <message>
        <source>%1 is needed for typing. Hold Ctrl, Alt or Super with it.</source>
        <translation>%1 נחוץ להקלדה. החזיקו איתו Ctrl,‏ Alt או Super.</translation>
    </message>
    <message>
        <source>%1 already does “%2”.</source>
        <translation>%1 כבר משמש ל„%2”.</translation>
    </message>
    <message>
        <source>Another app uses %1. Choose other keys.</source>
        <translation>יישום אחר משתמש ב־%1. בחרו מקשים אחרים.</translation>
    </message>
    <message>
        <source>Press the keys</source>
        <translation>לחצו על המקשים</translation>
    </message>
    <message>
        <source>Set keys</source>
        <translation>קביעת מקשים</translation>
    </message>
</context>
<context>
    <name>Glimra::Library</name>
    <message>
        <source>Shot</source>
        <translation>צילום</translation>
    </message>
</context>
<context>
    <name>Glimra::LicensesDialog</name>
    <message>
        <source>Open-source licenses</source>
        <translation>רישיונות קוד פתוח</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>Glimra::MarkCanvas</name>
    <message>
        <source>Shot</source>
        <translation>צילום</translation>
    </message>
</context>
<context>
    <name>Glimra::MarkModel</name>
    <message>
        <source>large text only</source>
        <translation>טקסט גדול בלבד</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>נמוך מדי</translation>
    </message>
    <message>
        <source>Click keeps the width, Shift-click the height</source>
        <translation>לחיצה שומרת את הרוחב, Shift ולחיצה את הגובה</translation>
    </message>
    <message>
        <source>Click copies, Shift-click compares</source>
        <translation>לחיצה מעתיקה, Shift ולחיצה משווה</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>הועתק</translation>
    </message>
</context>
<context>
    <name>Glimra::ModeBar</name>
    <message>
        <source>area</source>
        <translation>אזור</translation>
    </message>
    <message>
        <source>window</source>
        <translation>חלון</translation>
    </message>
    <message>
        <source>with scrolling</source>
        <translation>עם גלילה</translation>
    </message>
    <message>
        <source>text and QR</source>
        <translation>טקסט ו־QR</translation>
    </message>
    <message>
        <source>same area</source>
        <translation>אותו אזור</translation>
    </message>
    <message>
        <source>whole screen</source>
        <translation>המסך כולו</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>Glimra::MorePanel</name>
    <message>
        <source>Copy text</source>
        <translation>העתקת הטקסט</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>הצמדה</translation>
    </message>
    <message>
        <source>Keep the shot above other windows</source>
        <translation>הצילום יישאר מעל חלונות אחרים</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>פתיחה בעורך</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>צל</translation>
    </message>
</context>
<context>
    <name>Glimra::OverlayControls</name>
    <message>
        <source>Esc again closes without the shot</source>
        <translation>Esc נוסף סוגר בלי הצילום</translation>
    </message>
</context>
<context>
    <name>Glimra::OverlayView</name>
    <message>
        <source>Select an area of the screen</source>
        <translation>בחרו אזור במסך</translation>
    </message>
</context>
<context>
    <name>Glimra::Pin</name>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>גודל אמיתי</translation>
    </message>
    <message>
        <source>Opacity %1%</source>
        <translation>אטימות %1%</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Without a compositor, pins stay opaque</source>
        <translation>בלי קומפוזיטור, צילומים מוצמדים נשארים אטומים</translation>
    </message>
</context>
<context>
    <name>Glimra::PinView</name>
    <message>
        <source>Pinned shot</source>
        <translation>צילום מוצמד</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>Glimra::Prefs</name>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>כתום</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>White</source>
        <translation>לבן</translation>
    </message>
</context>
<context>
    <name>Glimra::ReceiptCard</name>
    <message>
        <source>Click to edit, or drag the picture</source>
        <translation>לחצו לעריכה, או גררו את התמונה</translation>
    </message>
</context>
<context>
    <name>Glimra::ScrollCapture</name>
    <message>
        <source>Nothing was captured. Scroll the selected area, then press Done.</source>
        <translation>לא צולם דבר. גללו באזור שנבחר ולחצו „סיום”.</translation>
    </message>
</context>
<context>
    <name>Glimra::ScrollControls</name>
    <message>
        <source>Scroll the page slowly</source>
        <translation>גללו את הדף לאט</translation>
    </message>
    <message>
        <source>Keep scrolling, then press Done</source>
        <translation>המשיכו לגלול ולחצו „סיום”</translation>
    </message>
    <message>
        <source>Scroll on in the same direction</source>
        <translation>המשיכו לגלול באותו כיוון</translation>
    </message>
    <message>
        <source>Too fast: scroll back a little</source>
        <translation>מהר מדי: גללו מעט אחורה</translation>
    </message>
    <message>
        <source>This is the longest possible shot</source>
        <translation>זה הצילום הארוך ביותר האפשרי</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>Glimra::SearchField</name>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>חיפוש טקסט</translation>
    </message>
</context>
<context>
    <name>Glimra::SettingsWindow</name>
    <message>
        <source>Nothing</source>
        <translation>כלום</translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <translation>
            <numerusform>צילום אחד</numerusform>
            <numerusform>%n צילומים</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimra Settings</source>
        <translation>הגדרות Glimra</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>מקשים</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>סוג קובץ</translation>
    </message>
    <message>
        <source>Shadow around a window</source>
        <translation>צל סביב חלון</translation>
    </message>
    <message>
        <source>Shot history</source>
        <translation>היסטוריית צילומים</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>לשמור</translation>
    </message>
    <message>
        <source>They stay on this Mac. What you hid is not kept.</source>
        <translation>הם נשארים במחשב הזה. מה שהסתרתם אינו נשמר.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>פתיחה בכניסה למערכת</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Open-source licenses</source>
        <translation>רישיונות קוד פתוח</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>בחירה</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n shots from the history?</source>
        <translation>
            <numerusform>למחוק צילום אחד מההיסטוריה?</numerusform>
            <numerusform>למחוק %n צילומים מההיסטוריה?</numerusform>
        </translation>
    </message>
    <message>
        <source>They cannot be brought back. Files you saved stay.</source>
        <translation>אי אפשר יהיה לשחזר אותם. קבצים ששמרתם יישארו.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
</context>
<context>
    <name>Glimra::StatusMenu</name>
    <message>
        <source>Capture Area</source>
        <translation>צילום אזור</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>צילום חלון</translation>
    </message>
    <message>
        <source>Capture Whole Screen</source>
        <translation>צילום המסך כולו</translation>
    </message>
    <message>
        <source>Capture Same Area Again</source>
        <translation>צילום אותו אזור שוב</translation>
    </message>
    <message>
        <source>Capture with Scrolling</source>
        <translation>צילום עם גלילה</translation>
    </message>
    <message>
        <source>Capture Area in 3 Seconds</source>
        <translation>צילום אזור בעוד 3 שניות</translation>
    </message>
    <message>
        <source>Recognize Text and QR Codes</source>
        <translation>זיהוי טקסט וקודי QR</translation>
    </message>
    <message>
        <source>Shot History</source>
        <translation>היסטוריית צילומים</translation>
    </message>
    <message>
        <source>Close Pinned Shots</source>
        <translation>סגירת הצילומים המוצמדים</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Quit Glimra</source>
        <translation>יציאה מ־Glimra</translation>
    </message>
</context>
<context>
    <name>Glimra::StyleRow</name>
    <message>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>עובי</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A colour&apos;s name, and the digit key that chooses it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Glimra::ToolStrip</name>
    <message>
        <source>Other tools, color and thickness</source>
        <translation>כלים נוספים, צבע ועובי</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>More</source>
        <translation>עוד</translation>
    </message>
</context>
<context>
    <name>Glimra::TopBar</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע מחדש</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>זום</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>התאמה</translation>
    </message>
</context>
<context>
    <name>MarkWeight</name>
    <message>
        <source>Thin</source>
        <translation>דק</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>עבה</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>No text found here</source>
        <translation>לא נמצא כאן טקסט</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>צילום</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>That did not work. Try again.</source>
        <translation>זה לא הצליח. נסו שוב.</translation>
    </message>
    <message>
        <source>The window has closed. Try again.</source>
        <translation>החלון נסגר. נסו שוב.</translation>
    </message>
    <message>
        <source>The shot could not be saved. Choose another folder in Settings.</source>
        <translation>לא ניתן היה לשמור את הצילום. בחרו תיקייה אחרת בהגדרות.</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>הטקסט הועתק</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>הועתק</translation>
    </message>
    <message>
        <source>The shot history could not be written.</source>
        <translation>לא ניתן היה לכתוב את היסטוריית הצילומים.</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Glimra has no icon. Open Glimra again to see its window and menus.</source>
        <translation>בשולחן העבודה הזה אין מגש, ולכן ל־Glimra אין סמל. פתחו את Glimra שוב כדי לראות את החלון והתפריטים שלו.</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Crop</source>
        <translation>חיתוך</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>חץ</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>מסגרת</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>מספר</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>מדידה</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>מרקר</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>עיפרון</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>אליפסה</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>קו</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>בחירת צבע</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Glimra could not make sure that it runs only once, so it has not started.</source>
        <translation>לא ניתן לוודא ש־Glimra פועלת פעם אחת בלבד, ולכן היא לא הופעלה.</translation>
    </message>
</context>
</TS>

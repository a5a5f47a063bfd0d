<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Glimra::AppWindow</name>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::Countdown</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::Editor</name>
    <message>
        <source>Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shot is too large to open whole, so it is shown reduced. Marks made on it are not kept in the shot history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shot has more marks than can be opened, so it is shown without them. They stay in the shot history as they are, and marks made now are not kept there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::EditorCommands</name>
    <message>
        <source>Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit in Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Area in 3 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Pinned Shots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::EditorWindow</name>
    <message>
        <source>Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the shot before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shot history is off, so your marks would be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shot history could not keep your marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shot is not in the shot history, so your marks would be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without copying</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::EmptyState</name>
    <message>
        <source>Choose a shot from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shots yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1 in any app and select an area of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::FirstRunWindow</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an area of the screen, mark it, press ⏎: the shot is copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Glimra to see the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a shot in the menu bar</source>
        <translation>Choose a shot in the menu of Glimra&apos;s icon</translation>
    </message>
    <message>
        <source>Press %1 in any app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the keys in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Glimra in the list, then reopen it here.</source>
        <translation>Log out, choose an X11 session on the login screen, and start Glimra there.</translation>
    </message>
    <message>
        <source>Your Mac asks once. Shots stay on this Mac.</source>
        <comment>The screen can be seen.</comment>
        <translation>Glimra sees the screen of this X11 login. Shots stay on this computer.</translation>
    </message>
    <message>
        <source>Your Mac asks once. Shots stay on this Mac.</source>
        <comment>The screen cannot be seen.</comment>
        <translation>Glimra needs an X11 login to see the screen, and this session is not X11. Shots stay on this computer.</translation>
    </message>
    <message>
        <source>Step %1 of 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Mac&apos;s settings</source>
        <translation>How do I switch to X11?</translation>
    </message>
    <message>
        <source>Reopen Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the first shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no tray, so Glimra has no icon. Open Glimra again to see its window and menus.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::HideOffer</name>
    <message numerus="yes">
        <source>Hide %n</source>
        <translation>
            <numerusform>Hide %n</numerusform>
            <numerusform>Hide %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en_US</source>
        <extracomment>The locale whose &quot;and&quot; goes with this language, which need not be the user&apos;s region.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::HistoryList</name>
    <message>
        <source>Nothing found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this shot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be brought back. Files you saved stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::HistoryModel</name>
    <message>
        <source>yesterday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::HotKeyCommands</name>
    <message>
        <source>Another app uses %1. Choose other keys in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::KeyRecorder</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture whole screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture same area again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture with scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize text and QR codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is needed for typing. Hold Ctrl, Alt or Super with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already does “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another app uses %1. Choose other keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::Library</name>
    <message>
        <source>Shot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::LicensesDialog</name>
    <message>
        <source>Open-source licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::MarkCanvas</name>
    <message>
        <source>Shot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::MarkModel</name>
    <message>
        <source>large text only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click keeps the width, Shift-click the height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click copies, Shift-click compares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::ModeBar</name>
    <message>
        <source>area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text and QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::MorePanel</name>
    <message>
        <source>Copy text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the shot above other windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::OverlayControls</name>
    <message>
        <source>Esc again closes without the shot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::OverlayView</name>
    <message>
        <source>Select an area of the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::Pin</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a compositor, pins stay opaque</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::PinView</name>
    <message>
        <source>Pinned shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::Prefs</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::ReceiptCard</name>
    <message>
        <source>Click to edit, or drag the picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::ScrollCapture</name>
    <message>
        <source>Nothing was captured. Scroll the selected area, then press Done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::ScrollControls</name>
    <message>
        <source>Scroll the page slowly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep scrolling, then press Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll on in the same direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too fast: scroll back a little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the longest possible shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::SearchField</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::SettingsWindow</name>
    <message>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <translation>
            <numerusform>%n shot</numerusform>
            <numerusform>%n shots</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimra Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow around a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They stay on this Mac. What you hid is not kept.</source>
        <translation>They stay on this computer. What you hid is not kept.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open-source licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n shots from the history?</source>
        <translation>
            <numerusform>Delete %n shot from the history?</numerusform>
            <numerusform>Delete %n shots from the history?</numerusform>
        </translation>
    </message>
    <message>
        <source>They cannot be brought back. Files you saved stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::StatusMenu</name>
    <message>
        <source>Capture Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Whole Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Same Area Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture with Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Area in 3 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize Text and QR Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Pinned Shots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Glimra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::StyleRow</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A colour&apos;s name, and the digit key that chooses it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::ToolStrip</name>
    <message>
        <source>Other tools, color and thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glimra::TopBar</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkWeight</name>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>No text found here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>That did not work. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window has closed. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shot could not be saved. Choose another folder in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shot history could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no tray, so Glimra has no icon. Open Glimra again to see its window and menus.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Glimra could not make sure that it runs only once, so it has not started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

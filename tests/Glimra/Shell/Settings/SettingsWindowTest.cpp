/*
 * Works the settings window through its pickers, switches, buttons and dialogs, and compares what
 * it shows with what Prefs, the Library or the file system holds afterwards. The fixture shows a
 * new window for each of its tests; the shared Prefs and Library live outside that window, so
 * changes are checked on both sides. Where a result may come late, the tests poll with
 * eventually(). The last two tests do without the fixture: one reads the text of the licenses, the
 * other has to write a settings file before any window is built.
 */
#include "Glimra/Shell/Settings/SettingsWindow.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Receipt.h"
#include "Glimra/Shell/Settings/LicensesDialog.h"
#include "Glimra/Shell/Settings/Switch.h"
#include "Platform/Appearance.h"
#include "Platform/Process/LoginItem.h"
#include "tests/support/Testing.h"
#include "tests/support/Warnings.h"
#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

namespace Glimra {
namespace {

using Testing::eventually;

class SettingsWindowTest : public testing::Test {
protected:
    SettingsWindowTest() { window.show(); }
    // Runs before the window member is destroyed, so a receipt is gone while the window still
    // exists.
    ~SettingsWindowTest() override { Receipt::dismiss(); }

    /// Keeps that many shots, and waits until the history holds them.
    static void keep(int count)
    {
        // The count is both what is added and the total that is waited for, so the history has to
        // be empty when this is called.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int index = 0; index < count; ++index)
            Library::shared().add({picture, 1}, {});
        ASSERT_TRUE(eventually([&] { return std::ssize(Library::shared().items()) == count; }));
    }

    // Finds a picker by its accessible name, which must exist in the window, as the result is
    // dereferenced directly.
    QComboBox& picker(const QString& name) const
    {
        const QList<QComboBox*> all = window.findChildren<QComboBox*>();
        return **std::ranges::find_if(all, [&](auto* each) { return each->accessibleName() == name; });
    }

    Switch& loginSwitch() const { return *window.findChild<Switch*>(u"login"_s); }

    SettingsWindow window;
};

TEST_F(SettingsWindowTest, ASmallerHistoryIsAskedForAndCanBeCalledOff)
{
    // Comes before the next line, whose local variable of the same name hides the function.
    keep(3);
    QComboBox& keep = picker(u"Keep"_s);
    // With three shots kept, limits of 1000 and 3 delete nothing and are stored without a
    // question; 1 would delete two and 0 all three. The order matters: the second row leaves the
    // limit at 3, which the called-off rows then expect to find unchanged.
    const struct {
        qint64 limit;
        bool asks;
    } choices[] = {{1000, false}, {3, false}, {1, true}, {0, true}};
    for (const auto& [limit, asks] : choices) {
        SCOPED_TRACE(limit);
        window.setLimit(limit);
        EXPECT_EQ(window.confirmation() != nullptr, asks);
        if (!asks) {
            EXPECT_EQ(Prefs::shared().historyLimit(), limit);
            continue;
        }
        EXPECT_EQ(window.confirmation()->text(), u"Delete %1 shots from the history?"_s.arg(3 - limit));
        // Called off, nothing changes, and the picker still shows what holds.
        window.confirmation()->reject();
        // The dialog must be gone before the next round, or confirmation() could still return the
        // old one.
        EXPECT_TRUE(eventually([&] { return !window.confirmation(); }));
        EXPECT_EQ(Prefs::shared().historyLimit(), 3);
        EXPECT_EQ(keep.currentData().toLongLong(), 3);
    }

    // The same limit that was called off above, this time confirmed. The limit and the picker
    // change at once, while the shot that remains is waited for.
    window.setLimit(1);
    Testing::click(*window.confirmation(), u"Delete"_s);
    EXPECT_EQ(Prefs::shared().historyLimit(), 1);
    EXPECT_EQ(keep.currentText(), u"1 shots"_s);
    EXPECT_TRUE(eventually([] { return Library::shared().items().size() == 1; }));
}

TEST_F(SettingsWindowTest, SavingChoicesAreStored)
{
    QComboBox& format = picker(u"File type"_s);
    format.setCurrentIndex(format.findText(u"HEIC"_s));
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex(), so
    // the test sends it itself.
    emit format.activated(format.currentIndex());
    // Asks a new Prefs and not the shared one, to see what has really been stored.
    EXPECT_TRUE(Testing::eventually([] { return Prefs().format() == Prefs::Format::heic; }));

    auto* shadow = window.findChild<Switch*>(u"shadow"_s);
    QTest::mouseClick(shadow, Qt::LeftButton);
    EXPECT_TRUE(Testing::eventually([] { return !Prefs().windowShadow(); }));

    // A folder chosen elsewhere shows at once.
    const QString folder = QDir::tempPath() + u"/Screens of the week"_s;
    QDir().mkpath(folder);
    ASSERT_TRUE(Prefs::shared().setFolder(folder));
    // Only the last part of the path is shown, and without waiting.
    EXPECT_EQ(window.findChild<QPushButton*>(u"folder"_s)->text(), u"Screens of the week"_s);
}

TEST_F(SettingsWindowTest, TheFolderChooserShowsItsColumnsWholeAndChoosesAFolder)
{
    Look::install();
    const QString start = QDir::tempPath() + u"/Pictures of the trip"_s;
    // Also creates the folder above it. The subfolder has to exist, as it is chosen by name below.
    QDir().mkpath(start + u"/Harbour"_s);
    ASSERT_TRUE(Prefs::shared().setFolder(start));
    QTest::mouseClick(window.findChild<QPushButton*>(u"folder"_s), Qt::LeftButton);
    auto* dialog = window.findChild<QFileDialog*>();
    ASSERT_TRUE(dialog);
    // Until the dialog is exposed, its columns need not have their final sizes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    // The parts of the dialog are found by the object names that Qt's own file dialog gives them,
    // so a native dialog would not do here.
    const QHeaderView& header = *dialog->findChild<QTreeView*>(u"treeView"_s)->header();
    // Takes the column in the last visual place, whatever its logical index. Its right edge,
    // position plus size, has to lie within the viewport; the loop then makes sure that this fit
    // was not reached by cutting a column below its size hint.
    const int last = header.logicalIndex(header.count() - 1);
    EXPECT_LE(header.sectionViewportPosition(last) + header.sectionSize(last), header.viewport()->width());
    for (int section = 0; section < header.count(); ++section)
        EXPECT_GE(header.sectionSize(section), header.sectionSizeHint(section)) << section;
    EXPECT_FALSE(dialog->findChild<QComboBox*>(u"fileTypeCombo"_s)->isVisible());

    // A bare name is taken relative to the folder in which the dialog opened.
    dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"Harbour"_s);
    Testing::click(*dialog, u"Choose"_s);
    EXPECT_EQ(Prefs::shared().folder(), start + u"/Harbour"_s);
}

TEST_F(SettingsWindowTest, OpenAtLoginWritesTheEntryAndAFailureIsReportedOnce)
{
    const QString entry =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart/glimra.desktop"_s;
    Switch& login = loginSwitch();
    EXPECT_FALSE(login.isChecked());
    QTest::mouseClick(&login, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(login.isChecked());
    QTest::mouseClick(&login, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(entry));

    // Where the entry should go, something stands that can be neither written nor removed.
    QDir().mkpath(entry);
    // Has to exist before the click, so that it collects the warning. The directory just made at
    // the entry's own path is what makes writing fail.
    Testing::ExpectedWarnings warnings;
    QTest::mouseClick(&login, Qt::LeftButton);
    // The switch shows what is the case, not what was clicked: with no entry written, it goes back
    // to off.
    EXPECT_FALSE(login.isChecked());
    EXPECT_EQ(warnings.messages().size(), 1) << warnings.messages().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(entry).isDir());
}

TEST_F(SettingsWindowTest, EverythingCanBeReachedOnALowScreen)
{
    // This screen leaves less room than everything needs, once the title bar is taken off.
    auto* scroller = window.findChild<QScrollArea*>();
    ASSERT_TRUE(eventually([&] { return scroller->viewport()->height() > 0; }));
    // A condition for the test itself: if everything fitted, nothing would need scrolling and the
    // last check would say nothing.
    ASSERT_LT(scroller->viewport()->height(), scroller->widget()->minimumSizeHint().height());
    EXPECT_LT(window.height(), window.screen()->availableGeometry().height());

    QAbstractButton* last = Testing::button(window, u"Open-source licenses"_s);
    ASSERT_TRUE(last);
    scroller->ensureWidgetVisible(last);
    // A widget that is scrolled out of view has an empty visible region, so any part that shows is
    // enough.
    EXPECT_FALSE(last->visibleRegion().isEmpty());
}

TEST_F(SettingsWindowTest, FollowsTheAppearanceLive)
{
    Look::install();
    Switch& shadow = *window.findChild<Switch*>(u"shadow"_s);
    // Samples one pixel of the window, 8 to the left of the switch and at half its height, which
    // is the background beside it.
    const auto plate = [&] {
        return window.grab().toImage().pixelColor(shadow.mapTo(&window, QPoint(-8, shadow.height() / 2)));
    };
    Platform::Appearance::shared().setDark(false);
    EXPECT_GT(plate().lightness(), 200);
    Platform::Appearance::shared().setDark(true);
    EXPECT_TRUE(eventually([&] { return plate().lightness() < 60; }));

    // Without motion, the switch is where it goes at once.
    Platform::Appearance::shared().setReducesMotion(true);
    const auto knob = [&] { return window.grab({shadow.mapTo(&window, QPoint()), shadow.size()}).toImage(); };
    const QImage before = knob();
    QTest::mouseClick(&shadow, Qt::LeftButton);
    const QImage after = knob();
    EXPECT_FALSE(after == before);
    // The picture taken right after the click already differs from the one before, and 20 ms later
    // it is still the same, so no animation is running.
    QTest::qWait(20);
    EXPECT_TRUE(knob() == after);
}

TEST(Licenses, NameWhatTheProgramIsMadeOf)
{
    const QString text = LicensesDialog::text();
    for (const auto* name : {"Qt 6", "libheif", "x265", "GPL-2.0-or-later", "Tesseract", "ZXing", "ISA-L", "Lucide",
                             "Inter", "JetBrains Mono", "ICU", "libxcb"})
        EXPECT_TRUE(text.contains(QLatin1StringView(name))) << name;
}

} // namespace
} // namespace Glimra

namespace Glimra {
namespace {

TEST(SettingsFile, ADamagedOneShowsTheDefaultsAndAStrangeLimitAsItIs)
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Glimra/Glimra.conf"_s;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the second byte is a zero, at which a plain C string would end.
    // It must match the text: 87 bytes, line ends included.
    file.write(QByteArray("\xff\x00[[=\nformat=tiff\nwindowShadow=2\nshortcut-window=Ctrl+Banana\n[General]\n"
                          "historyLimit=77\n",
                          87));
    // Closing writes out what is buffered, so the window built next reads the whole file.
    file.close();

    const SettingsWindow window;
    const QList<QComboBox*> pickers = window.findChildren<QComboBox*>();
    // Guards the two indexes below, which rely on the file type coming before the history limit.
    ASSERT_EQ(pickers.size(), 2);
    EXPECT_EQ(pickers[0]->currentText(), u"PNG"_s);
    // The unknown file type falls back to PNG, but a limit of 77 is kept and is one of the
    // picker's five entries.
    EXPECT_EQ(pickers[1]->currentText(), u"77 shots"_s);
    EXPECT_EQ(pickers[1]->count(), 5);
    EXPECT_TRUE(window.findChild<Switch*>(u"shadow"_s)->isChecked());
    EXPECT_TRUE(Testing::button(window, u"Capture window"_s));
}

} // namespace
} // namespace Glimra

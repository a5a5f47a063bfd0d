/*
 * Lays out four sections in a scrolling column and ties their controls to the shared preferences.
 * A control writes the user's choice at once, and the preferences' change signal brings folder,
 * limit, format and shadow back in line, wherever the change came from. Opening at login is kept
 * by the system instead, so its switch is read back from there after each attempt. A history limit
 * below the number of kept shots is stored only after the user has agreed to the deletion.
 */
#include "Glimra/Shell/Settings/SettingsWindow.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Widgets/FolderDialog.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/TextButton.h"
#include "Glimra/Common/Widgets/Warning.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Receipt.h"
#include "Glimra/Shell/Settings/KeyRecorder.h"
#include "Glimra/Shell/Settings/LicensesDialog.h"
#include "Glimra/Shell/Settings/SettingsSection.h"
#include "Glimra/Shell/Settings/Switch.h"
#include "Platform/Process/LoginItem.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

// The order of the rows in the keys section. A name that is left out has no row in which its keys
// could be changed.
constexpr std::array keyRows{ShortcutName::area,   ShortcutName::screen, ShortcutName::last,   ShortcutName::window,
                             ShortcutName::scroll, ShortcutName::text,   ShortcutName::history};
// Must stay ascending, because showLimit finds the place for any other limit by binary search. 0
// means that nothing is kept.
constexpr std::array<qint64, 4> limits{0, 50, 200, 1000};
constexpr int folderWidth = 220;
constexpr int margin = 24;
/// What the window leaves free of a screen that is lower than it would like: its title bar, and a margin.
constexpr int screenRoom = 80;

// Every limit below 1 reads as nothing, so a negative one looks like 0. The window's tr is
// borrowed because a free function has no translation context of its own.
QString limitText(qint64 limit)
{
    return limit < 1 ? SettingsWindow::tr("Nothing") : SettingsWindow::tr("%n shots", nullptr, int(limit));
}

} // namespace

SettingsWindow::SettingsWindow()
{
    setWindowTitle(tr("Glimra Settings"));
    setObjectName(u"settings"_s);
    // Neither resized nor minimised: there is nothing more to see, and closing is how it goes away.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* content = new QWidget;
    QVBoxLayout* column = makeColumn(22, content);
    column->setContentsMargins(margin, margin, margin, margin);
    column->addWidget(keysSection());
    column->addWidget(savingSection());
    column->addWidget(historySection());
    column->addWidget(aboutSection());
    column->addStretch();

    auto* scroller = new QScrollArea;
    scroller->setWidget(content);
    // The content follows the width of the viewport. With the horizontal scroll bar off, anything
    // wider would be cut off and out of reach.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which turns the filling of the content's background on. With both
    // fills off, the window's own ground shows through.
    content->setAutoFillBackground(false);
    QVBoxLayout* whole = makeColumn(0, this);
    whole->addWidget(scroller);

    setFixedWidth(preferredSize.width());
    fitScreen();
    // Connected after the sections are built, since the handler uses their controls. It also runs
    // for changes made in this window, yet starts no loop: setCurrentIndex and setChecked do not
    // emit activated and clicked, the signals that write to the preferences.
    connect(&Prefs::shared(), &Prefs::changed, this, [this] {
        showFolder();
        showLimit();
        format_->setCurrentIndex(format_->findData(int(Prefs::shared().format())));
        shadow_->setChecked(Prefs::shared().windowShadow());
    });
}

QWidget* SettingsWindow::keysSection()
{
    auto* section = new SettingsSection(tr("Keys"));
    for (const ShortcutName name : keyRows) {
        auto* recorder = new KeyRecorder(name);
        // All recorders share one note, so the latest message replaces the one before. The empty
        // text at the end of a recording hides it.
        connect(recorder, &KeyRecorder::refused, section, &SettingsSection::setNote);
        section->addRow(KeyRecorder::title(name), recorder);
    }
    // The note of this section carries nothing but refusals, so it can have the warning colour for
    // good.
    section->note()->setInk(Look::danger);
    return section;
}

QWidget* SettingsWindow::savingSection()
{
    auto* section = new SettingsSection(tr("Saving"));

    folder_ = new QPushButton;
    folder_->setObjectName(u"folder"_s);
    folder_->setMaximumWidth(folderWidth);
    folder_->setAccessibleName(tr("Folder"));
    connect(folder_, &QPushButton::clicked, this, &SettingsWindow::chooseFolder);
    section->addRow(tr("Folder"), folder_);
    showFolder();

    format_ = new QComboBox;
    for (const auto& [title, format] :
         {std::pair(u"PNG"_s, Prefs::Format::png), {u"JPEG"_s, Prefs::Format::jpeg}, {u"HEIC"_s, Prefs::Format::heic}})
        format_->addItem(title, int(format));
    format_->setCurrentIndex(format_->findData(int(Prefs::shared().format())));
    // Emitted only when the user picks an entry. A signal for any change of index would also
    // answer the setCurrentIndex calls, here and in the refresh, and write back what was just
    // read.
    connect(format_, &QComboBox::activated, this,
            [this](int index) { Prefs::shared().setFormat(Prefs::Format(format_->itemData(index).toInt())); });
    section->addRow(tr("File type"), format_);

    shadow_ = new Switch(tr("Shadow around a window"));
    shadow_->setObjectName(u"shadow"_s);
    shadow_->setChecked(Prefs::shared().windowShadow());
    connect(shadow_, &Switch::clicked, this, [](bool on) { Prefs::shared().setWindowShadow(on); });
    section->addRow(tr("Shadow around a window"), shadow_);
    return section;
}

QWidget* SettingsWindow::historySection()
{
    auto* section = new SettingsSection(tr("Shot history"));
    keep_ = new QComboBox;
    connect(keep_, &QComboBox::activated, this, [this](int index) { setLimit(keep_->itemData(index).toLongLong()); });
    section->addRow(tr("Keep"), keep_);
    section->setNote(tr("They stay on this Mac. What you hid is not kept."));
    // The picker has no entries until this call, which also selects the stored limit.
    showLimit();
    return section;
}

QWidget* SettingsWindow::aboutSection()
{
    auto* section = new SettingsSection;
    // The desktop holds the answer, so it is asked once, and again after each change.
    login_ = new Switch(tr("Open at login"));
    login_->setObjectName(u"login"_s);
    login_->setChecked(Platform::LoginItem::isEnabled());
    // Only the user's own click: correcting the switch below must not register or unregister once more.
    connect(login_, &Switch::clicked, this, &SettingsWindow::setOpensAtLogin);
    section->addRow(tr("Open at login"), login_);

    auto* version = new Label(QApplication::applicationVersion(), Look::font(13), Look::secondaryText);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    section->addRow(tr("Version"), version);

    auto* licenses = new TextButton(tr("Open-source licenses"), Look::font(13), Look::accent);
    licenses->setContentsMargins(6, 4, 6, 4);
    connect(licenses, &TextButton::clicked, this, &SettingsWindow::showLicenses);
    section->addRow(licenses);
    return section;
}

void SettingsWindow::chooseFolder()
{
    // The default folder is made with the first saved shot; until then, the dialog opens where it will be.
    QString start = Prefs::shared().folder().value_or(Prefs::defaultFolder());
    // Climbs to the nearest folder that exists: for /a/b/c with only /a there, it tries /a/b and
    // stops at /a. The root is its own parent, and the second condition ends the loop there.
    while (!QFileInfo(start).isDir() && QFileInfo(start).path() != start)
        start = QFileInfo(start).path();
    QFileDialog* dialog = makeFolderDialog(this, tr("Folder"), start);
    dialog->setLabelText(QFileDialog::Accept, tr("Choose"));
    connect(dialog, &QFileDialog::fileSelected, this, [](const QString& path) {
        // The button is not touched here: its text follows the change signal, so a folder that is
        // not accepted leaves the old name standing.
        if (!Prefs::shared().setFolder(path))
            Receipt::showFailureNotice();
    });
    dialog->open();
}

void SettingsWindow::showFolder()
{
    const QString path = Prefs::shared().folder().value_or(Prefs::defaultFolder());
    // The root, or a path that ends in a slash, has no file name; the whole path is shown then.
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    // The width left for text inside the widest button: with a style margin of 6 it is 220 - 12 -
    // 8 = 200 pixels. Longer names lose their middle, and the tooltip has the full path.
    const int room = folderWidth - 2 * folder_->style()->pixelMetric(QStyle::PM_ButtonMargin) - 8;
    folder_->setText(folder_->fontMetrics().elidedText(name, Qt::ElideMiddle, room));
    folder_->setToolTip(path);
}

void SettingsWindow::showLimit()
{
    const qint64 current = Prefs::shared().historyLimit();
    // A stored limit of 100 turns the list into 0, 50, 100, 200, 1000. One of -5 counts as 0,
    // which is already there, so nothing is added.
    QList<qint64> shown(limits.begin(), limits.end());
    // A limit that the settings file brought from elsewhere is shown as it is, not as a neighbour.
    if (!shown.contains(std::max<qint64>(current, 0)))
        shown.insert(std::ranges::upper_bound(shown, current) - shown.begin(), current);
    // Clearing and refilling moves the current index to none and then to the first entry; no
    // listener should take these for a choice.
    const QSignalBlocker quiet(keep_);
    keep_->clear();
    for (const qint64 limit : shown)
        keep_->addItem(limitText(limit), limit);
    // Raised to 0 just as in the check above, so that a negative limit finds the entry for
    // nothing.
    keep_->setCurrentIndex(keep_->findData(std::max<qint64>(current, 0)));
}

void SettingsWindow::setLimit(qint64 limit)
{
    const qint64 count = Library::shared().items().size();
    // No shot is lost when all of them fit: with 30 kept, a limit of 50 is stored right away. With
    // 80 kept, the same limit asks about deleting 30.
    if (limit >= count) {
        Prefs::shared().setHistoryLimit(limit);
        return;
    }
    // The picker keeps the old limit until the user says yes.
    showLimit();
    const int deleted = int(count - limit);
    // Held by a QPointer, which becomes null by itself when the box is deleted.
    confirmation_ = makeWarning(this, windowTitle(), tr("Delete %n shots from the history?", nullptr, deleted),
                                tr("They cannot be brought back. Files you saved stay."));
    QPushButton* remove = confirmation_->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    addCancel(*confirmation_);
    // Only this button leads to the deletion. After any other answer the preferences are
    // unchanged, and the picker already shows the old limit.
    connect(remove, &QPushButton::clicked, this, [this, limit] { confirmDelete(limit); });
    confirmation_->open();
}

void SettingsWindow::confirmDelete(qint64 limit)
{
    Prefs::shared().setHistoryLimit(limit);
    // Takes the limit and not the number named in the question, which may be out of date if shots
    // were added while the box was open.
    Library::shared().trim(limit);
}

void SettingsWindow::setOpensAtLogin(bool opens)
{
    if (const std::error_code error = Platform::LoginItem::setEnabled(opens))
        Receipt::report(Fennimor::Error(error, opens ? u"opening at login"_s : u"not opening at login"_s));
    // Read back after success and failure alike, so the switch shows what the system holds and
    // returns to its old place if the change did not happen.
    login_->setChecked(Platform::LoginItem::isEnabled());
}

void SettingsWindow::showLicenses()
{
    auto* dialog = new LicensesDialog(this);
    // Each click makes a new dialog. Without this, closed ones would pile up as children of the
    // window, which is itself only hidden on closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void SettingsWindow::fitScreen()
{
    const QScreen* screen = this->screen();
    // An available height of 768 gives 688, and one of 1080 gives 1000, which is cut to the
    // preferred 800. Below 80 the result would be negative, hence the lower bound of 0. What does
    // not fit is reached by scrolling.
    const int room = screen ? screen->availableGeometry().height() - screenRoom : preferredSize.height();
    resize(preferredSize.width(), std::clamp(room, 0, preferredSize.height()));
}

} // namespace Glimra

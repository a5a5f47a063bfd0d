/*
 * Makes the sample screens in a chosen appearance, either live in a window or as picture files.
 * samples() is the table that both work through, and showcase() is the one place where a sample is
 * constructed and dressed. Language and default locale are state of the whole process, which
 * showcase() sets anew for each screen. A QApplication has to exist first.
 */
#include "PelkoDesign/Gallery/Viewer/Showcase.h"

#include "PelkoDesign/Foundation/PelkoEnvironment.h"
#include "PelkoDesign/Gallery/PelkoGallery.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QScrollArea>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace PelkoGallery {

namespace {

// Gives the table a plain function per screen, in which the constructor's default arguments apply.
template <typename Screen>
QWidget* made()
{
    return new Screen;
}

void speakHebrew(bool isOn)
{
    // One translator serves all calls and belongs to the application. It is removed before each
    // load, so it is not installed twice.
    static auto* const hebrew = new QTranslator(qApp);
    QLocale::setDefault(isOn ? QLocale(QLocale::Hebrew) : QLocale::system());
    QCoreApplication::removeTranslator(hebrew);
    // If the load fails, the locale is still Hebrew but the texts stay untranslated.
    if (isOn && hebrew->load(u":/PelkoGallery_he"_s))
        QCoreApplication::installTranslator(hebrew);
}

QImage pictureOf(const Sample& sample, Appearance appearance, int width)
{
    // Only what is shown paints beyond its bounds.
    QWidget window;
    // The window goes through showing and layout without appearing on the desktop.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QWidget* const screen = showcase(sample, appearance).release();
    // The window now owns the screen. This comes before show(), since a child added to a visible
    // window stays hidden until it is shown itself.
    screen->setParent(&window);
    window.show();
    const int height = screen->hasHeightForWidth() ? screen->heightForWidth(width) : screen->sizeHint().height();
    // A fixed height wins over the computed one: the watch is always 208 high.
    window.resize(width, sample.height.value_or(height));
    screen->resize(window.size());
    // Lets posted layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

} // namespace

std::span<const Sample> samples()
{
    constexpr double overdueDays = 45;
    // Static, so that the returned span stays valid. Each entry has a name, a factory and a width,
    // and the watch also a height.
    static constexpr Sample all[] = {
        {u"marlo-beach", made<MarloBeach>, 520},
        {u"service-clock", []() -> QWidget* { return new ServiceClock(overdueDays); }, 360},
        {u"vennet-popover", made<VennetPopover>, 360},
        {u"stress-data", made<StressData>, 360},
        {u"oskel-watch", made<OskelWatch>, 184, 208},
        {u"sea-trace", made<SeaTrace>, 520},
    };
    return all;
}

std::unique_ptr<QWidget> showcase(const Sample& sample, Appearance appearance)
{
    // Comes before the construction, because the screens look up their texts and format their
    // numbers while they are being built.
    speakHebrew(appearance.isRightToLeft);
    std::unique_ptr<QWidget> screen(sample.make());
    screen->setLocale(QLocale());
    screen->setLayoutDirection(appearance.isRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // QPalette derives the remaining roles from this one colour, so a dark background gets light
    // text.
    screen->setPalette(QPalette(PelkoColors::background.resolved(appearance.isDark)));
    // A child widget does not fill its background by itself, and the screen is one in both uses.
    screen->setAutoFillBackground(true);
    PelkoEnvironment::set(screen.get(), [appearance](PelkoEnvironment& environment) {
        environment.renderingMode = appearance.isTinted ? PelkoRenderingMode::accented : PelkoRenderingMode::fullColor;
    });
    return screen;
}

std::unique_ptr<QWidget> galleryWindow(Appearance appearance)
{
    auto window = std::make_unique<QWidget>();
    auto* const choice = new QComboBox;
    for (const Sample& sample : samples())
        choice->addItem(sample.name.toString());
    auto* const stage = new QScrollArea;
    stage->setWidgetResizable(true);
    stage->setFrameShape(QFrame::NoFrame);

    auto* const switches = new QHBoxLayout;
    const auto addSwitch = [switches](const QString& title, bool isOn) {
        auto* const box = new QCheckBox(title);
        box->setChecked(isOn);
        switches->addWidget(box);
        return box;
    };
    QCheckBox* const dark = addSwitch(u"&Dark"_s, appearance.isDark);
    QCheckBox* const rightToLeft = addSwitch(u"&Right to left"_s, appearance.isRightToLeft);
    QCheckBox* const tinted = addSwitch(u"&Tinted"_s, appearance.isTinted);
    switches->addStretch();

    // Builds the screen anew at each change, as its texts are fixed at construction. The scroll
    // area takes ownership and deletes the screen it held before. The index relies on the choices
    // being in the order of samples().
    const auto showChoice = [=] {
        const Appearance chosen{dark->isChecked(), rightToLeft->isChecked(), tinted->isChecked()};
        stage->setWidget(showcase(samples()[choice->currentIndex()], chosen).release());
    };
    // Connected after the choices are filled in, since adding the first one already changes the
    // index. The first screen therefore needs the direct call below.
    QObject::connect(choice, &QComboBox::currentIndexChanged, stage, showChoice);
    for (QCheckBox* const box : {dark, rightToLeft, tinted})
        QObject::connect(box, &QCheckBox::toggled, stage, showChoice);
    showChoice();

    auto* const layout = new QVBoxLayout(window.get());
    layout->addWidget(choice);
    layout->addLayout(switches);
    layout->addWidget(stage);
    window->resize(560, 660);
    return window;
}

std::optional<QString> exportPictures(const QString& folder, bool isTinted, std::optional<int> width)
{
    // The result names what could not be written, here the folder and below the picture. Success
    // gives an empty result.
    if (!QDir().mkpath(folder))
        return folder;
    const std::pair<QStringView, Appearance> variants[] = {
        {u"light", {.isTinted = isTinted}},
        {u"dark", {.isDark = true, .isTinted = isTinted}},
        {u"rtl", {.isRightToLeft = true, .isTinted = isTinted}},
    };
    for (const Sample& sample : samples()) {
        for (const auto& [variant, appearance] : variants) {
            // Six samples in three variants make 18 files, such as marlo-beach-dark.png.
            QString path = QDir(folder).filePath(u"%1-%2.png"_s.arg(sample.name, variant));
            // A given width replaces that of each sample, but a fixed height stays. The first
            // failure ends the export and leaves the earlier pictures in place.
            if (!pictureOf(sample, appearance, width.value_or(sample.width)).save(path))
                return path;
        }
    }
    return std::nullopt;
}

} // namespace PelkoGallery

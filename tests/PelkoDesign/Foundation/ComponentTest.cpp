/*
 * Checks what components get from their common base: an environment inherited through the widget
 * tree, painting beyond their own edges, and one adjustable accessible element. Probe is the
 * smallest component that shows all of this: it paints itself and its overhang red, counts
 * environment changes and adds up its adjustments. The tests change the widgets around it and then
 * look at its counters, its pixels or its accessible interface.
 */
#include "tests/PelkoDesign/Support/PelkoTesting.h"

#include <QPainter>
#include <QScrollArea>

using namespace Testing;

namespace {

/// Red all over, and 5 points beyond.
class Probe : public PelkoComponent {
public:
    explicit Probe(QWidget* parent = nullptr)
        : PelkoComponent(parent)
    {}

    // Tests set this back to 0 after show(), so that only the changes they make themselves are
    // counted.
    int environmentChanges = 0;
    int steps = 0;

    QString spokenValue() const override { return QString::number(steps); }
    bool isAdjustable() const override { return true; }
    void adjust(int by) override { steps += by; }

private:
    void paint(QPainter& painter, const PelkoEnvironment&) override
    {
        // Uses the same margins that overhang() reports, so the painted area and the declared one
        // agree.
        painter.fillRect(bounds() + overhang(), Qt::red);
    }
    QMarginsF overhang() const override { return {5, 5, 5, 5}; }
    void environmentChanged() override { ++environmentChanges; }
};

TEST(Environment, IsInheritedThroughPlainWidgetsUntilItIsSetAgain)
{
    QWidget window;
    auto* const group = new QWidget(&window);
    auto* const probe = new Probe(group);
    window.show();
    probe->environmentChanges = 0;

    // Two fields change in one call, which must reach the probe as one notification.
    PelkoEnvironment::set(&window, [](PelkoEnvironment& environment) {
        environment.pelkoQuiet = PelkoColors::red;
        environment.reduceMotion = true;
    });
    EXPECT_EQ(probe->environment().quietText(), PelkoColors::red.light);
    EXPECT_EQ(probe->environmentChanges, 1);

    // The group clears the window's red for its own children, so the default colour is back. The
    // field it leaves alone, reduceMotion, is still inherited.
    PelkoEnvironment::set(group, [](PelkoEnvironment& environment) { environment.pelkoQuiet.reset(); });
    EXPECT_EQ(probe->environment().quietText(), PelkoColors::secondary.light);
    EXPECT_TRUE(probe->environment().reduceMotion);

    // An empty function takes the group's own change away again, and the red of the window comes
    // through.
    PelkoEnvironment::set(group, {});
    EXPECT_EQ(probe->environment().quietText(), PelkoColors::red.light);
    EXPECT_EQ(probe->environmentChanges, 3);
}

TEST(Environment, FollowsQtsPaletteLocaleAndDirection)
{
    QWidget window;
    auto* const group = new QWidget(&window);
    auto* const probe = new Probe(group);
    window.show();
    probe->environmentChanges = 0;

    // A black palette must be recognised as dark, so that the surface colour comes from the dark
    // set. Each of the three setters here causes one notification.
    group->setPalette(QPalette(Qt::black, Qt::black));
    group->setLocale(QLocale(u"he_IL"_s));
    group->setLayoutDirection(Qt::RightToLeft);

    EXPECT_EQ(probe->environment().color(PelkoTokens::Palette::surface), QColor(0x1C, 0x1C, 0x1E));
    EXPECT_EQ(probe->environment().locale.identifier, u"he_IL"_s);
    EXPECT_TRUE(probe->environment().isRightToLeft());
    EXPECT_EQ(probe->environmentChanges, 3);
}

TEST(Environment, IsTintedByItsModeUnlessForced)
{
    using enum PelkoRenderingMode;
    // A forced value wins over the mode; without one, the modes other than fullColor are tinted.
    // The extra parentheses keep the commas in the braces from splitting the macro's argument.
    EXPECT_FALSE((PelkoTintReader{{}, fullColor}.tinted()));
    EXPECT_TRUE((PelkoTintReader{{}, vibrant}.tinted()));
    EXPECT_TRUE((PelkoTintReader{true, fullColor}.tinted()));
    EXPECT_FALSE((PelkoTintReader{false, accented}.tinted()));
}

TEST(Overhang, ShowsBeyondTheParentAndFollowsIt)
{
    auto* const group = new QWidget;
    auto* const probe = new Probe(group);
    probe->resize(20, 20);
    Stage stage(group, {20, 20});
    // -5 is the outermost pixel of the overhang and -6 is already outside it.
    EXPECT_EQ(stage.colorAt({-5, -5}), Qt::red);
    EXPECT_EQ(stage.colorAt({-6, 0}), Qt::white);
    // No child widget is found in the overhang, although it is painted there. childAt() counts
    // from the corner of the stage, hence the margin.
    EXPECT_EQ(stage.childAt(Stage::margin - 2, Stage::margin - 2), nullptr);

    group->move(group->pos() + QPoint(10, 0));
    EXPECT_EQ(stage.colorAt({-5, -5}), Qt::white);
    // Colours are still read from the group's first position. Moved by 10, the probe ends at x 30
    // and its overhang reaches pixel 34; downwards it reaches pixel 24.
    EXPECT_EQ(stage.colorAt({34, 24}), Qt::red);

    group->hide();
    EXPECT_EQ(stage.colorAt({34, 24}), Qt::white);
    group->show();
    EXPECT_EQ(stage.colorAt({34, 24}), Qt::red);
    // Deleting the probe must also remove what it painted outside itself.
    delete probe;
    EXPECT_EQ(stage.colorAt({34, 24}), Qt::white);
}

TEST(Overhang, MovesToAnotherWindowButNeverOutOfAScrollArea)
{
    auto* const probe = new Probe;
    auto first = std::make_unique<Stage>(probe, QSize(20, 20));
    auto* const area = new QScrollArea;
    // Without a frame the visible area of the scroll area begins at its corner, so the coordinates
    // below need no offset.
    area->setFrameShape(QFrame::NoFrame);
    Stage second(area, {100, 100});

    // Takes the probe out of the first stage, so it must survive when that stage is destroyed.
    area->setWidget(probe);
    probe->move(0, 0);
    EXPECT_EQ(first->colorAt({-2, -2}), Qt::white);
    first.reset();
    // The overhang shows inside the scroll area but is cut off at its edge.
    EXPECT_EQ(second.colorAt({22, 22}), Qt::red);
    EXPECT_EQ(second.colorAt({-2, -2}), Qt::white);
}

TEST(Accessibility, FindsOneElementThatCanBeAdjusted)
{
    Probe probe;
    probe.setAccessibleName(u"Level"_s);
    // A plain child widget, which must not turn up as a child of the accessible element.
    new QWidget(&probe);
    QAccessibleInterface* const element = QAccessible::queryAccessibleInterface(&probe);
    QAccessibleActionInterface* const actions = element->actionInterface();

    actions->doAction(QAccessibleActionInterface::decreaseAction());
    // A disabled component ignores the action, so the value stays at -1 from the first step.
    probe.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::increaseAction());

    EXPECT_EQ(element->childCount(), 0);
    EXPECT_EQ(spokenLabel(probe), u"Level"_s);
    EXPECT_EQ(spokenValue(probe), u"-1"_s);
    EXPECT_EQ(element->text(QAccessible::Description), u"-1"_s);
}

} // namespace

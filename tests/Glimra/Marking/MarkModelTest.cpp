/*
 * Exercises the model behind marking up a shot: undo and redo, styling, hiding, baking, typing and
 * keys. Each test gets a fresh model over a plain shot, drives it through its public calls and
 * reads back the state, the two stacks and the revision. Colour and weight travel through the
 * preferences, from which new marks take their style. Where steps are counted, those made by the
 * helpers count too, since addSelected and startNewText both put a mark into the model.
 */
#include "Dorravan/Redaction.h"
#include "Glimra/Common/Prefs.h"
#include "Shots.h"

#include <QSignalSpy>

namespace Glimra {

using Platform::Key;
using testing::ElementsAre;
using enum AnnotationKind;

namespace {

class MarkModelTest : public testing::Test {
protected:
    const std::vector<Annotation>& marks() const { return model.state().annotations; }

    QUuid startNewText()
    {
        const Annotation mark = textMark({}, {20, 20});
        model.add(mark);
        // True goes with a text just added, false with one that was there before.
        model.editText(mark.id, true);
        return mark.id;
    }

    // Plays the text field by replacing the edited mark with a copy that holds the whole text so
    // far, not just the new letters. Call it only while typing is under way, since it dereferences
    // the editing id.
    void type(const QString& whole)
    {
        Annotation mark = *model.state().annotation(*model.editingID());
        mark.text = whole;
        model.replace(mark);
    }

    MarkModel model{blockShot(), Tool::arrow};
};

} // namespace

TEST_F(MarkModelTest, UndoesAndRedoesWholeStates)
{
    const Annotation first = addSelected(model, {arrow, {10, 10}, Point(50, 50)});
    Fennimor::DocumentState before = model.state();
    Fennimor::DocumentState cropped = before;
    cropped.crop = Rect(5, 5, 100, 100);
    model.setState(cropped);
    // The new state is set first and then committed against the old one; together they count as
    // one revision.
    model.commit(before);

    model.undo();
    EXPECT_EQ(model.state(), before);
    EXPECT_FALSE(model.selectedID());
    // Committing an unchanged state must not make a step, or the redo stack would be emptied and
    // the redo below would do nothing.
    model.commit(model.state());
    model.redo();
    EXPECT_EQ(model.state(), cropped);
    // One each for the add, the crop, the undo and the redo.
    EXPECT_EQ(model.revision(), 4);

    model.undo();
    model.add({line, {0, 0}, Point(9, 9)});
    EXPECT_FALSE(model.canRedo());
    // The new line has dropped the states to redo, so this changes nothing and the revision stays
    // at 6.
    model.redo();
    EXPECT_THAT(kindsOf(model), ElementsAre(first.kind, line));
    EXPECT_EQ(model.revision(), 6);
}

TEST_F(MarkModelTest, ForgetsAllButTheLast200Steps)
{
    // One step more than is kept, so the oldest state, the empty one, is lost: 200 undos lead back
    // to one counter, not to none.
    for (int step = 0; step < 201; ++step)
        model.add({counter, {10, 10}});
    while (model.canUndo())
        model.undo();
    EXPECT_EQ(marks().size(), 1);
}

TEST_F(MarkModelTest, TheSelectionsCropSurvivesUndoAndRedo)
{
    model.add({arrow, {10, 10}, Point(50, 50)});
    model.add({line, {10, 10}, Point(50, 50)});
    model.undo();
    const Rect crop(1, 2, 30, 40);
    // The crop is no step here: the revision stays at 3, for two adds and an undo, and the redo
    // stack stays whole. The crop must hold in the past and coming states too, or an undo would
    // bring back the old one.
    model.setCrop(crop);
    EXPECT_EQ(model.revision(), 3);

    model.undo();
    EXPECT_EQ(model.state().crop, crop);
    model.redo();
    model.redo();
    EXPECT_EQ(model.state().crop, crop);
}

TEST_F(MarkModelTest, StylesNewMarksFromThePreferences)
{
    // The index is held to the palette, so -4 ends up as 0 and 99 as 5, and the marker takes
    // colour 1 in place of 0. Marker and measure have sizes of their own where thick gives the
    // other tools 7 and 30.
    const struct {
        Tool tool;
        int colorIndex;
        int expectedColor;
        double lineWidth;
        double fontSize;
    } cases[] = {{Tool::arrow, 3, 3, 7, 30},  {Tool::number, -4, 0, 7, 30}, {Tool::pen, 99, 5, 7, 30},
                 {Tool::marker, 0, 1, 4, 20}, {Tool::marker, 2, 2, 4, 20},  {Tool::measure, 0, 0, 1.5, 13}};
    model.setWeight(MarkWeight::thick);
    for (const auto& each : cases) {
        SCOPED_TRACE(title(each.tool).toStdString());
        model.setColorIndex(each.colorIndex);
        // A static function, so it learns what the model was told only through the preferences.
        const Fennimor::AnnotationStyle style = MarkModel::styleFor(each.tool);
        EXPECT_EQ(style.color, Prefs::palette[each.expectedColor]);
        EXPECT_EQ(style.lineWidth, each.lineWidth);
        EXPECT_EQ(style.fontSize, each.fontSize);
        EXPECT_FALSE(style.shadow);
    }
}

TEST_F(MarkModelTest, RestylesTheSelectedMarkWhereThatMakesSense)
{
    const struct {
        AnnotationKind kind;
        bool takesColor;
        bool takesWeight;
    } cases[] = {{rectangle, true, true}, {measure, true, false}, {erase, false, false}};
    for (const auto& each : cases) {
        addSelected(model, {each.kind, {10, 10}, Point(50, 50)});
        const size_t steps = model.undoStack().size();
        model.setColorIndex(3);
        // Repeats the colour the mark already has, which must not add a step.
        model.setColorIndex(3);
        model.setWeight(MarkWeight::thin);
        EXPECT_EQ(model.selected()->style.color == Prefs::palette[3], each.takesColor);
        EXPECT_EQ(model.selected()->style.lineWidth == 2.5, each.takesWeight);
        // The flags add as 0 or 1: two steps for the rectangle, one for the measure, none for the
        // erase.
        EXPECT_EQ(model.undoStack().size(), steps + each.takesColor + each.takesWeight);
    }
}

// The arrow ends at (60, 60), inside the first area, and goes; the rectangle reaches (200, 200)
// and stays. The blur lies inside too but covers pixels itself, so its area stays covered, now by
// an erase mark.
TEST_F(MarkModelTest, HidingRemovesOnlyTheOrdinaryMarksWhollyInside)
{
    model.add({arrow, {40, 40}, Point(60, 60)});
    model.add({rectangle, {50, 50}, Point(200, 200)});
    model.add({blur, {30, 30}, Point(20, 20)});
    const Fennimor::DocumentState before = model.state();

    model.hide({Rect(0, 0, 100, 100), Rect(300, 0, 10, 10)});
    EXPECT_THAT(kindsOf(model), ElementsAre(rectangle, erase, erase, erase));
    EXPECT_THAT(model.pixelCoverRects(), ElementsAre(Rect(20, 20, 10, 10), Rect(0, 0, 100, 100), Rect(300, 0, 10, 10)));
    EXPECT_EQ(marks().back().fillColor, Dorravan::Redaction::ink);

    // Hiding nothing must add no step, or the single undo would not get back to the state before
    // the first hide.
    model.hide({});
    model.undo();
    EXPECT_EQ(model.state(), before);
}

TEST_F(MarkModelTest, DuplicatingSelectsTheCopy)
{
    for (const AnnotationKind kind : {ellipse, erase}) {
        const Annotation original = addSelected(model, {kind, {200, 200}, Point(230, 240)});
        model.duplicateSelected();
        ASSERT_TRUE(model.selected());
        EXPECT_NE(model.selected()->id, original.id);
        // The copy lies 12 points further right and down, at the same size.
        EXPECT_EQ(model.selected()->rect(), Rect(212, 212, 30, 40));
    }
    EXPECT_THAT(kindsOf(model), ElementsAre(ellipse, ellipse, erase, erase));
}

TEST_F(MarkModelTest, BakingLeavesNoWayBackToWhatWasHidden)
{
    const qint64 unbaked = model.document().image.cacheKey();
    ASSERT_TRUE(model.bakePixelCovers());
    // QImage gives altered pixels a new cache key, so an equal key shows that baking without
    // covers leaves the picture alone.
    EXPECT_EQ(model.document().image.cacheKey(), unbaked);

    model.add({line, {300, 200}, Point(350, 250)});
    model.add(textMark(u"secret"_s, {20, 20}));
    // Removes the text from the present state, while the undo stack still holds a state with it.
    model.hide({Rect(0, 0, 200, 100)});
    model.add({counter, {50, 50}});
    model.hide({Rect(390, 0, 10, 10)});
    // Moves the second hide to the redo stack, so that baking meets states on both sides.
    model.undo();
    const int revision = model.revision();

    ASSERT_TRUE(model.bakePixelCovers());
    // The cover is now in the pixels and its mark is gone. The counter was added on top of it and
    // stays, though it lies in the same area.
    EXPECT_THAT(kindsOf(model), ElementsAre(line, counter));
    EXPECT_EQ(model.renderer().baseImage().pixelColor(5, 5), QColor(0x1C1D20));
    EXPECT_EQ(model.revision(), revision);
    for (const auto* stack : {&model.undoStack(), &model.redoStack()}) {
        // A past state with the text would show it again after an undo. The counter may not remain
        // in these states either; a state without marks passes.
        for (const Fennimor::DocumentState& past : *stack)
            EXPECT_THAT(past.annotations, testing::Each(testing::Field(&Annotation::kind, line)));
    }
}

TEST_F(MarkModelTest, TypingIsOneStepWhateverIsRestyledMeanwhile)
{
    const QUuid id = startNewText();
    type(u"he"_s);
    // Restyling must not end the typing, and the next replace must keep the colour.
    model.setColorIndex(2);
    type(u"hello"_s);
    model.finishText();
    const Fennimor::DocumentState typed = model.state();
    EXPECT_EQ(marks().at(0).style.color, Prefs::palette[2]);
    EXPECT_EQ(model.revision(), 2);

    model.editText(id, false);
    type(u"b"_s);
    model.setWeight(MarkWeight::thick);
    type(u"bye"_s);
    // Undo during typing takes back the whole edit, its new weight included. The next undo removes
    // the text altogether, its adding and typing being one step.
    model.undo();
    EXPECT_EQ(model.state(), typed);
    model.undo();
    EXPECT_TRUE(marks().empty());
    EXPECT_FALSE(model.canUndo());
}

TEST_F(MarkModelTest, ABlankTextGoes)
{
    startNewText();
    model.setColorIndex(2);
    // Spaces and line breaks alone count as no text, so the mark goes and leaves no step.
    type(u" \n"_s);
    model.finishText();
    EXPECT_TRUE(marks().empty());
    EXPECT_FALSE(model.selectedID());
    EXPECT_FALSE(model.canUndo());

    const Annotation existing = addSelected(model, textMark(u"old"_s, {20, 20}));
    model.editText(existing.id, false);
    // Emptying a text that existed is a real change: it makes a step, and an undo brings the text
    // back.
    type({});
    model.finishText();
    EXPECT_TRUE(marks().empty());
    model.undo();
    EXPECT_THAT(marks(), ElementsAre(existing));
}

TEST_F(MarkModelTest, HidingEndsTypingFirst)
{
    startNewText();
    // The blank text has to go before the step is recorded, or the undo would bring it back.
    model.hide({Rect(300, 0, 10, 10)});
    EXPECT_FALSE(model.editingID());
    EXPECT_THAT(kindsOf(model), ElementsAre(erase));
    model.undo();
    EXPECT_TRUE(marks().empty());
    EXPECT_FALSE(model.canUndo());
}

TEST_F(MarkModelTest, OnlyAnotherToolEndsTypingAndClearsTheSelection)
{
    const QSignalSpy toolChanges(&model, &MarkModel::toolChanged);
    startNewText();
    type(u"a"_s);
    // The model already has this tool, so nothing changes: no signal, and typing goes on.
    model.setTool(Tool::arrow);
    EXPECT_TRUE(model.editingID() && model.selectedID());
    model.setTool(Tool::pen);
    EXPECT_FALSE(model.editingID() || model.selectedID());
    EXPECT_EQ(toolChanges.size(), 1);
}

TEST_F(MarkModelTest, SaysWhichKeysItUsed)
{
    // With no mark selected the arrow key has nothing to move, and the letters count only when the
    // last argument is true.
    for (const Key key : {Key::left, Key::digit7, Key::digit0, Key::keypad1, Key::q, Key::c, Key::none})
        EXPECT_FALSE(model.handleKey(key, false, false)) << int(key);
    // Used even with nothing to delete, but it adds no step.
    EXPECT_TRUE(model.handleKey(Key::backspace, false, false));

    EXPECT_TRUE(model.handleKey(Key::digit6, false, false));
    EXPECT_EQ(Prefs::shared().colorIndex(), 5);

    QStringList tools;
    for (const QChar letter : u"caftnhmkpoli"_s) {
        EXPECT_TRUE(model.handleKey(Platform::letterKey(letter), false, true));
        tools << Fennimor::rawValue(model.tool());
    }
    EXPECT_EQ(tools.join(u' '), u"crop arrow frame text number hide measure marker pen oval line color"_s);

    addSelected(model, {counter, {50, 50}});
    EXPECT_TRUE(model.handleKey(Key::up, false, false));
    // The second argument makes the move 10 points in place of 1, so (50, 49) becomes (60, 49).
    EXPECT_TRUE(model.handleKey(Key::right, true, false));
    EXPECT_EQ(marks().at(0).start, Point(60, 49));
    EXPECT_TRUE(model.handleKey(Key::forwardDelete, false, false));
    EXPECT_TRUE(marks().empty());
    // The add, the two moves and the delete.
    EXPECT_EQ(model.undoStack().size(), 4);
}

} // namespace Glimra

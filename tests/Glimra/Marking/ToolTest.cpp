/*
 * Checks that crop and color, which make no marks, leave the remembered pen in place, and that an
 * unknown name falls back to the arrow.
 */
#include "Glimra/Marking/Model/Tool.h"

#include "Glimra/Common/Prefs.h"
#include "tests/support/Testing.h"

using namespace Glimra;

TEST(Tool, RemembersOnlyToolsThatMakeMarks)
{
    EXPECT_EQ(rememberedTool(), Tool::arrow);

    for (const Tool tool : {Tool::pen, Tool::crop, Tool::color})
        rememberTool(tool);
    EXPECT_EQ(rememberedTool(), Tool::pen);
    EXPECT_EQ(Prefs::shared().tool(), u"pen"_s);

    Prefs::shared().setTool(u"Pencil"_s);
    EXPECT_EQ(rememberedTool(), Tool::arrow);
}

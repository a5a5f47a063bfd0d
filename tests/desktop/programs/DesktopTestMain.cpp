// The entry of tests that become an X11 application by making a TestDesktop.

#include "tests/support/OneProcessPerCase.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Warnings.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    static const Testing::PrivateHome home;
    Testing::failOnWarnings();
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::OneProcessPerCase);
    return RUN_ALL_TESTS();
}

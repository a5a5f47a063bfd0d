/*
 * Sets up the process in a fixed order: InitGoogleMock first takes its own flags out of argv, so
 * QApplication sees only the rest.
 */
#include "tests/support/OneProcessPerCase.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Warnings.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Testing::PrivateHome home;
    const QApplication application(argc, argv);
    Testing::failOnWarnings();
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::OneProcessPerCase);
    return RUN_ALL_TESTS();
}

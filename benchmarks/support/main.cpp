/*
 * Hands the arguments to Bench::run while a private home outlives the QApplication.
 */
#include "benchmarks/support/Targets.h"
#include "tests/support/PrivateHome.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const Testing::PrivateHome home;
    const QApplication application(argc, argv);
    return Bench::run(argc, argv);
}

/*
 * Reruns this executable once for each selected case, one after another, and turns the children's
 * exit codes into a summary and one exit code. Each child goes through the same listener, which
 * steps aside there because only one case is selected.
 */
#include "tests/support/OneProcessPerCase.h"

#include <QProcess>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Testing {
namespace {

QStringList selectedCases(const testing::UnitTest& tests)
{
    QStringList names;
    for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            if (const testing::TestInfo& test = *suite.GetTestInfo(index); test.should_run())
                names << QString::fromUtf8(suite.name()) + u'.' + QString::fromUtf8(test.name());
        }
    }
    return names;
}

} // namespace

void OneProcessPerCase::OnTestProgramStart(const testing::UnitTest& tests)
{
    const QStringList names = selectedCases(tests);
    // This ends the recursion: a child's filter is one full name, so it counts 1 here, returns,
    // and the framework runs the case.
    if (names.size() <= 1)
        return;
    // A disabled case that was chosen must run in its own process too.
    const QStringList flags{u"--gtest_brief=1"_s, u"--gtest_also_run_disabled_tests="_s
                                                      + (GTEST_FLAG_GET(also_run_disabled_tests) ? u'1' : u'0')};
    QStringList failed;
    for (const QString& name : names) {
        // This blocks until the child ends; a crash gives -1 and a failed start -2, so both count
        // as failures.
        if (QProcess::execute(u"/proc/self/exe"_s, flags + QStringList{u"--gtest_filter="_s + name}) != 0)
            failed << name;
    }
    printf("%d of %d cases failed. %s\n", int(failed.size()), int(names.size()), qPrintable(failed.join(u' ')));
    std::exit(failed.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace Testing

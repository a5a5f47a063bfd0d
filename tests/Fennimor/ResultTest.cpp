/*
 * Checks that an Error made by Error::file carries the system's text and the path, and that an
 * invalid_argument code is no file error.
 */
#include "Fennimor/Result.h"

#include "tests/support/Testing.h"

namespace Fennimor {
namespace {

TEST(Error, OnlyFailuresOfTheFileSystemAreFileErrors)
{
    const Error full = Error::file(ENOSPC, u"/shots/a.png"_s);
    EXPECT_TRUE(full.isFileError());
    EXPECT_EQ(full.description(), u"No space left on device: /shots/a.png"_s);
    EXPECT_FALSE(Error(std::make_error_code(std::errc::invalid_argument)).isFileError());
}

} // namespace
} // namespace Fennimor

#pragma once

#include <gtest/gtest.h>

namespace Testing {

/// Runs each selected case in a process of its own when more than one is selected, and ends the program then.
///
/// The shared objects (the library, the settings, the cards, the engines) live as long as the application, and the
/// application as long as the process: it is made once, as in the program. A process per case gives each case a
/// fresh home and fresh shared objects, so that a whole run means what the cases alone mean. Qt can also connect
/// to only one display and one bus in the life of a process.
class OneProcessPerCase : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override;
};

} // namespace Testing

#pragma once

// What every test file includes.

#include <QDebug>
#include <QRect>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& rect, std::ostream* stream)
{
    *stream << rect.width() << 'x' << rect.height() << std::showpos << rect.x() << rect.y() << std::noshowpos;
}

namespace Testing {

/// Runs the event loop until the condition holds. The limit only keeps a failing test from hanging.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition)
{
    constexpr int limitInMilliseconds = 60'000;
    return QTest::qWaitFor(condition, limitInMilliseconds);
}

} // namespace Testing

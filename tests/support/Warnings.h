#pragma once

#include <QStringList>

namespace Testing {

/// From now on, any Qt warning that no ExpectedWarnings collects fails the running test.
void failOnWarnings();

/// While it lives, warnings are collected in place of failing the test.
class ExpectedWarnings {
public:
    ExpectedWarnings();
    ~ExpectedWarnings();
    Q_DISABLE_COPY_MOVE(ExpectedWarnings)

    QStringList messages() const;
};

} // namespace Testing

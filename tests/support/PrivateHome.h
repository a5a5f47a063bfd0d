#pragma once

#include <QTemporaryDir>

namespace Testing {

/// Cuts the process off from the user's files, display, session bus, language and time zone.
/// Make it before the application object.
class PrivateHome {
public:
    PrivateHome();

private:
    QTemporaryDir folder_;
};

} // namespace Testing

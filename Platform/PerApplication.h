#pragma once

#include <QCoreApplication>

#include <utility>

namespace Platform {

/// The one object of its type, made on first use. It ends with the application object, while the display and the
/// buses are still connected.
template <typename T>
T& perApplication()
{
    static T* object = nullptr;
    if (!object) {
        object = new T;
        qAddPostRoutine([] { delete std::exchange(object, nullptr); });
    }
    return *object;
}

} // namespace Platform

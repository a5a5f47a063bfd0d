#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <span>

namespace PelkoGallery {

/// A sample screen, and the room in which its product shows it.
struct Sample {
    QStringView name;
    QWidget* (*make)();
    int width;
    /// Without it, as high as the screen asks to be.
    std::optional<int> height;
};

std::span<const Sample> samples();

struct Appearance {
    bool isDark = false;
    /// Also speaks Hebrew.
    bool isRightToLeft = false;
    bool isTinted = false;
};

/// The screen on its background. It switches the language of the whole program, as a screen takes its texts from there.
std::unique_ptr<QWidget> showcase(const Sample& sample, Appearance appearance);

/// A window in which to choose a screen and its appearance.
std::unique_ptr<QWidget> galleryWindow(Appearance appearance);

/// Writes each screen as a PNG in light, dark and right to left. Returns the first path that could not be written.
std::optional<QString> exportPictures(const QString& folder, bool isTinted, std::optional<int> width);

} // namespace PelkoGallery

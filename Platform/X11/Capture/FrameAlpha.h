#pragma once

#include <QImage>
#include <QRegion>

namespace Platform::X11 {

/// Makes a frame opaque where its window manager drew it as on a window without alpha. icewm frames a window of depth
/// 32 in a frame of that depth, and draws its borders there with the alpha byte 0 under their colours: a compositor
/// adds them to what lies behind, and as alpha they would leave no border at all. A colour that outweighs its alpha
/// cannot be premultiplied, so one such pixel shows that the frame was drawn without; then every pixel of it without
/// alpha, black ones too, was meant to be opaque. `decoration` is the frame less the window, in the picture's pixels;
/// the picture is `Format_ARGB32_Premultiplied`. Returns whether the frame was drawn so.
bool restoreAlphaOfFrame(QImage& picture, const QRegion& decoration);

} // namespace Platform::X11

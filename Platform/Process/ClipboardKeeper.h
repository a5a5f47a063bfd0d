#pragma once

/// On X11 what was copied dies with the program that copied it. So a quitting program starts itself once more, as a
/// process that does nothing but hold the clipboard until a clipboard manager takes it or something else is copied.
namespace Platform::ClipboardKeeper {

/// Call it when the event loop has ended. It does nothing unless the clipboard is ours.
void handOver();

/// Ask first thing in `main`; when it is true, return `run`, which makes its own application object.
bool isRequested(int argc, char** argv);
int run(int argc, char** argv);

} // namespace Platform::ClipboardKeeper

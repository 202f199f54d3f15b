#pragma once

// Waiting on an X display's connection, kept apart from Irrlicht's headers: Xlib's macros
// (None, Status, Bool) clash with names in them.

namespace anchor {

// Waits until the display's connection has something to read or `seconds` have passed,
// rounded up to whole milliseconds as SDL_WaitEventTimeout does. Returns at once when nothing
// is to be waited for.
void waitForX11(void* display, double seconds);

}  // namespace anchor

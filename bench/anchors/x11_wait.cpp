#include "bench/anchors/x11_wait.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <cmath>

namespace anchor {

void waitForX11(void* display, double seconds) {
    auto* x = static_cast<Display*>(display);
    if (seconds <= 0 || !x) return;
    // Events Xlib has already read off the connection would never wake poll().
    if (XPending(x) > 0) return;
    pollfd connection{ConnectionNumber(x), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::ceil(seconds * 1000)));
}

}  // namespace anchor

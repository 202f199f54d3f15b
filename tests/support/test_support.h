#pragma once

#include <ostream>

#include "engine/math/rect.h"

namespace engine {

// So a failed comparison prints the rectangles.
inline void PrintTo(const RectF& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

}  // namespace engine

namespace tubrix_test {

// Table rows print as their name, so test listings stay readable. Bring it into a test file's
// namespace with `using tubrix_test::PrintTo;` for the lookup to find it.
template <class Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace tubrix_test

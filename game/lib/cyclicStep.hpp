// The cyclic step of the two choosers of the settings screen (the interface
// language and the value-size choice): from position p (1..n) one place
// forward or back, wrapping at both ends, passing over disabled entries in
// the direction of the step (forward for a step of 0).
#pragma once

#include <cassert>

// `enabledAt(c)` tells whether the entry at 1-based position c may be chosen.
// With no enabled entry at all the current position is kept.
template <class EnabledAt>
int cyclicStep(int n, int p, int step, EnabledAt enabledAt) {
    assert(n >= 1 && p >= 1 && p <= n && step >= -1 && step <= 1);
    auto wrap = [n](int c) { return c < 1 ? n : (c > n ? 1 : c); };
    const int direction = step == 0 ? 1 : step;
    int c = wrap(p + step);
    for (int tried = 0; tried < n; ++tried) {
        if (enabledAt(c)) return c;
        c = wrap(c + direction);
    }
    return p;
}

// The fonts of the window's design, and what stands in for them on a Linux desktop.
#pragma once

namespace kelamor {

// "MS Sans Serif" and "Arial" are shown in metric-compatible fonts (Liberation Sans, then
// DejaVu Sans), which carry every Turkish letter.
void installFontSubstitutions();

}  // namespace kelamor

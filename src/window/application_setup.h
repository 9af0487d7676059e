// What the program sets on its application before the window is made: its names, the
// desktop file it belongs to, and the font substitutions of the design.
#pragma once

namespace kelamor {

// Call once, after the QApplication is made.
void setUpApplication();

}  // namespace kelamor

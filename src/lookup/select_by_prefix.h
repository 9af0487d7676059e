// Selecting, in a list, the topmost row whose text begins with the text of a text box.
#pragma once

class QLineEdit;

namespace kelamor {
class ListView;
}

namespace Module1 {

// Finds the row, scrolls it into view and selects it; when no row begins with the text,
// nothing changes. Every step may fail alone.
void SelectByPrefix(kelamor::ListView& list, const QLineEdit& textBox);

}  // namespace Module1

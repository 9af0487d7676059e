// Selecting, in a list, the topmost row whose text begins with the text of a text box.
#pragma once

class QLineEdit;

namespace kelamor {
class ListView;
}

// SelectByPrefix and DictionaryPath (store/dictionary_path.h) make the design's Module1.
namespace kelamor::lookup {

// Finds the row, scrolls it into view and selects it; when no row begins with the text,
// nothing changes. Every step may fail alone.
void SelectByPrefix(ListView& list, const QLineEdit& textBox);

}  // namespace kelamor::lookup

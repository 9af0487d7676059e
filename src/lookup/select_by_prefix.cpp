// Landing on an entry in a list by the beginning of its text.
#include "lookup/select_by_prefix.h"

#include "lists/list_view.h"
#include "platform/steps.h"

#include <QLineEdit>

#include <optional>

namespace kelamor::lookup {

void SelectByPrefix(ListView& list, const QLineEdit& textBox) {
    const std::optional<int> found = list.findByText(textBox.text());
    if (!found) {
        return;
    }
    step([&] { list.scrollIntoView(*found); });
    step([&] { list.selectRow(*found); });
}

}  // namespace kelamor::lookup

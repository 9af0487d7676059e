// Landing on an entry in a list by the beginning of its text.
#include "lookup/select_by_prefix.h"

#include "lists/list_view.h"
#include "platform/steps.h"

#include <QLineEdit>

#include <optional>

namespace Module1 {

using kelamor::step;

void SelectByPrefix(kelamor::ListView& list, const QLineEdit& textBox) {
    std::optional<int> found;
    step([&] { found = list.findByText(textBox.text()); });  // a failed find finds nothing
    if (!found) {
        return;
    }
    step([&] { list.scrollIntoView(*found); });
    step([&] { list.selectRow(*found); });
}

}  // namespace Module1

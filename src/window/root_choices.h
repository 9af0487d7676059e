// The list of other roots that a root lookup found, shown under the search box: each
// candidate headword with its analysis, chosen by the keyboard or the mouse.
#pragma once

#include "roots/root_finder.h"

#include <QTreeWidget>

#include <vector>

namespace kelamor {

class RootChoices : public QTreeWidget {
    Q_OBJECT

  public:
    explicit RootChoices(QWidget* parent);

    // Shows the candidates under `anchor` (a control of the same window), the first
    // one current; the keyboard stays where it is. Hides the list when there are none.
    void offer(const std::vector<roots::RootCandidate>& candidates, const QWidget& anchor);
    // Moves the keyboard into the list, onto its first row.
    void enter();
    // The headword of a row, from 0.
    QString headwordAt(int row) const;

  Q_SIGNALS:
    // A row was chosen (Enter, a click): its headword is to be looked up.
    void chosen(const QString& headword);
    // Esc, or Up on the first row: the keyboard goes back to where the list came from;
    // with Esc the list closes.
    void closedByKey();
    void leftAtTop();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int rowHeight() const;
};

}  // namespace kelamor

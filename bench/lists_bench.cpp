// How long the lists take at the size of a whole dictionary: filling 100,000 rows, and
// the typed sort of 100,000 number cells against a plain sort of the same numbers.
#include "lists/list_view.h"
#include "lists/redraw_lock.h"
#include "lists/sort_list_column.h"

#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace kelamor {
namespace {

constexpr int kRows = 100'000;

std::vector<ListColumn> entryColumns() {
    return {{QStringLiteral("#"), 150}, {QStringLiteral("#2"), 90}, {QStringLiteral("#3"), 90},
            {QStringLiteral("#4"), 90}, {QStringLiteral("#5"), 0},  {QStringLiteral("#6"), 0}};
}

// Entry numbers as a dictionary might hold them, with the oddities a column can have:
// whole numbers mostly, some decimals, some below zero, a few texts that are no number.
struct NumberColumn {
    std::vector<double> values;  // the cells that read as numbers
    std::vector<QString> texts;  // every cell as the list shows it
};

NumberColumn numberColumn() {
    std::mt19937 random(20070101);
    std::uniform_int_distribution<int> whole(-1'000'000, 1'000'000);
    std::uniform_int_distribution<int> kind(0, 99);
    NumberColumn column;
    const QLocale locale;
    for (int i = 0; i < kRows; ++i) {
        const int k = kind(random);
        if (k < 2) {
            column.texts.push_back(QStringLiteral("yok"));
            continue;
        }
        double value = std::abs(whole(random));
        if (k < 12) {
            value = -value;
        }
        if (k >= 70) {
            value /= 100;
        }
        column.values.push_back(value);
        column.texts.push_back(
            locale.toString(value, 'f', k >= 70 ? 2 : 0).remove(locale.groupSeparator()));
    }
    return column;
}

// Every cell a text of its own, as the dictionary's values give them.
void fill(ListView& list, const std::vector<QString>& numbers) {
    for (int i = 0; i < kRows; ++i) {
        const int row = list.addRow(QStringLiteral("sözcük %1").arg(i));
        list.setSubItemText(row, 1, QString::fromUtf16(u"ek"));
        const QString& number = numbers[static_cast<std::size_t>(i)];
        list.setSubItemText(row, 2, QString(number.constData(), number.size()));
        list.setSubItemText(row, 3, QString::fromUtf16(u"tr"));
        list.setSubItemText(row, 4, QString::number(i));
    }
}

// The list is shown, as in the window: an item view does more for a visible list.
struct ShownList {
    RedrawLock lock;
    ListView list{entryColumns(), lock};
    ShownList() {
        list.resize(520, 400);
        list.show();
        QCoreApplication::processEvents();
    }
};

void BM_FillList(benchmark::State& state) {
    const NumberColumn column = numberColumn();
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownList>();
        state.ResumeTiming();
        fill(shown->list, column.texts);
        // Until the list has laid out and painted its rows, they are not shown.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(shown->list.rowCount());
        state.PauseTiming();  // the list's destruction is not the fill's
        shown.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortListColumnNumbers(benchmark::State& state) {
    const NumberColumn column = numberColumn();
    ShownList shown;
    for (auto _ : state) {
        // As in a lookup, the sort runs on a list just filled.
        state.PauseTiming();
        shown.list.clearRows();
        shown.list.setSorted(false);
        fill(shown.list, column.texts);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        lists::SortListColumn(shown.list, 3, lists::Number, false, lists::ByFlagMode);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SortListColumnNumbers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StdSortDoubles(benchmark::State& state) {
    const NumberColumn column = numberColumn();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> values = column.values;
        state.ResumeTiming();
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(column.values.size()));
}
BENCHMARK(BM_StdSortDoubles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelamor

// The figures a benchmark prints: the median and 95th percentile of its samples, and
// the rows of its Markdown table with the target and whether it is met.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace kelamor::bench {

struct Distribution {
    double median = 0;
    double p95 = 0;
    std::size_t count = 0;
};

Distribution distributionOf(std::vector<double> samples);

// "1.234 ms", three decimals below ten.
QString ms(double value);
// "median 1.234 ms, p95 2.345 ms (1000 texts)"; `what` names the samples.
QString distributionText(const Distribution& d, const QString& what = QStringLiteral("texts"));

// The table's head, and one row of it.
void printTableHead();
void printRow(const QString& dictionary, const QString& measure, const QString& figure,
              const QString& target = {}, std::optional<bool> met = std::nullopt);

}  // namespace kelamor::bench

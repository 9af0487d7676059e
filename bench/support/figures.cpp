// Distributions and the printed table.
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelamor::bench {

using namespace Qt::StringLiterals;

// Takes its own copy of the samples because it sorts them, so the caller's order is kept. No
// samples give zeros and a count of 0.
Distribution distributionOf(std::vector<double> samples) {
    if (samples.empty()) {
        return {};
    }
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    // An even count has no middle sample, so the two around the middle are averaged: 1, 2, 3, 4
    // gives 2.5.
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    // Nearest rank: the smallest sample that at least 95% of the samples do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    // The rank counts from 1 and the index from 0: ten samples give 9.5, rounded up to rank 10, so
    // index 9, the largest.
    return {median, samples[std::max<std::size_t>(rank, 1) - 1], n};
}

QString ms(double value) {
    return QString::number(value, 'f', value < 10 ? 3 : 1) + u" ms"_s;
}

QString distributionText(const Distribution& d, const QString& what) {
    // The two-string arg fills %1 and %2 in one step; the later calls fill %3, then %4.
    return u"median %1, p95 %2 (%3 %4)"_s.arg(ms(d.median), ms(d.p95)).arg(d.count).arg(what);
}

void printTableHead() {
    std::puts("| dictionary | measure | figure | target | result |");
    std::puts("|---|---|---|---|---|");
    std::fflush(stdout);
}

void printRow(const QString& dictionary, const QString& measure, const QString& figure,
              const QString& target, std::optional<bool> met) {
    const QString result = met ? (*met ? u"pass"_s : u"FAIL"_s) : QString();
    std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(dictionary), qPrintable(measure),
                qPrintable(figure), qPrintable(target), qPrintable(result));
    // Flushed row by row, so a finished measure shows at once even when the output is piped.
    std::fflush(stdout);
}

}  // namespace kelamor::bench

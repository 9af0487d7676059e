// Work on every item of a range, spread over the machine's cores: for the steps of an
// import that treat each entry alone (reading an entry's text, looking for its phrases).
#pragma once

#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace kelamor::importer {

// Below this many items a part is not worth a thread of its own.
constexpr std::size_t kItemsPerPart = 2048;

// Calls `f(i)` for every i in [0, count), the range cut into one run of items in order
// per core. `f` must touch nothing but its own item and what it only reads. Returns when
// every part has ended; if any raised, the failure of the earliest part is raised
// again, so that the first item to fail is the one a loop in order would have met first.
template <class F>
void forEachInParallel(std::size_t count, const F& f) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t parts = std::clamp<std::size_t>(count / kItemsPerPart, 1, cores);
    if (parts == 1) {
        for (std::size_t i = 0; i < count; ++i) {
            f(i);
        }
        return;
    }
    std::vector<std::future<void>> running;
    running.reserve(parts);
    for (std::size_t part = 0; part < parts; ++part) {
        const std::size_t begin = count * part / parts;
        const std::size_t end = count * (part + 1) / parts;
        running.push_back(std::async(std::launch::async, [&f, begin, end] {
            for (std::size_t i = begin; i < end; ++i) {
                f(i);
            }
        }));
    }
    for (std::future<void>& part : running) {
        part.wait();
    }
    for (std::future<void>& part : running) {
        part.get();
    }
}

}  // namespace kelamor::importer

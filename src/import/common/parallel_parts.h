// Work spread over the machine's cores: for the steps of an import that treat each entry
// alone (reading an entry's text, looking for its phrases) or that split their work in
// parts of their own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace kelamor::importer {

// Below this many items a part is not worth a thread of its own.
constexpr std::size_t kItemsPerPart = 2048;

inline std::size_t coreCount() {
    return std::max(1U, std::thread::hardware_concurrency());
}

// Calls `f(part)` for every part in [0, parts), each on a thread of its own. `f` must
// touch nothing but what its part owns and what it only reads. Returns when every part
// has ended; if any raised, the failure of the earliest part is raised again.
template <class F>
void eachPartInParallel(std::size_t parts, const F& f) {
    if (parts == 1) {
        f(std::size_t{0});
        return;
    }
    std::vector<std::future<void>> running;
    running.reserve(parts);
    for (std::size_t part = 0; part < parts; ++part) {
        // Where no thread can be made (the address space is short), the part runs on
        // this thread when it is waited for.
        running.push_back(
            std::async(std::launch::async | std::launch::deferred, [&f, part] { f(part); }));
    }
    for (std::future<void>& part : running) {
        part.wait();
    }
    for (std::future<void>& part : running) {
        part.get();
    }
}

// Calls `f(i)` for every i in [0, count), the range cut into one run of items in order
// per core, so that the first item to fail is the one a loop in order would have met
// first.
template <class F>
void forEachInParallel(std::size_t count, const F& f) {
    const std::size_t parts = std::clamp<std::size_t>(count / kItemsPerPart, 1, coreCount());
    eachPartInParallel(parts, [&](std::size_t part) {
        for (std::size_t i = count * part / parts; i < count * (part + 1) / parts; ++i) {
            f(i);
        }
    });
}

}  // namespace kelamor::importer

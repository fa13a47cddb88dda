// Runs a case of the library beside its peer. The program ends with a table of their ratios.

#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

namespace bench {

using Case = std::function<void(benchmark::State&)>;

/// A case that times `work` and nothing else.
template <class Work>
Case timing(Work work) {
    return [work](benchmark::State& state) mutable {
        for ([[maybe_unused]] auto round : state) {
            benchmark::DoNotOptimize(work());
        }
    };
}

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

/// Registers both. `limit` is the most that the library's time should be, over the peer's.
void compare(const std::string& name, const Case& library, const std::string& peerName,
             const Case& peer, double limit);

/// Ends the program when the work that was timed was not done.
void require(bool succeeded);

/// A folder in the temporary one, which goes when the program ends.
const std::filesystem::path& scratch();

void add_core_cases();
void add_stream_cases();
void add_file_cases();

}  // namespace bench

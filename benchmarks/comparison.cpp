/*
 * Registers pairs of benchmarks, runs them and prints the library's time over its peer's. The add
 * functions that main calls go through compare, which records a pair in `comparisons` and
 * registers its cases under names made from that record. RatioReporter stores times under the same
 * names, and Finalize builds the names again to join the two. Registration therefore has to come
 * before the run.
 */
#include "comparison.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace bench {
namespace {

struct Comparison {
    std::string name;
    std::string peerName;
    double limit;

    std::string LibraryCase() const { return name + "/kxmisc"; }
    std::string PeerCase() const { return name + "/" + peerName; }
};

std::vector<Comparison> comparisons;

/// Keeps the time of each case: with repetitions, their median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, single runs arrive before the aggregates, so the median overwrites
            // the time they stored.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                // The function name lacks the "/real_time" that UseRealTime adds to the full name,
                // so it matches LibraryCase or PeerCase.
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    void Finalize() override {
        std::printf("\n%-32s %-30s %11s %6s\n", "case", "peer", "time / peer", "limit");
        for (const Comparison& each : comparisons) {
            // A filter on the command line can leave out one case of a pair, and operator[] would
            // then insert a time of 0.
            if (times.count(each.LibraryCase()) != 0 && times.count(each.PeerCase()) != 0) {
                // Times of 30 and 20 give 1.50, which misses a limit of 1 but does not change the
                // exit status.
                const double ratio = times[each.LibraryCase()] / times[each.PeerCase()];
                std::printf("%-32s %-30s %11.2f %6.2f%s\n", each.name.c_str(),
                            each.peerName.c_str(), ratio, each.limit,
                            ratio > each.limit ? "  missed" : "");
            }
        }
    }

private:
    std::map<std::string, double> times;
};

}  // namespace

void compare(const std::string& name, const Case& library, const std::string& peerName,
             const Case& peer, double limit) {
    // Must be read before the new entry becomes the last one. Two peers of one case have to be
    // registered in succession: the second call then skips the library's case, which would
    // otherwise be registered twice.
    const bool isSecondPeer = !comparisons.empty() && comparisons.back().name == name;
    const Comparison& added = comparisons.emplace_back(Comparison{name, peerName, limit});
    if (!isSecondPeer) {
        benchmark::RegisterBenchmark(added.LibraryCase().c_str(), library)->UseRealTime();
    }
    benchmark::RegisterBenchmark(added.PeerCase().c_str(), peer)->UseRealTime();
}

void require(bool succeeded) {
    if (!succeeded) {
        std::fputs("A case did not do its work.\n", stderr);
        std::exit(1);
    }
}

const std::filesystem::path& scratch() {
    // Made on the first call and removed by the destructor at exit, also when require ends the
    // program through std::exit. The process id keeps simultaneous runs apart.
    static const struct Folder {
        Folder() { std::filesystem::create_directory(path); }
        ~Folder() { std::filesystem::remove_all(path); }

        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("kxmisc_bench_" + std::to_string(::getpid()));
    } folder;
    return folder.path;
}

}  // namespace bench

int main(int count, char** arguments) {
    std::thread([] {}).join();  // Until then `std::shared_ptr` does without atomic operations.
    bench::add_core_cases();
    bench::add_stream_cases();
    bench::add_file_cases();

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) {
        return 2;
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

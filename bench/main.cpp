// Measures the game against its speed targets. docs/performance.md explains each figure.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/benchmarks.h"
#include "bench/measure.h"

namespace {

// Memory is measured first, while the process has not yet drawn anything.
const std::vector<std::pair<std::string, void (*)()>> kBenchmarks{
    {"play", bench::MeasurePlay},       {"reloads", bench::MeasureReloads}, {"drawing", bench::MeasureDrawing},
    {"flights", bench::MeasureFlights}, {"cubes", bench::MeasureCubes},
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Prints each of the game's speed figures beside its target and its reference.");
    std::vector<std::string> chosen;
    app.add_option("benchmarks", chosen, "Which to run; all by default")->check(CLI::IsMember(kBenchmarks));
    CLI11_PARSE(app, argc, argv);
    try {
        bench::PrintHeading();
        for (const auto& [name, run] : kBenchmarks) {
            if (chosen.empty() || std::ranges::count(chosen, name) > 0) run();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

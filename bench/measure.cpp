/*
 * Times pieces of work on a choice of clocks and prints the results as table rows. `Compare`
 * reduces two series of timings to their medians, and `PrintFigure` judges a value against its
 * target.
 */
#include "bench/measure.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace bench {
namespace {

double MillisecondsOn(clockid_t clock, const Work& work) {
    timespec start{};
    timespec end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The nanoseconds may go negative and still add up: from 1.9 s to 2.1 s is 1000 - 800 = 200
    // ms.
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

}  // namespace

double CpuMilliseconds(const Work& work) {
    return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID, work);
}

double AllThreadsMilliseconds(const Work& work) {
    return MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID, work);
}

double WallMilliseconds(const Work& work) {
    return MillisecondsOn(CLOCK_MONOTONIC, work);
}

double Median(std::vector<double> samples) {
    // Needs at least one sample. Of an even number it takes the upper middle one: 3 from 1, 2, 3,
    // 4.
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

Comparison Compare(double (*clock)(const Work&), int rounds, const Work& measured, const Work& reference) {
    std::vector<double> measuredTimes;
    std::vector<double> referenceTimes;
    for (int round = 0; round < rounds; ++round) {
        measuredTimes.push_back(clock(measured));
        referenceTimes.push_back(clock(reference));
    }
    return {Median(measuredTimes), Median(referenceTimes)};
}

void PrintHeading() {
    fmt::print("| figure | measured | target | | detail |\n|---|---|---|---|---|\n");
}

void PrintFigure(const std::string& figure, double value, const std::string& unit, Target target,
                 const std::string& detail) {
    // A value exactly on the limit meets the target.
    const bool isMet = target.isCeiling ? value <= target.limit : value >= target.limit;
    // 9.5 prints as 9.50, but 12.3 as 12.
    const int decimals = std::abs(value) < 10 ? 2 : 0;
    fmt::print("| {} | {:.{}f}{} | at {} {:g}{} | {} | {} |\n", figure, value, decimals, unit,
               target.isCeiling ? "most" : "least", target.limit, unit, isMet ? "met" : "**missed**", detail);
    std::fflush(stdout);
}

}  // namespace bench

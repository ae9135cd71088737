#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

using Work = std::function<void()>;

/// Milliseconds that this thread spent on the processor, which other programs hardly disturb.
double CpuMilliseconds(const Work& work);
/// The same, summed over all threads.
double AllThreadsMilliseconds(const Work& work);
/// Milliseconds by the clock on the wall: the only fair measure of drawing, which runs on many threads.
double WallMilliseconds(const Work& work);
double Median(std::vector<double> samples);

/// The medians of two pieces of work that were run in turns, so that both met the same machine.
struct Comparison {
    double Ratio() const { return measured / reference; }

    double measured;
    double reference;
};
Comparison Compare(double (*clock)(const Work&), int rounds, const Work& measured, const Work& reference);

/// What a figure should not exceed, or not fall below.
struct Target {
    static Target AtMost(double limit) { return {limit, true}; }
    static Target AtLeast(double limit) { return {limit, false}; }

    double limit;
    bool isCeiling;
};

// The results are printed as a Markdown table.
void PrintHeading();
void PrintFigure(const std::string& figure, double value, const std::string& unit, Target target,
                 const std::string& detail);

}  // namespace bench

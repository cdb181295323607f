#pragma once

// Timing shared by the benchmark programs. Every figure they print is measured directly: one warm-up run,
// then at least five timed runs, of which the median is the figure and the fastest and slowest stand
// beside it. A figure and its baseline are timed the same way in the same process, their runs taken in
// turn, so that a noisy neighbour on the machine slows both alike. Nothing is derived by subtracting
// two timings.
//
// The processor time of the process is the figure a goal is judged on: on a shared machine the wall
// time mostly measures the neighbours. The wall time is printed beside it.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <QElapsedTimer>

namespace bench
{

// Five runs at the least; RYM_BENCH_RUNS asks for more.
inline int runCount()
{
    const int asked = qEnvironmentVariableIntValue("RYM_BENCH_RUNS");
    return std::max(5, asked);
}

inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The runs of one figure, in milliseconds.
struct Runs
{
    std::vector<double> cpu;
    std::vector<double> wall;

    static double median(std::vector<double> values)
    {
        if (values.empty())
            return 0.0;
        std::sort(values.begin(), values.end());
        const size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    }
    // A figure made of several, run by run: the n-th runs of the parts added up.
    static Runs sum(const std::vector<Runs> &parts)
    {
        Runs total;
        for (const Runs &part : parts) {
            total.cpu.resize(std::max(total.cpu.size(), part.cpu.size()));
            total.wall.resize(std::max(total.wall.size(), part.wall.size()));
            for (size_t i = 0; i < part.cpu.size(); ++i)
                total.cpu[i] += part.cpu[i];
            for (size_t i = 0; i < part.wall.size(); ++i)
                total.wall[i] += part.wall[i];
        }
        return total;
    }
    double cpuMedian() const
    {
        return median(cpu);
    }
    double wallMedian() const
    {
        return median(wall);
    }
    double cpuMin() const
    {
        return cpu.empty() ? 0.0 : *std::min_element(cpu.begin(), cpu.end());
    }
    double cpuMax() const
    {
        return cpu.empty() ? 0.0 : *std::max_element(cpu.begin(), cpu.end());
    }
};

// A piece of work to time: prepare runs before each run, untimed.
struct Work
{
    std::function<void()> run;
    std::function<void()> prepare = {};
};

inline void timeOnce(const Work &work, Runs *into)
{
    if (work.prepare)
        work.prepare();
    QElapsedTimer wall;
    const double started = processCpuMs();
    wall.start();
    work.run();
    const double cpu = processCpuMs() - started;
    const double wallMs = wall.nsecsElapsed() / 1e6;
    if (into) {
        into->cpu.push_back(cpu);
        into->wall.push_back(wallMs);
    }
}

// Times each piece of work: one warm-up run of each, then runCount() rounds in which every piece runs
// once, in turn.
inline std::vector<Runs> timeTogether(const std::vector<Work> &works)
{
    std::vector<Runs> runs(works.size());
    for (const Work &work : works)
        timeOnce(work, nullptr);
    for (int round = 0; round < runCount(); ++round) {
        for (size_t i = 0; i < works.size(); ++i)
            timeOnce(works[i], &runs[i]);
    }
    return runs;
}

inline Runs timeAlone(const Work &work)
{
    return timeTogether({work}).front();
}

// Prints figures beside their baselines and remembers every goal that was missed.
class Report
{
public:
    Report()
    {
        std::printf("Figures: processor time of the process in ms, median of %d runs after one warm-up "
                    "[fastest - slowest]; wall time median beside it\n\n",
                    runCount());
    }

    static void line(const char *what, const Runs &runs)
    {
        std::printf("  %-46s %9.1f  [%9.1f - %9.1f]   wall %9.1f\n", what, runs.cpuMedian(), runs.cpuMin(),
                    runs.cpuMax(), runs.wallMedian());
    }

    // A figure beside its baseline, with the ratio of their medians and the goal for it.
    void compare(const char *what, const Runs &measured, const char *baselineName, const Runs &baseline, double goal)
    {
        line(what, measured);
        line(baselineName, baseline);
        const double ratio = baseline.cpuMedian() > 0.0 ? measured.cpuMedian() / baseline.cpuMedian() : 0.0;
        const bool met = ratio <= goal;
        std::printf("  %-46s %9.2fx  goal %.2fx  %s\n\n", "ratio", ratio, goal, met ? "met" : "MISSED");
        if (!met) {
            char text[256];
            std::snprintf(text, sizeof text, "%s: %.2fx its baseline (%s), goal %.2fx", what, ratio, baselineName,
                          goal);
            missed.emplace_back(text);
        }
    }

    // Tells which goals were missed; the program's exit status.
    int finish() const
    {
        if (missed.empty()) {
            std::printf("Every goal met.\n");
            return 0;
        }
        for (const std::string &goal : missed)
            std::printf("MISSED GOAL: %s\n", goal.c_str());
        return 1;
    }

private:
    std::vector<std::string> missed;
};

} // namespace bench

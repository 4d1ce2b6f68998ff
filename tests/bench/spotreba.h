#pragma once
// What this process has cost so far, for a benchmark to take the difference
// over a run: its CPU time and how often it slept and was woken.

#include <sys/resource.h>

struct Spotreba {
    double cpu = 0;    // user and system, s
    long buzeni = 0;   // voluntary context switches
};

inline Spotreba spotreba()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return {static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
                + static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6,
            r.ru_nvcsw};
}

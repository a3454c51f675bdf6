#pragma once
// The fuzz targets' check: a rule that any input must keep, stopping the run when broken
// with the rule named for the crash report.

#include <cstdio>
#include <cstdlib>

#define REQUIRE(rule)                                                 \
    do {                                                              \
        if (!(rule)) {                                                \
            std::fprintf(stderr, "fuzz: broken: %s\n", #rule);        \
            std::abort();                                             \
        }                                                             \
    } while (false)

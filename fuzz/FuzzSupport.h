#pragma once
// What the fuzz targets share: a property that must hold aborts the run
// with a message (libFuzzer then keeps the input that broke it).

#include <QString>

using namespace Qt::StringLiterals;

#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition, what)                                                             \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "property failed: %s (%s)\n", #condition,                        \
                         QString(what).toLocal8Bit().constData());                                \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)

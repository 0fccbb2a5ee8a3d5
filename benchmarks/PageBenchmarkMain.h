#pragma once
// The main of a page benchmark: set up as the program and the command are
// (freed memory kept for reuse, no screen needed), in the build's program
// folder for the pictures and data, then the registered benchmarks.

#include "platform/Memory.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>

inline int runPageBenchmarks(int argc, char **argv)
{
    platform::keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(ZUVURUV_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

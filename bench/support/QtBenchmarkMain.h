// The main function of a benchmark whose code needs a Qt application; the widgets are drawn
// offscreen unless the environment chooses a platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#define SEAMLINE_QT_BENCHMARK_MAIN()                  \
  int main(int argc, char** argv) {                   \
    setenv("QT_QPA_PLATFORM", "offscreen", 0);        \
    QApplication application(argc, argv);            \
    benchmark::Initialize(&argc, argv);               \
    benchmark::RunSpecifiedBenchmarks();              \
    benchmark::Shutdown();                            \
    return 0;                                         \
  }

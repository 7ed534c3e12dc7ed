#pragma once
// What the large-data benchmarks share: the time per item (level across 10x steps for
// linear growth, with N given for the "BigO" fit), the reference of the file read and decoded
// alone, and a main that runs them on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QFile>

#include "ZpBenchForm.h"
#include "common/ZpText.h"

namespace ZpBenchGrowth {

inline void perItem(benchmark::State& state, const char* counter) {
  state.SetComplexityN(state.range(0));
  state.counters[counter] =
      benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

inline void readAndDecodeOnly(benchmark::State& state, const QString& path) {
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(ZpText::decodeFile(f.readAll()).size());
  }
}

inline int main(int argc, char** argv) {
  ZpBenchForm::prepareApplication();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace ZpBenchGrowth

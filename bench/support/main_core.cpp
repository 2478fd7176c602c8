// Benchmark entry point for logic benchmarks: a QCoreApplication, then every benchmark.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The settings key with 160 to 16,000 values typed by hand with commas (which the key file
// format reads as lists): opening it and reading every value as the text written, beside
// opening the key alone. A time per value that stays level across the 10x steps is linear
// growth.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ZpBenchGrowth.h"
#include "platform/ZpPlatform.h"

namespace {
QTemporaryDir& configHome() {
  static QTemporaryDir dir;
  return dir;
}

void writeKey(int values) {
  static int written = -1;
  if (written == values) return;
  written = values;
  const QString path = ZpPlatform::settingsLocation();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QByteArray bytes = "[General]\nZPActive=0\n";
  for (int i = 0; i < values; ++i)
    bytes +=
        "Typed" + QByteArray::number(i) + "=first, second,third " + QByteArray::number(i) + "\n";
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

void BM_ReadEveryValueAsWritten(benchmark::State& state) {
  writeKey(int(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
    qsizetype total = 0;
    for (const QString& name : key->childKeys())
      total += ZpPlatform::SettingText(*key, name).size();
    benchmark::DoNotOptimize(total);
  }
  ZpBenchGrowth::perItem(state, "per_value");
}

// Reference: the key opened and its values listed, nothing more.
void BM_OpenKeyOnly(benchmark::State& state) {
  writeKey(int(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
    benchmark::DoNotOptimize(key->childKeys().size());
  }
  ZpBenchGrowth::perItem(state, "per_value");
}
}  // namespace

BENCHMARK(BM_ReadEveryValueAsWritten)
    ->RangeMultiplier(10)
    ->Range(160, 16000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenKeyOnly)->RangeMultiplier(10)->Range(160, 16000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome().path()));
  return ZpBenchGrowth::main(argc, argv);
}

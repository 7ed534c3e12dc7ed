// How long reading every City of a GetInfoByState answer takes, for answers of the size a
// large state gives (a few thousand ZIP records) and beyond.
#include <benchmark/benchmark.h>

#include <QString>

#include "common/ZpTagValue.h"

static QString answer(int records) {
  QString s = QStringLiteral("<NewDataSet xmlns=\"\">");
  for (int i = 0; i < records; ++i)
    s += QStringLiteral(
             "<Table><CITY>City %1</CITY><STATE>TX</STATE><ZIP>%2</ZIP>"
             "<AREA_CODE>512</AREA_CODE><TIME_ZONE>C</TIME_ZONE></Table>")
             .arg(i / 3)
             .arg(70000 + i);
  return s + QStringLiteral("</NewDataSet>");
}

static void BM_ReadAllCities(benchmark::State& state) {
  const QString text = answer(int(state.range(0)));
  for (auto _ : state) {
    QString source = text;
    QString city;
    int count = 0;
    for (;;) {
      ExtractTagValue(QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("City"), source,
                      city);
      if (city.isEmpty()) break;
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetLabel(std::to_string(text.size() * 2 / 1024) + " KiB");
}
BENCHMARK(BM_ReadAllCities)->Arg(300)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

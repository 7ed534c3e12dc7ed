// How long reading the records of a service answer takes: every City of a GetInfoByState
// answer, and the seven fields of every House member, for answers from 64 KiB to the 8 MiB
// response cap in steps of ten. The time per byte must stay flat (the fitted complexity is
// reported as O(N)), with or without attributes on the tags.
#include <benchmark/benchmark.h>

#include <QString>

#include "common/ZpTagReader.h"
#include "common/ZpTagValue.h"

namespace {
QString citiesAnswer(qsizetype bytes, bool attributes) {
  QString s = QStringLiteral("<NewDataSet xmlns=\"\">");
  for (int i = 0; s.size() < bytes; ++i)
    s += QStringLiteral(
             "<Table%3><CITY%4>City %1</CITY><STATE>TX</STATE><ZIP>%2</ZIP>"
             "<AREA_CODE>512</AREA_CODE><TIME_ZONE>C</TIME_ZONE></Table>")
             .arg(i / 3)
             .arg(70000 + i)
             .arg(attributes ? QStringLiteral(" diffgr:id=\"Table%1\"").arg(i) : QString(),
                  attributes ? QStringLiteral(" id=\"%1\"").arg(i) : QString());
  return s + QStringLiteral("</NewDataSet>");
}

QString membersAnswer(qsizetype bytes, bool attributes) {
  QString s = QStringLiteral("<NewDataSet xmlns=\"\">");
  for (int i = 0; s.size() < bytes; ++i)
    s += QStringLiteral(
             "<Table%2><Name%2>Member %1</Name><Web_x0020_Site>http://m%1.example"
             "</Web_x0020_Site><District>%1th</District><Hometown>Town</Hometown>"
             "<Party>R</Party><Phone>225-0000</Phone><Room>1 RHOB</Room></Table>")
             .arg(i)
             .arg(attributes ? QStringLiteral(" id=\"%1\"").arg(i) : QString());
  return s + QStringLiteral("</NewDataSet>");
}

void label(benchmark::State& state, const QString& text) {
  state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
  state.SetComplexityN(text.size());
}

void BM_CitiesReader(benchmark::State& state) {
  const QString text = citiesAnswer(state.range(0), state.range(1) != 0);
  for (auto _ : state) {
    ZpTagReader source(text);
    int count = 0;
    while (!source.next(QStringLiteral("City")).isEmpty()) ++count;
    benchmark::DoNotOptimize(count);
  }
  label(state, text);
}

void BM_MembersReader(benchmark::State& state) {
  const QString text = membersAnswer(state.range(0), state.range(1) != 0);
  const QString fields[] = {"Web_x0020_Site", "District", "Hometown", "Party", "Phone", "Room"};
  for (auto _ : state) {
    ZpTagReader source(text);
    int count = 0;
    while (!source.next(QStringLiteral("Name")).isEmpty()) {
      for (const QString& f : fields) benchmark::DoNotOptimize(source.next(f));
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
  label(state, text);
}

// One field at a time through ExtractTagValue, as a single answer of a few fields is read.
void BM_CitiesExtract(benchmark::State& state) {
  const QString text = citiesAnswer(state.range(0), state.range(1) != 0);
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
  label(state, text);
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int attributes : {0, 1})
    for (int64_t bytes : {64LL << 10, 640LL << 10, 6400LL << 10, 8LL << 20})
      b->Args({bytes, attributes});
  b->ArgNames({"bytes", "attributes"})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
}  // namespace

BENCHMARK(BM_CitiesReader)->Apply(sizes);
BENCHMARK(BM_MembersReader)->Apply(sizes);
BENCHMARK(BM_CitiesExtract)->Apply(sizes);

BENCHMARK_MAIN();

// Reading a large zpContacts.csv: start-up must not stall on it.
#include <benchmark/benchmark.h>

#include <QString>

#include "pages/contacts/core/ContactsImport.h"

namespace {
QString manyLines(int count) {
  QString text;
  for (int i = 0; i < count; ++i)
    text +=
        QStringLiteral("Name%1,First,,,,,555%2,0201234567\r\n").arg(count - i).arg(1'000'000 + i);
  return text;
}
}  // namespace

static void BM_ManyLines(benchmark::State& state) {
  const QString text = manyLines(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ContactsImport::entriesOf(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ManyLines)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

static void BM_OneLongLine(benchmark::State& state) {
  QString text = QString(int(state.range(0)), QLatin1Char('n')) + QStringLiteral(",x,,,,,1234567");
  text += QString(int(state.range(0)), QLatin1Char(','));
  for (auto _ : state) benchmark::DoNotOptimize(ContactsImport::entriesOf(text));
}
BENCHMARK(BM_OneLongLine)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

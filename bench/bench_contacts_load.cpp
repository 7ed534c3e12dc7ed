// Loading zpContacts.csv at 5,000, 50,000 and 500,000 lines: the whole load as the page's
// first show runs it (file read, decoding, fields, sort, on a thread of its own from 1 MB on;
// the name list filled), beside its parts and two
// references: reading and decoding the file alone, and a list filled with as many names.
// A time per line that stays level across the 10x steps is linear growth; "BigO" fits it.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>

#include "ZpBenchGrowth.h"
#include "common/ZpText.h"
#include "pages/contacts/ContactsPage.h"
#include "pages/contacts/core/ContactsImport.h"

namespace {

ZpBenchForm& bench() {
  static ZpBenchForm b;
  return b;
}

QString randomWord(QRandomGenerator& rng, int length) {
  QString w;
  for (int i = 0; i < length; ++i) w += QLatin1Char(char((i ? 'a' : 'A') + rng.bounded(26)));
  return w;
}

// Lines as an address book exports them, in no order; a few names accented.
QString contactsFile(int count) {
  const QString path = bench().dataFile(QStringLiteral("contacts%1.csv").arg(count));
  if (QFile::exists(path)) return path;
  QRandomGenerator rng(count);
  QByteArray bytes;
  for (int i = 0; i < count; ++i) {
    QString last = randomWord(rng, 4 + int(rng.bounded(6)));
    if (i % 50 == 0) last[1] = QChar(0xE9);
    const QString line = QStringLiteral("%1,%2,Company %3,,,,%4,0%5,,,%6\r\n")
                             .arg(last, randomWord(rng, 3 + int(rng.bounded(5))))
                             .arg(i)
                             .arg(5550000000LL + rng.bounded(9999999))
                             .arg(200000000 + rng.bounded(99999999))
                             .arg(i % 3 ? QString() : QStringLiteral("555123%1").arg(i % 10000));
    bytes += ZpText::toCp1252(line);
  }
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

// The whole load of start-up: LoadContacts on the real Contacts page.
void BM_LoadContacts(benchmark::State& state) {
  const QString path = contactsFile(int(state.range(0)));
  ContactsPage* page = bench().form().contactsPage();
  for (auto _ : state) {
    page->LoadContacts(path);
    // A long file is read on a thread of its own: until its list is filled.
    while (page->IsLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    benchmark::DoNotOptimize(page->zpContactsListBox->count());
  }
  ZpBenchGrowth::perItem(state, "per_line");
}

// Its parts: fields, numbers and the sort, from the decoded text.
void BM_EntriesOfText(benchmark::State& state) {
  QFile f(contactsFile(int(state.range(0))));
  f.open(QIODevice::ReadOnly);
  const QString text = ZpText::decodeFile(f.readAll());
  for (auto _ : state) benchmark::DoNotOptimize(ContactsImport::entriesOf(text));
  ZpBenchGrowth::perItem(state, "per_line");
}

// Reference: the file read and decoded, nothing more.
void BM_ReadAndDecodeOnly(benchmark::State& state) {
  ZpBenchGrowth::readAndDecodeOnly(state, contactsFile(int(state.range(0))));
  ZpBenchGrowth::perItem(state, "per_line");
}

// Reference: a plain list filled with as many names.
void BM_PlainListFill(benchmark::State& state) {
  QStringList names;
  for (int i = 0; i < state.range(0); ++i) names << QStringLiteral("Name%1, First").arg(i);
  QListWidget list;
  list.setUniformItemSizes(true);
  for (auto _ : state) {
    list.clear();
    list.addItems(names);
    benchmark::DoNotOptimize(list.count());
  }
  ZpBenchGrowth::perItem(state, "per_line");
}

// Selecting the last name: its numbers are looked up in the list of entries.
void BM_SelectLastContact(benchmark::State& state) {
  const QString path = contactsFile(int(state.range(0)));
  ContactsPage* page = bench().form().contactsPage();
  page->LoadContacts(path);
  while (page->IsLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const int last = page->zpContactsListBox->count() - 1;
  for (auto _ : state) {
    page->zpContactsListBox->setCurrentRow(0);
    page->zpContactsListBox->setCurrentRow(last);
    benchmark::DoNotOptimize(page->zpPhoneNumbersListBox->count());
  }
  state.SetComplexityN(state.range(0));
}

// One step of 10x: 5,000, 50,000, 500,000 lines.
void steps(benchmark::internal::Benchmark* b) {
  b->Arg(5'000)->Arg(50'000)->Arg(500'000)->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_LoadContacts)->Apply(steps);
BENCHMARK(BM_EntriesOfText)->Apply(steps);
BENCHMARK(BM_ReadAndDecodeOnly)->Apply(steps);
BENCHMARK(BM_PlainListFill)->Apply(steps);
BENCHMARK(BM_SelectLastContact)->Apply(steps);

void BM_OneLongLine(benchmark::State& state) {
  QString text = QString(int(state.range(0)), QLatin1Char('n')) + QStringLiteral(",x,,,,,1234567");
  text += QString(int(state.range(0)), QLatin1Char(','));
  for (auto _ : state) benchmark::DoNotOptimize(ContactsImport::entriesOf(text));
}
BENCHMARK(BM_OneLongLine)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return ZpBenchGrowth::main(argc, argv);
}

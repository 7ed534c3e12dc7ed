// Loading zpContacts.csv at 5,000, 50,000 and 500,000 lines: the whole load as the page's
// first show runs it (file read, fields, sort, on threads of their own from 1 MB on; the list
// shows it), beside its parts and two references: reading and decoding the file alone, and a
// plain list filled with as many names. A time per line that stays level across the 10x steps
// is linear growth; "BigO" fits it. At the end: the 500,000-line load's time and its memory
// beside their goals.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ZpBenchGrowth.h"
#include "common/ZpText.h"
#include "pages/contacts/ContactsPage.h"
#include "pages/contacts/core/ContactsStore.h"
#include "platform/ZpPlatform.h"

namespace {

constexpr int kLarge = 500'000;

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

// LoadContacts on the real Contacts page, until its list shows the names.
void loadOnPage(ContactsPage* page, const QString& path) {
  page->LoadContacts(path);
  // A long file is read on a thread of its own: until its list is filled.
  while (page->IsLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  benchmark::DoNotOptimize(page->zpContactsListBox->model()->rowCount());
}

qint64 statusKb(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
  return 0;
}

struct Figures {
  std::vector<double> loadMs;  // each timed load of the large file
  double fileKb = 0, peakKb = -1, steadyKb = -1;
} g_figures;

// The memory of the first load of the large file in this process, against the file's size:
// the peak resident memory it reached (the kernel's mark is set back before it) and what it
// keeps once loaded.
void BM_LoadContactsMemory(benchmark::State& state) {
  const QString path = contactsFile(kLarge);
  ContactsPage* page = bench().form().contactsPage();
  for (auto _ : state) {
    if (g_figures.peakKb >= 0) {
      state.SkipWithError("measured once a process, on the first load");
      break;
    }
    ZpPlatform::ReturnFreedMemory();
    const qint64 before = statusKb("VmRSS:");
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
      state.SkipWithError("the peak resident memory cannot be set back here");
      break;
    }
    clear.close();
    loadOnPage(page, path);
    g_figures.fileKb = double(QFile(path).size()) / 1024;
    g_figures.peakKb = double(statusKb("VmHWM:") - before);
    g_figures.steadyKb = double(statusKb("VmRSS:") - before);
  }
  if (g_figures.peakKb >= 0) {
    state.counters["peak_per_file"] = g_figures.peakKb / g_figures.fileKb;
    state.counters["kept_per_file"] = g_figures.steadyKb / g_figures.fileKb;
  }
}
BENCHMARK(BM_LoadContactsMemory)
    ->Arg(kLarge)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

// The whole load of the page's first show.
void BM_LoadContacts(benchmark::State& state) {
  const QString path = contactsFile(int(state.range(0)));
  ContactsPage* page = bench().form().contactsPage();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    loadOnPage(page, path);
    if (state.range(0) == kLarge) g_figures.loadMs.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  ZpBenchGrowth::perItem(state, "per_line");
}

// Its parts: fields, numbers and the sort, from the file's bytes.
void BM_StoreOfBytes(benchmark::State& state) {
  QFile f(contactsFile(int(state.range(0))));
  f.open(QIODevice::ReadOnly);
  const QByteArray bytes = f.readAll();
  for (auto _ : state) benchmark::DoNotOptimize(ContactsStore::fromBytes(bytes).size());
  ZpBenchGrowth::perItem(state, "per_line");
}

// Reference: the file read and decoded, nothing more.
void BM_ReadAndDecodeOnly(benchmark::State& state) {
  ZpBenchGrowth::readAndDecodeOnly(state, contactsFile(int(state.range(0))));
  ZpBenchGrowth::perItem(state, "per_line");
}

// Reference: a plain list widget filled with as many names.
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

// Selecting the last name: its numbers are read from its line.
void BM_SelectLastContact(benchmark::State& state) {
  const QString path = contactsFile(int(state.range(0)));
  ContactsPage* page = bench().form().contactsPage();
  loadOnPage(page, path);
  QAbstractItemModel* model = page->zpContactsListBox->model();
  const QModelIndex first = model->index(0, 0), last = model->index(model->rowCount() - 1, 0);
  for (auto _ : state) {
    page->zpContactsListBox->setCurrentIndex(first);
    page->zpContactsListBox->setCurrentIndex(last);
    benchmark::DoNotOptimize(page->zpPhoneNumbersListBox->count());
  }
  state.SetComplexityN(state.range(0));
}

// The type-ahead's search for a name that no row has: every row's name is looked at.
void BM_TypeAheadMiss(benchmark::State& state) {
  const QString path = contactsFile(int(state.range(0)));
  ContactsPage* page = bench().form().contactsPage();
  loadOnPage(page, path);
  QAbstractItemModel* model = page->zpContactsListBox->model();
  for (auto _ : state)
    benchmark::DoNotOptimize(model->match(model->index(0, 0), Qt::DisplayRole,
                                          QStringLiteral("Zzzzzzzzzz"), 1,
                                          Qt::MatchStartsWith | Qt::MatchWrap));
  ZpBenchGrowth::perItem(state, "per_line");
}

// One step of 10x: 5,000, 50,000, 500,000 lines.
void steps(benchmark::internal::Benchmark* b) {
  b->Arg(5'000)->Arg(50'000)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_LoadContacts)->Apply(steps);
BENCHMARK(BM_StoreOfBytes)->Apply(steps);
BENCHMARK(BM_ReadAndDecodeOnly)->Apply(steps);
BENCHMARK(BM_PlainListFill)->Apply(steps);
BENCHMARK(BM_SelectLastContact)->Apply(steps);
BENCHMARK(BM_TypeAheadMiss)->Apply(steps);

void BM_OneLongLine(benchmark::State& state) {
  QString text = QString(int(state.range(0)), QLatin1Char('n')) + QStringLiteral(",x,,,,,1234567");
  text += QString(int(state.range(0)), QLatin1Char(','));
  for (auto _ : state) benchmark::DoNotOptimize(ContactsStore::fromText(text).size());
}
BENCHMARK(BM_OneLongLine)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void printGoals() {
  std::printf("\n500,000 contacts, a %.1f MB file                    min / median / max\n",
              g_figures.fileKb * 1024 / 1e6);
  std::vector<double> ms = g_figures.loadMs;
  if (!ms.empty()) {
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    std::printf(
        "  load on the page, time (ms) (goal <= 500)       %.0f / %.0f / %.0f (%zu loads)\n",
        ms.front(), median, ms.back(), n);
  }
  if (g_figures.peakKb >= 0) {
    std::printf("  first load, peak growth / file size (goal <= 5)  %.2f\n",
                g_figures.peakKb / g_figures.fileKb);
    std::printf("  first load, kept / file size (goal <= 5)         %.2f\n",
                g_figures.steadyKb / g_figures.fileKb);
  }
}

}  // namespace

int main(int argc, char** argv) {
  ZpBenchForm::prepareApplication();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  printGoals();
  std::fflush(stdout);
  benchmark::Shutdown();
  return 0;
}

// The Notes page with 500, 5,000 and 50,000 notes: its start-up (the titles listed and sorted,
// the first note shown, from one reading of NOTES.FXF) and one step down the list (which
// reads nothing while the file stays as it was), beside two references:
// reading and decoding the file alone, and a plain list filled with the titles sorted by a
// plain comparison. A time per note that stays level across the 10x steps is linear growth.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

#include "ZpBenchGrowth.h"
#include "common/ZpText.h"
#include "pages/notes/NotesPage.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpFileStamp.h"

namespace {

// Each size has its own data folder, so start-up finds the file it measures.
ZpBenchForm& bench(int notes) {
  static std::map<int, std::unique_ptr<ZpBenchForm>> forms;
  auto& b = forms[notes];
  if (!b) {
    b = std::make_unique<ZpBenchForm>();
    QRandomGenerator rng(notes);
    QByteArray bytes;
    for (int i = 0; i < notes; ++i) {
      QByteArray title;
      for (int k = 0, n = 5 + int(rng.bounded(20)); k < n; ++k)
        title += char((k % 6 == 5) ? ' ' : (k ? 'a' : 'A') + rng.bounded(26));
      bytes += "[" + title + " " + QByteArray::number(i) + "]\r\n";
      for (int line = 0, n = 1 + int(rng.bounded(4)); line < n; ++line)
        bytes += QString::asprintf("%2.2d=Line %d of note %d, a few words long\r\n", line, line, i)
                     .toLatin1();
    }
    QFile f(b->dataFile(QStringLiteral("NOTES.FXF")));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    // The steps are timed with the file as a user's is: older than a tick of its file
    // system's clock, so that its stamp tells it unchanged.
    QThread::msleep(ZpFileStamp::kGrainMs + 100);
  }
  return *b;
}

// What start-up does for the page: the titles, the first one selected and its note shown.
void BM_NotesStartUp(benchmark::State& state) {
  NotesPage* page = bench(int(state.range(0))).form().notesPage();
  for (auto _ : state) {
    const TbfFlatFile::ReadScope once;
    page->LoadNoteTitles();
    page->SelectFirstNote();
    page->ShowSelectedNote();
  }
  if (page->zpNotesListBox->count() != state.range(0)) state.SkipWithError("titles missing");
  ZpBenchGrowth::perItem(state, "per_note");
}

// One step down the list shows the next note.
void BM_NotesListStep(benchmark::State& state) {
  NotesPage* page = bench(int(state.range(0))).form().notesPage();
  int row = 0;
  for (auto _ : state) {
    row = (row + 1) % 100;
    page->zpNotesListBox->setCurrentRow(row);
  }
  if (page->zpNotesMemo->toPlainText().isEmpty()) state.SkipWithError("no note shown");
  ZpBenchGrowth::perItem(state, "per_note");
}

// Reference: NOTES.FXF read and decoded, nothing more.
void BM_ReadAndDecodeOnly(benchmark::State& state) {
  ZpBenchGrowth::readAndDecodeOnly(
      state, bench(int(state.range(0))).dataFile(QStringLiteral("NOTES.FXF")));
  ZpBenchGrowth::perItem(state, "per_note");
}

// Reference: the titles sorted by a plain case-insensitive comparison into a plain list.
void BM_PlainSortedListFill(benchmark::State& state) {
  QStringList titles;
  bench(int(state.range(0))).form().notesPage()->LoadNoteTitles();
  titles = bench(int(state.range(0))).form().notesPage()->Titles();
  std::reverse(titles.begin(), titles.end());
  QListWidget list;
  list.setUniformItemSizes(true);
  for (auto _ : state) {
    QStringList sorted = titles;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
      return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    list.clear();
    list.addItems(sorted);
    benchmark::DoNotOptimize(list.count());
  }
  ZpBenchGrowth::perItem(state, "per_note");
}

void steps(benchmark::internal::Benchmark* b) {
  b->Arg(500)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_NotesStartUp)->Apply(steps);
BENCHMARK(BM_NotesListStep)->Apply(steps);
BENCHMARK(BM_ReadAndDecodeOnly)->Apply(steps);
BENCHMARK(BM_PlainSortedListFill)->Apply(steps);

}  // namespace

int main(int argc, char** argv) {
  return ZpBenchGrowth::main(argc, argv);
}

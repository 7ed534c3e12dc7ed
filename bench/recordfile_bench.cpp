#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include "common/ZpDates.h"
#include "pages/calendar/core/ReminderIndex.h"
#include "storage/TbfFlatFile.h"

namespace {

QTemporaryDir& dir() {
  static QTemporaryDir d;
  return d;
}

// A reminders file of 56,000 bytes: days of a few lines each, the last one padded.
QByteArray fullFile() {
  QByteArray out;
  QDate day(2008, 1, 1);
  for (int n = 0; out.size() < 56000 - 200; ++n, day = day.addDays(1)) {
    out += "[" + ZpDates::dateKey(day).toLatin1() + "]\r\n";
    for (int i = 0; i < 1 + n % 5 && out.size() < 56000 - 200; ++i)
      out += QString::asprintf("%2.2d=Reminder line %d of the day, with some words\r\n", i, i)
                 .toLatin1();
  }
  out += "[12/31/2099]\r\n00=";
  out += QByteArray(56000 - out.size() - 2, 'x') + "\r\n";
  return out;
}

QString freshCopy(const QString& name) {
  const QString path = dir().filePath(name + ".FXF");
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(fullFile());
  return path;
}

QStringList reminder(const char* version) {
  QStringList lines;
  for (int i = 0; i < 20; ++i)
    lines << QStringLiteral("%1 line %2 of a long reminder").arg(QLatin1String(version)).arg(i);
  return lines;
}

void BM_SaveReminder(benchmark::State& state) {
  freshCopy(QStringLiteral("save"));
  TbfFlatFile file(dir().filePath(QStringLiteral("save")));
  const QString key = QStringLiteral("06/15/2008");
  const QStringList a = reminder("first"), b = reminder("second");
  bool flip = false;
  for (auto _ : state) {
    file.ReplaceRecords({key}, key, (flip = !flip) ? a : b);
  }
  state.counters["bytes"] = double(QFile(file.fileName()).size());
}
BENCHMARK(BM_SaveReminder)->Unit(benchmark::kMicrosecond);

void BM_FlushedWrite(benchmark::State& state) {
  const QByteArray bytes = fullFile();
  const QString path = dir().filePath(QStringLiteral("plain.FXF"));
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    f.flush();
    ::fsync(f.handle());
  }
}
BENCHMARK(BM_FlushedWrite)->Unit(benchmark::kMicrosecond);

void BM_FlushedWriteNoSync(benchmark::State& state) {
  const QByteArray bytes = fullFile();
  const QString path = dir().filePath(QStringLiteral("plain2.FXF"));
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    f.flush();
  }
}
BENCHMARK(BM_FlushedWriteNoSync)->Unit(benchmark::kMicrosecond);

// The floor of a save: the same bytes through a temporary file, flushed and renamed.
void BM_AtomicWrite(benchmark::State& state) {
  const QByteArray bytes = fullFile();
  const QString path = dir().filePath(QStringLiteral("atomic.FXF"));
  for (auto _ : state) {
    QSaveFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.commit();
  }
}
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMicrosecond);

void BM_LoadReminderIndex(benchmark::State& state) {
  freshCopy(QStringLiteral("index"));
  TbfFlatFile file(dir().filePath(QStringLiteral("index")));
  for (auto _ : state) {
    QStringList names;
    file.ReadRecordNames(names);
    ReminderIndex index;
    index.load(names);
    benchmark::DoNotOptimize(index.size());
  }
}
BENCHMARK(BM_LoadReminderIndex)->Unit(benchmark::kMicrosecond);

// One record of a full file, as a step through the days or the notes reads it.
void BM_ReadOneRecord(benchmark::State& state) {
  freshCopy(QStringLiteral("one"));
  TbfFlatFile file(dir().filePath(QStringLiteral("one")));
  QStringList names;
  file.ReadRecordNames(names);
  const QString middle = names.at(names.size() / 2);
  for (auto _ : state) {
    QStringList lines;
    file.ReadLines(middle, lines);
    benchmark::DoNotOptimize(lines.size());
  }
}
BENCHMARK(BM_ReadOneRecord)->Unit(benchmark::kMicrosecond);

void BM_QSettingsParse(benchmark::State& state) {
  const QString path = freshCopy(QStringLiteral("ini"));
  QDateTime stamp = QDateTime::currentDateTime();
  for (auto _ : state) {
    // QSettings keeps parsed files in a cache; a new time stamp makes it read again.
    state.PauseTiming();
    stamp = stamp.addSecs(1);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(stamp, QFileDevice::FileModificationTime);
    f.close();
    state.ResumeTiming();
    QSettings ini(path, QSettings::IniFormat);
    benchmark::DoNotOptimize(ini.childGroups().size());
  }
}
BENCHMARK(BM_QSettingsParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

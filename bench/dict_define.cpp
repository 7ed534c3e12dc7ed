// Runs DEFINE * "word" against a DICT server with the program's own exchange, N times, and
// prints the time of each run (the whole task: connect, greeting, CLIENT, DEFINE, close).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "net/dict/ZpDictExchange.h"

namespace {
class CountingSink : public ZpDictSink {
 public:
  qint64 lines = 0, bytes = 0;
  QString status;
  void showStatus(const QString& t) override {
    if (!t.isEmpty()) status = t;
  }
  bool targetIsResults() const override { return true; }
  void beginTextBlock(bool) override {}
  void addBlockLine(bool, const QString& l) override {
    ++lines;
    bytes += l.size() + 1;
  }
  void endTextBlock(bool) override {}
  void appendTargetLine(const QString&) override {}
  void focusTarget() override {}
  void processEvents() override { QCoreApplication::processEvents(); }
};
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    QTextStream(stderr) << "usage: zp_bench_dict_define HOST:PORT WORD [RUNS]\n";
    return 2;
  }
  const int runs = args.size() > 3 ? args[3].toInt() : 10;
  QTextStream out(stdout);
  for (int i = 0; i < runs; ++i) {
    CountingSink sink;
    QElapsedTimer t;
    t.start();
    ZpDictExchange(&sink, args[1])
        .RunDictCommand(QString(), QLatin1Char('"') + args[2] + QLatin1Char('"'), "*");
    out << QString::number(t.nsecsElapsed() / 1e6, 'f', 3) << " ms " << sink.lines << " lines "
        << sink.bytes << " chars" << (sink.status.isEmpty() ? "" : "  " + sink.status) << "\n";
  }
  return 0;
}

// A plain buffered DICT client, a reference for bench/dict.sh: one connection, CLIENT and
// DEFINE sent together, the answer read in whole blocks as it comes until the reply that
// ends the definitions, then closed. Prints the time of each run (connect to close).
//
//   zp_bench_dict_plain HOST:PORT WORD [RUNS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTextStream>

namespace {
// True once the buffer holds the end of the answer: the definitions' closing 250 (the first
// 250 answers CLIENT) or a reply that ends the command without text.
bool answered(const QByteArray& buffer, qsizetype* scanned, int* replies) {
  for (;;) {
    const qsizetype end = buffer.indexOf('\n', *scanned);
    if (end < 0) return false;
    const QByteArray line = buffer.mid(*scanned, end - *scanned);
    *scanned = end + 1;
    if (line.startsWith("250 ") && ++*replies == 2) return true;
    if (line.size() > 3 && line[3] == ' ' && (line[0] == '4' || line[0] == '5')) return true;
  }
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    QTextStream(stderr) << "usage: zp_bench_dict_plain HOST:PORT WORD [RUNS]\n";
    return 2;
  }
  const QString host = args[1].section(QLatin1Char(':'), 0, 0);
  const quint16 port = quint16(args[1].section(QLatin1Char(':'), 1).toUInt());
  const int runs = args.size() > 3 ? args[3].toInt() : 10;
  const QByteArray request = "CLIENT plain-reference\r\nDEFINE * \"" + args[2].toUtf8() + "\"\r\n";
  QTextStream out(stdout);
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!socket.waitForConnected(5000)) return 1;
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.write(request);
    QByteArray buffer;
    qsizetype scanned = 0;
    int replies = 0;
    while (!answered(buffer, &scanned, &replies)) {
      if (!socket.waitForReadyRead(5000)) return 1;
      buffer += socket.readAll();
    }
    socket.abort();
    out << QString::number(t.nsecsElapsed() / 1e6, 'f', 3) << " ms " << buffer.size() << " bytes\n";
  }
  return 0;
}

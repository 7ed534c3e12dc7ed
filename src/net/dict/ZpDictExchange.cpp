#include "net/dict/ZpDictExchange.h"

#include "common/ZpDictText.h"

namespace {
int g_fallbackPauseMs = 2000;

// The note after what fits, in two short lines, so that a narrow memo shows it whole.
QStringList leftOut(qsizetype bound, const char* what) {
  return {QStringLiteral("The rest of the answer was left out:"),
          QStringLiteral("a look-up shows at most %1 %2.").arg(bound).arg(QLatin1String(what))};
}

// The same, short enough for the status line.
QString leftOutStatus(qsizetype bound, const char* what) {
  return QStringLiteral("The rest of the answer was left out (over %1 %2).")
      .arg(bound)
      .arg(QLatin1String(what));
}
}  // namespace

const char* const ZpDictExchange::kClientLine = "CLIENT zp.exe zorvikpad@users.example";

void ZpDictExchange::setFallbackPauseMs(int ms) {
  g_fallbackPauseMs = ms;
}

ZpDictExchange::ZpDictExchange(ZpDictSink* sink, const QString& server) : m_sink(sink) {
  parseServer(server, &m_host, &m_port);
}

void ZpDictExchange::parseServer(const QString& server, QString* host, quint16* port) {
  const QString s = server.trimmed();
  *host = s;
  *port = 2628;
  const int colon = s.lastIndexOf(QLatin1Char(':'));
  if (colon > 0 && s.indexOf(QLatin1Char(':')) == colon) {
    bool ok = false;
    const uint p = s.mid(colon + 1).toUInt(&ok);
    if (ok && p > 0 && p < 65536) {
      *host = s.left(colon);
      *port = quint16(p);
    }
  }
}

QString ZpDictExchange::buildCommand(const QString& command, const QString& word,
                                     const QString& database) {
  if (!command.isEmpty()) return DictOneLine(command);
  return QStringLiteral("DEFINE ") + DictOneLine(database) + QLatin1Char(' ') + DictOneLine(word);
}

void ZpDictExchange::fail(ZpDictConnection::Result r) {
  m_connection.close();
  m_sink->showStatus(QStringLiteral("Error: ") + ZpDictConnection::reason(r));
}

bool ZpDictExchange::ConnectDict() {
  if (m_connection.isOpen()) return true;
  QString error;
  if (!m_connection.open(m_host, m_port, &error)) {
    m_sink->showStatus(QStringLiteral("Error: ") + error);
    return false;
  }
  // CLIENT leaves together with the command that follows, and the greeting and the CLIENT
  // reply are read after both: waiting for each first costs a delayed acknowledgement
  // (some 40 ms) on every look-up. The lines on the wire keep their order.
  const ZpDictConnection::Result r = m_connection.writeLine(kClientLine, false);
  if (r != ZpDictConnection::Result::Ok) {
    fail(r);
    return false;
  }
  m_clientReplyPending = true;
  return true;
}

bool ZpDictExchange::finishHandshake() {
  if (!m_clientReplyPending) return true;
  m_clientReplyPending = false;
  QByteArray line;
  ZpDictConnection::Result r = m_connection.readLine(&line);  // the greeting, not examined
  if (r == ZpDictConnection::Result::Ok) {
    m_sink->showStatus(QString());
    r = m_connection.readLine(&line);  // the CLIENT reply, not examined
  }
  if (r != ZpDictConnection::Result::Ok) {
    fail(r);
    return false;
  }
  return true;
}

void ZpDictExchange::DisconnectDict() {
  m_connection.close();
}

bool ZpDictExchange::readReply(int* code, QString* text) {
  QByteArray line;
  const ZpDictConnection::Result r = m_connection.readLine(&line);
  if (r != ZpDictConnection::Result::Ok) {
    fail(r);
    return false;
  }
  const QString reply = QString::fromUtf8(line);
  bool ok = false;
  *code = reply.left(3).toInt(&ok);
  if (!ok || (reply.size() > 3 && reply.at(3) != QLatin1Char(' '))) *code = 0;
  *text = reply.mid(4);
  return true;
}

bool ZpDictExchange::ReadTextBlock(const QString& terminator, bool intoResults) {
  m_sink->beginTextBlock(intoResults);
  const bool dotBlock = terminator == QLatin1String(".");
  qsizetype total = 0;
  qsizetype shownLines = 0, shownChars = 0;
  bool afterDefinitionEnd = true;  // the first line of the block is tested too
  bool ok = true;
  for (;;) {
    QByteArray bytes;
    const ZpDictConnection::Result r = m_connection.readLine(&bytes);
    if (r != ZpDictConnection::Result::Ok) {
      m_sink->endTextBlock(intoResults);
      fail(r);
      ok = false;
      break;
    }
    total += bytes.size() + 1;
    if (total > ZpDictConnection::kMaxBlockBytes) {
      m_sink->endTextBlock(intoResults);
      m_connection.close();
      m_sink->showStatus(QStringLiteral("Error: the answer from the server is over 16 MiB."));
      ok = false;
      break;
    }
    const QString line = QString::fromUtf8(bytes);
    // A text ends with a line of one period; a text line that begins with a period comes
    // doubled. The definitions end with the 250 reply that follows the last one's period.
    const bool ends =
        dotBlock ? line == QLatin1String(".") : afterDefinitionEnd && line.startsWith(terminator);
    if (ends) {
      m_sink->endTextBlock(intoResults);
      break;
    }
    afterDefinitionEnd = line == QLatin1String(".");
    if (!intoResults && line.startsWith(QLatin1String("151 "))) continue;
    const QString shown = intoResults ? UndoDotStuffing(line) : line;
    if (shownLines == kMaxShownLines || shownChars + shown.size() > kMaxShownChars) {
      const bool tooManyLines = shownLines == kMaxShownLines;
      const qsizetype bound = tooManyLines ? kMaxShownLines : kMaxShownChars;
      const char* what = tooManyLines ? "lines" : "characters";
      for (const QString& l : leftOut(bound, what)) m_sink->addBlockLine(intoResults, l);
      m_sink->endTextBlock(intoResults);
      m_connection.close();
      m_sink->showStatus(leftOutStatus(bound, what));
      ok = false;
      break;
    }
    ++shownLines;
    shownChars += shown.size() + 1;
    m_sink->addBlockLine(intoResults, shown);
  }
  return ok;
}

void ZpDictExchange::RunDictCommand(const QString& command, const QString& word,
                                    const QString& database) {
  m_connection.startTask();
  run(command, word, database);
  DisconnectDict();
}

void ZpDictExchange::run(const QString& command, const QString& word, const QString& database) {
  m_sink->processEvents();
  const QString line = buildCommand(command, word, database);
  const QByteArray wire = line.toUtf8();
  if (wire.size() + 2 > ZpDictConnection::kMaxCommandBytes) {
    m_sink->showStatus(QStringLiteral("Error: the command is longer than %1 octets; not sent.")
                           .arg(ZpDictConnection::kMaxCommandBytes));
    DisconnectDict();
    return;
  }
  if (!ConnectDict()) return;
  const ZpDictConnection::Result w = m_connection.writeLine(wire);
  if (w != ZpDictConnection::Result::Ok) {
    fail(w);
    return;
  }
  if (!finishHandshake()) return;
  int code = 0;
  QString text;
  if (!readReply(&code, &text)) return;
  const QString error = QStringLiteral("Error: ");
  switch (code) {
    case 110:
    case 111:
    case 112:
    case 113:
    case 114:
    case 152:
      ReadTextBlock(QStringLiteral("."), false);
      break;
    case 150:
      ReadTextBlock(QStringLiteral("250"), m_sink->targetIsResults());
      break;
    case 210:
      m_sink->appendTargetLine(text);
      m_sink->focusTarget();
      break;
    case 420:
    case 421:
    case 500:
    case 501:
    case 502:
    case 503:
    case 530:
    case 531:
    case 532:
    case 550:
    case 551:
      m_sink->appendTargetLine(error + DictStatusText(code));
      break;
    case 552:
      if (line.startsWith(QLatin1String("DEFINE"))) {
        m_sink->showStatus(QStringLiteral("No entry for: ") + DictOneLine(word) +
                           QStringLiteral(".  Searching for close match(es)."));
        ZpDictConnection::pause(g_fallbackPauseMs);
        const QString match = database.isEmpty() ? QStringLiteral("MATCH * prefix ") + word
                                                 : QStringLiteral("MATCH ") + database +
                                                       QStringLiteral(" prefix ") + word;
        run(match, word, QString());
      } else {
        m_sink->showStatus(QStringLiteral("No entry or close matches for: ") + DictOneLine(word) +
                           QLatin1Char('.'));
      }
      break;
    case 554:
    case 555:
      m_sink->showStatus(error + DictStatusText(code));
      break;
    default:
      m_sink->showStatus(QStringLiteral("Error: unrecognized response from server."));
      break;
  }
}

#include "common/ZpDictText.h"

QString DictStatusText(int code) {
  switch (code) {
    case 110:
      return QStringLiteral("n databases present - text follows");
    case 111:
      return QStringLiteral("n strategies available - text follows");
    case 112:
      return QStringLiteral("database information follows");
    case 113:
      return QStringLiteral("help text follows");
    case 114:
      return QStringLiteral("server information follows");
    case 130:
      return QStringLiteral("challenge follows");
    case 150:
      return QStringLiteral("n definitions retrieved - definitions follow");
    case 151:
      return QStringLiteral("word database name - text follows");
    case 152:
      return QStringLiteral("n matches found - text follows");
    case 210:
      return QStringLiteral("(optional timing and statistical information here)");
    case 220:
      return QStringLiteral("text msg-id");
    case 221:
      return QStringLiteral("Closing Connection");
    case 230:
      return QStringLiteral("Authentication successful");
    case 250:
      return QStringLiteral("ok (optional timing information here)");
    case 330:
      return QStringLiteral("send response");
    case 420:
      return QStringLiteral("Server temporarily unavailable");
    case 421:
      return QStringLiteral("Server shutting down at operator request");
    case 500:
      return QStringLiteral("Syntax error, command not recognized");
    case 501:
      return QStringLiteral("Syntax error, illegal parameters");
    case 502:
      return QStringLiteral("Command not implemented");
    case 503:
      return QStringLiteral("Command parameter not implemented");
    case 530:
      return QStringLiteral("Access denied");
    case 531:
      return QStringLiteral("Access denied, use \"SHOW INFO\" for server information");
    case 532:
      return QStringLiteral("Access denied, unknown mechanism");
    case 550:
      return QStringLiteral("Invalid database, use \"SHOW DB\" for list of databases");
    case 551:
      return QStringLiteral("Invalid strategy, use \"SHOW STRAT\" for a list of strategies");
    case 552:
      return QStringLiteral("No match");
    case 554:
      return QStringLiteral("No databases present");
    case 555:
      return QStringLiteral("No strategies available");
    default:
      return QStringLiteral("No Message");
  }
}

QString UndoDotStuffing(const QString& line) {
  if (line.startsWith(QLatin1String(".."))) return line.mid(1);
  return line;
}

QString DictOneLine(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const ushort u = c.unicode();
    if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029) continue;
    out += c;
  }
  return out;
}

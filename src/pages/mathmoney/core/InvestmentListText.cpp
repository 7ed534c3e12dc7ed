#include "pages/mathmoney/core/InvestmentListText.h"

namespace InvestmentListText {

QString join(const QStringList& items) {
  QString text;
  for (const QString& item : items) text += item + QLatin1Char('\n');
  text.replace(QLatin1Char('\n'), QLatin1String(", "));
  return text;
}

QStringList split(const QString& saved) {
  QString text = saved;
  text.replace(QLatin1String(", "), QLatin1String("\n"));
  // Lines as a string list reads them: a final line break ends the last line.
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace InvestmentListText

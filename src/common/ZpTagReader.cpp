#include "common/ZpTagReader.h"

namespace {
QString upper(const QString& s) {
  QString u(s.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < s.size(); ++i) u[i] = s[i].toUpper();
  return u;
}

bool isXmlSpace(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
         c == QLatin1Char('\r');
}
}  // namespace

ZpTagReader::ZpTagReader(QString text, QString open, QString close)
    : m_text(std::move(text)),
      m_open(std::move(open)),
      m_close(std::move(close)),
      m_upperOpen(upper(m_open)),
      m_upperClose(upper(m_close)) {}

bool ZpTagReader::matchesAt(const QString& upperNeedle, qsizetype at) const {
  if (at < 0 || at + upperNeedle.size() > m_text.size()) return false;
  for (qsizetype k = 0; k < upperNeedle.size(); ++k)
    if (m_text[at + k].toUpper() != upperNeedle[k]) return false;
  return true;
}

qsizetype ZpTagReader::find(const QString& upperNeedle, qsizetype from) const {
  if (upperNeedle.isEmpty()) return from;
  const QChar first = upperNeedle[0];
  for (qsizetype i = from; i + upperNeedle.size() <= m_text.size(); ++i)
    if (m_text[i].toUpper() == first && matchesAt(upperNeedle, i)) return i;
  return -1;
}

// Whether an opening tag of the name begins at `at`: open + name, then close at once, "/"
// and close, or blanks and attributes up to close. A tag that meets the next open first is
// no tag.
bool ZpTagReader::tagAt(const QString& upperName, qsizetype at, Opening* out) const {
  const QString& upperClose = m_upperClose;
  const qsizetype i = at + m_open.size() + upperName.size();
  if (matchesAt(upperClose, i)) {
    out->contentStart = i + m_close.size();
    out->empty = false;
    return true;
  }
  if (i < m_text.size() && m_text[i] == QLatin1Char('/') && matchesAt(upperClose, i + 1)) {
    out->contentStart = i + 1 + m_close.size();
    out->empty = true;
    return true;
  }
  if (i >= m_text.size() || !isXmlSpace(m_text[i])) return false;
  for (qsizetype j = i + 1; j < m_text.size(); ++j) {
    if (matchesAt(upperClose, j)) {
      out->contentStart = j + m_close.size();
      out->empty = m_text[j - 1] == QLatin1Char('/');
      return true;
    }
    if (!m_open.isEmpty() && m_text[j] == m_open[0]) return false;
  }
  return false;
}

ZpTagReader::Opening ZpTagReader::findOpening(const QString& name, qsizetype from) {
  const QString key = upper(name);
  Opening& cached = m_openings[key];
  // The first tag at or after cached.from is cached.at: it is also the first one at or
  // after any later start that does not pass it.
  if (cached.from >= 0 && cached.from <= from && (cached.at < 0 || cached.at >= from))
    return cached;
  const QString prefix = m_upperOpen + key;
  Opening found;
  found.from = from;
  for (qsizetype i = from;; ++i) {
    i = find(prefix, i);
    if (i < 0 || tagAt(key, i, &found)) {
      found.at = i;
      break;
    }
  }
  cached = found;
  return found;
}

qsizetype ZpTagReader::findClosing(const QString& closing, qsizetype from) {
  const QString key = upper(closing);
  Closing& cached = m_closings[key];
  if (cached.from >= 0 && cached.from <= from && (cached.at < 0 || cached.at >= from))
    return cached.at;
  cached.from = from;
  cached.at = find(key, from);
  return cached.at;
}

// The steps of ExtractTagValue on the text from the current position: an absent opening
// tag skips its length less one, an absent closing tag its length less one.
QString ZpTagReader::next(const QString& name) {
  const qsizetype size = m_text.size();
  QString closing = m_open + name + m_close;
  const qsizetype tagLength = closing.size();
  closing.insert(qMin<qsizetype>(1, closing.size()), QLatin1Char('/'));
  const Opening opening = findOpening(name, m_pos);
  qsizetype restStart = 0;
  if (opening.at >= 0) {
    if (opening.empty) {
      m_pos = opening.contentStart;
      return QString();
    }
    restStart = opening.contentStart;
  } else {
    restStart = qMin(size, m_pos + qMax<qsizetype>(0, tagLength - 1));
  }
  const qsizetype q = findClosing(closing, restStart);
  if (q < 0) {
    m_pos = qMin(size, restStart + qMax<qsizetype>(0, closing.size() - 1));
    return QString();
  }
  m_pos = q + closing.size();
  return m_text.mid(restStart, q - restStart);
}

QString ZpTagReader::takeRest() {
  QString rest = std::move(m_text);
  rest.remove(0, m_pos);
  m_text.clear();
  m_pos = 0;
  m_openings.clear();
  m_closings.clear();
  return rest;
}

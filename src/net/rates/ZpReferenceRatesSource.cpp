#include "net/rates/ZpReferenceRatesSource.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include "common/ZpWholeFile.h"
#include "net/ZpBackOff.h"
#include "net/ZpWebGet.h"

namespace {
const QByteArray kStamp = "<!-- fetched by Zorvik Pad on ";
const QByteArray kStampEnd = " -->";

struct Cached {
  std::optional<ZpReferenceRates> rates;
  QDate fetched;  // invalid when the file has no stamp
};

Cached readCache(const QString& path) {
  Cached c;
  QFile f(path);
  if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return c;
  const QByteArray bytes = f.read(ZpReferenceRatesSource::kMaxBytes + 1024);
  c.rates = ZpReferenceRates::parse(bytes);
  const int at = int(bytes.lastIndexOf(kStamp));
  if (at >= 0) {
    const QByteArray rest = bytes.mid(at + kStamp.size());
    if (rest.mid(10).trimmed() == kStampEnd.trimmed())
      c.fetched = QDate::fromString(QString::fromLatin1(rest.left(10)), Qt::ISODate);
  }
  return c;
}

bool writeCache(const QString& path, QByteArray document, const QDate& fetched) {
  if (path.isEmpty()) return false;
  if (!document.endsWith('\n')) document += '\n';
  document += kStamp + fetched.toString(Qt::ISODate).toLatin1() + kStampEnd + "\n";
  return ZpWholeFile::write(path, document);
}

// Not dated after tomorrow (somewhere on earth it may be tomorrow already).
bool plausible(const ZpReferenceRates& rates, const QDate& today) {
  return rates.date() <= today.addDays(1);
}
}  // namespace

ZpReferenceRatesSource::ZpReferenceRatesSource(const QString& url, const QString& dataDir)
    : m_url(url), m_dataDir(dataDir) {}

QString ZpReferenceRatesSource::cachePath() const {
  return m_dataDir.isEmpty() ? QString() : QDir(m_dataDir).filePath(cacheFileName());
}

ZpReferenceRatesSource::Outcome ZpReferenceRatesSource::obtain(const QDate& today, int timeoutMs,
                                                               qint64 maxBytes) {
  Outcome out;
  Cached cached = readCache(cachePath());
  if (cached.rates && !plausible(*cached.rates, today)) cached.rates.reset();
  if (cached.rates && cached.fetched == today) {
    out.rates = cached.rates;
    return out;
  }
  // A server that failed a moment ago is not waited on again while older rates serve.
  const QString name = QStringLiteral("rates ") + m_url;
  if (cached.rates && ZpBackOff::resting(name)) {
    out.rates = cached.rates;
    return out;
  }
  const QByteArray document = ZpWebGet::fetch(QUrl(m_url), timeoutMs, maxBytes, &out.error);
  if (out.error.isEmpty()) {
    out.rates = ZpReferenceRates::parse(document, &out.error);
    if (out.rates && !plausible(*out.rates, today)) {
      out.error = QStringLiteral("dated in the future: ") + out.rates->date().toString(Qt::ISODate);
      out.rates.reset();
    }
    if (out.rates) {
      out.fetched = true;
      ZpBackOff::answered(name);
      writeCache(cachePath(), document, today);
      return out;
    }
  }
  ZpBackOff::failed(name);
  out.rates = cached.rates;
  return out;
}

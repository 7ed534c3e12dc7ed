#include "net/ZpCachedSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "common/ZpWholeFile.h"
#include "net/ZpBackOff.h"
#include "net/ZpWebGet.h"

namespace {
const QByteArray kStamp = "Zorvik Pad cache, fetched ";

// Every cached file of the open sources is written here, as one step.
bool writeCache(const QString& path, const QByteArray& document, const QDate& fetched) {
  if (path.isEmpty()) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  return ZpWholeFile::write(path,
                            kStamp + fetched.toString(Qt::ISODate).toLatin1() + '\n' + document);
}
}  // namespace

ZpCachedSource::ZpCachedSource(const QString& url, const QString& dataDir, const QString& cacheName,
                               const QString& backOffName, Check check)
    : m_url(url),
      m_dataDir(dataDir),
      m_cacheName(cacheName),
      m_backOffName(backOffName),
      m_check(std::move(check)) {}

QString ZpCachedSource::cachePath() const {
  return m_dataDir.isEmpty() || m_cacheName.isEmpty() ? QString()
                                                      : QDir(m_dataDir).filePath(m_cacheName);
}

ZpCachedSource::Outcome ZpCachedSource::readCache(const QString& path, qint64 maxBytes) {
  Outcome c;
  QFile f(path);
  if (path.isEmpty() || f.size() > maxBytes + 64 || !f.open(QIODevice::ReadOnly)) return c;
  const QByteArray first = f.readLine(64);
  if (!first.startsWith(kStamp) || !first.endsWith('\n')) return c;
  c.fetched =
      QDate::fromString(QString::fromLatin1(first.mid(kStamp.size()).trimmed()), Qt::ISODate);
  if (c.fetched.isValid()) c.document = f.read(maxBytes);
  return c;
}

ZpCachedSource::Outcome ZpCachedSource::obtain(const QDate& today, int maxAgeDays, int timeoutMs,
                                               qint64 maxBytes) {
  Outcome cached = readCache(cachePath(), maxBytes);
  if (!cached.document.isEmpty() && !m_check(cached.document, nullptr)) cached = Outcome();
  const bool haveCache = !cached.document.isEmpty();
  if (haveCache && cached.fetched <= today && cached.fetched.daysTo(today) < maxAgeDays)
    return cached;
  if (haveCache && ZpBackOff::resting(m_backOffName)) return cached;

  Outcome out;
  const QByteArray document = ZpWebGet::fetch(QUrl(m_url), timeoutMs, maxBytes, &out.error);
  if (out.error.isEmpty() && m_check(document, &out.error)) {
    ZpBackOff::answered(m_backOffName);
    out.document = document;
    out.fetched = today;
    out.fresh = true;
    writeCache(cachePath(), document, today);
    return out;
  }
  ZpBackOff::failed(m_backOffName);
  cached.error = out.error;
  return cached;
}

#pragma once
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

// The euro foreign exchange reference rates of one day, as the European Central Bank
// publishes them: units of each currency that one euro buys. Other pairs are crossed through
// the euro.
class ZpReferenceRates {
 public:
  // Reads a document of the publisher's daily format (a gesmes envelope holding
  // <Cube time="YYYY-MM-DD"> with <Cube currency="USD" rate="1.0845"/> rows); of several days,
  // the latest. Refuses, with the reason in error, a document that is not well-formed or not of
  // that format, has no date or no rate, a rate that is not a positive finite number, or a
  // currency given twice with different rates.
  static std::optional<ZpReferenceRates> parse(const QByteArray& document,
                                               QString* error = nullptr);

  QDate date() const { return m_date; }
  // The currencies the document gives, the euro included.
  int count() const { return int(m_perEuro.size()); }
  bool covers(const QString& code) const { return m_perEuro.contains(code); }
  // Units of `to` that one unit of `from` buys; none when either is not covered.
  std::optional<double> crossRate(const QString& from, const QString& to) const;

 private:
  QDate m_date;
  QHash<QString, double> m_perEuro;
};

// The four service tasks of the wait dialog: the bindings of src/net/soap called with what the
// page gives, the answers read with ExtractTagValue and handed to the page as text lines. A
// conversion can also take its rate from the reference rates of src/net/rates.
#include <QCoreApplication>
#include <QRegularExpression>

#include "common/ZpClock.h"
#include "common/ZpCurrencyTable.h"
#include "common/ZpDates.h"
#include "common/ZpNumberFormat.h"
#include "common/ZpStateCodes.h"
#include "common/ZpTagReader.h"
#include "common/ZpTagValue.h"
#include "net/rates/ZpReferenceRatesSource.h"
#include "net/soap/CurrencyConvertor.h"
#include "net/soap/ZpSoapError.h"
#include "net/soap/ZpSoapServices.h"
#include "net/soap/ZpSoapTransport.h"
#include "net/soap/congressmembers.h"
#include "net/soap/stockquote.h"
#include "net/soap/uszip.h"
#include "shell/ZpHost.h"
#include "shell/tasks/TzpTaskDialog.h"
#include "shell/tasks/ZpTaskClient.h"

namespace {
void unavailable(ZpHost* form) {
  form->ShowStatus(QStringLiteral("Error: Web Service Unavailable."));
}

void registerServices(ZpHost* form) {
  ZpSoapServices::RegisterAll(form->SettingValue(QStringLiteral("ServiceNamespace")),
                              form->SettingValue(QStringLiteral("CongressNamespace")));
}

QString tag(QString& source, const char* name) {
  QString value;
  ExtractTagValue(QStringLiteral("<"), QStringLiteral(">"), QLatin1String(name), source, value);
  return value;
}

ZpTaskResult currencyResult(const QString& amount, const ZpTaskInput& input, double product,
                            const QString& when) {
  ZpTaskResult result{ZpTaskResult::CurrencyResult};
  result.text = amount + QLatin1Char(' ') + input.fromName + QLatin1String(" = ") +
                ZpNumberFormat::general(product) + QLatin1Char(' ') + input.toName;
  result.time = when;
  return result;
}

// The record loops read through a reader, so that a long answer is read in linear time.
QString tag(ZpTagReader& source, const char* name) {
  return source.next(QLatin1String(name));
}

// Delphi-style Trim: blanks and control characters at both ends.
QString trimmed(const QString& s) {
  int b = 0, e = int(s.size());
  while (b < e && s[b].unicode() <= 0x20) ++b;
  while (e > b && s[e - 1].unicode() <= 0x20) --e;
  return s.mid(b, e - b);
}
}  // namespace

void TzpTaskDialog::RunGetCurrency() {
  const ZpTaskInput input = m_client ? m_client->TaskInput() : ZpTaskInput();
  const QString amount = trimmed(input.text);
  const int from = input.from;
  const int to = input.to;
  // Nothing to convert, or a list without a selection: nothing is sent.
  if (amount.isEmpty() || from < 0 || to < 0 || from >= CurrencyCount || to >= CurrencyCount) {
    CloseDialog();
    return;
  }
  m_host->ShowStatus(QString());
  const QString source = m_host->SettingValue(QStringLiteral("CurrencySource")).trimmed().toLower();
  if (source != QLatin1String("reference")) {
    try {
      registerServices(m_host);
      std::unique_ptr<CurrencyConvertorSoap> binding = GetCurrencyConvertorSoap(
          false, m_host->SettingValue(QStringLiteral("CurrencyServiceUrl")));
      const double rate =
          binding->ConversionRate(static_cast<Currency>(from), static_cast<Currency>(to));
      bool ok = false;
      const int value = amount.toInt(&ok);
      if (!ok) throw ZpSoapError(QStringLiteral("not a whole number: ") + amount);
      Deliver(
          currencyResult(amount, input, value * rate,
                         ZpDates::format(ZpClock::now(), QStringLiteral("mm/dd/yy  h:nn am/pm"))));
      CloseDialog();
      return;
    } catch (...) {
      // Any other value than "service" reads as "auto": the reference rates stand in.
      if (source == QLatin1String("service")) {
        unavailable(m_host);
        CloseDialog();
        return;
      }
    }
  }
  ConvertAtReferenceRates(amount, input);
  CloseDialog();
}

void TzpTaskDialog::ConvertAtReferenceRates(const QString& amount, const ZpTaskInput& input) {
  bool ok = false;
  const int value = amount.toInt(&ok);
  ZpReferenceRatesSource source(m_host->SettingValue(QStringLiteral("ReferenceRatesUrl")),
                                m_host->DataDir);
  const ZpReferenceRatesSource::Outcome outcome =
      ok ? source.obtain(ZpClock::today()) : ZpReferenceRatesSource::Outcome();
  if (!outcome.rates) {
    unavailable(m_host);
    return;
  }
  const QString fromCode = ZpCurrencyTable::codeOf(input.from);
  const QString toCode = ZpCurrencyTable::codeOf(input.to);
  const std::pair<QString, QString> ends[] = {{fromCode, input.fromName}, {toCode, input.toName}};
  for (const auto& [code, name] : ends)
    if (!outcome.rates->covers(code)) {
      m_host->ShowStatus(QStringLiteral("No reference rate for ") + name + QLatin1Char('.'));
      return;
    }
  // The publisher's date, so that rates kept from an earlier day show their age.
  Deliver(currencyResult(amount, input, value * *outcome.rates->crossRate(fromCode, toCode),
                         ZpDates::format(outcome.rates->date(), QStringLiteral("mm/dd/yy")) +
                             QStringLiteral("  ECB rate")));
}

void TzpTaskDialog::AddQuoteLine(StockQuoteSoap& binding, const QString& symbol,
                                 ZpTaskClient* client) {
  QString source = binding.GetQuote(symbol);
  const QString Symbol = tag(source, "Symbol");
  const QString Last = tag(source, "Last");
  const QString Date = tag(source, "Date");
  const QString Time = tag(source, "Time");
  // Read only to keep the scan in step.
  for (const char* skipped : {"Change", "Open", "High", "Low", "Volume", "MktCap", "PreviousClose"})
    tag(source, skipped);
  const QString PercentageChange = tag(source, "PercentageChange");
  tag(source, "Name");
  const QChar tab(QLatin1Char('\t'));
  const QString line =
      Date == QLatin1String("N/A")
          ? Symbol + tab + QLatin1String("Error: no listing for") + QLatin1Char(' ') + Symbol
          : Symbol + tab + Last + tab + Date + tab + Time + tab + PercentageChange;
  if (client) client->ShowTaskResult({ZpTaskResult::LinesAdded, {line}});
}

void TzpTaskDialog::RunStockQuote(const QString& argument, QObject* target) {
  // The lines are for the target memo; without one the quotes are fetched but not shown.
  ZpTaskClient* client = target ? m_client : nullptr;
  try {
    if (client) client->ShowTaskResult({ZpTaskResult::Cleared});
    QCoreApplication::processEvents();
    registerServices(m_host);
    std::unique_ptr<StockQuoteSoap> binding =
        GetStockQuoteSoap(false, m_host->SettingValue(QStringLiteral("StockServiceUrl")));
    if (!argument.contains(QLatin1Char(','))) {
      AddQuoteLine(*binding, trimmed(argument), client);
    } else {
      QString remaining = argument;
      while (!trimmed(remaining).isEmpty()) {
        remaining = trimmed(remaining);
        const int c = int(remaining.indexOf(QLatin1Char(',')));
        QString symbol;
        if (c >= 0) {
          symbol = trimmed(remaining.left(c));
          remaining = remaining.mid(c + 1);
        } else {
          symbol = remaining;
          remaining.clear();
        }
        AddQuoteLine(*binding, symbol, client);
      }
    }
    if (client) client->ShowTaskResult({ZpTaskResult::CaretToStart});
  } catch (...) {
    unavailable(m_host);
  }
  CloseDialog();
}

void TzpTaskDialog::RunGetCities(const QString& argument) {
  try {
    registerServices(m_host);
    std::unique_ptr<USZipSoap> binding =
        GetUSZipSoap(false, m_host->SettingValue(QStringLiteral("ZipServiceUrl")));
    const QString code = ZpStateCodes::codeOf(argument.toUpper());
    ZpTagReader source(binding->GetInfoByState(code));
    QCoreApplication::processEvents();
    ZpTaskResult cities{ZpTaskResult::Cities};
    QString previous;
    for (;;) {
      const QString city = tag(source, "City");
      if (city.isEmpty()) break;
      if (city != previous) cities.lines << city;
      previous = city;
    }
    Deliver(cities);
    QCoreApplication::processEvents();
  } catch (...) {
    unavailable(m_host);
  }
  CloseDialog();
}

void TzpTaskDialog::HTTPRIOAfterExecute(const QString& MethodName, QByteArray& SOAPResponse) {
  if (MethodName != QLatin1String("GetMemberByState")) return;
  // The response as lines of text, each ended by a carriage return and line feed; the
  // bytes themselves stay as they are for the parse that follows.
  const QStringList lines =
      QString::fromUtf8(SOAPResponse).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  QString text;
  for (int i = 0; i < lines.size(); ++i) {
    if (i == lines.size() - 1 && lines[i].isEmpty()) break;
    text += lines[i] + QLatin1String("\r\n");
  }
  ListHouseMembers(text);
}

void TzpTaskDialog::ListHouseMembers(const QString& text) {
  ZpTagReader source(text);
  ZpTaskResult list{ZpTaskResult::LinesAdded};
  list.lines << QStringLiteral("Members of the U.S. House of Representatives:") << QString();
  QString name = tag(source, "Name");
  while (!name.isEmpty()) {
    const QString site = tag(source, "Web_x0020_Site");
    const QString district = tag(source, "District");
    const QString hometown = tag(source, "Hometown");
    const QString party = tag(source, "Party");
    const QString phone = tag(source, "Phone");
    const QString room = tag(source, "Room");
    list.lines << QLatin1String("  ") + name + QLatin1String("  [") + district +
                      QLatin1String(" District]  ") + party
               << QLatin1String("     Hometown: ") + hometown
               << QLatin1String("     Phone: (202) ") + phone
               << QLatin1String("     Web-Site: ") + site << QLatin1String("     Office: ") + room
               << QString();
    name = tag(source, "Name");
  }
  Deliver({ZpTaskResult::Cleared});
  Deliver(list);
  Deliver({ZpTaskResult::CaretToStart});
}

void TzpTaskDialog::RunCongressMembers() {
  try {
    registerServices(m_host);
    if (!HTTPRIO) {
      HTTPRIO = new ZpSoapTransport(this);
      SetUpCongressMembersTransport(HTTPRIO,
                                    m_host->SettingValue(QStringLiteral("CongressWsdlUrl")));
      HTTPRIO->OnAfterExecute = [this](const QString& method, QByteArray& response) {
        HTTPRIOAfterExecute(method, response);
      };
    }
    // The state selected in the page's tree.
    const QString state = m_client ? m_client->TaskInput().text : QString();
    std::unique_ptr<CongressMembersSoap> binding = AsCongressMembersSoap(HTTPRIO);
    binding->GetMemberByState(ZpStateCodes::codeOf(state));
  } catch (...) {
    unavailable(m_host);
  }
  CloseDialog();
}

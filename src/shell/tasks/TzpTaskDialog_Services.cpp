// The four service tasks of the wait dialog: the bindings of src/net/soap called with what the
// page gives, the answers read with ExtractTagValue and handed to the page as text lines. A
// conversion can also take its rate from the reference rates of src/net/rates, and the other
// three tasks their data from the open sources of src/net/open. A service that failed rests
// for a while (ZpBackOff), so that `auto` goes straight to the other source meanwhile.
#include <QCoreApplication>
#include <QRegularExpression>
#include <functional>

#include "common/ZpClock.h"
#include "common/ZpCurrencyTable.h"
#include "common/ZpDates.h"
#include "common/ZpStateCodes.h"
#include "net/ZpBackOff.h"
#include "net/open/ZpCityList.h"
#include "net/open/ZpLegislators.h"
#include "net/open/ZpOpenSources.h"
#include "net/open/ZpQuoteCsv.h"
#include "net/open/ZpServiceText.h"
#include "net/rates/ZpReferenceRatesSource.h"
#include "net/soap/CurrencyConvertor.h"
#include "net/soap/ZpServiceAnswers.h"
#include "net/soap/ZpSoapError.h"
#include "net/soap/ZpSoapServices.h"
#include "net/soap/ZpSoapTransport.h"
#include "net/soap/congressmembers.h"
#include "net/soap/stockquote.h"
#include "net/soap/uszip.h"
#include "shell/tasks/TzpTaskDialog.h"
#include "ui/ZpHost.h"
#include "ui/ZpTaskClient.h"

namespace {
void unavailable(ZpHost* form) {
  form->ShowStatus(QStringLiteral("Error: Web Service Unavailable."));
}

// A source setting: "service", the other source's name or "auto" (any other value).
QString sourceSetting(ZpHost* form, const char* name) {
  return form->SettingValue(QLatin1String(name)).trimmed().toLower();
}

// Whether the task asks the web service at url: not when the setting names the other source,
// nor under "auto" while the service rests after a failure.
bool asksService(const QString& source, const char* other, const QString& url) {
  if (source == QLatin1String(other)) return false;
  return source == QLatin1String("service") ||
         !ZpBackOff::resting(QStringLiteral("service ") + url);
}

void serviceAnswered(const QString& url) {
  ZpBackOff::answered(QStringLiteral("service ") + url);
}
// The status line says only that the service is unavailable; the log says why.
void reportFailure(const QString& url, const ZpSoapError& e) {
  qWarning("zorvikpad: service %s: %s", qPrintable(url), e.what());
}
void serviceFailed(const QString& url) {
  ZpBackOff::failed(QStringLiteral("service ") + url);
}
// A failed call of the web service at url. Under "service" the status line says so and the
// task ends (true); any other value reads as "auto": the service rests and the other source
// stands in (false).
bool serviceFailureEnds(ZpHost* form, const QString& url, const ZpSoapError& e,
                        const QString& source) {
  reportFailure(url, e);
  if (source == QLatin1String("service")) {
    unavailable(form);
    return true;
  }
  serviceFailed(url);
  return false;
}

// "Error: House Members Unavailable (theunitedstates.io: timed out)."
void sourceUnavailable(ZpHost* form, const QString& what, const QString& url, const QString& why) {
  form->ShowStatus(QStringLiteral("Error: ") + what + QStringLiteral(" Unavailable (") +
                   ZpSourceHost(url) + QStringLiteral(": ") + why + QStringLiteral(")."));
}

QString shortDate(const QDate& d) {
  return ZpDates::format(d, QStringLiteral("mm/dd/yy"));
}

void registerServices(ZpHost* form) {
  ZpSoapServices::RegisterAll(form->SettingValue(QStringLiteral("ServiceNamespace")),
                              form->SettingValue(QStringLiteral("CongressNamespace")));
}

// The web service at url, unless the source setting names the `other` source or the service
// rests after a failure: `call` asks it and delivers what it answered, and says whether that
// ends the task. A failed call ends it under "service"; else `fallingBack` runs and the other
// source stands in. True when the task is done.
bool serviceDone(ZpHost* form, const QString& source, const char* other, const QString& url,
                 const std::function<bool()>& call,
                 const std::function<void()>& fallingBack = nullptr) {
  if (!asksService(source, other, url)) return false;
  try {
    registerServices(form);
    const bool done = call();
    serviceAnswered(url);
    return done;
  } catch (const ZpSoapError& e) {
    if (serviceFailureEnds(form, url, e, source)) return true;
    if (fallingBack) fallingBack();
    return false;
  }
}

ZpTaskResult currencyResult(const QString& amount, const ZpTaskInput& input, double product,
                            const QString& when) {
  return {ZpTaskResult::CurrencyResult,
          {},
          ZpServiceAnswers::currencyLine(amount, input.fromName, product, input.toName),
          when};
}

}  // namespace

void TzpTaskDialog::RunGetCurrency() {
  const ZpTaskInput input = m_client ? m_client->TaskInput() : ZpTaskInput();
  const QString amount = ZpServiceAnswers::trimmed(input.text);
  const int from = input.from;
  const int to = input.to;
  // Nothing to convert, or a list without a selection: nothing is sent.
  if (amount.isEmpty() || from < 0 || to < 0 || from >= CurrencyCount || to >= CurrencyCount) {
    CloseDialog();
    return;
  }
  m_host->ShowStatus(QString());
  const QString source = sourceSetting(m_host, "CurrencySource");
  const QString url = m_host->SettingValue(QStringLiteral("CurrencyServiceUrl"));
  const bool done = serviceDone(m_host, source, "reference", url, [&] {
    std::unique_ptr<CurrencyConvertorSoap> binding = GetCurrencyConvertorSoap(false, url);
    const double rate =
        binding->ConversionRate(static_cast<Currency>(from), static_cast<Currency>(to));
    bool ok = false;
    const int value = amount.toInt(&ok);
    if (!ok) throw ZpSoapError(QStringLiteral("not a whole number: ") + amount);
    Deliver(
        currencyResult(amount, input, value * rate,
                       ZpDates::format(ZpClock::now(), QStringLiteral("mm/dd/yy  h:nn am/pm"))));
    return true;
  });
  if (!done) ConvertAtReferenceRates(amount, input);
  CloseDialog();
}

void TzpTaskDialog::ConvertAtReferenceRates(const QString& amount, const ZpTaskInput& input) {
  bool ok = false;
  const int value = amount.toInt(&ok);
  ZpReferenceRatesSource source(m_host->SettingValue(QStringLiteral("ReferenceRatesUrl")),
                                m_host->DataDir());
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
  const QString line = ZpServiceAnswers::quoteLine(binding.GetQuote(symbol));
  if (client) client->ShowTaskResult({ZpTaskResult::LinesAdded, {line}});
}

void TzpTaskDialog::RunStockQuote(const QString& argument, QObject* target) {
  // The lines are for the target memo; without one the quotes are fetched but not shown.
  ZpTaskClient* client = target ? m_client : nullptr;
  const QStringList symbols = ZpServiceAnswers::symbols(argument);
  const QString source = sourceSetting(m_host, "QuotesSource");
  const QString url = m_host->SettingValue(QStringLiteral("StockServiceUrl"));
  if (client) client->ShowTaskResult({ZpTaskResult::Cleared});
  QCoreApplication::processEvents();
  const bool done = serviceDone(
      m_host, source, "open", url,
      [&] {
        std::unique_ptr<StockQuoteSoap> binding = GetStockQuoteSoap(false, url);
        for (const QString& symbol : symbols) AddQuoteLine(*binding, symbol, client);
        if (client) client->ShowTaskResult({ZpTaskResult::CaretToStart});
        return true;
      },
      [client] {
        if (client) client->ShowTaskResult({ZpTaskResult::Cleared});  // the lines it gave
      });
  if (!done) {
    AddOpenQuoteLines(symbols, client);
    if (client) client->ShowTaskResult({ZpTaskResult::CaretToStart});
  }
  CloseDialog();
}

void TzpTaskDialog::AddOpenQuoteLines(const QStringList& symbols, ZpTaskClient* client) {
  const QString url = m_host->SettingValue(QStringLiteral("QuotesUrl"));
  QString failure;  // once the source failed, the other symbols show their kept quotes only
  for (const QString& symbol : symbols) {
    if (symbol.isEmpty()) continue;  // nothing to ask an open source for
    const ZpCachedSource::Outcome quote =
        failure.isEmpty() ? ZpQuotesSource::obtain(url, symbol, m_host->DataDir(), ZpClock::today())
                          : ZpQuotesSource::kept(symbol, m_host->DataDir());
    if (failure.isEmpty() && !quote.error.isEmpty()) failure = quote.error;
    if (quote.document.isEmpty()) continue;
    if (client)
      client->ShowTaskResult({ZpTaskResult::LinesAdded, {ZpQuoteCsv::line(quote.document)}});
  }
  if (!failure.isEmpty()) sourceUnavailable(m_host, QStringLiteral("Quote Source"), url, failure);
}

void TzpTaskDialog::RunGetCities(const QString& argument) {
  const QString code = ZpStateCodes::codeOf(argument.toUpper());
  const QString source = sourceSetting(m_host, "CitiesSource");
  const QString url = m_host->SettingValue(QStringLiteral("ZipServiceUrl"));
  const bool done = serviceDone(m_host, source, "local", url, [&] {
    std::unique_ptr<USZipSoap> binding = GetUSZipSoap(false, url);
    const QString answer = binding->GetInfoByState(code);
    QCoreApplication::processEvents();
    const ZpTaskResult cities{ZpTaskResult::Cities, ZpServiceAnswers::cities(answer)};
    // Under "auto" a service that knows no city of the state leaves it to the list.
    if (cities.lines.isEmpty() && source != QLatin1String("service")) return false;
    Deliver(cities);
    QCoreApplication::processEvents();
    return true;
  });
  if (done) {
    CloseDialog();
    return;
  }
  const QByteArray rows = ZpCityList::carried();
  ZpTaskResult cities{ZpTaskResult::Cities};
  cities.lines = ZpCityList::citiesOf(rows, code);
  if (cities.lines.isEmpty()) {
    m_host->ShowStatus(QStringLiteral("No cities listed for ") + argument + QLatin1Char('.'));
  } else {
    m_host->ShowStatus(QStringLiteral("Cities as of ") + shortDate(ZpCityList::asOf(rows)) +
                       QStringLiteral(" (the ZIP-code list of Zorvik Pad)."));
    Deliver(cities);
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
  Deliver({ZpTaskResult::Cleared});
  Deliver(
      {ZpTaskResult::LinesAdded, ZpServiceText::memberLines(ZpServiceAnswers::houseMembers(text))});
  Deliver({ZpTaskResult::CaretToStart});
}

void TzpTaskDialog::RunCongressMembers() {
  // The state selected in the page's tree.
  const QString state = m_client ? m_client->TaskInput().text : QString();
  const QString source = sourceSetting(m_host, "MembersSource");
  const QString url = m_host->SettingValue(QStringLiteral("CongressWsdlUrl"));
  const bool done = serviceDone(m_host, source, "open", url, [&] {
    if (!HTTPRIO) {
      HTTPRIO = new ZpSoapTransport(this);
      SetUpCongressMembersTransport(HTTPRIO, url);
      HTTPRIO->OnAfterExecute = [this](const QString& method, QByteArray& response) {
        HTTPRIOAfterExecute(method, response);
      };
    }
    std::unique_ptr<CongressMembersSoap> binding = AsCongressMembersSoap(HTTPRIO);
    binding->GetMemberByState(ZpStateCodes::codeOf(state));
    return true;
  });
  if (!done) ListOpenHouseMembers(ZpStateCodes::codeOf(state));
  CloseDialog();
}

void TzpTaskDialog::ListOpenHouseMembers(const QString& stateCode) {
  const QString url = m_host->SettingValue(QStringLiteral("MembersUrl"));
  const ZpCachedSource::Outcome data =
      ZpMembersSource::obtain(url, m_host->DataDir(), ZpClock::today());
  if (data.document.isEmpty()) {
    sourceUnavailable(m_host, QStringLiteral("House Members"), url, data.error);
    return;
  }
  QStringList lines =
      ZpServiceText::memberLines(ZpLegislators::houseMembers(data.document, stateCode));
  // The data set carries no date of its own: the day it was fetched.
  lines << QStringLiteral("As of ") + shortDate(data.fetched) + QStringLiteral(", from ") +
               ZpSourceHost(url) + QLatin1Char('.');
  Deliver({ZpTaskResult::Cleared});
  Deliver({ZpTaskResult::LinesAdded, lines});
  Deliver({ZpTaskResult::CaretToStart});
}

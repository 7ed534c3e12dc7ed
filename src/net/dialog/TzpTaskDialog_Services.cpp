#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTreeWidget>

#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "common/ZpNumberFormat.h"
#include "common/ZpStateCodes.h"
#include "common/ZpTagReader.h"
#include "common/ZpTagValue.h"
#include "net/dialog/TzpTaskDialog.h"
#include "net/soap/CurrencyConvertor.h"
#include "net/soap/ZpSoapError.h"
#include "net/soap/ZpSoapServices.h"
#include "net/soap/ZpSoapTransport.h"
#include "net/soap/congressmembers.h"
#include "net/soap/stockquote.h"
#include "net/soap/uszip.h"
#include "pages/fromto/CurrencyGroup.h"
#include "pages/fromto/FromToPage.h"
#include "pages/places/PlacesPage.h"
#include "shell/TZPMainForm.h"

namespace {
void unavailable(TZPMainForm* form) {
  form->ShowStatus(QStringLiteral("Error: Web Service Unavailable."));
}

void registerServices(TZPMainForm* form) {
  ZpSoapServices::RegisterAll(form->SettingValue(QStringLiteral("ServiceNamespace")),
                              form->SettingValue(QStringLiteral("CongressNamespace")));
}

QString tag(QString& source, const char* name) {
  QString value;
  ExtractTagValue(QStringLiteral("<"), QStringLiteral(">"), QLatin1String(name), source, value);
  return value;
}

// The record loops read through a reader, so that a long answer is read in linear time.
QString tag(ZpTagReader& source, const char* name) {
  return source.next(QLatin1String(name));
}

void caretToStart(QPlainTextEdit* memo) {
  QTextCursor c = memo->textCursor();
  c.movePosition(QTextCursor::Start);
  memo->setTextCursor(c);
  memo->ensureCursorVisible();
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
  CurrencyGroup* group = m_form->fromToPage()->currency();
  const QString amount = trimmed(group->zpInitialCurrencyValue->text());
  const int from = group->zpFromCurrencyComboBox->currentIndex();
  const int to = group->zpToCurrencyComboBox->currentIndex();
  // Nothing to convert, or a list without a selection: nothing is sent.
  if (amount.isEmpty() || from < 0 || to < 0 || from >= CurrencyCount || to >= CurrencyCount) {
    CloseDialog();
    return;
  }
  const QString fromName = group->zpFromCurrencyComboBox->itemText(from);
  const QString toName = group->zpToCurrencyComboBox->itemText(to);
  m_form->ShowStatus(QString());
  try {
    registerServices(m_form);
    std::unique_ptr<CurrencyConvertorSoap> binding =
        GetCurrencyConvertorSoap(false, m_form->SettingValue(QStringLiteral("CurrencyServiceUrl")));
    const double rate =
        binding->ConversionRate(static_cast<Currency>(from), static_cast<Currency>(to));
    bool ok = false;
    const int value = amount.toInt(&ok);
    if (!ok) throw ZpSoapError(QStringLiteral("not a whole number: ") + amount);
    group->ShowCurrencyResult(amount + QLatin1Char(' ') + fromName + QLatin1String(" = ") +
                              ZpNumberFormat::general(value * rate) + QLatin1Char(' ') + toName);
    group->zpCurrencyResultDate->setText(
        ZpDates::format(ZpClock::now(), QStringLiteral("mm/dd/yy  h:nn am/pm")));
  } catch (...) {
    unavailable(m_form);
  }
  CloseDialog();
}

void TzpTaskDialog::AddQuoteLine(StockQuoteSoap& binding, const QString& symbol,
                                 QPlainTextEdit* memo) {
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
  if (memo) memo->appendPlainText(line);
}

void TzpTaskDialog::RunStockQuote(const QString& argument, QObject* target) {
  auto* memo = qobject_cast<QPlainTextEdit*>(target);
  try {
    if (memo) memo->clear();
    QCoreApplication::processEvents();
    registerServices(m_form);
    std::unique_ptr<StockQuoteSoap> binding =
        GetStockQuoteSoap(false, m_form->SettingValue(QStringLiteral("StockServiceUrl")));
    if (!argument.contains(QLatin1Char(','))) {
      AddQuoteLine(*binding, trimmed(argument), memo);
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
        AddQuoteLine(*binding, symbol, memo);
      }
    }
    if (memo) caretToStart(memo);
  } catch (...) {
    unavailable(m_form);
  }
  CloseDialog();
}

void TzpTaskDialog::RunGetCities(const QString& argument) {
  PlacesPage* places = m_form->placesPage();
  QTreeWidget* tree = places->LocationsTreeView;
  try {
    registerServices(m_form);
    std::unique_ptr<USZipSoap> binding =
        GetUSZipSoap(false, m_form->SettingValue(QStringLiteral("ZipServiceUrl")));
    const QString code = ZpStateCodes::codeOf(argument.toUpper());
    ZpTagReader source(binding->GetInfoByState(code));
    QCoreApplication::processEvents();
    tree->setSortingEnabled(false);
    QTreeWidgetItem* parent = tree->currentItem();
    QString previous;
    for (;;) {
      const QString city = tag(source, "City");
      if (city.isEmpty()) break;
      if (city != previous && parent) places->AddChildNode(parent, city);
      previous = city;
    }
    places->SortLocations();
    if (parent) parent->setExpanded(true);
    QCoreApplication::processEvents();
  } catch (...) {
    unavailable(m_form);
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
  QPlainTextEdit* memo = m_form->placesPage()->zpPlacesMemo;
  ZpTagReader source(text);
  QStringList lines{QStringLiteral("Members of the U.S. House of Representatives:"), QString()};
  QString name = tag(source, "Name");
  while (!name.isEmpty()) {
    const QString site = tag(source, "Web_x0020_Site");
    const QString district = tag(source, "District");
    const QString hometown = tag(source, "Hometown");
    const QString party = tag(source, "Party");
    const QString phone = tag(source, "Phone");
    const QString room = tag(source, "Room");
    lines << QLatin1String("  ") + name + QLatin1String("  [") + district +
                 QLatin1String(" District]  ") + party
          << QLatin1String("     Hometown: ") + hometown
          << QLatin1String("     Phone: (202) ") + phone << QLatin1String("     Web-Site: ") + site
          << QLatin1String("     Office: ") + room << QString();
    name = tag(source, "Name");
  }
  // The lines go in by the thousand, the window painting in between: a long list is
  // neither laid out line by line nor all in one freeze. The memo itself is painted once,
  // at the end.
  constexpr qsizetype kLinesAtOnce = 2000;
  memo->clear();
  memo->setUpdatesEnabled(false);
  for (qsizetype i = 0; i < lines.size(); i += kLinesAtOnce) {
    memo->appendPlainText(lines.mid(i, kLinesAtOnce).join(QLatin1Char('\n')));
    QCoreApplication::processEvents();
  }
  memo->setUpdatesEnabled(true);
  caretToStart(memo);
}

void TzpTaskDialog::RunCongressMembers() {
  QTreeWidget* tree = m_form->placesPage()->LocationsTreeView;
  try {
    registerServices(m_form);
    if (!HTTPRIO) {
      HTTPRIO = new ZpSoapTransport(this);
      SetUpCongressMembersTransport(HTTPRIO,
                                    m_form->SettingValue(QStringLiteral("CongressWsdlUrl")));
      HTTPRIO->OnAfterExecute = [this](const QString& method, QByteArray& response) {
        HTTPRIOAfterExecute(method, response);
      };
    }
    const QString state = tree->currentItem() ? tree->currentItem()->text(0) : QString();
    std::unique_ptr<CongressMembersSoap> binding = AsCongressMembersSoap(HTTPRIO);
    binding->GetMemberByState(ZpStateCodes::codeOf(state));
  } catch (...) {
    unavailable(m_form);
  }
  CloseDialog();
}

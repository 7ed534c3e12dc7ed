// The four service tasks as the pages start them, against a scripted SOAP server.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>
#include <QtTest>

#include "ZpScriptedHttpServer.h"
#include "ZpTestEnv.h"
#include "common/TaskRequest.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "net/ZpBackOff.h"
#include "net/soap/ZpSoapTransport.h"
#include "pages/fromto/CurrencyGroup.h"
#include "pages/fromto/FromToPage.h"
#include "pages/mathmoney/InvestmentsGroup.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "pages/places/PlacesPage.h"
#include "shell/TZPMainForm.h"
#include "shell/tasks/TzpTaskDialog.h"

namespace {
const QString kNs = QStringLiteral("http://tasks.example/webservices/");
const QString kCongressNs = QStringLiteral("http://tasks.example/xmlservices/");
const QString kUnavailable = QStringLiteral("Error: Web Service Unavailable.");

QString param(const QByteArray& body, const char* name) {
  QXmlStreamReader r(body);
  while (!r.atEnd())
    if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String(name))
      return r.readElementText();
  return QString();
}

QString opOf(const QByteArray& body) {
  QXmlStreamReader r(body);
  bool inBody = false;
  while (!r.atEnd())
    if (r.readNext() == QXmlStreamReader::StartElement) {
      if (inBody) return r.name().toString();
      inBody = r.name() == QLatin1String("Body");
    }
  return QString();
}

QString esc(QString s) {
  return s.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QString response(const QString& op, const QString& ns, const QString& result) {
  return QStringLiteral("<%1Response xmlns=\"%2\"><%1Result>%3</%1Result></%1Response>")
      .arg(op, ns, result);
}

QString member(const QString& name, const QString& district) {
  return QStringLiteral(
             "<Table diffgr:id=\"x\"><Name>%1</Name><Web_x0020_Site>http://%1.example"
             "</Web_x0020_Site><District>%2</District><Hometown>Town</Hometown>"
             "<Party>R</Party><Phone>225-0000</Phone><Room>1 RHOB</Room></Table>")
      .arg(name, district);
}
}  // namespace

class ServiceTasksTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();
  void currency_data();
  void currency();
  void emptyAmountOrNoSelectionSendsNothing();
  void quotes();
  void citiesAndMembers();
  void longAnswersWithAttributes();
  void failuresCloseTheDialog_data();
  void failuresCloseTheDialog();
  void currencySource_data();
  void currencySource();

 private:
  QStringList ops() const;
  ZpTestEnv* m_env = nullptr;
  ZpScriptedHttpServer* m_server = nullptr;
  TZPMainForm* m_form = nullptr;
  QString m_failure;  // "", "fault", "500", "stall"
  int m_referenceStatus = 200;
  QString m_cities, m_members;  // when set, the content of the answers of the state tasks
};

void ServiceTasksTest::initTestCase() {
  m_env = new ZpTestEnv;
  m_server = new ZpScriptedHttpServer;
  m_server->handler = [this](const ZpHttpRequest& r) -> ZpHttpReply {
    if (r.target == "/eurofxref-daily.xml") {
      QFile f(qEnvironmentVariable("ZP_SOURCE_DIR") +
              QStringLiteral("/tests/common/eurofxref-daily.xml"));
      f.open(QIODevice::ReadOnly);
      return {m_referenceStatus, f.readAll()};
    }
    if (r.method == "GET") {
      QFile f(qEnvironmentVariable("ZP_SOURCE_DIR") +
              QStringLiteral("/resources/wsdl/congressmembers.wsdl"));
      f.open(QIODevice::ReadOnly);
      QString doc = QString::fromUtf8(f.readAll());
      doc.replace(QStringLiteral("http://127.0.0.1:8733/xmlservices/congressmembers.asmx"),
                  m_server->url(QStringLiteral("/cm.asmx")));
      return {200, doc.toUtf8()};
    }
    if (m_failure == QLatin1String("stall")) return {200, {}, true};
    if (m_failure == QLatin1String("500")) return {500, "<html>Internal error</html>"};
    if (m_failure == QLatin1String("fault"))
      return {500, ZpHttpReply::soap(QStringLiteral("<soap:Fault><faultcode>soap:Server"
                                                    "</faultcode><faultstring>down</faultstring>"
                                                    "</soap:Fault>"))
                       .body};
    const QString op = opOf(r.body);
    if (op == QLatin1String("ConversionRate"))
      return ZpHttpReply::soap(response(op, kNs, QStringLiteral("0.5")));
    if (op == QLatin1String("GetQuote")) {
      const QString s = param(r.body, "symbol");
      const bool known = s == QLatin1String("IBM") || s == QLatin1String("MSFT");
      QString q = QStringLiteral(
                      "<StockQuotes><Stock><Symbol>%1</Symbol><Last>%2</Last>"
                      "<Date>%3</Date><Time>4:00pm</Time><Change>+1</Change>"
                      "<Open>1</Open><High>2</High><Low>0</Low><Volume>5</Volume>"
                      "<MktCap>9B</MktCap><PreviousClose>1</PreviousClose>"
                      "<PercentageChange>+1.5%</PercentageChange><Name>N</Name>"
                      "</Stock></StockQuotes>")
                      .arg(s, known ? QStringLiteral("10.5") : QStringLiteral("N/A"),
                           known ? QStringLiteral("12/23/2026") : QStringLiteral("N/A"));
      return ZpHttpReply::soap(response(op, kNs, esc(q)));
    }
    if (op == QLatin1String("GetInfoByState") && !m_cities.isEmpty())
      return ZpHttpReply::soap(response(op, kNs.chopped(1), m_cities));
    if (op == QLatin1String("GetMemberByState") && !m_members.isEmpty())
      return ZpHttpReply::soap(response(op, kCongressNs, m_members));
    if (op == QLatin1String("GetInfoByState")) {
      QString set = QStringLiteral("<NewDataSet xmlns=\"\">");
      if (param(r.body, "USState") == QLatin1String("AL"))
        for (const char* c : {"Mobile", "Mobile", "Axis", "Mobile", "Birmingham"})
          set += QStringLiteral("<Table><CITY>%1</CITY><STATE>AL</STATE></Table>").arg(c);
      return ZpHttpReply::soap(response(op, kNs.chopped(1), set + QStringLiteral("</NewDataSet>")));
    }
    if (op == QLatin1String("GetMemberByState"))
      return ZpHttpReply::soap(
          response(op, kCongressNs,
                   QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                  "<xs:element name=\"Name\"/></xs:schema><diffgr:diffgram "
                                  "xmlns:diffgr=\"urn:d\"><NewDataSet xmlns=\"\">") +
                       member(QStringLiteral("Ann"), QStringLiteral("1st")) +
                       member(QStringLiteral("Bob"), QStringLiteral("2nd")) +
                       QStringLiteral("</NewDataSet></diffgr:diffgram>")));
    return {404, "?"};
  };
  m_env->setSetting(QStringLiteral("CurrencyServiceUrl"), m_server->url("/CurrencyConvertor.asmx"));
  m_env->setSetting(QStringLiteral("ZipServiceUrl"), m_server->url("/uszip.asmx"));
  m_env->setSetting(QStringLiteral("StockServiceUrl"), m_server->url("/stockquote.asmx"));
  m_env->setSetting(QStringLiteral("CongressWsdlUrl"), m_server->url("/cm.asmx?wsdl"));
  m_env->setSetting(QStringLiteral("ServiceNamespace"), kNs);
  m_env->setSetting(QStringLiteral("CongressNamespace"), kCongressNs);
  m_env->setSetting(QStringLiteral("ReferenceRatesUrl"), m_server->url("/eurofxref-daily.xml"));
  // The service paths; tst_opensources has the open sources that stand in for them.
  for (const char* name : {"CitiesSource", "MembersSource", "QuotesSource"})
    m_env->setSetting(QLatin1String(name), QStringLiteral("service"));
  m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
  ZpClock::setNow(QDateTime(QDate(2026, 12, 24), QTime(15, 5)));
}

void ServiceTasksTest::init() {
  m_failure.clear();
  m_referenceStatus = 200;
  QFile::remove(m_env->dataFile(QStringLiteral("eurofxref.xml")));
  m_cities.clear();
  m_members.clear();
  m_server->requests.clear();
  ZpSoapTransport::setTransferTimeout(30000);
  ZpBackOff::clear();
}

void ServiceTasksTest::cleanupTestCase() {
  delete m_form;
  delete m_server;
  delete m_env;
}

QStringList ServiceTasksTest::ops() const {
  QStringList out;
  for (const ZpHttpRequest& r : m_server->requests)
    if (r.method == "POST") out << opOf(r.body);
  return out;
}

void ServiceTasksTest::currency_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("wire");
  QTest::newRow("dollar to euro") << "100" << 139 << 42 << "100 U.S. DOLLAR = 50 EURO"
                                  << "USD>EUR";
  QTest::newRow("turkey lira") << "3" << 129 << 139 << "3 TURKEY LIRA = 1.5 U.S. DOLLAR"
                               << "TRY>USD";
  QTest::newRow("a longer line") << "1" << 16 << 139 << "1 BRITISH POUND = 0.5 U.S. DOLLAR"
                                 << "GBP>USD";
  QTest::newRow("blanks around the amount")
      << " 7 " << 0 << 150 << "7 AFGHANISTAN AFGHANI = 3.5 ZIMBABWE DOLLAR"
      << "AFA>ZWD";
}

void ServiceTasksTest::currency() {
  QFETCH(QString, amount);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QString, caption);
  QFETCH(QString, wire);
  CurrencyGroup* g = m_form->fromToPage()->currency();
  g->zpInitialCurrencyValue->setText(amount);
  g->zpFromCurrencyComboBox->setCurrentIndex(from);
  g->zpToCurrencyComboBox->setCurrentIndex(to);
  m_form->ShowStatus(QStringLiteral("old"));
  g->StartCurrencyConversion();
  // Whole in the field, on two lines where one would be too small to read.
  QCOMPARE(g->zpCurrencyResult->text().replace('\n', ' '), caption);
  QVERIFY(g->zpCurrencyResult->isVisibleTo(g));
  QCOMPARE(g->zpCurrencyResult->toolTip(), QString());
  QCOMPARE(g->zpCurrencyResultDate->text(),
           ZpDates::format(QDateTime(QDate(2026, 12, 24), QTime(15, 5)),
                           QStringLiteral("mm/dd/yy  h:nn am/pm")));
  QCOMPARE(g->zpCurrencyResultDate->text().right(7),
           QStringLiteral("3") + ZpDates::timeSeparator() + QStringLiteral("05 pm"));
  QCOMPARE(m_form->StatusText(), QString());
  QCOMPARE(m_server->requests.size(), 1);
  const QByteArray body = m_server->requests[0].body;
  QCOMPARE(param(body, "FromCurrency") + '>' + param(body, "ToCurrency"), wire);
  QVERIFY(m_form->findChildren<TzpTaskDialog*>().isEmpty());
}

void ServiceTasksTest::emptyAmountOrNoSelectionSendsNothing() {
  CurrencyGroup* g = m_form->fromToPage()->currency();
  g->zpCurrencyResult->setText(QStringLiteral("kept"));
  g->zpCurrencyResultDate->setText(QStringLiteral("kept too"));
  g->zpFromCurrencyComboBox->setCurrentIndex(139);
  g->zpToCurrencyComboBox->setCurrentIndex(42);
  g->zpInitialCurrencyValue->setText(QStringLiteral("  "));
  g->StartCurrencyConversion();
  g->zpInitialCurrencyValue->setText(QStringLiteral("5"));
  g->zpToCurrencyComboBox->setCurrentIndex(-1);
  g->StartCurrencyConversion();
  QCOMPARE(m_server->requests.size(), 0);
  QCOMPARE(g->zpCurrencyResult->text(), QStringLiteral("kept"));
  QCOMPARE(g->zpCurrencyResultDate->text(), QStringLiteral("kept too"));
  g->zpToCurrencyComboBox->setCurrentIndex(42);
}

void ServiceTasksTest::quotes() {
  MathMoneyPage* page = m_form->mathMoneyPage();
  page->SetInvestmentListText(QStringLiteral("IBM, MSFT, "));
  QPlainTextEdit* memo = page->zpMiscellaneousMemo;
  memo->setPlainText(QStringLiteral("old tape"));
  page->investments()->RequestQuotes();
  QCOMPARE(TaskRequest.Argument, QStringLiteral("IBM, MSFT, "));
  QCOMPARE(ops(), (QStringList{"GetQuote", "GetQuote"}));
  QCOMPARE(param(m_server->requests[0].body, "symbol"), QStringLiteral("IBM"));
  QCOMPARE(param(m_server->requests[1].body, "symbol"), QStringLiteral("MSFT"));
  QCOMPARE(memo->toPlainText(), QStringLiteral("IBM\t10.5\t12/23/2026\t4:00pm\t+1.5%\n"
                                               "MSFT\t10.5\t12/23/2026\t4:00pm\t+1.5%"));
  QCOMPARE(memo->textCursor().position(), 0);

  // One symbol without a comma, and one the service does not list.
  m_server->requests.clear();
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("StockQuote");
  TaskRequest.Argument = QStringLiteral("  XYZ ");
  TaskRequest.Target = memo;
  m_form->ShowTaskDialog(memo);
  QCOMPARE(m_server->requests.size(), 1);
  QCOMPARE(memo->toPlainText(), QStringLiteral("XYZ\tError: no listing for XYZ"));
}

void ServiceTasksTest::citiesAndMembers() {
  m_form->PlacesItemClick();
  PlacesPage* places = m_form->placesPage();
  QTreeWidget* tree = places->LocationsTreeView;
  QTreeWidgetItem* us = tree->currentItem();
  QCOMPARE(us->text(0), QStringLiteral("United States"));
  QTreeWidgetItem* alabama = us->child(0);
  tree->setCurrentItem(alabama);
  QTest::keyClick(tree, Qt::Key_Return);
  QCOMPARE(ops(), QStringList{"GetInfoByState"});
  QCOMPARE(param(m_server->requests[0].body, "USState"), QStringLiteral("AL"));
  // Only a repeat of the city just before is dropped; the list is then sorted.
  QStringList cities;
  for (int i = 0; i < alabama->childCount(); ++i) cities << alabama->child(i)->text(0);
  QCOMPARE(cities, (QStringList{"Axis", "Birmingham", "Mobile", "Mobile"}));
  QVERIFY(alabama->isExpanded());
  QVERIFY(tree->isSortingEnabled());

  // Enter again: the House members into the memo.
  m_server->requests.clear();
  tree->setCurrentItem(alabama);
  QTest::keyClick(tree, Qt::Key_Return);
  QCOMPARE(m_server->requests.size(), 2);  // the description document, then the call
  QCOMPARE(m_server->requests[1].target, QByteArray("/cm.asmx"));
  QCOMPARE(param(m_server->requests[1].body, "state"), QStringLiteral("AL"));
  QPlainTextEdit* memo = places->zpPlacesMemo;
  QCOMPARE(memo->document()->blockCount(), 2 + 2 * 6);
  const QStringList lines = memo->toPlainText().split('\n');
  QCOMPARE(
      lines.mid(0, 8),
      (QStringList{"Members of the U.S. House of Representatives:", "", "  Ann  [1st District]  R",
                   "     Hometown: Town", "     Phone: (202) 225-0000",
                   "     Web-Site: http://Ann.example", "     Office: 1 RHOB", ""}));
  QCOMPARE(lines[8], QStringLiteral("  Bob  [2nd District]  R"));
  QCOMPARE(memo->textCursor().position(), 0);

  // Collapsing the state drops its cities; Enter then loads them again.
  alabama->setExpanded(false);
  QCOMPARE(alabama->childCount(), 0);
  m_server->requests.clear();
  QTest::keyClick(tree, Qt::Key_Return);
  QCOMPARE(ops(), QStringList{"GetInfoByState"});
  QCOMPARE(alabama->childCount(), 4);
  // Leaving the page collapses everything and drops the cities.
  m_form->LookUpItemClick();
  QCOMPARE(alabama->childCount(), 0);
  QCOMPARE(us->childCount(), 59);
}

// Answers just under the response cap whose rows carry attributes: every row is read, as
// the row and not as a fragment of it, in one pass over the answer.
void ServiceTasksTest::longAnswersWithAttributes() {
  const qint64 cap = ZpSoapTransport::maxResponseSize();
  const int envelope = 400;
  int rows = 0;
  m_cities = QStringLiteral("<NewDataSet xmlns=\"\">");
  for (;; ++rows) {
    const QString row = QStringLiteral(
                            "<Table id=\"Table%1\" rowOrder=\"%1\"><CITY id=\"%1\">City %2</CITY>"
                            "<STATE>TX</STATE><ZIP>%3</ZIP></Table>")
                            .arg(rows)
                            .arg(rows / 2)
                            .arg(70000 + rows);
    if (m_cities.size() + row.size() + envelope > cap) break;
    m_cities += row;
  }
  m_cities += QStringLiteral("</NewDataSet>");
  QVERIFY(m_cities.size() > cap - 1024);

  m_form->PlacesItemClick();
  PlacesPage* places = m_form->placesPage();
  QTreeWidget* tree = places->LocationsTreeView;
  QTreeWidgetItem* texas = tree->findItems(QStringLiteral("TEXAS"), Qt::MatchRecursive).value(0);
  QVERIFY(texas);
  tree->setCurrentItem(texas);
  places->LookUpLocation();
  QCOMPARE(m_form->StatusText(), QString());
  QCOMPARE(texas->childCount(), (rows + 1) / 2);
  QCOMPARE(texas->child(0)->text(0), QStringLiteral("City 0"));
  QStringList names;
  for (int i = 0; i < texas->childCount(); ++i) names << texas->child(i)->text(0);
  QVERIFY(names.contains(QStringLiteral("City %1").arg((rows - 1) / 2)));
  for (const QString& n : names) QVERIFY2(n.startsWith(QLatin1String("City ")), qPrintable(n));

  const QString row = QStringLiteral(
      "<Table id=\"Table%1\"><Name id=\"n\">Member %1</Name><Web_x0020_Site>w</Web_x0020_Site>"
      "<District>%1th</District><Hometown>Town</Hometown><Party>R</Party><Phone>225</Phone>"
      "<Room>1 RHOB</Room></Table>");
  m_members = QStringLiteral("<NewDataSet xmlns=\"\">");
  int members = 0;
  for (; m_members.size() + row.size() + 16 + envelope < cap; ++members)
    m_members += row.arg(members);
  m_members += QStringLiteral("</NewDataSet>");
  places->LookUpLocation();  // the cities are there: the House members next
  QCOMPARE(m_form->StatusText(), QString());
  QPlainTextEdit* memo = places->zpPlacesMemo;
  QCOMPARE(memo->document()->blockCount(), 2 + 6 * members);
  QCOMPARE(memo->document()->findBlockByNumber(2 + 6 * (members - 1)).text(),
           QStringLiteral("  Member %1  [%1th District]  R").arg(members - 1));
  texas->setExpanded(false);
  qDeleteAll(texas->takeChildren());
}

void ServiceTasksTest::failuresCloseTheDialog_data() {
  QTest::addColumn<QString>("failure");
  QTest::newRow("SOAP fault") << "fault";
  QTest::newRow("HTTP 500") << "500";
  QTest::newRow("stalled server") << "stall";
}

void ServiceTasksTest::failuresCloseTheDialog() {
  QFETCH(QString, failure);
  m_failure = failure;
  m_referenceStatus = 503;  // no reference rates to fall back on either
  ZpSoapTransport::setTransferTimeout(800);
  QElapsedTimer t;
  t.start();

  CurrencyGroup* g = m_form->fromToPage()->currency();
  g->zpInitialCurrencyValue->setText(QStringLiteral("100"));
  g->zpCurrencyResult->setText(QStringLiteral("before"));
  g->zpCurrencyResultDate->setText(QStringLiteral("then"));
  g->StartCurrencyConversion();
  QCOMPARE(m_form->StatusText(), kUnavailable);
  QCOMPARE(g->zpCurrencyResult->text(), QStringLiteral("before"));
  QCOMPARE(g->zpCurrencyResultDate->text(), QStringLiteral("then"));

  m_form->ShowStatus(QString());
  m_server->requests.clear();
  QPlainTextEdit* tape = m_form->mathMoneyPage()->zpMiscellaneousMemo;
  m_form->mathMoneyPage()->SetInvestmentListText(QStringLiteral("IBM, MSFT, "));
  m_form->mathMoneyPage()->investments()->RequestQuotes();
  QCOMPARE(m_form->StatusText(), kUnavailable);
  QCOMPARE(tape->toPlainText(), QString());
  QCOMPARE(ops().size(), 1);  // the first failure ends the task

  m_form->ShowStatus(QString());
  m_form->PlacesItemClick();
  PlacesPage* places = m_form->placesPage();
  QTreeWidgetItem* illinois = places->LocationsTreeView->topLevelItem(0);
  for (int i = 0; i < places->LocationsTreeView->topLevelItemCount(); ++i)
    if (places->LocationsTreeView->topLevelItem(i)->text(0) == QLatin1String("United States"))
      illinois = places->LocationsTreeView->topLevelItem(i)->child(16);
  QCOMPARE(illinois->text(0), QStringLiteral("ILLINOIS"));
  places->LocationsTreeView->setCurrentItem(illinois);
  places->LookUpLocation();
  QCOMPARE(m_form->StatusText(), kUnavailable);
  QCOMPARE(illinois->childCount(), 0);
  m_form->ShowStatus(QString());
  places->AddChildNode(illinois, QStringLiteral("Peoria"));  // as if loaded: members next
  places->LookUpLocation();
  QCOMPARE(m_form->StatusText(), kUnavailable);

  QVERIFY(m_form->findChildren<TzpTaskDialog*>().isEmpty());
  // Three tasks that stalled end within their time-outs (4 calls, the description included).
  QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
  illinois->setExpanded(false);
  qDeleteAll(illinois->takeChildren());
}

void ServiceTasksTest::currencySource_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("failure");
  QTest::addColumn<int>("referenceStatus");
  QTest::addColumn<QString>("amount");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("caption");  // empty: the captions stay as they were
  QTest::addColumn<QString>("status");
  QTest::addColumn<QStringList>("targets");  // the requests made, in order
  const QString byService = QStringLiteral("/CurrencyConvertor.asmx");
  const QString byReference = QStringLiteral("/eurofxref-daily.xml");
  // The fixture's rates per euro: USD 1.0845, JPY 162.50, GBP 0.8552, TRY 36.8123.
  const QString usdJpy = QStringLiteral("100 U.S. DOLLAR = 14983.8635315814 JAPANESE YEN");
  QTest::newRow("auto, the service answers")
      << "auto"
      << "" << 200 << "100" << 139 << 61 << "100 U.S. DOLLAR = 50 JAPANESE YEN"
      << "" << QStringList{byService};
  QTest::newRow("auto, the service is down")
      << "auto"
      << "500" << 200 << "100" << 139 << 61 << usdJpy << "" << QStringList{byService, byReference};
  QTest::newRow("an unknown value reads as auto") << "ECB"
                                                  << "fault" << 200 << "100" << 139 << 61 << usdJpy
                                                  << "" << QStringList{byService, byReference};
  QTest::newRow("reference, the service not asked")
      << "reference"
      << "" << 200 << "3" << 129 << 139 << "3 TURKEY LIRA = 0.0883807857699736 U.S. DOLLAR"
      << "" << QStringList{byReference};
  QTest::newRow("reference, from the euro")
      << "Reference"
      << "" << 200 << "7" << 42 << 16 << "7 EURO = 5.9864 BRITISH POUND"
      << "" << QStringList{byReference};
  QTest::newRow("service, no fall-back")
      << "service"
      << "500" << 200 << "100" << 139 << 61 << "" << kUnavailable << QStringList{byService};
  QTest::newRow("auto, both down") << "auto"
                                   << "500" << 503 << "100" << 139 << 61 << "" << kUnavailable
                                   << QStringList{byService, byReference};
  QTest::newRow("a currency the reference lacks")
      << "auto"
      << "500" << 200 << "100" << 0 << 139 << ""
      << "No reference rate for AFGHANISTAN AFGHANI." << QStringList{byService, byReference};
  QTest::newRow("the other one lacking")
      << "reference"
      << "" << 200 << "100" << 139 << 150 << ""
      << "No reference rate for ZIMBABWE DOLLAR." << QStringList{byReference};
}

void ServiceTasksTest::currencySource() {
  QFETCH(QString, source);
  QFETCH(QString, failure);
  QFETCH(int, referenceStatus);
  QFETCH(QString, amount);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QString, caption);
  QFETCH(QString, status);
  QFETCH(QStringList, targets);
  m_env->setSetting(QStringLiteral("CurrencySource"), source);
  delete m_form;  // the settings are read at start
  m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
  m_failure = failure;
  m_referenceStatus = referenceStatus;
  CurrencyGroup* g = m_form->fromToPage()->currency();
  g->zpInitialCurrencyValue->setText(amount);
  g->zpFromCurrencyComboBox->setCurrentIndex(from);
  g->zpToCurrencyComboBox->setCurrentIndex(to);
  g->zpCurrencyResult->setText(QStringLiteral("before"));
  g->zpCurrencyResultDate->setText(QStringLiteral("then"));
  g->StartCurrencyConversion();

  QStringList made;
  for (const ZpHttpRequest& r : m_server->requests) made << QString::fromLatin1(r.target);
  QCOMPARE(made, targets);
  QCOMPARE(m_form->StatusText(), status);
  const bool byReference = targets.endsWith(QStringLiteral("/eurofxref-daily.xml"));
  QCOMPARE(g->zpCurrencyResult->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
           caption.isEmpty() ? QStringLiteral("before") : caption);
  // The reference rates show the publisher's date; the service the time of the rate.
  const QString date = caption.isEmpty() ? QStringLiteral("then")
                       : byReference
                           ? ZpDates::format(QDate(2026, 12, 18), QStringLiteral("mm/dd/yy")) +
                                 QStringLiteral("  ECB rate")
                           : ZpDates::format(QDateTime(QDate(2026, 12, 24), QTime(15, 5)),
                                             QStringLiteral("mm/dd/yy  h:nn am/pm"));
  QCOMPARE(g->zpCurrencyResultDate->text(), date);
  QVERIFY(m_form->findChildren<TzpTaskDialog*>().isEmpty());
}

QTEST_MAIN(ServiceTasksTest)
#include "tst_servicetasks.moc"

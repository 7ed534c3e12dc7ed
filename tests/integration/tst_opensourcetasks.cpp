// The service tasks as a user with the defaults meets them: no service answers, so the
// cities come from the carried list and the House members and the quotes from the open
// sources, served here by a test server from documents in their real formats; with the
// network gone the kept answers show, and a silent service costs its time-out once.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>
#include <QtTest>

#include "ZpScriptedHttpServer.h"
#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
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

namespace {
QByteArray fixture(const char* name) {
  return ZpTestFiles::readAll(qEnvironmentVariable("ZP_SOURCE_DIR") +
                              QStringLiteral("/tests/common/") + QLatin1String(name));
}
const QDateTime kNow(QDate(2027, 1, 4), QTime(10, 0));
}  // namespace

class OpenSourceTasksTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    m_env = new ZpTestEnv;
    m_open.handler = [this](const ZpHttpRequest& r) -> ZpHttpReply {
      if (m_down) return {503, "<html>down</html>"};
      if (r.target == "/legislators-current.json")
        return {200, fixture("legislators-current.json")};
      if (r.target == "/eurofxref-daily.xml") return {200, fixture("eurofxref-daily.xml")};
      if (r.target.startsWith("/q/l/?s=IBM.US&")) return {200, fixture("stooq-quote.csv")};
      if (r.target.startsWith("/q/l/?s="))
        return {200, "Symbol,Date,Time,Open,High,Low,Close,Volume,Name\r\n" +
                         r.target.mid(8, r.target.indexOf('&') - 8) +
                         ",N/D,N/D,N/D,N/D,N/D,N/D,N/D,N/D\r\n"};
      return {404, "?"};
    };
    m_silent.handler = [](const ZpHttpRequest&) { return ZpHttpReply{200, {}, true}; };
    m_env->setSetting(QStringLiteral("MembersUrl"), m_open.url("/legislators-current.json"));
    m_env->setSetting(QStringLiteral("QuotesUrl"),
                      m_open.url("/q/l/?s={symbol}&f=sd2t2ohlcvn&h&e=csv"));
    m_env->setSetting(QStringLiteral("ReferenceRatesUrl"), m_open.url("/eurofxref-daily.xml"));
    // The services' defaults with nothing listening there: refused at once.
    for (const char* name : {"CurrencyServiceUrl", "ZipServiceUrl", "StockServiceUrl"})
      m_env->setSetting(QLatin1String(name), QStringLiteral("http://127.0.0.1:1/x.asmx"));
    m_env->setSetting(QStringLiteral("CongressWsdlUrl"),
                      QStringLiteral("http://127.0.0.1:1/c?wsdl"));
    m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
  }
  void init() {
    ZpBackOff::clear();
    ZpClock::setNow(kNow);
    m_down = false;
  }
  void cleanupTestCase() {
    delete m_form;
    delete m_env;
    ZpClock::setNow(QDateTime());
  }

  void citiesMembersAndQuotesWithoutTheServices() {
    m_form->PlacesItemClick();
    PlacesPage* places = m_form->placesPage();
    QTreeWidget* tree = places->LocationsTreeView;
    QTreeWidgetItem* illinois =
        tree->findItems(QStringLiteral("ILLINOIS"), Qt::MatchRecursive).value(0);
    QVERIFY(illinois);
    tree->setCurrentItem(illinois);
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(illinois->childCount() > 100);
    QVERIFY(!tree->findItems(QStringLiteral("Chicago"), Qt::MatchRecursive).isEmpty());
    QVERIFY(illinois->isExpanded());
    QVERIFY2(m_form->StatusText().startsWith(QLatin1String("Cities as of ")),
             qPrintable(m_form->StatusText()));

    // Enter again: the members from the served data set, with the day it was fetched.
    tree->setCurrentItem(illinois);
    QTest::keyClick(tree, Qt::Key_Return);
    const QString asOf = QStringLiteral("As of ") +
                         ZpDates::format(kNow.date(), QStringLiteral("mm/dd/yy")) +
                         QStringLiteral(", from 127.0.0.1.");
    QStringList lines = places->zpPlacesMemo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Members of the U.S. House of Representatives:"));
    QCOMPARE(lines.value(2), QStringLiteral("  Al Apple  [1st District]  Republican"));
    QCOMPARE(lines.value(14), QStringLiteral("  Tess Example  [12th District]  Democrat"));
    QCOMPARE(lines.last(), asOf);

    MathMoneyPage* money = m_form->mathMoneyPage();
    money->SetInvestmentListText(QStringLiteral("IBM.US, XYZ.US"));
    money->investments()->RequestQuotes();
    const QString quotes = QStringLiteral(
        "IBM.US\t223.75\t12/23/2026\t10:00pm\t\nXYZ.US\tError: no listing for XYZ.US");
    QCOMPARE(money->zpMiscellaneousMemo->toPlainText(), quotes);

    // The network gone, a week and a day later: the kept answers still show, with their dates.
    m_down = true;
    ZpClock::setNow(kNow.addDays(8));
    m_form->PlacesItemClick();
    tree->setCurrentItem(illinois);
    QTest::keyClick(tree, Qt::Key_Return);  // the cities again, from the carried list
    tree->setCurrentItem(illinois);
    QTest::keyClick(tree, Qt::Key_Return);
    lines = places->zpPlacesMemo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(14), QStringLiteral("  Tess Example  [12th District]  Democrat"));
    QCOMPARE(lines.last(), asOf);
    money->investments()->RequestQuotes();
    QCOMPARE(money->zpMiscellaneousMemo->toPlainText(), quotes);
    QCOMPARE(m_form->StatusText(),
             QStringLiteral("Error: Quote Source Unavailable (127.0.0.1: HTTP status 503)."));
  }

  // Services that accept and never answer: the first action waits out the time-out, the
  // next ones go straight to the other source.
  void aSilentServiceCostsItsTimeOutOnce() {
    for (const char* name : {"CurrencyServiceUrl", "StockServiceUrl"})
      m_env->setSetting(QLatin1String(name), m_silent.url(QLatin1Char('/') + QLatin1String(name)));
    delete m_form;
    m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
    ZpSoapTransport::setTransferTimeout(700);
    CurrencyGroup* g = m_form->fromToPage()->currency();
    g->zpFromCurrencyComboBox->setCurrentIndex(139);
    g->zpToCurrencyComboBox->setCurrentIndex(42);
    g->zpInitialCurrencyValue->setText(QStringLiteral("100"));
    MathMoneyPage* money = m_form->mathMoneyPage();
    money->SetInvestmentListText(QStringLiteral("IBM.US"));
    for (int round = 0; round < 3; ++round) {
      const int before = int(m_silent.requests.size());
      QElapsedTimer t;
      t.start();
      g->zpCurrencyResult->clear();
      g->StartCurrencyConversion();
      QVERIFY2(g->zpCurrencyResult->text().startsWith(QLatin1String("100 U.S. DOLLAR")),
               qPrintable(g->zpCurrencyResult->text() + m_form->StatusText()));
      money->investments()->RequestQuotes();
      QCOMPARE(money->zpMiscellaneousMemo->toPlainText(),
               QStringLiteral("IBM.US\t223.75\t12/23/2026\t10:00pm\t"));
      QCOMPARE(int(m_silent.requests.size()) - before, round == 0 ? 2 : 0);
      if (round > 0) QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
    }
    ZpSoapTransport::setTransferTimeout(30000);
  }

  // "local" and "open" never ask the services, however long they would keep the user waiting.
  void theOtherSourceOnly() {
    for (const char* name : {"ZipServiceUrl", "StockServiceUrl", "CongressWsdlUrl"})
      m_env->setSetting(QLatin1String(name), m_silent.url(QLatin1Char('/') + QLatin1String(name)));
    m_env->setSetting(QStringLiteral("CitiesSource"), QStringLiteral("local"));
    m_env->setSetting(QStringLiteral("MembersSource"), QStringLiteral("Open"));
    m_env->setSetting(QStringLiteral("QuotesSource"), QStringLiteral(" open "));
    delete m_form;
    m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
    m_silent.requests.clear();
    m_form->PlacesItemClick();
    PlacesPage* places = m_form->placesPage();
    QTreeWidget* tree = places->LocationsTreeView;
    QTreeWidgetItem* alaska =
        tree->findItems(QStringLiteral("ALASKA"), Qt::MatchRecursive).value(0);
    tree->setCurrentItem(alaska);
    places->LookUpLocation();
    QVERIFY(alaska->childCount() > 10);
    places->LookUpLocation();
    QCOMPARE(places->zpPlacesMemo->document()->findBlockByNumber(2).text(),
             QStringLiteral("  Nora North  [At-Large District]  Independent"));
    MathMoneyPage* money = m_form->mathMoneyPage();
    money->SetInvestmentListText(QStringLiteral("IBM.US"));
    money->investments()->RequestQuotes();
    QCOMPARE(money->zpMiscellaneousMemo->toPlainText(),
             QStringLiteral("IBM.US\t223.75\t12/23/2026\t10:00pm\t"));
    QCOMPARE(m_silent.requests.size(), 0);
  }

 private:
  ZpTestEnv* m_env = nullptr;
  ZpScriptedHttpServer m_open, m_silent;
  TZPMainForm* m_form = nullptr;
  bool m_down = false;
};

QTEST_MAIN(OpenSourceTasksTest)
#include "tst_opensourcetasks.moc"

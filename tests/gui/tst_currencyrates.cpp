// The From / To page converting at the reference rates while the currency service is down: the
// rates document served on loopback, then broken, then gone, with the cached rates and their
// date on the page.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "ZpLoopbackHttpServer.h"
#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "pages/fromto/CurrencyGroup.h"
#include "pages/fromto/FromToPage.h"
#include "shell/TZPMainForm.h"

class CurrencyRatesTest : public QObject {
  Q_OBJECT
 private slots:
  void serviceDownReferenceServedThenBrokenThenGone();

 private:
  void convert(TZPMainForm& form, const QString& amount);
};

void CurrencyRatesTest::convert(TZPMainForm& form, const QString& amount) {
  CurrencyGroup* g = form.fromToPage()->currency();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  form.FromToItemClick();
  QLineEdit* field = g->zpInitialCurrencyValue;
  QVERIFY(field->hasFocus());
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, amount);
  QTest::keyClick(field, Qt::Key_Return);
}

void CurrencyRatesTest::serviceDownReferenceServedThenBrokenThenGone() {
  ZpTestEnv env;
  QCOMPARE(env.setting(QStringLiteral("CurrencySource")).toString(), QStringLiteral("auto"));
  const QByteArray document = ZpTestFiles::readAll(qEnvironmentVariable("ZP_SOURCE_DIR") +
                                                   "/tests/common/eurofxref-daily.xml");
  ZpLoopbackHttpServer server;
  server.answer(200, document);
  env.setSetting(QStringLiteral("CurrencyServiceUrl"),
                 QStringLiteral("http://127.0.0.1:1/CurrencyConvertor.asmx"));
  env.setSetting(QStringLiteral("ReferenceRatesUrl"), server.url("/eurofxref-daily.xml"));
  env.setSetting(QStringLiteral("fromCurrencyIndex"), 139);       // U.S. DOLLAR
  ZpClock::setNow(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));  // the day after the document's

  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  CurrencyGroup* g = form.fromToPage()->currency();
  form.FromToItemClick();
  QTest::keyClicks(g->zpToCurrencyComboBox, QStringLiteral("JAPANESE"));
  QCOMPARE(g->zpToCurrencyComboBox->currentText(), QStringLiteral("JAPANESE YEN"));

  // 100 * 162.50 / 1.0845 = 14983.86353158137..., by hand.
  const QString line = QStringLiteral("100 U.S. DOLLAR = 14983.8635315814 JAPANESE YEN");
  const QString dated = ZpDates::format(QDate(2026, 12, 18), QStringLiteral("mm/dd/yy")) +
                        QStringLiteral("  ECB rate");
  const QString cache = env.dataFile(QStringLiteral("eurofxref.xml"));
  struct Step {
    const char* what;
    QDate today;
    QByteArray answer;  // empty: the server is gone
  };
  const Step steps[] = {
      {"served", QDate(2026, 12, 19), document},
      {"broken the next day", QDate(2026, 12, 21), document.left(document.size() * 2 / 3)},
      {"gone the day after", QDate(2026, 12, 22), QByteArray()},
  };
  QByteArray cached;
  for (const Step& step : steps) {
    ZpClock::setNow(QDateTime(step.today, QTime(10, 0)));
    if (step.answer.isEmpty())
      server.setMode(ZpLoopbackHttpServer::Mode::Hangup);
    else
      server.answer(200, step.answer);
    const int requests = server.requests();
    convert(form, QStringLiteral("100"));
    QVERIFY2(server.requests() > requests, step.what);
    QCOMPARE(form.StatusText(), QString());
    QCOMPARE(g->zpCurrencyResult->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), line);
    QCOMPARE(g->zpCurrencyResultDate->text(), dated);
    QLabel* date = g->zpCurrencyResultDate;
    QVERIFY(QFontMetrics(date->font()).horizontalAdvance(date->text()) <=
            date->contentsRect().width());
    if (cached.isEmpty()) cached = ZpTestFiles::readAll(cache);
    QCOMPARE(ZpTestFiles::readAll(cache), cached);
  }
  QVERIFY(cached.startsWith(document));
  ZpClock::setNow(QDateTime());
}

QTEST_MAIN(CurrencyRatesTest)
#include "tst_currencyrates.moc"

// The Currency group of the From / To page and the Investments group of Math & Money:
// their keys, focus rules and saved selections.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "ZpTestEnv.h"
#include "common/TaskRequest.h"
#include "common/ZpNumberFormat.h"
#include "pages/fromto/CurrencyGroup.h"
#include "pages/fromto/FromToPage.h"
#include "pages/mathmoney/CalculatorGroup.h"
#include "pages/mathmoney/InvestmentsGroup.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpTaskData.h"

namespace {
// A paint device that keeps the texts drawn on it, as they are handed to the painter.
class TextRecorder : public QPaintDevice {
 public:
  QStringList texts() const { return m_engine.texts; }
  QPaintEngine* paintEngine() const override { return &m_engine; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return 600;
      case PdmHeight:
        return 100;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  struct Engine : QPaintEngine {
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
    QStringList texts;
  };
  mutable Engine m_engine;
};
}  // namespace

class MoneyGroupsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void currencyLists();
  void closedListsEllipsizeALongName();
  void groupCaptionsSitOnTheFrameLine();
  void resultLineShowsWhole_data();
  void resultLineShowsWhole();
  void largeRateResultsRead();
  void amountField_data();
  void amountField();
  void leavingAnEmptyAmount();
  void enterOnTheLists();
  void pageOpeningClears();
  void savedSelectionOutsideTheList();
  void addingSymbols();
  void investmentFocusAndStatus();
  void deletingSymbols();
  void savedList();
  void quotesShowWhole_data();
  void quotesShowWhole();

 private:
  ZpTestEnv* m_env = nullptr;
  TZPMainForm* m_form = nullptr;
  CurrencyGroup* m_cur = nullptr;
  InvestmentsGroup* m_inv = nullptr;
};

void MoneyGroupsTest::initTestCase() {
  m_env = new ZpTestEnv;
  m_env->setSetting(QStringLiteral("fromCurrencyIndex"), 139);
  m_env->setSetting(QStringLiteral("toCurrencyIndex"), 42);
  for (const char* s :
       {"CurrencyServiceUrl", "ZipServiceUrl", "StockServiceUrl", "CongressWsdlUrl"})
    m_env->setSetting(QLatin1String(s), QStringLiteral("http://127.0.0.1:1/x.asmx"));
  m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
  m_cur = m_form->fromToPage()->currency();
  m_inv = m_form->mathMoneyPage()->investments();
  m_form->ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void MoneyGroupsTest::cleanupTestCase() {
  delete m_form;
  delete m_env;
}

void MoneyGroupsTest::init() {
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("untouched");
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void MoneyGroupsTest::currencyLists() {
  for (QComboBox* c : {m_cur->zpFromCurrencyComboBox, m_cur->zpToCurrencyComboBox}) {
    QCOMPARE(c->count(), 151);
    QCOMPARE(c->itemText(0), QStringLiteral("AFGHANISTAN AFGHANI"));
    QCOMPARE(c->itemText(129), QStringLiteral("TURKEY LIRA"));
    QCOMPARE(c->itemText(150), QStringLiteral("ZIMBABWE DOLLAR"));
  }
  // The saved selections, applied at start-up.
  QCOMPARE(m_cur->zpFromCurrencyComboBox->currentText(), QStringLiteral("U.S. DOLLAR"));
  QCOMPARE(m_cur->zpToCurrencyComboBox->currentText(), QStringLiteral("EURO"));
  QCOMPARE(m_cur->zpInitialCurrencyValue->text(), QStringLiteral("1"));
  QCOMPARE(m_cur->title(), QStringLiteral(" Currency: "));
  // The open list shows a dozen rows, not a column as tall as the screen.
  QComboBox* from = m_cur->zpFromCurrencyComboBox;
  from->showPopup();
  QTRY_VERIFY(from->view()->isVisible());
  QVERIFY(from->view()->height() <= 13 * from->view()->sizeHintForRow(0));
  from->hidePopup();
  QTRY_VERIFY(!from->view()->isVisible());
  // Each open list is as wide as its longest name; the closed box names its item in full in
  // its tool tip, as it may be too narrow for it.
  for (QComboBox* c : {m_cur->zpFromCurrencyComboBox, m_cur->zpToCurrencyComboBox}) {
    const QFontMetrics fm(c->view()->font());
    int widest = 0;
    for (int i = 0; i < c->count(); ++i)
      widest = qMax(widest, fm.horizontalAdvance(c->itemText(i)));
    c->showPopup();
    QTRY_VERIFY(c->view()->isVisible());
    QVERIFY2(c->view()->viewport()->width() >= widest + 8,
             qPrintable(QStringLiteral("%1 < %2").arg(c->view()->viewport()->width()).arg(widest)));
    c->hidePopup();
    QTRY_VERIFY(!c->view()->isVisible());
    c->setCurrentIndex(129);
    QCOMPARE(c->toolTip(), QStringLiteral("TURKEY LIRA"));
  }
  m_cur->zpFromCurrencyComboBox->setCurrentIndex(139);
  m_cur->zpToCurrencyComboBox->setCurrentIndex(42);
}

// A closed currency list shows its item whole or, too narrow for it, up to an ellipsis: never
// a name cut inside a letter.
void MoneyGroupsTest::closedListsEllipsizeALongName() {
  m_form->FromToItemClick();
  QComboBox* to = m_cur->zpToCurrencyComboBox;
  const int kept = to->currentIndex();
  int cut = 0;
  for (int i = 0; i < to->count(); ++i) {
    to->setCurrentIndex(i);
    TextRecorder drawn;
    to->render(&drawn);
    QCOMPARE(drawn.texts().size(), 1);
    const QString text = drawn.texts().first();
    const QString name = to->itemText(i);
    if (text == name) continue;
    ++cut;
    QVERIFY2(text.endsWith(QChar(0x2026)) && name.startsWith(text.chopped(1)), qPrintable(text));
  }
  to->setCurrentIndex(kept);
  QVERIFY(cut > 0);  // NEW ZEALAND DOLLAR, for one
}

// Every group box of the window: the frame's top line runs through the middle of the
// caption, not below it through the controls of the group.
void MoneyGroupsTest::groupCaptionsSitOnTheFrameLine() {
  m_form->BuildPages();
  const QList<QGroupBox*> boxes = m_form->findChildren<QGroupBox*>();
  QCOMPARE(boxes.size(), 7);
  for (QGroupBox* box : boxes) {
    const QImage image = box->grab().toImage();
    const QFontMetrics fm(box->font());
    const int x = box->width() - 4;  // right of the caption, clear of the controls
    const QColor background = image.pixelColor(x, 0);
    int line = 0;
    while (line < image.height() && image.pixelColor(x, line) == background) ++line;
    QVERIFY2(
        qAbs(line - fm.height() / 2) <= 1,
        qPrintable(box->objectName() + QStringLiteral(": top line at y ") + QString::number(line)));
    const QRect caption(8, 0, fm.horizontalAdvance(box->title()), fm.height());
    bool drawn = false;
    for (int y = caption.top(); y <= caption.bottom() && !drawn; ++y)
      for (int cx = caption.left(); cx <= caption.right() && !drawn; ++cx)
        drawn = image.pixelColor(cx, y) != background;
    QVERIFY2(drawn, qPrintable(box->objectName() + QStringLiteral(": no caption")));
  }
}

void MoneyGroupsTest::resultLineShowsWhole_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("rows");
  QTest::addColumn<bool>("whole");
  QTest::newRow("short: one line") << "100 U.S. DOLLAR = 73.45 EURO" << 1 << true;
  QTest::newRow("long: the amount on a second line")
      << "9999 NEW ZEALAND DOLLAR = 48745.125 HONG KONG DOLLAR" << 2 << true;
  QTest::newRow("longest names") << "9999 TRINIDAD&TOBAGO DOLLAR = 25396.46 SOLOMON ISLANDS DOLLAR"
                                 << 2 << true;
  // A cross rate's long tail gives way to fewer digits.
  QTest::newRow("a large-rate currency to a long name")
      << "1 INDONESIAN RUPIAH = 0.000110177376539448 NEW ZEALAND DOLLAR" << 2 << true;
  QTest::newRow("exponent form") << "1 TRINIDAD&TOBAGO DOLLAR = 1.23456789012345E-5 FALKLAND "
                                    "ISLANDS POUND"
                                 << 2 << true;
  QTest::newRow("too long even so: the tool tip")
      << "9999 A CURRENCY OF A VERY LONG NAME INDEED = 1.5 ANOTHER ONE OF AN EVEN LONGER NAME" << 2
      << false;
}

// The result whole within its box, in a size that reads, the digits of the converted amount
// rounded only as far as needed, to five significant digits at the fewest.
void MoneyGroupsTest::resultLineShowsWhole() {
  QFETCH(QString, line);
  QFETCH(int, rows);
  QFETCH(bool, whole);
  QLabel* result = m_cur->zpCurrencyResult;
  m_cur->ShowCurrencyResult(line);
  const QStringList shown = result->text().split('\n');
  QCOMPARE(shown.size(), rows);
  const qsizetype equals = line.indexOf(" = ");
  QCOMPARE(shown.first(), rows == 1 ? line : line.left(equals + 2));
  if (rows == 2) {
    const QString expected = line.mid(equals + 3);
    const QString number = expected.left(expected.indexOf(' '));
    const QString got = shown.last().left(shown.last().indexOf(' '));
    QCOMPARE(shown.last().mid(got.size()), expected.mid(number.size()));
    const double value = ZpNumberFormat::readGeneral(number, nullptr);
    QVERIFY2(qAbs(ZpNumberFormat::readGeneral(got, nullptr) - value) <= qAbs(value) * 5e-5,
             qPrintable(got));
  }
  const QFontMetrics fm(result->font());
  bool fits = fm.height() * rows <= result->contentsRect().height();
  for (const QString& l : shown)
    fits = fits && fm.horizontalAdvance(l) < result->contentsRect().width();
  QCOMPARE(fits, whole);
  QVERIFY(QFontInfo(result->font()).pixelSize() >= (whole ? 9 : 8));
  // The tool tip, which covers the rate time, only where the box cannot show the line.
  QCOMPARE(result->toolTip(), whole ? QString() : line);
  m_form->FromToItemClick();
  QCOMPARE(result->text(), QString());
  QCOMPARE(result->toolTip(), QString());
}

// Every currency whose unit is worth little, converted into every other, with the longest
// amounts the general format writes: whole, at 9 pixels or more, without a tool tip.
void MoneyGroupsTest::largeRateResultsRead() {
  QLabel* result = m_cur->zpCurrencyResult;
  const QRect room = result->contentsRect();
  const QStringList products{"0.000110177376539448", "1.10177376539448E-5", "12345678.9012345"};
  for (const char* from : {"INDONESIAN RUPIAH", "KOREAN WON", "HUNGARIAN FORINT", "ICELAND KRONA",
                           "JAPANESE YEN", "TRINIDAD&TOBAGO DOLLAR"})
    for (int to = 0; to < m_cur->zpToCurrencyComboBox->count(); ++to)
      for (const QString& amount : {QStringLiteral("1"), QStringLiteral("9999")})
        for (const QString& product : products) {
          const QString line = amount + ' ' + from + " = " + product + ' ' +
                               m_cur->zpToCurrencyComboBox->itemText(to);
          m_cur->ShowCurrencyResult(line);
          const QFontMetrics fm(result->font());
          const QStringList shown = result->text().split('\n');
          bool fits = QFontInfo(result->font()).pixelSize() >= 9 &&
                      fm.height() * shown.size() <= room.height();
          for (const QString& l : shown) fits = fits && fm.horizontalAdvance(l) < room.width();
          QVERIFY2(fits && result->toolTip().isEmpty(), qPrintable(line));
        }
  m_form->FromToItemClick();
}

void MoneyGroupsTest::amountField_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("text");
  QTest::newRow("digits") << "42"
                          << "42";
  QTest::newRow("letters and signs dropped") << "4a-2.x"
                                             << "42";
  QTest::newRow("at most four") << "123456"
                                << "1234";
  QTest::newRow("leading zeros go") << "0070"
                                    << "70";
  QTest::newRow("a lone zero empties") << "0"
                                       << "";
}

void MoneyGroupsTest::amountField() {
  QFETCH(QString, typed);
  QFETCH(QString, text);
  m_form->FromToItemClick();
  QLineEdit* amount = m_cur->zpInitialCurrencyValue;
  amount->clear();
  QTest::keyClicks(amount, typed);
  QCOMPARE(amount->text(), text);
  QTest::keyClick(amount, Qt::Key_Backspace);
  QCOMPARE(amount->text(), text.chopped(text.isEmpty() ? 0 : 1));
}

void MoneyGroupsTest::leavingAnEmptyAmount() {
  m_form->FromToItemClick();
  QLineEdit* amount = m_cur->zpInitialCurrencyValue;
  QVERIFY(amount->hasFocus());
  amount->clear();
  m_cur->zpCurrencyResult->setText(QStringLiteral("1 U.S. DOLLAR = 0.5 EURO"));
  m_cur->zpCurrencyResultDate->setText(QStringLiteral("12/24/26  3:05 pm"));
  QTest::keyClick(amount, Qt::Key_0);
  QCOMPARE(amount->text(), QString());
  // Enter with nothing to convert sends no request.
  QTest::keyClick(amount, Qt::Key_Return);
  QCOMPARE(TaskRequest.Command, QStringLiteral("GetCurrency"));
  QCOMPARE(m_form->StatusText(), QString());
  m_form->activateWindow();  // back from the task dialog
  QVERIFY(QTest::qWaitForWindowActive(m_form));
  QTest::keyClick(amount, Qt::Key_Tab);
  QCOMPARE(amount->text(), QStringLiteral("1"));
  QCOMPARE(m_cur->zpCurrencyResultDate->text(), QString());
  QCOMPARE(m_cur->zpCurrencyResult->text(), QStringLiteral("1 U.S. DOLLAR = 0.5 EURO"));
}

void MoneyGroupsTest::enterOnTheLists() {
  m_form->FromToItemClick();
  QComboBox* to = m_cur->zpToCurrencyComboBox;
  to->setFocus();
  to->showPopup();
  QTRY_VERIFY(to->view()->isVisible());
  QTest::keyClick(to->view(), Qt::Key_Return);
  QTRY_VERIFY(!to->view()->isVisible());
  QCOMPARE(TaskRequest.Command, QStringLiteral("untouched"));
  QCOMPARE(to->currentText(), QStringLiteral("EURO"));
  QTest::keyClick(to, Qt::Key_Return);
  QCOMPARE(TaskRequest.Command, QStringLiteral("GetCurrency"));
  QCOMPARE(m_form->StatusText(), QStringLiteral("Error: Web Service Unavailable."));
}

void MoneyGroupsTest::pageOpeningClears() {
  m_cur->zpCurrencyResult->setText(QStringLiteral("something"));
  m_cur->zpCurrencyResultDate->setText(QStringLiteral("then"));
  m_form->LookUpItemClick();
  m_form->FromToItemClick();
  QCOMPARE(m_cur->zpCurrencyResult->text(), QString());
  QCOMPARE(m_cur->zpCurrencyResultDate->text(), QString());
  QVERIFY(m_cur->zpInitialCurrencyValue->hasFocus());
}

void MoneyGroupsTest::savedSelectionOutsideTheList() {
  // A list without a selection starts no conversion.
  m_form->FromToItemClick();
  m_cur->zpFromCurrencyComboBox->setCurrentIndex(-1);
  QTest::keyClick(m_cur->zpInitialCurrencyValue, Qt::Key_Return);
  QCOMPARE(TaskRequest.Command, QStringLiteral("untouched"));
  m_cur->zpFromCurrencyComboBox->setCurrentIndex(139);
}

void MoneyGroupsTest::addingSymbols() {
  m_form->MiscellaneousItemClick();
  QLineEdit* edit = m_inv->zpInvestmentEdit;
  QListWidget* list = m_inv->zpInvestmentsListBox;
  list->clear();
  QVERIFY(edit->hasFocus());
  QTest::keyClicks(edit, QStringLiteral("ibm"));
  QCOMPARE(edit->text(), QStringLiteral("IBM"));
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(list->count(), 1);
  QCOMPARE(list->currentItem()->text(), QStringLiteral("IBM"));
  QCOMPARE(edit->text(), QString());
  QTest::keyClicks(edit, QStringLiteral("IBM"));
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(list->count(), 1);
  QCOMPARE(edit->text(), QString());
  QTest::keyClicks(edit, QStringLiteral("GE"));
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(list->count(), 1);
  QCOMPARE(edit->text(), QStringLiteral("GE"));
  // Ctrl+Enter with items starts the quotes.
  QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(TaskRequest.Command, QStringLiteral("StockQuote"));
  QCOMPARE(TaskRequest.Argument, QStringLiteral("IBM, "));
  QCOMPARE(TaskRequest.Target.data(), m_form->mathMoneyPage()->zpMiscellaneousMemo);
  // Back in the field after the task, its failure stays on the status line.
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
  QTRY_VERIFY(edit->hasFocus());
  // Neither the service nor the open quote source answers; the status line names the last.
  QCOMPARE(m_form->StatusText(),
           QStringLiteral("Error: Quote Source Unavailable (127.0.0.1: Connection refused)."));
  // With an empty list nothing happens.
  list->clear();
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("untouched");
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
  QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(TaskRequest.Command, QStringLiteral("untouched"));
  edit->clear();
}

void MoneyGroupsTest::investmentFocusAndStatus() {
  m_form->LookUpItemClick();
  m_form->MiscellaneousItemClick();
  QLineEdit* edit = m_inv->zpInvestmentEdit;
  QListWidget* list = m_inv->zpInvestmentsListBox;
  QCOMPARE(m_form->StatusText(), QStringLiteral("ENTER = Add Item  Ctrl-ENTER = UpDate."));
  // Tabbing into an empty list moves straight on, past the memo, which takes no focus, to
  // the calculator.
  list->clear();
  QTest::keyClick(edit, Qt::Key_Tab);
  QTRY_COMPARE(m_form->focusWidget(), m_form->mathMoneyPage()->calculator()->CalcEdit);

  m_form->mathMoneyPage()->SetInvestmentListText(QStringLiteral("IBM, MSFT, "));
  m_form->LookUpItemClick();
  m_form->MiscellaneousItemClick();
  QTest::keyClick(edit, Qt::Key_Tab);
  QVERIFY(list->hasFocus());
  QCOMPARE(m_form->StatusText(), QStringLiteral("Ctrl-DELETE = delete item."));
  QCOMPARE(list->currentRow(), 0);
  QVERIFY(list->item(0)->isSelected());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  QCOMPARE(edit->text(), QStringLiteral("MSFT"));
  QTest::keyClick(list, Qt::Key_Tab);
  QVERIFY(!list->hasFocus());
  // The calculator's field, next, puts its own hint there.
  QVERIFY(m_form->StatusText() != QLatin1String("Ctrl-DELETE = delete item."));
  QVERIFY(list->selectedItems().isEmpty());
  edit->clear();
}

void MoneyGroupsTest::deletingSymbols() {
  m_form->mathMoneyPage()->SetInvestmentListText(QStringLiteral("IBM, MSFT, GE, "));
  m_form->MiscellaneousItemClick();
  QListWidget* list = m_inv->zpInvestmentsListBox;
  QLineEdit* edit = m_inv->zpInvestmentEdit;
  list->setFocus();
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Delete, Qt::ControlModifier);
  QCOMPARE(list->count(), 2);
  QCOMPARE(list->currentItem()->text(), QStringLiteral("MSFT"));
  QCOMPARE(edit->text(), QStringLiteral("MSFT"));
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_Delete, Qt::ControlModifier);
  QCOMPARE(list->currentItem()->text(), QStringLiteral("MSFT"));
  QTest::keyClick(list, Qt::Key_Delete);  // without Ctrl: nothing
  QCOMPARE(list->count(), 1);
  QTest::keyClick(list, Qt::Key_Delete, Qt::ControlModifier);
  QCOMPARE(list->count(), 0);
  QCOMPARE(edit->text(), QString());
  QVERIFY(edit->hasFocus());
}

void MoneyGroupsTest::savedList() {
  m_form->mathMoneyPage()->SetInvestmentListText(QStringLiteral("IBM, MSFT, "));
  QListWidget* list = m_inv->zpInvestmentsListBox;
  QCOMPARE(list->count(), 2);
  QCOMPARE(list->item(0)->text(), QStringLiteral("IBM"));
  QCOMPARE(list->item(1)->text(), QStringLiteral("MSFT"));
  QCOMPARE(m_form->mathMoneyPage()->InvestmentListText(), QStringLiteral("IBM, MSFT, "));
}

void MoneyGroupsTest::quotesShowWhole_data() {
  QTest::addColumn<QStringList>("quotes");
  QTest::addColumn<int>("rows");  // rows a quote takes
  QTest::newRow("quotes and a symbol without a listing")
      << QStringList{"IBM\t192.50\t12/23/2026\t4:00pm\t+0.26%",
                     "MSFT\t415.20\t12/23/2026\t4:00pm\t-0.31%", "XYZQ\tError: no listing for XYZQ"}
      << 1;
  QTest::newRow("the widest fields a quote has")
      << QStringList{"BRK.B\t1234.56\t12/23/2026\t12:59pm\t+10.25%",
                     "GE\t161.75\t12/23/2026\t4:00pm\t+1.28%"}
      << 1;
  // Past what fits in the smallest font: the rest on the row below, nothing cut.
  QTest::newRow("too long for one row")
      << QStringList{"ABCDEFGHIJKL\t12345678.90\t12/23/2026\t12:59pm\t+1000.25%"} << 2;
}

// The quotes in the memo beside the calculator: every quote whole within the memo's width,
// its fields in columns, and the quotes stay when the memo is clicked or scrolled.
void MoneyGroupsTest::quotesShowWhole() {
  QFETCH(QStringList, quotes);
  QFETCH(int, rows);
  m_form->MiscellaneousItemClick();
  QLineEdit* edit = m_inv->zpInvestmentEdit;
  QVERIFY(edit->hasFocus());
  MathMoneyPage* page = m_form->mathMoneyPage();
  QPlainTextEdit* memo = page->zpMiscellaneousMemo;
  page->ShowTaskResult({ZpTaskResult::Cleared});
  for (const QString& q : quotes) page->ShowTaskResult({ZpTaskResult::LinesAdded, {q}});
  page->ShowTaskResult({ZpTaskResult::CaretToStart});
  QCOMPARE(memo->toPlainText(), quotes.join('\n'));

  QVERIFY(QFontInfo(memo->font()).fixedPitch());
  QVERIFY(QFontInfo(memo->font()).pixelSize() >= 9);
  QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
  QVERIFY(!memo->horizontalScrollBar()->isVisible());
  QList<qreal> fieldX;  // where each field starts, the same in every quote
  for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
    QTextLayout* layout = b.layout();
    QCOMPARE(layout->lineCount(), b.text().count('\t') == 4 ? rows : 1);
    for (int l = 0; l < layout->lineCount(); ++l)
      QVERIFY2(layout->lineAt(l).naturalTextWidth() <=
                   memo->viewport()->width() - 2 * memo->document()->documentMargin(),
               qPrintable(b.text()));
    if (rows > 1) continue;
    int pos = 0;
    const QStringList fields = b.text().split('\t');
    for (int f = 0; f < fields.size(); pos += fields[f].size() + 1, ++f) {
      const qreal x = layout->lineAt(0).cursorToX(pos);
      if (fieldX.size() <= f) {
        fieldX << x;
        continue;
      }
      // The gap before a field is at least a blank.
      QCOMPARE(x, fieldX[f]);
      if (f > 0) QVERIFY(x >= layout->lineAt(0).cursorToX(pos - 1) + 4);
    }
  }

  // A click on the text or on the scroll bar leaves the focus in the entry field, and the
  // quotes in the memo.
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
  QScrollBar* bar = memo->verticalScrollBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
  QVERIFY(edit->hasFocus());
  QCOMPARE(memo->toPlainText(), quotes.join('\n'));

  // The calculator's tape after a reset is in the tape's own size again.
  page->ResetCalculator();
  QCOMPARE(QFontInfo(memo->font()).pixelSize(), 12);
}

QTEST_MAIN(MoneyGroupsTest)
#include "tst_moneygroups.moc"

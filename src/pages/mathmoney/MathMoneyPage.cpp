#include "pages/mathmoney/MathMoneyPage.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include "pages/mathmoney/CalculatorGroup.h"
#include "pages/mathmoney/InvestmentsGroup.h"
#include "pages/mathmoney/core/InvestmentListText.h"
#include "pages/mathmoney/core/QuoteColumns.h"
#include "ui/ZpHost.h"
#include "ui/ZpTaskMemo.h"

MathMoneyPage::MathMoneyPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("MathMoneyPanel"), QPoint(8, 136), parent) {}

void MathMoneyPage::BuildControls() {
  zpMiscellaneousMemo = new QPlainTextEdit(this);
  zpMiscellaneousMemo->setObjectName(QStringLiteral("zpMiscellaneousMemo"));
  zpMiscellaneousMemo->setReadOnly(true);
  // No click on the memo or its scroll bar takes the focus: leaving the investment field
  // resets the calculator, which would wipe the quotes the user is reading.
  zpMiscellaneousMemo->setFocusPolicy(Qt::NoFocus);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setPixelSize(kTapePixelSize);
  zpMiscellaneousMemo->setFont(fixed);
  zpMiscellaneousMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  zpMiscellaneousMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A quote too long even in the smallest font goes on below rather than past the edge.
  zpMiscellaneousMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(zpMiscellaneousMemo, &QPlainTextEdit::textChanged, this, &MathMoneyPage::FitQuoteColumns);
  zpMiscellaneousMemo->viewport()->installEventFilter(this);
  zpMiscellaneousMemo->setGeometry(145, 6, 255, 257);

  m_calculator = new CalculatorGroup(m_form, zpMiscellaneousMemo, this);
  m_calculator->setGeometry(405, 0, 153, 263);

  m_investments = new InvestmentsGroup(m_form, zpMiscellaneousMemo, this);
  connect(m_investments, &InvestmentsGroup::investmentEditLeft, this,
          &MathMoneyPage::ResetCalculator);
  m_investments->setGeometry(5, 0, 135, 263);
}

// Each quote on one row, its fields in columns as narrow as the quotes allow, in the largest
// font (down to a size that still reads) in which the longest row fits the memo's width.
void MathMoneyPage::FitQuoteColumns() {
  QTextDocument* doc = zpMiscellaneousMemo->document();
  QStringList quotes;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    if (b.text().contains(QLatin1Char('\t'))) quotes << b.text();
  const QuoteColumns::Layout columns = QuoteColumns::of(quotes);
  const qreal margin = doc->documentMargin();
  const qreal room = zpMiscellaneousMemo->viewport()->width() - 2 * margin - 1;
  QFont font = zpMiscellaneousMemo->font();
  int size = kTapePixelSize;
  font.setPixelSize(size);
  while (size > kSmallestQuotePixelSize &&
         QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) * columns.width > room)
    font.setPixelSize(--size);
  if (font != zpMiscellaneousMemo->font()) zpMiscellaneousMemo->setFont(font);
  // Tab positions count from the document's edge, the margin before the text included.
  const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  QList<QTextOption::Tab> tabs;
  for (const int start : columns.starts)
    tabs << QTextOption::Tab(margin + start * advance, QTextOption::LeftTab);
  QTextOption option = doc->defaultTextOption();
  if (option.tabs() == tabs) return;
  option.setTabs(tabs);
  doc->setDefaultTextOption(option);
}

bool MathMoneyPage::eventFilter(QObject* obj, QEvent* e) {
  if (zpMiscellaneousMemo && obj == zpMiscellaneousMemo->viewport() && e->type() == QEvent::Resize)
    FitQuoteColumns();
  return ZpPage::eventFilter(obj, e);
}

void MathMoneyPage::ResetCalculator() {
  m_calculator->ResetCalculator();
}

void MathMoneyPage::ApplyKeptState() {
  m_investments->zpInvestmentsListBox->addItems(m_keptInvestments);
  m_keptInvestments.clear();
}

QString MathMoneyPage::InvestmentListText() const {
  if (!IsBuilt()) return InvestmentListText::join(m_keptInvestments);
  QStringList items;
  for (int i = 0; i < m_investments->zpInvestmentsListBox->count(); ++i)
    items << m_investments->zpInvestmentsListBox->item(i)->text();
  return InvestmentListText::join(items);
}

void MathMoneyPage::SetInvestmentListText(const QString& saved) {
  if (!IsBuilt()) {
    m_keptInvestments = InvestmentListText::split(saved);
    return;
  }
  m_investments->zpInvestmentsListBox->clear();
  m_investments->zpInvestmentsListBox->addItems(InvestmentListText::split(saved));
}

QWidget* MathMoneyPage::zpInvestmentEdit() const {
  return m_investments->zpInvestmentEdit;
}

void MathMoneyPage::ShowTaskResult(const ZpTaskResult& result) {
  ZpTaskMemo::Show(zpMiscellaneousMemo, result);
}

QList<QWidget*> MathMoneyPage::HelpControls() const {
  return {zpMiscellaneousMemo};
}

QList<QAbstractItemView*> MathMoneyPage::ListBoxes() const {
  return m_investments ? QList<QAbstractItemView*>{m_investments->zpInvestmentsListBox}
                       : QList<QAbstractItemView*>{};
}

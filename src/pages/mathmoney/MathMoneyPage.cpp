#include "pages/mathmoney/MathMoneyPage.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "pages/mathmoney/CalculatorGroup.h"
#include "pages/mathmoney/InvestmentsGroup.h"
#include "pages/mathmoney/core/InvestmentListText.h"
#include "ui/ZpHost.h"
#include "ui/ZpTaskMemo.h"

MathMoneyPage::MathMoneyPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("MathMoneyPanel"), QPoint(8, 136), parent) {}

void MathMoneyPage::BuildControls() {
  zpMiscellaneousMemo = new QPlainTextEdit(this);
  zpMiscellaneousMemo->setObjectName(QStringLiteral("zpMiscellaneousMemo"));
  zpMiscellaneousMemo->setReadOnly(true);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setPixelSize(12);
  zpMiscellaneousMemo->setFont(fixed);
  // Tab stops every eight characters, as in a standard memo, keep a quote line's fields close.
  zpMiscellaneousMemo->setTabStopDistance(8 *
                                          QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')));
  zpMiscellaneousMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // One row per quote, its fields in columns; the tape's lines are narrower than the memo.
  zpMiscellaneousMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  zpMiscellaneousMemo->setGeometry(145, 6, 255, 257);

  m_calculator = new CalculatorGroup(m_form, zpMiscellaneousMemo, this);
  m_calculator->setGeometry(405, 0, 153, 263);

  m_investments = new InvestmentsGroup(m_form, zpMiscellaneousMemo, this);
  connect(m_investments, &InvestmentsGroup::investmentEditLeft, this,
          &MathMoneyPage::ResetCalculator);
  m_investments->setGeometry(5, 0, 135, 263);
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

QList<QListWidget*> MathMoneyPage::ListBoxes() const {
  return m_investments ? QList<QListWidget*>{m_investments->zpInvestmentsListBox}
                       : QList<QListWidget*>{};
}

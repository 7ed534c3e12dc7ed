#include "pages/fromto/CurrencyGroup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

#include "common/TaskRequest.h"
#include "common/ZpCurrencyTable.h"
#include "common/ZpNumberFormat.h"
#include "pages/fromto/ZpEntryFieldFilter.h"
#include "pages/fromto/ZpFitText.h"
#include "pages/fromto/ZpListPopupStyle.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"

namespace {
// The smallest size of a result that reads; below it a shorter form is tried.
const int kSmallestReadable = 9;
// The fewest significant digits a converted amount is shortened to.
const int kFewestDigits = 5;

// The result on two lines, the converted amount (which begins the second) in at most
// `digits` significant digits.
QStringList twoLines(const QString& line, qsizetype equals, int digits) {
  QString second = line.mid(equals + 3);
  const qsizetype space = second.indexOf(QLatin1Char(' '));
  bool ok = false;
  const double amount = ZpNumberFormat::readGeneral(second.left(space), &ok);
  if (ok && space > 0) second = ZpNumberFormat::general(amount, digits) + second.mid(space);
  return {line.left(equals + 2), second};
}
}  // namespace

CurrencyGroup::CurrencyGroup(ZpHost* form, QWidget* parent)
    : ZpGroupBox(QStringLiteral(" Currency: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpCurrencyGroupBox"));
  setGeometry(8, 0, 545, 50);
  zpInitialCurrencyValue = new QLineEdit(QStringLiteral("1"), this);
  zpInitialCurrencyValue->setObjectName(QStringLiteral("zpInitialCurrencyValue"));
  zpInitialCurrencyValue->setGeometry(8, 20, 38, 22);
  zpInitialCurrencyValue->setMaxLength(4);
  ZpEntryFieldFilter::install(zpInitialCurrencyValue);
  zpFromCurrencyComboBox = new QComboBox(this);
  zpFromCurrencyComboBox->setObjectName(QStringLiteral("zpFromCurrencyComboBox"));
  zpFromCurrencyComboBox->setGeometry(50, 20, 150, 22);
  zpToCurrencyComboBox = new QComboBox(this);
  zpToCurrencyComboBox->setObjectName(QStringLiteral("zpToCurrencyComboBox"));
  zpToCurrencyComboBox->setGeometry(204, 20, 150, 22);
  for (QComboBox* c : {zpFromCurrencyComboBox, zpToCurrencyComboBox}) {
    // The closed box may be too narrow for a long name: its tool tip names it whole.
    connect(c, &QComboBox::currentTextChanged, c, &QWidget::setToolTip);
    c->setEditable(false);
    c->setMaxVisibleItems(12);
    // Some styles open a read-only list as a menu over the whole screen; keep the 12 rows.
    c->setStyle(ZpListPopupStyle::instance());
  }
  zpCurrencyResult = new QLabel(this);
  zpCurrencyResult->setObjectName(QStringLiteral("zpCurrencyResult"));
  // Two lines of a long result in a size that reads, the rate time below.
  zpCurrencyResult->setGeometry(358, 11, 180, 24);
  zpCurrencyResult->setAlignment(Qt::AlignCenter);
  zpCurrencyResult->setTextFormat(Qt::PlainText);
  zpCurrencyResult->setFrameShape(QFrame::Box);
  zpCurrencyResult->setLineWidth(1);
  zpCurrencyResult->installEventFilter(this);
  m_resultPixelSize = QFontInfo(zpCurrencyResult->font()).pixelSize();
  zpCurrencyResultDate = new QLabel(this);
  zpCurrencyResultDate->setObjectName(QStringLiteral("zpCurrencyResultDate"));
  zpCurrencyResultDate->setGeometry(358, 36, 180, 12);
  zpCurrencyResultDate->setAlignment(Qt::AlignCenter);
  zpCurrencyResultDate->setTextFormat(Qt::PlainText);
  zpCurrencyResultDate->setFont(ZpForms::arial(9));

  for (QWidget* w :
       {static_cast<QWidget*>(zpInitialCurrencyValue),
        static_cast<QWidget*>(zpFromCurrencyComboBox), static_cast<QWidget*>(zpToCurrencyComboBox)})
    w->installEventFilter(this);
}

void CurrencyGroup::BuildTable() {
  QStringList names;
  for (const QString& name : ZpCurrencyTable::names()) names << name.toUpper();
  ZpForms::setFixedItems(zpFromCurrencyComboBox, names);
  ZpForms::setFixedItems(zpToCurrencyComboBox, names);
  for (QComboBox* c : {zpFromCurrencyComboBox, zpToCurrencyComboBox}) {
    // The open list as wide as its longest name, beside its scroll bar.
    QAbstractItemView* view = c->view();
    int widest = 0;
    for (const QString& name : names)
      widest = qMax(widest, view->fontMetrics().horizontalAdvance(name));
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) +
                        2 * view->frameWidth() + 8;
    view->setMinimumWidth(widest + margins +
                          view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  }
}

void CurrencyGroup::ShowCurrencyResult(const QString& line) {
  zpCurrencyResult->hide();
  QFont font = zpCurrencyResult->font();
  font.setPixelSize(m_resultPixelSize);
  // Measured and drawn at the font's own widths: glyphs hinted to whole pixels (as Windows
  // draws them by default) make a line of a small size a few pixels wider, enough to push a
  // long result below the smallest size that reads.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  const QSize room = zpCurrencyResult->contentsRect().size() - QSize(2, 0);
  // One line; else two, the converted amount on the second, in the largest size at which
  // they fit with as many of its digits as fit.
  QStringList lines{line};
  QFont shown = ZpFitText::fitting(font, lines, room);
  bool whole =
      ZpFitText::fits(shown, lines, room) && QFontInfo(shown).pixelSize() >= kSmallestReadable;
  const qsizetype equals = line.indexOf(QLatin1String(" = "));
  for (int size = m_resultPixelSize; !whole && equals > 0 && size >= kSmallestReadable; --size) {
    shown.setPixelSize(size);
    for (int digits = ZpNumberFormat::kMostDigits; !whole && digits >= kFewestDigits; --digits)
      whole = ZpFitText::fits(shown, lines = twoLines(line, equals, digits), room);
  }
  if (!whole) shown = ZpFitText::fitting(font, lines, room);
  zpCurrencyResult->setFont(shown);
  zpCurrencyResult->setText(lines.join(QLatin1Char('\n')));
  // A tool tip would cover the rate time below: only for a line that is still cut.
  zpCurrencyResult->setToolTip(whole ? QString() : line);
  zpCurrencyResult->show();
}

void CurrencyGroup::AfterOpen() {
  zpCurrencyResult->clear();
  zpCurrencyResult->setToolTip(QString());
  zpCurrencyResultDate->clear();
  zpInitialCurrencyValue->setFocus();
}

void CurrencyGroup::StartCurrencyConversion() {
  if (zpFromCurrencyComboBox->currentIndex() < 0 || zpToCurrencyComboBox->currentIndex() < 0)
    return;
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("GetCurrency");
  m_form->ShowTaskDialog(parentWidget());  // centred over the page
}

void CurrencyGroup::AnyCurrencyControlExit() {
  if (!zpInitialCurrencyValue->text().trimmed().isEmpty()) return;
  zpInitialCurrencyValue->setText(QStringLiteral("1"));
  zpCurrencyResultDate->clear();
}

bool CurrencyGroup::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // An open list takes Enter itself (it closes); only a closed one starts the task.
      auto* combo = qobject_cast<QComboBox*>(obj);
      if (combo && combo->view() && combo->view()->isVisible()) return false;
      StartCurrencyConversion();
      return true;
    }
  } else if (e->type() == QEvent::FocusOut) {
    if (ZpForms::movedInside(e)) AnyCurrencyControlExit();
  } else if (e->type() == QEvent::ToolTip && obj == zpCurrencyResult) {
    // Above the result: below it the tip would cover the rate time. A tip opens 16 pixels
    // below the point it is given.
    const int above = 16 + QFontMetrics(QToolTip::font()).height() + 8;
    QToolTip::showText(zpCurrencyResult->mapToGlobal(QPoint(0, -above)),
                       zpCurrencyResult->toolTip(), zpCurrencyResult);
    return true;
  }
  return QGroupBox::eventFilter(obj, e);
}

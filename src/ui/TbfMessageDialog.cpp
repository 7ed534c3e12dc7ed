#include "ui/TbfMessageDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <utility>

#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"

namespace {
// Whether the text, wrapped as the memo wraps it (between words, rows as tall as the font's
// line spacing, the document's margin around), fits the memo's area with every row breaking
// between words; with `unwrapped`, only when each of its lines takes one row.
bool fitsWhole(const QString& text, const QFont& font, const QSize& area, bool unwrapped) {
  const qreal margin = QTextDocument().documentMargin();
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  qreal height = 2 * margin;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout rows(paragraph, font);
    rows.setTextOption(option);
    rows.beginLayout();
    for (QTextLine row = rows.createLine(); row.isValid(); row = rows.createLine()) {
      row.setLeadingIncluded(true);
      row.setLineWidth(area.width() - 2 * margin);
      height += row.height();
      const int start = row.textStart();
      if (start > 0 && (unwrapped || !paragraph.at(start - 1).isSpace())) return false;
    }
    rows.endLayout();
  }
  return height <= area.height();
}
}  // namespace

TbfMessageDialog::TbfMessageDialog(QWidget* owner) : QDialog(owner, Qt::FramelessWindowHint) {
  ZpForms::setUpDialog(this, QStringLiteral("bfMessageDialog"), QStringLiteral("Think It Over!"),
                       QSize(243, 120));

  HiddenEdit = new QLineEdit(QStringLiteral("HiddenEdit"), this);
  HiddenEdit->setObjectName(QStringLiteral("HiddenEdit"));
  HiddenEdit->setGeometry(32, 16, 25, 19);
  ZpForms::setBase(HiddenEdit, ZpColors::navy());

  Panel1 = ZpForms::infoPanel(this, QStringLiteral("Panel1"), QRect(3, 3, 237, 114));

  Image1 = ZpForms::dialogImage(Panel1);

  MessageMemo = new QPlainTextEdit(Panel1);
  MessageMemo->setObjectName(QStringLiteral("MessageMemo"));
  MessageMemo->setGeometry(96, 7, 130, 74);
  MessageMemo->setReadOnly(true);
  MessageMemo->setFrameShape(QFrame::NoFrame);
  MessageMemo->setFocusPolicy(Qt::NoFocus);
  MessageMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MessageMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MessageMemo->viewport()->setCursor(Qt::ArrowCursor);
  QFont bold = font();
  bold.setBold(true);
  MessageMemo->setFont(bold);
  ZpForms::setBase(MessageMemo, ZpColors::infoBackground());

  OKButton = ZpForms::speedButton(Panel1, QStringLiteral("OKButton"), QStringLiteral("OK"),
                                  QRect(46, 86, 71, 22));
  CANCELButton = ZpForms::speedButton(Panel1, QStringLiteral("CANCELButton"),
                                      QStringLiteral("Cancel"), QRect(124, 86, 71, 22));
  connect(OKButton, &QToolButton::clicked, this, &TbfMessageDialog::OKButtonClick);
  connect(CANCELButton, &QToolButton::clicked, this, &TbfMessageDialog::CANCELButtonClick);

  HiddenEdit->installEventFilter(this);
  setFocusProxy(HiddenEdit);
}

void TbfMessageDialog::setMessage(const QString& text) {
  m_text = text;
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // A long message (the capacity warnings) takes a smaller font, a step at a time, until it
  // fits whole, its lines as they were written where a font down to 9 pixels keeps them so,
  // wrapped between words otherwise; only a text too long for the smallest one scrolls.
  QFont f = MessageMemo->font();
  bool fits = false;
  for (const auto& [smallest, unwrapped] : {std::pair{9, true}, std::pair{8, false}})
    for (int pixels = 11; pixels >= smallest && !fits; --pixels) {
      f.setPixelSize(pixels);
      fits = fitsWhole(shown, f, MessageMemo->size(), unwrapped);
    }
  MessageMemo->setFont(f);
  MessageMemo->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  MessageMemo->setPlainText(shown);
  // The hidden field has the focus, so a screen reader reads the message with it.
  HiddenEdit->setAccessibleName(shown);
}

QString TbfMessageDialog::message() const {
  return m_text;
}

void TbfMessageDialog::OKButtonClick() {
  done(OK);
}
void TbfMessageDialog::CANCELButtonClick() {
  done(Cancel);
}

void TbfMessageDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ZpForms::centreOn(this, parentWidget());
  HiddenEdit->setFocus();
}

bool TbfMessageDialog::eventFilter(QObject* obj, QEvent* e) {
  if (obj == HiddenEdit && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      OKButtonClick();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      CANCELButtonClick();
      return true;
    }
  }
  return QDialog::eventFilter(obj, e);
}

void TbfMessageDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    OKButtonClick();
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    CANCELButtonClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

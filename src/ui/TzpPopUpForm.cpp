#include "ui/TzpPopUpForm.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "ui/ZpAccessibility.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpModalStandIn.h"
#include "ui/ZpShape.h"

namespace {
QPlainTextEdit* popupMemo(QWidget* parent, const QString& name, const QRect& g, bool wrap) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(name);
  m->setGeometry(g);
  m->setReadOnly(true);
  m->setFrameShape(QFrame::NoFrame);
  m->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  ZpForms::setBase(m, ZpColors::infoBackground());
  return m;
}

QFrame* plainPanel(QWidget* parent, const QString& name) {
  auto* p = new QFrame(parent);
  p->setObjectName(name);
  p->setGeometry(8, 7, 296, 206);
  p->setFrameShape(QFrame::NoFrame);
  ZpForms::setBackground(p, ZpColors::infoBackground());
  return p;
}
}  // namespace

TzpPopUpForm::TzpPopUpForm(QWidget* owner) : QDialog(owner, Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("zpPopUpForm"));
  setFixedSize(312, 256);
  ZpForms::setBackground(this, ZpColors::infoBackground());
  setFont(ZpForms::arial(11));

  ReminderPanel = plainPanel(this, QStringLiteral("ReminderPanel"));
  zpPopUpStaticText = new QLabel(QStringLiteral("ZP Reminder: "), ReminderPanel);
  zpPopUpStaticText->setObjectName(QStringLiteral("zpPopUpStaticText"));
  zpPopUpStaticText->setGeometry(6, 3, 284, 14);
  zpPopUpStaticText->setFont(ZpForms::arial(11, true));
  zpPopUpMemo =
      popupMemo(ReminderPanel, QStringLiteral("zpPopUpMemo"), QRect(6, 25, 284, 175), true);

  UpDatePanel = plainPanel(this, QStringLiteral("UpDatePanel"));
  zpUpDateMemo =
      popupMemo(UpDatePanel, QStringLiteral("zpUpDateMemo"), QRect(6, 5, 284, 170), true);
  DoNotRemindMeAgainCheckBox =
      new QCheckBox(QStringLiteral("Do not remind me again ."), UpDatePanel);
  DoNotRemindMeAgainCheckBox->setObjectName(QStringLiteral("DoNotRemindMeAgainCheckBox"));
  DoNotRemindMeAgainCheckBox->setGeometry(80, 182, 135, 17);
  // The box keeps its place and width; at the form's 11 pixels the caption after the
  // indicator would be cut off, so it is one pixel smaller and closer to the indicator.
  DoNotRemindMeAgainCheckBox->setFont(ZpForms::arial(10));
  // Styles whose indicator and margins take more (the Windows style, a pixel) narrow the gap
  // further, so that the caption shows whole there too.
  for (int spacing = 4; spacing >= 0; --spacing) {
    DoNotRemindMeAgainCheckBox->setStyleSheet(
        QStringLiteral("QCheckBox { spacing: %1px; }").arg(spacing));
    DoNotRemindMeAgainCheckBox->ensurePolished();
    if (DoNotRemindMeAgainCheckBox->sizeHint().width() <= DoNotRemindMeAgainCheckBox->width())
      break;
  }

  DoneButtonPanel =
      new ZpButtonPanel(QStringLiteral("DoneButtonPanel"), QStringLiteral("ESC = DONE"), this);
  DoneButtonPanel->setGeometry(117, 223, 78, 23);
  Shape3 = DoneButtonPanel->shape();
  Shape3->setObjectName(QStringLiteral("Shape3"));
  connect(Shape3, &ZpShape::mousePressed, this, &TzpPopUpForm::Shape3MouseDown);
  connect(Shape3, &ZpShape::mouseReleased, this, &TzpPopUpForm::Shape3MouseUp);

  Shape1 = new ZpShape(this, ZpColors::navy(), 2);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(rect());
  Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Shape1->raise();
  UpDatePanel->raise();
  DoneButtonPanel->setAccessibleDescription(QStringLiteral("Closes this window"));
  ZpAccessibility::nameControls(this);
}

void TzpPopUpForm::showReminderPanel() {
  ReminderPanel->raise();
  ReminderPanel->show();
  UpDatePanel->hide();
  m_updateInFront = false;
}

void TzpPopUpForm::showUpdatePanel() {
  UpDatePanel->raise();
  UpDatePanel->show();
  ReminderPanel->hide();
  m_updateInFront = true;
}

int TzpPopUpForm::showModal() {
  if (ZpModalStandIn::enabled()) {
    if (m_updateInFront) {
      ZpModalStandIn::record(zpUpDateMemo->toPlainText());
      if (ZpModalStandIn::hasAnswer())
        DoNotRemindMeAgainCheckBox->setChecked(ZpModalStandIn::takeAnswer().toBool());
    } else {
      ZpModalStandIn::record(zpPopUpStaticText->text() + QLatin1Char('\n') +
                             zpPopUpMemo->toPlainText());
    }
    return QDialog::Rejected;
  }
  return ZpForms::execModal(this);
}

void TzpPopUpForm::Shape3MouseDown() {
  DoneButtonPanel->setOuterBevel(ZpButtonPanel::Bevel::Lowered);
}

void TzpPopUpForm::Shape3MouseUp() {
  DoneButtonPanel->setOuterBevel(ZpButtonPanel::Bevel::Raised);
  reject();
}

void TzpPopUpForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ZpForms::centreOn(this, nullptr);
}

void TzpPopUpForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  e->ignore();
}

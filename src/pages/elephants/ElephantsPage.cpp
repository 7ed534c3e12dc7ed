#include "pages/elephants/ElephantsPage.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QUrl>

#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHelpContext.h"
#include "ui/ZpHost.h"
#include "ui/ZpPictures.h"

ElephantsPage::ElephantsPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("ElephantsPanel"), QPoint(8, 72), parent) {}

void ElephantsPage::BuildControls() {
  ElephantsImage = new QLabel(this);
  ElephantsImage->setObjectName(QStringLiteral("ElephantsImage"));
  ElephantsImage->setGeometry(8, 10, 244, 249);

  DonateLabel = new QLabel(QStringLiteral("We urge you to make a donation today to:"), this);
  DonateLabel->setObjectName(QStringLiteral("DonateLabel"));
  DonateLabel->setFont(ZpForms::arial(11, true));
  DonateLabel->move(262, 19);

  DonateLink = new QLabel(this);
  // Named before it has a text: a screen reader's view of it is made at the first text.
  DonateLink->setObjectName(QStringLiteral("DonateLink"));
  DonateLink->setText(CharityAddress());
  DonateLink->setFont(ZpForms::arial(11));
  DonateLink->setGeometry(294, 41, 173, 14);
  ZpForms::setTextColor(DonateLink, ZpColors::maroon());
  DonateLink->setAttribute(Qt::WA_Hover);
  DonateLink->installEventFilter(this);

  DonateMemo = new QPlainTextEdit(this);
  DonateMemo->setObjectName(QStringLiteral("DonateMemo"));
  DonateMemo->setGeometry(262, 63, 289, 188);
  DonateMemo->setReadOnly(true);
  DonateMemo->setFrameShape(QFrame::NoFrame);
  DonateMemo->setFont(ZpForms::arial(11, true));
  DonateMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  DonateMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  DonateMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DonateMemo->document()->setDocumentMargin(0);
  QPalette pal = DonateMemo->palette();
  pal.setColor(QPalette::Base, Qt::transparent);  // the page's own colour shows through
  DonateMemo->setPalette(pal);
  DonateMemo->viewport()->setCursor(Qt::ArrowCursor);

  setProperty(ZpHelpContext::kProperty, 102);
  for (QWidget* w : findChildren<QWidget*>()) w->setProperty(ZpHelpContext::kProperty, 102);
}

QString ElephantsPage::CharityAddress() {
  return QStringLiteral("https://www.savetheelephants.org");
}

QStringList ElephantsPage::DonateLines() {
  return {
      QStringLiteral("(or to any other organization that works to protect "),
      QStringLiteral("and preserve the earth's elephant population.)"),
      QString(),
      QStringLiteral("The reason is simple enough:  we like elephants.  "),
      QStringLiteral("They are big and graceful-- an unusual "),
      QStringLiteral("combination.  They are a little comical and a little "),
      QStringLiteral("mysterious-- another unusual combination.  And "),
      QStringLiteral("they are in danger."),
      QString(),
      QStringLiteral("If you're not quite ready to write a check, go down "),
      QStringLiteral("to your local zoo or find a nature program on TV "),
      QStringLiteral("and watch some elephants for a while.  They make "),
      QStringLiteral("an eloquent argument for themselves."),
  };
}

void ElephantsPage::DonateLinkMouseEnter() {
  ZpForms::setTextColor(DonateLink, ZpColors::red());
  DonateLink->setCursor(Qt::PointingHandCursor);
}

void ElephantsPage::DonateLinkMouseLeave() {
  ZpForms::setTextColor(DonateLink, ZpColors::maroon());
  DonateLink->unsetCursor();
}

void ElephantsPage::DonateLinkClick() {
  // Whether a browser could open it is not reported.
  QDesktopServices::openUrl(QUrl(DonateLink->text()));
}

bool ElephantsPage::eventFilter(QObject* obj, QEvent* e) {
  if (obj == DonateLink) {
    switch (e->type()) {
      case QEvent::Enter:
        DonateLinkMouseEnter();
        break;
      case QEvent::Leave:
        DonateLinkMouseLeave();
        break;
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton && DonateLink->rect().contains(me->position().toPoint()))
          DonateLinkClick();
        return true;
      }
      default:
        break;
    }
  }
  return ZpPage::eventFilter(obj, e);
}

void ElephantsPage::showEvent(QShowEvent* e) {
  ZpPage::showEvent(e);
  // Painted, measured and laid out when first seen: start-up need not wait for them.
  if (!m_shownOnce) {
    m_shownOnce = true;
    ElephantsImage->setPixmap(PaintElephantsPicture(ZpPictures::paintRatio()));
    DonateLabel->adjustSize();
    DonateMemo->setPlainText(DonateLines().join(QLatin1Char('\n')));
  }
  // The page has no input; the appeal takes the focus so that keys such as F1 belong here.
  DonateMemo->setFocus();
}

QPixmap ElephantsPage::PaintElephantsPicture(qreal ratio) {
  QPixmap pm = ZpPictures::canvas(QSize(244, 249), ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);

  // Evening sky and savanna, in a rounded frame.
  const QRectF frame(1, 1, 242, 247);
  QPainterPath clip;
  clip.addRoundedRect(frame, 10, 10);
  p.setClipPath(clip);
  QLinearGradient sky(0, 0, 0, 170);
  sky.setColorAt(0, QColor(250, 214, 140));
  sky.setColorAt(1, QColor(244, 160, 90));
  p.fillRect(frame, sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 236, 170));
  p.drawEllipse(QPointF(64, 58), 24, 24);  // the sun
  QLinearGradient grass(0, 165, 0, 249);
  grass.setColorAt(0, QColor(196, 164, 84));
  grass.setColorAt(1, QColor(150, 118, 52));
  p.fillRect(QRectF(0, 168, 244, 81), grass);

  // Distant hills on the horizon.
  p.setBrush(QColor(214, 150, 96));
  QPainterPath hills;
  hills.moveTo(0, 170);
  hills.cubicTo(40, 140, 80, 150, 120, 166);
  hills.cubicTo(160, 146, 210, 140, 244, 160);
  hills.lineTo(244, 170);
  hills.closeSubpath();
  p.drawPath(hills);

  const QColor hide(112, 112, 120), shade(88, 88, 98), dark(52, 52, 60);

  // Far legs, darker, behind the body.
  p.setBrush(shade);
  p.drawRoundedRect(QRectF(62, 150, 20, 62), 6, 6);
  p.drawRoundedRect(QRectF(128, 150, 20, 62), 6, 6);

  // Tail.
  QPainterPath tail;
  tail.moveTo(34, 120);
  tail.cubicTo(22, 135, 24, 160, 20, 172);
  p.setPen(QPen(hide, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tail);
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawEllipse(QPointF(20, 174), 3, 5);

  // Body.
  p.setBrush(hide);
  QPainterPath body;
  body.moveTo(34, 150);
  body.cubicTo(26, 100, 70, 78, 110, 82);
  body.cubicTo(150, 84, 172, 100, 174, 130);
  body.cubicTo(176, 160, 160, 172, 120, 172);
  body.lineTo(60, 172);
  body.cubicTo(42, 172, 36, 164, 34, 150);
  p.drawPath(body);

  // Near legs.
  p.drawRoundedRect(QRectF(44, 150, 24, 70), 7, 7);
  p.drawRoundedRect(QRectF(112, 150, 24, 70), 7, 7);
  p.setBrush(QColor(210, 200, 180));
  for (qreal x : {46.0, 114.0})
    for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(x + 2 + i * 7, 214, 5, 4));  // toenails

  // Head and trunk.
  p.setBrush(hide);
  p.drawEllipse(QRectF(150, 86, 52, 58));
  QPainterPath trunk;
  trunk.moveTo(184, 126);
  trunk.cubicTo(206, 150, 196, 186, 210, 206);
  trunk.lineTo(220, 200);
  trunk.cubicTo(208, 182, 220, 140, 200, 112);
  trunk.closeSubpath();
  p.drawPath(trunk);

  // Ear, with a fold.
  p.setBrush(shade);
  QPainterPath ear;
  ear.moveTo(160, 94);
  ear.cubicTo(128, 84, 120, 128, 134, 146);
  ear.cubicTo(146, 158, 166, 150, 170, 132);
  ear.closeSubpath();
  p.drawPath(ear);
  p.setPen(QPen(dark, 1.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath fold;
  fold.moveTo(146, 102);
  fold.cubicTo(136, 118, 140, 136, 150, 142);
  p.drawPath(fold);

  // Tusk and eye.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(246, 240, 222));
  QPainterPath tusk;
  tusk.moveTo(186, 132);
  tusk.cubicTo(196, 150, 212, 152, 222, 144);
  tusk.cubicTo(210, 148, 198, 142, 192, 128);
  tusk.closeSubpath();
  p.drawPath(tusk);
  p.setBrush(dark);
  p.drawEllipse(QPointF(182, 106), 2.6, 2.6);

  // A few tufts of grass in front.
  p.setPen(QPen(QColor(110, 86, 36), 1.5, Qt::SolidLine, Qt::RoundCap));
  for (int x : {16, 90, 160, 230})
    for (int k = -1; k <= 1; ++k) p.drawLine(QPointF(x, 236), QPointF(x + 4 * k, 226));

  p.setClipping(false);
  p.setPen(QPen(ZpColors::navy(), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(frame, 10, 10);
  return pm;
}

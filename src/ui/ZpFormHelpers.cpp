#include "ui/ZpFormHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStringListModel>
#include <QToolButton>
#include <QWidget>

#include "ui/ZpColors.h"
#include "ui/ZpPictures.h"

namespace ZpForms {

QFont msSansSerif() {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(11);
  // Where the system has no such font, its usual stand-in is far wider and the dialogs'
  // texts no longer fit their boxes; Arial keeps the metrics the forms were laid out for.
  if (QFontInfo(f).family().compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) != 0)
    f.setFamily(QStringLiteral("Arial"));
  return f;
}

QFont arial(int pixelSize, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

void setBackground(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void setBase(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, c);
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
}

void setFixedItems(QComboBox* box, const QStringList& items) {
  box->setModel(new QStringListModel(items, box));  // the last one, made here, goes with it
}

void setTextColor(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::Text, c);
  pal.setColor(QPalette::ButtonText, c);
  w->setPalette(pal);
}

QFrame* infoPanel(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(geometry);
  panel->setFrameShape(QFrame::Box);
  panel->setLineWidth(1);
  setBackground(panel, ZpColors::infoBackground());
  return panel;
}

void setUpDialog(QDialog* form, const QString& name, const QString& caption, const QSize& size) {
  form->setObjectName(name);
  form->setWindowTitle(caption);
  form->setFixedSize(size);
  setBackground(form, ZpColors::navy());
  form->setFont(msSansSerif());
}

QLabel* dialogImage(QWidget* panel) {
  auto* image = new QLabel(panel);
  image->setObjectName(QStringLiteral("Image1"));
  image->setGeometry(8, 8, 79, 73);
  image->setPixmap(ZpPictures::dialogPicture());
  image->setScaledContents(true);
  return image;
}

QLabel* boldLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  QFont bold = parent->font();
  bold.setBold(true);
  label->setFont(bold);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QToolButton* speedButton(QWidget* parent, const QString& name, const QString& text,
                         const QRect& geometry) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setGeometry(geometry);
  b->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  b->setAutoRaise(false);
  return b;
}

bool movedInside(const QEvent* focusEvent) {
  const Qt::FocusReason r = static_cast<const QFocusEvent*>(focusEvent)->reason();
  return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

void centreOn(QWidget* w, QWidget* owner) {
  QRect area;
  // A hidden window keeps the place it was shown at (or is to be shown at).
  if (owner)
    area = owner->frameGeometry();
  else if (QScreen* s = QGuiApplication::primaryScreen())
    area = s->geometry();
  if (!area.isValid()) return;
  w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
}

int execModal(QDialog* form) {
  QWidget* owner = form->parentWidget() ? form->parentWidget()->window() : nullptr;
  const QPointer<QWidget> focused = owner ? owner->focusWidget() : nullptr;
  if (owner) form->setWindowModality(Qt::WindowModal);
  const int result = form->exec();
  if (owner) giveBackFocus(owner, focused);
  return result;
}

void giveBackFocus(QWidget* window, QWidget* control) {
  if (!window || !window->isVisible()) return;
  // A form that is still open over the window (one form opened from another) comes first.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) {
    modal->activateWindow();
    return;
  }
  if (!window->focusWidget() && control && control->window() == window && control->isVisible() &&
      control->isEnabled())
    control->setFocus();
  window->activateWindow();
}

}  // namespace ZpForms

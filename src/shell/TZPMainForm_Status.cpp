// The main window: the status line and the small forms.
#include <QMessageBox>
#include <QPushButton>

#include "shell/TZPMainForm.h"
#include "ui/TbfInputDialog.h"
#include "ui/TbfMessageDialog.h"
#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpModalStandIn.h"

namespace {
QString trimBlanksAndControls(const QString& s) {
  int b = 0, e = s.size();
  while (b < e && s[b].unicode() <= 0x20) ++b;
  while (e > b && s[e - 1].unicode() <= 0x20) --e;
  return s.mid(b, e - b);
}
}  // namespace

void TZPMainForm::ShowStatus(const QString& text) {
  // A text that replaces a flashed one is not red, though the flash's time has not run out.
  if (m_flashTimer->isActive()) {
    m_flashTimer->stop();
    ZpForms::setTextColor(zpMessagePanel, ZpColors::windowText());
  }
  zpMessagePanel->setText(text);
  emit statusChanged(text);
}

QString TZPMainForm::StatusText() const {
  return zpMessagePanel->text();
}

QColor TZPMainForm::StatusColor() const {
  return zpMessagePanel->palette().color(QPalette::WindowText);
}

void TZPMainForm::FlashStatus(const QString& text, int seconds) {
  if (!zpMessagePanel->isVisible()) return;
  m_flashText = text;
  ShowStatus(text);
  ZpForms::setTextColor(zpMessagePanel, ZpColors::red());
  zpMessagePanel->repaint();
  m_flashTimer->start(seconds * 1000);
}

// Modal forms

bool TZPMainForm::ConfirmMessage(const QString& text) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(text);
    return ZpModalStandIn::takeAnswer().toBool();
  }
  TbfMessageDialog dialog(this);
  dialog.setMessage(text);
  return ZpForms::execModal(&dialog) == TbfMessageDialog::OK;
}

QString TZPMainForm::AskNoteTitle(const QString& suggested) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(QStringLiteral("Enter Note Title: ") + suggested);
    const QVariant answer = ZpModalStandIn::takeAnswer();
    return trimBlanksAndControls(TbfInputDialog::cleanTitleText(answer.toString()));
  }
  TbfInputDialog dialog(this);
  if (!suggested.isEmpty()) dialog.setText(suggested);
  if (ZpForms::execModal(&dialog) != TbfInputDialog::OK) return QString();
  return trimBlanksAndControls(dialog.text());
}

ZpHost::ConflictChoice TZPMainForm::AskConflict(const QString& text) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(text);
    const QVariant answer = ZpModalStandIn::takeAnswer();
    const int choice = answer.isValid() ? answer.toInt() : -1;
    return choice >= 0 && choice <= 2 ? ConflictChoice(choice) : ConflictChoice::Cancel;
  }
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QMessageBox box(QMessageBox::Question, QStringLiteral("Zorvik Pad"), shown, QMessageBox::NoButton,
                  this);
  QAbstractButton* mine = box.addButton(QStringLiteral("Keep &mine"), QMessageBox::AcceptRole);
  QAbstractButton* theirs = box.addButton(QStringLiteral("Take &theirs"), QMessageBox::AcceptRole);
  QAbstractButton* both = box.addButton(QStringLiteral("Keep &both"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(qobject_cast<QPushButton*>(both));
  ZpForms::execModal(&box);
  if (box.clickedButton() == mine) return ConflictChoice::KeepMine;
  if (box.clickedButton() == theirs) return ConflictChoice::TakeTheirs;
  if (box.clickedButton() == both) return ConflictChoice::KeepBoth;
  return ConflictChoice::Cancel;
}

void TZPMainForm::ShowErrorMessage(const QString& text) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Zorvik Pad"), text, QMessageBox::Ok, this);
  ZpForms::execModal(&box);
}

void TZPMainForm::ShowWarningMessage(const QString& text) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(text);
    return;
  }
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Zorvik Pad"), shown, QMessageBox::Ok, this);
  ZpForms::execModal(&box);
}

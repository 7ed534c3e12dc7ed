#pragma once
#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class ZpButtonPanel;
class ZpShape;

// Shows a due reminder (ReminderPanel) or the news of a newer version (UpDatePanel).
// Each caller brings the panel it uses to the front.
class TzpPopUpForm : public QDialog {
  Q_OBJECT
 public:
  explicit TzpPopUpForm(QWidget* owner);

  ZpShape* Shape1;
  QFrame* ReminderPanel;
  QLabel* zpPopUpStaticText;
  QPlainTextEdit* zpPopUpMemo;
  QFrame* UpDatePanel;
  QPlainTextEdit* zpUpDateMemo;
  QCheckBox* DoNotRemindMeAgainCheckBox;
  ZpButtonPanel* DoneButtonPanel;
  ZpShape* Shape3;

  void showReminderPanel();
  void showUpdatePanel();
  // Shows the form modally, centred on the desktop. With the modal stand-in on, records the
  // text of the panel in front and takes a queued bool as the check box's state instead.
  int showModal();

  void Shape3MouseDown();
  void Shape3MouseUp();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool m_updateInFront = true;
};

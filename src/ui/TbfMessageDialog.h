#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QFrame;

// Asks the user to confirm or acknowledge a message. Enter is OK, Escape is Cancel.
class TbfMessageDialog : public QDialog {
  Q_OBJECT
 public:
  enum Result { OK = 1, Cancel = 2 };
  explicit TbfMessageDialog(QWidget* owner);
  void setMessage(const QString& text);
  QString message() const;

  QLineEdit* HiddenEdit;
  QFrame* Panel1;
  QLabel* Image1;
  QPlainTextEdit* MessageMemo;
  QToolButton* OKButton;
  QToolButton* CANCELButton;

  void OKButtonClick();
  void CANCELButtonClick();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  QString m_text;
};

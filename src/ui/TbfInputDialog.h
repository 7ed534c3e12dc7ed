#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QToolButton;
class QFrame;

// Asks for a note title. A title never holds "[", "]", a tab or a line break: typed ones
// are dropped and pasted ones removed, since a bracket in a record name breaks the file.
class TbfInputDialog : public QDialog {
  Q_OBJECT
 public:
  enum Result { OK = 1, Cancel = 2 };
  explicit TbfInputDialog(QWidget* owner);
  QString text() const;
  void setText(const QString& t);

  QFrame* Panel1;
  QLabel* Image1;
  QLabel* Label1;
  QLineEdit* zpInputEdit;
  QToolButton* OKButton;
  QToolButton* CANCELButton;

  void OKButtonClick();
  void CANCELButtonClick();
  // Removes the characters a title may not hold.
  static QString cleanTitleText(const QString& t);

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void zpInputEditChange();
};

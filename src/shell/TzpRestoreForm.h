#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QToolButton;

// Lists the backup copies of the record files, newest first, and gives back the one chosen.
// Enter or a double click is OK, Escape is Cancel.
class TzpRestoreForm : public QDialog {
  Q_OBJECT
 public:
  enum Result { OK = 1, Cancel = 2 };
  explicit TzpRestoreForm(QWidget* owner);
  void setCopies(const QStringList& copies);
  // The row chosen, or -1.
  int chosen() const;

  QFrame* Panel1;
  QLabel* Image1;
  QLabel* Label1;
  QListWidget* zpCopiesListBox;
  QToolButton* OKButton;
  QToolButton* CANCELButton;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;
};

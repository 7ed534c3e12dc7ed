#pragma once
#include <QLineEdit>
#include <QStringList>

class QMenu;

// A single-line edit in which Ctrl plus a letter offers that letter's accented forms:
// one form is inserted at once, several are offered in a popup menu.
class TbfEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TbfEdit(QWidget* parent = nullptr);

  // The accented forms of a letter, in menu order; upper case when upper is true.
  static QStringList AccentedForms(QChar letter, bool upper);

  QMenu* PopupMenu;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void OfferForms(const QStringList& forms);
};

#pragma once
#include <QObject>

class QLineEdit;

// The key filter and leading-zero rule of the page's number fields: only Backspace and the
// digits are typed (keys without a character, such as the arrows, pass), and a text that
// starts with "0" loses its first character until it no longer does (a lone "0" empties the
// field).
class ZpDigitsField : public QObject {
  Q_OBJECT
 public:
  explicit ZpDigitsField(QLineEdit* field);
  static void attach(QLineEdit* field) { new ZpDigitsField(field); }

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void dropLeadingZeros();
  QLineEdit* m_field;
};

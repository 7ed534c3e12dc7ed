#pragma once
#include <QObject>

class QLineEdit;

// The keys a whole-number entry field accepts: Backspace and the digits, and, when a minus
// is allowed, "-" while the field is empty; every other typed character is dropped. Without
// a minus, leading zeros are removed as soon as they appear, so a lone "0" leaves the field
// empty. Keys that type nothing (Enter, Tab, arrows, Delete) pass untouched. A pasted text
// is refused unless it is digits (after one leading "-" where a minus is allowed).
class ZpEntryFieldFilter : public QObject {
  Q_OBJECT
 public:
  enum class Minus { Refused, WhileEmpty };

  // Installs the filter on the field; it lives as long as the field.
  static ZpEntryFieldFilter* install(QLineEdit* field, Minus minus = Minus::Refused);

  // Whether a typed character is taken into a field that holds `text`.
  static bool accepts(QChar c, const QString& text, Minus minus);
  static QString withoutLeadingZeros(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ZpEntryFieldFilter(QLineEdit* field, Minus minus);
  QLineEdit* m_field;
  Minus m_minus;
};

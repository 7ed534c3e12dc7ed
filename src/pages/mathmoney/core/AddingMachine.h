#pragma once
#include <QString>
#include <QStringList>

// The adding machine behind the calculator keys: a running total, the entry shown on the
// display and the new-entry flag (the display's highlight). Operators act on the total at
// once and each key reports the tape lines it prints. Entries and the tape always use "."
// as the decimal point, whatever the locale, so that the tape's columns line up.
class AddingMachine {
 public:
  enum class Key {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Decimal,
    Add,
    Subtract,
    Multiply,
    Divide,
    Enter,
    ClearEntry,
    BkSp,
    Clear
  };

  struct Outcome {
    QStringList tape;        // lines to add to the tape
    bool clearTape = false;  // CLR: the tape is emptied before anything is added
    QString error;           // the error report, when the key could not be performed
  };

  static Key digitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }
  static bool isDigitOrDecimal(Key k) { return k <= Key::Decimal; }
  static bool isOperator(Key k) { return k >= Key::Add && k <= Key::Divide; }
  static QChar keyCharacter(Key k);  // "0"-"9", ".", "+", "-", "*", "/"; a null char otherwise

  Outcome press(Key key);
  // Total 0, empty entry (the tape belongs to the caller).
  void reset();

  double total() const { return m_total; }
  QString entry() const { return m_entry; }
  bool newEntry() const { return m_newEntry; }
  void setNewEntry(bool on) { m_newEntry = on; }
  void setEntry(const QString& text) { m_entry = text; }

  // The limits after a key: the message to report (the calculator is then reset), or empty.
  static QString limitMessage(double total, int tapeLines);

  // Tape formats: "%25f" (two decimals), "%22d" followed by three blanks, "%25s".
  static QString totalLine(double total);
  static QString entryLine(const QString& entry, QChar op);
  static QString divideByZeroLine();
  // An entry read as a number; false when it is not one (the empty entry included).
  static bool readEntry(const QString& entry, double* value);

 private:
  void addCharacter(QChar c);
  Outcome applyOperator(QChar op);

  double m_total = 0;
  QString m_entry = QStringLiteral("0");
  bool m_newEntry = false;
};

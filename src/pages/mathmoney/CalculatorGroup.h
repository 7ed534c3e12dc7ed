#pragma once
#include <QHash>
#include <QQueue>

#include "pages/mathmoney/core/AddingMachine.h"
#include "ui/ZpGroupBox.h"

class CalcKey;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ZpHost;

// The adding-machine calculator: the key pad, the display and the paper tape (the page's
// shared memo). The keyboard reaches it through the tiny focus field CalcEdit.
class CalculatorGroup : public ZpGroupBox {
  Q_OBJECT
 public:
  using Key = AddingMachine::Key;

  CalculatorGroup(ZpHost* form, QPlainTextEdit* tape, QWidget* parent);
  // Empties the tape and CalcEdit, the display shows nothing, the total is 0.
  void ResetCalculator();
  void PressCalcKey(Key key);
  // A key from the keyboard: pressed look, a short pause, the key, released look, a pause.
  void SimulateCalcKey(Key key);

  double total() const { return m_machine.total(); }
  bool newEntry() const { return m_machine.newEntry(); }
  CalcKey* keyButton(Key key) const { return m_keys.value(int(key)); }
  int TapeLineCount() const;

  QLineEdit* CalcEdit;
  QFrame* DisplayPanel;
  QLabel* zpCalcDisplay;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // PressCalcKey without the error report, which the caller makes.
  QString PerformCalcKey(Key key);
  void ReportError(const QString& error);
  void BuildKeys();
  void AddKey(Key key, const QString& name, const QString& caption, int column, int row,
              int columns = 1, int rows = 1);
  bool CalcEditKeyDown(QKeyEvent* e);
  void RunKeyboardKey(Key key);
  void TestLimits();
  void SetNewEntry(bool on);
  void CalcEditEnter();
  void CalcEditExit();
  void ShowDisplay();
  void Pause(int ms);

  ZpHost* m_form;
  QPlainTextEdit* m_tape;
  AddingMachine m_machine;
  QHash<int, CalcKey*> m_keys;
  bool m_simulating = false;
  QQueue<Key> m_pendingKeys;
};

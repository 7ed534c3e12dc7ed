#pragma once
#include <QPlainTextEdit>

// The read-only results memo of the LookUp page: Tab and Shift+Tab move the focus, a
// double-click hands the word it selected to the page.
class ZpResultsMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ZpResultsMemo(QWidget* parent);
  // The caret a click hid shows again.
  void ShowCaret();

 signals:
  void tabPressed(bool backwards);
  void wordDoubleClicked(const QString& selected);
  void focusedWhileEmpty();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

#include "pages/lookup/ZpResultsMemo.h"

#include <QKeyEvent>
#include <QTimer>

ZpResultsMemo::ZpResultsMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::ArrowCursor);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ZpResultsMemo::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    emit tabPressed(e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier));
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

bool ZpResultsMemo::focusNextPrevChild(bool next) {
  emit tabPressed(!next);
  return true;
}

void ZpResultsMemo::ShowCaret() {
  setCursorWidth(1);
}

void ZpResultsMemo::focusInEvent(QFocusEvent* e) {
  // As a native edit creates its caret anew whenever it gets the focus; a click hides it
  // again right after (the press is handled after the focus change).
  ShowCaret();
  QPlainTextEdit::focusInEvent(e);
  if (document()->isEmpty()) QTimer::singleShot(0, this, [this] { emit focusedWhileEmpty(); });
}

void ZpResultsMemo::mousePressEvent(QMouseEvent* e) {
  QPlainTextEdit::mousePressEvent(e);
  setCursorWidth(0);  // a click hides the caret
}

void ZpResultsMemo::mouseDoubleClickEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseDoubleClickEvent(e);
  emit wordDoubleClicked(textCursor().selectedText());
}

#include "ui/ZpTaskMemo.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {
void caretToStart(QPlainTextEdit* memo) {
  QTextCursor c = memo->textCursor();
  c.movePosition(QTextCursor::Start);
  memo->setTextCursor(c);
}
}  // namespace

void ZpTaskMemo::Show(QPlainTextEdit* memo, const ZpTaskResult& result) {
  if (!memo) return;
  switch (result.kind) {
    case ZpTaskResult::TextBlockBegins:
      // The memo stays on the page while a slow answer is read; it is painted again when
      // the whole block is in.
      memo->setUpdatesEnabled(false);
      memo->clear();
      break;
    case ZpTaskResult::TextBlock:
      // The block goes in at once: the memo is not repainted line by line.
      memo->setPlainText(result.lines.join(QLatin1Char('\n')));
      caretToStart(memo);
      memo->setUpdatesEnabled(true);
      memo->setFocus();
      break;
    case ZpTaskResult::Cleared:
      memo->clear();
      break;
    case ZpTaskResult::LinesAdded: {
      // The lines go in by the thousand, the window painting in between: a long list is
      // neither laid out line by line nor all in one freeze. The memo itself is painted once,
      // at the end.
      constexpr qsizetype kLinesAtOnce = 2000;
      memo->setUpdatesEnabled(false);
      for (qsizetype i = 0; i < result.lines.size(); i += kLinesAtOnce) {
        memo->appendPlainText(result.lines.mid(i, kLinesAtOnce).join(QLatin1Char('\n')));
        QCoreApplication::processEvents();
      }
      memo->setUpdatesEnabled(true);
      break;
    }
    case ZpTaskResult::CaretToStart:
      caretToStart(memo);
      memo->ensureCursorVisible();
      break;
    case ZpTaskResult::TargetFocused:
      caretToStart(memo);
      memo->setFocus();
      break;
    default:
      break;
  }
}

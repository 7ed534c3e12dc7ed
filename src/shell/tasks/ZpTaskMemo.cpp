#include "shell/tasks/ZpTaskMemo.h"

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
      memo->hide();
      memo->clear();
      break;
    case ZpTaskResult::TextBlock:
      // The block goes in at once: the memo is not repainted line by line.
      memo->setPlainText(result.lines.join(QLatin1Char('\n')));
      caretToStart(memo);
      memo->show();
      memo->setFocus();
      break;
    case ZpTaskResult::Cleared:
      memo->clear();
      break;
    case ZpTaskResult::LinesAdded:
      for (const QString& line : result.lines) memo->appendPlainText(line);
      break;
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

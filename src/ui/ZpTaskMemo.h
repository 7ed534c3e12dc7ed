#pragma once
#include "ui/ZpTaskData.h"

class QPlainTextEdit;

// The memo steps of a task's output, as every page shows them in its result memo.
namespace ZpTaskMemo {
// Applies one step (TextBlockBegins, TextBlock, Cleared, LinesAdded, CaretToStart,
// TargetFocused) to the memo; other kinds leave it alone.
void Show(QPlainTextEdit* memo, const ZpTaskResult& result);
}  // namespace ZpTaskMemo

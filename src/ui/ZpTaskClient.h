#pragma once
#include "ui/ZpTaskData.h"

class QObject;
class QWidget;

// A page that asks for network tasks: it gives a task what it reads from the page and shows
// what the task produced, in controls of its own. The task dialog knows pages only as this.
class ZpTaskClient {
 public:
  virtual ~ZpTaskClient() = default;
  virtual ZpTaskInput TaskInput() const { return {}; }
  virtual void ShowTaskResult(const ZpTaskResult& result) = 0;
  // Whether a DICT task's answer for target is a look-up's definitions (for the page's result
  // lines and index) rather than text for the target memo.
  virtual bool TakesDefinitions(const QObject* target) const {
    (void)target;
    return false;
  }
  // The control the wait dialog is centred over when a task was asked for from reference
  // (a result memo stands for the panel around it).
  virtual QWidget* TaskDialogPlace(QWidget* reference) { return reference; }

  // The page a control belongs to: the nearest of its parents (itself included) that asks
  // for tasks, or none.
  static ZpTaskClient* of(QObject* control);
};

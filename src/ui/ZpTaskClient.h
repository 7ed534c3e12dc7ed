#pragma once
#include "ui/ZpTaskData.h"

class QObject;

// A page that asks for network tasks: it gives a task what it reads from the page and shows
// what the task produced, in controls of its own. The task dialog knows pages only as this.
class ZpTaskClient {
 public:
  virtual ~ZpTaskClient() = default;
  virtual ZpTaskInput TaskInput() const { return {}; }
  virtual void ShowTaskResult(const ZpTaskResult& result) = 0;

  // The page a control belongs to: the nearest of its parents (itself included) that asks
  // for tasks, or none.
  static ZpTaskClient* of(QObject* control);
};

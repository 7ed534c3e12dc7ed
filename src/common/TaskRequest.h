#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

// The one pending network task. The page that starts a task writes it; the task dialog
// reads it. There is never more than one, because the dialog is modal.
struct TTaskRequest {
  QString Command;           // a service task name, a whole DICT command line, or empty
  QString Argument;          // the word, or the service task's argument
  QString Database;          // the DICT database; empty for service tasks
  QPointer<QObject> Target;  // the memo that receives the result, or none
};

extern TTaskRequest TaskRequest;

void ClearTaskRequest();

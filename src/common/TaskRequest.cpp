#include "common/TaskRequest.h"

TTaskRequest TaskRequest;

void ClearTaskRequest() {
  TaskRequest.Command.clear();
  TaskRequest.Argument.clear();
  TaskRequest.Database.clear();
  TaskRequest.Target = nullptr;
}

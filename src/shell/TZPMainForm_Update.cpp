#include "shell/TZPMainForm.h"

// The once-a-day check for a newer version, after the day-change work of the timer.
void TZPMainForm::CheckForUpdate() {}

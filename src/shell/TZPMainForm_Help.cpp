#include "shell/TZPMainForm.h"

void TZPMainForm::ShowHelp() {}

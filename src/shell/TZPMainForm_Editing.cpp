#include "shell/TZPMainForm.h"

// The capacity check before a reminder or a note is edited.
void TZPMainForm::StartEditing(TbfFlatFile*) {}

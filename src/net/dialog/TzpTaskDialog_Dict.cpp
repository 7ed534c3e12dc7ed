#include "net/dialog/TzpTaskDialog.h"
#include "shell/TZPMainForm.h"

void TzpTaskDialog::RunDictCommand(const QString&, const QString&, const QString&, QObject*) {
  m_form->ShowStatus(QStringLiteral("Error: the dictionary client is not available."));
  CloseDialog();
}

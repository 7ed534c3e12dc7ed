#include "net/dialog/TzpTaskDialog.h"
#include "shell/TZPMainForm.h"

namespace {
void unavailable(TZPMainForm* form) {
  form->ShowStatus(QStringLiteral("Error: Web Service Unavailable."));
}
}  // namespace

void TzpTaskDialog::RunGetCurrency() {
  unavailable(m_form);
  CloseDialog();
}

void TzpTaskDialog::RunStockQuote(const QString&, QObject*) {
  unavailable(m_form);
  CloseDialog();
}

void TzpTaskDialog::RunGetCities(const QString&) {
  unavailable(m_form);
  CloseDialog();
}

void TzpTaskDialog::RunCongressMembers() {
  unavailable(m_form);
  CloseDialog();
}

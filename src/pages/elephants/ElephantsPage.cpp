#include "pages/elephants/ElephantsPage.h"

#include "shell/TZPMainForm.h"

ElephantsPage::ElephantsPage(TZPMainForm* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("ElephantsPanel"), QPoint(8, 72), parent) {}

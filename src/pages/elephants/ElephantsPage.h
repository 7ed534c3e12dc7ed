#pragma once
#include "shell/ZpPage.h"

// The page that appeals for donations to elephant conservation.
class ElephantsPage : public ZpPage {
  Q_OBJECT
 public:
  ElephantsPage(TZPMainForm* form, QWidget* parent);
};

#pragma once
#include "shell/ZpPage.h"

class QComboBox;

// The LookUp page: DICT look-ups with an index of the definitions found.
class LookUpPage : public ZpPage {
  Q_OBJECT
 public:
  LookUpPage(TZPMainForm* form, QWidget* parent);

  void CreateResultLists();
  void ClearLookUpResults();

  QComboBox* zpLookUpComboBox;
};

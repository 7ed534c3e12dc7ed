#pragma once
#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TZPMainForm;

// The Language group of the From / To page: word translation.
class LanguageGroup : public QGroupBox {
  Q_OBJECT
 public:
  LanguageGroup(TZPMainForm* form, QWidget* parent);
  void BuildTable();
  void PrepareOpen();

  QLineEdit* TranslateWordField;
  QComboBox* zpFromToLanguageComboBox;
  QPlainTextEdit* zpTranslationResult;

 private:
  TZPMainForm* m_form;
};

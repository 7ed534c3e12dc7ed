#pragma once
#include <QStringList>

#include "ui/ZpGroupBox.h"

class QComboBox;
class QPlainTextEdit;
class ZpHost;
class TbfEdit;
class ZpShape;

// The Language group of the From / To page: word translation.
class LanguageGroup : public ZpGroupBox {
  Q_OBJECT
 public:
  LanguageGroup(ZpHost* form, QWidget* parent);
  void BuildTable();
  void PrepareOpen();
  void TranslateWord();

  TbfEdit* TranslateWordField;
  QComboBox* zpFromToLanguageComboBox;
  ZpShape* Shape18;
  QPlainTextEdit* zpTranslationResult;
  // Rows "label=database" in the table's order.
  QStringList LanguagePairs;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  ZpHost* m_form;
};

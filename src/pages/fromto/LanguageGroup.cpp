#include "pages/fromto/LanguageGroup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "shell/TZPMainForm.h"

LanguageGroup::LanguageGroup(TZPMainForm* form, QWidget* parent)
    : QGroupBox(QStringLiteral(" Language: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpLanguageGroupBox"));
  setGeometry(8, 52, 545, 139);
  TranslateWordField = new QLineEdit(this);
  TranslateWordField->setObjectName(QStringLiteral("TranslateWordField"));
  TranslateWordField->setGeometry(9, 16, 87, 20);
  zpFromToLanguageComboBox = new QComboBox(this);
  zpFromToLanguageComboBox->setObjectName(QStringLiteral("zpFromToLanguageComboBox"));
  zpFromToLanguageComboBox->setGeometry(106, 15, 214, 22);
  zpTranslationResult = new QPlainTextEdit(this);
  zpTranslationResult->setObjectName(QStringLiteral("zpTranslationResult"));
  zpTranslationResult->setGeometry(9, 44, 526, 89);
  zpTranslationResult->setReadOnly(true);
}

void LanguageGroup::BuildTable() {}
void LanguageGroup::PrepareOpen() {}

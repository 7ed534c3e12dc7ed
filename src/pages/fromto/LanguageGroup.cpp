#include "pages/fromto/LanguageGroup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "common/ZpLanguagePairs.h"
#include "pages/fromto/ZpListPopupStyle.h"
#include "ui/TbfEdit.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"
#include "ui/ZpShape.h"

LanguageGroup::LanguageGroup(ZpHost* form, QWidget* parent)
    : ZpGroupBox(QStringLiteral(" Language: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpLanguageGroupBox"));
  setGeometry(8, 52, 545, 139);
  TranslateWordField = new TbfEdit(this);
  TranslateWordField->setObjectName(QStringLiteral("TranslateWordField"));
  TranslateWordField->setGeometry(9, 16, 87, 20);
  TranslateWordField->installEventFilter(this);

  Shape18 = new ZpShape(this);
  Shape18->setObjectName(QStringLiteral("Shape18"));
  Shape18->setGeometry(105, 14, 216, 24);
  zpFromToLanguageComboBox = new QComboBox(this);
  zpFromToLanguageComboBox->setObjectName(QStringLiteral("zpFromToLanguageComboBox"));
  zpFromToLanguageComboBox->setGeometry(106, 15, 214, 22);
  zpFromToLanguageComboBox->setEditable(false);
  zpFromToLanguageComboBox->setMaxVisibleItems(5);
  // Some styles open a read-only list as a menu over the whole screen; keep the 5 rows.
  zpFromToLanguageComboBox->setStyle(ZpListPopupStyle::instance());
  QFont arial8(QStringLiteral("Arial"));
  arial8.setPointSize(8);
  zpFromToLanguageComboBox->setFont(arial8);
  zpFromToLanguageComboBox->installEventFilter(this);

  zpTranslationResult = new QPlainTextEdit(this);
  zpTranslationResult->setObjectName(QStringLiteral("zpTranslationResult"));
  zpTranslationResult->setGeometry(9, 44, 526, 89);
  zpTranslationResult->setReadOnly(true);
  zpTranslationResult->setLineWrapMode(QPlainTextEdit::NoWrap);
  zpTranslationResult->setFocusPolicy(Qt::ClickFocus);
  zpTranslationResult->setTabChangesFocus(true);

  setTabOrder(TranslateWordField, zpFromToLanguageComboBox);
  connect(zpFromToLanguageComboBox, &QComboBox::currentIndexChanged, this,
          [this] { zpTranslationResult->clear(); });
}

void LanguageGroup::BuildTable() {
  LanguagePairs = ZpLanguagePairs::table();
  QStringList labels;
  for (const QString& row : LanguagePairs) labels << row.left(row.indexOf('=')).toUpper();
  labels.sort();
  zpFromToLanguageComboBox->blockSignals(true);
  ZpForms::setFixedItems(zpFromToLanguageComboBox, labels);
  zpFromToLanguageComboBox->blockSignals(false);
}

void LanguageGroup::PrepareOpen() {}

void LanguageGroup::TranslateWord() {
  if (TranslateWordField->text().isEmpty() || zpFromToLanguageComboBox->currentIndex() < 0) return;
  const QString database =
      ZpLanguagePairs::databaseFor(LanguagePairs, zpFromToLanguageComboBox->currentText());
  m_form->RunDictTask(QString(), TranslateWordField->text().trimmed(), database,
                      zpTranslationResult);
}

bool LanguageGroup::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (obj == TranslateWordField && enter) {
      TranslateWord();
      return true;
    }
    if (obj == zpFromToLanguageComboBox) {
      const bool open = zpFromToLanguageComboBox->view()->isVisible();
      if (enter && !open) {
        TranslateWord();
        return true;
      }
      // The list opens as typing starts, the typed letter then picks the row.
      if (!open && !k->text().isEmpty() && k->text().at(0).isPrint() &&
          !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        zpFromToLanguageComboBox->showPopup();
    }
  } else if (e->type() == QEvent::FocusIn && obj == zpFromToLanguageComboBox) {
    // Only a move into the list counts: the window taking the keyboard back (after the
    // task dialog) or the list's own popup closing must not wipe the answer just shown.
    if (ZpForms::movedInside(e) && !TranslateWordField->text().isEmpty())
      zpTranslationResult->clear();
  }
  return QGroupBox::eventFilter(obj, e);
}

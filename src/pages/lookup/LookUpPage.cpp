#include "pages/lookup/LookUpPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include "pages/lookup/ZpResultsMemo.h"
#include "pages/lookup/core/ZpResultsIndex.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"
#include "ui/ZpShape.h"
#include "ui/ZpTaskMemo.h"

int LookUpPage::wordFocusDelayMs = 1000;

LookUpPage::LookUpPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("LookUpPanel"), QPoint(8, 104), parent) {}

void LookUpPage::BuildControls() {
  lookupShape = new ZpShape(this);
  lookupShape->setObjectName(QStringLiteral("lookupShape"));
  lookupShape->setGeometry(5, 238, 110, 24);

  zpLookUpComboBox = new QComboBox(this);
  zpLookUpComboBox->setObjectName(QStringLiteral("zpLookUpComboBox"));
  zpLookUpComboBox->setEditable(true);
  zpLookUpComboBox->setGeometry(6, 239, 108, 22);
  zpLookUpComboBox->setInsertPolicy(QComboBox::NoInsert);
  zpLookUpComboBox->setMaxVisibleItems(kHistorySize);
  zpLookUpComboBox->setMaxCount(kHistorySize);
  zpLookUpComboBox->lineEdit()->setMaxLength(kMaxWordLength);
  zpLookUpComboBox->setCompleter(nullptr);
  zpLookUpComboBox->setContextMenuPolicy(Qt::NoContextMenu);
  zpLookUpComboBox->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
  zpLookUpComboBox->installEventFilter(this);
  zpLookUpComboBox->lineEdit()->installEventFilter(this);

  MainIndexPanel = new QFrame(this);
  MainIndexPanel->setObjectName(QStringLiteral("MainIndexPanel"));
  MainIndexPanel->setGeometry(5, 3, 110, 232);
  zpMainIndexTree = new QTreeWidget(MainIndexPanel);
  zpMainIndexTree->setObjectName(QStringLiteral("zpMainIndexTree"));
  zpMainIndexTree->setGeometry(MainIndexPanel->rect());
  zpMainIndexTree->setFrameShape(QFrame::NoFrame);
  zpMainIndexTree->setHeaderHidden(true);
  zpMainIndexTree->header()->setStretchLastSection(false);
  zpMainIndexTree->header()->setSectionResizeMode(QHeaderView::Fixed);
  zpMainIndexTree->setIndentation(19);
  zpMainIndexTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  zpMainIndexTree->setMouseTracking(false);
  zpMainIndexTree->installEventFilter(this);
  connect(zpMainIndexTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
    if (node) zpMainIndexTreeChange(node);
  });

  ResultsPanel = new QFrame(this);
  ResultsPanel->setObjectName(QStringLiteral("ResultsPanel"));
  ResultsPanel->setGeometry(120, 3, 438, 259);
  zpResultsMemo = new ZpResultsMemo(ResultsPanel);
  zpResultsMemo->setObjectName(QStringLiteral("zpResultsMemo"));
  zpResultsMemo->setGeometry(25, 0, 438 - 25, 259);
  QFont arial8(QStringLiteral("Arial"));
  arial8.setPointSize(8);
  zpResultsMemo->setFont(arial8);
  connect(zpResultsMemo, &ZpResultsMemo::tabPressed, this, [this](bool backwards) {
    if (backwards)
      zpMainIndexTree->setFocus(Qt::BacktabFocusReason);
    else
      zpLookUpComboBox->setFocus(Qt::TabFocusReason);
  });
  connect(zpResultsMemo, &ZpResultsMemo::focusedWhileEmpty, this, [this] {
    if (zpResultsMemo->hasFocus() && zpResultsMemo->document()->isEmpty())
      zpLookUpComboBox->setFocus();
  });
  connect(zpResultsMemo, &ZpResultsMemo::wordDoubleClicked, this,
          &LookUpPage::zpResultsMemoDblClick);
  zpResultsMemo->installEventFilter(this);

  // The focus move after a double-click gives way to any focus change made meanwhile.
  m_wordFocusTimer = new QTimer(this);
  m_wordFocusTimer->setSingleShot(true);
  connect(m_wordFocusTimer, &QTimer::timeout, this, [this] { zpLookUpComboBox->setFocus(); });
  connect(qApp, &QApplication::focusChanged, m_wordFocusTimer, &QTimer::stop);

  setFocusProxy(nullptr);
  BuildCommandsMenu();
}

void LookUpPage::BuildCommandsMenu() {
  static const char* const kItems[][3] = {
      {"Databases", "Dict Databases", "SHOW DATABASES"},
      {"Strategies", "Dict Strategies", "SHOW STRATEGIES"},
      {"Server", "Dict Server", "SHOW SERVER"},
      {"Status", "Dict Status", "STATUS"},
      {"Help", "Dict HELP", "HELP"},
  };
  QMenu* menu = m_form->DictCommandsMenu();
  if (!menu) return;
  for (const auto& item : kItems) {
    QAction* a = menu->addAction(QString::fromLatin1(item[1]));
    a->setObjectName(QString::fromLatin1(item[0]));
    const QString command = QString::fromLatin1(item[2]);
    connect(a, &QAction::triggered, this, [this, command] {
      m_form->RunDictTask(command, QString(), QString(), zpResultsMemo);
      zpLookUpComboBox->setFocus();
    });
  }
}

void LookUpPage::CreateResultLists() {
  ResultLines.clear();
  ResultIndex.clear();
}

void LookUpPage::ClearLookUpResults() {
  if (!IsBuilt()) {
    CreateResultLists();
    return;
  }
  zpMainIndexTree->clear();
  FitIndexColumn();
  QCoreApplication::processEvents();
  zpResultsMemo->clear();
  QCoreApplication::processEvents();
  ResultLines.clear();
  ResultIndex.clear();
}

bool LookUpPage::TakesDefinitions(const QObject* target) const {
  return target && target == zpResultsMemo;
}

QWidget* LookUpPage::TaskDialogPlace(QWidget* reference) {
  return reference && reference == zpResultsMemo && ResultsPanel ? ResultsPanel : reference;
}

void LookUpPage::ShowTaskResult(const ZpTaskResult& result) {
  if (result.kind != ZpTaskResult::Definitions) {
    ZpTaskMemo::Show(zpResultsMemo, result);
    // Given the focus with the caret at the start, the memo shows its caret, also when it
    // had the focus already.
    if (result.kind == ZpTaskResult::TextBlock || result.kind == ZpTaskResult::TargetFocused)
      zpResultsMemo->ShowCaret();
    return;
  }
  ResultLines << result.lines;
  BuildResultsIndex();
  zpResultsMemo->setUpdatesEnabled(true);
}

void LookUpPage::BuildResultsIndex() {
  ResultIndex.clear();
  zpMainIndexTree->blockSignals(true);
  zpMainIndexTree->clear();
  ResultIndex = ZpResultsIndex::build(ResultLines);
  QTreeWidgetItem* database = nullptr;
  QList<QTreeWidgetItem*> ordered;
  for (const QString& entry : ResultIndex) {
    const QString name = ZpResultsIndex::entryName(entry);
    if (ZpResultsIndex::isDatabaseEntry(name)) {
      database = new QTreeWidgetItem(zpMainIndexTree, QStringList(name));
      ordered << database;
    } else if (database) {
      ordered << new QTreeWidgetItem(database, QStringList(name));
    }
  }
  zpMainIndexTree->expandAll();
  FitIndexColumn();
  zpMainIndexTree->blockSignals(false);
  if (ordered.size() > 1) zpMainIndexTree->setCurrentItem(ordered.at(1));
  zpMainIndexTree->setFocus();
}

// The one column is as wide as its widest node, so a scroll bar shows only when a node does
// not fit. Set here at once: a resize that the header does by itself repaints the tree once
// more, a moment after the rest of the page.
void LookUpPage::FitIndexColumn() {
  QHeaderView* header = zpMainIndexTree->header();
  const int width = qMax(static_cast<QAbstractItemView*>(zpMainIndexTree)->sizeHintForColumn(0),
                         header->sectionSizeHint(0));
  if (header->sectionSize(0) != width) {
    const QSignalBlocker block(header);
    header->resizeSection(0, width);
  }
  zpMainIndexTree->doItemsLayout();
}

void LookUpPage::zpMainIndexTreeChange(QTreeWidgetItem* node) {
  const int n = ZpResultsIndex::find(ResultIndex, node->text(0));
  zpResultsMemo->clear();
  zpResultsMemo->hide();
  if (n >= 0 && n < ResultLines.size()) {
    if (node->parent())
      zpResultsMemo->setPlainText(ZpResultsIndex::definitionText(ResultLines, n).join('\n'));
    else
      zpResultsMemo->setPlainText(ZpResultsIndex::databaseDescription(ResultLines.at(n)));
  }
  QTextCursor c = zpResultsMemo->textCursor();
  c.movePosition(QTextCursor::Start);
  zpResultsMemo->setTextCursor(c);
  zpResultsMemo->show();
}

void LookUpPage::LookUpWord() {
  const QString typed = zpLookUpComboBox->currentText();
  const QString trimmed = typed.trimmed();
  if (trimmed.isEmpty()) return;
  QStringList history;
  for (int i = 0; i < zpLookUpComboBox->count(); ++i) history << zpLookUpComboBox->itemText(i);
  if (ZpResultsIndex::addToHistory(history, typed, kHistorySize)) {
    zpLookUpComboBox->blockSignals(true);
    zpLookUpComboBox->clear();
    zpLookUpComboBox->addItems(history);
    zpLookUpComboBox->setCurrentIndex(-1);
    zpLookUpComboBox->setEditText(typed);
    zpLookUpComboBox->blockSignals(false);
  }
  zpLookUpComboBox->lineEdit()->selectAll();
  m_form->RunDictTask(QString(), ZpResultsIndex::quotedWord(trimmed), QStringLiteral("*"),
                      zpResultsMemo);
}

void LookUpPage::zpResultsMemoDblClick(const QString& selected) {
  const QString word = ZpResultsIndex::wordFromSelection(selected, kMaxWordLength);
  if (word.isEmpty()) {
    QTextCursor c = zpResultsMemo->textCursor();
    c.clearSelection();
    zpResultsMemo->setTextCursor(c);
    zpLookUpComboBox->setFocus();
    return;
  }
  zpLookUpComboBox->setEditText(word);
  // The word stays in view a moment before the focus moves; the window keeps painting.
  m_wordFocusTimer->start(wordFocusDelayMs);
}

bool LookUpPage::eventFilter(QObject* obj, QEvent* e) {
  // Keys typed while the word waits for the focus move are for the combo box: the focus
  // moves at once and the key goes there, so that a double-click and Enter look it up.
  if (obj == zpResultsMemo && e->type() == QEvent::KeyPress && m_wordFocusTimer->isActive()) {
    m_wordFocusTimer->stop();
    zpLookUpComboBox->setFocus();
    QCoreApplication::sendEvent(zpLookUpComboBox, e);
    return true;
  }
  const bool inCombo = obj == zpLookUpComboBox || obj == zpLookUpComboBox->lineEdit();
  if (inCombo && e->type() == QEvent::FocusIn) {
    // Coming back to the field (its page shown, a word taken from the memo) selects the
    // last word, so that typing replaces it; a click places the caret as usual.
    if (ZpForms::movedInside(e) && static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason)
      zpLookUpComboBox->lineEdit()->selectAll();
  }
  if (inCombo && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      LookUpWord();
      return true;
    }
    if (k->key() == Qt::Key_Down && !(k->modifiers() & Qt::AltModifier)) {
      zpLookUpComboBox->showPopup();
      return true;
    }
    const QString text = k->text();
    if (!text.isEmpty() && !(k->modifiers() & Qt::ControlModifier)) {
      const QChar c = text.at(0);
      const bool typed = c.isPrint() || c == QLatin1Char(' ');
      if (typed && !ZpResultsIndex::acceptsTypedCharacter(c)) return true;
    }
    return false;
  }
  if (obj == zpMainIndexTree) {
    if (e->type() == QEvent::FocusIn && zpMainIndexTree->topLevelItemCount() == 0) {
      QTimer::singleShot(0, this, [this] {
        if (zpMainIndexTree->hasFocus() && zpMainIndexTree->topLevelItemCount() == 0)
          zpLookUpComboBox->setFocus();
      });
    } else if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
          (k->modifiers() & Qt::ControlModifier)) {
        QTreeWidgetItem* node = zpMainIndexTree->currentItem();
        if (node && node->childCount() > 0)
          m_form->RunDictTask(QStringLiteral("SHOW INFO ") + node->text(0).toLower(), QString(),
                              QString(), zpResultsMemo);
        return true;
      }
    }
  }
  return ZpPage::eventFilter(obj, e);
}

QList<QWidget*> LookUpPage::HelpControls() const {
  return {zpLookUpComboBox, zpResultsMemo, zpMainIndexTree};
}

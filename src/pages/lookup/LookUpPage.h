#pragma once
#include <QStringList>

#include "ui/ZpPage.h"
#include "ui/ZpTaskClient.h"

class QComboBox;
class QFrame;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class ZpResultsMemo;
class ZpShape;

// The LookUp page: DICT look-ups with an index of the definitions found.
class LookUpPage : public ZpPage, public ZpTaskClient {
  Q_OBJECT
 public:
  LookUpPage(ZpHost* form, QWidget* parent);
  int HelpContext() const override { return 104; }
  QList<QWidget*> HelpControls() const override;

  void CreateResultLists();
  void ClearLookUpResults();
  // After a definition block has been read into ResultLines.
  void BuildResultsIndex();
  // A DICT task's answer: the definitions into ResultLines and the index, anything else
  // into the results memo.
  void ShowTaskResult(const ZpTaskResult& result) override;
  bool TakesDefinitions(const QObject* target) const override;
  QWidget* TaskDialogPlace(QWidget* reference) override;
  void zpMainIndexTreeChange(QTreeWidgetItem* node);
  // Enter in the combo box.
  void LookUpWord();
  void zpResultsMemoDblClick(const QString& selected);

  static constexpr int kMaxWordLength = 20;
  static constexpr int kHistorySize = 8;
  // The wait before the combo box gets the focus after a double-click.
  static int wordFocusDelayMs;

  QComboBox* zpLookUpComboBox = nullptr;
  ZpShape* lookupShape = nullptr;
  QFrame* MainIndexPanel = nullptr;
  QTreeWidget* zpMainIndexTree = nullptr;
  QFrame* ResultsPanel = nullptr;
  ZpResultsMemo* zpResultsMemo = nullptr;

  QStringList ResultLines;
  QStringList ResultIndex;

 protected:
  void BuildControls() override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void BuildCommandsMenu();
  void FitIndexColumn();

  QTimer* m_wordFocusTimer;
};

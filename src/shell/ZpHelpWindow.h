#pragma once
#include <QPointer>
#include <QTextBrowser>

#include "ui/ZpHelpContext.h"

class ZpButtonPanel;

// The help window: one topic of the help pages compiled in at ":/help/", shown as HTML.
// It closes with Escape or its "ESC = DONE" panel (there may be no title bar to close it
// with), and the window it was opened from gets the keyboard back.
class ZpHelpWindow : public QTextBrowser {
  Q_OBJECT
 public:
  // The dynamic property that carries a control's help context number.
  static constexpr const char* kContextProperty = ZpHelpContext::kProperty;

  explicit ZpHelpWindow(QWidget* owner);
  // Loads the topic and shows the window (only loads it while the modal stand-in is on);
  // false when there is no such topic.
  bool showTopic(const QString& topic);
  // The topic the last successful showTopic opened (tests).
  static QString lastTopic();

  ZpButtonPanel* DoneButtonPanel;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPointer<QWidget> m_returnTo;
};

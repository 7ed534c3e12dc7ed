#pragma once
#include <QTextBrowser>

// The help window: one topic of the help pages compiled in at ":/help/", shown as HTML.
class ZpHelpWindow : public QTextBrowser {
  Q_OBJECT
 public:
  // The dynamic property that carries a control's help context number.
  static constexpr const char* kContextProperty = "helpContext";

  explicit ZpHelpWindow(QWidget* owner);
  // Loads the topic and shows the window (only loads it while the modal stand-in is on);
  // false when there is no such topic.
  bool showTopic(const QString& topic);
  // The topic the last successful showTopic opened (tests).
  static QString lastTopic();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

#pragma once
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// Lets tests answer the program's modal forms. While it is enabled no modal form is shown:
// a question takes the next queued answer (a bool for ConfirmMessage, a QString for
// AskNoteTitle, an int for others) or, when none is queued, the Cancel answer; message boxes
// and popups are only recorded.
class ZpModalStandIn {
 public:
  static void setEnabled(bool on);
  static bool enabled();
  static void queueAnswer(const QVariant& answer);
  static bool hasAnswer();
  static QVariant takeAnswer();
  // Runs once while the next form is open, as the time a user takes to answer.
  static void whileNextAsked(std::function<void()> meanwhile);
  // Every text a form would have shown, in order.
  static void record(const QString& text);
  static QStringList recorded();
  static QString lastRecorded();
  static void clear();
};

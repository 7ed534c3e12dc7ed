#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>

#include "shell/tasks/TzpTaskDialog.h"
#include "net/dict/ZpDictExchange.h"
#include "pages/lookup/LookUpPage.h"
#include "shell/TZPMainForm.h"

namespace {

// The DICT task's answers put into the memos, the LookUp page's result lines and the
// status line of the main window.
class DialogSink : public ZpDictSink {
 public:
  DialogSink(TZPMainForm* form, QObject* target)
      : m_form(form), m_target(target), m_memo(qobject_cast<QPlainTextEdit*>(target)) {}

  void showStatus(const QString& text) override { m_form->ShowStatus(text); }

  bool targetIsResults() const override {
    return m_target && m_target->objectName().contains(QLatin1String("Results"));
  }

  void beginTextBlock(bool) override {
    m_lines.clear();
    if (!m_memo) return;
    m_memo->hide();
    m_memo->clear();
  }

  void addBlockLine(bool intoResults, const QString& line) override {
    if (intoResults)
      m_form->lookUpPage()->ResultLines << line;
    else
      m_lines << line;
  }

  void endTextBlock(bool intoResults) override {
    if (intoResults) {
      m_form->lookUpPage()->BuildResultsIndex();
      if (m_memo) m_memo->show();
      return;
    }
    if (!m_memo) return;
    // The block goes in at once: the memo is not repainted line by line.
    m_memo->setPlainText(m_lines.join(QLatin1Char('\n')));
    m_lines.clear();
    caretToStart();
    m_memo->show();
    m_memo->setFocus();
  }

  void appendTargetLine(const QString& line) override {
    if (m_memo) m_memo->appendPlainText(line);
  }

  void focusTarget() override {
    if (!m_memo) return;
    caretToStart();
    m_memo->setFocus();
  }

  void processEvents() override { QCoreApplication::processEvents(); }

 private:
  void caretToStart() {
    QTextCursor c = m_memo->textCursor();
    c.movePosition(QTextCursor::Start);
    m_memo->setTextCursor(c);
  }

  TZPMainForm* m_form;
  QPointer<QObject> m_target;
  QPointer<QPlainTextEdit> m_memo;
  QStringList m_lines;
};

}  // namespace

void TzpTaskDialog::RunDictCommand(const QString& command, const QString& word,
                                   const QString& database, QObject* target) {
  DialogSink sink(m_form, target);
  ZpDictExchange exchange(&sink, m_form->SettingValue(QStringLiteral("DictServer")));
  exchange.RunDictCommand(command, word, database);
  CloseDialog();
}

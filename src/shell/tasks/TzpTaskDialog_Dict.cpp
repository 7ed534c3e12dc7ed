// The DICT task of the wait dialog: the exchange of src/net/dict, its answers handed to the
// page that asked as text lines, its messages put on the status line.
#include <QCoreApplication>
#include <QPointer>

#include "net/dict/ZpDictExchange.h"
#include "shell/tasks/TzpTaskDialog.h"
#include "ui/ZpHost.h"
#include "ui/ZpTaskClient.h"

namespace {

class DialogSink : public ZpDictSink {
 public:
  DialogSink(ZpHost* host, QObject* target, ZpTaskClient* client)
      : m_host(host), m_target(target), m_client(client) {}

  void showStatus(const QString& text) override { m_host->ShowStatus(text); }

  bool targetIsResults() const override { return m_client && m_client->TakesDefinitions(m_target); }

  void beginTextBlock(bool) override {
    m_lines.clear();
    deliver({ZpTaskResult::TextBlockBegins});
  }

  void addBlockLine(bool, const QString& line) override { m_lines << line; }

  void endTextBlock(bool intoResults) override {
    deliver({intoResults ? ZpTaskResult::Definitions : ZpTaskResult::TextBlock, m_lines});
    m_lines.clear();
  }

  void appendTargetLine(const QString& line) override {
    deliver({ZpTaskResult::LinesAdded, {line}});
  }

  void focusTarget() override { deliver({ZpTaskResult::TargetFocused}); }

  void processEvents() override { QCoreApplication::processEvents(); }

 private:
  void deliver(const ZpTaskResult& result) {
    if (m_client) m_client->ShowTaskResult(result);
  }

  ZpHost* m_host;
  QPointer<QObject> m_target;
  ZpTaskClient* m_client;
  QStringList m_lines;
};

}  // namespace

void TzpTaskDialog::RunDictCommand(const QString& command, const QString& word,
                                   const QString& database, QObject* target) {
  // The answers are for the target memo; without one only the status line shows anything.
  DialogSink sink(m_host, target, target ? m_client : nullptr);
  ZpDictExchange exchange(&sink, m_host->SettingValue(QStringLiteral("DictServer")));
  exchange.RunDictCommand(command, word, database);
  CloseDialog();
}

#pragma once
#include <QDialog>

#include "ui/ZpTaskData.h"

class QLabel;
class QObject;
class StockQuoteSoap;
class ZpHost;
class ZpShape;
class ZpSoapTransport;
class ZpTaskClient;

// The modal "Please Wait..." dialog in which every network task runs. It starts its task
// once it is on screen, cannot be cancelled, and closes when the task has ended. A task
// reports on the host's status line and hands what it produced, as data, to the page that
// asked for it (the client).
class TzpTaskDialog : public QDialog {
  Q_OBJECT
 public:
  TzpTaskDialog(QWidget* owner, ZpHost* host, ZpTaskClient* client = nullptr);

  ZpShape* Shape1;
  QLabel* StaticText1;

  // Reads TaskRequest and runs one task.
  void RunTask();
  // Ends the modal run; every task calls it when it is done.
  void CloseDialog();
  bool closedByTask() const { return m_closed; }

  // The task bodies. The DICT task and the service tasks live in files of their own.
  void RunDictCommand(const QString& command, const QString& word, const QString& database,
                      QObject* target);
  void RunGetCurrency();
  // The conversion at the reference rates, when the settings ask for them or the service failed.
  void ConvertAtReferenceRates(const QString& amount, const ZpTaskInput& input);
  void RunStockQuote(const QString& argument, QObject* target);
  void RunGetCities(const QString& argument);
  void RunCongressMembers();
  // Helpers of the service tasks.
  void AddQuoteLine(StockQuoteSoap& binding, const QString& symbol, ZpTaskClient* client);
  void ListHouseMembers(const QString& text);
  // The open sources that stand in for the services under "auto" or by the settings.
  void AddOpenQuoteLines(const QStringList& symbols, ZpTaskClient* client);
  void ListOpenHouseMembers(const QString& stateCode);
  void HTTPRIOAfterExecute(const QString& MethodName, QByteArray& SOAPResponse);
  // The SOAP transport of the CongressMembers task; made on first use, lives with the dialog.
  ZpSoapTransport* HTTPRIO = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  // Hands one step of the output to the client, if there is one.
  void Deliver(const ZpTaskResult& result);

  ZpHost* m_host;
  ZpTaskClient* m_client;
  bool m_started = false;
  bool m_closed = false;
};

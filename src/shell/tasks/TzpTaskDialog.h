#pragma once
#include <QDialog>

class QLabel;
class QObject;
class QPlainTextEdit;
class StockQuoteSoap;
class TZPMainForm;
class ZpShape;
class ZpSoapTransport;

// The modal "Please Wait..." dialog in which every network task runs. It starts its task
// once it is on screen, cannot be cancelled, and closes when the task has ended.
class TzpTaskDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TzpTaskDialog(TZPMainForm* form);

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
  void RunStockQuote(const QString& argument, QObject* target);
  void RunGetCities(const QString& argument);
  void RunCongressMembers();
  // Helpers of the service tasks.
  void AddQuoteLine(StockQuoteSoap& binding, const QString& symbol, QPlainTextEdit* memo);
  void ListHouseMembers(const QString& text);
  void HTTPRIOAfterExecute(const QString& MethodName, QByteArray& SOAPResponse);
  // The SOAP transport of the CongressMembers task; made on first use, lives with the dialog.
  ZpSoapTransport* HTTPRIO = nullptr;

  TZPMainForm* form() const { return m_form; }

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  TZPMainForm* m_form;
  bool m_started = false;
  bool m_closed = false;
};

// The wait dialog itself: its look, the start of its task, its closing rules.
#include "shell/tasks/TzpTaskDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>

#include "common/TaskRequest.h"
#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpShape.h"
#include "ui/ZpTaskClient.h"

TzpTaskDialog::TzpTaskDialog(QWidget* owner, ZpHost* host, ZpTaskClient* client)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog), m_host(host), m_client(client) {
  setObjectName(QStringLiteral("zpTaskDialog"));
  setFixedSize(250, 125);
  ZpForms::setBackground(this, ZpColors::navy());
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSize(8);
  setFont(tahoma);
  setModal(true);

  Shape1 = new ZpShape(this, ZpColors::window(), 2);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(4, 4, 242, 117);

  StaticText1 = new QLabel(QStringLiteral("Please Wait..."), this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setGeometry(46, 46, 158, 33);
  StaticText1->setFont(ZpForms::arial(24, true));
  ZpForms::setTextColor(StaticText1, ZpColors::window());
}

void TzpTaskDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_started) return;
  m_started = true;
  // The start message: the task begins once the dialog is on screen and its loop runs.
  QMetaObject::invokeMethod(this, &TzpTaskDialog::RunTask, Qt::QueuedConnection);
}

void TzpTaskDialog::RunTask() {
  const QString command = TaskRequest.Command;
  if (command.contains(QLatin1String("GetCurrency")))
    RunGetCurrency();
  else if (command.contains(QLatin1String("StockQuote")))
    RunStockQuote(TaskRequest.Argument, TaskRequest.Target);
  else if (command.contains(QLatin1String("GetCities")))
    RunGetCities(TaskRequest.Argument);
  else if (command.contains(QLatin1String("CongressMembers")))
    RunCongressMembers();
  else
    RunDictCommand(TaskRequest.Command, TaskRequest.Argument, TaskRequest.Database,
                   TaskRequest.Target);
  QCoreApplication::processEvents();
  // The user has no way to close the dialog: it closes here whatever the task did.
  CloseDialog();
}

void TzpTaskDialog::CloseDialog() {
  if (m_closed) return;
  m_closed = true;
  done(QDialog::Accepted);
}

void TzpTaskDialog::Deliver(const ZpTaskResult& result) {
  if (m_client) m_client->ShowTaskResult(result);
}

void TzpTaskDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();  // consumed: the task cannot be cancelled
    return;
  }
  QDialog::keyPressEvent(e);
}

void TzpTaskDialog::closeEvent(QCloseEvent* e) {
  if (!m_closed) e->ignore();
}

void TzpTaskDialog::reject() {
  if (m_closed) QDialog::reject();
}

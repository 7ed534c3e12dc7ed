#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <memory>

#include "common/ZpCommandLine.h"
#include "common/ZpIdleMark.h"
#include "platform/ZpPlatform.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpFonts.h"
#include "ui/ZpPictures.h"
#include "ui/ZpScrollBarStyle.h"

namespace {
// A connection that has not said what it wants by then is closed.
constexpr int kIdleMs = 2000;
// Connections held at once; a flood of them drops the oldest, so that the server never runs
// out of file handles (the local server closes for good when it does).
constexpr size_t kMaxClients = 16;
constexpr int kMaxMessage = 64;

// Asks the running copy to show its window; true once it said it did. A copy killed a moment
// ago may still take the connection and then never answer.
bool askRunningInstance(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(500) || !ZpPlatform::InstancePeerIsOwn(socket)) return false;
  socket.write("show\n");
  socket.flush();
  QByteArray answer;
  QElapsedTimer waited;
  waited.start();
  while (!answer.contains('\n') && !waited.hasExpired(2000) &&
         socket.state() == QLocalSocket::ConnectedState) {
    socket.waitForReadyRead(int(2000 - waited.elapsed()));
    answer += socket.readAll();
  }
  answer += socket.readAll();
  return answer.startsWith("shown\n");
}

// The running copy's side: each connection may send "show\n", in as many pieces as it likes.
void serveShowRequests(QLocalServer& server, TZPMainForm& form) {
  auto clients = std::make_shared<std::deque<QLocalSocket*>>();
  QObject::connect(&server, &QLocalServer::newConnection, &form, [&server, &form, clients] {
    while (QLocalSocket* s = server.nextPendingConnection()) {
      clients->push_back(s);
      if (clients->size() > kMaxClients) {
        QLocalSocket* oldest = clients->front();
        clients->pop_front();
        oldest->abort();
      }
      QObject::connect(s, &QObject::destroyed, &form, [clients, s] {
        clients->erase(std::remove(clients->begin(), clients->end(), s), clients->end());
      });
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QTimer::singleShot(kIdleMs, s, [s] { s->abort(); });
      auto message = std::make_shared<QByteArray>();
      QObject::connect(s, &QLocalSocket::readyRead, &form, [s, &form, message] {
        *message += s->read(kMaxMessage);
        if (!message->contains('\n')) {
          if (message->size() >= kMaxMessage) s->abort();
          return;
        }
        if (message->startsWith("show\n")) {
          form.ShowAndFocus();
          s->write("shown\n");
          s->flush();
        }
        s->disconnectFromServer();
      });
    }
  });
}
}  // namespace

int main(int argc, char** argv) {
  // Answered before the application starts: no display needed, no running copy asked.
  if (const std::optional<int> answered = ZpCommandLine::AnswerHelpOrVersion(argc, argv))
    return *answered;
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the window is hidden most of the time
  ZpScrollBarStyle::install();
  ZpFonts::setUpApplicationFont();
  // Qt fills tall gradients (the scroll bars' grooves) on the global pool's threads, in
  // parts small enough for one thread to fill at once. Each thread holds a stack and a heap
  // of its own, and one left to expire would wake the hidden program half a minute after a
  // show: one thread does it, and stays.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  // No display name: Qt would append it to the caption, which must stay "zpw".
  QApplication::setApplicationName(QStringLiteral("Zorvik Pad"));
  QApplication::setOrganizationName(QStringLiteral("Brightfen"));
  // Task bars and Wayland compositors match the window to the installed desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.brightfen.ZorvikPad"));
  QApplication::setWindowIcon(ZpPictures::programIcon());

  // One copy per settings file. The copy that runs holds a lock beside its socket: a lock
  // whose process ended is taken over, and only a live holder is asked to show its window,
  // so a start right after a copy was killed never ends without a window.
  const QString name = ZpPlatform::InstanceServerName();
  // A socket name that is no path (a pipe's name) has its lock in the temporary folder.
  QLockFile running((QFileInfo(name).isAbsolute() ? name : QDir::temp().filePath(name)) +
                    QStringLiteral(".lock"));
  running.setStaleLockTime(0);
  QElapsedTimer asking;
  asking.start();
  while (!running.tryLock(0)) {
    if (askRunningInstance(name)) {
      qInfo("zorvikpad: already running; its window is shown");
      return 0;
    }
    // No lock can be made here: the answer alone tells.
    if (running.error() != QLockFile::LockFailedError) break;
    // A copy that is starting answers once its window is made.
    if (asking.hasExpired(20000)) {
      qint64 pid = 0;
      QString host, app;
      running.getLockInfo(&pid, &host, &app);
      const QString text =
          QStringLiteral("Zorvik Pad is already running (process %1) but does not answer.")
              .arg(pid);
      qWarning("zorvikpad: %s", qPrintable(text));
      QMessageBox::warning(nullptr, QStringLiteral("Zorvik Pad"), text);
      return 1;
    }
    QThread::msleep(100);
  }
  TZPMainForm form;
  // Listening once it can answer; a socket left by a copy that ended is in the way.
  QLocalServer::removeServer(name);
  QLocalServer server;
  server.setSocketOptions(QLocalServer::UserAccessOption);
  serveShowRequests(server, form);
  if (!server.listen(name))
    qWarning("zorvikpad: cannot listen on %s: %s", qPrintable(name),
             qPrintable(server.errorString()));
  // The first show is got ready once start-up has gone idle.
  ZpIdleMark::arm([&form] { form.StartWarmUp(); });
  return app.exec();
}

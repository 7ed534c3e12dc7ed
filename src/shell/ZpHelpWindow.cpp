#include "shell/ZpHelpWindow.h"

#include <QFile>
#include <QKeyEvent>
#include <QUrl>

#include "shell/ZpFormHelpers.h"
#include "shell/ZpModalStandIn.h"

namespace {
QString& lastShownTopic() {
  static QString topic;
  return topic;
}
}  // namespace

ZpHelpWindow::ZpHelpWindow(QWidget* owner) : QTextBrowser(owner) {
  setObjectName(QStringLiteral("zpHelpWindow"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("ZP Help"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setOpenLinks(true);
  setOpenExternalLinks(false);
  setSearchPaths({QStringLiteral(":/help")});
  resize(520, 440);
  connect(this, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("ZP Help")
                                   : QStringLiteral("ZP Help - ") + title);
  });
}

bool ZpHelpWindow::showTopic(const QString& topic) {
  if (topic.isEmpty() || topic.contains(QLatin1Char('/')) ||
      !QFile::exists(QStringLiteral(":/help/") + topic))
    return false;
  setSource(QUrl(QStringLiteral("qrc:/help/") + topic));
  if (toPlainText().isEmpty()) return false;
  lastShownTopic() = topic;
  if (ZpModalStandIn::enabled()) return true;
  if (!isVisible()) ZpForms::centreOn(this, nullptr);
  show();
  raise();
  activateWindow();
  return true;
}

QString ZpHelpWindow::lastTopic() {
  return lastShownTopic();
}

void ZpHelpWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(e);
}

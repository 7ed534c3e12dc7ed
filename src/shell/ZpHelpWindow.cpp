#include "shell/ZpHelpWindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QUrl>

#include "ui/ZpButtonPanel.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpModalStandIn.h"
#include "ui/ZpShape.h"

namespace {
const int kPanelStrip = 31;  // the strip below the text that holds the panel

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

  setViewportMargins(0, 0, 0, kPanelStrip);
  DoneButtonPanel =
      new ZpButtonPanel(QStringLiteral("DoneButtonPanel"), QStringLiteral("ESC = DONE"), this);
  ZpShape* shape = DoneButtonPanel->shape();
  connect(shape, &ZpShape::mousePressed, this,
          [this] { DoneButtonPanel->setOuterBevel(ZpButtonPanel::Bevel::Lowered); });
  connect(shape, &ZpShape::mouseReleased, this, [this] {
    DoneButtonPanel->setOuterBevel(ZpButtonPanel::Bevel::Raised);
    close();
  });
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
  if (QWidget* owner = parentWidget()) m_returnTo = owner->window()->focusWidget();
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
  // A read-only browser takes Home and End but not Ctrl+Home and Ctrl+End, which readers of
  // a page expect as well.
  if (e->modifiers() == Qt::ControlModifier &&
      (e->key() == Qt::Key_Home || e->key() == Qt::Key_End)) {
    verticalScrollBar()->triggerAction(e->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                : QAbstractSlider::SliderToMaximum);
    return;
  }
  QTextBrowser::keyPressEvent(e);
}

void ZpHelpWindow::closeEvent(QCloseEvent* e) {
  QTextBrowser::closeEvent(e);
  if (e->isAccepted() && parentWidget())
    ZpForms::giveBackFocus(parentWidget()->window(), m_returnTo);
}

void ZpHelpWindow::resizeEvent(QResizeEvent* e) {
  QTextBrowser::resizeEvent(e);
  // The panel sits in the strip below the text, centred; 78 x 23 as on the main window.
  const QRect strip(0, height() - kPanelStrip, width(), kPanelStrip);
  DoneButtonPanel->setGeometry(strip.center().x() - 39, strip.top() + 4, 78, 23);
}

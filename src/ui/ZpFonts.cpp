#include "ui/ZpFonts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <algorithm>

#include "common/ZpScripts.h"

namespace {
bool g_shaping = false;
class ShapingWatch;
QPointer<ShapingWatch> g_watch;

// Reads the texts of each widget as it is painted, and of each text document it has seen
// painted as the document changes, until one needs the shaper.
class ShapingWatch : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
      if (shows(static_cast<QWidget*>(o))) shapeFromNowOn();
    } else if (e->type() == QEvent::InputMethod) {
      const auto* im = static_cast<const QInputMethodEvent*>(e);
      if (need(im->preeditString()) || need(im->commitString())) shapeFromNowOn();
    }
    return false;
  }

 private:
  static bool need(const QString& text) { return ZpScripts::needShaping(text); }

  bool shows(QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return need(edit->text());
    if (const auto* label = qobject_cast<const QLabel*>(w)) return need(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return need(button->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return need(combo->currentText());
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) return need(box->title());
    if (const auto* menu = qobject_cast<const QMenu*>(w)) {
      const QList<QAction*> actions = menu->actions();
      return std::any_of(actions.begin(), actions.end(),
                         [](const QAction* a) { return need(a->text()); });
    }
    // The scrolling widgets paint their viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    if (!area || area->viewport() != w) return false;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(area)) return watch(plain->document());
    if (auto* rich = qobject_cast<QTextEdit*>(area)) return watch(rich->document());
    // A header shows the program's own column names, not the rows of its model.
    if (qobject_cast<const QHeaderView*>(area)) return false;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(area)) return rowsShown(view);
    return false;
  }

  // A document is read whole when first seen painted, and then each piece put into it.
  bool watch(QTextDocument* doc) {
    if (m_watched.contains(doc)) return false;
    m_watched.append(doc);
    connect(doc, &QObject::destroyed, this, [this, doc] { m_watched.removeAll(doc); });
    connect(doc, &QTextDocument::contentsChange, this, [this, doc](int at, int, int added) {
      if (added > 0 && holds(doc, at, at + added)) shapeFromNowOn();
    });
    return holds(doc, 0, doc->characterCount());
  }

  static bool holds(const QTextDocument* doc, int from, int to) {
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next())
      if (need(b.text())) return true;
    return false;
  }

  // The rows a list or tree shows, every column.
  static bool rowsShown(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model) return false;
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const int bottom = view->viewport()->height();
    QModelIndex row = view->indexAt(QPoint(1, 1));
    if (!row.isValid()) row = model->index(0, 0, view->rootIndex());
    for (int n = 0; row.isValid() && n < 500 && view->visualRect(row).top() < bottom; ++n) {
      for (int c = 0, columns = model->columnCount(row.parent()); c < columns; ++c)
        if (need(row.siblingAtColumn(c).data().toString())) return true;
      row = tree ? tree->indexBelow(row) : row.siblingAtRow(row.row() + 1);
    }
    return false;
  }

  void shapeFromNowOn() {
    if (g_shaping) return;
    g_shaping = true;
    qApp->removeEventFilter(this);
    deleteLater();
    // Not in the middle of a paint: every widget is laid out and painted again.
    QMetaObject::invokeMethod(
        qApp,
        [] {
          QFont f = QApplication::font();
          f.setStyleStrategy(QFont::PreferDefault);
          QApplication::setFont(f);
        },
        Qt::QueuedConnection);
  }

  QList<const QTextDocument*> m_watched;
};
}  // namespace

namespace ZpFonts {

void setUpApplicationFont() {
  QFont f = QApplication::font();
  f.setStyleStrategy(QFont::PreferNoShaping);
#ifndef Q_OS_WIN
  // Drawn as FreeType draws them unhinted: light hinting, the desktops' default, moves only
  // the rows of a glyph by a fraction of a pixel, and FreeType's hinter keeps an analysis of
  // each font face it hints (with a shaper face of its own), about 250 kB for the program's
  // fonts. Under Windows the system's renderer keeps hinting.
  f.setHintingPreference(QFont::PreferNoHinting);
#endif
  QApplication::setFont(f);
  g_shaping = false;
  delete g_watch;
  g_watch = new ShapingWatch(qApp);
  qApp->installEventFilter(g_watch);
}

bool shaping() {
  return g_shaping;
}

}  // namespace ZpFonts

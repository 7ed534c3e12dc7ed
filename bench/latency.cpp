// Key to last paint for three everyday steps of the real main window, each beside the same
// step in a plain Qt window of the same size built from stock widgets, measured in the same
// run, alternating:
//   page switch        Alt+N to the Notes page and Alt+L back to LookUp; the plain window
//                      switches a QStackedWidget between a list with a text field and a tree
//                      with a text field
//   calendar month     Page Down and Page Up on the dates grid; the plain window's is a
//                      QCalendarWidget
//   notes list         Down and Up in the list of titles, each showing its note; the plain
//                      window's list shows texts held in memory in a QPlainTextEdit
// A plain window that only repaints itself on a key is printed as the floor. The data folder
// holds reminders and notes files at their capacity (56,000 bytes). Runs on the offscreen
// platform or under an X server (QT_QPA_PLATFORM=xcb); bench/latency.sh runs both.
//
//   zp_bench_latency [RUNS]
//
// Prints, for each step, the median time from the key to the last paint [least-greatest], the
// plain window's, their ratio, and the median number of repaints each took. With
// ZP_BENCH_PAINT_LOG set it
// also prints the repaints of each key of ours: when, what area, which widgets.
#include <QCalendarWidget>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "ZpPaintClock.h"
#include "common/ZpDates.h"
#include "platform/ZpSettingsDefaults.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpModalStandIn.h"

namespace {

// The floor: a window that repaints itself whole, with a line of text, on each key.
class PlainWindow : public QWidget {
 public:
  PlainWindow() { setFixedSize(617, 312); }

 protected:
  void keyPressEvent(QKeyEvent*) override {
    ++m_keys;
    update();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Key %1").arg(m_keys));
  }

 private:
  int m_keys = 0;
};

// The same steps with stock widgets: Alt+N / Alt+L switch the pages, and the list, the
// calendar and the tree take their own keys.
class StockWindow : public QWidget {
 public:
  StockWindow() {
    setFixedSize(617, 312);
    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(45, 9, 564, 268);
    auto* lookUp = new QWidget;
    auto* tree = new QTreeWidget(lookUp);
    tree->setGeometry(5, 3, 110, 232);
    tree->setHeaderHidden(true);
    for (int d = 0; d < 2; ++d) {
      auto* db = new QTreeWidgetItem(tree, {QStringLiteral("DATABASE%1").arg(d)});
      for (int i = 0; i < 4; ++i) new QTreeWidgetItem(db, {QStringLiteral("Entry%1").arg(i)});
    }
    tree->expandAll();
    auto* results = new QPlainTextEdit(lookUp);
    results->setGeometry(145, 3, 413, 259);
    results->setPlainText(QStringLiteral("A definition, some lines long.\n").repeated(20));
    m_pages->addWidget(lookUp);
    auto* notes = new QWidget;
    list = new QListWidget(notes);
    list->setGeometry(5, 5, 255, 232);
    memo = new QPlainTextEdit(notes);
    memo->setGeometry(275, 6, 281, 229);
    for (int i = 0; i < 60; ++i) {
      list->addItem(QStringLiteral("Note %1").arg(i));
      m_texts << QStringLiteral("Line of note %1, with a few words\n").arg(i).repeated(6);
    }
    QObject::connect(list, &QListWidget::currentRowChanged, memo,
                     [this](int row) { memo->setPlainText(m_texts.value(row)); });
    list->setCurrentRow(0);
    m_pages->addWidget(notes);
    auto* calendarPage = new QWidget;
    calendar = new QCalendarWidget(calendarPage);
    calendar->setGeometry(5, 5, 300, 233);
    m_pages->addWidget(calendarPage);
  }
  void showPage(int i) { m_pages->setCurrentIndex(i); }
  QListWidget* list;
  QPlainTextEdit* memo;
  QCalendarWidget* calendar;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->modifiers() & Qt::AltModifier) showPage(e->key() == Qt::Key_N ? 1 : 0);
  }

 private:
  QStackedWidget* m_pages;
  QStringList m_texts;
};

QByteArray fullFile(const std::function<QByteArray(int)>& record) {
  QByteArray out;
  for (int i = 0; out.size() < 56000 - 200; ++i) out += record(i);
  return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

struct Timing {
  QList<double> ms;
  QList<int> paints;
};

double median(QList<double> v) {
  std::sort(v.begin(), v.end());
  return v.isEmpty() ? 0 : (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
}

int median(QList<int> v) {
  std::sort(v.begin(), v.end());
  return v.isEmpty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  ZpPaintClock::prepare(home.path());
  ZpPaintClock app(argc, argv);
  const int runs = app.arguments().size() > 1 ? app.arguments()[1].toInt() : 20;
  const QString data = home.path() + "/data/Zorvik Pad";
  QDir().mkpath(data);
  const QDate today = QDate::currentDate();
  writeFile(data + "/REMINDERS.FXF", fullFile([&](int i) {
              return "[" + ZpDates::dateKey(today.addDays(i - 200)).toLatin1() +
                     "]\r\n00=Reminder of the day\r\n01=and a second line of it\r\n";
            }));
  writeFile(
      data + "/NOTES.FXF", fullFile([](int i) {
        QByteArray r = "[Note " + QByteArray::number(i) + "]\r\n";
        for (int l = 0; l < 6; ++l)
          r +=
              QString::asprintf("%2.2d=Line %d of the note, with a few words\r\n", l, l).toLatin1();
        return r;
      }));
  ZpModalStandIn::setEnabled(true);
  ZpSettingsDefaults::fillKey(data);

  TZPMainForm form(TZPMainForm::Options{{}, false});
  PlainWindow plain;
  StockWindow stock;
  form.move(0, 0);
  stock.move(640, 0);
  plain.move(640, 340);
  plain.show();
  stock.show();
  form.show();
  form.activateWindow();
  ZpPaintClock::settle(300);

  // One key to a window's focused widget (or to a given one), timed to its last paint.
  auto press = [&](QWidget* window, QWidget* target, int key, Qt::KeyboardModifiers mods,
                   Timing* into) {
    app.window = window;
    if (!target) target = window->focusWidget() ? window->focusWidget() : window;
    const int before = app.paints;
    app.lastPaintEndNs = 0;
    app.log.clear();
    app.logging = qEnvironmentVariableIsSet("ZP_BENCH_PAINT_LOG");
    app.clock.start();
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(target, &e);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(target, &up);
    ZpPaintClock::settle(40);
    if (app.logging && window == &form)
      QTextStream(stdout) << "key " << QKeySequence(key | mods).toString() << ": "
                          << app.log.join(QStringLiteral(" | ")) << "\n";
    if (into) {
      into->ms << app.lastPaintEndNs / 1e6;
      into->paints << app.paints - before;
    }
  };
  struct Step {
    const char* name;
    Timing ours, stock;
  };
  Step floor{"plain window repainting itself", {}, {}};
  Step pageSwitch{"page switch (Alt+N, Alt+L)", {}, {}};
  Step monthStep{"calendar month step (Page Down/Up)", {}, {}};
  Step notesStep{"notes list step (Down/Up)", {}, {}};
  // Each key of ours, then the same on the plain window, then the floor.
  auto pair = [&](Step& step, int key, Qt::KeyboardModifiers mods, QWidget* stockTarget) {
    press(&form, nullptr, key, mods, &step.ours);
    press(&stock, stockTarget, key, mods, &step.stock);
    press(&plain, &plain, Qt::Key_Down, Qt::NoModifier, &floor.stock);
  };
  for (int i = 0; i < runs; ++i) {
    pair(pageSwitch, Qt::Key_N, Qt::AltModifier, &stock);
    pair(pageSwitch, Qt::Key_L, Qt::AltModifier, &stock);
  }
  press(&form, nullptr, Qt::Key_A, Qt::AltModifier, nullptr);
  stock.showPage(2);
  QWidget* calendarView = stock.calendar->findChild<QAbstractItemView*>();
  for (int i = 0; i < runs; ++i) {
    pair(monthStep, Qt::Key_PageDown, Qt::NoModifier, calendarView);
    pair(monthStep, Qt::Key_PageUp, Qt::NoModifier, calendarView);
  }
  press(&form, nullptr, Qt::Key_N, Qt::AltModifier, nullptr);
  stock.showPage(1);
  for (int i = 0; i < runs; ++i) {
    pair(notesStep, Qt::Key_Down, Qt::NoModifier, stock.list);
    pair(notesStep, Qt::Key_Up, Qt::NoModifier, stock.list);
  }

  QTextStream out(stdout);
  auto ms = [](const Timing& t) {
    if (t.ms.isEmpty()) return QStringLiteral("-");
    const auto [least, most] = std::minmax_element(t.ms.cbegin(), t.ms.cend());
    return QString::number(median(t.ms), 'f', 3) + " ms [" + QString::number(*least, 'f', 3) + "-" +
           QString::number(*most, 'f', 3) + "]";
  };
  out << "key to last paint, median of " << runs * 2 << " keys each ("
      << QGuiApplication::platformName() << ")\n";
  out << "  " << QString::fromLatin1(floor.name).leftJustified(36) << ms(floor.stock) << "\n";
  for (const Step* step : {&pageSwitch, &monthStep, &notesStep}) {
    const double ours = median(step->ours.ms), theirs = median(step->stock.ms);
    out << "  " << QString::fromLatin1(step->name).leftJustified(36) << ms(step->ours) << " ("
        << median(step->ours.paints) << " repaints)   plain Qt window " << ms(step->stock) << " ("
        << median(step->stock.paints) << ")   "
        << QString::number(theirs > 0 ? ours / theirs : 0, 'f', 2) << "x\n";
  }
  return 0;
}

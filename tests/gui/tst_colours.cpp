#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "pages/calendar/CalendarPage.h"
#include "pages/elephants/ElephantsPage.h"
#include "pages/mathmoney/CalcKey.h"
#include "shell/TZPMainForm.h"
#include "shell/TzpRestoreForm.h"
#include "shell/ZpTrayMenu.h"
#include "ui/TbfInputDialog.h"
#include "ui/TbfMessageDialog.h"
#include "ui/TzpPopUpForm.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"

namespace {
// A dark desktop palette, as a dark Fusion or KDE colour scheme gives it.
QPalette darkPalette() {
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  QPalette p(text, window, QColor(80, 80, 80), QColor(25, 25, 25), QColor(40, 40, 40), text,
             Qt::white, base, window);
  p.setColor(QPalette::ToolTipBase, QColor(40, 40, 40));
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

// The colour a widget's text is drawn on: its own fill, or that of the nearest parent that
// fills its background.
QColor backgroundOf(const QWidget* w, QPalette::ColorGroup group) {
  for (; w; w = w->parentWidget()) {
    if (!w->autoFillBackground()) continue;
    const QColor c = w->palette().color(group, w->backgroundRole());
    if (c.alpha() == 255) return c;
  }
  return QColor();
}

struct Pair {
  QString what;
  QColor text, background;
};

// Every text colour of a window and its controls against what it is drawn on, in the
// colours of an enabled control of an active or an inactive window (the pages not shown
// are disabled until they are).
QList<Pair> textPairs(QWidget* root, QPalette::ColorGroup group) {
  QList<Pair> pairs;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    // Lies behind the dialog's panel and is never seen.
    if (w->objectName() == QLatin1String("HiddenEdit")) continue;
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    QPalette pal = w->palette();
    pal.setCurrentColorGroup(group);
    if (auto* panel = qobject_cast<ZpButtonPanel*>(w)) {
      pairs.append(
          {name + QStringLiteral(" caption"), panel->captionColor(), backgroundOf(w, group)});
    } else if (auto* key = qobject_cast<CalcKey*>(w)) {
      pairs.append({name + QStringLiteral(" label"), key->captionColor(), key->panelColor()});
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->pixmap().isNull() && qobject_cast<QWidget*>(w->parent()) &&
          !qobject_cast<CalcKey*>(w->parent()))
        pairs.append({name, pal.color(w->foregroundRole()), backgroundOf(w, group)});
    } else if (qobject_cast<QGroupBox*>(w)) {
      pairs.append({name + QStringLiteral(" caption"), pal.color(QPalette::WindowText),
                    backgroundOf(w, group)});
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      const QColor base = pal.color(QPalette::Base);
      const bool filled = area->viewport()->autoFillBackground() && base.alpha() == 255;
      pairs.append({name, pal.color(QPalette::Text), filled ? base : backgroundOf(w, group)});
      pairs.append({name + QStringLiteral(" selection"), pal.color(QPalette::HighlightedText),
                    pal.color(QPalette::Highlight)});
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (combo->isEditable())
        pairs.append({name, pal.color(QPalette::Text), pal.color(QPalette::Base)});
      else
        pairs.append({name, pal.color(QPalette::ButtonText), pal.color(QPalette::Button)});
    } else if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parent())) {
      pairs.append({name, pal.color(QPalette::Text), pal.color(QPalette::Base)});
    }
  }
  return pairs;
}

// The colour of a picture's text: the pixel that stands out most from its corner.
QColor mostContrasting(const QImage& image, const QColor& background) {
  QColor best = background;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (ZpColors::contrast(c, background) > ZpColors::contrast(best, background)) best = c;
    }
  return best;
}

// Named colours that stay as they are although they fall below 4.5:1 on their light
// backgrounds, and why.
QString knownException(const Pair& p) {
  if (p.text == ZpColors::silver())
    return QStringLiteral("silver days of the neighbour months, named so that they recede");
  if (p.text == ZpColors::red())
    return QStringLiteral(
        "the named red of today's date, the status flash and the link under "
        "the mouse; today's date is bold and framed by its cell");
  if (p.text == ZpColors::grey())
    return QStringLiteral(
        "grey caption of a button panel in its disabled look (an inactive "
        "control)");
  if (p.background == ZpColors::grey())
    return QStringLiteral("the tray menu's banner, info-background text on named grey");
  return QString();
}
}  // namespace

class TestColours : public QObject {
  Q_OBJECT
 private slots:
  void everyTextKeepsItsContrast_data();
  void everyTextKeepsItsContrast();
  void listBoxesTakeTheWindowColour();
  void aDarkPaletteWhileRunningGivesWayToo();
};

void TestColours::everyTextKeepsItsContrast_data() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("default palette") << false;
  QTest::newRow("dark palette") << true;
}

void TestColours::everyTextKeepsItsContrast() {
  QFETCH(bool, dark);
  const QPalette saved = QGuiApplication::palette();
  if (dark) QApplication::setPalette(darkPalette());
  ZpTestEnv env;
  ZpClock::setNow(QDateTime(QDate(2009, 2, 10), QTime(10, 0)));
  ZpTestFiles::writeAll(env.dataFile(QStringLiteral("REMINDERS.FXF")),
                        "[02/11/2009]\r\n00=Vet at 10\r\n");
  {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    QVERIFY(!ZpColors::isDark(QGuiApplication::palette()));
    form.BuildPages();
    form.show();  // the title is painted when the window is first shown
    CalendarPage* cal = form.calendarPage();
    form.elephantsPage()->show();  // its texts are made when first shown

    QStringList failures, exceptions;
    auto check = [&](const Pair& p, const QString& state) {
      QVERIFY2(p.text.isValid() && p.background.isValid(), qPrintable(p.what));
      const double ratio = ZpColors::contrast(p.text, p.background);
      if (ratio >= 4.5) return;
      const QString reason = knownException(p);
      if (reason.isEmpty()) {
        failures << QStringLiteral("%1 (%2): %3 on %4, %5:1")
                        .arg(p.what, state, p.text.name(), p.background.name())
                        .arg(ratio, 0, 'f', 2);
      } else {
        const QString line = QStringLiteral("%1 on %2, %3:1: %4")
                                 .arg(p.text.name(), p.background.name())
                                 .arg(ratio, 0, 'f', 2)
                                 .arg(reason);
        if (!exceptions.contains(line)) exceptions << line;
      }
    };

    for (bool active : {true, false}) {
      form.SetActiveColours(active);
      const QString state = active ? QStringLiteral("active") : QStringLiteral("inactive");
      const QColor bg = form.CurrentBackground();
      QCOMPARE(bg, active ? ZpColors::infoBackground() : ZpColors::buttonFace());
      const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
      for (const Pair& p : textPairs(&form, group)) check(p, state);
      // The month grid's painted numbers, with the grid enabled and disabled (while a
      // reminder is edited, today turns maroon).
      for (bool enabled : {true, false}) {
        cal->zpDatesGrid->setEnabled(enabled);
        for (int r = 0; r < 6; ++r)
          for (int c = 0; c < 7; ++c)
            check({QStringLiteral("date %1").arg(cal->zpDatesGrid->cell(c, r)),
                   cal->CellTextColor(cal->zpDatesGrid, c, r), bg},
                  state);
        cal->zpDatesGrid->setEnabled(true);
      }
      for (int c = 0; c < 7; ++c)
        check({QStringLiteral("day name"), cal->CellTextColor(cal->zpDaysGrid, c, 0), bg}, state);
      // The status line before and after a flash, and the link under the mouse.
      check({QStringLiteral("status line"), form.StatusColor(), bg}, state);
      check({QStringLiteral("status line after a flash"), ZpColors::windowText(), bg}, state);
      check({QStringLiteral("status flash"), ZpColors::red(), bg}, state);
      check({QStringLiteral("charity link under the mouse"), ZpColors::red(), bg}, state);
    }

    // The painted title keeps the info background in both states.
    const QImage title = form.PaintTitleImage().toImage();
    const QColor titleBg = title.pixelColor(27, 2);
    check({QStringLiteral("painted title"), mostContrasting(title, titleBg), titleBg}, "");

    // The tray menu: items, the selected item and the banner.
    const QPalette menu = form.ZPPopupMenu->palette();
    check({QStringLiteral("tray menu item"), menu.color(QPalette::WindowText),
           menu.color(QPalette::Window)},
          "");
    check({QStringLiteral("tray menu selected item"), menu.color(QPalette::HighlightedText),
           menu.color(QPalette::Highlight)},
          "");
    check({QStringLiteral("tray menu banner"), ZpColors::infoBackground(), ZpColors::grey()}, "");

    // The small forms.
    TbfMessageDialog message(&form);
    TbfInputDialog input(&form);
    TzpPopUpForm popup(&form);
    TzpRestoreForm restore(&form);
    for (QWidget* w : {static_cast<QWidget*>(&message), static_cast<QWidget*>(&input),
                       static_cast<QWidget*>(&popup), static_cast<QWidget*>(&restore)})
      for (const Pair& p : textPairs(w, QPalette::Active)) check(p, w->objectName());

    for (const QString& e : std::as_const(exceptions)) qInfo("known exception: %s", qPrintable(e));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
  }
  ZpClock::setNow(QDateTime());
  QApplication::setPalette(saved);
}

void TestColours::listBoxesTakeTheWindowColour() {
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.BuildPages();
  for (bool active : {true, false, true}) {
    form.SetActiveColours(active);
    for (const char* name :
         {"zpNotesListBox", "zpInvestmentsListBox", "zpContactsListBox", "zpPhoneNumbersListBox"}) {
      auto* list = form.findChild<QAbstractItemView*>(QLatin1String(name));
      QVERIFY(list);
      const QImage shown = list->viewport()->grab().toImage();
      QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() - 3), form.CurrentBackground());
    }
  }
}

void TestColours::aDarkPaletteWhileRunningGivesWayToo() {
  const QPalette saved = QGuiApplication::palette();
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.SetActiveColours(true);
  // The desktop switches to a dark colour scheme.
  QApplication::setPalette(darkPalette());
  QApplication::processEvents();
  QVERIFY(!ZpColors::isDark(QGuiApplication::palette()));
  QCOMPARE(form.CurrentBackground(), ZpColors::classicPalette().color(QPalette::ToolTipBase));
  QVERIFY(ZpColors::contrast(form.StatusColor(), form.CurrentBackground()) >= 4.5);
  QApplication::setPalette(saved);
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"

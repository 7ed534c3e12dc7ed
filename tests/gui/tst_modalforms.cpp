#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "pages/calendar/CalendarPage.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/notes/NotesPage.h"
#include "shell/TZPMainForm.h"
#include "shell/ZpHelpWindow.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpShape.h"

namespace {
// A key press as a user makes it: to the window that has the keyboard, not to a widget.
void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWindow* w = QGuiApplication::focusWindow();
  QVERIFY2(w, "no window has the keyboard");
  QTest::keyClick(w, Qt::Key(key), mods);
}

void type(const QString& text) {
  for (QChar c : text) {
    QWindow* w = QGuiApplication::focusWindow();
    QVERIFY(w);
    QTest::keyClick(w, c.toLatin1());
  }
}

// While the form that the next command opens is up, runs `answer` on it (once it has the
// keyboard): the forms run their own loops, so the answer comes from a timer. With a name,
// only the form of that name is answered.
class FormAnswer : public QObject {
 public:
  explicit FormAnswer(std::function<void(QWidget*)> answer, const QString& name = QString())
      : m_answer(std::move(answer)), m_name(name) {
    startTimer(10);
    m_clock.start();
  }
  bool answered = false;

 protected:
  void timerEvent(QTimerEvent* e) override {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) form = qobject_cast<ZpHelpWindow*>(QApplication::activeWindow());
    if (m_clock.hasExpired(5000)) {
      // A form that never got the keyboard: close it, so that the test fails, not hangs.
      killTimer(e->timerId());
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
      return;
    }
    if (!form || QApplication::activeWindow() != form) return;
    if (!m_name.isEmpty() && form->objectName() != m_name) return;
    killTimer(e->timerId());
    answered = true;
    m_answer(form);
  }

 private:
  std::function<void(QWidget*)> m_answer;
  QString m_name;
  QElapsedTimer m_clock;
};

QWidget* focused() {
  return QApplication::focusWidget();
}
}  // namespace

// The small forms over the main window: when one closes, the main window has the keyboard
// again with the focus on the control the command names; while one is up, the tray icon
// still answers.
class TestModalForms : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void focusComesBackAfterTheForm_data();
  void focusComesBackAfterTheForm();
  void trayIconAnswersWhileAFormIsUp();

 private:
  void start();
  std::unique_ptr<ZpTestEnv> m_env;
  std::unique_ptr<TZPMainForm> m_form;
};

void TestModalForms::init() {
  m_env = std::make_unique<ZpTestEnv>();
  ZpModalStandIn::setEnabled(false);
}

void TestModalForms::cleanup() {
  m_form.reset();
  m_env.reset();
}

void TestModalForms::start() {
  const QString today = ZpDates::dateKey(ZpClock::today());
  ZpTestFiles::writeAll(m_env->dataFile(QStringLiteral("REMINDERS.FXF")),
                        "[" + today.toLatin1() + "]\r\n00=Dentist\r\n");
  ZpTestFiles::writeAll(m_env->dataFile(QStringLiteral("NOTES.FXF")), "[Apple]\r\n00=red\r\n");
  m_form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  m_form->ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestModalForms::focusComesBackAfterTheForm_data() {
  QTest::addColumn<QString>("form");
  for (const char* form :
       {"delete reminder", "delete note", "note title", "title cancelled", "replace note",
        "error box", "reminder popup", "update popup", "help", "help panel"})
    QTest::newRow(form) << form;
}

void TestModalForms::focusComesBackAfterTheForm() {
  QFETCH(QString, form);
  start();
  CalendarPage* calendar = m_form->calendarPage();
  NotesPage* notes = m_form->notesPage();
  QWidget* lookUp = m_form->lookUpPage()->zpLookUpComboBox;
  auto answerWith = [](int key) { return [key](QWidget*) { press(key); }; };
  std::unique_ptr<FormAnswer> answer;
  QWidget* expected = nullptr;

  if (form == "delete reminder") {
    press(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(focused(), calendar->zpDatesGrid);
    answer = std::make_unique<FormAnswer>(answerWith(Qt::Key_Escape));
    press(Qt::Key_Delete);
    expected = calendar->zpDatesGrid;
  } else if (form == "delete note") {
    press(Qt::Key_N, Qt::AltModifier);
    answer = std::make_unique<FormAnswer>(answerWith(Qt::Key_Return));
    press(Qt::Key_Delete);
    QCOMPARE(notes->zpNotesListBox->count(), 0);
    expected = notes->zpNotesListBox;
  } else if (form == "note title" || form == "title cancelled" || form == "replace note") {
    press(Qt::Key_N, Qt::AltModifier);
    press(Qt::Key_Insert);
    QVERIFY(m_form->IsEditing());
    type(QStringLiteral("pips"));
    const bool cancel = form == "title cancelled";
    const QString title = form == "replace note" ? QStringLiteral("Apple") : QStringLiteral("Pear");
    answer = std::make_unique<FormAnswer>(
        [cancel, title](QWidget*) {
          if (cancel) {
            press(Qt::Key_Escape);
            return;
          }
          type(title);
          press(Qt::Key_Return);
        },
        QStringLiteral("bfInputDialog"));
    std::unique_ptr<FormAnswer> replace;
    if (form == "replace note")
      replace = std::make_unique<FormAnswer>(answerWith(Qt::Key_Escape),
                                             QStringLiteral("bfMessageDialog"));
    press(Qt::Key_Return, Qt::ControlModifier);
    if (replace) QTRY_VERIFY(replace->answered);
    // Saved: the list has the focus; refused or cancelled: the memo, still in editing.
    QCOMPARE(m_form->IsEditing(), form != "note title");
    expected = m_form->IsEditing() ? static_cast<QWidget*>(notes->zpNotesMemo)
                                   : static_cast<QWidget*>(notes->zpNotesListBox);
  } else if (form == "error box") {
    QCOMPARE(focused(), lookUp);
    answer = std::make_unique<FormAnswer>(answerWith(Qt::Key_Return));
    m_form->ShowErrorMessage(QStringLiteral("'x' is not a valid floating point value"));
    expected = lookUp;
  } else if (form == "reminder popup") {
    answer = std::make_unique<FormAnswer>(answerWith(Qt::Key_Escape));
    calendar->ShowDayReminders(ZpClock::now());
    expected = lookUp;
  } else if (form == "update popup") {
    answer = std::make_unique<FormAnswer>(answerWith(Qt::Key_Escape));
    m_form->ShowUpdatePopup(QStringLiteral("Zorvik Pad v. 9.9"), QStringLiteral("New."));
    expected = lookUp;
  } else if (form == "help" || form == "help panel") {
    // Where no title bar is drawn the window's own panel closes it.
    auto closeByPanel = [](QWidget* w) {
      ZpButtonPanel* done = static_cast<ZpHelpWindow*>(w)->DoneButtonPanel;
      QVERIFY(done->isVisible());
      QVERIFY(w->rect().contains(done->geometry()));
      QTest::mouseClick(done->shape(), Qt::LeftButton);
    };
    answer = form == "help" ? std::make_unique<FormAnswer>(answerWith(Qt::Key_Escape))
                            : std::make_unique<FormAnswer>(closeByPanel);
    press(Qt::Key_F1);
    QTRY_VERIFY(answer->answered);
    QTRY_VERIFY(!m_form->findChild<ZpHelpWindow*>()->isVisible());
    expected = lookUp;
  }
  QVERIFY(answer->answered);
  QTRY_COMPARE(QGuiApplication::focusWindow(), m_form->windowHandle());
  QCOMPARE(focused(), expected);

  // The next key reaches that control.
  if (expected == notes->zpNotesListBox) {
    press(Qt::Key_Insert);
    QVERIFY(m_form->IsEditing());
  } else if (expected == calendar->zpDatesGrid) {
    press(Qt::Key_Right);
    QCOMPARE(calendar->SelectedDate(), ZpClock::today().addDays(1));
  } else if (expected == notes->zpNotesMemo) {
    type(QStringLiteral("x"));
    QVERIFY(notes->zpNotesMemo->toPlainText().contains(QLatin1Char('x')));
  } else {
    press(Qt::Key_N, Qt::AltModifier);
    QCOMPARE(m_form->CurrentPage(), notes);
  }
}

// A top-level window of the program's own, like the tray icon's, still takes clicks while a
// form blocks the main window; a press of the icon brings the window and its form forward.
void TestModalForms::trayIconAnswersWhileAFormIsUp() {
  start();
  QPushButton icon(QStringLiteral("icon"));
  icon.setGeometry(0, 0, 24, 24);
  icon.show();
  QVERIFY(QTest::qWaitForWindowExposed(&icon));
  int clicks = 0;
  connect(&icon, &QPushButton::clicked, [&clicks] { ++clicks; });
  m_form->hide();

  bool iconActive = false, windowShown = false, formInFront = false;
  FormAnswer answer([&](QWidget* form) {
    // Through the window system, as the press of a user, which a blocked window never gets.
    QTest::mouseClick(icon.windowHandle(), Qt::LeftButton, {}, QPoint(12, 12));
    icon.activateWindow();
    iconActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == &icon; });
    m_form->TrayIconActivated(QSystemTrayIcon::Context);
    windowShown = m_form->isVisible();
    formInFront = QTest::qWaitFor([&] { return QApplication::activeWindow() == form; });
    form->close();
  });
  m_form->calendarPage()->ShowDayReminders(ZpClock::now());
  QVERIFY(answer.answered);
  QCOMPARE(clicks, 1);
  QVERIFY(iconActive);
  QVERIFY(windowShown);
  QVERIFY(formInFront);
  QTRY_COMPARE(QGuiApplication::focusWindow(), m_form->windowHandle());
}

QTEST_MAIN(TestModalForms)
#include "tst_modalforms.moc"

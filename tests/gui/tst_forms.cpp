#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

#include "ZpTestEnv.h"
#include "shell/TZPMainForm.h"
#include "ui/TbfInputDialog.h"
#include "ui/TbfMessageDialog.h"
#include "ui/TzpPopUpForm.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpShape.h"

// The small modal forms, driven with real keys and mouse clicks (opened without blocking).
class TestForms : public QObject {
  Q_OBJECT
 private slots:
  void messageDialogKeys_data();
  void messageDialogKeys();
  void messageDialogShowsTheTextOnLines();
  void messageDialogIsCentredOnItsHiddenOwner();
  void messageShowsWhole_data();
  void messageShowsWhole();
  void inputDialogKeys_data();
  void inputDialogKeys();
  void inputDialogTitleRules();
  void inputDialogRemovesBracketsFromPastedText();
  void askNoteTitleTrimsAndCleans_data();
  void askNoteTitleTrimsAndCleans();
  void popupCloses_data();
  void popupCloses();
};

void TestForms::messageDialogKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("result");
  QTest::newRow("Enter") << int(Qt::Key_Return) << int(TbfMessageDialog::OK);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(TbfMessageDialog::OK);
  QTest::newRow("Escape") << int(Qt::Key_Escape) << int(TbfMessageDialog::Cancel);
}

void TestForms::messageDialogKeys() {
  QFETCH(int, key);
  QFETCH(int, result);
  TbfMessageDialog dialog(nullptr);
  dialog.open();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTRY_VERIFY(dialog.HiddenEdit->hasFocus());
  QTest::keyClick(dialog.HiddenEdit, Qt::Key(key));
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), result);
}

void TestForms::messageDialogShowsTheTextOnLines() {
  TbfMessageDialog dialog(nullptr);
  dialog.setMessage(QStringLiteral("Are you sure you want\r\nto delete this note?"));
  QCOMPARE(dialog.MessageMemo->document()->blockCount(), 2);
  QCOMPARE(dialog.size(), QSize(243, 120));
  dialog.open();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTest::mouseClick(dialog.CANCELButton, Qt::LeftButton);
  QCOMPARE(dialog.result(), int(TbfMessageDialog::Cancel));
}

// The start-up messages come while the main window is hidden: they are centred where it
// stands, at DialogLeft / DialogTop, not on the screen.
void TestForms::messageDialogIsCentredOnItsHiddenOwner() {
  ZpTestEnv env;
  env.setSetting(QStringLiteral("DialogLeft"), 100);
  env.setSetting(QStringLiteral("DialogTop"), 50);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(!form.isVisible());
  TbfMessageDialog dialog(&form);
  dialog.open();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.pos(), QPoint(100 + (617 - 243) / 2, 50 + (312 - 120) / 2));
  dialog.reject();
}

void TestForms::messageShowsWhole_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("asWritten");  // each line of the text on a row of its own
  QTest::newRow("reminders nearly full")
      << "The ZP Reminders file is nearly full.\r\nPlease delete "
         "at least some\r\nsome existing Reminders."
      << false;
  QTest::newRow("notes nearly full") << "The ZP Notes file is nearly full.\r\nPlease delete at "
                                        "least some\r\nat least some existing Notes."
                                     << false;
  QTest::newRow("replace") << "A note with this title already exists.\r\n\r\nReplace it with "
                              "the current note?"
                           << false;
  QTest::newRow("delete note") << "Are you sure you want\r\nto delete this note?" << true;
  QTest::newRow("delete reminder") << "Are you sure you want\r\nto delete this reminder?" << true;
  QTest::newRow("data files") << "Cannot open data files.\r\nDisabling ZP Calendar and ZP Notes."
                              << false;
}

// Every row of the memo breaks between words and the last one lies inside the memo; a text
// of short lines keeps its lines, at a font that reads (9 pixels at least).
void TestForms::messageShowsWhole() {
  QFETCH(QString, text);
  QFETCH(bool, asWritten);
  TbfMessageDialog dialog(nullptr);
  dialog.setMessage(text);
  dialog.open();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QPlainTextEdit* memo = dialog.MessageMemo;
  QCOMPARE(memo->size(), QSize(130, 74));
  for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* rows = b.layout();
    if (asWritten) QVERIFY2(rows->lineCount() == 1, qPrintable(b.text()));
    for (int i = 1; i < rows->lineCount(); ++i)
      QVERIFY2(b.text().at(rows->lineAt(i).textStart() - 1).isSpace(),
               qPrintable(b.text().mid(rows->lineAt(i).textStart())));
  }
  QTextCursor end(memo->document());
  end.movePosition(QTextCursor::End);
  QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(),
           qPrintable(QString::number(memo->cursorRect(end).bottom())));
  QVERIFY(!memo->verticalScrollBar()->isVisible());
  const int pixels = QFontInfo(memo->font()).pixelSize();
  QVERIFY2(pixels >= (asWritten ? 9 : 8) && pixels <= 11, qPrintable(QString::number(pixels)));
  dialog.reject();
}

void TestForms::inputDialogKeys_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("result");
  QTest::newRow("Enter") << "Shopping" << int(Qt::Key_Return) << int(TbfInputDialog::OK);
  QTest::newRow("Enter on an empty edit") << "" << int(Qt::Key_Return) << int(TbfInputDialog::OK);
  QTest::newRow("Escape") << "Shopping" << int(Qt::Key_Escape) << int(TbfInputDialog::Cancel);
}

void TestForms::inputDialogKeys() {
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(int, result);
  TbfInputDialog dialog(nullptr);
  dialog.open();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTRY_VERIFY(dialog.zpInputEdit->hasFocus());
  QTest::keyClicks(dialog.zpInputEdit, typed);
  QTest::keyClick(dialog.zpInputEdit, Qt::Key(key));
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), result);
  QCOMPARE(dialog.text(), typed);
}

void TestForms::inputDialogTitleRules() {
  TbfInputDialog dialog(nullptr);
  dialog.open();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QVERIFY(!dialog.OKButton->isEnabled());
  QTest::keyClicks(dialog.zpInputEdit, QStringLiteral("a[b]c"));
  QTest::keyClick(dialog.zpInputEdit, Qt::Key_Tab);
  QCOMPARE(dialog.text(), QStringLiteral("abc"));
  QVERIFY(dialog.zpInputEdit->hasFocus());
  QVERIFY(dialog.OKButton->isEnabled());

  dialog.zpInputEdit->clear();
  QVERIFY(!dialog.OKButton->isEnabled());
  QTest::keyClicks(dialog.zpInputEdit, QStringLiteral("   "));
  QVERIFY(dialog.OKButton->isEnabled());  // blanks count as text

  dialog.zpInputEdit->clear();
  QTest::keyClicks(dialog.zpInputEdit, QString(40, QLatin1Char('x')));
  QCOMPARE(dialog.text().size(), 35);
  dialog.reject();
}

void TestForms::inputDialogRemovesBracketsFromPastedText() {
  TbfInputDialog dialog(nullptr);
  dialog.open();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClicks(dialog.zpInputEdit, QStringLiteral("My "));
  QGuiApplication::clipboard()->setText(QStringLiteral("[big]\tlist\r\nof things"));
  QTest::keyClick(dialog.zpInputEdit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(dialog.text(), QStringLiteral("My biglistof things"));
  QCOMPARE(dialog.zpInputEdit->cursorPosition(), dialog.text().size());
  dialog.reject();
}

void TestForms::askNoteTitleTrimsAndCleans_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("title");
  QTest::newRow("plain") << "Shopping"
                         << "Shopping";
  QTest::newRow("blanks around") << "  Shopping \t"
                                 << "Shopping";
  QTest::newRow("only blanks") << "    "
                               << "";
  QTest::newRow("brackets") << "[old] notes"
                            << "old notes";
  QTest::newRow("cancelled") << ""
                             << "";
}

void TestForms::askNoteTitleTrimsAndCleans() {
  QFETCH(QString, answer);
  QFETCH(QString, title);
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  ZpModalStandIn::queueAnswer(answer);
  QCOMPARE(form.AskNoteTitle(QStringLiteral("suggested")), title);
  ZpModalStandIn::queueAnswer(true);
  QVERIFY(form.ConfirmMessage(QStringLiteral("Are you sure you want\r\nto delete this note?")));
  QVERIFY(!form.ConfirmMessage(QStringLiteral("again")));  // no answer queued: Cancel
}

void TestForms::popupCloses_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Escape") << "escape";
  QTest::newRow("left release on DONE") << "left";
  QTest::newRow("right release on DONE") << "right";
}

void TestForms::popupCloses() {
  QFETCH(QString, how);
  TzpPopUpForm popup(nullptr);
  popup.showReminderPanel();
  popup.zpPopUpMemo->setPlainText(QStringLiteral("Dentist at 10"));
  popup.open();
  QVERIFY(QTest::qWaitForWindowExposed(&popup));
  QCOMPARE(popup.size(), QSize(312, 256));
  if (how == QLatin1String("escape")) {
    QTest::keyClick(&popup, Qt::Key_A);
    QVERIFY(popup.isVisible());
    QTest::keyClick(&popup, Qt::Key_Escape);
  } else {
    const Qt::MouseButton b = how == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton;
    QTest::mousePress(popup.Shape3, b);
    QCOMPARE(popup.DoneButtonPanel->outerBevel(), ZpButtonPanel::Bevel::Lowered);
    QVERIFY(popup.isVisible());
    QTest::mouseRelease(popup.Shape3, b);
    QCOMPARE(popup.DoneButtonPanel->outerBevel(), ZpButtonPanel::Bevel::Raised);
  }
  QVERIFY(!popup.isVisible());
  QCOMPARE(popup.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"

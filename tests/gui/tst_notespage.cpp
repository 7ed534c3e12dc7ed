#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include "ZpTestEnv.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "pages/notes/NotesPage.h"
#include "shell/TZPMainForm.h"
#include "storage/TbfFlatFile.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpShape.h"

using Notes = QMap<QString, QStringList>;

// The Notes page driven by keys, with NOTES.FXF read back after each step.
class TestNotesPage : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void layoutAndViewingState();
  void pressesBelowTheTitlesKeepTheSelection();
  void createBetweenAppleAndPear();
  void keptTitleAsksBeforeReplacing();
  void renameReplaces_data();
  void renameReplaces();
  void cancelWhileCreatingAndWhileEditing();
  void deleteTheLastNote();
  void emptyMemoWhileCreating();
  void wrappedLinesAreStoredAsShown();
  void refusedWriteKeepsTheEdit();
  void trayPageChangeKeepsTheEdit();
  void nearlyFullFileRefusesCreateAndEdit();
  void eachActionReadsTheFileOnce();
  void everyStepShowsItsNote();

 private:
  void start(const Notes& notes);
  void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focused = m_form->focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(k), mods);
  }
  void save() { key(Qt::Key_Return, Qt::ControlModifier); }
  Notes fileNotes() const {
    TbfFlatFile file(m_env->dataFile("NOTES"));
    QStringList names;
    file.ReadRecordNames(names);
    Notes out;
    for (const QString& n : names) {
      QStringList lines;
      file.ReadLines(n, lines);
      out.insert(n, lines);
    }
    return out;
  }
  QByteArray fileBytes() const {
    QFile f(m_env->dataFile("NOTES.FXF"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void verifyEditing(bool editing) {
    QCOMPARE(m_form->IsEditing(), editing);
    QCOMPARE(m_page->zpNotesMemo->isReadOnly(), !editing);
    QCOMPARE(m_page->zpNotesListBox->isEnabled(), !editing);
    QCOMPARE(m_form->ButtonsPanel->isEnabled(), !editing);
    QCOMPARE(m_page->zpNotesFrame->penColor(), editing ? ZpColors::red() : ZpColors::grey());
    QCOMPARE(m_form->focusWidget(), editing ? static_cast<QWidget*>(m_page->zpNotesMemo)
                                            : static_cast<QWidget*>(m_page->zpNotesListBox));
    const bool any = m_page->zpNotesListBox->count() > 0;
    QCOMPARE(m_form->ButtonEnabled(m_page->InsertNoteButtonPanel), !editing);
    QCOMPARE(m_form->ButtonEnabled(m_page->EditNoteButtonPanel), !editing && any);
    QCOMPARE(m_form->ButtonEnabled(m_page->DeleteNoteButtonPanel), !editing && any);
    QCOMPARE(m_form->ButtonEnabled(m_page->SaveNoteButtonPanel), editing);
    QCOMPARE(m_form->ButtonEnabled(m_page->CancelNoteButtonPanel), editing);
    QCOMPARE(m_form->ButtonEnabled(m_form->DoneButtonPanel), !editing);
  }
  QString memo() const { return m_page->zpNotesMemo->toPlainText(); }
  void select(const QString& title) {
    const auto found = m_page->zpNotesListBox->findItems(title, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    m_page->zpNotesListBox->setCurrentItem(found[0]);
  }

  std::unique_ptr<ZpTestEnv> m_env;
  std::unique_ptr<TZPMainForm> m_form;
  NotesPage* m_page = nullptr;
  const Notes m_fruit{{"Apple", {"red", "round"}}, {"Pear", {"green"}}};
};

void TestNotesPage::init() {
  m_env = std::make_unique<ZpTestEnv>();
}

void TestNotesPage::cleanup() {
  m_form.reset();
  m_env.reset();
}

void TestNotesPage::start(const Notes& notes) {
  TbfFlatFile file(m_env->dataFile("NOTES"));
  for (auto it = notes.begin(); it != notes.end(); ++it) file.WriteLines(it.key(), it.value());
  m_form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  m_page = m_form->notesPage();
  m_form->show();
  QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
  key(Qt::Key_N, Qt::AltModifier);
  QCOMPARE(m_form->CurrentPage(), static_cast<ZpPage*>(m_page));
  ZpModalStandIn::clear();
}

void TestNotesPage::layoutAndViewingState() {
  start(m_fruit);
  QCOMPARE(m_page->Titles(), QStringList({"Apple", "Pear"}));
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("Apple"));
  QCOMPARE(memo(), QStringLiteral("red\nround"));
  verifyEditing(false);
  const std::pair<ZpButtonPanel*, QRect> panels[] = {
      {m_page->InsertNoteButtonPanel, {5, 242, 83, 23}},
      {m_page->EditNoteButtonPanel, {91, 242, 83, 23}},
      {m_page->DeleteNoteButtonPanel, {178, 242, 83, 23}},
      {m_page->SaveNoteButtonPanel, {273, 242, 109, 23}},
      {m_page->CancelNoteButtonPanel, {471, 242, 87, 23}}};
  for (const auto& [panel, place] : panels) QCOMPARE(panel->geometry(), place);
  QCOMPARE(m_page->zpNotesMemo->size(), QSize(281, 229));

  // Arrows move the selection and show the note; Tab stays in the list.
  key(Qt::Key_Down);
  QCOMPARE(memo(), QStringLiteral("green"));
  key(Qt::Key_Tab);
  QCOMPARE(m_form->focusWidget(), static_cast<QWidget*>(m_page->zpNotesListBox));

  // A click on an enabled panel runs its command: press, then release.
  QTest::mouseClick(m_page->EditNoteButtonPanel->shape(), Qt::LeftButton);
  verifyEditing(true);
  QTest::mouseClick(m_page->InsertNoteButtonPanel->shape(), Qt::LeftButton);  // disabled
  QCOMPARE(m_page->zpNotesListBox->count(), 2);
  key(Qt::Key_N, Qt::AltModifier);  // swallowed while editing
  key(Qt::Key_Escape);
  verifyEditing(false);
  QCOMPARE(memo(), QStringLiteral("green"));
}

void TestNotesPage::pressesBelowTheTitlesKeepTheSelection() {
  start(m_fruit);
  QListWidget* list = m_page->zpNotesListBox;
  QWidget* area = list->viewport();
  const QPoint below(20, area->height() - 10);
  select("Pear");
  QCOMPARE(memo(), QStringLiteral("green"));
  QTest::mouseClick(area, Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  QCOMPARE(memo(), QStringLiteral("red\nround"));
  select("Pear");
  QTest::mouseClick(area, Qt::LeftButton, {}, below);
  QTest::mouseDClick(area, Qt::LeftButton, {}, below);
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("Pear"));
  // A drag from a title to below the titles keeps that title.
  QTest::mousePress(area, Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  QMouseEvent drag(QEvent::MouseMove, below, area->mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                   {});
  QApplication::sendEvent(area, &drag);
  QTest::mouseRelease(area, Qt::LeftButton, {}, below);
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("Apple"));
  QCOMPARE(memo(), QStringLiteral("red\nround"));
  key(Qt::Key_Return);  // EDIT acts on the note shown
  verifyEditing(true);
  key(Qt::Key_Escape);
}

void TestNotesPage::createBetweenAppleAndPear() {
  start(m_fruit);
  key(Qt::Key_Insert);
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("[NEW ITEM]"));
  QCOMPARE(m_page->zpNotesListBox->count(), 3);
  QCOMPARE(memo(), QString());
  verifyEditing(true);
  QTest::keyClicks(m_page->zpNotesMemo, "purple");
  key(Qt::Key_Return);
  QTest::keyClicks(m_page->zpNotesMemo, "sweet");

  // The title dialog cancelled: still editing, no line break added by Ctrl+Enter.
  save();
  QCOMPARE(ZpModalStandIn::recorded(), QStringList({"Enter Note Title: "}));
  verifyEditing(true);
  QCOMPARE(memo(), QStringLiteral("purple\nsweet"));
  QCOMPARE(fileNotes(), m_fruit);

  ZpModalStandIn::queueAnswer(QStringLiteral("  Plum "));
  save();
  verifyEditing(false);
  QCOMPARE(m_page->Titles(), QStringList({"Apple", "Pear", "Plum"}));
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("Plum"));
  QCOMPARE(memo(), QStringLiteral("purple\nsweet"));
  Notes expected = m_fruit;
  expected.insert("Plum", {"purple", "sweet"});
  QCOMPARE(fileNotes(), expected);

  key(Qt::Key_Up);
  QCOMPARE(memo(), QStringLiteral("green"));
  key(Qt::Key_Up);
  QCOMPARE(memo(), QStringLiteral("red\nround"));
}

void TestNotesPage::keptTitleAsksBeforeReplacing() {
  start(m_fruit);
  key(Qt::Key_Return);
  verifyEditing(true);
  QTest::keyClick(m_page->zpNotesMemo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(m_page->zpNotesMemo, " apple");

  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(false);
  save();
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList({"Enter Note Title: Apple",
                        "A note with this title already exists.\r\n\r\nReplace it with the "
                        "current note?"}));
  verifyEditing(true);
  QCOMPARE(memo(), QStringLiteral("red\nround apple"));
  QCOMPARE(fileNotes(), m_fruit);

  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(true);
  save();
  verifyEditing(false);
  QCOMPARE(m_page->Titles(), QStringList({"Apple", "Pear"}));
  QCOMPARE(fileNotes(), Notes({{"Apple", {"red", "round apple"}}, {"Pear", {"green"}}}));
}

void TestNotesPage::renameReplaces_data() {
  QTest::addColumn<QString>("newTitle");
  QTest::addColumn<QStringList>("titles");
  QTest::addColumn<Notes>("notes");
  QTest::newRow("Apple to apple") << "apple" << QStringList({"apple", "Pear"})
                                  << Notes({{"apple", {"red", "round", "x"}}, {"Pear", {"green"}}});
  QTest::newRow("Apple to pear, another note")
      << "pear" << QStringList({"pear"}) << Notes({{"pear", {"red", "round", "x"}}});
}

void TestNotesPage::renameReplaces() {
  QFETCH(QString, newTitle);
  QFETCH(QStringList, titles);
  QFETCH(Notes, notes);
  start(m_fruit);
  key(Qt::Key_Return);
  QTest::keyClick(m_page->zpNotesMemo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(m_page->zpNotesMemo, Qt::Key_Return);
  QTest::keyClicks(m_page->zpNotesMemo, "x");
  ZpModalStandIn::queueAnswer(newTitle);
  ZpModalStandIn::queueAnswer(true);
  save();
  QCOMPARE(ZpModalStandIn::recorded().size(), 2);  // the replace question was asked
  verifyEditing(false);
  QCOMPARE(m_page->Titles(), titles);
  QCOMPARE(m_page->SelectedTitle(), newTitle);
  QCOMPARE(fileNotes(), notes);
}

void TestNotesPage::cancelWhileCreatingAndWhileEditing() {
  start(m_fruit);
  key(Qt::Key_Insert);
  QTest::keyClicks(m_page->zpNotesMemo, "never kept");
  key(Qt::Key_Escape);
  verifyEditing(false);
  QVERIFY(m_form->isVisible());
  QCOMPARE(m_page->Titles(), QStringList({"Apple", "Pear"}));
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("Pear"));
  QCOMPARE(memo(), QStringLiteral("green"));

  select("Apple");
  key(Qt::Key_Return);
  QTest::keyClick(m_page->zpNotesMemo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(m_page->zpNotesMemo, "gone");
  key(Qt::Key_Escape);
  verifyEditing(false);
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("Apple"));
  QCOMPARE(memo(), QStringLiteral("red\nround"));
  QCOMPARE(fileNotes(), m_fruit);
  QVERIFY(ZpModalStandIn::recorded().isEmpty());

  // Escape while viewing hides the window.
  key(Qt::Key_Escape);
  QVERIFY(!m_form->isVisible());
}

void TestNotesPage::deleteTheLastNote() {
  start({{"Only", {"one"}}});
  key(Qt::Key_Delete);  // answered Cancel
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList({"Are you sure you want\r\nto delete this note?"}));
  QCOMPARE(fileNotes(), Notes({{"Only", {"one"}}}));
  QCOMPARE(m_page->Titles(), QStringList({"Only"}));

  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Delete);
  QCOMPARE(m_page->Titles(), QStringList());
  QCOMPARE(memo(), QString());
  QCOMPARE(fileNotes(), Notes());
  verifyEditing(false);

  ZpModalStandIn::clear();
  key(Qt::Key_Return);
  key(Qt::Key_Delete);
  QVERIFY(!m_form->IsEditing());
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
}

void TestNotesPage::emptyMemoWhileCreating() {
  start(m_fruit);
  const QByteArray before = fileBytes();
  key(Qt::Key_Insert);
  ZpModalStandIn::queueAnswer(QStringLiteral("Plum"));
  save();
  QCOMPARE(m_form->StatusText(), QStringLiteral("Cannot save empty note."));
  QCOMPARE(m_form->StatusColor(), ZpColors::red());
  verifyEditing(false);
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("[NEW ITEM]"));
  QCOMPARE(m_page->zpNotesListBox->count(), 3);
  QCOMPARE(fileBytes(), before);
  QTRY_COMPARE_WITH_TIMEOUT(m_form->StatusText(), QString(), 3000);

  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Delete);
  QCOMPARE(m_page->Titles(), QStringList({"Apple", "Pear"}));
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("Pear"));
  QCOMPARE(memo(), QStringLiteral("green"));
  QCOMPARE(fileBytes(), before);
}

void TestNotesPage::wrappedLinesAreStoredAsShown() {
  start(m_fruit);
  key(Qt::Key_Insert);
  const QString words = QStringLiteral("one two three four five six seven eight nine ten ");
  const QString longLine = words + words + words;
  m_page->zpNotesMemo->setPlainText(longLine + QStringLiteral("\nshort"));
  ZpModalStandIn::queueAnswer(QStringLiteral("Long"));
  save();
  const QStringList stored = fileNotes().value("Long");
  QVERIFY2(stored.size() > 2, qPrintable(stored.join('|')));
  QCOMPARE(stored.last(), QStringLiteral("short"));
  QCOMPARE(stored.mid(0, stored.size() - 1).join(' ').simplified(), longLine.simplified());
}

void TestNotesPage::refusedWriteKeepsTheEdit() {
  start(m_fruit);
  key(Qt::Key_Return);
  QTest::keyClicks(m_page->zpNotesMemo, "more ");
  // The data directory goes away under the program: the save is refused.
  const QString moved = m_env->root() + QStringLiteral("/moved");
  QVERIFY(QDir().rename(m_env->dataDir(), moved));
  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(0);  // the note is gone with the file: keep mine
  save();
  QCOMPARE(ZpModalStandIn::lastRecorded(),
           QStringLiteral("Unable to write to ") +
               QDir::toNativeSeparators(m_env->dataFile("NOTES.FXF")));
  verifyEditing(true);
  QCOMPARE(memo(), QStringLiteral("more red\nround"));
  QCOMPARE(m_page->Titles(), QStringList({"Apple", "Pear"}));

  QVERIFY(QDir().rename(moved, m_env->dataDir()));
  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(true);
  save();
  verifyEditing(false);
  QCOMPARE(fileNotes(), Notes({{"Apple", {"more red", "round"}}, {"Pear", {"green"}}}));
}

void TestNotesPage::trayPageChangeKeepsTheEdit() {
  start(m_fruit);
  key(Qt::Key_Return);
  QTest::keyClicks(m_page->zpNotesMemo, "half ");
  m_form->LookUpItem->trigger();
  QVERIFY(m_form->IsEditing());
  m_form->NotesItem->trigger();
  verifyEditing(true);
  key(Qt::Key_B);
  QCOMPARE(memo(), QStringLiteral("half bred\nround"));
  key(Qt::Key_Escape);
  verifyEditing(false);
  QCOMPARE(memo(), QStringLiteral("red\nround"));
}

void TestNotesPage::nearlyFullFileRefusesCreateAndEdit() {
  // 56,000 bytes or more: no new edit starts; deleting still works.
  Notes big = m_fruit;
  big.insert("Big", QStringList(1000, QString(52, QLatin1Char('b'))));
  start(big);
  QVERIFY(fileBytes().size() >= 56000);
  const QString full = QStringLiteral(
      "The ZP Notes file is nearly full.\r\nPlease delete at least some\r\nat least some existing "
      "Notes.");
  key(Qt::Key_Insert);
  QCOMPARE(ZpModalStandIn::recorded(), QStringList({full}));
  QVERIFY(!m_form->IsEditing());
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("[NEW ITEM]"));
  QCOMPARE(memo(), QString());
  QCOMPARE(m_form->focusWidget(), static_cast<QWidget*>(m_page->zpNotesListBox));

  ZpModalStandIn::clear();
  select("Apple");
  key(Qt::Key_Return);
  QCOMPARE(ZpModalStandIn::recorded(), QStringList({full}));
  verifyEditing(false);

  select("Big");
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Delete);
  QCOMPARE(fileNotes(), m_fruit);
  key(Qt::Key_Return);
  verifyEditing(true);
}

QTEST_MAIN(TestNotesPage)
#include "tst_notespage.moc"

// Start-up reads no record file: the Notes page, built when it is first shown, reads the notes
// once for its titles and the note it shows; a step in the list reads them at most once, a
// delete once.
void TestNotesPage::eachActionReadsTheFileOnce() {
  TbfFlatFile(m_env->dataFile("REMINDERS"))
      .WriteLines(ZpDates::dateKey(ZpClock::today()), {QStringLiteral("vet")});
  TbfFlatFile notes(m_env->dataFile("NOTES"));
  for (auto it = m_fruit.begin(); it != m_fruit.end(); ++it) notes.WriteLines(it.key(), it.value());
  int reads = TbfFlatFile::ReadCount();
  m_form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  QCOMPARE(TbfFlatFile::ReadCount() - reads, 0);
  reads = TbfFlatFile::ReadCount();
  m_page = m_form->notesPage();
  QCOMPARE(TbfFlatFile::ReadCount() - reads, 1);
  m_form->show();
  QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
  key(Qt::Key_N, Qt::AltModifier);
  QCOMPARE(memo(), QStringLiteral("red\nround"));

  reads = TbfFlatFile::ReadCount();
  key(Qt::Key_Down);
  QCOMPARE(memo(), QStringLiteral("green"));
  // Read only to check its bytes, while the file is as new as the stamp cannot tell.
  QVERIFY(TbfFlatFile::ReadCount() - reads <= 1);

  reads = TbfFlatFile::ReadCount();
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Delete);
  QCOMPARE(m_page->Titles(), QStringList({"Apple"}));
  QCOMPARE(memo(), QStringLiteral("red\nround"));
  QCOMPARE(TbfFlatFile::ReadCount() - reads, 1);
  QCOMPARE(fileNotes(), Notes({{"Apple", {"red", "round"}}}));
}

// Keys and clicks show the note they select, also after the list was changed without its
// signals (a delete selects the last title itself) and after the selection was cleared.
void TestNotesPage::everyStepShowsItsNote() {
  start({{"Apple", {"red"}}, {"Pear", {"green"}}, {"Plum", {"blue"}}});
  QListWidget* list = m_page->zpNotesListBox;
  QWidget* area = list->viewport();
  auto click = [&](int row, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(area, Qt::LeftButton, mods, list->visualItemRect(list->item(row)).center());
  };
  key(Qt::Key_End);
  QCOMPARE(memo(), QStringLiteral("blue"));
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Delete);
  QCOMPARE(m_page->SelectedTitle(), QStringLiteral("Pear"));
  QCOMPARE(memo(), QStringLiteral("green"));
  click(0);
  QCOMPARE(memo(), QStringLiteral("red"));
  key(Qt::Key_Down);
  QCOMPARE(memo(), QStringLiteral("green"));
  click(1, Qt::ControlModifier);  // clears the selection: the note stays shown
  QCOMPARE(m_page->SelectedTitle(), QString());
  QCOMPARE(memo(), QStringLiteral("green"));
  click(0);
  click(1);
  QCOMPARE(memo(), QStringLiteral("green"));
  key(Qt::Key_Up);
  QCOMPARE(memo(), QStringLiteral("red"));
}

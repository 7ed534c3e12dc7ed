// The LookUp page's own rules and the accented entry field, on the real widgets.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTcpServer>
#include <QTreeWidget>
#include <QtTest>

#include "ZpTestEnv.h"
#include "pages/fromto/LanguageGroup.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "shell/TZPMainForm.h"
#include "ui/TbfEdit.h"
#include "ui/ZpTaskData.h"

class TestLookUpPage : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // A port nobody listens on: every look-up fails at once with an error.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    m_env.reset(new ZpTestEnv());
    m_env->setSetting("DictServer", QStringLiteral("127.0.0.1:%1").arg(port));
    m_form.reset(new TZPMainForm(TZPMainForm::Options{{}, false}));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_page = m_form->lookUpPage();
    LookUpPage::wordFocusDelayMs = 100;
  }
  void cleanupTestCase() { m_form.reset(); }

  void controls() {
    QCOMPARE(m_page->zpLookUpComboBox->geometry(), QRect(6, 239, 108, 22));
    QCOMPARE(m_page->MainIndexPanel->geometry(), QRect(5, 3, 110, 232));
    QCOMPARE(m_page->zpMainIndexTree->indentation(), 19);
    QCOMPARE(m_page->ResultsPanel->geometry(), QRect(120, 3, 438, 259));
    QCOMPARE(m_page->zpResultsMemo->geometry().left(), 25);
    QCOMPARE(m_page->zpResultsMemo->geometry().right(), 437);
    QVERIFY(m_page->zpResultsMemo->isReadOnly());
    QCOMPARE(m_page->zpResultsMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(m_page->zpResultsMemo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m_page->zpResultsMemo->font().family(), QStringLiteral("Arial"));
    const QStringList items = {"Databases", "Strategies", "Server", "Status", "Help"};
    const QStringList captions = {"Dict Databases", "Dict Strategies", "Dict Server", "Dict Status",
                                  "Dict HELP"};
    const QList<QAction*> actions = m_form->dictCommandsPopupMenu->actions();
    QCOMPARE(actions.size(), 5);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(actions[i]->objectName(), items[i]);
      QCOMPARE(actions[i]->text(), captions[i]);
    }
  }

  void typedCharacters() {
    QComboBox* combo = m_page->zpLookUpComboBox;
    combo->setEditText(QString());
    QTest::keyClicks(combo, "ab1.'C d-e");
    QCOMPARE(combo->currentText(), QStringLiteral("abC d-e"));
    QTest::keyClick(combo, Qt::Key_Backspace);
    QCOMPARE(combo->currentText(), QStringLiteral("abC d-"));
    combo->setEditText(QString());
    QTest::keyClicks(combo, QString(21, 'w'));
    QCOMPARE(combo->currentText(), QString(20, 'w'));
  }

  void history() {
    QComboBox* combo = m_page->zpLookUpComboBox;
    combo->clear();
    const QStringList words = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
    for (const QString& w : words) lookUp(w);
    QCOMPARE(combo->count(), 8);
    QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("eight"));
    lookUp("THREE");  // already there in other letter case
    QCOMPARE(combo->count(), 8);
    QCOMPARE(combo->itemText(0), QStringLiteral("one"));
    lookUp("nine");
    QCOMPARE(combo->count(), 8);
    QCOMPARE(combo->itemText(0), QStringLiteral("two"));
    QCOMPARE(combo->itemText(7), QStringLiteral("nine"));
    lookUp("   ");  // nothing left after trimming: no look-up, no entry
    QCOMPARE(combo->itemText(7), QStringLiteral("nine"));
    QVERIFY(m_form->StatusText().startsWith("Error: "));  // the server is not there
  }

  void treeScrollsSidewaysOnlyWhenANodeIsWide() {
    activate();
    QStringList lines;
    for (int i = 0; i < 12; ++i)
      lines << QStringLiteral("151 \"apple\" db%1 \"Db\"").arg(i) << "apple"
            << ".";
    m_page->ResultLines = lines;
    m_page->BuildResultsIndex();
    QTreeWidget* tree = m_page->zpMainIndexTree;
    QTRY_VERIFY(tree->verticalScrollBar()->isVisible());
    QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);

    // A node wider than the tree: the column takes its width and the tree scrolls to it,
    // until the next task empties the tree.
    m_page->ResultLines = {"151 \"apple\" a-database-name-far-too-long-for-the-tree \"Db\"",
                           "apple", "."};
    m_page->BuildResultsIndex();
    QTRY_VERIFY(tree->horizontalScrollBar()->maximum() > 0);
    QVERIFY(tree->columnWidth(0) > tree->viewport()->width());
    QVERIFY(tree->columnWidth(0) >=
            tree->fontMetrics().horizontalAdvance(tree->topLevelItem(0)->text(0)));
    m_page->ClearLookUpResults();
    QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
  }

  void comingBackSelectsTheWord() {
    activate();
    fillResults();
    QComboBox* combo = m_page->zpLookUpComboBox;
    combo->setEditText(QStringLiteral("apple"));
    QCOMPARE(m_form->focusWidget(), m_page->zpMainIndexTree);
    m_form->LookUpItemClick();
    QCOMPARE(m_form->focusWidget(), combo);
    QTest::keyClicks(combo, "pear");
    QCOMPARE(combo->currentText(), QStringLiteral("pear"));
  }

  void emptyControlsPassTheFocus() {
    activate();
    m_page->ClearLookUpResults();
    m_page->zpMainIndexTree->setFocus();
    QTRY_COMPARE(m_form->focusWidget(), m_page->zpLookUpComboBox);
    m_page->zpResultsMemo->setFocus();
    QTRY_COMPARE(m_form->focusWidget(), m_page->zpLookUpComboBox);
  }

  void tabInTheMemo() {
    fillResults();
    m_page->zpResultsMemo->setFocus();
    QTest::keyClick(m_page->zpResultsMemo, Qt::Key_Tab);
    QCOMPARE(m_form->focusWidget(), m_page->zpLookUpComboBox);
    m_page->zpResultsMemo->setFocus();
    QTest::keyClick(m_page->zpResultsMemo, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(m_form->focusWidget(), m_page->zpMainIndexTree);
  }

  void doubleClickedWord_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("parentheses") << "(orchard)"
                                 << "orchard";
    QTest::newRow("too long") << "abcdefghijklmnopqrstuvwxyz"
                              << "before";
  }
  void doubleClickedWord() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    fillResults();
    ZpResultsMemo* memo = m_page->zpResultsMemo;
    memo->setPlainText(line);
    m_page->zpLookUpComboBox->setEditText("before");
    QTextCursor c(memo->document());
    c.setPosition(3);
    const QRect r = memo->cursorRect(c);
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(m_page->zpLookUpComboBox->currentText(), expected);
    QTRY_COMPARE(m_form->focusWidget(), m_page->zpLookUpComboBox);
    QVERIFY(!memo->textCursor().hasSelection() || expected != "before");
  }

  void caretComesBackWhenTheProgramFocusesTheMemo() {
    activate();
    fillResults();
    ZpResultsMemo* memo = m_page->zpResultsMemo;
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QVERIFY(memo->hasFocus());
    QCOMPARE(memo->cursorWidth(), 0);  // a click hides the caret
    // A task's answer focuses the memo it already has the focus in.
    m_page->ShowTaskResult({ZpTaskResult::TargetFocused});
    QCOMPARE(memo->cursorWidth(), 1);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QCOMPARE(memo->cursorWidth(), 0);
    m_page->zpLookUpComboBox->setFocus();
    m_page->ShowTaskResult({ZpTaskResult::TextBlock, {"status text"}});
    QVERIFY(memo->hasFocus());
    QCOMPARE(memo->textCursor().position(), 0);
    QCOMPARE(memo->cursorWidth(), 1);
  }

  void focusChangeCancelsTheWordFocusMove() {
    activate();
    fillResults();
    ZpResultsMemo* memo = m_page->zpResultsMemo;
    memo->setPlainText(QStringLiteral("orchard"));
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {},
                       memo->cursorRect(QTextCursor(memo->document())).center() + QPoint(8, 0));
    QCOMPARE(m_page->zpLookUpComboBox->currentText(), QStringLiteral("orchard"));
    m_page->zpMainIndexTree->setFocus(Qt::MouseFocusReason);
    QTest::qWait(LookUpPage::wordFocusDelayMs * 3);
    QCOMPARE(m_form->focusWidget(), m_page->zpMainIndexTree);
  }

  // Keys typed in the second after a double-click reach the combo box, as the word's.
  void keysAfterADoubleClick_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lookedUp");
    QTest::newRow("Enter looks the word up") << QList<int>{Qt::Key_Return} << "orchard" << true;
    QTest::newRow("letters replace it")
        << QList<int>{Qt::Key_P, Qt::Key_I, Qt::Key_E} << "pie" << false;
  }
  void keysAfterADoubleClick() {
    QFETCH(QList<int>, keys);
    activate();
    fillResults();
    QComboBox* combo = m_page->zpLookUpComboBox;
    combo->clear();
    ZpResultsMemo* memo = m_page->zpResultsMemo;
    memo->setPlainText(QStringLiteral("orchard"));
    LookUpPage::wordFocusDelayMs = 1000;
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {},
                       memo->cursorRect(QTextCursor(memo->document())).center() + QPoint(8, 0));
    for (int k : keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
    LookUpPage::wordFocusDelayMs = 100;
    QTEST(combo->currentText(), "text");
    QFETCH(bool, lookedUp);
    QCOMPARE(combo->findText(QStringLiteral("orchard")) >= 0, lookedUp);
    if (lookedUp) QVERIFY(m_form->StatusText().startsWith(QLatin1String("Error: ")));
    activate();
    QTRY_COMPARE(m_form->focusWidget(), combo);
  }

  void accentedForms() {
    TbfEdit edit;
    edit.move(200, 200);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClick(&edit, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(edit.PopupMenu->isVisible());
    QStringList captions;
    for (QAction* a : edit.PopupMenu->actions()) captions << a->text();
    QCOMPARE(captions, (QStringList{"è", "é", "ê", "ë"}));
    QCOMPARE(edit.PopupMenu->activeAction(), edit.PopupMenu->actions().first());
    QCOMPARE(edit.PopupMenu->pos(), edit.mapToGlobal(QPoint(25, -15)));
    QTest::keyClick(edit.PopupMenu, Qt::Key_Return);
    QCOMPARE(edit.text(), QStringLiteral("è"));

    QTest::keyClick(&edit, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);  // no selection: ç
    QTest::keyClick(&edit, Qt::Key_B, Qt::ControlModifier);  // nothing offered
    QCOMPARE(edit.text(), QStringLiteral("èÑßßç"));
    QVERIFY(!edit.PopupMenu->isVisible());

    edit.setSelection(1, 1);  // with a selection, Ctrl+C copies and Ctrl+X cuts
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("èÑßßç"));
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("èßßç"));
    edit.setSelection(0, 1);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("Ñßßç"));

    edit.setSelection(0, 1);  // a chosen form replaces the selection
    QTest::keyClick(&edit, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(edit.PopupMenu->isVisible());
    edit.PopupMenu->actions().at(4)->trigger();
    edit.PopupMenu->hide();
    QCOMPARE(edit.text(), QStringLiteral("Œßßç"));
  }

  void accentTable_data() {
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("forms");
    QTest::newRow("a") << QChar('a') << false << "àâä";
    QTest::newRow("A") << QChar('A') << true << "ÀÂÄ";
    QTest::newRow("I") << QChar('i') << true << "ÌÍÎÏ";
    QTest::newRow("o") << QChar('o') << false << "òóöôœ";
    QTest::newRow("U") << QChar('u') << true << "ÙÛÜ";
    QTest::newRow("u") << QChar('u') << false << "ùûü";
    QTest::newRow("z") << QChar('z') << false << "";
  }
  void accentTable() {
    QFETCH(QChar, letter);
    QFETCH(bool, upper);
    QTEST(TbfEdit::AccentedForms(letter, upper).join(QString()), "forms");
  }

  void languageGroup() {
    m_form->BuildPages();
    auto* group = m_form->findChild<LanguageGroup*>();
    QVERIFY(group);
    QComboBox* pairs = group->zpFromToLanguageComboBox;
    QCOMPARE(pairs->count(), 55);
    QStringList items;
    for (int i = 0; i < pairs->count(); ++i) items << pairs->itemText(i);
    QStringList sorted = items;
    sorted.sort();
    QCOMPARE(items, sorted);
    QCOMPARE(items.count("ENGLISH-ARABIC"), 2);
    QCOMPARE(items.first(), QStringLiteral("AFRICAAN-ENGLISH"));
    QCOMPARE(pairs->maxVisibleItems(), 5);
    QVERIFY(qobject_cast<TbfEdit*>(group->TranslateWordField));

    m_form->FromToItemClick();
    activate();
    group->zpTranslationResult->setPlainText("old");
    pairs->setCurrentIndex(pairs->currentIndex() == 3 ? 4 : 3);
    QCOMPARE(group->zpTranslationResult->toPlainText(), QString());

    group->zpTranslationResult->setPlainText("old");
    group->TranslateWordField->clear();
    group->TranslateWordField->setFocus();
    pairs->setFocus();
    QCOMPARE(group->zpTranslationResult->toPlainText(), QStringLiteral("old"));
    group->TranslateWordField->setText("Haus");
    group->TranslateWordField->setFocus();
    pairs->setFocus();
    QCOMPARE(group->zpTranslationResult->toPlainText(), QString());
    m_form->LookUpItemClick();
  }

 private:
  void activate() {
    // A task dialog takes the activation while it is up.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
  }
  void lookUp(const QString& word) {
    QComboBox* combo = m_page->zpLookUpComboBox;
    combo->setEditText(word);
    QTest::keyClick(combo, Qt::Key_Return);
  }
  void fillResults() {
    m_page->ResultLines = {"151 \"apple\" one \"One\"", "apple", "a fruit", "."};
    m_page->BuildResultsIndex();
  }

  std::unique_ptr<ZpTestEnv> m_env;
  std::unique_ptr<TZPMainForm> m_form;
  LookUpPage* m_page = nullptr;
};

QTEST_MAIN(TestLookUpPage)
#include "tst_lookuppage.moc"

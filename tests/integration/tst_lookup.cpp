// The LookUp page and the translation against a real dictd.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "DictdServer.h"
#include "ZpTestEnv.h"
#include "net/dict/ZpDictExchange.h"
#include "pages/fromto/LanguageGroup.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "shell/TZPMainForm.h"
#include "ui/TbfEdit.h"

namespace {
const char kOne[] =
    "_____\n\napple\nA round fruit of the rose family.\n..a line that begins with a period\n"
    "15 kinds grow in this orchard\n250 grams make half a pound\n25 trees\n\n"
    "_____\n\napplesauce\nStewed apples.\n\n"
    "_____\n\ncafé\nA small restaurant; naïve, Straße.\n";
const char kTwo[] = "_____\n\napple\nThe tree that bears apples.\n";
const char kAra[] = "_____\n\ncafé\nmaqha\n\n_____\n\nhouse\nbayt\n";
}  // namespace

class TestLookUp : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    m_dictd.reset(new DictdServer({{"one", "Fixture One Dictionary", kOne},
                                   {"two", "Fixture Two", kTwo},
                                   {"ara-eng", "Fixture Arabic", kAra}}));
    QVERIFY2(m_dictd->ok(), qPrintable(m_dictd->error()));
    m_env.reset(new ZpTestEnv());
    m_env->setSetting("DictServer", m_dictd->address());
    m_form.reset(new TZPMainForm(TZPMainForm::Options{{}, false}));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_page = m_form->lookUpPage();
    ZpDictExchange::setFallbackPauseMs(100);
  }
  void cleanupTestCase() {
    m_form.reset();
    m_dictd.reset();
  }

  void lookUpFindsTwoDatabases() {
    lookUp("apple");
    QTreeWidget* tree = m_page->zpMainIndexTree;
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("ONE"));
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Entry1"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("TWO"));
    QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Entry2"));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));
    QCOMPARE(m_form->focusWidget(), tree);
    // The doubled period is undone in the result lines; a line beginning with a period
    // (like one beginning "15" or "25") ends what is shown.
    QCOMPARE(memo(), QStringLiteral("apple\nA round fruit of the rose family."));
    QVERIFY(m_page->ResultLines.contains(".a line that begins with a period"));
    // A text line beginning "250" does not end the answer.
    QVERIFY(m_page->ResultLines.contains("250 grams make half a pound"));
    QVERIFY(m_page->ResultLines.contains("151 \"apple\" two \"Fixture Two\""));
    QCOMPARE(m_form->StatusText(), QString());

    tree->setCurrentItem(tree->topLevelItem(1));
    QCOMPARE(memo(), QStringLiteral("Fixture Two"));
    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    QCOMPARE(memo(), QStringLiteral("apple\nThe tree that bears apples."));
  }

  void databaseInformation() {
    lookUp("apple");
    QTreeWidget* tree = m_page->zpMainIndexTree;
    QTest::keyClick(tree, Qt::Key_Return, Qt::ControlModifier);  // on a definition node
    QCOMPARE(tree->topLevelItemCount(), 2);
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(tree->topLevelItemCount(), 0);
    QVERIFY2(memo().contains("============ one ============"), qPrintable(memo()));
  }

  void closeMatches() {
    lookUp("appl");
    QCOMPARE(m_page->zpMainIndexTree->topLevelItemCount(), 0);
    QCOMPARE(memo(), QStringLiteral("one \"apple\"\none \"applesauce\"\ntwo \"apple\""));
    QCOMPARE(m_form->StatusText(),
             QStringLiteral("No entry for: \"appl\".  Searching for close match(es)."));

    lookUp("zzqx");
    QCOMPARE(memo(), QString());
    QCOMPARE(m_form->StatusText(), QStringLiteral("No entry or close matches for: \"zzqx\"."));
  }

  void commandMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("contains");
    QTest::newRow("Databases") << "Databases"
                               << "two \"Fixture Two\"";
    QTest::newRow("Strategies") << "Strategies"
                                << "prefix";
    QTest::newRow("Server") << "Server"
                            << "dictd";
    QTest::newRow("Status") << "Status"
                            << "status";
    QTest::newRow("Help") << "Help"
                          << "DEFINE";
  }
  void commandMenu() {
    QFETCH(QString, item);
    QFETCH(QString, contains);
    lookUp("apple");
    QAction* a = m_form->dictCommandsPopupMenu->findChild<QAction*>(item);
    QVERIFY(a);
    a->trigger();
    QVERIFY2(memo().contains(contains), qPrintable(memo()));
    QVERIFY(!memo().startsWith("110") && !memo().endsWith("\n."));
    QCOMPARE(m_page->zpMainIndexTree->topLevelItemCount(), 0);
    QCOMPARE(m_form->focusWidget(), m_page->zpLookUpComboBox);
  }

  void translation() {
    lookUp("apple");
    m_form->FromToItemClick();
    auto* group = m_form->findChild<LanguageGroup*>();
    QComboBox* pairs = group->zpFromToLanguageComboBox;
    const int second = pairs->findText("ENGLISH-ARABIC") + 1;
    QCOMPARE(pairs->itemText(second), QStringLiteral("ENGLISH-ARABIC"));
    pairs->setCurrentIndex(second);  // either of the two items names ara-eng
    group->TranslateWordField->setText(QStringLiteral(" café "));
    QTest::keyClick(group->TranslateWordField, Qt::Key_Return);
    QCOMPARE(group->zpTranslationResult->toPlainText(), QStringLiteral("café\nmaqha\n\n."));
    QCOMPARE(m_form->focusWidget(), group->zpTranslationResult);
    QCOMPARE(m_page->zpMainIndexTree->topLevelItemCount(), 0);  // LookUp results emptied

    group->TranslateWordField->setText(QStringLiteral("hous"));
    QTest::keyClick(group->TranslateWordField, Qt::Key_Return);
    QCOMPARE(group->zpTranslationResult->toPlainText(), QStringLiteral("ara-eng \"house\""));
    QCOMPARE(m_form->StatusText(),
             QStringLiteral("No entry for: hous.  Searching for close match(es)."));

    // Enter on the list itself, for a pair the server lacks: the error line stays when the
    // list gets the keyboard back from the closed dialog.
    pairs->setCurrentIndex(pairs->findText("LATIN-GERMAN"));
    pairs->setFocus();
    QTest::keyClick(pairs, Qt::Key_Return);
    QTRY_COMPARE(m_form->focusWidget(), static_cast<QWidget*>(pairs));
    QCoreApplication::processEvents();
    QCOMPARE(group->zpTranslationResult->toPlainText(),
             QStringLiteral("Error: Invalid database, use \"SHOW DB\" for list of databases"));
    m_form->LookUpItemClick();
  }

  void accentedDefinition() {
    m_page->zpLookUpComboBox->setEditText(QStringLiteral("café"));
    QTest::keyClick(m_page->zpLookUpComboBox, Qt::Key_Return);
    QCOMPARE(memo(), QStringLiteral("café\nA small restaurant; naïve, Straße."));
  }

 private:
  void lookUp(const QString& word) {
    m_form->LookUpItemClick();
    QComboBox* combo = m_page->zpLookUpComboBox;
    combo->setEditText(QString());
    QTest::keyClicks(combo, word);
    QCOMPARE(combo->currentText(), word);
    QTest::keyClick(combo, Qt::Key_Return);
  }
  QString memo() const { return m_page->zpResultsMemo->toPlainText(); }

  std::unique_ptr<DictdServer> m_dictd;
  std::unique_ptr<ZpTestEnv> m_env;
  std::unique_ptr<TZPMainForm> m_form;
  LookUpPage* m_page = nullptr;
};

QTEST_MAIN(TestLookUp)
#include "tst_lookup.moc"

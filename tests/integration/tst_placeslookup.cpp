// The Places look-ups against a real dictd: a country in the fact book, a city in the
// gazetteer narrowed to its own entry.
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "DictdServer.h"
#include "ZpPeerMissing.h"
#include "ZpTestEnv.h"
#include "pages/places/PlacesPage.h"
#include "shell/TZPMainForm.h"

namespace {
const char kWorld[] =
    "_____\n\nAfghanistan\nAfghanistan\n   Capital: Kabul\n   Area: 652,230 sq km\n\n"
    "_____\n\nWorld\nWorld\n   Population: about 8 billion\n";
// Springfield, IL is the first entry of its answer, Springfield, MA the second; each entry
// is longer than the eleven lines kept.
const char kGazetteer[] =
    "_____\n\nSpringfield\nSpringfield, IL (city)\n   l1\n   l2\n   l3\n   l4\n   l5\n   l6\n"
    "   l7\n   l8\n   l9\n   l10\n   l11-dropped\n\n"
    "Springfield, MA (city)\n   m1\n   m2\n\n"
    "_____\n\nAxis\nAxis, MS (town)\n   not in Alabama\n";

QTreeWidgetItem* find(QTreeWidget* tree, const QString& text) {
  return tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}
}  // namespace

class PlacesLookUpTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void country();
  void cityNarrowed_data();
  void cityNarrowed();

 private:
  void lookUp(const QString& city, const QString& state);
  std::unique_ptr<DictdServer> m_dictd;
  ZpTestEnv* m_env = nullptr;
  TZPMainForm* m_form = nullptr;
  PlacesPage* m_page = nullptr;
};

void PlacesLookUpTest::initTestCase() {
  m_dictd.reset(new DictdServer({{"world02", "Fact Book", QString::fromLatin1(kWorld)},
                                 {"gaz-place", "Gazetteer", QString::fromLatin1(kGazetteer)}}));
  if (!m_dictd->ok()) ZP_PEER_MISSING(m_dictd->error());
  m_env = new ZpTestEnv;
  m_env->setSetting(QStringLiteral("DictServer"), m_dictd->address());
  m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
  m_page = m_form->placesPage();
  m_form->PlacesItemClick();
}

void PlacesLookUpTest::cleanupTestCase() {
  delete m_form;
  delete m_env;
  m_dictd.reset();
}

void PlacesLookUpTest::init() {
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
  m_page->LocationsTreeView->setFocus();
  QTRY_VERIFY(m_page->LocationsTreeView->hasFocus());
}

void PlacesLookUpTest::country() {
  QTreeWidget* tree = m_page->LocationsTreeView;
  tree->setCurrentItem(find(tree, QStringLiteral("Afghanistan")));
  QTest::keyClick(tree, Qt::Key_Return);
  QPlainTextEdit* memo = m_page->zpPlacesMemo;
  QVERIFY2(memo->toPlainText().contains(QStringLiteral("Capital: Kabul")),
           qPrintable(memo->toPlainText()));
  QVERIFY(m_page->FramePanel->isEnabled());
  // The memo takes the focus, with its hint.
  m_form->activateWindow();
  QTRY_VERIFY(memo->hasFocus());
  QCOMPARE(m_form->StatusText(),
           QStringLiteral("Click the blue arrow or press Ctrl-ENTER to expand/contract the view."));
  // Leaving it empties it; Enter again fetches the text again.
  tree->setFocus();
  QTRY_COMPARE(memo->toPlainText(), QString());
  QTest::keyClick(tree, Qt::Key_Return);
  QVERIFY(memo->toPlainText().contains(QStringLiteral("Capital: Kabul")));
}

void PlacesLookUpTest::cityNarrowed_data() {
  QTest::addColumn<QString>("city");
  QTest::addColumn<QString>("state");
  QTest::addColumn<QStringList>("lines");  // empty: the whole answer stays
  QTest::newRow("first entry of the answer") << "Springfield"
                                             << "ILLINOIS"
                                             << QStringList{"Springfield, IL (city)",
                                                            "   l1",
                                                            "   l2",
                                                            "   l3",
                                                            "   l4",
                                                            "   l5",
                                                            "   l6",
                                                            "   l7",
                                                            "   l8",
                                                            "   l9",
                                                            "   l10",
                                                            ""};
  QTest::newRow("a later entry, lines past the end empty")
      << "Springfield"
      << "MASSACHUSETTS"
      << QStringList{
             "Springfield, MA (city)", "   m1", "   m2", "", ".", "", "", "", "", "", "", ""};
  QTest::newRow("key not found") << "Axis"
                                 << "ALABAMA" << QStringList{};
}

void PlacesLookUpTest::cityNarrowed() {
  QFETCH(QString, city);
  QFETCH(QString, state);
  QFETCH(QStringList, lines);
  QTreeWidget* tree = m_page->LocationsTreeView;
  QTreeWidgetItem* stateNode = find(tree, state);
  QTreeWidgetItem* cityNode = m_page->AddChildNode(stateNode, city);
  tree->setCurrentItem(cityNode);
  QTest::keyClick(tree, Qt::Key_Return);
  const QString text = m_page->zpPlacesMemo->toPlainText();
  if (lines.isEmpty()) {
    QVERIFY2(text.contains(QStringLiteral("Axis, MS (town)")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("not in Alabama")));
  } else {
    QCOMPARE(text.split(QLatin1Char('\n')), lines);
  }
  qDeleteAll(stateNode->takeChildren());
}

QTEST_MAIN(PlacesLookUpTest)
#include "tst_placeslookup.moc"

// The Places page: its trees, the look-ups Enter starts, the collapse rules, the wide and
// narrow view and the memo's focus rules.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include "ZpTestEnv.h"
#include "common/TaskRequest.h"
#include "pages/places/PlacesPage.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpScrollBarStyle.h"
#include "ui/ZpTaskData.h"

namespace {
QTreeWidgetItem* find(QTreeWidget* tree, const QString& text) {
  const QList<QTreeWidgetItem*> found =
      tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.value(0);
}
}  // namespace

class PlacesPageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void trees();
  void lookUps_data();
  void lookUps();
  void collapseRules();
  void collapseLeavesTheCurrentNodeInView();
  void longNamesShowWhole();
  void wideAndNarrowView();
  void memoFocusRules();
  void houseMembersShowFromTheTop();

 private:
  ZpTestEnv* m_env = nullptr;
  TZPMainForm* m_form = nullptr;
  PlacesPage* m_page = nullptr;
};

void PlacesPageTest::initTestCase() {
  m_env = new ZpTestEnv;
  // Nothing answers there: every task started here ends at once.
  m_env->setSetting(QStringLiteral("DictServer"), QStringLiteral("127.0.0.1:1"));
  for (const char* s :
       {"CurrencyServiceUrl", "ZipServiceUrl", "StockServiceUrl", "CongressWsdlUrl"})
    m_env->setSetting(QLatin1String(s), QStringLiteral("http://127.0.0.1:1/x.asmx"));
  m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
  m_page = m_form->placesPage();
  m_form->PlacesItemClick();
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void PlacesPageTest::cleanupTestCase() {
  delete m_form;
  delete m_env;
}

void PlacesPageTest::init() {
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("untouched");
  // A task dialog of the test before may have taken the activation.
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void PlacesPageTest::trees() {
  QTreeWidget* tree = m_page->LocationsTreeView;
  QCOMPARE(tree->topLevelItemCount(), 258);
  QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Afghanistan"));
  QCOMPARE(tree->topLevelItem(257)->text(0), QStringLiteral("Zimbabwe"));
  QTreeWidgetItem* us = tree->currentItem();
  QCOMPARE(us->text(0), QStringLiteral("United States"));
  QCOMPARE(us->childCount(), 59);
  QCOMPARE(us->child(0)->text(0), QStringLiteral("ALABAMA"));
  QCOMPARE(us->child(58)->text(0), QStringLiteral("WYOMING"));
  QCOMPARE(tree->indentation(), 19);
  QCOMPARE(m_page->zpLocationsGroupBox->title(), QStringLiteral(" Locations:"));
  QCOMPARE(m_page->zpOtherInfoGroupBox->title(), QStringLiteral(" Global Info: "));

  QTreeWidget* info = m_page->GlobalInfoTreeView;
  QStringList top;
  for (int i = 0; i < info->topLevelItemCount(); ++i) top << info->topLevelItem(i)->text(0);
  QCOMPARE(top, (QStringList{"Abbreviations", "Agreements", "Planet", "Oceans", "Organizations"}));
  QCOMPARE(info->topLevelItem(3)->childCount(), 5);
  QVERIFY(m_page->LocationsTreeView->hasFocus());
  // A right click selects.
  QTreeWidgetItem* planet = info->topLevelItem(2);
  QTest::mouseClick(info->viewport(), Qt::RightButton, {}, info->visualItemRect(planet).center());
  QCOMPARE(info->currentItem(), planet);
  QVERIFY(planet->isSelected());
}

void PlacesPageTest::lookUps_data() {
  QTest::addColumn<QString>("tree");
  QTest::addColumn<QString>("node");
  QTest::addColumn<QString>("argument");  // empty: nothing is started
  QTest::addColumn<QString>("database");
  QTest::newRow("a country") << "locations"
                             << "Afghanistan"
                             << "\"Afghanistan\""
                             << "world02";
  QTest::newRow("United States itself") << "locations"
                                        << "United States"
                                        << "\"United States\""
                                        << "world02";
  QTest::newRow("a city") << "locations"
                          << "Chicago"
                          << "\"Chicago\""
                          << "gaz-place";
  QTest::newRow("Planet") << "info"
                          << "Planet"
                          << "\"World\""
                          << "world02";
  QTest::newRow("an ocean") << "info"
                            << "Indian"
                            << "\"Indian Ocean\""
                            << "world02";
  QTest::newRow("Agreements") << "info"
                              << "Agreements"
                              << "\"Selected International Environmental Agreements\""
                              << "world02";
  QTest::newRow("Organizations") << "info"
                                 << "Organizations"
                                 << "\"International Organizations and Groups\""
                                 << "world02";
  QTest::newRow("Abbreviations") << "info"
                                 << "Abbreviations"
                                 << "\"Abbreviations\""
                                 << "world02";
  QTest::newRow("Oceans does nothing") << "info"
                                       << "Oceans"
                                       << ""
                                       << "";
}

void PlacesPageTest::lookUps() {
  QFETCH(QString, tree);
  QFETCH(QString, node);
  QFETCH(QString, argument);
  QFETCH(QString, database);
  QTreeWidget* t =
      tree == QLatin1String("info") ? m_page->GlobalInfoTreeView : m_page->LocationsTreeView;
  QTreeWidgetItem* illinois = find(m_page->LocationsTreeView, QStringLiteral("ILLINOIS"));
  if (node == QLatin1String("Chicago")) m_page->AddChildNode(illinois, node);
  m_page->FramePanel->setEnabled(false);
  t->setFocus();
  t->setCurrentItem(find(t, node));
  QTest::keyClick(t, Qt::Key_Return);
  if (argument.isEmpty()) {
    QCOMPARE(TaskRequest.Command, QStringLiteral("untouched"));
    QVERIFY(!m_page->FramePanel->isEnabled());
  } else {
    QCOMPARE(TaskRequest.Command, QString());
    QCOMPARE(TaskRequest.Argument, argument);
    QCOMPARE(TaskRequest.Database, database);
    QCOMPARE(TaskRequest.Target.data(), m_page->zpPlacesMemo);
  }
  qDeleteAll(illinois->takeChildren());
}

void PlacesPageTest::collapseRules() {
  QTreeWidget* tree = m_page->LocationsTreeView;
  QTreeWidgetItem* us = find(tree, QStringLiteral("United States"));
  QTreeWidgetItem* utah = find(tree, QStringLiteral("UTAH"));
  m_page->AddChildNode(utah, QStringLiteral("Provo"));
  us->setExpanded(true);
  utah->setExpanded(true);
  // Collapsing the country keeps its states and their cities.
  us->setExpanded(false);
  QCOMPARE(us->childCount(), 59);
  QCOMPARE(utah->childCount(), 1);
  // Collapsing a state drops its cities.
  us->setExpanded(true);
  utah->setExpanded(false);
  QCOMPARE(utah->childCount(), 0);
  // A state without cities asks for them; one with cities asks for its members.
  tree->setFocus();
  tree->setCurrentItem(utah);
  QTest::keyClick(tree, Qt::Key_Return);
  QCOMPARE(TaskRequest.Command, QStringLiteral("GetCities"));
  QCOMPARE(TaskRequest.Argument, QStringLiteral("UTAH"));
  QVERIFY(TaskRequest.Target.isNull());
  m_page->AddChildNode(utah, QStringLiteral("Provo"));
  QTest::keyClick(tree, Qt::Key_Return);
  QCOMPARE(TaskRequest.Command, QStringLiteral("CongressMembers"));
  QCOMPARE(TaskRequest.Target.data(), m_page->zpPlacesMemo);
  // Neither the service nor the open data set answers; the status line names the last one.
  QCOMPARE(m_form->StatusText(),
           QStringLiteral("Error: House Members Unavailable (127.0.0.1: Connection refused)."));
  // Leaving the page drops every list of cities.
  m_form->NotesItemClick();
  QCOMPARE(utah->childCount(), 0);
  m_form->PlacesItemClick();
}

void PlacesPageTest::collapseLeavesTheCurrentNodeInView() {
  QTreeWidget* tree = m_page->LocationsTreeView;
  QTreeWidgetItem* us = find(tree, QStringLiteral("United States"));
  QTreeWidgetItem* illinois = find(tree, QStringLiteral("ILLINOIS"));
  QTreeWidgetItem* chicago = m_page->AddChildNode(illinois, QStringLiteral("Chicago"));
  us->setExpanded(true);
  illinois->setExpanded(true);
  tree->setFocus();
  tree->setCurrentItem(chicago);
  // Collapsing the state drops its cities; the state itself is current.
  illinois->setExpanded(false);
  QCOMPARE(tree->currentItem(), illinois);
  QVERIFY(illinois->isSelected());
  tree->setCurrentItem(illinois);
  us->setExpanded(false);
  QCOMPARE(tree->currentItem(), us);
  QTest::keyClick(tree, Qt::Key_Return);  // acts on what is shown
  QCOMPARE(TaskRequest.Argument, QStringLiteral("\"United States\""));
  QCOMPARE(TaskRequest.Database, QStringLiteral("world02"));

  // Leaving the page collapses both trees: their current nodes go to the top level.
  QTreeWidget* info = m_page->GlobalInfoTreeView;
  QTreeWidgetItem* oceans = find(info, QStringLiteral("Oceans"));
  us->setExpanded(true);
  tree->setCurrentItem(illinois);
  oceans->setExpanded(true);
  info->setCurrentItem(find(info, QStringLiteral("Indian")));
  m_form->NotesItemClick();
  m_form->PlacesItemClick();
  QCOMPARE(tree->currentItem(), us);
  QCOMPARE(info->currentItem(), oceans);
  TaskRequest.Command = QStringLiteral("untouched");
  info->setFocus();
  QTest::keyClick(info, Qt::Key_Return);  // "Oceans" asks for nothing
  QCOMPARE(TaskRequest.Command, QStringLiteral("untouched"));
  tree->setCurrentItem(us);
}

void PlacesPageTest::longNamesShowWhole() {
  QTreeWidget* tree = m_page->LocationsTreeView;
  QTreeWidgetItem* us = find(tree, QStringLiteral("United States"));
  QTreeWidgetItem* illinois = find(tree, QStringLiteral("ILLINOIS"));
  QTreeWidgetItem* city = m_page->AddChildNode(illinois, QStringLiteral("Springfield Gardens"));
  us->setExpanded(true);
  illinois->setExpanded(true);
  for (QTreeWidgetItem* node :
       {find(tree, QStringLiteral("Micronesia, Federated States of")),
        find(tree, QStringLiteral("FEDERATED STATES OF MICRONESIA")), city}) {
    tree->scrollToItem(node);
    QTRY_VERIFY(tree->visualItemRect(node).width() >=
                tree->fontMetrics().horizontalAdvance(node->text(0)) + 6);
  }
  QVERIFY(tree->horizontalScrollBar()->maximum() > 0);  // scrolls sideways to them
  illinois->setExpanded(false);
  us->setExpanded(false);
}

void PlacesPageTest::wideAndNarrowView() {
  QWidget* frame = m_page->FramePanel;
  QPlainTextEdit* memo = m_page->zpPlacesMemo;
  QCOMPARE(frame->geometry(), QRect(148, 6, 410, 257));
  QCOMPARE(memo->geometry(), QRect(0, 15, 410, 242));
  QCOMPARE(m_page->zpPlacesButtonImage->geometry().right(), 409);
  QCOMPARE(m_page->zpPlacesButtonImage->pixmap().toImage(), m_form->zpImageList[3].toImage());
  // Disabled, as at start, the frame still shows the navy arrow and a white memo.
  frame->setEnabled(false);
  const QImage shown = m_page->zpPlacesButtonImage->grab().toImage();
  QCOMPARE(shown.pixelColor(2, shown.height() / 2), QColor(0, 0, 128));
  QCOMPARE(memo->grab().toImage().pixelColor(memo->width() / 2, memo->height() / 2),
           memo->palette().color(QPalette::Active, QPalette::Base));
  frame->setEnabled(true);
  // A vertical scroll bar only, however long a line.
  memo->setPlainText(QString(200, QLatin1Char('x')));
  QTRY_VERIFY(memo->horizontalScrollBar()->maximum() > 0);
  QCoreApplication::processEvents();  // the bars show or hide after the range changed
  QVERIFY(memo->verticalScrollBar()->isVisible());
  QVERIFY(!memo->horizontalScrollBar()->isVisible());
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(frame->geometry(), QRect(5, 6, 555, 257));
  QCOMPARE(memo->width(), 555);
  QVERIFY(!m_page->zpLocationsGroupBox->isVisible());
  QVERIFY(!m_page->zpOtherInfoGroupBox->isVisible());
  QCOMPARE(m_page->zpPlacesButtonImage->x(), 0);
  QCOMPARE(m_page->zpPlacesButtonImage->pixmap().toImage(), m_form->zpImageList[2].toImage());
  // The arrow narrows it again, as does Ctrl+Enter.
  QTest::mouseClick(m_page->zpPlacesButtonImage, Qt::LeftButton);
  QCOMPARE(frame->geometry(), QRect(148, 6, 410, 257));
  QVERIFY(m_page->zpLocationsGroupBox->isVisible());
  QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(frame->x(), 5);
  // Opening the page shows the narrow view.
  m_form->PlacesItemClick();
  QCOMPARE(frame->geometry(), QRect(148, 6, 410, 257));
  QVERIFY(m_page->LocationsTreeView->hasFocus());
}

void PlacesPageTest::memoFocusRules() {
  QPlainTextEdit* memo = m_page->zpPlacesMemo;
  m_page->FramePanel->setEnabled(true);
  memo->setPlainText(QStringLiteral("Afghanistan\nKabul"));
  memo->setFocus(Qt::OtherFocusReason);
  QCOMPARE(m_form->StatusText(),
           QStringLiteral("Click the blue arrow or press Ctrl-ENTER to expand/contract the view."));
  QTest::keyClick(memo, Qt::Key_Tab);
  QVERIFY(!memo->hasFocus());
  QCOMPARE(memo->toPlainText(), QString());
  QCOMPARE(m_form->StatusText(), QString());
  QVERIFY(!m_page->FramePanel->isEnabled());
}

// The members list fills the memo from its first line, and its scroll bar shows that: the
// thumb, the darker part of the bar, at the top.
void PlacesPageTest::houseMembersShowFromTheTop() {
  ZpScrollBarStyle::install();
  QPlainTextEdit* memo = m_page->zpPlacesMemo;
  m_page->FramePanel->setEnabled(true);
  ZpTaskResult members{ZpTaskResult::LinesAdded};
  for (int i = 0; i < 20; ++i) members.lines << QStringLiteral("member line %1").arg(i);
  m_page->ShowTaskResult({ZpTaskResult::Cleared});
  m_page->ShowTaskResult(members);
  m_page->ShowTaskResult({ZpTaskResult::CaretToStart});
  QScrollBar* bar = memo->verticalScrollBar();
  QTRY_VERIFY(bar->maximum() > 0);
  QCOMPARE(bar->value(), 0);
  const QImage image = bar->grab().toImage();
  const auto lightness = [&image](int y) {
    return image.pixelColor(image.width() / 2, y).lightness();
  };
  QVERIFY2(lightness(image.height() / 4) < lightness(image.height() - image.width() - 4),
           "the thumb does not stand out at the top");
  memo->clear();
}

QTEST_MAIN(PlacesPageTest)
#include "tst_placespage.moc"

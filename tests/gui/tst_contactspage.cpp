#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "pages/contacts/ContactsPage.h"
#include "pages/elephants/ElephantsPage.h"
#include "pages/lookup/LookUpPage.h"
#include "shell/TZPMainForm.h"

// The Contacts page: the start-up swap with the Elephants page, and what the page shows.
class TestContactsPage : public QObject {
  Q_OBJECT
 private slots:
  void withoutFileElephantsStays();
  void withFileContactsTakesTheSlot();
  void fileNameInOtherLetterCase();
  void largeAndBinaryFileLoads();

 private:
  static QWidget* frontButtonOfSlot1(TZPMainForm& form) {
    return form.ButtonsPanel->childAt(form.zpElephantsButton->geometry().center());
  }
  static QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  // The names a list view shows, as its model gives them.
  static QStringList items(QAbstractItemView* list) {
    QStringList out;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) out << model->index(i, 0).data().toString();
    return out;
  }
  static int currentRow(QAbstractItemView* list) {
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
  }
};

void TestContactsPage::withoutFileElephantsStays() {
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(!form.ContactsLoaded);
  QCOMPARE(form.ElephantsItem->text(), QStringLiteral("Elephants"));
  QCOMPARE(frontButtonOfSlot1(form), form.zpElephantsButton);
  QVERIFY(form.zpElephantsButton->isEnabled());
  QVERIFY(!form.zpContactsButton->isEnabled());
  // The button behind does not show through the one in front (its greyed picture made the
  // Elephants button look disabled).
  QVERIFY(form.zpContactsButton->isHidden());

  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QWidget* focused = form.focusWidget();
  QVERIFY(focused);
  QTest::keyClick(focused, Qt::Key_C, Qt::AltModifier);
  QCOMPARE(form.CurrentPage(), static_cast<ZpPage*>(form.lookUpPage()));
  QTest::keyClick(form.focusWidget(), Qt::Key_E, Qt::AltModifier);
  QCOMPARE(form.CurrentPage(), static_cast<ZpPage*>(form.elephantsPage()));
}

void TestContactsPage::withFileContactsTakesTheSlot() {
  ZpTestEnv env;
  ZpTestFiles::writeAll(env.dataFile("zpContacts.csv"),
                        "Smith,Anna,,,,,5551112222\r\n"
                        "Doe,John,,,,,5551234567,0201234567,,,5559876543\r\n"
                        ",Cher,,,,,,,,,1234567\r\n"
                        "Nobody,Here,a,b,c,d,,,x,y\r\n"
                        "doe,john,,,,,,7654321\r\n"
                        "adams,Zoe,,,,,,0123456789\r\n");
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(form.ContactsLoaded);
  QCOMPARE(form.ElephantsItem->text(), QStringLiteral("Contacts"));
  QCOMPARE(frontButtonOfSlot1(form), form.zpContactsButton);
  QVERIFY(form.zpContactsButton->isEnabled());
  QVERIFY(!form.zpElephantsButton->isEnabled());
  QVERIFY(form.zpElephantsButton->isHidden());

  ContactsPage* page = form.contactsPage();
  QCOMPARE(items(page->zpContactsListBox),
           QStringList({"adams, Zoe", "Cher", "doe, john", "Doe, John", "Smith, Anna"}));
  QCOMPARE(page->zpContactsListBox->geometry().size(), QSize(165, 253));
  QCOMPARE(page->zpPhoneNumbersListBox->geometry().size(), QSize(381, 253));

  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(form.focusWidget(), Qt::Key_E, Qt::AltModifier);
  QCOMPARE(form.CurrentPage(), static_cast<ZpPage*>(form.lookUpPage()));
  QTest::keyClick(form.focusWidget(), Qt::Key_C, Qt::AltModifier);
  QCOMPARE(form.CurrentPage(), static_cast<ZpPage*>(page));
  QVERIFY(form.zpContactsButton->isChecked());
  QCOMPARE(form.focusWidget(), page->zpContactsListBox);
  QCOMPARE(currentRow(page->zpContactsListBox), 0);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Home: 01 23 45 67 89"}));

  // The selection follows the arrow keys; both Doe, John entries show the first one's numbers.
  QTest::keyClick(page->zpContactsListBox, Qt::Key_Down);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Cell:    1234567"}));
  QTest::keyClick(page->zpContactsListBox, Qt::Key_Down);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Home: 7654321"}));
  QTest::keyClick(page->zpContactsListBox, Qt::Key_Down);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Home: 7654321"}));

  // Leaving and coming back keeps the selected name.
  QTest::keyClick(form.focusWidget(), Qt::Key_L, Qt::AltModifier);
  form.PageItems[1]->trigger();
  QCOMPARE(currentRow(page->zpContactsListBox), 3);
  QTest::keyClick(page->zpContactsListBox, Qt::Key_End);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Work:  (555) 111-2222"}));
  QTest::keyClick(page->zpContactsListBox, Qt::Key_PageUp);
  QCOMPARE(currentRow(page->zpContactsListBox), 0);
  QTest::keyClick(page->zpContactsListBox, Qt::Key_PageDown);
  QCOMPARE(currentRow(page->zpContactsListBox), 4);
  QTest::keyClick(page->zpContactsListBox, Qt::Key_Home);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Home: 01 23 45 67 89"}));
  const QRect row =
      page->zpContactsListBox->visualRect(page->zpContactsListBox->model()->index(1, 0));
  QCOMPARE(row.height(), 14);
  QTest::mouseClick(page->zpContactsListBox->viewport(), Qt::LeftButton, {}, row.center());
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Cell:    1234567"}));

  // Typing a name's first letters selects it; the same letter again, after a pause, goes on
  // to the next name that begins with it.
  QTest::keyClicks(page->zpContactsListBox, QStringLiteral("sm"));
  QCOMPARE(currentRow(page->zpContactsListBox), 4);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Work:  (555) 111-2222"}));
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  QTest::keyClicks(page->zpContactsListBox, QStringLiteral("d"));
  QCOMPARE(currentRow(page->zpContactsListBox), 2);
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  QTest::keyClicks(page->zpContactsListBox, QStringLiteral("d"));
  QCOMPARE(currentRow(page->zpContactsListBox), 3);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Home: 7654321"}));
}

void TestContactsPage::fileNameInOtherLetterCase() {
  ZpTestEnv env;
  ZpTestFiles::writeAll(env.dataFile("ZPCONTACTS.CSV"), "Smith,Anna,,,,,5551112222\r\n");
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(form.ContactsLoaded);
  QCOMPARE(items(form.contactsPage()->zpContactsListBox), QStringList{"Smith, Anna"});
}

void TestContactsPage::largeAndBinaryFileLoads() {
  ZpTestEnv env;
  QByteArray bytes;
  bytes.reserve(6'000'000);
  for (int i = 0; i < 100'000; ++i)
    bytes += "Name" + QByteArray::number(99'999 - i) + ",First,,,,,555" +
             QByteArray::number(1'000'000 + i) + "\r\n";
  for (int i = 0; i < 2048; ++i) bytes += char((i * 61) & 0xff);
  bytes += "\n" + QByteArray(2'000'000, 'x') + ",long,,,,,0123456789";  // no line end
  ZpTestFiles::writeAll(env.dataFile("zpContacts.csv"), bytes);

  QElapsedTimer t;
  t.start();
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // Read on a thread of its own: the page shows at once, and its list fills meanwhile, with
  // the first name selected.
  form.PageItems[1]->trigger();
  ContactsPage* page = form.contactsPage();
  QCOMPARE(form.CurrentPage(), static_cast<ZpPage*>(page));
  QVERIFY(page->IsLoading());
  QAbstractItemModel* model = page->zpContactsListBox->model();
  QCOMPARE(model->rowCount(), 0);
  QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() >= 100'001, 30000);
  QVERIFY(!page->IsLoading());
  qInfo("%d contacts listed in %lld ms", model->rowCount(), t.elapsed());
  QCOMPARE(currentRow(page->zpContactsListBox), 0);
  QCOMPARE(form.focusWidget(), page->zpContactsListBox);
  QCOMPARE(items(page->zpPhoneNumbersListBox).size(), 1);
  const auto select = [page, model](const QString& name) {
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, name, -1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    page->zpContactsListBox->setCurrentIndex(found[0]);
  };
  select(QStringLiteral("Name0, First"));
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Work:  (555) 109-9999"}));
  select(QString(2'000'000, QLatin1Char('x')) + QStringLiteral(", long"));
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Work:  01 23 45 67 89"}));
  QTest::keyClick(page->zpContactsListBox, Qt::Key_Home);
  QCOMPARE(currentRow(page->zpContactsListBox), 0);
  // A page down moves by the rows the list shows; the type-ahead finds a name far down.
  QTest::keyClick(page->zpContactsListBox, Qt::Key_PageDown);
  const int pageRows = currentRow(page->zpContactsListBox);
  QVERIFY2(pageRows >= 15 && pageRows <= 18, qPrintable(QString::number(pageRows)));
  QCOMPARE(items(page->zpPhoneNumbersListBox).size(), 1);
  QTest::keyClicks(page->zpContactsListBox, QStringLiteral("name99999"));
  QCOMPARE(model->index(currentRow(page->zpContactsListBox), 0).data().toString(),
           QStringLiteral("Name99999, First"));
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Work:  (555) 100-0000"}));
  QVERIFY(QTest::qWaitForWindowExposed(&form));
}

QTEST_MAIN(TestContactsPage)
#include "tst_contactspage.moc"

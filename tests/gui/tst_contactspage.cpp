#include <QElapsedTimer>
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
  QCOMPARE(page->zpContactsListBox->currentRow(), 0);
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
  QCOMPARE(page->zpContactsListBox->currentRow(), 3);
  QTest::keyClick(page->zpContactsListBox, Qt::Key_End);
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Work:  (555) 111-2222"}));
  const QRect row = page->zpContactsListBox->visualItemRect(page->zpContactsListBox->item(1));
  QCOMPARE(row.height(), 14);
  QTest::mouseClick(page->zpContactsListBox->viewport(), Qt::LeftButton, {}, row.center());
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Cell:    1234567"}));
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
  QCOMPARE(page->zpContactsListBox->count(), 0);
  QTRY_VERIFY_WITH_TIMEOUT(page->zpContactsListBox->count() >= 100'001, 30000);
  QVERIFY(!page->IsLoading());
  qInfo("%d contacts listed in %lld ms", page->zpContactsListBox->count(), t.elapsed());
  QCOMPARE(page->zpContactsListBox->currentRow(), 0);
  QCOMPARE(form.focusWidget(), page->zpContactsListBox);
  QCOMPARE(items(page->zpPhoneNumbersListBox).size(), 1);
  const auto select = [page](const QString& name) {
    const QList<QListWidgetItem*> found =
        page->zpContactsListBox->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    page->zpContactsListBox->setCurrentItem(found[0]);
  };
  select(QStringLiteral("Name0, First"));
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Work:  (555) 109-9999"}));
  select(QString(2'000'000, QLatin1Char('x')) + QStringLiteral(", long"));
  QCOMPARE(items(page->zpPhoneNumbersListBox), QStringList({"Work:  01 23 45 67 89"}));
  QTest::keyClick(page->zpContactsListBox, Qt::Key_Home);
  QCOMPARE(page->zpContactsListBox->currentRow(), 0);
  QVERIFY(QTest::qWaitForWindowExposed(&form));
}

QTEST_MAIN(TestContactsPage)
#include "tst_contactspage.moc"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtTest>

#include "ui/TzpPopUpForm.h"

// The popup's update view: the check box keeps its place and shows its whole caption, under
// each style there is.
class TestPopUpForm : public QObject {
  Q_OBJECT
 private slots:
  void checkBoxCaptionIsWhole_data();
  void checkBoxCaptionIsWhole();
  void cleanup() { QApplication::setStyle(m_style); }

 private:
  const QString m_style = QApplication::style()->name();
};

void TestPopUpForm::checkBoxCaptionIsWhole_data() {
  QTest::addColumn<QString>("style");
  for (const QString& key : QStyleFactory::keys()) QTest::newRow(qPrintable(key)) << key;
}

void TestPopUpForm::checkBoxCaptionIsWhole() {
  QFETCH(QString, style);
  QApplication::setStyle(style);
  TzpPopUpForm popup(nullptr);
  popup.showUpdatePanel();
  popup.show();
  QVERIFY(QTest::qWaitForWindowExposed(&popup));
  QCheckBox* box = popup.DoNotRemindMeAgainCheckBox;
  QVERIFY(box->isVisible());
  QCOMPARE(box->geometry(), QRect(80, 182, 135, 17));
  QCOMPARE(box->text(), QStringLiteral("Do not remind me again ."));
  QStyleOptionButton option;
  option.initFrom(box);
  option.text = box->text();
  option.rect = box->rect();
  const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
  QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= caption.width(),
           qPrintable(QStringLiteral("caption needs %1 px, has %2")
                          .arg(box->fontMetrics().horizontalAdvance(box->text()))
                          .arg(caption.width())));
  QVERIFY2(
      box->sizeHint().width() <= box->width(),
      qPrintable(
          QStringLiteral("wants %1 px, has %2").arg(box->sizeHint().width()).arg(box->width())));
}

QTEST_MAIN(TestPopUpForm)
#include "tst_popupform.moc"

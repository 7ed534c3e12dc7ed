#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "ZpTestEnv.h"
#include "pages/elephants/ElephantsPage.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpColors.h"

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

class TestElephants : public QObject {
  Q_OBJECT
  ZpTestEnv m_env;

 private slots:
  void altEShowsTheAppeal() {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(form.focusWidget(), Qt::Key_E, Qt::AltModifier);
    ElephantsPage* page = form.elephantsPage();
    QCOMPARE(form.CurrentPage(), page);

    QCOMPARE(page->ElephantsImage->geometry(), QRect(8, 10, 244, 249));
    QCOMPARE(page->ElephantsImage->pixmap().size(), QSize(244, 249));
    QCOMPARE(page->DonateLabel->text(), QStringLiteral("We urge you to make a donation today to:"));
    QVERIFY(page->DonateLabel->font().bold());
    QCOMPARE(page->DonateLink->geometry(), QRect(294, 41, 173, 14));
    QVERIFY(page->DonateLink->text().startsWith(QLatin1String("https://")));
    QCOMPARE(page->DonateMemo->geometry(), QRect(262, 63, 289, 188));
    QVERIFY(page->DonateMemo->isReadOnly());

    const QStringList expected = {"(or to any other organization that works to protect ",
                                  "and preserve the earth's elephant population.)",
                                  "",
                                  "The reason is simple enough:  we like elephants.  ",
                                  "They are big and graceful-- an unusual ",
                                  "combination.  They are a little comical and a little ",
                                  "mysterious-- another unusual combination.  And ",
                                  "they are in danger.",
                                  "",
                                  "If you're not quite ready to write a check, go down ",
                                  "to your local zoo or find a nature program on TV ",
                                  "and watch some elephants for a while.  They make ",
                                  "an eloquent argument for themselves."};
    QCOMPARE(page->DonateMemo->toPlainText().split(QLatin1Char('\n')), expected);
  }

  void theLinkLightsUpUnderTheMouse() {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ElephantsItemClick();
    QLabel* link = form.elephantsPage()->DonateLink;
    auto colour = [link] { return link->palette().color(QPalette::WindowText); };
    QCOMPARE(colour(), ZpColors::maroon());

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(colour(), ZpColors::red());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(colour(), ZpColors::maroon());
    QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
  }

  void clickOpensTheCharity() {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ElephantsItemClick();
    QLabel* link = form.elephantsPage()->DonateLink;
    QTest::mouseClick(link, Qt::RightButton);
    QVERIFY(catcher.opened.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(link->text())});
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  }
};

QTEST_MAIN(TestElephants)
#include "tst_elephants.moc"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include "ZpTestEnv.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpPictures.h"

// The program on a screen scaled by 1.5 (QT_SCALE_FACTOR, set by the test's CMake fragment).
class TestScaled : public QObject {
  Q_OBJECT
 private slots:
  void defaultPlaceKeepsTheWindowWholeOnTheScreen() {
    ZpTestEnv env;
    TZPMainForm form(TZPMainForm::Options{{}, false});
    QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    QCOMPARE(ratio, 1.5);
    // The screen of scaled-screen.json is 2560 x 1600 device pixels, 1706.7 x 1066.7 logical
    // ones rounded up: the window ends within two logical pixels of the edges, not past them.
    const QSize device(2560, 1600);
    QCOMPARE(screen->geometry().size(), QSize(1707, 1067));
    const qreal right = (form.DialogLeft + form.width()) * ratio;
    const qreal bottom = (form.DialogTop + form.height()) * ratio;
    QVERIFY2(right <= device.width() && right > device.width() - 2 * ratio,
             qPrintable(QString::number(right)));
    QVERIFY2(bottom <= device.height() && bottom > device.height() - 2 * ratio,
             qPrintable(QString::number(bottom)));
  }

  void picturesArePaintedAtTheScreensRatio() {
    ZpTestEnv env;
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.show();  // the title is painted when the window is first shown
    const QPixmap title = form.ZPNameImage->pixmap();
    QCOMPARE(title.devicePixelRatio(), 1.5);
    QCOMPARE(title.size(), QSize(44, 207));
    const QPixmap icon = form.zpNotesButton->icon().pixmap(QSize(16, 16), 1.5);
    QCOMPARE(icon.size(), QSize(24, 24));
    QCOMPARE(ZpPictures::imageListEntry(1).size(), QSize(24, 24));
    QCOMPARE(ZpPictures::dialogPicture().deviceIndependentSize().toSize(), QSize(79, 73));
  }
};

QTEST_MAIN(TestScaled)
#include "tst_scaled.moc"

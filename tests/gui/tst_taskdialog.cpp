// The "Please Wait..." dialog around a DICT task, with a slow scripted server on loopback.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTreeWidget>
#include <QtTest>

#include "ZpScriptedDictServer.h"
#include "ZpTestEnv.h"
#include "common/TaskRequest.h"
#include "net/dict/ZpDictConnection.h"
#include "pages/fromto/LanguageGroup.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "shell/TZPMainForm.h"
#include "shell/tasks/TzpTaskDialog.h"

class TestTaskDialog : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    m_server.afterSteps = ZpDictStep{{}, false, 0, 400};
    m_env.reset(new ZpTestEnv());
    m_env->setSetting("DictServer", m_server.address());
    m_form.reset(new TZPMainForm(TZPMainForm::Options{{}, false}));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
  }
  void cleanupTestCase() { m_form.reset(); }

  void placementAndEscape_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reference");
    QTest::newRow("lookup") << "zpResultsMemo"
                            << "ResultsPanel";
    QTest::newRow("translation") << "zpTranslationResult"
                                 << "FromToPanel";
  }
  void placementAndEscape() {
    QFETCH(QString, target);
    QFETCH(QString, reference);
    if (target == "zpTranslationResult") m_form->FromToItemClick();
    auto* memo = m_form->findChild<QPlainTextEdit*>(target);
    auto* ref = m_form->findChild<QWidget*>(reference);
    QVERIFY(memo && ref);
    m_server.afterSteps->reply = "210 all well\r\n";
    QPoint shownAt;
    bool visibleAfterEscape = false;
    int ticks = 0;
    QTimer ticker;  // the window's own timers keep running during the task
    connect(&ticker, &QTimer::timeout, this, [&] {
      ++ticks;
      auto* dialog = m_form->findChild<TzpTaskDialog*>();
      if (dialog && dialog->isVisible() && shownAt.isNull()) {
        shownAt = dialog->pos();
        QTest::keyClick(dialog, Qt::Key_Escape);
        visibleAfterEscape = dialog->isVisible();
      }
    });
    ticker.start(20);
    m_form->RunDictTask("STATUS", {}, {}, memo);
    ticker.stop();
    QWidget* main = m_form->ZPMainPanel;
    const QPoint expected =
        m_form->mapToGlobal(QPoint(main->x() + ref->x() + (ref->width() - 250) / 2,
                                   main->y() + ref->y() + (ref->height() - 125) / 2));
    QCOMPARE(shownAt, expected);
    QVERIFY(visibleAfterEscape);
    QVERIFY(ticks >= 5);
    QVERIFY(!m_form->findChild<TzpTaskDialog*>());
    QCOMPARE(memo->toPlainText(), QStringLiteral("all well"));
    m_form->LookUpItemClick();
  }

  void dialogLook() {
    TzpTaskDialog dialog(m_form.get(), m_form.get());
    QCOMPARE(dialog.size(), QSize(250, 125));
    QCOMPARE(dialog.StaticText1->text(), QStringLiteral("Please Wait..."));
    QCOMPARE(dialog.StaticText1->geometry(), QRect(46, 46, 158, 33));
  }

  void silentServerClosesTheDialog() {
    ZpDictConnection::setReadTimeoutMs(300);
    m_server.afterSteps->reply.clear();
    QElapsedTimer clock;
    clock.start();
    m_form->RunDictTask("STATUS", {}, {}, m_form->lookUpPage()->zpResultsMemo);
    QVERIFY(clock.elapsed() < 3000);
    QVERIFY(!m_form->findChild<TzpTaskDialog*>());
    QCOMPARE(m_form->StatusText(),
             QStringLiteral("Error: no answer from the server within 300 ms."));
    ZpDictConnection::setReadTimeoutMs(ZpDictConnection::kDefaultReadTimeoutMs);
  }

  void serviceNamesAreCaseSensitive() {
    // "getcurrency" is not the service task: it goes to the DICT server as a command.
    m_server.afterSteps->reply = "500 unknown command\r\n";
    m_server.afterSteps->delayMs = 0;
    auto* memo = m_form->lookUpPage()->zpResultsMemo;
    m_form->RunDictTask("getcurrency", {}, {}, memo);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Error: Syntax error, command not recognized"));
  }

  void wrappedHeaderInThePage() {
    m_server.afterSteps->delayMs = 0;
    m_server.afterSteps->reply =
        "150 1 definitions retrieved\r\n151 \"apple\" fd \"A description that\r\n"
        "wraps\"\r\napple\r\n.\r\n250 ok\r\n";
    LookUpPage* page = m_form->lookUpPage();
    m_form->RunDictTask({}, "\"apple\"", "*", page->zpResultsMemo);
    QTreeWidget* tree = page->zpMainIndexTree;
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("FD"));
    tree->setCurrentItem(tree->topLevelItem(0));
    QCOMPARE(page->zpResultsMemo->toPlainText(), QStringLiteral("A description that wraps"));
  }

  // While a slow text block is read the memo stays on its page; the answer then shows in it.
  void memoStaysWhileABlockIsRead_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lookup, a list")
        << "LookUpItem"
        << "zpResultsMemo"
        << "SHOW DB" << QByteArray("110 1 databases\r\n")
        << QByteArray("fd \"Fruit\"\r\n.\r\n250 ok\r\n") << "fd \"Fruit\"";
    QTest::newRow("lookup, definitions")
        << "LookUpItem"
        << "zpResultsMemo" << QString() << QByteArray("150 1 definitions\r\n")
        << QByteArray("151 \"apple\" fd \"Fruit\"\r\napple\r\n.\r\n250 ok\r\n") << "apple";
    QTest::newRow("translation") << "FromToItem"
                                 << "zpTranslationResult" << QString()
                                 << QByteArray("150 1 definitions\r\n")
                                 << QByteArray(
                                        "151 \"Haus\" deu-eng \"G\"\r\nhouse\r\n.\r\n250 ok\r\n")
                                 << "house\n.";
    QTest::newRow("places") << "PlacesItem"
                            << "zpPlacesMemo" << QString() << QByteArray("150 1 definitions\r\n")
                            << QByteArray("151 \"Kenya\" world02 \"W\"\r\nKenya\r\n.\r\n250 ok\r\n")
                            << "Kenya\n.";
  }
  void memoStaysWhileABlockIsRead() {
    QFETCH(QString, page);
    QFETCH(QString, target);
    QFETCH(QString, command);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, rest);
    m_form->findChild<QAction*>(page)->trigger();
    auto* memo = m_form->findChild<QPlainTextEdit*>(target);
    QVERIFY(memo && memo->isVisible());
    m_server.afterSteps = ZpDictStep{reply, false, 0, 0, rest, 600};
    bool hidden = false;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { hidden = hidden || !memo->isVisible(); });
    ticker.start(20);
    m_form->RunDictTask(command, command.isEmpty() ? "x" : QString(), {}, memo);
    ticker.stop();
    m_server.afterSteps->rest.clear();
    QVERIFY(!hidden);
    QVERIFY(memo->isVisible());
    QVERIFY(memo->updatesEnabled());
    QTEST(memo->toPlainText(), "shown");
    m_form->LookUpItemClick();
  }

 private:
  // Answers every command alike, slowly unless a test says otherwise.
  ZpScriptedDictServer m_server{{}, "220 slow\r\n"};
  std::unique_ptr<ZpTestEnv> m_env;
  std::unique_ptr<TZPMainForm> m_form;
};

QTEST_MAIN(TestTaskDialog)
#include "tst_taskdialog.moc"

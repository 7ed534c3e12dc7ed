#include <QtTest>

#include "ZpLoopbackHttpServer.h"
#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpColors.h"

// The update check as the timer runs it: the first tick after midnight.
class TestUpdateCheck : public QObject {
  Q_OBJECT

  const QDateTime kStart{QDate(2026, 3, 9), QTime(23, 58)};
  ZpLoopbackHttpServer* m_server = nullptr;
  ZpTestEnv* m_env = nullptr;

  void tickIntoDay(TZPMainForm& form, int day) {
    ZpClock::setNow(QDateTime(kStart.date().addDays(day), QTime(0, 1)));
    form.zpTimerTimer();
  }

 private slots:
  void init() {
    m_env = new ZpTestEnv;
    m_server = new ZpLoopbackHttpServer;
    QVERIFY(m_server->listening());
    m_env->setSetting(QStringLiteral("UpdateUrl"), m_server->url());
    m_env->setSetting(QStringLiteral("ShowUpDateReminder"), 1);
    ZpClock::setNow(kStart);
  }
  void cleanup() {
    delete m_server;
    delete m_env;
    ZpClock::setNow(QDateTime());
  }

  void popupShowsTheAnnouncement_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("newer") << QByteArray("Zorvik Pad v. 2.2|Line one.|Line two.")
                           << "Zorvik Pad v. 2.2 is now avaliable.\n\nLine one.\nLine two.";
    QTest::newRow("upper case, newer") << QByteArray("ZORVIK PAD V. 2.2|Get it.")
                                       << "ZORVIK PAD V. 2.2 is now avaliable.\n\nGet it.";
    QTest::newRow("equal") << QByteArray("Zorvik Pad v. 2.1|Line one.") << "";
    QTest::newRow("lower case, older") << QByteArray("zorvik pad v. 2.0|Line one.") << "";
    QTest::newRow("10.0 is older than 2.1") << QByteArray("Zorvik Pad v. 10.0|Line one.") << "";
    QTest::newRow("no bar") << QByteArray("Zorvik Pad v. 2.2") << "";
    // Markup in the message is shown as it stands.
    QTest::newRow("plain text") << QByteArray("Zorvik Pad v. 2.2|<b>bold</b>")
                                << "Zorvik Pad v. 2.2 is now avaliable.\n\n<b>bold</b>";
  }
  void popupShowsTheAnnouncement() {
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    m_server->answer(200, file);
    TZPMainForm form(TZPMainForm::Options{{}, false});
    QVERIFY(form.ShowUpDateReminder);
    ZpModalStandIn::clear();

    tickIntoDay(form, 0);  // same day: nothing happens
    QCOMPARE(m_server->requests(), 0);
    tickIntoDay(form, 1);
    QCOMPARE(m_server->requests(), 1);
    QCOMPARE(ZpModalStandIn::recorded(), shown.isEmpty() ? QStringList() : QStringList{shown});
    QVERIFY(form.ShowUpDateReminder);
    tickIntoDay(form, 1);  // once a day
    QCOMPARE(m_server->requests(), 1);
  }

  void tickingTheBoxStopsLaterPopups() {
    m_server->answer(200, "Zorvik Pad v. 2.2|New.");
    TZPMainForm form(TZPMainForm::Options{{}, false});
    ZpModalStandIn::clear();

    ZpModalStandIn::queueAnswer(false);  // left unticked: asked again the next day
    tickIntoDay(form, 1);
    QCOMPARE(ZpModalStandIn::recorded().size(), 1);
    QCOMPARE(m_env->setting(QStringLiteral("ShowUpDateReminder")).toInt(), 1);

    ZpModalStandIn::queueAnswer(true);
    tickIntoDay(form, 2);
    QCOMPARE(ZpModalStandIn::recorded().size(), 2);
    QVERIFY(!form.ShowUpDateReminder);
    QCOMPARE(m_env->setting(QStringLiteral("ShowUpDateReminder")).toInt(), 0);

    tickIntoDay(form, 3);  // still fetched, no popup
    QCOMPARE(m_server->requests(), 3);
    QCOMPARE(ZpModalStandIn::recorded().size(), 2);
  }

  void theAnnouncementFollowsTheDaysReminders() {
    const QDate day = kStart.date().addDays(1);
    ZpTestFiles::writeAll(m_env->dataFile(QStringLiteral("REMINDERS.FXF")),
                          "[" + ZpDates::dateKey(day).toLatin1() + "]\r\n00=Dentist at 9\r\n");
    m_server->answer(200, "Zorvik Pad v. 2.2|New.");
    TZPMainForm form(TZPMainForm::Options{{}, false});
    ZpModalStandIn::clear();
    tickIntoDay(form, 1);
    const QStringList shown = ZpModalStandIn::recorded();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].startsWith(QLatin1String("ZP Reminder: ")));
    QVERIFY(shown[0].endsWith(QLatin1String("Dentist at 9")));
    QVERIFY(shown[1].startsWith(QLatin1String("Zorvik Pad v. 2.2 is now avaliable.")));
  }

  void withTheFlagOffTheFileIsStillFetchedAndSettingsSaved() {
    m_env->setSetting(QStringLiteral("ShowUpDateReminder"), 0);
    m_server->answer(200, "Zorvik Pad v. 2.2|New.");
    TZPMainForm form(TZPMainForm::Options{{}, false});
    QVERIFY(!form.ShowUpDateReminder);
    ZpModalStandIn::clear();
    form.DialogLeft = 43;  // saved only by a save (a place on the screen, kept when it shows)

    tickIntoDay(form, 1);
    QCOMPARE(m_server->requests(), 1);
    QVERIFY(ZpModalStandIn::recorded().isEmpty());
    QCOMPARE(m_env->setting(QStringLiteral("DialogLeft")).toInt(), 43);
  }

  void failedFetchIsReportedAndSettingsSaved_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hangup");
    QTest::newRow("not found") << 404 << false;
    QTest::newRow("connection dropped") << 200 << true;
  }
  void failedFetchIsReportedAndSettingsSaved() {
    QFETCH(int, status);
    QFETCH(bool, hangup);
    m_server->answer(status, "Zorvik Pad v. 2.2|New.");
    if (hangup) m_server->setMode(ZpLoopbackHttpServer::Mode::Hangup);
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ZpModalStandIn::clear();
    form.DialogLeft = 1234;

    tickIntoDay(form, 1);
    QVERIFY(m_server->requests() >= 1);  // a dropped connection is retried once
    QVERIFY(ZpModalStandIn::recorded().isEmpty());
    QCOMPARE(form.StatusText(), QStringLiteral("Unable to complete update check."));
    QCOMPARE(form.StatusColor(), ZpColors::red());
    QCOMPARE(m_env->setting(QStringLiteral("DialogLeft")).toInt(), 1234);
    QTRY_VERIFY_WITH_TIMEOUT(form.StatusText().isEmpty(), 5000);
  }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"

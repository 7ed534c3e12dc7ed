#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

#include "ZpPeerMissing.h"
#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "pages/notes/NotesPage.h"
#include "shell/TZPMainForm.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpConflictCopies.h"

namespace {

using ZpTestFiles::readAll;
using ZpTestFiles::writeAll;

constexpr int kSyncMs = 60000;  // the bound of every wait for the other side

int freePort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// One Syncthing instance with a home of its own, reached on loopback only: no discovery, no
// relays, no NAT traversal, no upgrades, no usage reports.
struct Side {
  QString home, data, deviceId, apiKey;
  int guiPort = 0, listenPort = 0;
  std::unique_ptr<QProcess> process;
};

QString configOf(const Side& self, const Side& other, const QString& version) {
  const QString device = QStringLiteral(
      "  <device id=\"%1\" name=\"%2\" compression=\"metadata\"><address>%3</address></device>\n");
  return QStringLiteral("<configuration version=\"%1\">\n").arg(version) +
         QStringLiteral(
             "  <folder id=\"zp\" label=\"zp\" path=\"%1\" type=\"sendreceive\" "
             "rescanIntervalS=\"3600\" fsWatcherEnabled=\"false\">\n"
             "    <device id=\"%2\"></device>\n    <device id=\"%3\"></device>\n"
             "    <minDiskFree unit=\"%\">0</minDiskFree>\n    <maxConflicts>10</maxConflicts>\n  "
             "</folder>\n")
             .arg(self.data.toHtmlEscaped(), self.deviceId, other.deviceId) +
         device.arg(self.deviceId, QStringLiteral("self"), QStringLiteral("dynamic")) +
         device.arg(other.deviceId, QStringLiteral("other"),
                    QStringLiteral("tcp://127.0.0.1:%1").arg(other.listenPort)) +
         QStringLiteral(
             "  <gui enabled=\"true\" tls=\"false\"><address>127.0.0.1:%1</address>"
             "<apikey>%2</apikey></gui>\n")
             .arg(self.guiPort)
             .arg(self.apiKey) +
         QStringLiteral(
             "  <options>\n"
             "    <listenAddress>tcp://127.0.0.1:%1</listenAddress>\n"
             "    <globalAnnounceEnabled>false</globalAnnounceEnabled>\n"
             "    <localAnnounceEnabled>false</localAnnounceEnabled>\n"
             "    <relaysEnabled>false</relaysEnabled>\n"
             "    <natEnabled>false</natEnabled>\n"
             "    <reconnectionIntervalS>1</reconnectionIntervalS>\n"
             "    <urAccepted>-1</urAccepted>\n"
             "    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>\n"
             "    <crashReportingEnabled>false</crashReportingEnabled>\n"
             "    <startBrowser>false</startBrowser>\n"
             "    <minHomeDiskFree unit=\"%\">0</minHomeDiskFree>\n"
             "  </options>\n</configuration>\n")
             .arg(self.listenPort);
}

}  // namespace

// Two copies of the program, each on a data folder of its own, the folders joined by two
// real Syncthing instances: what one side saves shows on the other, and the same note saved
// on both sides at once ends in a conflict copy whose notes the program offers.
class TestSyncthing : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void editShowsOnTheOtherSide();
  void sameNoteOnBothSidesEndsInAnOfferedConflictCopy();

 private:
  bool rest(Side& side, const QByteArray& verb, const QString& path);
  void scan(Side& side) { QVERIFY(rest(side, "POST", QStringLiteral("/rest/db/scan?folder=zp"))); }
  void save(TZPMainForm* form, const QString& text);
  // Both data folders as they are, for a failure's message.
  QString describe() const {
    QString out;
    for (const Side* side : {&m_a, &m_b}) {
      const QDir dir(side->data);
      for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        out += QStringLiteral("\n%1/%2:\n").arg(side->data, name) +
               QString::fromLatin1(readAll(dir.filePath(name)));
    }
    for (const Side* side : {&m_a, &m_b})
      out += QStringLiteral("\n%1 log:\n").arg(side->home) +
             QString::fromUtf8(readAll(side->home + QStringLiteral("/log.txt")).right(4000));
    return out;
  }
  QStringList notesOf(const Side& side, const QString& title) const {
    QStringList lines;
    TbfFlatFile(side.data + QStringLiteral("/NOTES")).ReadLines(title, lines);
    return lines;
  }

  std::unique_ptr<ZpTestEnv> m_env;
  QElapsedTimer m_started;
  QString m_syncthing;
  Side m_a, m_b;
  QNetworkAccessManager m_net;
  std::unique_ptr<TZPMainForm> m_formA, m_formB;
};

void TestSyncthing::initTestCase() {
  m_syncthing = QStandardPaths::findExecutable(QStringLiteral("syncthing"));
  if (m_syncthing.isEmpty())
    ZP_PEER_MISSING("SKIP: syncthing is not installed (Debian's syncthing)");
  m_started.start();
  m_env = std::make_unique<ZpTestEnv>();
  QString version;
  for (Side* side : {&m_a, &m_b}) {
    const QString name = side == &m_a ? QStringLiteral("a") : QStringLiteral("b");
    side->home = m_env->root() + QStringLiteral("/syncthing-") + name;
    side->data = m_env->root() + QStringLiteral("/data-") + name;
    QVERIFY(QDir().mkpath(side->data + QStringLiteral("/.stfolder")));
    // The lock is a moment's matter of one computer, never the other's.
    writeAll(side->data + QStringLiteral("/.stignore"), "*.lock\n");
    QProcess gen;
    gen.start(m_syncthing,
              {QStringLiteral("generate"), QStringLiteral("--home=") + side->home,
               QStringLiteral("--no-default-folder"), QStringLiteral("--skip-port-probing")});
    if (!gen.waitForFinished(30000) || gen.exitCode() != 0)
      ZP_PEER_MISSING(QStringLiteral("SKIP: syncthing cannot run here: ") +
                      QString::fromLocal8Bit(gen.readAllStandardError()));
    const QString out =
        QString::fromLocal8Bit(gen.readAllStandardOutput() + gen.readAllStandardError());
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("Device ID: ([A-Z0-9-]{63})")).match(out);
    QVERIFY2(id.hasMatch(), qPrintable(out));
    side->deviceId = id.captured(1);
    version = QRegularExpression(QStringLiteral("<configuration version=\"(\\d+)\""))
                  .match(QString::fromUtf8(readAll(side->home + QStringLiteral("/config.xml"))))
                  .captured(1);
    QVERIFY(!version.isEmpty());
    side->apiKey = QUuid::createUuid().toString(QUuid::Id128);
    side->guiPort = freePort();
    side->listenPort = freePort();
    QVERIFY(side->guiPort && side->listenPort);
  }
  for (Side* side : {&m_a, &m_b}) {
    writeAll(side->home + QStringLiteral("/config.xml"),
             configOf(*side, side == &m_a ? m_b : m_a, version).toUtf8());
    side->process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), side->home);
    side->process->setProcessEnvironment(env);
    side->process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    side->process->setStandardOutputFile(side->home + QStringLiteral("/log.txt"));
    side->process->start(m_syncthing,
                         {QStringLiteral("serve"), QStringLiteral("--home=") + side->home,
                          QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                          QStringLiteral("--no-upgrade"), QStringLiteral("--no-default-folder")});
    QVERIFY(side->process->waitForStarted(10000));
  }
  // The notes of side A reach side B: the two are joined.
  writeAll(m_a.data + QStringLiteral("/NOTES.FXF"), "[Apple]\r\n00=red\r\n[Pear]\r\n00=green\r\n");
  QTRY_VERIFY_WITH_TIMEOUT(rest(m_a, "GET", QStringLiteral("/rest/system/ping")), 30000);
  scan(m_a);
  QTRY_VERIFY2_WITH_TIMEOUT(notesOf(m_b, QStringLiteral("Pear")) == QStringList{"green"},
                            qPrintable(describe()), kSyncMs);
  qInfo("joined after %lld ms", m_started.elapsed());

  // Two copies of the program, each with its own settings' data folder.
  m_env->setSetting(QStringLiteral("DataDir"), m_a.data);
  m_formA = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  m_env->setSetting(QStringLiteral("DataDir"), m_b.data);
  m_formB = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  for (TZPMainForm* form : {m_formA.get(), m_formB.get()}) {
    form->show();
    form->NotesItemClick();
  }
  QCOMPARE(m_formB->notesPage()->Titles(), (QStringList{"Apple", "Pear"}));
}

void TestSyncthing::cleanupTestCase() {
  m_formA.reset();
  m_formB.reset();
  for (Side* side : {&m_a, &m_b}) {
    if (!side->process) continue;
    rest(*side, "POST", QStringLiteral("/rest/system/shutdown"));
    if (!side->process->waitForFinished(10000)) side->process->kill();
    side->process->waitForFinished(5000);
  }
}

bool TestSyncthing::rest(Side& side, const QByteArray& verb, const QString& path) {
  QNetworkRequest request(
      QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(side.guiPort).arg(path)));
  request.setRawHeader("X-API-Key", side.apiKey.toLatin1());
  request.setTransferTimeout(10000);
  std::unique_ptr<QNetworkReply> reply(m_net.sendCustomRequest(request, verb));
  QEventLoop loop;
  connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  return reply->error() == QNetworkReply::NoError;
}

// Selects the note Apple, edits it to `text` and saves it under its title.
void TestSyncthing::save(TZPMainForm* form, const QString& text) {
  NotesPage* page = form->notesPage();
  const int row = page->Titles().indexOf(QStringLiteral("Apple"));
  QVERIFY(row >= 0);
  page->zpNotesListBox->setCurrentRow(row);
  QCOMPARE(page->SelectedTitle(), QStringLiteral("Apple"));
  page->EditNote();
  QVERIFY(form->IsEditing());
  page->zpNotesMemo->setPlainText(text);
  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(true);
  page->SaveNote();
  QVERIFY(!form->IsEditing());
}

void TestSyncthing::editShowsOnTheOtherSide() {
  save(m_formA.get(), QStringLiteral("red from A"));
  scan(m_a);
  QTRY_COMPARE_WITH_TIMEOUT(m_formB->notesPage()->Titles(), (QStringList{"Apple", "Pear"}),
                            kSyncMs);
  m_formB->notesPage()->zpNotesListBox->setCurrentRow(0);
  QTRY_COMPARE_WITH_TIMEOUT(m_formB->notesPage()->zpNotesMemo->toPlainText(),
                            QStringLiteral("red from A"), kSyncMs);
  QCOMPARE(notesOf(m_b, QStringLiteral("Pear")), QStringList{"green"});
  qInfo("shown after %lld ms", m_started.elapsed());
}

void TestSyncthing::sameNoteOnBothSidesEndsInAnOfferedConflictCopy() {
  ZpModalStandIn::clear();
  // Saved on both sides while they were apart, as two computers off line.
  for (Side* side : {&m_a, &m_b})
    QVERIFY(
        rest(*side, "POST",
             QStringLiteral("/rest/system/pause?device=") + (side == &m_a ? m_b : m_a).deviceId));
  save(m_formA.get(), QStringLiteral("A at once"));
  save(m_formB.get(), QStringLiteral("B at once"));
  scan(m_a);
  scan(m_b);
  for (Side* side : {&m_a, &m_b})
    QVERIFY(
        rest(*side, "POST",
             QStringLiteral("/rest/system/resume?device=") + (side == &m_a ? m_b : m_a).deviceId));
  // Both sides end with the same file and a conflict copy that holds the other text.
  auto settled = [this] {
    for (const Side* side : {&m_a, &m_b}) {
      const QList<ZpConflictCopy> copies =
          ZpConflictCopies::of(side->data + QStringLiteral("/NOTES.FXF"));
      if (copies.size() != 1) return false;
      QStringList texts{notesOf(*side, QStringLiteral("Apple")).join('\n')};
      QStringList lines;
      TbfFlatFile(copies.first().path).ReadLines(QStringLiteral("Apple"), lines);
      texts << lines.join('\n');
      texts.sort();
      if (texts != QStringList({"A at once", "B at once"})) return false;
      if (notesOf(*side, QStringLiteral("Pear")) != QStringList{"green"}) return false;
    }
    return readAll(m_a.data + QStringLiteral("/NOTES.FXF")) ==
           readAll(m_b.data + QStringLiteral("/NOTES.FXF"));
  };
  QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(describe()), kSyncMs);

  // Each copy of the program tells of the copy once, and Restore... offers it.
  QTRY_COMPARE_WITH_TIMEOUT(
      ZpModalStandIn::recorded()
          .filter(QStringLiteral("A sync tool kept a conflict copy of NOTES.FXF"))
          .size(),
      2, 5000);
  QVERIFY(ZpModalStandIn::recorded().last().contains(QStringLiteral("Different there: Apple.")));
  for (TZPMainForm* form : {m_formA.get(), m_formB.get()}) {
    ZpModalStandIn::clear();
    ZpModalStandIn::queueAnswer(-1);
    form->RestoreItem->trigger();
    QVERIFY2(ZpModalStandIn::lastRecorded()
                 .section('\n', 1, 1)
                 .endsWith(QStringLiteral("Notes, conflict copy")),
             qPrintable(ZpModalStandIn::lastRecorded()));
  }
}

QTEST_MAIN(TestSyncthing)
#include "tst_syncthing.moc"

#pragma once
// A real dictd on a free loopback port, serving databases built with dictfmt from text
// given by the test. dictd drops root before it opens its files, so everything lives in a
// world-readable folder under /tmp.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

class DictdServer {
 public:
  struct Database {
    QString name;
    QString shortName;
    QString text;  // dictfmt's -c5 format: "_____", a blank line, the headword, its text
  };

  explicit DictdServer(const QList<Database>& databases)
      : m_dir(QStringLiteral("/tmp/zp-dictd-XXXXXX")) {
    QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7755));
    QString config = QStringLiteral("global {\n}\naccess { allow * }\n");
    for (const Database& db : databases) {
      const QString base = m_dir.path() + QLatin1Char('/') + db.name;
      QProcess fmt;
      fmt.setWorkingDirectory(m_dir.path());
      fmt.start(QStringLiteral("dictfmt"),
                {QStringLiteral("-c5"), QStringLiteral("--utf8"), QStringLiteral("-s"),
                 db.shortName, QStringLiteral("-u"), QStringLiteral("fixture"), base});
      fmt.waitForStarted();
      fmt.write(db.text.toUtf8());
      fmt.closeWriteChannel();
      if (!fmt.waitForFinished(20000) || fmt.exitCode() != 0) {
        m_error =
            QStringLiteral("dictfmt failed: ") + QString::fromLocal8Bit(fmt.readAllStandardError());
        return;
      }
      config += QStringLiteral("database %1 { data \"%2.dict\" index \"%2.index\" }\n")
                    .arg(db.name, base);
    }
    QFile conf(m_dir.path() + QStringLiteral("/dictd.conf"));
    conf.open(QIODevice::WriteOnly);
    conf.write(config.toUtf8());
    conf.close();
    for (int attempt = 0; attempt < 5 && m_port == 0; ++attempt) start(conf.fileName());
  }

  ~DictdServer() {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished(5000);
    }
  }

  bool ok() const { return m_port != 0; }
  QString error() const { return m_error; }
  quint16 port() const { return m_port; }
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

 private:
  void start(const QString& conf) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(
        QStringLiteral("dictd"),
        {QStringLiteral("-c"), conf, QStringLiteral("-d"), QStringLiteral("nodetach"),
         QStringLiteral("--listen-to"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
         QString::number(port), QStringLiteral("--locale"), QStringLiteral("C.UTF-8")});
    if (!m_process.waitForStarted(5000)) {
      m_error = QStringLiteral("dictd did not start");
      return;
    }
    // Ready when it greets.
    for (int i = 0; i < 100 && m_process.state() == QProcess::Running; ++i) {
      QTcpSocket s;
      s.connectToHost(QHostAddress::LocalHost, port);
      if (s.waitForConnected(200) && s.waitForReadyRead(2000) && s.readLine().startsWith("220")) {
        m_port = port;
        return;
      }
      QThread::msleep(50);
    }
    m_error = QString::fromLocal8Bit(m_process.readAll());
    m_process.kill();
    m_process.waitForFinished(5000);
  }

  QTemporaryDir m_dir;
  QProcess m_process;
  quint16 m_port = 0;
  QString m_error;
};

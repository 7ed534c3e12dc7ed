#pragma once
// A one-file HTTP server on 127.0.0.1 for tests: answers every request with one canned
// response, or holds the connection open without answering, or drops it.
#include "ZpScriptedHttpServer.h"

class ZpLoopbackHttpServer : public ZpScriptedHttpServer {
 public:
  enum class Mode { Answer, Silent, Hangup };

  ZpLoopbackHttpServer() {
    handler = [this](const ZpHttpRequest&) {
      ZpHttpReply r;
      r.status = m_status;
      r.body = m_body;
      r.stall = m_mode == Mode::Silent;
      r.hangup = m_mode == Mode::Hangup;
      r.close = true;
      r.contentType = "text/plain";
      return r;
    };
  }

  QString url(const QString& path = QStringLiteral("/ZPUpDate.txt")) const {
    return ZpScriptedHttpServer::url(path);
  }
  void answer(int status, const QByteArray& body) {
    m_mode = Mode::Answer;
    m_status = status;
    m_body = body;
  }
  void setMode(Mode mode) { m_mode = mode; }
  int requests() const { return int(ZpScriptedHttpServer::requests.size()); }
  QByteArray lastRequestLine() const {
    const QList<ZpHttpRequest>& all = ZpScriptedHttpServer::requests;
    return all.isEmpty() ? QByteArray() : all.last().line;
  }

 private:
  Mode m_mode = Mode::Answer;
  int m_status = 200;
  QByteArray m_body;
};

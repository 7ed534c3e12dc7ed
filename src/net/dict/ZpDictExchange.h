#pragma once
#include <QString>
#include <QStringList>

#include "net/dict/ZpDictConnection.h"

// Where the answers of a DICT task go. The task dialog implements it with the memos, the
// LookUp page's result lines and the status line; tests implement it with plain lists.
class ZpDictSink {
 public:
  virtual ~ZpDictSink() = default;
  virtual void showStatus(const QString& text) = 0;
  // True when the target is the LookUp page's results memo.
  virtual bool targetIsResults() const = 0;
  // A text block: hide and empty the target; then its lines; then the end of the block
  // (the results index is built, or the caret goes to the start and the target shows).
  virtual void beginTextBlock(bool intoResults) = 0;
  virtual void addBlockLine(bool intoResults, const QString& line) = 0;
  virtual void endTextBlock(bool intoResults) = 0;
  // A line added below what the target memo already holds.
  virtual void appendTargetLine(const QString& line) = 0;
  // After the status text of a 210 reply: caret at the start, the target focused.
  virtual void focusTarget() = 0;
  virtual void processEvents() = 0;
};

// The client side of one DICT task: connect, greeting, CLIENT, one command (two when a
// failed definition falls back to a search for close matches), disconnect.
class ZpDictExchange {
 public:
  static const char* const kClientLine;
  // What one text block may show, besides what it may read (ZpDictConnection): a look-up of
  // a common word in every database runs to a few thousand lines and a prefix search for a
  // short word to tens of thousands, while a memo costs some hundred bytes a line beside the
  // text itself. Within these bounds a block adds at most some 30 MB to the program (100000
  // empty lines add about 17 MB, 4000000 characters about 30 MB) and the memo fills in well
  // under a second; past them the rest is left out, with a note.
  static constexpr qsizetype kMaxShownLines = 100000;
  static constexpr qsizetype kMaxShownChars = 4000000;
  static void setFallbackPauseMs(int ms);  // for tests; 2000 ms otherwise

  ZpDictExchange(ZpDictSink* sink, const QString& server);

  void RunDictCommand(const QString& command, const QString& word, const QString& database);
  bool ConnectDict();
  void DisconnectDict();
  // Reads one text block after a status reply; false when the task had to end.
  bool ReadTextBlock(const QString& terminator, bool intoResults);

  // "host" or "host:port"; port 2628 when none is given.
  static void parseServer(const QString& server, QString* host, quint16* port);
  // The command line a DICT task sends for these arguments.
  static QString buildCommand(const QString& command, const QString& word, const QString& database);

 private:
  void run(const QString& command, const QString& word, const QString& database);
  bool finishHandshake();
  bool readReply(int* code, QString* text);
  void fail(ZpDictConnection::Result r);

  ZpDictSink* m_sink;
  QString m_host;
  quint16 m_port = 2628;
  ZpDictConnection m_connection;
  bool m_clientReplyPending = false;
};

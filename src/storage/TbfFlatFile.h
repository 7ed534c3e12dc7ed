#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

// Raised when a write is refused; what() is "Unable to write to <file name>".
class TbfWriteError : public std::runtime_error {
 public:
  explicit TbfWriteError(const QString& fileName);
  QString message() const;
};

// Raised when a file exists but cannot be read to measure it.
class TbfIoError : public std::runtime_error {
 public:
  explicit TbfIoError(const QString& text);
  QString message() const;
};

// Told of every change of a record file, while the change holds the file's lock: before it,
// with the file's bytes as the change has just read them (empty when there is no file), and
// after it, with the bytes written.
class TbfChangeObserver {
 public:
  virtual ~TbfChangeObserver() = default;
  virtual void beforeChange(const QString& fileName, const QByteArray& current, bool exists) = 0;
  virtual void afterChange(const QString& fileName, const QByteArray& written) = 0;
  // Something that cannot be a lock (a folder, a link) sits at the file's lock name; told once.
  virtual void lockInTheWay(const QString& fileName, const QString& message) {
    Q_UNUSED(fileName);
    Q_UNUSED(message);
  }
};

// A file of named records, each an ordered list of lines, kept in the layout of a
// Windows profile (INI) file: a record is a section, its lines are the keys 00, 01, ...
// The last reading of each file is kept while the file's stamp (size and times) shows it
// unchanged; a file changed too recently for its stamp to tell is read to compare its bytes,
// except within a ReadScope that has read or checked it already. Every change replaces
// the file whole and atomically, so the file on disk is always either the old or the new one.
// A change holds a lock file beside the file from its read to its rename, so processes that
// share the file (two instances, a network folder) never lose each other's records.
class TbfFlatFile {
 public:
  // One user action: while a scope lives, each record file is read at most once unless its
  // stamp changes. Its reads share that reading; a change still reads the file afresh, and
  // what it wrote becomes the reading that the action's later reads see. Scopes nest.
  class ReadScope {
   public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
  };
  // How many times record files have been read and parsed by this process.
  static int ReadCount();

  // Applies the file-name rule (".FXF"); an existing file of that name in other letter case
  // is the one used.
  explicit TbfFlatFile(const QString& name);
  QString fileName() const;
  bool RecordExists(const QString& record) const;
  int LineCount(const QString& record) const;
  void WriteLines(const QString& record, const QStringList& lines);  // throws TbfWriteError
  void ReadLines(const QString& record, QStringList& lines) const;   // untouched when no record
  void EraseRecord(const QString& record);                           // throws TbfWriteError
  void ReadRecordNames(QStringList& names) const;
  // Erases every record named in `erase` and then writes `lines` under `record`, as ONE
  // atomic replacement of the file (the save of a day or a note).
  void ReplaceRecords(const QStringList& erase, const QString& record, const QStringList& lines);
  // The same, only while record `checked` still holds the lines `expected` (none: no such
  // record), as the change reads it under the lock. Returns false, writing nothing, when
  // another hand changed that record since.
  bool ReplaceRecordsIfUnchanged(const QString& checked, const QStringList& expected,
                                 const QStringList& erase, const QString& record,
                                 const QStringList& lines);
  // Replaces the whole file with the given bytes (a restore). `first` runs under the lock
  // with the bytes about to be replaced, before anything is written; what it throws stops
  // the replacement.
  void ReplaceWhole(const QByteArray& bytes,
                    const std::function<void(const QByteArray& current, bool exists)>& first);
  void setObserver(TbfChangeObserver* observer) { m_observer = observer; }
  // Thousands of bytes (not 1024s); 0 when there is no such file. Throws TbfIoError when
  // the file exists but cannot be read.
  static int FileSizeK(const QString& fileName);

  // The name the constructor makes of a given name.
  static QString fxfName(const QString& name);
  // The key of line `index` of a record: "%2.2d".
  static QString lineKey(int index);
  // Lines as a read gives them back once written: blanks around them and one pair of
  // enclosing quotes off.
  static QStringList AsRead(const QStringList& lines);
  // A file whose last line has no line end may still be being written in place.
  static bool EndsInsideRecord(const QByteArray& bytes);
  // How long a file another hand changed must stand still before it is shown, and for how
  // long after its last change one that ends inside a record counts as being written.
  static constexpr int kSettleMs = 200;
  static constexpr int kUnfinishedMs = 5000;

  // The lock file of a record file, held while a change reads, edits and replaces it.
  static QString lockFileName(const QString& fileName);

 private:
  QString m_fileName;
  TbfChangeObserver* m_observer = nullptr;
};

// The record file against a plain model: a list of records, each a name as first written and
// its lines. After every operation the file on disk must be exactly the model written out
// (sections in order, keys 00, 01, ... with the values as given, CR LF, Windows-1252 or UTF-8
// with a byte-order mark), and every read must give what the model holds.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZpFuzz.h"
#include "common/ZpText.h"
#include "storage/TbfFlatFile.h"

namespace {
QTemporaryDir* g_dir = nullptr;

QString trimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.mid(b, e - b);
}

// A value as it reads back: without blanks around it and one pair of enclosing quotes.
QString readBack(const QString& written) {
  QString v = trimBlanks(written);
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
    v = v.mid(1, v.size() - 2);
  return v;
}

struct Record {
  QString name;  // as first written
  QStringList lines;
};

struct Model {
  bool exists = false;
  QList<Record> records;

  int find(const QString& name) const {
    for (int i = 0; i < records.size(); ++i)
      if (trimBlanks(records[i].name).compare(trimBlanks(name), Qt::CaseInsensitive) == 0) return i;
    return -1;
  }
  bool erase(const QString& name) {
    const int i = find(name);
    if (i >= 0) records.removeAt(i);
    return i >= 0;
  }
  bool write(const QString& name, const QStringList& lines) {
    if (lines.isEmpty()) return false;
    const int i = find(name);
    if (i < 0) {
      records.append({name, lines});
    } else {
      QStringList& old = records[i].lines;
      for (int k = 0; k < lines.size(); ++k) {
        if (k < old.size())
          old[k] = lines[k];
        else
          old.append(lines[k]);
      }
    }
    return true;
  }
  QByteArray file() const {
    QString text;
    for (const Record& r : records) {
      text += '[' + r.name + "]\r\n";
      for (int k = 0; k < r.lines.size(); ++k)
        text += QString::number(k).rightJustified(2, '0') + '=' + r.lines[k] + "\r\n";
    }
    return ZpText::encodeFile(text);
  }
};

class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool done() const { return m_at >= m_size; }
  uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  QString text() {
    static const QString alphabet =
        QStringLiteral("aAbB \t=[];\"'#0\u00e9\u00c9\u20ac\u2192\u0081");
    QString s;
    for (int n = byte() % 8; n > 0; --n) s += alphabet[byte() % alphabet.size()];
    return s;
  }
  QStringList lines() {
    const uint8_t b = byte();
    const int n = b >= 250 ? 100 + (b - 250) * 3 : b % 6;
    QStringList out;
    for (int i = 0; i < n; ++i) out << text();
    return out;
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

void checkFile(const Model& model, const QString& path) {
  QFile f(path);
  ZP_FUZZ_CHECK(f.exists() == model.exists, "whether the file exists");
  if (!model.exists) return;
  ZP_FUZZ_CHECK(f.open(QIODevice::ReadOnly), path);
  const QByteArray bytes = f.readAll();
  ZP_FUZZ_CHECK(bytes == model.file(), "file:\n" + ZpText::decodeFile(bytes) + "\nmodel:\n" +
                                           ZpText::decodeFile(model.file()));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ZpFuzz::ensureApplication();
  g_dir = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = g_dir->filePath(QStringLiteral("RECORDS.FXF"));
  QFile::remove(path);
  TbfFlatFile file(g_dir->filePath(QStringLiteral("RECORDS")));
  ZP_FUZZ_CHECK(file.fileName() == path, file.fileName());
  Model model;
  Input in(data, size);
  for (int op = 0; op < 40 && !in.done(); ++op) {
    switch (in.byte() % 6) {
      case 0: {
        const QString name = in.text();
        const QStringList lines = in.lines();
        file.WriteLines(name, lines);
        model.exists = model.write(name, lines) || model.exists;
        break;
      }
      case 1: {
        const QString name = in.text();
        file.EraseRecord(name);
        model.exists = model.erase(name) || model.exists;
        break;
      }
      case 2: {
        QStringList erase;
        for (int n = in.byte() % 3; n > 0; --n) erase << in.text();
        const QString name = in.text();
        const QStringList lines = in.lines();
        file.ReplaceRecords(erase, name, lines);
        bool changed = false;
        for (const QString& e : erase) changed = model.erase(e) || changed;
        changed = model.write(name, lines) || changed;
        model.exists = model.exists || changed;
        break;
      }
      case 3: {
        const QString name = in.text();
        QStringList got{QStringLiteral("untouched")};
        file.ReadLines(name, got);
        const int i = model.find(name);
        QStringList expected{QStringLiteral("untouched")};
        if (i >= 0) {
          expected.clear();
          for (const QString& l : model.records[i].lines) expected << readBack(l);
        }
        ZP_FUZZ_CHECK(got == expected, name + ": " + got.join('|') + " / " + expected.join('|'));
        ZP_FUZZ_CHECK(file.LineCount(name) == (i < 0 ? 0 : model.records[i].lines.size()), name);
        ZP_FUZZ_CHECK(file.RecordExists(name) == (i >= 0), name);
        break;
      }
      case 4: {
        QStringList got{QStringLiteral("stale")};
        file.ReadRecordNames(got);
        QStringList expected;
        for (const Record& r : model.records)
          if (!trimBlanks(r.name).isEmpty()) expected << trimBlanks(r.name);
        ZP_FUZZ_CHECK(got == expected, got.join('|') + " / " + expected.join('|'));
        break;
      }
      default:
        ZP_FUZZ_CHECK(
            TbfFlatFile::FileSizeK(path) == int(model.exists ? model.file().size() / 1000 : 0),
            path);
        break;
    }
    checkFile(model, path);
  }
  return 0;
}

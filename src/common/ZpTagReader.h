#pragma once
#include <QHash>
#include <QString>

// Reads the elements of a service answer one after another, giving what repeated
// ExtractTagValue calls on the same text give, in time linear in the text: every search
// for a name resumes where that name's last search ended instead of rescanning the rest
// of the answer. An opening tag may carry attributes (<CITY id="1">), and an empty
// element (<CITY/>) reads as an empty value.
class ZpTagReader {
 public:
  explicit ZpTagReader(QString text, QString open = QStringLiteral("<"),
                       QString close = QStringLiteral(">"));

  // The content of the next element called name (letter case ignored); the reader moves
  // past its closing tag. An absent element gives an empty value.
  QString next(const QString& name);
  // Where the text not read yet begins.
  qsizetype position() const { return m_pos; }
  // The text not read yet; the reader is empty afterwards.
  QString takeRest();

 private:
  struct Opening {
    qsizetype from = -1;  // the search this result answers started here
    qsizetype at = -1;    // the tag's first character; -1 when there is none after from
    qsizetype contentStart = 0;
    bool empty = false;  // <name/>: no content, no closing tag
  };
  struct Closing {
    qsizetype from = -1;
    qsizetype at = -1;
  };

  Opening findOpening(const QString& name, qsizetype from);
  qsizetype findClosing(const QString& closing, qsizetype from);
  bool matchesAt(const QString& upperNeedle, qsizetype at) const;
  qsizetype find(const QString& upperNeedle, qsizetype from) const;
  bool tagAt(const QString& upperName, qsizetype at, Opening* out) const;

  QString m_text;
  QString m_open, m_close, m_upperOpen, m_upperClose;
  qsizetype m_pos = 0;
  QHash<QString, Opening> m_openings;  // by name in upper case
  QHash<QString, Closing> m_closings;
};

#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252 text, the code page of the program's files.
namespace ZpText {
QString fromCp1252(const QByteArray& bytes);
// Characters Windows-1252 cannot hold become '?' and *ok is set false.
QByteArray toCp1252(const QString& text, bool* ok = nullptr);
bool fitsCp1252(const QString& text);
// UTF-8 as it stands: a byte-order mark in it is a character (U+FEFF) like any other.
// (QString::fromUtf8 drops one at the start, so a line or a file beginning with one would
// lose it.)
QString fromUtf8(QByteArrayView bytes);
// A file that starts with a UTF-8 byte-order mark is UTF-8, any other is Windows-1252; the
// mark itself is not part of the text.
QString decodeFile(const QByteArray& bytes);
// Windows-1252 when every character fits, otherwise UTF-8 with a byte-order mark.
QByteArray encodeFile(const QString& text);
}  // namespace ZpText

#pragma once
#include <QString>

// Fixed texts and line rules of the DICT exchange.
// The text shown for a DICT status code; "No Message" for a code without one.
QString DictStatusText(int code);
// A text line that begins with ".." loses its first character.
QString UndoDotStuffing(const QString& line);
// The text without carriage returns, line feeds or other control characters, so that a
// word pasted into a field reaches the server as part of one command line.
QString DictOneLine(const QString& text);

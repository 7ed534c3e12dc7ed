#pragma once
#include <QString>
#include <QStringList>

// The index of a definition look-up's answer and the texts the LookUp page shows from it.
namespace ZpResultsIndex {

// Builds the index entries "DATABASE=n" and "Entryk=n" from the result lines. A header
// split over two lines is joined into the second of them (the first becomes empty).
QStringList build(QStringList& resultLines);
// The number of the first entry whose name equals the given one, letter case ignored; -1
// when there is none.
int find(const QStringList& index, const QString& name);
inline QString entryName(const QString& entry) {
  return entry.left(entry.indexOf('='));
}
// A database entry's name is all upper case; an "Entry" entry's is not.
bool isDatabaseEntry(const QString& entry);
// The lines of the definition whose first text line is resultLines[n].
QStringList definitionText(const QStringList& resultLines, int n);
// The database's description taken from its header line, without the quotes.
QString databaseDescription(const QString& headerLine);

// The word wrapped in double quotes, an inner double quote doubled.
QString quotedWord(const QString& word);
// A word selected in the memo, cleaned for the combo box; empty when it does not fit
// (empty, or longer than maxLength).
QString wordFromSelection(const QString& selected, int maxLength);
// Adds text to the history unless an entry equals it (letter case ignored); the oldest
// entry goes when the history already holds `capacity`.
bool addToHistory(QStringList& history, const QString& text, int capacity = 8);
// A typed character the LookUp field accepts.
bool acceptsTypedCharacter(QChar c);

}  // namespace ZpResultsIndex

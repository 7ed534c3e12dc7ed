#pragma once
#include <QString>
#include <QStringList>
#include <utility>

// The data a network task and the page that asked for it exchange: what the task reads from
// the page when it runs, and each step of what it produced. No widget is named here; the page
// puts the data into its own controls.

// What a service task reads from the page: the currency amount and the two lists' choice, or
// the state selected in the Places tree.
struct ZpTaskInput {
  QString text;  // the amount as typed, or the selected state's name
  int from = -1;
  int to = -1;
  QString fromName;  // the list items at from and to, as the lists show them
  QString toName;
};

// One step of a task's output, in the order the task produces it.
struct ZpTaskResult {
  enum Kind {
    TextBlockBegins,  // a DICT text block is read: the target memo is emptied, its painting
                      // held until the block is in
    TextBlock,        // the block's lines become the memo's text: caret at the start, memo
                      // painted again and focused
    Definitions,      // a look-up's definitions, for the LookUp page's result lines and index
    Cleared,          // the target memo emptied
    LinesAdded,       // lines added below what the target memo holds
    CaretToStart,     // the memo's caret at the start of its text, in view
    TargetFocused,    // caret at the start and the focus in the target memo
    Cities,           // a state's cities, as child nodes of the selected state
    CurrencyResult,   // a conversion: the result line and the time of the rate (the
                      // reference rates' date when they gave it)
  };
  ZpTaskResult(Kind k, QStringList lines = {}, QString text = {}, QString time = {})
      : kind(k), lines(std::move(lines)), text(std::move(text)), time(std::move(time)) {}

  Kind kind;
  QStringList lines;  // TextBlock, Definitions, LinesAdded, Cities
  QString text;       // CurrencyResult: the result line
  QString time;       // CurrencyResult: the date caption
};

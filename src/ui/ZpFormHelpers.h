#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QDialog;
class QEvent;
class QWidget;
class QFrame;
class QLabel;
class QSize;
class QToolButton;

// Small pieces shared by the program's forms.

namespace ZpForms {
QFont msSansSerif();  // "MS Sans Serif", height -11
QFont arial(int pixelSize, bool bold = false);
void setBackground(QWidget* w, const QColor& c);
void setBase(QWidget* w, const QColor& c);
void setTextColor(QWidget* w, const QColor& c);
// Fills a combo box whose list the user does not edit, the first item chosen as addItems()
// chooses it. The texts are kept as a list: the default model would make an object of each.
void setFixedItems(QComboBox* box, const QStringList& items);
// A panel on the info-background colour with a single border of width 1, no bevel.
QFrame* infoPanel(QWidget* parent, const QString& name, const QRect& geometry);
// The look the program's dialogs share: borderless, of a fixed size, navy, "MS Sans Serif".
void setUpDialog(QDialog* form, const QString& name, const QString& caption, const QSize& size);
// The dialogs' picture at the left of their panel.
QLabel* dialogImage(QWidget* panel);
// A bold label whose size follows its text.
QLabel* boldLabel(QWidget* parent, const QString& name, const QString& text, int left, int top);
QToolButton* speedButton(QWidget* parent, const QString& name, const QString& text,
                         const QRect& geometry);
// A focus event of a move inside the window, not of a window switch, a modal dialog or a
// popup taking or giving back the keyboard.
bool movedInside(const QEvent* focusEvent);
// Return or the keypad's Enter.
inline bool isEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}
// Centres a top-level widget on another, shown or hidden (or on the desktop when none).
void centreOn(QWidget* w, QWidget* owner);
// Runs a form modally over the window that owns it. Only that window is blocked, so the
// program's other windows (the tray icon) keep answering. When the form closes, the owner,
// where it is shown, has the keyboard again with the focus where it was.
int execModal(QDialog* form);
// Makes a shown window the active one again, also where no window manager hands the
// keyboard back, with the focus on `control` when the window has lost its own.
void giveBackFocus(QWidget* window, QWidget* control);
}  // namespace ZpForms

#pragma once
#include <QIcon>
#include <QPixmap>

class QPainter;

// The program's pictures, all painted here.
namespace ZpPictures {
QIcon programIcon();
// Paints the program icon into a square of that side at the painter's origin: the tray icon,
// the window icon and the installed icon files all come from here.
void paintProgramIcon(QPainter& p, int size);
// 16 x 16 pictures of the page buttons, by slot name: "calendar", "elephants", "contacts",
// "fromto", "lookup", "mathmoney", "notes", "places".
QPixmap pageButton(const QString& page);
// zpImageList: 0 radio mark, 1 check mark, 2 arrow right (bar at its left),
// 3 arrow left (bar at its right).
QPixmap imageListEntry(int index);
// The picture of the message and input dialogs (79 x 73).
QPixmap dialogPicture();
}  // namespace ZpPictures

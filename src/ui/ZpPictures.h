#pragma once
#include <QIcon>
#include <QPixmap>

class QPainter;

// The program's pictures, all painted here. Pictures are painted at the screens' device pixel
// ratio, so that they stay sharp on scaled displays; their sizes are given in logical pixels.
namespace ZpPictures {
// The highest device pixel ratio of the screens.
qreal paintRatio();
// An empty, transparent pixmap of the logical size, for painting at the given ratio.
QPixmap canvas(const QSize& size, qreal ratio);
QIcon programIcon();
// Paints the program icon into a square of that side at the painter's origin: the tray icon,
// the window icon and the installed icon files all come from here.
void paintProgramIcon(QPainter& p, int size);
// The pictures of the page buttons (16 x 16, painted at every size asked for), by slot
// name: "calendar", "elephants", "contacts", "fromto", "lookup", "mathmoney", "notes",
// "places".
QIcon pageButtonIcon(const QString& page);
QPixmap pageButton(const QString& page, qreal ratio = 1);
// zpImageList: 0 radio mark, 1 check mark, 2 arrow right (bar at its left),
// 3 arrow left (bar at its right).
QPixmap imageListEntry(int index, qreal ratio = paintRatio());
// The picture of the message and input dialogs (79 x 73).
QPixmap dialogPicture(qreal ratio = paintRatio());
}  // namespace ZpPictures

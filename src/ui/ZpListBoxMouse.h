#pragma once

class QAbstractItemView;

// A list box keeps its selection when the mouse presses or drags below its last item (or
// anywhere off an item): only the focus moves to it there. An item view clears its
// selection instead.
namespace ZpListBoxMouse {
void keepSelectionOffItems(QAbstractItemView* list);
}  // namespace ZpListBoxMouse

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <memory>

#include "platform/ZpPlatform.h"

namespace {
struct FreeReply {
  void operator()(void* p) const { free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The window's rectangle on the root window, in device pixels.
QRect rootRect(xcb_connection_t* c, xcb_window_t w, xcb_window_t root) {
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
  Reply<xcb_translate_coordinates_reply_t> t(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr));
  if (!g || !t) return QRect();
  return QRect(t->dst_x, t->dst_y, g->width, g->height);
}
}  // namespace

namespace ZpPlatform {

QRect ScreenDeviceGeometry() {
  xcb_connection_t* c = connection();
  // The root window is the screen only where there is one.
  if (!c || QGuiApplication::screens().size() != 1) return QRect();
  const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  return s ? QRect(0, 0, s->width_in_pixels, s->height_in_pixels) : QRect();
}

QRect TrayHostDeviceGeometry() {
  xcb_connection_t* c = connection();
  if (!c) return QRect();
  // The icon of an X11 tray is a window of the program that the tray host embeds; the host's
  // own top-level window holding it is the panel.
  xcb_window_t icon = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("QSystemTrayIconSys") && w->internalWinId())
      icon = xcb_window_t(w->internalWinId());
  if (!icon) return QRect();
  xcb_window_t w = icon;
  for (int depth = 0; depth < 16; ++depth) {
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!tree || !tree->parent) return QRect();
    if (tree->parent == tree->root) return w == icon ? QRect() : rootRect(c, w, tree->root);
    w = tree->parent;
  }
  return QRect();
}

}  // namespace ZpPlatform

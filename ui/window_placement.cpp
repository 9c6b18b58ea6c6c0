#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <cstdlib>

#ifdef DOSU_HAVE_XCB
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#endif

namespace dosu {

namespace {

// What a window manager's title bar and borders take at most, before they can be measured.
const QSize kFrameAllowancePx(16, 48);

#ifdef DOSU_HAVE_XCB
// A compliant X window manager announces itself in the root window's
// _NET_SUPPORTING_WM_CHECK property.
bool X11HasWindowManager(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
  if (screen == nullptr) return false;
  static constexpr char kAtomName[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, sizeof kAtomName - 1, kAtomName), nullptr);
  if (atom == nullptr) return false;
  const xcb_atom_t checkAtom = atom->atom;
  std::free(atom);
  if (checkAtom == XCB_ATOM_NONE) return false;
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, screen->root, checkAtom, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  if (property == nullptr) return false;
  const bool isAnnounced = xcb_get_property_value_length(property) > 0;
  std::free(property);
  return isAnnounced;
}
#endif

}  // namespace

bool HasWindowManager() {
#ifdef DOSU_HAVE_XCB
  // The interface object exists on other platforms too, without a connection behind it.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      if (xcb_connection_t* connection = x11->connection()) return X11HasWindowManager(connection);
    }
  }
#endif
  return true;
}

void ShowMaximizedWindow(QWidget& window) {
  // Restored, the window stays within the screen, with room for a title bar and borders, so
  // that its own buttons can always be reached; the zoom makes the layout fit it.
  if (const QScreen* screen = window.screen()) {
    const QSize room = screen->availableGeometry().size() - kFrameAllowancePx;
    window.resize(window.size().boundedTo(room));
  }
  window.showMaximized();
  if (!HasWindowManager()) {
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  }
}

}  // namespace dosu

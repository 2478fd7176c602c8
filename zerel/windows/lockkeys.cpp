#include "zerel/windows/lockkeys.h"

#include <QGuiApplication>

#ifdef ZEREL_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

LockKeys queryLockKeys() {
  LockKeys keys;
#ifdef ZEREL_HAVE_X11
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display *display = x11 ? x11->display() : nullptr;
  if (!display) return keys;
  auto indicator = [display](const char *name) -> std::optional<bool> {
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return std::nullopt;
    return on != False;
  };
  keys.caps = indicator("Caps Lock");
  keys.num = indicator("Num Lock");
#endif
  return keys;
}

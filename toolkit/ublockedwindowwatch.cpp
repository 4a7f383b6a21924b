// Whether a modal box blocks a window, and what the X server still reports about the window then.
#include "toolkit/ublockedwindowwatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The X input extension's event types of a pointer that moves within a window or enters it, and
// where its events and the core ones name the window they are for.
constexpr uint16_t InputMotion = 6;
constexpr uint16_t InputEnter = 7;
constexpr std::size_t InputWindowOffset = 24;
constexpr std::size_t CoreWindowOffset = 12;

template <typename TValue> TValue Field(const void *message, std::size_t offset) {
  TValue value;
  std::memcpy(&value, static_cast<const char *>(message) + offset, sizeof value);
  return value;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

uint8_t ExtensionOpcode(xcb_connection_t *connection, const char *name) {
  xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
      connection, xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const uint8_t opcode = reply && reply->present ? reply->major_opcode : 0;
  std::free(reply);
  return opcode;
}

} // namespace

TBlockedWindowWatch::TBlockedWindowWatch(QWidget *window) : QObject(window), FWindow(window) {
  window->installEventFilter(this);
  // The offscreen platform answers for X11 too, with no connection.
  const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
  if (!connection)
    return;
  FOnX11 = true;
  FProtocolsAtom = Atom(connection, "WM_PROTOCOLS");
  FDeleteWindowAtom = Atom(connection, "WM_DELETE_WINDOW");
  // Qt takes the pointer's events from the input extension where the server has it.
  FInputOpcode = ExtensionOpcode(connection, "XInputExtension");
  qGuiApp->installNativeEventFilter(this);
}

TBlockedWindowWatch::~TBlockedWindowWatch() {
  qGuiApp->removeNativeEventFilter(this);
}

bool TBlockedWindowWatch::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FWindow &&
      (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)) {
    FBlocked = event->type() == QEvent::WindowBlocked;
    emit BlockedChanged(FBlocked);
  }
  return QObject::eventFilter(watched, event);
}

bool TBlockedWindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
  if (!FBlocked || eventType != "xcb_generic_event_t")
    return false;
  const xcb_window_t window = static_cast<xcb_window_t>(FWindow->internalWinId());
  const auto *event = static_cast<const xcb_generic_event_t *>(message);
  switch (event->response_type & ~0x80) {
  case XCB_CLIENT_MESSAGE: {
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    if (request->window == window && request->format == 32 && request->type == FProtocolsAtom &&
        request->data.data32[0] == FDeleteWindowAtom)
      emit CloseRequested();
    break;
  }
  case XCB_GE_GENERIC: {
    const auto *generic = static_cast<const xcb_ge_generic_event_t *>(message);
    if (FInputOpcode && generic->extension == FInputOpcode &&
        (generic->event_type == InputMotion || generic->event_type == InputEnter) &&
        Field<xcb_window_t>(message, InputWindowOffset) == window)
      emit PointerMoved();
    break;
  }
  case XCB_MOTION_NOTIFY:
  case XCB_ENTER_NOTIFY:
    if (Field<xcb_window_t>(message, CoreWindowOffset) == window)
      emit PointerMoved();
    break;
  default:
    break;
  }
  // Qt goes on with the event as ever.
  return false;
}

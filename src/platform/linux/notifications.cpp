// Desktop notifications through the freedesktop notification service on the session bus.
#include <gio/gio.h>

#include "core/config.h"
#include "platform/platform.h"

namespace velmar::platform {
namespace {

// The calls below block their caller, so this bounds how long a silent service can hold it up.
constexpr int call_timeout_ms = 3000;

// Null without a session bus; otherwise the caller owns one reference to the shared connection and
// must drop it.
GDBusConnection* session_bus() { return g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr); }

}  // namespace

bool show_notification(const std::string& title, const std::string& body) {
  GDBusConnection* bus = session_bus();
  if (!bus) return false;
  const std::string app_name(config::product_name);
  // Id 0 asks for a new notification instead of replacing one, the two null pointers stand for
  // empty action and hint arrays, and -1 leaves the display time to the service. A reply of
  // another type than "(u)" counts as failure.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify",
      g_variant_new("(susssasa{sv}i)", app_name.c_str(), 0u, "", title.c_str(), body.c_str(), nullptr, nullptr, -1),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, call_timeout_ms, nullptr, nullptr);
  g_object_unref(bus);
  if (!reply) return false;
  g_variant_unref(reply);
  return true;
}

// Asks the bus itself whether the name has an owner now, which does not start the service: one
// that the bus would start on demand still gives false here.
bool notifications_available() {
  GDBusConnection* bus = session_bus();
  if (!bus) return false;
  GVariant* reply =
      g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", g_variant_new("(s)", "org.freedesktop.Notifications"),
                                  G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, call_timeout_ms, nullptr, nullptr);
  g_object_unref(bus);
  if (!reply) return false;
  // g_variant_get writes a gboolean, which is int-sized, so a C++ bool would be too small.
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

}  // namespace velmar::platform

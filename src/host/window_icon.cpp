#include "host/window_icon.h"

#include <string>

namespace velmar {

void set_default_window_icon(const AssetResolver& assets) {
  const ServedAsset served = assets.resolve("/icon-512.png");
  if (served.mime_type != "image/png") return;  // the page's fallback: no icon in this build
  const std::string png = decompress(*served.asset);
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (!loader) return;
  const bool written =
      gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr);
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);  // always closed, also after a failed write
  if (written && closed) {
    if (GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader)) gtk_window_set_default_icon(icon);
  }
  g_object_unref(loader);
}

}  // namespace velmar

#pragma once
// The application icon of the windows, taken from the embedded page's own icon.
#include <gtk/gtk.h>

#include "core/asset_resolver.h"

namespace velmar {

// Sets the icon every window gets; keeps GTK's default when the build carries no icon.
void set_default_window_icon(const AssetResolver& assets);

}  // namespace velmar

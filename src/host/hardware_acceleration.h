#pragma once
// How the web views draw: composited on the GPU (WebKit's default) or, under a software OpenGL renderer, without
// compositing (see platform/hardware_acceleration.h).
#include <webkit2/webkit2.h>

namespace velmar {

// Sets the views' hardware-acceleration policy from the machine's OpenGL renderer; logs the choice in the
// "velmar" log domain (shown with G_MESSAGES_DEBUG=velmar).
void choose_hardware_acceleration(WebKitSettings* settings);

// Without compositing WebKit draws a view only when something in it changed, and a WebDriver screenshot waits
// for the next drawing; under automation such a view gets a tiny repainting mark so screenshots always answer.
void keep_drawing_for_screenshots(WebKitUserContentManager* manager, WebKitSettings* settings);

// Without compositing every frame of a CSS animation is painted on the page's main thread, which then answers the
// bridge several times slower; such a view's pages get data-motion="static" on their root element, under which
// the theme runs no animation (busy states show still).
void show_motion_statically(WebKitUserContentManager* manager, WebKitSettings* settings);

}  // namespace velmar

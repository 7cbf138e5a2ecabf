// Loaded by WebKit into the web process. On the shell's message it collects the page's JavaScript garbage at once
// and answers with the time it took; pages cannot send such messages, so no page can start it.
#include <JavaScriptCore/JSBase.h>
#include <webkit2/webkit-web-extension.h>

#include <chrono>

// Exported by JavaScriptCore but declared only in its private headers. The public JSGarbageCollect only hastens
// the next collection, which can come tens of seconds later while the page is idle.
extern "C" JS_EXPORT void JSSynchronousGarbageCollectForDebugging(JSContextRef context);

namespace {

constexpr const char* collect_message = "velmar.collect-garbage";

gboolean on_user_message(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
  if (g_strcmp0(webkit_user_message_get_name(message), collect_message) != 0) return FALSE;
  const auto start = std::chrono::steady_clock::now();
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  JSGlobalContextRef context = webkit_frame_get_javascript_global_context(webkit_web_page_get_main_frame(page));
  G_GNUC_END_IGNORE_DEPRECATIONS
  if (context) JSSynchronousGarbageCollectForDebugging(context);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  webkit_user_message_send_reply(message, webkit_user_message_new(collect_message, g_variant_new_double(ms)));
  return TRUE;
}

void on_page_created(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
  g_signal_connect(page, "user-message-received", G_CALLBACK(on_user_message), nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
  g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
}

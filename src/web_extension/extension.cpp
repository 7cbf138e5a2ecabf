// Loaded by WebKit into the web process. On the shell's message it collects the page's JavaScript garbage at once
// and answers with the time it took; pages cannot send such messages, so no page can start it. At load it lets
// WebKit's allocator keep freed pages longer.
#include <JavaScriptCore/JSBase.h>
#include <dlfcn.h>
#include <webkit2/webkit-web-extension.h>

#include <chrono>
#include <cstdint>

// Exported by JavaScriptCore but declared only in its private headers. The public JSGarbageCollect only hastens
// the next collection, which can come tens of seconds later while the page is idle.
extern "C" JS_EXPORT void JSSynchronousGarbageCollectForDebugging(JSContextRef context);

namespace {

// WebKit's allocator (libpas) hands pages unused for 300 ms back to the system from a background thread. A page
// busy with the bridge (one large answer after another, a sync page after the next) then faults the same pages
// back in, which costs more than parsing the answers; the 100,000-row select took 2.5 times as long. Pages unused
// for 10 s are still given back. The setting is exported by JavaScriptCore but declared in no public header, so it
// is looked up at run time; without it the allocator keeps its own.
constexpr uint64_t keep_freed_pages_ns = 10'000'000'000;

void keep_freed_pages() {
  auto* max_epoch_delta = static_cast<uint64_t*>(dlsym(RTLD_DEFAULT, "pas_scavenger_max_epoch_delta"));
  if (!max_epoch_delta) return;
  __atomic_store_n(max_epoch_delta, keep_freed_pages_ns, __ATOMIC_RELAXED);
  g_log("velmar", G_LOG_LEVEL_DEBUG, "the web process keeps freed pages for %.0f s", keep_freed_pages_ns / 1e9);
}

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
  keep_freed_pages();
  g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
}

/*
 * Answers requests for the app's own scheme out of memory. WebKit calls serve with the resolver
 * given at registration; serve resolves the unescaped path, decompresses the asset and hands it
 * over as a stream with its headers and status 200. An asset that cannot be decompressed ends the
 * request with an error. Only the resolver's address is kept, so it must outlive the context.
 */
#include "host/asset_scheme.h"

#include <exception>
#include <string>

#include "core/config.h"

namespace velmar {
namespace {

void finish_with_error(WebKitURISchemeRequest* request, const char* message) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, message);
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  const auto& assets = *static_cast<const AssetResolver*>(data);
  const char* raw_path = webkit_uri_scheme_request_get_path(request);
  // A malformed escape such as %zz gives null here, and the root is served instead; /a%20b becomes
  // "/a b".
  gchar* path = g_uri_unescape_string(raw_path ? raw_path : "/", nullptr);
  const ServedAsset served = assets.resolve(path ? path : "/");
  g_free(path);

  std::string* content = nullptr;
  // An exception must not pass through WebKit's C frames, and the request must still be finished
  // or the page would wait on it.
  try {
    content = new std::string(decompress(*served.asset));
  } catch (const std::exception& error) {
    finish_with_error(request, error.what());
    return;
  }
  // The bytes own the string from here and delete it with their last reference, as WebKit may read
  // the stream after serve has returned.
  GBytes* bytes = g_bytes_new_with_free_func(
      content->data(), content->size(), [](gpointer text) { delete static_cast<std::string*>(text); }, content);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  const std::string mime(served.mime_type);
  webkit_uri_scheme_response_set_content_type(response, mime.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mime.c_str());
  soup_message_headers_append(headers, "Cache-Control", "no-cache");
  if (served.mime_type.starts_with("text/html") && !assets.content_security_policy().empty()) {
    soup_message_headers_append(headers, "Content-Security-Policy", assets.content_security_policy().c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const AssetResolver& assets) {
  const std::string scheme(config::asset_scheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, const_cast<AssetResolver*>(&assets), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace velmar

/*
 * Maps request paths to embedded, Brotli-compressed files and works out their MIME types. The
 * constructor indexes the table by path and unpacks the page once to read its
 * Content-Security-Policy. After that resolve only searches the index and returns a pointer to the
 * still compressed entry, which decompress can unpack.
 */
#include "core/asset_resolver.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "core/content_security_policy.h"

namespace velmar {
namespace {

// Extensions must be lower case here, because mime_type_for lowers just the letters of the path.
// The size has to grow with the rows, or the initializer does not compile.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> mime_types = {{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".map", "application/json"},
    {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".ico", "image/x-icon"},
    {".icns", "image/icns"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
    {".ttf", "font/ttf"},
    {".otf", "font/otf"},
    {".txt", "text/plain; charset=utf-8"},
    {".xml", "application/xml"},
}};

// Cuts at the first "?" or "#" and makes sure of a leading slash: "a?x=1" becomes "/a" and ""
// becomes "/". The result is thus never empty, which resolve relies on when it calls back().
std::string strip_query(std::string_view path) {
  const auto end = path.find_first_of("?#");
  std::string clean(path.substr(0, end));
  if (clean.empty() || clean.front() != '/') clean.insert(clean.begin(), '/');
  return clean;
}

}  // namespace

AssetResolver::AssetResolver(std::span<const EmbeddedAsset> table) {
  // Keys and pointers refer into the table, which must outlive the resolver. Of two entries with
  // the same path, emplace keeps the first.
  for (const auto& asset : table) by_path_.emplace(asset.path, &asset);
  page_ = find("/index.html");
  if (!page_) throw std::runtime_error("the embedded assets hold no /index.html");
  content_security_policy_ = content_security_policy_of(decompress(*page_));
}

const EmbeddedAsset* AssetResolver::find(std::string_view path) const {
  const auto it = by_path_.find(path);
  return it == by_path_.end() ? nullptr : it->second;
}

ServedAsset AssetResolver::resolve(std::string_view request_path) const {
  const std::string path = strip_query(request_path);
  // "/docs/" tries "/docs/index.html" and "/docs" tries "/docs/index.html" too, without a doubled
  // slash.
  const std::string directory_index = path.back() == '/' ? path + "index.html" : path + "/index.html";
  for (const std::string& candidate : {path, path + ".html", directory_index}) {
    if (const auto* asset = find(candidate)) return {asset, mime_type_for(asset->path)};
  }
  // An unknown path still gets the page instead of an error, so a missing "/x.png" is answered
  // with HTML and its type.
  return {page_, mime_type_for(page_->path)};
}

std::string_view mime_type_for(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  // The dot must belong to the last path segment: in "/v1.2/file" it comes before the last slash,
  // so there is no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return "application/octet-stream";
  }
  const std::string_view extension = path.substr(dot);
  for (const auto& [known, type] : mime_types) {
    if (extension.size() == known.size() &&
        std::equal(known.begin(), known.end(), extension.begin(),
                   [](char k, char e) { return k == std::tolower(static_cast<unsigned char>(e)); })) {
      return type;
    }
  }
  return "application/octet-stream";
}

// Unpacks in pieces of up to 64 KiB, so the unpacked size need not be known beforehand.
std::string decompress(const EmbeddedAsset& asset) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) throw std::runtime_error("out of memory");
  std::string output;
  std::array<uint8_t, 64 * 1024> buffer{};
  size_t available_in = asset.size;
  const uint8_t* next_in = asset.data;
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // The whole input is offered on the first call, so a request for more input means a truncated
  // entry; it ends the loop and is reported as corrupt.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    size_t available_out = buffer.size();
    uint8_t* next_out = buffer.data();
    result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
    // available_out is what the decoder left unused, so the difference is the number of bytes it
    // wrote in this round.
    output.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - available_out);
  }
  // Freed before the result is checked, so the throw below does not leak the decoder.
  BrotliDecoderDestroyInstance(state);
  if (result != BROTLI_DECODER_RESULT_SUCCESS) {
    throw std::runtime_error("corrupt embedded asset " + std::string(asset.path));
  }
  return output;
}

}  // namespace velmar

#pragma once
// Finds the embedded file that answers a request path, with the fallbacks client-side routes rely on.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/embedded_assets.h"

namespace velmar {

struct ServedAsset {
  const EmbeddedAsset* asset;
  std::string_view mime_type;
};

class AssetResolver {
 public:
  // Fails when the table holds no "/index.html" or it cannot be decoded.
  explicit AssetResolver(std::span<const EmbeddedAsset> table);

  // The path itself, then path + ".html", path + "/index.html", and finally the page.
  ServedAsset resolve(std::string_view request_path) const;

  // The page's own Content-Security-Policy; empty when it carries none.
  const std::string& content_security_policy() const { return content_security_policy_; }

 private:
  const EmbeddedAsset* find(std::string_view path) const;
  std::unordered_map<std::string_view, const EmbeddedAsset*> by_path_;
  const EmbeddedAsset* page_ = nullptr;
  std::string content_security_policy_;
};

std::string_view mime_type_for(std::string_view path);

// Brotli-decoded content of an entry; throws on corrupt data.
std::string decompress(const EmbeddedAsset& asset);

}  // namespace velmar

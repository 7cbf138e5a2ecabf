#pragma once
// Serves the embedded front end over our own URI scheme, registered as secure and CORS-enabled.
#include <webkit2/webkit2.h>

#include "core/asset_resolver.h"

namespace velmar {

void register_asset_scheme(WebKitWebContext* context, const AssetResolver& assets);

}  // namespace velmar

#pragma once
// The compiled-in application context: configuration, permission lists and the embedded front end.
#include "core/asset_resolver.h"

namespace velmar {

struct AppContext {
  AssetResolver assets;
};

// Throws when the compiled-in parts do not hold together (for example the page is missing).
AppContext build_app_context();

}  // namespace velmar

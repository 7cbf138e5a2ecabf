#include "app/app_context.h"

#include <stdexcept>

#include "permissions/permissions.h"

namespace velmar {

AppContext build_app_context() {
  // Builds the permission table now rather than on the first invoke.
  if (!permissions::is_granted("main", "plugin:app|version"))
    throw std::runtime_error("the permission lists are empty");
  return AppContext{AssetResolver(embedded_assets())};
}

}  // namespace velmar

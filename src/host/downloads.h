#pragma once
// Downloads are saved into the user's Downloads folder under a cleaned, free name; a failure is told to the page
// as the window event "velmar:download_failed" {fileName, message}.
#include <webkit2/webkit2.h>

namespace velmar {

void handle_downloads(WebKitWebContext* context);

}  // namespace velmar

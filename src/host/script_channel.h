#pragma once
// The native end of the invoke bridge for one web view: its page scripts and its message channel.
#include <webkit2/webkit2.h>

#include <string>
#include <vector>

#include "bridge/dispatcher.h"
#include "host/answer_parts.h"
#include "host/page_memory.h"

namespace velmar {

struct ScriptChannelSetup {
  const Dispatcher& dispatcher;
  std::string token;                 // the bridge script's, checked on every message
  std::vector<std::string> scripts;  // injected at document start, the bridge script first
  AnswerParts& answer_parts;         // of large answers to our own page
  PageMemory& page_memory;           // of every view's web process
};

// A content manager whose invokes come from the window `label`.
WebKitUserContentManager* make_content_manager(const ScriptChannelSetup& setup, const std::string& label);

// The view whose address gives the calling page's origin; the view owns the manager.
void attach_view(WebKitUserContentManager* manager, WebKitWebView* view);

}  // namespace velmar

/*
 * Decides from the OpenGL renderer whether the views composite, and makes up for it where they do
 * not. choose_hardware_acceleration stores the decision in the settings; the other two functions
 * read it back from there, so it must run first, on the same settings object. They add their style
 * sheet or script to the content manager only under the policy "never".
 */
#include "host/hardware_acceleration.h"

#include "platform/hardware_acceleration.h"
#include "platform/platform.h"

namespace velmar {
namespace {

// A transparent pixel in the corner, redrawn four times a second; it takes no room and no pointer events.
constexpr const char* repaint_mark =
    ":root::after{content:''!important;position:fixed!important;left:0!important;top:0!important;"
    "width:1px!important;height:1px!important;pointer-events:none!important;"
    "animation:velmar-automation-repaint .5s steps(2,end) infinite!important}"
    "@keyframes velmar-automation-repaint{from{opacity:0}to{opacity:.02}}";

// Marks the root element as soon as it exists; the theme shows busy states still under the mark.
constexpr const char* static_motion_mark =
    "(function(){var mark=function(){document.documentElement.setAttribute('data-motion','static')};"
    "if(document.documentElement)mark();else document.addEventListener('readystatechange',mark,{once:true})})();";

}  // namespace

void choose_hardware_acceleration(WebKitSettings* settings) {
  const auto renderer = platform::gl_renderer();
  const bool never = platform::hardware_acceleration_for(renderer) == platform::HardwareAcceleration::never;
  // Other renderers leave the policy as the settings already have it; the log calls that
  // "default".
  if (never) webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  g_log("velmar", G_LOG_LEVEL_DEBUG, "hardware acceleration policy: %s (GL renderer: %s)", never ? "never" : "default",
        renderer ? renderer->c_str() : "none");
}

void keep_drawing_for_screenshots(WebKitUserContentManager* manager, WebKitSettings* settings) {
  if (webkit_settings_get_hardware_acceleration_policy(settings) != WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER) return;
  // At user level these !important rules win even over a page's own !important rules, so a page's
  // styles cannot switch the mark off.
  WebKitUserStyleSheet* sheet = webkit_user_style_sheet_new(repaint_mark, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                            WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(manager, sheet);
  webkit_user_style_sheet_unref(sheet);
}

void show_motion_statically(WebKitUserContentManager* manager, WebKitSettings* settings) {
  if (webkit_settings_get_hardware_acceleration_policy(settings) != WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER) return;
  // At document start the root element may not exist yet, hence the script's wait for
  // readystatechange; the null lists mean no address is left out.
  WebKitUserScript* script = webkit_user_script_new(static_motion_mark, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

}  // namespace velmar

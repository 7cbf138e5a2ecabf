#pragma once

namespace velmar {

// Builds the application from its plugins, setup hook, dispatcher and configuration, then runs the event loop.
int run(int argc, char** argv);

}  // namespace velmar

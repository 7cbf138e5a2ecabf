/*
 * Passes the arguments to velmar::run, whose result becomes the exit code.
 */
#include "app/run.h"

int main(int argc, char** argv) { return velmar::run(argc, argv); }

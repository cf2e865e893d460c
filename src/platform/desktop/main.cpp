/*
 * Hands the command line unchanged to tv::runDesktop and returns its result as the exit status.
 */
#include "platform/desktop/app.hpp"

int main(int argc, char** argv) {
  return tv::runDesktop(argc, argv);
}

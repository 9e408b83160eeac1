/*
 * Hands over to runAll, whose 0 or 1 becomes the exit code.
 */
#include "test_runner.h"

int main() { return wintest::runAll(); }

#include "programs/run.h"
#include "titles/orvane/orvane.h"

int main(int argc, char **argv) { return runTitle(argc, argv, orvane::title()); }

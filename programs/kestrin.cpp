#include "programs/run.h"
#include "titles/kestrin/kestrin.h"

int main(int argc, char **argv) { return runTitle(argc, argv, kestrin::title()); }

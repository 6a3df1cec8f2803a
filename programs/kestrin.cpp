#include "titles/kestrin/kestrin.h"

#include "programs/run.h"

int main(int argc, char **argv)
{
    return runTitle(argc, argv, kestrin::title());
}

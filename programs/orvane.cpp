#include "titles/orvane/orvane.h"

#include "programs/run.h"

int main(int argc, char **argv)
{
    return runTitle(argc, argv, orvane::title());
}

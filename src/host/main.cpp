// tarvo-run: the command-line host (being written).
#include "../engine/tarvo.h"
int main() { return TGO(0, 0) == 99 ? 1 : 1; }

// The program as the environment starts it for one position.
#include "frame/program.h"

int main(int argc, char *argv[]) {
    return Run_Stahl_Ec3(argc, argv);
}

// The writer process of the crash test: prefs_crash_writer <data dir> <report fd>.
#include "crash_drill.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    // Checkpoints far more often than the game's so that kills also land inside them.
    dw::crashdrill::runWriter(argv[1], std::atoi(argv[2]), std::chrono::milliseconds(5));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the power of every phase of the four cycles as a C++ table, for model/cycles.cpp.
#include <cstdio>

#include "model/cycles.h"
#include "model/phase_power.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Made by make_phase_powers at build time; row c holds cycle c's phases "
                      "-(period - 1) to period - 1.\n");
    for (const ondulis::Cycle& cycle : ondulis::kCycles) {
        std::fprintf(out, "{");
        for (int r = -(cycle.period - 1); r < cycle.period; ++r)
            std::fprintf(out, "%d,", ondulis::phasePower(r, cycle.period));
        std::fprintf(out, "},\n");
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

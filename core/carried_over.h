// carried_over.h: what one game hands the next after "Oui" to "Rejouer ?": the board and the
// scores start afresh, these do not.
#pragma once

#include <cstdint>

namespace torvelle {

struct CarriedOver {
    // How many numbers the computer has drawn since the program started: its generator's place.
    std::uint64_t draws = 0;
    int souffle = 0;
    double progressMaximum = 0;
    double progressValue = 0;
    bool bannerVisible = false;
};

} // namespace torvelle

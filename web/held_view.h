// held_view.h: what the page would have shown while a kept game is played again, kept back so
// that only the end of it is drawn.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/board.h"
#include "design/progress_steps.h"

namespace torvelle {

// The last of each: a game played again through thousands of inputs draws its board once.
struct HeldView {
    static constexpr int kNoPicture = -1;

    explicit HeldView(int slider) : slider(slider) { pictures.fill(kNoPicture); }

    // Draws what was held on the page, in one go.
    void showOnPage() const;

    std::array<int, Board::kCellCount> pictures{};
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> shown;
    std::optional<RealProgress> progress;
    int slider;
    bool sliderMoved = false;
    bool windowFocused = false;
};

} // namespace torvelle

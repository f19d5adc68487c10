// web_page.h: Form1 as a page in the browser: the board, the scores, the slider and the menus,
// drawn by the page's script from the window's calls.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "web/held_view.h"
#include "web/page_bridge.h"
#include "window/game_window.h"
#include "window/window_toolkit.h"

namespace torvelle {

// Hands each of the page's calls to the page's script (page.js); holds no rule of its own.
class WebPage final : public WindowToolkit {
public:
    WebPage() : window_(*this) {}

    GameWindow& window() { return window_; }

    // The kept game, input by input, oldest first (see kept_game.js for the kinds).
    void keep(char kind, int value) { kept_.push_back({kind, value}); }
    // The kept game follows another, which carried this over to it.
    void startFrom(const CarriedOver& carried) { carried_ = carried; }
    // Plays the kept inputs again in one go, each box taking its kept answer, and draws only
    // where they ended; the box that was open then opens again. False when they do not play
    // back (an answer where no box asks, or a box where none was answered).
    bool replay();

    MessageAnswer showBox(const std::string& prompt, const std::string& title,
                          MessageButtons buttons, const std::string& said, BoxOwner owner) override;
    void announce(const std::string& said) override;
    void focusWindow() override;
    void showPicture(int cell, int picture) override;
    void showText(std::string_view control, const std::string& text) override;
    void showControl(std::string_view control) override;
    void showProgress(const RealProgress& progress) override;
    int sliderValue() override { return held_ ? held_->slider : page::sliderValue(); }
    void showAbout() override { page::showAbout(); }
    void endProgram() override;
    // A page leaves no files.
    void leaveFarewellFiles() override {}

private:
    struct Input {
        char kind;
        int value;
    };

    std::optional<int> keptAnswer(int buttons);
    void goLive();

    std::optional<CarriedOver> carried_;
    std::deque<Input> kept_;
    std::optional<HeldView> held_; // while the kept inputs are played again
    bool broken_ = false;
    GameWindow window_;
};

} // namespace torvelle

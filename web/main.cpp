// main.cpp: the game in the browser: the page's script calls these on its events.
#include <cstdint>

#include <emscripten/emscripten.h>

#include "web/web_page.h"

namespace {

torvelle::WebPage& page()
{
    static torvelle::WebPage page; // the main window's, for as long as the page lives
    return page;
}

torvelle::GameWindow& window()
{
    return page().window();
}

} // namespace

extern "C" {

// The kept game, input by input, before it is played again.
EMSCRIPTEN_KEEPALIVE void torvelle_keep(int kind, int value)
{
    page().keep(static_cast<char>(kind), value);
}

// The kept game starts from what an earlier game carried over (see page_bridge.h's newGame).
EMSCRIPTEN_KEEPALIVE void torvelle_start_from(double draws, int souffle, double progressMaximum,
                                              double progressValue, int bannerVisible)
{
    page().startFrom({static_cast<std::uint64_t>(draws), souffle, progressMaximum, progressValue,
                      bannerVisible != 0});
}

EMSCRIPTEN_KEEPALIVE int torvelle_replay()
{
    return page().replay() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void torvelle_click(int cell)
{
    window().Image1_Click(cell);
}

EMSCRIPTEN_KEEPALIVE void torvelle_slider_up()
{
    window().Slider1_MouseUp();
}

EMSCRIPTEN_KEEPALIVE void torvelle_quit()
{
    window().quit_Click();
}

EMSCRIPTEN_KEEPALIVE void torvelle_help()
{
    window().menuaide_Click();
}

EMSCRIPTEN_KEEPALIVE void torvelle_about()
{
    window().menuapropos_Click();
}

EMSCRIPTEN_KEEPALIVE void torvelle_payment()
{
    window().Command1_Click();
}

} // extern "C"

// page_bridge.cpp: each call handed to the page's script (page.js); a box's answer is awaited
// with the rules suspended, so they need not know that a browser never blocks.
#include "web/page_bridge.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(void, jsShowPicture, (int cell, int picture, const char* name), {
    torvellePage.showPicture(cell, picture, UTF8ToString(name));
});
// Strings cross as pointers into the module's memory, and UTF8ToString copies them into JavaScript
// strings within the call.
EM_JS(void, jsSetText, (const char* id, const char* text), {
    torvellePage.setText(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, jsShowControl, (const char* id), { torvellePage.showControl(UTF8ToString(id)); });
EM_JS(void, jsSetProgress, (int maximum, int value), {
    torvellePage.setProgress(maximum, value);
});
EM_JS(int, jsSliderValue, (), { return torvellePage.sliderValue(); });
// EM_ASYNC_JS suspends the compiled code until the promise settles, so the caller gets the button
// index as though the call had blocked. The tab-separated buttons become a JavaScript array.
EM_ASYNC_JS(int, jsAsk, (const char* title, const char* prompt, const char* said,
                         const char* buttons), {
    return await torvellePage.ask(UTF8ToString(title), UTF8ToString(prompt), UTF8ToString(said),
                                  UTF8ToString(buttons).split('\t'));
});
EM_JS(void, jsFocusWindow, (), { torvellePage.focusWindow(); });
EM_JS(void, jsShowAbout, (), { torvellePage.showAbout(); });
EM_JS(void, jsAnnounce, (const char* text), { torvellePage.announce(UTF8ToString(text)); });
EM_JS(void, jsSetSlider, (int value), { torvellePage.setSlider(value); });
// The five values are sent as a single array. The draws count arrives as a double, which
// JavaScript holds as a number.
EM_JS(void, jsNewGame, (double draws, int souffle, double progressMaximum, double progressValue,
                        int bannerVisible), {
    torvellePage.newGame([draws, souffle, progressMaximum, progressValue, bannerVisible]);
});
EM_JS(void, jsLive, (), { torvellePage.live(); });
EM_JS(void, jsEndGame, (), { torvellePage.endGame(); });
// clang-format on

} // namespace

namespace torvelle::page {

void showPicture(int cell, int picture, const std::string& name)
{
    // c_str() pointers stay valid only during the call, which is enough because the script copies
    // them at once.
    jsShowPicture(cell, picture, name.c_str());
}

void setText(const std::string& id, const std::string& text)
{
    jsSetText(id.c_str(), text.c_str());
}

void showControl(const std::string& id)
{
    jsShowControl(id.c_str());
}

void setProgress(int maximum, int value)
{
    jsSetProgress(maximum, value);
}

int sliderValue()
{
    return jsSliderValue();
}

int ask(const std::string& title, const std::string& prompt, const std::string& said,
        const std::string& buttons)
{
    // Control returns here only after the box is answered. The result is the index of the pressed
    // button.
    return jsAsk(title.c_str(), prompt.c_str(), said.c_str(), buttons.c_str());
}

void focusWindow()
{
    jsFocusWindow();
}

void showAbout()
{
    jsShowAbout();
}

void announce(const std::string& text)
{
    jsAnnounce(text.c_str());
}

void setSlider(int value)
{
    jsSetSlider(value);
}

void newGame(double draws, int souffle, double progressMaximum, double progressValue,
             bool bannerVisible)
{
    // The bool is sent as 1 or 0, since the JavaScript side takes an int.
    jsNewGame(draws, souffle, progressMaximum, progressValue, bannerVisible ? 1 : 0);
}

void live()
{
    jsLive();
}

void endGame()
{
    jsEndGame();
}

} // namespace torvelle::page

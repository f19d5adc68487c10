// web_page.cpp: the window's calls out to the page, and the kept game played again.
#include "web/web_page.h"

#include "design/cell_name.h"
#include "design/ui_texts.h"

namespace torvelle {

bool WebPage::replay()
{
    held_.emplace(page::sliderValue());
    if (carried_)
        window_.game().startFrom(*carried_);
    while (!kept_.empty() && !broken_) {
        const Input input = kept_.front();
        kept_.pop_front();
        switch (input.kind) {
        case 'c': window_.Image1_Click(input.value); break;
        case 's':
            held_->slider = input.value;
            held_->sliderMoved = true;
            window_.Slider1_MouseUp();
            break;
        case 'q': window_.quit_Click(); break;
        case 'h': window_.menuaide_Click(); break;
        case 'p': window_.Command1_Click(); break;
        default: broken_ = true; // an answer with no box to answer
        }
        if (!held_)
            break; // live from a box on; the record ended there
    }
    kept_.clear();
    if (held_ && !broken_)
        goLive();
    held_.reset();
    return !broken_;
}

// While playing again, a box takes its kept answer; at the end of the record it opens as the
// player left it, and the game is live from there.
std::optional<int> WebPage::keptAnswer(int buttons)
{
    if (!held_)
        return std::nullopt;
    if (broken_)
        return 0; // nothing more is played of it
    if (kept_.empty()) {
        goLive();
        return std::nullopt;
    }
    const Input input = kept_.front();
    kept_.pop_front();
    if (input.kind != 'a' || input.value < 0 || input.value >= buttons)
        broken_ = true;
    return broken_ ? 0 : input.value;
}

void WebPage::goLive()
{
    held_->showOnPage();
    held_.reset();
    page::live();
}

MessageAnswer WebPage::showBox(const std::string& prompt, const std::string& title,
                               MessageButtons buttons, const std::string& said,
                               BoxOwner /*owner: every box of the page is modal to it all*/)
{
    const bool ok = buttons == MessageButtons::Ok;
    const std::optional<int> kept = keptAnswer(ok ? 1 : 2);
    if (ok) {
        if (!kept)
            page::ask(title, prompt, said, std::string(ui_texts::kOk));
        return MessageAnswer::Ok;
    }
    const std::string yesNo = std::string(ui_texts::kYes) + '\t' + std::string(ui_texts::kNo);
    if (kept)
        return *kept == 0 ? MessageAnswer::Yes : MessageAnswer::No;
    if (page::ask(title, prompt, said, yesNo) != 0)
        return MessageAnswer::No;
    // "Oui" to "Rejouer ?": the page keeps the next game alone, from what this one hands it.
    const CarriedOver carried = window_.game().carriedOver();
    page::newGame(static_cast<double>(carried.draws), carried.souffle, carried.progressMaximum,
                  carried.progressValue, carried.bannerVisible);
    return MessageAnswer::Yes;
}

// Nothing is told of a game played again: the player has heard it.
void WebPage::announce(const std::string& said)
{
    if (!held_)
        page::announce(said);
}

void WebPage::focusWindow()
{
    if (held_)
        held_->windowFocused = true;
    else
        page::focusWindow();
}

void WebPage::showPicture(int cell, int picture)
{
    if (held_)
        held_->pictures.at(cell) = picture;
    else
        page::showPicture(cell, picture, design::cellName(cell, picture));
}

void WebPage::showText(std::string_view control, const std::string& text)
{
    if (held_)
        held_->texts.insert_or_assign(std::string(control), text);
    else
        page::setText(std::string(control), text);
}

void WebPage::showControl(std::string_view control)
{
    if (held_)
        held_->shown.emplace(control);
    else
        page::showControl(std::string(control));
}

void WebPage::showProgress(const RealProgress& progress)
{
    if (held_) {
        held_->progress = progress;
        return;
    }
    const ProgressSteps steps = progress.steps();
    page::setProgress(steps.maximum, steps.value);
}

void WebPage::endProgram()
{
    if (held_)
        goLive();
    page::endGame();
}

} // namespace torvelle

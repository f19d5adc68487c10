// held_view.cpp: the end of a kept game, drawn.
#include "web/held_view.h"

#include "design/cell_name.h"
#include "web/page_bridge.h"

namespace torvelle {

void HeldView::showOnPage() const
{
    // Cells still at kNoPicture are skipped, so only the cells that were held are redrawn.
    for (int cell = 0; cell < static_cast<int>(pictures.size()); ++cell) {
        if (pictures[cell] != kNoPicture)
            page::showPicture(cell, pictures[cell], design::cellName(cell, pictures[cell]));
    }
    // The std::map sends texts in key order, not the order they were held.
    for (const auto& [control, text] : texts)
        page::setText(control, text);
    for (const std::string& control : shown)
        page::showControl(control);
    // The progress bar and the slider are sent only when something set them. Focus comes last.
    if (progress) {
        const ProgressSteps steps = progress->steps();
        page::setProgress(steps.maximum, steps.value);
    }
    if (sliderMoved)
        page::setSlider(slider);
    if (windowFocused)
        page::focusWindow();
}

} // namespace torvelle

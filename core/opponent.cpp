// opponent.cpp: the computer draws cells uniformly and remembers nothing.
#include "core/opponent.h"

#include <utility>

namespace torvelle {

Opponent::Opponent(Board& board, GameView& view, std::unique_ptr<DrawSource> draws)
    : board_(board), view_(view), draws_(std::move(draws))
{}

// Counts every draw, kept or wasted, so draws() gives the generator's place for carriedOver. The
// product is truncated, so a draw of 0.457 becomes cell 45.
int Opponent::drawCell()
{
    ++draws_made_;
    return static_cast<int>(Board::kCellCount * draws_->next());
}

void Opponent::resume(std::uint64_t draws, int souffle, double progressMaximum,
                      double progressValue)
{
    // Moves the generator on by throwing draws away until the count reaches draws. A count at or
    // below the one already made moves nothing.
    for (; draws_made_ < draws; ++draws_made_)
        draws_->next();
    // The breath and the bar are set directly rather than through setBreath, so the maximum is
    // taken as carried and not recomputed from the breath.
    souffle_ = souffle;
    progressMaximum_ = progressMaximum;
    view_.setProgressMaximum(progressMaximum_);
    progressValue_ = progressValue;
    view_.setProgressValue(progressValue_);
}

void Opponent::placeordi()
{
    constexpr int kFleetSize = 10;
    for (int ship = 0; ship < kFleetSize; ++ship) {
        int cell = drawCell();
        // The player's ships and cells already taken are drawn again. setState leaves the cell
        // showing sea.
        while (board_.cellState(cell) != CellState::mer)
            cell = drawCell();
        board_.setState(cell, CellState::batordi);
    }
    view_.focusMainWindow();
}

void Opponent::showProgress(int essais)
{
    progressValue_ = essais;
    view_.setProgressValue(progressValue_);
}

TurnOutcome Opponent::takeTurn()
{
    for (int essais = 0;; ++essais) {
        showProgress(essais);
        // Checked before each draw. With a breath of 20 the turn gives up once 27 draws have been
        // wasted, since 270 > 260.
        if (outOfBreath(essais, souffle_))
            return TurnOutcome::GaveUp;
        const int cell = drawCell();
        switch (board_.cellState(cell)) {
        case CellState::batjou:
            board_.setCell(cell, CellState::joucoul, Picture::ComputerHitPlayerShip);
            return TurnOutcome::Hit;
        case CellState::mer:
            board_.setCell(cell, CellState::alo, Picture::ComputerShotInWater);
            return TurnOutcome::Miss;
        default: break; // a wasted draw: the cell is left alone
        }
    }
}

void Opponent::setBreath(int sliderValue)
{
    souffle_ = sliderValue;
    progressMaximum_ = souffle_ * kProgressPerBreath;
    view_.setProgressMaximum(progressMaximum_);
}

} // namespace torvelle

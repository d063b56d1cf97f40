// A level file of fill the square, and a finger that roams over its board.
// Seeds: level1_1.json level3_50.json level5_100.json

#include <cstdlib>

#include "fuzz_target.h"
#include "minigames/fill_the_square/fill_rules.h"

namespace wembleton {

void fuzz(std::string_view bytes) {
    const std::optional<fill::Board> board = fill::parseBoard(std::string(bytes));
    if (!board) return;

    // No file may be won before the first move.
    fill::Path path(*board);
    if (path.isComplete()) std::abort();

    // Twice, because a cell can become the end's neighbour after the finger has passed it.
    for (int round = 0; round < 2; ++round) {
        for (const fill::Cell cell : board->openCells()) path.dragOnto(cell);
    }
    for (const fill::Cell cell : path.cells()) {
        if (!board->isOpen(cell) && cell != board->start) std::abort();
    }
}

}  // namespace wembleton

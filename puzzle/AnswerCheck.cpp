/*
 * Judges tiles against the answer, stopping at the first mismatch; an empty row passes, so
 * BoardModel::isRowRight checks fullness first.
 */
#include "puzzle/AnswerCheck.h"

#include <algorithm>

bool isAnswerRight(const std::vector<PlacedPicture>& placed,
                   const std::vector<std::string>& answerImages, bool ordered) {
    for (const PlacedPicture& tile : placed) {
        if (ordered) {
            // The range test runs first, so a slot of -1 never indexes the answer.
            if (tile.slot < 0 || tile.slot >= static_cast<int>(answerImages.size()) ||
                answerImages[tile.slot] != tile.id) {
                return false;
            }
        } else if (std::find(answerImages.begin(), answerImages.end(), tile.id) ==
                   answerImages.end()) {
            return false;
        }
    }
    return true;
}

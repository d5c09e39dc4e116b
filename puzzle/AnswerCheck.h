#pragma once

#include <string>
#include <vector>

// One tile of a full answer row: its picture and the slot it sits in.
struct PlacedPicture {
    std::string id;
    int slot = -1;
};

// Whether a full row answers the puzzle. Ordered: every tile's picture is the answer's picture
// of its slot. Unordered: every tile's picture is one of the answer's pictures.
bool isAnswerRight(const std::vector<PlacedPicture>& placed,
                   const std::vector<std::string>& answerImages, bool ordered);

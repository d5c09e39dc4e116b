#pragma once

namespace engine {
class Label;
class Node;
}  // namespace engine

// Scales the question down so that its text stays inside the question box it sits on (both
// placed at the same point; the label's anchor may lie below its middle, as for one-line
// phrases). A question that fits keeps its full size.
void fitQuestion(engine::Label* question, const engine::Node* box);

#pragma once

namespace engine {
class Node;
}

// Shows the rate dialog over a scene. The first call (dialog null) creates it and adds it to
// the scene with z-order 2; the scene keeps what this returns and passes it back next time.
engine::Node* showRateDialog(engine::Node* scene, engine::Node* dialog);

#include "screen/ScreenState.h"

#include "engine/nodes/Node.h"

namespace {

ScreenState* gInUse = nullptr;

const engine::Node* rootOf(const engine::Node* node) {
    while (node && node->getParent()) node = node->getParent();
    return node;
}

}  // namespace

ScreenState::ScreenState(SCREENTYPE screenClass, bool tallScreen) : _screenClass(screenClass), _tallScreen(tallScreen) {}

ScreenState::~ScreenState() {
    forgetDialog();
    if (gInUse == this) gInUse = nullptr;
}

ScreenState& ScreenState::current() {
    static ScreenState* fallback = new ScreenState();  // never destroyed: a node must not die after the engine
    return gInUse ? *gInUse : *fallback;
}

void ScreenState::use(ScreenState* state) { gInUse = state; }

void ScreenState::sceneStarted(const engine::Node* scene) {
    const engine::Node* root = rootOf(scene);
    const bool ownDialog = _dialog != DIALOG_NONE && _dialogNode && rootOf(_dialogNode.get()) == root;
    if (!ownDialog) forgetDialog();
    if (_overlay && rootOf(_overlay) != root) _overlay = nullptr;
}

// The dialog may be in the middle of its own call, so it lives to the frame's end.
void ScreenState::forgetDialog() {
    if (_dialogNode) {
        _dialogNode->retain();
        _dialogNode->autorelease();
    }
    _dialogNode = nullptr;
    _dialog = DIALOG_NONE;
}

#include "dialogs/OpenDialog.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Scene.h"

namespace {

// Which dialog the value was last set for. The reference keeps the node alive while the
// value may name it, so it can be compared with what a scene holds.
struct Owner {
    engine::RefPtr<engine::Node> dialog;
    DIALOG id = DIALOG_NONE;
    uint64_t shows = 0;  // every show, of any dialog or page
};

Owner& ownerState() {
    static Owner* state = new Owner();  // never destroyed: a node must not die after the engine
    return *state;
}

const engine::Node* rootOf(const engine::Node* node) {
    while (node && node->getParent()) node = node->getParent();
    return node;
}

// Forgets the dialog; it may be in the middle of its own call, so it lives to the frame's end.
void forget(Owner& state) {
    if (state.dialog) {
        state.dialog->retain();
        state.dialog->autorelease();
    }
    state.dialog = nullptr;
    state.id = DIALOG_NONE;
}

void clearFor(const engine::Node* dialog) {
    Owner& state = ownerState();
    if (state.dialog != dialog) return;
    GameHelper* profile = GameHelper::sharedGame();
    if (profile->getDialogInfo() == state.id) profile->setDialogInfo(DIALOG_NONE);
    forget(state);
}

}  // namespace

void OpenDialog::shown(engine::Node* dialog, DIALOG id) {
    Owner& state = ownerState();
    forget(state);
    state.dialog = dialog;
    state.id = id;
    ++state.shows;
    GameHelper::sharedGame()->setDialogInfo(id);
    // Removed, or its scene covered or replaced: the dialog is no longer there to close.
    dialog->setOnExitCallback([dialog] { clearFor(dialog); });
}

void OpenDialog::hidden(const engine::Node* dialog) { clearFor(dialog); }

void OpenDialog::sceneStarted(const engine::Node* scene) {
    Owner& state = ownerState();
    GameHelper* profile = GameHelper::sharedGame();
    const DIALOG value = profile->getDialogInfo();
    const bool ownDialog = state.dialog && value == state.id && rootOf(state.dialog.get()) == rootOf(scene);
    if (ownDialog) return;
    if (value != DIALOG_NONE) profile->setDialogInfo(DIALOG_NONE);
    forget(state);
}

void OpenDialog::pageShown() { ++ownerState().shows; }

OpenDialog::Handover::Handover(const engine::Node* owner) : _owner(owner), _showsAtStart(ownerState().shows) {}

bool OpenDialog::Handover::isDue() const {
    return ownerState().shows == _showsAtStart && isInRunningScene(_owner);
}

void OpenDialog::deliverLater(engine::Node* owner, float delay, std::function<void()> result) {
    const Handover handover(owner);
    // The action lives on the owner, so the owner outlives every call below.
    owner->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([handover, result = std::move(result)] {
             if (handover.isDue()) result();
         })}));
}

bool OpenDialog::isInRunningScene(const engine::Node* node) {
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running && node && node->isRunning() && rootOf(node) == running;
}

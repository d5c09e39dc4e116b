/*
 * Records which dialog is open and decides whether a delayed result may still be delivered. The
 * state is shared through ScreenState::current(): shown and pageShown raise its show counter, and
 * a Handover remembers the count to compare later.
 */
#include "dialogs/OpenDialog.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Scene.h"
#include "screen/ScreenState.h"

namespace {

const engine::Node* rootOf(const engine::Node* node) {
    while (node && node->getParent()) node = node->getParent();
    return node;
}

}  // namespace

void OpenDialog::shown(engine::Node* dialog, DIALOG id) {
    ScreenState& state = ScreenState::current();
    state.forgetDialog();
    state._dialogNode = dialog;
    state._dialog = id;
    // Never lowered here, so a dialog that opened and closed again meanwhile still ends older
    // hand-overs.
    ++state._shows;
    // Removed, or its scene covered or replaced: the dialog is no longer there to close.
    dialog->setOnExitCallback([dialog] { hidden(dialog); });
}

void OpenDialog::hidden(const engine::Node* dialog) {
    ScreenState& state = ScreenState::current();
    // If B was shown after A, the record names B, and A closing late must not clear it.
    if (state._dialogNode == dialog) state.forgetDialog();
}

void OpenDialog::pageShown() { ++ScreenState::current()._shows; }

OpenDialog::Handover::Handover(const engine::Node* owner) : _owner(owner), _showsAtStart(ScreenState::current()._shows) {}

bool OpenDialog::Handover::isDue() const {
    return ScreenState::current()._shows == _showsAtStart && isInRunningScene(_owner);
}

void OpenDialog::deliverLater(engine::Node* owner, float delay, std::function<void()> result) {
    // Taken before the delay: a count of 7 now and 8 when the action fires means the result is
    // dropped.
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

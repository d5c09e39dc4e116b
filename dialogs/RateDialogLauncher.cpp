#include "dialogs/RateDialogLauncher.h"

#include "engine/Layer.h"

// Stands in for the rate dialog until it exists: an empty layer named "rate" at z-order 2.
engine::Node* showRateDialog(engine::Node* scene, engine::Node* dialog) {
    if (!dialog) {
        dialog = engine::Layer::create();
        dialog->setName("rate");
        scene->addChild(dialog, 2);
    }
    return dialog;
}

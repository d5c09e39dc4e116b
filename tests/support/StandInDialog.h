#pragma once

#include "engine/base/RefPtr.h"
#include "screen/ScreenState.h"

namespace engine {
class Node;
}

namespace testsupport {

// An open-dialog value with no dialog on screen: a placeholder node shown through OpenDialog
// as a dialog shows itself, closed again when the stand-in goes (or by close()).
class StandInDialog {
public:
    explicit StandInDialog(DIALOG id);
    ~StandInDialog();
    StandInDialog(const StandInDialog&) = delete;
    StandInDialog& operator=(const StandInDialog&) = delete;

    void close();

private:
    engine::RefPtr<engine::Node> _node;
};

}  // namespace testsupport

/*
 * Registers a bare node with OpenDialog on construction and reports it hidden in close(), which
 * the destructor calls again.
 */
#include "support/StandInDialog.h"

#include "dialogs/OpenDialog.h"
#include "engine/nodes/Node.h"

namespace testsupport {

StandInDialog::StandInDialog(DIALOG id) : _node(engine::Node::create()) { OpenDialog::shown(_node.get(), id); }

StandInDialog::~StandInDialog() { close(); }

void StandInDialog::close() { OpenDialog::hidden(_node.get()); }

}  // namespace testsupport

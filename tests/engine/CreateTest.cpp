/*
 * Checks that create() returns null when init() refuses, and otherwise a node with a single
 * reference.
 */
#include "engine/base/Create.h"

#include "EngineTestSupport.h"
#include "engine/nodes/Node.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using CreateTest = EngineTest;

// A node whose init may refuse.
class Refusing : public Node {
public:
    bool init(bool accept) { return Node::init() && accept; }

private:
    using Node::init;
    // The constructor is private, so create() can reach it just through this friend.
    friend class engine::Creator;
    Refusing() = default;
};

TEST_F(CreateTest, CreateGivesAnInitialisedNodeOrNone) {
    EXPECT_EQ(create<Refusing>(false), nullptr);
    Refusing* made = create<Refusing>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getReferenceCount(), 1u);
}

}  // namespace

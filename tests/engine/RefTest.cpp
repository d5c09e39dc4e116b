/*
 * Counts destructor calls to see when reference-counted objects die, first with the autorelease
 * pool, then with RefPtr. A new object starts with one reference, owned by its creator, which must
 * be given to the pool or released.
 */
#include "engine/base/Ref.h"

#include <vector>

#include "EngineTestSupport.h"
#include "engine/base/src/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

using namespace engine;

namespace {

class Counted : public Ref {
public:
    explicit Counted(int* destroyed) : _destroyed(destroyed) {}
    ~Counted() override { ++*_destroyed; }

private:
    int* _destroyed;
};

using RefTest = enginetest::EngineTest;

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheFrameEndsUnlessRetained) {
    int destroyed = 0;
    auto* loose = new Counted(&destroyed);
    loose->autorelease();
    auto* kept = new Counted(&destroyed);
    kept->autorelease();
    // This second reference is what survives the frame; the pool's own goes when the frame ends.
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(kept));
    frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RefTest, RefPtrHoldsOneReferenceThroughCopiesAndMoves) {
    int destroyed = 0;
    auto* object = new Counted(&destroyed);
    {
        RefPtr<Counted> first(object);
        object->release();  // the creator's reference
        std::vector<RefPtr<Counted>> list{first, first};
        // One reference for first and one for each of the two list entries.
        EXPECT_EQ(object->getReferenceCount(), 3u);
        RefPtr<Counted> moved = std::move(list[0]);
        EXPECT_FALSE(list[0]);
        list.clear();
        // The move took over the list entry's reference without adding one, so first and moved
        // remain.
        EXPECT_EQ(object->getReferenceCount(), 2u);
        first = RefPtr<Counted>();
        EXPECT_EQ(destroyed, 0);
    }
    // Leaving the block destroyed moved, the last holder.
    EXPECT_EQ(destroyed, 1);
}

}  // namespace

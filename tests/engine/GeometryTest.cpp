/*
 * Checks rectangles and affine transforms on numbers small enough to work out by hand, with no
 * nodes or director involved. Results that pass through rotation or inversion are mostly compared
 * with a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

using namespace engine;

namespace {

TEST(Rect, ContainsItsEdgesAndUnitesWithAnother) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 20)));
    EXPECT_TRUE(r.containsPoint(Vec2(40, 60)));
    EXPECT_FALSE(r.containsPoint(Vec2(40.01f, 30)));
    EXPECT_FALSE(r.containsPoint(Vec2(20, 19.99f)));
    // The union runs from x -5 to 40 and from y 20 to 130, hence a width of 45 and a height of
    // 110.
    EXPECT_EQ(r.unionWithRect(Rect(-5, 30, 10, 100)), Rect(-5, 20, 45, 110));
    EXPECT_TRUE(r.intersectsRect(Rect(39, 59, 10, 10)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 20, 10, 10)));
}

TEST(AffineTransform, ComposesInOrderAndInverts) {
    AffineTransform scale = AffineTransform::scaling(2, 3);
    AffineTransform move = AffineTransform::translation(10, -5);
    // The left transform applies first: (1, 1) scales to (2, 3) and moves to (12, -2). Moving
    // first gives (11, -4), then (22, -12).
    EXPECT_EQ(scale.then(move).apply(Vec2(1, 1)), Vec2(12, -2));
    EXPECT_EQ(move.then(scale).apply(Vec2(1, 1)), Vec2(22, -12));

    AffineTransform turn = AffineTransform::rotationClockwise(90);
    Vec2 p = turn.apply(Vec2(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);

    AffineTransform all = scale.then(turn).then(move);
    Vec2 back = all.inverse().apply(all.apply(Vec2(7, -3)));
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, -3, 1e-4);
    Vec2 lost = AffineTransform::scaling(0, 1).inverse().apply(Vec2(1, 1));
    EXPECT_FALSE(Rect(-1e9f, -1e9f, 2e9f, 2e9f).containsPoint(lost)) << "a singular map hits nothing";
}

TEST(AffineTransform, MapsARectToItsBoundingBox) {
    // The corner (2, 0) turns to (1.41, -1.41) and (2, 2) to (2.83, 0), which set the lowest y and
    // the width.
    Rect box = AffineTransform::rotationClockwise(45).apply(Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.getMinX(), 0, 1e-5);
    EXPECT_NEAR(box.size.width, 2 * 1.41421356f, 1e-4);
    EXPECT_NEAR(box.getMinY(), -1.41421356f, 1e-5);
    EXPECT_NEAR(box.size.height, 2 * 1.41421356f, 1e-4);
}

}  // namespace

#include "engine/drawing/FramePacer.h"

#include <gtest/gtest.h>

TEST(FramePacer, SpacesFramesAnIntervalApartAndStartsAfreshAfterAStall) {
    engine::FramePacer pacer(0.01);
    struct Step {
        double presentedAt, wait;
    };
    const Step steps[] = {
        {1.000, 0.010},   // the first frame: a whole interval
        {1.012, 0.008},   // drawn in 2 ms: waits out the rest of its interval
        {1.020, 0.010},   // on time
        {1.035, 0.005},   // 5 ms late: the next still starts on the beat
        {1.048, 0.002},   // 8 ms late, less than an interval: only to the next beat
        {1.500, 0.010},   // a stall: counted afresh
    };
    for (const Step& step : steps) EXPECT_NEAR(pacer.delayAfterFrame(step.presentedAt), step.wait, 1e-9) << step.presentedAt;
}

// The station button as the player walks about.
#include "station_fixture.h"

namespace {
struct Stand {
    float distance;
    bool button;
    bool display;  // the station's progress display, child 0
};

} // namespace

class StationNearnessTest : public StationTest {
protected:
    void walk(const std::vector<Stand>& route) {
        for (const Stand& at : route) {
            standAt(at.distance);
            EXPECT_EQ(scene().fireButton->activeSelf(), at.button) << "at " << at.distance;
            EXPECT_EQ(scene().campfire->child(0)->activeSelf(), at.display) << "at " << at.distance;
        }
    }
};

TEST_F(StationNearnessTest, ButtonShowsWithinThreeAndGoesOnlyInTheBandToFour) {
    loadAndSettle();
    walk({
        {50.0f, false, false},
        {3.5f, false, false},  // walked in from afar: still hidden
        {2.5f, true, true},
        {3.5f, false, false},  // walking out: hidden in the band
        {3.0f, true, true},
        {4.0f, false, false},
        {2.0f, true, true},
        {10.0f, true, true},   // past the band in one stride: nothing hides it
        {0.0f, true, true},
    });
}

TEST_F(StationNearnessTest, WhileAJobRunsOnlyTheProgressDisplayShows) {
    loadAndSettle();
    give(45, 10);
    give(46, 1);
    press();
    walk({
        {1.0f, false, true},
        {3.5f, false, true},
        {50.0f, false, true},
        {2.0f, false, true},
    });
    frames(1070);  // the job, and the second its unit takes to reach the bag
    walk({{2.0f, true, true}});  // done: the button is back while the player is near
}

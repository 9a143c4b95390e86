/*
 * Holds the comfort calculation to published figures and to the model's own room conditions.
 * PredictedMeanVote takes the fixed inputs, the air and radiant temperatures and a clothing
 * temperature that it also updates, and returns the vote, the dissatisfied share and its pass
 * count. SensationOf turns a vote into a text and a colour.
 */
#include "heating/mirl410/comfort.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"

namespace mirl410 {
namespace {

// ISO 7730, Annex D, table D.1 (all at 1.2 met = 69.8 W/m², no work).
struct IsoRow {
  float ta, tr, v, rh, clo, pmv, ppd;
};
const IsoRow kIso[] = {
    {22, 22, 0.1f, 60, 0.5f, -0.75f, 17},
    {27, 27, 0.1f, 60, 0.5f, 0.77f, 17},
    {27, 27, 0.3f, 60, 0.5f, 0.44f, 9},
    {23.5f, 25.5f, 0.1f, 60, 0.5f, -0.01f, 5},
    {19, 19, 0.1f, 40, 1.0f, -0.60f, 13},
};

TEST(Comfort, AgreesWithTheIso7730Table) {
  for (const IsoRow& row : kIso) {
    ComfortInputs in{69.8f, row.clo, 0, row.rh, row.v};
    // Reset for each row: declared outside the loop, it would carry one row's clothing temperature
    // into the next.
    float tcl = 20;
    Vote v = PredictedMeanVote(in, row.ta, row.tr, tcl);
    EXPECT_NEAR(v.pmv, row.pmv, 0.03) << row.ta << " " << row.tr << " " << row.v;
    EXPECT_NEAR(v.ppd, row.ppd, 1.0) << row.ta;
    EXPECT_LT(v.passes, 200);
  }
}

TEST(Comfort, DissatisfiedAtKnownVotes) {
  EXPECT_NEAR(PredictedDissatisfied(0), 5.0, 1e-5);
  EXPECT_NEAR(PredictedDissatisfied(0.5f), 10.2, 0.05);
  EXPECT_NEAR(PredictedDissatisfied(-1), 26.1, 0.05);
  EXPECT_NEAR(PredictedDissatisfied(2), 76.8, 0.05);
  EXPECT_EQ(PredictedDissatisfied(1.3f), PredictedDissatisfied(-1.3f));
}

TEST(Comfort, SaturationPressureNearTheSteamTables) {
  EXPECT_NEAR(SaturationPressure(0) / 611.2, 1.0, 0.005);
  EXPECT_NEAR(SaturationPressure(20) / 2339.0, 1.0, 0.005);
}

TEST(Comfort, TheModelsInputsAtRoomTemperatures) {
  // The model's fixed inputs: 70 W/m², 0.7 clo, 60 %, 0.2 m/s.
  float tcl = 20;
  Vote cool = PredictedMeanVote(ComfortInputs{}, 20, 20, tcl);
  EXPECT_NEAR(cool.pmv, -1.13, 0.05);
  EXPECT_NEAR(cool.ppd, 31.8, 1.5);
  float kept = tcl;
  EXPECT_NE(kept, 20.f);  // the clothing temperature is carried on
  // Starts from the clothing temperature that the 20 °C room left in tcl, as successive steps
  // would.
  Vote warm = PredictedMeanVote(ComfortInputs{}, 24, 24, tcl);
  EXPECT_NEAR(warm.pmv, 0.0, 0.05);
}

TEST(Comfort, SensationTextsAndColours) {
  struct Case {
    float pmv;
    const char* text;
    int colour;
  };
  // The outer bands begin beyond ±3: −3 is still cold, −3.5 very cold. Votes of −1 and 1 share a
  // text, so only the colours 11 and 14 tell them apart.
  const Case cases[] = {{-3.5f, "Очень холодно", 5}, {-3, "Холодно", 9},   {-2, "Прохладно", 11},
                        {-1, "Нормально", 11},       {0, "Комфортно", 10}, {1, "Нормально", 14},
                        {2, "Тепло", 14},            {3, "Жарко", 13},     {3.5f, "Очень жарко", 12}};
  for (const Case& c : cases) {
    Sensation s = SensationOf(c.pmv);
    EXPECT_EQ(platform::ToUtf8(s.text), c.text) << c.pmv;
    EXPECT_EQ(s.colour, c.colour) << c.pmv;
  }
}

}  // namespace
}  // namespace mirl410

// The interactive I-d chart of moist air on the graphics screen: curves of
// relative humidity and lines of enthalpy over a grid of temperature and
// moisture content, a cursor moved by the keys, and the state under it.
#pragma once
#include "aircond/mirl51/id_chart_geometry.h"
#include "aircond/mirl51/saturation_table.h"
#include "platform/graphics_screen.h"

namespace mirl51 {

// What the chart keeps for the whole run of the program.
struct IdChartModule {
  float P = 101300;                          // chart pressure, Pa
  SaturationTable table;                     // built for P
  platform::GraphicsScreen::Block cursorImage;
};

// Graphics screen on and cleared, the cursor image made, the table built.
void PrepareIdChart(IdChartModule& chart, float P);
// Menu key 3: prepares the chart for its pressure and runs it until Esc,
// which returns to the text screen.
void IdChart(IdChartModule& chart);

void DrawIdChart(const ChartView& view, const SaturationTable& table);
void DrawEnthalpyLines(const ChartView& view, const SaturationTable& table);
void ShowAirState(float t, float d, float P);

// The cursor mark on the chart: drawn and taken away by exclusive-or, so the
// picture under it comes back. It remembers where it stands, so it is taken
// away exactly where it was drawn.
class CursorMark {
 public:
  explicit CursorMark(const platform::GraphicsScreen::Block& image) : image_(image) {}
  // After a redraw nothing is shown any more.
  void Forget() { shown_ = false; }
  void Place(const ChartView& view, float t, float d);
  bool Shown() const { return shown_; }
  MarkPlace Where() const { return at_; }

 private:
  const platform::GraphicsScreen::Block& image_;
  bool shown_ = false;
  MarkPlace at_;
};

}  // namespace mirl51

// Keys 3 to 6: the input dialogue, the catalogue, the adjustable jet table
// and the result screen of a fan-jet distributor.
#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl22/fan_jet_report.h"
#include "ventilation/mirl22/fan_jet_texts.h"
#include "ventilation/mirl22/screens.h"
#include "ventilation/mirl22/shared/reference_screens.h"

namespace mirl22 {
namespace {

using frame::PromptNumber;
using platform::Print;
using platform::PrintLn;

// Where Enter on the closing prompt goes on: a failed test of the input
// dialogue starts it again, a refused free area asks the catalogue again.
enum class Resume { Input, Catalogue };

// Asks for the values in groups and returns false at the first group that fails its test. Fields
// read up to then keep their new values, and AfterInput has not run.
bool InputScreen(FanJetKind kind, FanJetInput& in, FanJetState& st) {
  const FanJetTexts& t = TextsOf(kind);
  const bool vpep = kind == FanJetKind::Vpep;
  platform::Cls();
  platform::Locate(5, vpep ? 10 : 1);
  PrintLn(t.title);
  if (vpep) PrintLn("              (для подачи воздуха в рабочую зону)"_cp);
  PrintLn();
  in.L = PromptNumber(t.L);
  in.N = PromptNumber(t.N);
  // AfterInput divides L by N, so a zero count has to be stopped here.
  if (in.N <= 0 || in.L <= 0) return false;
  // Nrv asks for the working zone temperature first; the other kinds ask for it after the
  // reference screen. Either way both temperatures are known before the tlim prompt, which chooses
  // its wording by comparing them.
  if (kind == FanJetKind::Nrv) {
    in.tz = PromptNumber(t.tz);
    in.t0 = PromptNumber(t.t0);
    WorkZoneAirReferenceScreen();
  } else {
    in.t0 = PromptNumber(t.t0);
    WorkZoneAirReferenceScreen();
    in.tz = PromptNumber(t.tz);
  }
  in.tlim = PromptNumber(in.tz > in.t0 ? "Минимальная температура воздуха в рабочей зоне, оС"_cp
                                       : "Максимальная температура воздуха в рабочей зоне, оС"_cp);
  in.vn = PromptNumber(t.vn);
  if (in.vn <= 0 || in.tlim <= 0) return false;
  KReferenceScreen();
  in.K = PromptNumber(t.K);
  in.Lz = PromptNumber(t.Lz);
  if (vpep) {
    in.Wz = PromptNumber(t.Wz);
    in.Hz = PromptNumber(t.Hz);
    if (in.K <= 0 || in.Lz <= 0 || in.Wz <= 0 || in.Hz <= 0) return false;
    // X and Y are not tested, because Recalculate brings them inside the zone, and a negative Y is
    // a valid position across the flow.
    in.X = PromptNumber(t.X);
    in.Y = PromptNumber(t.Y);
  } else {
    in.Az = PromptNumber(t.Az);
    if (in.K <= 0 || in.Lz <= 0 || in.Az <= 0) return false;
    in.xw = PromptNumber(t.xw);
    in.h = PromptNumber(t.h);
    in.hz = PromptNumber(t.hz);
    // The distributor is raised to at least 0.1 m above the zone before the test below. With hz =
    // 2, a typed h of 0 becomes 2.1 and is accepted.
    if (in.hz + 0.1f > in.h) in.h = platform::Store(double(in.hz) + 0.1f);
    if (in.hz <= 0 || in.h <= 0 || in.xw <= 0) return false;
  }
  AfterInput(kind, in, st);
  return true;
}

// Needs st.L1 from AfterInput for the flow line. Returns false for a refused area, before anything
// is derived from it.
bool CatalogueScreen(FanJetKind kind, FanJetInput& in, FanJetState& st) {
  const FanJetTexts& t = TextsOf(kind);
  platform::Cls();
  platform::Locate(2, 1);
  for (const std::string& line : t.catalogue) PrintLn(line);
  PrintLn();
  PrintLn(Labelled(t.flowLine, st.L1));
  switch (kind) {
    case FanJetKind::Nrv:
      // The line is kept open so that the number of openings is asked beside the area.
      in.F = PromptNumberKeepLine(t.areaPrompt);
      in.ns = PromptNumber(" и значение n"_cp);
      break;
    case FanJetKind::Rr:
      in.F = PromptNumberKeepLine(t.areaPrompt);
      break;
    default:
      in.F = PromptNumber(t.areaPrompt);
  }
  // Repeats the product AfterFreeArea forms, since that function divides by it. The area is tested
  // as well: -1 with -2 openings would give a positive 2.
  const float A0 = kind == FanJetKind::Nrv ? platform::Store(double(in.F) * in.ns) : in.F;
  // A negative area would only take roots of negative numbers further on.
  if (A0 <= 0 || in.F <= 0) return false;
  AfterFreeArea(kind, in, st);
  // Shows the outlet velocity just worked out by AfterFreeArea, so the user can compare it with
  // the recommendation.
  PrintLn(t.recommendation + platform::FreeFormat(st.vo));
  if (kind != FanJetKind::Vpep) in.tilt = PromptNumber(t.tiltPrompt);
  return true;
}

// The table along the jet with its adjusting keys; returns the direct-flow
// flag as the table leaves it when Enter is pressed.
float JetTableScreen(FanJetKind kind, FanJetInput& in, FanJetState& st) {
  const FanJetTexts& t = TextsOf(kind);
  const bool vpep = kind == FanJetKind::Vpep;
  for (;;) {
    // Running this at the top of each pass clamps what the keys changed before it is drawn: h at
    // 10 plus 0.1 goes back to 10.
    Recalculate(kind, in, st);
    float direct = 0;
    std::vector<JetTableRow> rows = JetTable(kind, in, st, direct);
    platform::Color(7);
    platform::Cls();
    PrintLn("──────┬─────────┬───────┐"_cp);
    PrintLn(platform::Using(t.heightHeader, {vpep ? in.X : in.h}));
    PrintLn(platform::Using(t.tiltHeader, {vpep ? in.Y : in.tilt}));
    for (const JetTableRow& row : rows) {
      platform::Color(row.colour);
      PrintLn(platform::Using(" ##.# │  ##.##  │ ##.## │"_cp, {row.x, row.v, row.dT}));
    }
    platform::Color(10);
    Print(t.tableKeys);
    platform::Color(7);
    JetTableLegend();
    // Unknown keys keep waiting here without a redraw; an adjusting key ends this loop and the
    // table is worked out again.
    for (bool changed = false; !changed;) {
      using namespace platform::keys;
      const std::string key = platform::WaitKey();
      changed = true;
      if (vpep) {
        if (key == KeyUp) in.X = platform::Store(double(in.X) - 0.1f);
        else if (key == KeyDown) in.X = platform::Store(double(in.X) + 0.1f);
        else if (key == KeyPgUp) in.Y = platform::Store(double(in.Y) + 0.1f);
        else if (key == KeyPgDn) in.Y = platform::Store(double(in.Y) - 0.1f);
        else changed = false;
      } else {
        // Tilt is positive downwards, so the up arrow subtracts a degree and the down arrow adds
        // one.
        if (key == KeyPgUp) in.h = platform::Store(double(in.h) + 0.1f);
        else if (key == KeyPgDn) in.h = platform::Store(double(in.h) - 0.1f);
        else if (key == KeyUp) in.tilt = platform::Store(double(in.tilt) - 1);
        else if (key == KeyDown) in.tilt = platform::Store(double(in.tilt) + 1);
        else changed = false;
      }
      // Enter is none of the adjusting keys, so it arrives here with changed set to false.
      if (!changed && key == KeyEnter) return direct;
    }
  }
}

}  // namespace

// The input and state live outside the loop, so a return to the catalogue works on the values
// already typed. Input is asked again after a failed input test or a domain error; a refused area
// or a shown result leads back to the catalogue.
void FanJetCalculation(FanJetKind kind) {
  FanJetInput in;
  FanJetState st;
  JetPoint p;
  Resume resume = Resume::Input;
  for (;;) {
    // Reset in each round, so a failed round after a successful one does not offer the old result
    // for printing.
    bool shown = false;
    try {
      bool ok = true;
      if (resume == Resume::Input && !InputScreen(kind, in, st)) {
        ok = false;
      } else if (!CatalogueScreen(kind, in, st)) {
        ok = false;
        resume = Resume::Catalogue;
      }
      if (ok) {
        // The flag from the table goes on to Workplace, so the table has to come first.
        float direct = JetTableScreen(kind, in, st);
        p = Workplace(kind, in, st, direct);
        platform::Cls();
        platform::Locate(3, 1);
        ShowReport(FanJetResult(kind, in, st, p));
        shown = true;
        resume = Resume::Catalogue;
      }
    } catch (const platform::RunTimeError& e) {
      // Values that pass the tests but take a root of a negative number are
      // answered as a failed test.
      if (e.code != platform::kErrDomain) throw;
      // The error is answered here, so its arithmetic state is cleared before the prompt and the
      // next round of calculations.
      platform::ClearArithmetic();
      platform::Color(7);
      resume = Resume::Input;
    }
    auto print = [&] { PrintReport(FanJetPrintBlock(kind, in, st, p)); };
    if (!ClosingPrompt(platform::ToCp866(kCorrectHint), shown ? std::function<void()>(print) : nullptr, true))
      return;
  }
}

}  // namespace mirl22

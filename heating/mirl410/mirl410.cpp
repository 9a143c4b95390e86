/*
 * Connects the simulation to the menu frame. The handover supplies the database names, Load reads
 * the tables through them and opens the results file, and Main runs the simulation over these and
 * shows the score. Exit and AfterError share one way back to the menu, with returnFailed_
 * remembering that the menu program was not found.
 */
#include "heating/mirl410/mirl410.h"

#include "heating/mirl410/disturbances.h"
#include "heating/mirl410/model.h"
#include "heating/mirl410/run_loop.h"
#include "heating/mirl410/simulation.h"
#include "menu/frame/handover.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/system.h"

namespace mirl410 {

namespace {
constexpr const char* kSavers = "c:\\mirl\\savers";
}

Mirl410::Mirl410() = default;
Mirl410::~Mirl410() = default;

frame::ProgramTraits Mirl410::Traits() const {
  frame::ProgramTraits t;
  t.sectionCode = names_.characteristics;
  t.returnDirectory = "c:\\mirl\\objekts";
  t.returnProgram = "mirl41.obj";
  t.usesFileErrorMode = true;
  return t;
}

void Mirl410::TookHandover(const frame::HandoverRecord& record) { names_ = heatingdb::DatabaseNamesOf(record); }

void Mirl410::Load() {
  platform::ChDir(kSavers);
  frame::SetWorkDirectory(kSavers);
  platform::System& sys = platform::Sys();
  // Seeding has to come before the perturbation is drawn, so that runs started at different times
  // differ.
  sys.random->Randomize(sys.clock->SecondsSinceMidnight());
  disturbances_ = heatingdb::ReadDisturbanceFile(names_.disturbance);
  Perturb(disturbances_, DrawPerturbation(*sys.random));
  table_ = heatingdb::ReadCharacteristicsFile(names_.characteristics);
  // Checked before the results file is opened and emptied, so refused data leaves earlier results
  // in place.
  CheckRunData(table_, disturbances_);
  results_ = std::make_unique<platform::RandomFile>(platform::DriveC(), names_.results);
  results_->Truncate(0);
}

void Mirl410::Main() {
  Simulation sim(table_, disturbances_);
  RunLoop loop(sim, *results_);
  float score = loop.Run();
  CloseFiles();
  ShowScore(score);
}

void Mirl410::CloseFiles() {
  if (!results_) return;
  // The member is emptied before Close, so if Close raises, the later call from Exit finds nothing
  // left to close.
  std::unique_ptr<platform::RandomFile> f = std::move(results_);
  f->Close();
}

void Mirl410::Exit() {
  try {
    CloseFiles();
  } catch (const platform::RunTimeError&) {
    // The records written so far stay; the way back must not be blocked.
  }
  try {
    frame::ExitToMenu(Traits());
  } catch (const platform::RunTimeError& e) {
    // Keeps AfterError from trying the same return again.
    if (e.code == platform::kErrFileNotFound) returnFailed_ = true;
    throw;
  }
}

void Mirl410::AfterError() {
  // mirl41 could not be started and its message has been shown: the program ends.
  if (returnFailed_) platform::Raise(platform::kErrFileNotFound);
  try {
    Exit();
  } catch (const platform::RunTimeError& e) {
    if (e.code == platform::kErrFileNotFound) frame::ContinuePrompt(frame::TrapMessage(e.code, false));
    throw;
  }
}

}  // namespace mirl410

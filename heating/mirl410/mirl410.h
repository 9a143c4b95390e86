// mirl410, the operator trainer of the heating chain: started by mirl41 with
// the three database names, it simulates the building and its heat supply
// hour by hour in real time, writes the hourly results and hands the score
// and control back to mirl41.
#pragma once
#include <memory>
#include <optional>

#include "heating/heatingdb/characteristics_file.h"
#include "heating/heatingdb/disturbance_file.h"
#include "heating/heatingdb/handover_files.h"
#include "menu/frame/program.h"

namespace platform {
class RandomFile;
}

namespace mirl410 {

class Mirl410 : public frame::CalcProgram {
 public:
  Mirl410();
  ~Mirl410() override;

  frame::ProgramTraits Traits() const override;
  int ExtraHandoverLines() const override { return heatingdb::kHandoverFileLines; }
  void TookHandover(const frame::HandoverRecord& record) override;
  // Reads and perturbs the disturbances, reads the characteristics and opens
  // the results file (emptied: a run never shows hours of an older one).
  void Load() override;
  // The run and the score screen.
  void Main() override;
  // Back to mirl41 with the characteristics file name.
  void Exit() override;
  // After a handled error: the same way back.
  void AfterError() override;

  const heatingdb::DatabaseNames& names() const { return names_; }

 private:
  void CloseFiles();

  heatingdb::DatabaseNames names_;
  heatingdb::CharacteristicsTable table_;
  heatingdb::DisturbanceTable disturbances_;
  std::unique_ptr<platform::RandomFile> results_;
  bool returnFailed_ = false;
};

}  // namespace mirl410

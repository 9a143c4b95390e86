// Every shipped catalogue, table and sample file is read whole by the reader
// of the program that uses it (each raises an error for a file that ends
// early or holds what is not a number where one must stand).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "heating/heatingdb/characteristics_file.h"
#include "heating/heatingdb/disturbance_file.h"
#include "heating/heatingdb/results_file.h"
#include "heatsupply/mirl35/probability_tables.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/testing.h"
#include "roomthermal/mirl15/substance_file.h"
#include "tests/data/shipped.h"
#include "ventilation/mirl25/fan_catalogue.h"
#include "common/network/project_file.h"

namespace {

using Reader = std::function<void(const std::string& dosPath)>;

// Readers by file name, or by extension for the sample projects.
const std::map<std::string, Reader>& Readers() {
  // Built once, on the first call. The .dat files share an extension but not a layout, so they
  // need their full names as keys.
  static const std::map<std::string, Reader> readers = {
      {"mirl151.dat",
       [](const std::string& p) {
         mirl15::SubstanceTable table;
         mirl15::ReadSubstanceFile(table, p);
         // A reader that returns without an error but leaves the table empty must fail as well.
         EXPECT_GT(table.Count(), 0);
       }},
      {"mirl351.dat", [](const std::string& p) { EXPECT_GT(mirl35::ReadTableNP(p).n, 0); }},
      {"mirl352.dat", [](const std::string& p) { EXPECT_GT(mirl35::ReadTablePN(p).m, 0); }},
      {"mirlilor.dat",
       [](const std::string& p) {
         mirl25::FanCatalogue catalogue;
         mirl25::LoadFanCatalogue(catalogue, p);
         EXPECT_GT(catalogue.N, 0);
       }},
      {".air", [](const std::string& p) { EXPECT_GT(network::ReadProjectFile(p).RowCount(), 0); }},
      {".tpl", [](const std::string& p) { EXPECT_GT(network::ReadProjectFile(p).RowCount(), 0); }},
      {".dt1", [](const std::string& p) { EXPECT_GE(heatingdb::ReadDisturbanceFile(p).LastHour(), 0); }},
      {".dt2", [](const std::string& p) { heatingdb::ReadCharacteristicsFile(p); }},
      {".dt3",
       [](const std::string& p) {
         // Whole 128-byte records only.
         platform::RandomFile file(platform::DriveC(), p, heatingdb::kResultsRecordLength);
         // The size comes from the host file system, so it checks the record count independently
         // of RandomFile.
         const auto bytes = std::filesystem::file_size(platform::DriveC().HostPath(p));
         // A cut-off record leaves a remainder: 300 bytes would be two records and 44 bytes over.
         EXPECT_EQ(bytes % heatingdb::kResultsRecordLength, 0u);
         EXPECT_EQ(static_cast<std::uintmax_t>(file.RecordCount()), bytes / heatingdb::kResultsRecordLength);
       }},
  };
  return readers;
}

TEST(ShippedFiles, EachIsReadWholeByItsProgramsReader) {
  for (const char* directory : {"datafail", "savers"}) {
    for (const std::string& name : shipped::Files(directory)) {
      SCOPED_TRACE(name);
      // A new system for each file, so a reader finds only the one file installed for it.
      platform::testing::TestSystem t;
      t.InstallData(std::string(directory) + "/" + name);
      // The full name goes first: mirl151.dat is found here, while a name ending in .dt1 is found
      // only by its extension on the second try.
      auto reader = Readers().find(name);
      if (reader == Readers().end()) reader = Readers().find(std::filesystem::path(name).extension().string());
      // Stops the test before the end iterator is dereferenced below. A file added to these
      // directories needs an entry in Readers.
      ASSERT_NE(reader, Readers().end()) << "no reader for " << name;
      // Catching the error here reports it under the traced file name and lets the loop go on to
      // the remaining files. For .dt2 the absence of an error is the whole check.
      try {
        reader->second("c:\\mirl\\" + std::string(directory) + "\\" + name);
      } catch (const platform::RunTimeError& e) {
        ADD_FAILURE() << "error " << e.code;
      }
    }
  }
}

}  // namespace

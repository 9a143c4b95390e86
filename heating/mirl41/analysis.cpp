/*
 * Reduces a results file to a few figures on room temperature and regulator switching, and shows
 * them on one screen. Mirl41::Analysis has the file chosen and checked, loads its records into
 * memory and hands them to AnalyseResults, which does the arithmetic without touching screen or
 * disk. Errors are raised before the screen is cleared for the report, so no partial report
 * appears.
 */
#include "heating/mirl41/analysis.h"

#include <algorithm>

#include "heating/mirl41/dialogs.h"
#include "heating/mirl41/mirl41.h"
#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace mirl41 {

RoomAirAnalysis AnalyseResults(const std::vector<heatingdb::ResultsRecord>& records) {
  // An empty file passes CheckResultsFile, so it is refused here, before front() and the division
  // by the record count.
  if (records.empty()) platform::Raise(platform::kErrBadData);
  using heatingdb::kHeatingFlow;
  using heatingdb::kRoomAirTemperature;
  RoomAirAnalysis a;
  // Starting from the first record rather than 0 keeps the lowest value right when every
  // temperature is above zero.
  a.highest = a.lowest = records.front()[kRoomAirTemperature];
  double sum = 0, squares = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const float t = records[i][kRoomAirTemperature];
    a.highest = std::max(a.highest, t);
    a.lowest = std::min(a.lowest, t);
    sum += t;
    double excess = 0;
    // Exactly 18 or 19 counts as inside the band. Readings of 17.5 and 20 give excesses 0.5 and 1,
    // squares 1.25, and a deviation of sqrt(1.25 / 1), about 1.118.
    if (t < kComfortLow) excess = kComfortLow - double(t);
    if (t > kComfortHigh) excess = double(t) - kComfortHigh;
    if (excess > 0) {
      squares += excess * excess;
      ++a.outside;
    }
    // The comparison is exact: only the very single 0.01f marks a regulator that is off.
    const bool off = records[i][kHeatingFlow] == kRegulatorOff;
    if (off) ++a.offRecords;
    // A run that is already off at the first record adds to offRecords but not to switchOffs. For
    // off, on, off, off that gives 3 records, 1 switch-off and a mean of 3.
    if (off && i > 0 && records[i - 1][kHeatingFlow] != kRegulatorOff) ++a.switchOffs;
  }
  const double n = static_cast<double>(records.size());
  a.mean = platform::Store(sum / n);
  if (a.outside > 1) a.deviation = platform::Store(platform::Sqrt(squares / (a.outside - 1)));
  if (a.switchOffs > 0) a.meanOff = platform::Store(double(a.offRecords) / a.switchOffs);
  // One switch-off in 48 records gives 0.5.
  a.switchOffsPerDay = platform::Store(a.switchOffs * 24.0 / n);
  platform::CheckArithmetic();
  return a;
}

void Mirl41::Analysis() {
  if (!ChooseResultsFile()) return;
  // Only a file that is there is analysed; the viewer's habit of creating a
  // missing one would analyse nothing.
  if (!platform::DriveC().Exists(resultsName)) platform::Raise(platform::kErrFileNotFound);
  heatingdb::CheckResultsFile(resultsName);
  std::vector<heatingdb::ResultsRecord> records;
  {
    platform::RandomFile file(platform::DriveC(), resultsName, heatingdb::kResultsRecordLength);
    const int count = file.RecordCount();
    // Record numbers start at 1, so the last one equals the count.
    for (int n = 1; n <= count; ++n) records.push_back(heatingdb::GetResultsRecord(file, n));
    file.Close();
  }
  const RoomAirAnalysis a = AnalyseResults(records);
  auto num = [](float v) { return platform::FreeFormat(v); };
  platform::Cls();
  platform::Locate(5, 20);
  platform::Color(10);
  platform::Print("АНАЛИЗ РЕЗУЛЬТАТОВ РАСЧЕТА"_cp);
  platform::Color(7);
  platform::Locate(7, 1);
  platform::PrintLn("Результаты обработки"_cp);
  platform::PrintLn();
  platform::PrintLn("TBмах="_cp + num(a.highest));
  platform::PrintLn("TBмin="_cp + num(a.lowest));
  platform::PrintLn("Среднее значение tв="_cp + num(a.mean));
  platform::PrintLn("Среднеквадратическое отклонение dtв="_cp + num(a.deviation) + " J="_cp +
                    num(static_cast<float>(a.outside)));
  platform::PrintLn();
  platform::PrintLn("количество выключений регулятора "_cp + num(static_cast<float>(a.switchOffs)));
  platform::PrintLn("общая продолжительность выключения регулятора "_cp +
                    num(static_cast<float>(a.offRecords)));
  platform::PrintLn("средняя продолжительность выключенного состояния "_cp + num(a.meanOff));
  platform::PrintLn("частота выключения регулятора "_cp + num(a.switchOffsPerDay));
  platform::PrintLn();
  platform::Color(10);
  frame::ContinuePrompt("Для возврата в МЕНЮ <Enter>"_cp, true);
  platform::Color(7);
}

}  // namespace mirl41

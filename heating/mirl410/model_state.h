// The run state of the simulation: everything one model step reads and
// changes. The model is a set of plain functions over this struct (model.h),
// so it runs the same under the paced loop and in tests.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "heating/heatingdb/characteristics_file.h"

namespace mirl410 {

using heatingdb::CharacteristicsTable;

// The disturbances of the current step, interpolated within the hour.
struct Disturbances {
  float outdoor = 0;       // t_o, °C
  float infiltration = 0;  // G_inf, kg/s
  float hotWater = 0;      // G_hw, kg/h (the table holds kg/s)
  float solar = 0;         // Q_sol, W
  float domestic = 0;      // q_dom, W/m2 of heated area
};

struct Boiler {
  float output = 0;        // useful output, W
  float outlet = 0;        // water leaving the boiler, °C
  float inlet = 0;         // water entering it, °C
  float flow = 0;          // water flow, kg/h
  float fuel = 0;          // current fuel flow, kg/h
  float minFuel = 0;       // kg/h
  float maxFuel = 0;       // kg/h; 0 once the boiler is lost
  float efficiency = 0;    // %
  float valve = 100;       // opening of the boiler's valve, %
  float pressureLoss = 4;  // m of water column
};

// A transport delay of n steps: slots 0 to n. Each step the entry goes into
// slot n and every slot j < n takes the value of slot j + 1, so an entry
// reaches slot 0, the far end, on the n-th step after it went in.
struct DelayLine {
  std::vector<float> slots;
  float Outlet() const { return slots.front(); }
  void Push(float entry);
};

struct SupplyState {
  std::vector<Boiler> boilers;        // boilers 1 to n
  float bypassValve = 0;              // b, %
  float recirculationValve = 0;       // r, %
  float pumpValve = 100;              // P, %
  float networkFlow = 0;              // Q_net, kg/h
  float bypassFlow = 0;               // G_bp, kg/h
  float recirculationFlow = 0;        // G_rc, kg/h
  float boilerFlow = 0;               // G_b, kg/h through the boilers
  float supply = 0;                   // t_sup leaving the boiler house, °C
  float boilerHouseReturn = 0;        // t_bhr arriving at the boiler house, °C
  float boilerInlet = 0;              // t_in after the recirculation, °C
  DelayLine mainSupply, mainReturn, quarterSupply, quarterReturn;
  float substationSupply = 0;         // T_c arriving at the central substation, °C
  float substationReturn = 0;         // t_cr leaving it, °C
  float substationFlow = 0;           // G_c, kg/h
  float heaterPrimaryFlow = 0;        // G_1 through the hot-water heater, kg/h
  float quarterFlow = 0;              // G_q into the quarter network, kg/h
  float hotWaterTemperature = 55;     // t_hw, °C
  float quarterSupplyOut = 0;         // T_q leaving the substation, °C
  float buildingSupply = 0;           // T_b arriving at the building, °C
  float quarterReturnIn = 0;          // t_qr arriving at the substation, °C
  float buildingFlow = 0;             // G_bld, kg/h
  float mixed = 0;                    // t_mix after the elevator, °C
};

struct Comfort {
  float metabolic = 0;     // W/m2 of the last calculation (0 before the first)
  float clothing = 0;      // clo
  float pmv = 0;
  float ppd = 0;
  std::string sensation;   // CP866
  int colour = 7;
};

// Enclosures k = 1 external 1, 2 external 2, 3 internal 3, 4 internal 1,
// 5 internal 2: the columns of rows 0 to 4 of the characteristics table.
inline constexpr int kEnclosures = 5;

struct BuildingConstants {
  float dt = 0;                                   // s
  int nodes = 0;                                  // N across every enclosure
  std::array<float, kEnclosures> convective{};    // α_c of enclosure k (index k − 1)
  std::array<float, kEnclosures> radiative{};     // α_r of enclosure k
  std::array<float, 2> windowConductance{};       // U'1, U'2
  std::array<float, 2> windowRadiative{};         // α_rw1, α_rw2
  std::array<float, 2> windowConvective{};        // α_cw1, α_cw2
};

struct BuildingState {
  float air = 0;             // t_a, °C
  float water = 0;           // t_w mean water temperature, °C
  float metal = 0;           // t_m heater metal, °C
  float heatingReturn = 0;   // t_ret, °C
  float heatingSupply = 0;   // t_s after the attic, °C
  float heatingFlow = 0;     // G, kg/s
  float valve = 0;           // β, opening of the 3-way valve on the bypass, %
  float heaterFlow = 0;      // G_h through the heaters, kg/s
  float backReturn = 0;      // t_back, the return handed to the network, °C
  std::array<std::vector<float>, kEnclosures> nodes;  // S(k, i), i = 1 .. N at index i − 1
  std::array<float, 2> windows{};  // τ1, τ2 inner surfaces of the windows, °C
  float enclosureRadiant = 0;  // t_rm without the heaters, °C
  float roomRadiant = 0;       // t_R with the heaters, °C
  float areaFactor = 1;        // m on the heaters' radiating area
  float clothingSurface = 20;  // t_cl of the comfort model, °C
  float waterSide = 0;         // α_in
  float heaterConvective = 0;  // α_ch
  float heaterRadiative = 0;   // α_rh
  Comfort comfort;
};

struct RunState {
  CharacteristicsTable table;     // as read, partly overwritten during the run
  BuildingConstants k;
  SupplyState supply;
  BuildingState building;
  Disturbances now;
  float referenceOutdoor = 0;     // t_ref of the automatic fuel regulation
};

}  // namespace mirl410

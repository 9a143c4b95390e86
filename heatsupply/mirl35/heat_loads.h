// Heat loads of consumers (keys 1 to 5): heating and ventilation of known
// buildings and of a planned district, hot water of both kinds of district,
// and technological heat.
#pragma once

namespace mirl35 {

// Key 1. to below 9 °C (the correction is undefined from 9 °C up).
struct BuildingLoads {
  float beta = 0;  // correction of the specific characteristics for to
  float Qo = 0;    // heating, kW
  float Qv = 0;    // ventilation, kW
};
float OutdoorCorrection(float to);
BuildingLoads KnownBuildingLoads(float to, float V, float ti, float qo, float qv);

// Hourly unevenness of the hot-water draw of U residents.
float HourlyUnevenness(float U);

struct HotWaterHeat {
  float Qm = 0;    // mean hourly, kW
  float K = 0;     // hourly unevenness
  float Qmax = 0;  // largest hourly, kW
};
// Key 2: a norm a l/day drawn over T hours (0 < T <= 24).
HotWaterHeat KnownDistrictHotWater(float U, float a, float T);
// Key 4: a norm a l/day per resident, with the public buildings' 25 l/day.
HotWaterHeat PlannedDistrictHotWater(float U, float a);

// Key 3. storeys 1..12.
struct DistrictLoads {
  float q = 0;      // specific heat flux, W/m2 of floor area
  float Qr = 0;     // heating of residential buildings, kW
  float Qp = 0;     // heating of public buildings, kW
  float Qh = 0;     // heating in all, kW
  float Qv = 0;     // ventilation of public buildings, kW
  float total = 0;  // the district in all, kW
};
// Floor area per hectare of the district by the storeys of its buildings.
float FloorAreaDensity(int storeys);
DistrictLoads PlannedDistrictLoads(float to, float F, int storeys);

// Key 5: q MJ per unit, n units a year, h hours of full load (0 < h <= 8760).
float TechnologicalHeat(float q, float n, float h);

}  // namespace mirl35

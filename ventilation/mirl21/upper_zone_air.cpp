/*
 * Returns the larger of two flows: 5 x 6 x 12 m with 10 people gives 360 over 200.
 */
#include "ventilation/mirl21/upper_zone_air.h"

namespace mirl21 {

float MinUpperZoneAir(float H, float Wd, float Ln, float N) {
  float perPersons = 20.0 * N;
  float height = H < 6 ? H : 6.0f;
  float volume = double(Wd) * Ln * height;
  return perPersons > volume ? perPersons : volume;
}

}  // namespace mirl21

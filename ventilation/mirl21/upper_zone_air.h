// The least air removed from the upper zone of a room, m3/h: 20 m3/h for each
// person or one room volume an hour, whichever is larger; a room higher than
// 6 m counts as 6 m high.
#pragma once

namespace mirl21 {

float MinUpperZoneAir(float H, float Wd, float Ln, float N);

}  // namespace mirl21

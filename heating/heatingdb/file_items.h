// Reading the numbers of the heating databases: each must be a number a
// single-precision cell holds, and nothing but blank lines may follow the
// last one the layout has room for.
#pragma once

namespace platform {
class SeqInput;
}

namespace heatingdb {

// The next number item; the bad-data error (13) for one that is not a
// number or that no single-precision cell holds.
float ReadCell(platform::SeqInput& in);

// The bad-data error (13) unless only blanks and line ends are left: more
// items than the layout has room for mean the file is not what it claims.
void ExpectEnd(platform::SeqInput& in);

}  // namespace heatingdb

// The real printers, chosen by the setting $MIRL_PRINTER:
//   unset or empty   UTF-8 lines appended to c:\mirl\savers\prn.txt ('\n' line ends);
//   "lp", "lp -d NAME"  a CUPS queue: the job's UTF-8 text piped to lp, which is
//                    run without a shell; nothing but the queue name is taken
//                    from the setting;
//   "/dev/usb/lp0"   any path beginning with "/": raw CP866 with CR LF, the
//                    device (or file) opened for appending at each write;
//   anything else    the name of a CUPS queue ("lp -d <setting>").
// A target that cannot be opened or written raises 25; a full device or disk
// raises 27. What was already sent stays sent.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/devices.h"

namespace platform {

class Drive;

std::unique_ptr<Printer> MakePrinter(const Drive& drive, const char* setting);

// The argument list lp is run with for a queue setting ({"lp"} or
// {"lp", "-d", NAME}).
std::vector<std::string> LpArguments(const std::string& setting);

}  // namespace platform

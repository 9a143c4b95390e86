/*
 * Opens a help file in the shared viewer with the consumer help options.
 */
#include "heatsupply/mirl35/screens.h"
#include "common/viewer/help_viewer.h"

namespace mirl35 {

void ShowConsumerHelp(std::string_view file, std::string title) {
  viewer::ShowHelpFile(file, title, viewer::ConsumerHelpOptions());
}

}  // namespace mirl35

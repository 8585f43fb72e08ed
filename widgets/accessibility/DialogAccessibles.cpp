#include "AccessibleFactories.h"

namespace Corvane {

void installDialogAccessibles() { }

} // namespace Corvane

#include "AccessibleFactories.h"

namespace Corvane {

void installBrowsingAccessibles() { }

} // namespace Corvane

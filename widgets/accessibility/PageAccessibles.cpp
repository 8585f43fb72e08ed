#include "AccessibleFactories.h"

namespace Corvane {

void installPageAccessibles() { }

} // namespace Corvane

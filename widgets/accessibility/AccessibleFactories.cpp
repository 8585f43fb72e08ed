/*
 * Installs all three groups of accessible factories once; later calls return immediately.
 */
#include "AccessibleFactories.h"

namespace Corvane {

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    installBrowsingAccessibles();
    installPageAccessibles();
    installDialogAccessibles();
}

} // namespace Corvane

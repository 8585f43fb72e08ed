#pragma once

namespace Corvane {

// Installs, once per process, the factories that give the picker's painted widgets their
// accessible interfaces. The main widget calls it; a test of a widget alone calls it too.
void installAccessibleInterfaces();

// The factories of each group of widgets, installed by installAccessibleInterfaces.
void installBrowsingAccessibles();
void installPageAccessibles();
void installDialogAccessibles();

} // namespace Corvane

#pragma once

class QObject;

namespace Corvane {

// While a tool tip shows, Escape hides only the tip: the key goes no further, so that the
// popup, dialog or picker under the pointer stays open, and the next Escape closes that.
// Watches the application's keys for as long as `owner` lives.
void hideToolTipsFirstOnEscape(QObject *owner);

} // namespace Corvane

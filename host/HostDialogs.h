#pragma once

struct PickResult;

namespace Corvane {

// Runs the picker window modally over the host's window until it closes; returns the
// dialog's result (non-zero when the user picked). A pick ended by cancelModalDialogs is
// cancelled: it returns 0 and leaves the record empty.
int runPickDialog(PickResult &result);

// Shows the about box modally over the host's window.
void runAboutDialog();

// Forgets an earlier cancel request; call before the next modal run can be cancelled.
void armModalCancel();

// Closes the running picker or about box, and any dialog over it, as cancelled. Safe from any
// thread and more than once: it only sets a flag and posts the work to the user-interface
// thread, which also wakes its event loop.
void cancelModalDialogs();

// Whether cancelModalDialogs was called since armModalCancel.
bool modalCancelRequested();

} // namespace Corvane

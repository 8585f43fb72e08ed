// The Ruby extension Halvorn: Init_Halvorn and the module functions the host calls.

#include "HostDialogs.h"
#include "HostStartup.h"
#include "PickResult.h"

#include <ruby.h>
#include <ruby/encoding.h>
#include <ruby/thread.h>
#include <ruby/version.h>

#include <cstdint>

#define HALVORN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Safe levels exist only before Ruby 3.0.
void checkSafeLevel()
{
#if RUBY_API_VERSION_MAJOR < 3
    rb_secure(4);
#endif
}

// The Ruby thread that loaded the module: Qt's user-interface thread, the only one that may
// open the picker.
VALUE loaderThread = Qnil;

void checkLoaderThread(const char *function)
{
    if (rb_thread_current() != loaderThread)
        rb_raise(rb_eThreadError,
                 "Halvorn.%s must be called from the thread that loaded Halvorn: the picker's "
                 "windows live on that thread",
                 function);
}

// The host's initial colour: 0x00BBGGRR, or -1 (also 0xFFFFFFFF) for none. Anything else
// would lose its high bits, so it is refused.
quint32 initialColorArgument(VALUE value)
{
    const VALUE integer = rb_to_int(value);
    const bool inRange = RTEST(rb_funcall(integer, rb_intern(">="), 1, INT2FIX(-1)))
        && RTEST(rb_funcall(integer, rb_intern("<="), 1, UINT2NUM(PickResult::NoInitialColor)));
    if (!inRange)
        rb_raise(rb_eRangeError,
                 "initial colour %" PRIsVALUE " is outside -1 and 0..0xFFFFFFFF (0x00BBGGRR)",
                 integer);
    const long long number = NUM2LL(integer);
    return number == -1 ? PickResult::NoInitialColor : static_cast<quint32>(number);
}

void *runPickWithoutLock(void *result)
{
    return reinterpret_cast<void *>(
        static_cast<intptr_t>(Corvane::runPickDialog(*static_cast<PickResult *>(result))));
}

void *runAboutWithoutLock(void *)
{
    Corvane::runAboutDialog();
    return nullptr;
}

// Called by Ruby on another thread when an interrupt (Ctrl+C, a signal, Thread#raise) is due
// for the thread in the modal loop.
void cancelModalLoop(void *)
{
    Corvane::cancelModalDialogs();
}

// Runs a modal dialog without the global VM lock, so that the host's other Ruby threads run
// on, and with a way for Ruby's interrupts in: they close the dialog as cancelled, and Ruby
// then raises them here. The dialog's code does not touch Ruby.
void *runModalWithoutLock(void *(*run)(void *), void *argument)
{
    Corvane::armModalCancel();
    void *answer = rb_thread_call_without_gvl(run, argument, cancelModalLoop, nullptr);
    rb_thread_check_ints();
    return answer;
}

} // namespace

HALVORN_EXPORT VALUE rb_doabout(VALUE)
{
    checkSafeLevel();
    checkLoaderThread("ShowAbout");
    runModalWithoutLock(runAboutWithoutLock, nullptr);
    return Qtrue;
}

HALVORN_EXPORT VALUE rb_dopick(VALUE, VALUE initialColor)
{
    checkSafeLevel();
    checkLoaderThread("PickColor");
    // Converting first: a value that is no colour raises before the record is touched.
    const quint32 initial = initialColorArgument(initialColor);
    PickResult &result = pickResult();
    result.reset(initial);
    return runModalWithoutLock(runPickWithoutLock, &result) != nullptr ? Qtrue : Qfalse;
}

HALVORN_EXPORT VALUE rb_getpickedcount(VALUE)
{
    checkSafeLevel();
    return rb_uint2inum(pickResult().count);
}

HALVORN_EXPORT VALUE rb_getpicked(VALUE, VALUE index)
{
    checkSafeLevel();
    return rb_uint2inum(pickResult().colorAt(rb_num2ulong(index)));
}

HALVORN_EXPORT VALUE rb_getpickedname(VALUE, VALUE index)
{
    checkSafeLevel();
    const char *name = pickResult().nameAt(rb_num2ulong(index));
    // The names are in the locale's encoding; the String says so.
    return rb_locale_str_new_cstr(name ? name : "");
}

HALVORN_EXPORT VALUE rb_getappend(VALUE)
{
    checkSafeLevel();
    return pickResult().append == 0 ? Qtrue : Qfalse;
}

HALVORN_EXPORT void Init_Halvorn()
{
    if (Corvane::startHost() != Corvane::StartupOk)
        return;
    loaderThread = rb_thread_current();
    rb_gc_register_address(&loaderThread);
    const VALUE module = rb_define_module("Halvorn");
    rb_define_module_function(module, "ShowAbout", RUBY_METHOD_FUNC(rb_doabout), 0);
    rb_define_module_function(module, "PickColor", RUBY_METHOD_FUNC(rb_dopick), 1);
    rb_define_module_function(module, "GetPickedCount", RUBY_METHOD_FUNC(rb_getpickedcount), 0);
    rb_define_module_function(module, "GetPickedColor", RUBY_METHOD_FUNC(rb_getpicked), 1);
    rb_define_module_function(module, "GetPickedColorName", RUBY_METHOD_FUNC(rb_getpickedname), 1);
    rb_define_module_function(module, "AppendPickedColor", RUBY_METHOD_FUNC(rb_getappend), 0);
}

#include "HostDialogs.h"

#include "AboutBox.h"
#include "HostPlatform.h"
#include "Navigator.h"
#include "PickResult.h"
#include "QWinWidget.h"
#include "SKUPluginMainWindow.h"

#include <QApplication>
#include <QPointer>

#include <atomic>

#include <cstdio>

namespace Corvane {

namespace {

std::atomic<bool> cancelRequested {false};

// The dialog of the running modal loop; user-interface thread only.
QPointer<QDialog> &runningDialog()
{
    static QPointer<QDialog> dialog;
    return dialog;
}

// Rejects the running dialog and every dialog shown over it, which ends their loops. A
// dialog that has finished already is left alone: rejecting it again would queue a second
// quit, which would end the next modal loop at once.
void rejectRunningDialog()
{
    QDialog *running = runningDialog();
    if (!cancelRequested.load() || !running || !running->isVisible())
        return;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (dialog && dialog != running && dialog->isVisible())
            dialog->reject();
    }
    running->reject();
}

// Shows `dialog` application-modal, runs the event loop until it finishes, deletes it and
// returns its result; 0 when the run was cancelled.
int runModal(QDialog *dialog)
{
    // The loop ends with the dialog, also where the host has other Qt windows open; quitting
    // ends the loops of dialogs shown over it too.
    QObject::connect(dialog, &QDialog::finished, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    dialog->setWindowModality(Qt::ApplicationModal);
    runningDialog() = dialog;
    dialog->show();
    // A cancel that came while the dialog was being built found nothing to close.
    rejectRunningDialog();
    QApplication::exec();
    runningDialog() = nullptr;
    const int result = cancelRequested.load() ? 0 : dialog->result();
    delete dialog;
    return result;
}

} // namespace

int runPickDialog(PickResult &result)
{
    // The settings file may have changed since start-up; the picker always opens on an
    // offered collection.
    if (Navigator().openAtStart().isNull()) {
        std::fprintf(stderr, "Halvorn: no collection is installed; the picker is not shown\n");
        return 0;
    }
    QWinWidget host(findHostWindow());
    host.showCentered();
    const int picked = runModal(new SKUPluginMainWindow(&result, &host));
    // A cancelled pick hands nothing back, even when Select was pressed just before.
    if (picked == 0)
        result.reset(result.initialColor);
    return picked;
}

void runAboutDialog()
{
    QWinWidget host(findHostWindow());
    host.showCentered();
    runModal(new AboutBox(&host, QString()));
}

void armModalCancel()
{
    cancelRequested.store(false);
}

void cancelModalDialogs()
{
    if (cancelRequested.exchange(true))
        return;
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &rejectRunningDialog, Qt::QueuedConnection);
}

bool modalCancelRequested()
{
    return cancelRequested.load();
}

} // namespace Corvane

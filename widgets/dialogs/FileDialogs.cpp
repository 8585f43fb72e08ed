/*
 * Routes every file dialog and message box through one shared, function-local record of pending
 * answers. Each call first records what it was asked to show, then takes the pending answer of its
 * kind if one was set. Without an answer it runs the real QFileDialog or QMessageBox modally. The
 * setNext functions queue one answer per kind, the last functions read back the recorded request,
 * and reset clears both.
 */
#include "FileDialogs.h"

#include <QFileDialog>
#include <QPushButton>

#include <optional>

namespace Corvane {

namespace {

// Splits the joined filter string for FileRequest, so "A (*.a);;B (*.b)" is recorded as two
// filters.
const QString kFilterSeparator = QStringLiteral(";;");

struct FileAnswer
{
    QString path;
    QString filter;
};

// Holds at most one pending answer of each kind, file, button and choice, next to the last request
// and message recorded.
struct Answers
{
    std::optional<FileAnswer> file;
    std::optional<QMessageBox::StandardButton> button;
    std::optional<int> choice;
    FileDialogs::FileRequest fileRequest;
    FileDialogs::Message message;
};

Answers &answers()
{
    static Answers answers;
    return answers;
}

} // namespace

QString FileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &directory,
                                  const QString &filter, QString *selectedFilter)
{
    return fileName(false, parent, caption, directory, filter, selectedFilter);
}

QString FileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                  const QString &filter, QString *selectedFilter)
{
    return fileName(true, parent, caption, directory, filter, selectedFilter);
}

QString FileDialogs::fileName(bool save, QWidget *parent, const QString &caption,
                              const QString &directory, const QString &filter,
                              QString *selectedFilter)
{
    Answers &all = answers();
    // The request is recorded before the answer is checked, so lastFileRequest also describes
    // dialogs that a set answer replaced.
    all.fileRequest = {caption, directory, filter.split(kFilterSeparator),
                       selectedFilter ? *selectedFilter : QString()};
    // std::exchange empties the slot, so one answer serves exactly one dialog and the next falls
    // back to the real one.
    if (std::optional<FileAnswer> answer = std::exchange(all.file, std::nullopt)) {
        // A cancelled answer (empty path) or an empty filter leaves the caller's selected filter
        // as it was.
        if (selectedFilter && !answer->path.isEmpty() && !answer->filter.isEmpty())
            *selectedFilter = answer->filter;
        return answer->path;
    }
    return save ? QFileDialog::getSaveFileName(parent, caption, directory, filter, selectedFilter)
                : QFileDialog::getOpenFileName(parent, caption, directory, filter, selectedFilter);
}

QMessageBox::StandardButton FileDialogs::warning(QWidget *parent, const QString &title,
                                                 const QString &text)
{
    return message(QMessageBox::Warning, parent, title, text);
}

QMessageBox::StandardButton FileDialogs::information(QWidget *parent, const QString &title,
                                                     const QString &text)
{
    return message(QMessageBox::Information, parent, title, text);
}

QMessageBox::StandardButton FileDialogs::message(QMessageBox::Icon icon, QWidget *parent,
                                                 const QString &title, const QString &text)
{
    Answers &all = answers();
    all.message = {icon, title, text, {}};
    // Only warning and information take this answer; question reads the separate choice slot.
    if (std::optional<QMessageBox::StandardButton> button = std::exchange(all.button, std::nullopt))
        return *button;
    return icon == QMessageBox::Warning ? QMessageBox::warning(parent, title, text)
                                        : QMessageBox::information(parent, title, text);
}

int FileDialogs::question(QWidget *parent, const QString &title, const QString &text,
                          const QStringList &buttons, int defaultButton, int escapeButton)
{
    Answers &all = answers();
    all.message = {QMessageBox::Question, title, text, buttons};
    if (std::optional<int> choice = std::exchange(all.choice, std::nullopt))
        return *choice;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> pushButtons;
    for (int index = 0; index < buttons.size(); ++index) {
        // Only the escape button gets RejectRole; every other button accepts.
        pushButtons.append(box.addButton(buttons.at(index),
                                         index == escapeButton ? QMessageBox::RejectRole
                                                               : QMessageBox::AcceptRole));
    }
    // value() yields null for an index out of range, so such a default or escape index sets
    // nothing on the box.
    if (QPushButton *button = qobject_cast<QPushButton *>(pushButtons.value(defaultButton)))
        box.setDefaultButton(button);
    box.setEscapeButton(pushButtons.value(escapeButton));
    box.exec();
    const int pressed = int(pushButtons.indexOf(box.clickedButton()));
    // When the clicked button is not one of ours, for example after closing the box, indexOf gives
    // -1 and the escape index is returned.
    return pressed < 0 ? escapeButton : pressed;
}

void FileDialogs::setNextAnswer(const QString &path, const QString &filter)
{
    answers().file = FileAnswer {path, filter};
}

void FileDialogs::setNextButton(QMessageBox::StandardButton button)
{
    answers().button = button;
}

void FileDialogs::setNextChoice(int button)
{
    answers().choice = button;
}

FileDialogs::FileRequest FileDialogs::lastFileRequest()
{
    return answers().fileRequest;
}

FileDialogs::Message FileDialogs::lastMessage()
{
    return answers().message;
}

void FileDialogs::reset()
{
    answers() = Answers();
}

} // namespace Corvane

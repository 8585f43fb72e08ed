#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace Corvane {

// The file dialogs and message boxes of the picker's file and help actions, in one place so
// that tests can answer them: an answer set with setNextAnswer or setNextButton serves the
// next dialog of its kind, which is then not shown at all. Without an answer the dialog is
// shown and runs modally as usual.
class FileDialogs
{
public:
    FileDialogs() = delete;

    // What a file dialog was asked to show.
    struct FileRequest
    {
        QString caption;
        QString directory;
        QStringList filters;
        QString selectedFilter; // the filter shown first
    };

    // What a message box was asked to show.
    struct Message
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QStringList buttons; // the texts of a question's buttons
    };

    // The file chosen in an open dialog with `filter` (filters joined by ";;"); empty when
    // the dialog was cancelled. `selectedFilter`, when given, names the filter shown first
    // and receives the one chosen.
    static QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                                const QString &filter, QString *selectedFilter = nullptr);
    // The same for a save dialog.
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                const QString &filter, QString *selectedFilter = nullptr);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title,
                                               const QString &text);
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title,
                                                   const QString &text);
    // A question with buttons of the given texts; the index of the one pressed. Return presses
    // `defaultButton`, Escape or closing the box `escapeButton`.
    static int question(QWidget *parent, const QString &title, const QString &text,
                        const QStringList &buttons, int defaultButton, int escapeButton);

    // The next file dialog answers `path` (empty: cancelled) with `filter` chosen; an empty
    // filter keeps the one shown first.
    static void setNextAnswer(const QString &path, const QString &filter = QString());
    // The next message box is answered with `button`.
    static void setNextButton(QMessageBox::StandardButton button);
    // The next question is answered with its button of index `button`.
    static void setNextChoice(int button);
    // What the last file dialog and the last message box were asked to show.
    static FileRequest lastFileRequest();
    static Message lastMessage();
    // Forgets the answers not used yet and what was asked.
    static void reset();

private:
    static QString fileName(bool save, QWidget *parent, const QString &caption,
                            const QString &directory, const QString &filter,
                            QString *selectedFilter);
    static QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent,
                                               const QString &title, const QString &text);
};

} // namespace Corvane

#include "ToolTipEscape.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolTip>

namespace Corvane {

namespace {

bool isPlainEscape(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_Escape
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// On some platforms the tool tip hides itself on any key press before the key reaches a
// widget; whether it was showing is therefore also taken from the shortcut check that comes
// before the press.
class ToolTipEscapeFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ShortcutOverride && isPlainEscape(event)) {
            m_tipShowing = QToolTip::isVisible();
        } else if (type == QEvent::KeyPress && isPlainEscape(event)) {
            const bool tipShowing = m_tipShowing || QToolTip::isVisible();
            m_tipShowing = false;
            if (tipShowing) {
                QToolTip::hideText();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_tipShowing = false;
};

} // namespace

void hideToolTipsFirstOnEscape(QObject *owner)
{
    QCoreApplication::instance()->installEventFilter(new ToolTipEscapeFilter(owner));
}

} // namespace Corvane

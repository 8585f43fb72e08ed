#pragma once

#include <QAccessibleWidget>

namespace Corvane {

class CapsureSelectDialog;

// The swatch of the capture dialog: a graphic named by the chip the list has selected, as
// the picker speaks a chip; the dialog tells when the selection changes it.
class CapsureSwatchAccessible : public QAccessibleWidget
{
public:
    explicit CapsureSwatchAccessible(QWidget *swatch);

    QString text(QAccessible::Text t) const override;

    // The dialog's swatch, or nullptr when `object` is not one.
    static QWidget *swatchOf(QObject *object);

private:
    CapsureSelectDialog *dialog() const;
};

} // namespace Corvane

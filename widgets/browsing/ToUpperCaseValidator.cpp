/*
 * Upper-cases the input in place and accepts every string, leaving the cursor position untouched.
 */
#include "ToUpperCaseValidator.h"

namespace Corvane {

ToUpperCaseValidator::ToUpperCaseValidator(QObject *parent) : QValidator(parent) { }

QValidator::State ToUpperCaseValidator::validate(QString &input, int &) const
{
    input = input.toUpper();
    return Acceptable;
}

} // namespace Corvane

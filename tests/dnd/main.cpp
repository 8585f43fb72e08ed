/*
 * Supplies the test program's main through TESSARY_TEST_MAIN with QCoreApplication.
 */
#include "TestMain.h"

#include <QCoreApplication>

TESSARY_TEST_MAIN(QCoreApplication)

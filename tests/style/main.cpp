/*
 * Runs each registered test class of this executable under a QApplication.
 */
#include "TestMain.h"

#include <QApplication>

TESSARY_TEST_MAIN(QApplication)

/*
 * Entry point for the engine tests, run under a QGuiApplication.
 */
#include "TestMain.h"

#include <QGuiApplication>

TESSARY_TEST_MAIN(QGuiApplication)

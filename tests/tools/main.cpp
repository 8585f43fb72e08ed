#include "TestMain.h"

#include <QGuiApplication>

// A GUI application: the builder draws the demo theme with QPainter (offscreen).
TESSARY_TEST_MAIN(QGuiApplication)

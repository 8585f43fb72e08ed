/*
 * Builds a single test executable that runs the colour test classes listed in TESSARY_TEST_MAIN
 * under a QCoreApplication.
 */
#include "CaptureMatchingTest.h"
#include "CaptureWatchTest.h"
#include "ChromaticAdaptationTest.h"
#include "ColorMathTest.h"
#include "ColorTextTest.h"
#include "CxF3ReaderTest.h"
#include "TestMain.h"

#include <QCoreApplication>

TESSARY_TEST_MAIN(QCoreApplication, ColorMathTest, CxF3ReaderTest, ChromaticAdaptationTest,
                  CaptureMatchingTest, CaptureWatchTest, ColorTextTest)

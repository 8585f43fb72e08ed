#include "AboutBoxTest.h"
#include "HelpPagesTest.h"
#include "PickResultTest.h"
#include "StartupTest.h"
#include "TestMain.h"

#include <QApplication>

// Builds one test program running the four listed classes under a QApplication.
TESSARY_TEST_MAIN(QApplication, PickResultTest, StartupTest, AboutBoxTest, HelpPagesTest)

/*
 * Entry point of the state tests, naming QCoreApplication and the three test classes.
 */
#include "BrokenSettingsFileTest.h"
#include "NavigatorTest.h"
#include "StateStoreTest.h"
#include "TestMain.h"

#include <QCoreApplication>

TESSARY_TEST_MAIN(QCoreApplication, StateStoreTest, BrokenSettingsFileTest, NavigatorTest)

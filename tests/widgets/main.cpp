/*
 * Gathers the widget test classes into one executable that runs them in a single application.
 */
#include "BrokenCollectionWidgetTest.h"
#include "CaptureDialogsTest.h"
#include "CaptureWatchTest.h"
#include "CardRollerDropTest.h"
#include "CardRollerKeyboardTest.h"
#include "CardRollerTest.h"
#include "ChipArrivalTest.h"
#include "ChipStripTest.h"
#include "ChipToPaletteTest.h"
#include "CollectionSelectTest.h"
#include "ColorWheelTest.h"
#include "FocusStopsTest.h"
#include "GoldenImageTest.h"
#include "MainWidgetTest.h"
#include "MoodSelectTest.h"
#include "MyPaletteKeyboardTest.h"
#include "MyPaletteTest.h"
#include "MyPaletteUndoTest.h"
#include "PaletteExchangeTest.h"
#include "SchemeChipBuilderTest.h"
#include "SearchWidgetTest.h"
#include "TabBarTest.h"
#include "TabPagesTest.h"
#include "TestMain.h"

#include <QApplication>

// Names the test classes to run and the application type to create for them. It must be
// QApplication, not QCoreApplication, because these tests create and show QWidgets, and QWidgets
// cannot exist without a QApplication. Each class named here needs its header included above.
TESSARY_TEST_MAIN(QApplication, CardRollerTest, ColorWheelTest, MainWidgetTest, TabPagesTest,
                  MyPaletteTest, CardRollerDropTest, CaptureDialogsTest, CaptureWatchTest,
                  MoodSelectTest, SearchWidgetTest, TabBarTest, CollectionSelectTest,
                  PaletteExchangeTest, BrokenCollectionWidgetTest, CardRollerKeyboardTest,
                  MyPaletteUndoTest, FocusStopsTest, MyPaletteKeyboardTest, ChipArrivalTest,
                  ChipToPaletteTest, ChipStripTest, SchemeChipBuilderTest, GoldenImageTest)

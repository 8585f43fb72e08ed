#pragma once

#include "ChipLabValues.h"
#include "ColorArrival.h"
#include "ColorEntry.h"
#include "Enums.h"
#include "MainWidgetLayout.h"
#include "SearchWords.h"
#include "TabPageSet.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QUuid>
#include <QVector>
#include <QWidget>

class QFileSystemWatcher;
class QLabel;
class QPropertyAnimation;

namespace Corvane {

class CaptureWatch;
class CardRollerWidget;
class ChipReadoutLabel;
class CollectionMatchesMenu;
class CollectionSelectWidget;
class ColorWheelWidget;
class HelpDialog;
class HelpLinks;
class MyPaletteFullWidget;
class MyPaletteWidget;
class MoodSelectWidget;
class Navigator;
class PaletteFileActions;
class ScreenColorPicker;
class SearchWidget;
class TabBarWidget;
class TaskButton;
// Tab pages.
class ColorSchemerWidget;
class ColorSchemerDuvalineWidget;
class ColorVistralWidget;
class TexturesWidget;
class ProductsWidget;

// The one widget that fills the picker window: it places the browsing widgets, owns the row
// of task buttons, paints the collection's background and banner, shows two link labels,
// switches collections and hands the browsing widgets' signals to its navigator, whose
// signals it turns into repaints. It keeps no navigation state of its own.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    // Stores itself in `*current` (the process-wide currentMainWidget).
    MainWidget(MainWidget **current, QWidget *parent = nullptr);
    ~MainWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A new task button placed right after `anchorId`; returns its id (at least 1000).
    quint16 addTaskButton(quint16 anchorId);
    // The button of `id`, or a hidden default button when the id is unknown.
    TaskButton *taskButton(quint16 id) const;
    QList<quint16> taskButtonOrder() const { return m_taskButtonOrder; }

    // Brings the chip nearest to `color` into view.
    void selectNearestColor(const QColor &color);
    // Every colour that arrives lands by ColorArrival's rule: the chip of a label's code, else
    // of the colour, else a near chip, all in the collection on show (with
    // AnyCollectionByCode a code may name a chip of any collection). Where several chips are
    // near, the nearest-colour dialog asks. False when no chip is near or the dialog was
    // cancelled; `asked` tells whether the dialog was shown.
    bool landColor(const QColor &color, const QStringList &codes, ColorArrival::Reach reach,
                   QUuid &collection, DB::ColorEntry &chip, bool *asked = nullptr);
    // Brings the chip an arriving colour lands on into view. False when no chip is near; a
    // cancelled choice is no miss.
    bool goToColor(const QColor &color, const QStringList &codes = QStringList());
    // Shows the tab page of `page` and hides the others.
    void showTabPage(TabBarPage page);
    // After a filter change: moves to the first card that passes the filters.
    void refilterCards();

    CardRollerWidget *cardRoller() const { return m_cardRoller; }
    // The readout of the chip on show under the card roller.
    ChipReadoutLabel *readout() const { return m_readout; }
    // Tab pages.
    ColorSchemerWidget *schemer() const { return m_schemer; }
    ColorSchemerDuvalineWidget *duvalinSchemer() const { return m_duvalinSchemer; }
    ColorVistralWidget *trendColorsPage() const { return m_trendColorsPage; }
    TexturesWidget *texturesPage() const { return m_texturesPage; }
    ProductsWidget *productsPage() const { return m_productsPage; }
    ColorWheelWidget *colorWheel() const { return m_colorWheel; }
    MyPaletteWidget *myPalette() const { return m_myPalette; }
    MyPaletteFullWidget *myPaletteFull() const { return m_myPaletteFull; }
    CollectionSelectWidget *collectionSelector() const { return m_collectionSelector; }
    MoodSelectWidget *moodSelector() const { return m_moodSelector; }
    SearchWidget *searchWidget() const { return m_searchWidget; }
    TabBarWidget *tabBar() const { return m_tabBar; }
    Navigator *navigator() const { return m_navigator; }
    // Picking a colour from the screen (the collection bar's button and Ctrl+E); a colour
    // picked goes to selectNearestColor.
    ScreenColorPicker *screenColorPicker() const { return m_screenPicker; }
    // Every chip of the collection on show with its CIELAB values, for nearest-colour
    // searches; read from the database once per collection file, on first use.
    const ChipLabValues &labValues() const;
    // The part of the main background behind `area` of `child` (in the child's
    // coordinates), a widget inside the main widget: what the child fills itself with so
    // that it looks transparent.
    QImage backgroundBehind(const QWidget *child, const QRect &area) const;
    QRect bannerRect() const { return m_bannerRect; }
    QLabel *copyrightLabel() const;
    QLabel *mottoLabel() const;
    // The temporary help file behind a link key, once the link was activated.
    QString helpFileName(const QString &link) const;
    // The dialog that shows the help pages inside the picker; null until one was shown.
    HelpDialog *helpDialog() const;
    // The capture file of the collection on show; empty when capture is off.
    QString captureFile() const;

    // Capture watch: re-arms the watcher from the capture folder and file; with no folder,
    // or one that does not exist, nothing is watched.
    void resetCaptureWatch();
    QFileSystemWatcher *captureWatcher() const;
    // Opens "Matches in other collections" for a right click on any chip.
    CollectionMatchesMenu *collectionMatches() const { return m_collectionMatches; }

signals:
    void selectedCollectionChanged(const QUuid &collectionId);
    void savePaletteTo(Corvane::PaletteFileFormat fileFormat, const QString &path);
    void loadPaletteFrom(Corvane::PaletteFileFormat expectedFileFormat, const QString &path);
    void onCapsureFileChanged(const QString &path);
    void myPaletteChanged();
    void myPaletteSelectionChanged();
    void anEditBoxGotFocus();
    void anEditBoxLostFocus();

public slots:
    void collectionChangedInteractively(const QUuid &collectionId);
    void segmentChangedInteractivelyByWheel(int newSegment);
    void moodFilterChangedInteractively(Mood newMood);
    void exteriorFilterChangedInteractively(bool exteriorFilter);
    void showMtoChangedInteractively(bool newValue);
    void rollCards(Direction dir);
    void pageChangedInteractively(int newPage);
    void rowChangedInteractively(int newRow);
    void searchForPhrase(const QString &phrase);
    void searchForColor(const QColor &color, const QStringList &codes);
    // A colour pasted or dropped onto the cards.
    void colorArrivedInteractively(const QColor &color, const QStringList &codes);
    // A chip chosen from the search box's list of matches.
    void searchChipChosen(const Corvane::DB::SearchWords::Hit &hit);
    void tabPageSelected(TabBarPage newPage);
    void schemeKindChangedInteractively(SchemeKind scheme);
    void schemeNeutralSubKindChangedInteractively(SchemeKind scheme);
    void capsureItemSelectedInteractively(const QUuid &collectionId,
                                          const DB::ColorEntry &colorEntry);
    // A captured chip the user chose: its colour arrives in the collection on show.
    void capturedChipChosen(const QUuid &collectionId, const DB::ColorEntry &colorEntry);

protected slots:
    void onMyPaletteChanged();
    void onMyPaletteSelectionChanged();
    void helpButtonClicked();
    void linkActivated(const QString &link);
    void zoomMyPaletteClicked();
    void unzoomMyPaletteClicked();
    void unzoomMyPaletteAnimationFinished();
    void onKeyboardFocusChanged(QWidget *old, QWidget *now);
    void saveButtonClicked();
    void loadButtonClicked();
    void capsureDirectoryChanged(const QString &path);
    void capsureFileChanged(const QString &path);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QUuid currentCollection() const;
    void applyCollection(const QUuid &collection);
    void applyBackgroundPalette();
    void labelPaletteButtons(const QUuid &collection);
    void insertTaskButton(quint16 id, quint16 anchorId);
    void layoutChildren();
    void layoutTaskButtons();
    bool overBanner(const QPoint &position) const;
    // The navigator's signals, turned into repaints and refreshes.
    void connectNavigator();
    void refreshCardViews();
    void refreshRowViews();
    void refreshFilterViews();
    bool chooseNearChip(const QColor &color, const QVector<DB::ColorEntry> &chips,
                        DB::ColorEntry &chosen);
    void startZoomAnimation(const QPoint &from, const QPoint &to);
    // The order in which the Tab key visits the children, task buttons included.
    void orderTabStops();
    // Tab pages.
    void createTabPages();
    void connectTabPages();
    TabPageSet tabPages() const;
    // My Palette, its full view and the save and load buttons.
    void createMyPalette();
    void watchChipsForMatches();
    void layoutMyPalette();
    // The collection selector, mood selector, search widget and tab bar.
    void connectBrowsingWidgets();
    void createScreenPicker();
    void layoutBrowsingWidgets();
    // The mood selector laid out for the collection on show; invalid when it is hidden.
    QSize moodSelectorSize(const QUuid &collection) const;

    QImage m_backgroundImage;
    QImage m_bannerImage;
    QRect m_bannerRect;
    bool m_focusByTab = false;
    mutable std::shared_ptr<const ChipLabValues> m_labValues;
    ColorWheelWidget *m_colorWheel = nullptr;
    CardRollerWidget *m_cardRoller = nullptr;
    ChipReadoutLabel *m_readout = nullptr;
    // Tab pages.
    ColorSchemerWidget *m_schemer = nullptr;
    ColorSchemerDuvalineWidget *m_duvalinSchemer = nullptr;
    ColorVistralWidget *m_trendColorsPage = nullptr;
    TexturesWidget *m_texturesPage = nullptr;
    ProductsWidget *m_productsPage = nullptr;
    CollectionSelectWidget *m_collectionSelector = nullptr;
    MoodSelectWidget *m_moodSelector = nullptr;
    SearchWidget *m_searchWidget = nullptr;
    TabBarWidget *m_tabBar = nullptr;
    QPropertyAnimation *m_zoomAnimation = nullptr;
    MyPaletteFullWidget *m_myPaletteFull = nullptr;
    TaskButton *m_defaultTaskButton = nullptr;
    QHash<quint16, TaskButton *> m_taskButtons;
    QList<quint16> m_taskButtonOrder;
    HelpLinks *m_helpLinks = nullptr;
    CaptureWatch *m_captureWatch = nullptr;
    CollectionMatchesMenu *m_collectionMatches = nullptr;
    MainWidgetLayout m_layout;
    Navigator *m_navigator = nullptr;
    MyPaletteWidget *m_myPalette = nullptr;
    PaletteFileActions *m_paletteFiles = nullptr;
    ScreenColorPicker *m_screenPicker = nullptr;
    MainWidget **m_current = nullptr;
};

// The live main widget of the process, or null.
extern MainWidget *currentMainWidget;

} // namespace Corvane

#include "MainWidget.h"

#include "AboutButton.h"
#include "AccessibleFactories.h"
#include "CaptureWatch.h"
#include "CardQueries.h"
#include "CardRollerWidget.h"
#include "ChipReadoutLabel.h"
#include "CollectionMatchesMenu.h"
#include "CollectionSelectWidget.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "ColorSchemerDuvalineWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorVistralViewport.h"
#include "ColorVistralWidget.h"
#include "ColorWheelWidget.h"
#include "FocusMark.h"
#include "HelpButton.h"
#include "HelpLinks.h"
#include "InterfaceFonts.h"
#include "MainWidgetLayout.h"
#include "MoodSelectWidget.h"
#include "MyPaletteFullWidget.h"
#include "MyPaletteWidget.h"
#include "Navigator.h"
#include "PaletteFileActions.h"
#include "PickerColors.h"
#include "ProductsWidget.h"
#include "RollButton.h"
#include "ScreenColorPicker.h"
#include "SearchWidget.h"
#include "SelectNearestColorDialog.h"
#include "ShownText.h"
#include "StateStore.h"
#include "TabBarWidget.h"
#include "TabPageSet.h"
#include "TaskButton.h"
#include "TexturesWidget.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

namespace Corvane {

MainWidget *currentMainWidget = nullptr;

namespace {

constexpr QSize kMainSize(800, 600);
constexpr int kFontStep = 2;
constexpr int kZoomDuration = 350;

const QString kBackgroundKey = QStringLiteral("image.widget.main.background");
const QString kBannerKey = QStringLiteral("image.banner");
const QString kSaveLabelKey = QStringLiteral("mypalette.palette.save");
const QString kLoadLabelKey = QStringLiteral("mypalette.palette.load");

// Each of `receivers` reloads, in the order given, for the collection `main` switches to.
template<typename... Receivers>
void relayCollectionSwitch(MainWidget *main, Receivers *...receivers)
{
    (QObject::connect(main, &MainWidget::selectedCollectionChanged, receivers,
                      &Receivers::selectedCollectionChanged),
     ...);
}

// Insert or Ctrl+Return on each of `sources` puts its current chip into My Palette.
template<typename... Sources> void relayChipInserts(MyPaletteWidget *palette, Sources *...sources)
{
    (QObject::connect(sources, &Sources::insertChipInteractively, palette,
                      &MyPaletteWidget::insertChip),
     ...);
}

} // namespace

MainWidget::MainWidget(MainWidget **current, QWidget *parent) : QWidget(parent), m_current(current)
{
    if (m_current)
        *m_current = this;
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("MainWidget"));
    setAttribute(Qt::WA_MouseTracking);
    setFixedSize(kMainSize);
    // A click on the background takes the focus out of an edit box; the Tab key passes the
    // picker as a whole by, since it is no control of its own.
    setFocusPolicy(Qt::ClickFocus);
    setFont(normalFont(kFontStep));

    m_defaultTaskButton = new TaskButton(this);
    m_defaultTaskButton->hide();
    insertTaskButton(SaveButtonId, 0);
    insertTaskButton(LoadButtonId, 0);
    insertTaskButton(HelpButtonId, 0);

    // The collection's images, the background palette and the stored navigation state are in
    // place before the children, which take them as they are built; nothing called before the
    // children touches one. The link labels, the layout and the capture watch follow them.
    m_navigator = new Navigator(StateStore(), this);
    const QUuid collection = currentCollection();
    m_navigator->prepareCollection(collection);
    applyCollection(collection);
    applyBackgroundPalette();

    m_collectionSelector = new CollectionSelectWidget(this);
    m_colorWheel = new ColorWheelWidget(this);
    m_moodSelector = new MoodSelectWidget(this);
    m_searchWidget = new SearchWidget(this);
    m_cardRoller = new CardRollerWidget(this);
    m_readout = new ChipReadoutLabel(this);
    createTabPages();
    m_tabBar = new TabBarWidget(this);
    m_zoomAnimation = new QPropertyAnimation(this);

    createMyPalette();
    // The pages reload after the browsing widgets that show the card.
    relayCollectionSwitch(this, m_myPalette, m_myPaletteFull, m_colorWheel, m_cardRoller, m_schemer,
                          m_duvalinSchemer, m_trendColorsPage, m_texturesPage, m_productsPage,
                          m_collectionSelector, m_moodSelector, m_searchWidget, m_tabBar,
                          m_searchWidget->backwardButton(), m_searchWidget->forwardButton());
    connect(m_taskButtons.value(HelpButtonId), &QAbstractButton::clicked, this,
            &MainWidget::helpButtonClicked);

    m_helpLinks = new HelpLinks(this);
    m_helpLinks->setCollection(collection);

    layoutChildren();
    showTabPage(m_navigator->store().tabPageIndex(collection));

    connect(m_colorWheel, &ColorWheelWidget::segmentChangedInteractively, this,
            &MainWidget::segmentChangedInteractivelyByWheel);
    connect(m_cardRoller, &CardRollerWidget::roll, this, &MainWidget::rollCards);
    connect(m_cardRoller, &CardRollerWidget::pageChangedInteractively, this,
            &MainWidget::pageChangedInteractively);
    connect(m_cardRoller, &CardRollerWidget::rowChangedInteractively, this,
            &MainWidget::rowChangedInteractively);
    connect(m_cardRoller, &CardRollerWidget::collectionSelectedInteractively, this,
            &MainWidget::collectionChangedInteractively);
    connectTabPages();
    connectNavigator();
    connect(m_helpLinks->copyrightLabel(), &QLabel::linkActivated, this,
            &MainWidget::linkActivated);
    connect(m_helpLinks->mottoLabel(), &QLabel::linkActivated, this, &MainWidget::linkActivated);
    connect(qApp, &QApplication::focusChanged, this, &MainWidget::onKeyboardFocusChanged);
    connectBrowsingWidgets();
    watchChipsForMatches();
    createScreenPicker();
    orderTabStops();

    m_captureWatch = new CaptureWatch(this);
    connect(m_captureWatch, &CaptureWatch::captureFileMayHaveChanged, this,
            &MainWidget::onCapsureFileChanged);
    m_captureWatch->watchCollection(collection);
    m_captureWatch->report();
}

MainWidget::~MainWidget()
{
    // Deleting the children moves the keyboard focus; by then this is no main widget any more.
    disconnect(qApp, &QApplication::focusChanged, this, &MainWidget::onKeyboardFocusChanged);
    if (m_current && *m_current == this)
        *m_current = nullptr;
}

QSize MainWidget::sizeHint() const
{
    return kMainSize;
}

QSize MainWidget::minimumSizeHint() const
{
    return kMainSize;
}

QUuid MainWidget::currentCollection() const
{
    return m_navigator->collection();
}

void MainWidget::applyCollection(const QUuid &collection)
{
    m_backgroundImage = DB::systemThemeImage(kBackgroundKey, size());
    // A collection without a banner shows the plain background there, not a placeholder.
    m_bannerImage = DB::themeImage(collection, kBannerKey, QSize());
    // Reading every chip takes long on a large collection; it waits for the first search.
    m_labValues.reset();
}

const ChipLabValues &MainWidget::labValues() const
{
    if (!m_labValues)
        m_labValues = ChipLabValues::of(currentCollection());
    return *m_labValues;
}

QImage MainWidget::backgroundBehind(const QWidget *child, const QRect &area) const
{
    return m_backgroundImage.copy(QRect(child->mapTo(this, area.topLeft()), area.size()));
}

void MainWidget::applyBackgroundPalette()
{
    QPalette palette = this->palette();
    const QBrush background(QPixmap::fromImage(m_backgroundImage));
    palette.setBrush(QPalette::All, QPalette::Window, background);
    palette.setBrush(QPalette::All, QPalette::Base, background);
    setPalette(palette);
}

// The save and load buttons, the import entry and the file dialogs speak the collection's
// language.
void MainWidget::labelPaletteButtons(const QUuid &collection)
{
    m_taskButtons.value(SaveButtonId)->setText(DB::localeString(collection, kSaveLabelKey));
    m_taskButtons.value(LoadButtonId)->setText(DB::localeString(collection, kLoadLabelKey));
    // The help and about buttons show a sign; a tool tip and assistive technology say what
    // they open.
    nameIconButton(m_taskButtons.value(HelpButtonId), collection,
                   {"help.page.caption", "Help", "tiptext.help.button", "Open the help page"});
    if (TaskButton *about = m_taskButtons.value(AboutButtonId))
        nameIconButton(
            about, collection,
            {"aboutbox.caption", "About Tessary", "tiptext.about.button", "About Tessary"});
    m_paletteFiles->setCollection(collection);
}

void MainWidget::collectionChangedInteractively(const QUuid &collectionId)
{
    // Every widget reads and writes its state for the new collection through one settings
    // file, written once.
    const StateStore::WriteBatch batch(m_navigator->store());
    if (!m_navigator->switchTo(collectionId))
        return;
    m_captureWatch->watch(QString(), QString());
    applyCollection(collectionId);
    m_helpLinks->setCollection(collectionId);

    setEnabled(false);
    setCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    emit selectedCollectionChanged(collectionId);
    m_readout->refresh();
    showTabPage(m_navigator->store().tabPageIndex(collectionId));
    labelPaletteButtons(collectionId);
    layoutChildren();
    m_captureWatch->watchCollection(collectionId);
    m_captureWatch->report();
    setUpdatesEnabled(true);
    setCursor(Qt::ArrowCursor);
    setEnabled(true);
}

void MainWidget::layoutChildren()
{
    const QUuid collection = currentCollection();
    m_layout = mainWidgetLayout(size(), m_helpLinks->copyrightLabel()->font(),
                                m_helpLinks->mottoText(), m_helpLinks->copyrightText(),
                                m_colorWheel->height(), moodSelectorSize(collection),
                                ChipReadoutLabel::heightFor(m_readout->font()));
    m_bannerRect = m_layout.banner;
    m_helpLinks->mottoLabel()->setGeometry(m_layout.motto);
    m_helpLinks->copyrightLabel()->setGeometry(m_layout.copyright);
    m_colorWheel->move(m_layout.colorWheel.topLeft());
    m_cardRoller->setGeometry(m_layout.cardRoller);
    m_readout->setGeometry(m_layout.readout);
    tabPages().setGeometry(m_layout.tabPage);
    layoutMyPalette();
    layoutBrowsingWidgets();
    layoutTaskButtons();
}

void MainWidget::layoutTaskButtons()
{
    const QVector<QRect> rects
        = taskButtonRects(m_taskButtonOrder, m_layout.myPalette, m_layout.searchWidget);
    for (int i = 0; i < rects.size(); ++i) {
        if (TaskButton *button = m_taskButtons.value(m_taskButtonOrder.at(i)))
            button->setGeometry(rects.at(i));
    }
}

void MainWidget::insertTaskButton(quint16 id, quint16 anchorId)
{
    TaskButton *button = nullptr;
    if (id == HelpButtonId)
        button = new HelpButton(this);
    else if (id == AboutButtonId)
        button = new AboutButton(this);
    else
        button = new TaskButton(this);
    m_taskButtons.insert(id, button);
    const int anchor = anchorId > 0 ? int(m_taskButtonOrder.indexOf(anchorId)) : -1;
    if (anchor < 0)
        m_taskButtonOrder.append(id);
    else
        m_taskButtonOrder.insert(anchor + 1, id);
}

quint16 MainWidget::addTaskButton(quint16 anchorId)
{
    quint16 largest = FirstAddedButtonId - 1;
    for (auto it = m_taskButtons.cbegin(); it != m_taskButtons.cend(); ++it)
        largest = std::max(largest, it.key());
    const quint16 id = largest + 1;
    insertTaskButton(id, anchorId);
    layoutTaskButtons();
    orderTabStops();
    return id;
}

TaskButton *MainWidget::taskButton(quint16 id) const
{
    return m_taskButtons.value(id, m_defaultTaskButton);
}

void MainWidget::resizeEvent(QResizeEvent *)
{
    layoutChildren();
}

void MainWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(0, 0, m_backgroundImage);
    if (!m_bannerImage.isNull())
        painter.drawImage((width() - m_bannerImage.width()) / 2,
                          (MainWidgetLayout::kBannerHeight - m_bannerImage.height()) / 2,
                          m_bannerImage);
    painter.setPen(kCaptionGrey);
    const QRect &selector = m_layout.collectionSelector;
    painter.drawLine(selector.right() + 1, selector.top(), selector.right() + 1, height());
    if (m_focusByTab)
        paintFocusMark(painter, *this);
}

// A click on the background gives the focus too; a frame around the whole picker then would
// only distract, so it shows for focus that came by the Tab key.
void MainWidget::focusInEvent(QFocusEvent *event)
{
    m_focusByTab
        = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
}

bool MainWidget::overBanner(const QPoint &position) const
{
    return m_bannerRect.contains(position) && m_helpLinks->hasHeaderLink();
}

void MainWidget::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(overBanner(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MainWidget::mousePressEvent(QMouseEvent *event)
{
    if (overBanner(event->position().toPoint()))
        linkActivated(HelpLinks::headerLinkKey());
}

QLabel *MainWidget::copyrightLabel() const
{
    return m_helpLinks->copyrightLabel();
}

QLabel *MainWidget::mottoLabel() const
{
    return m_helpLinks->mottoLabel();
}

QString MainWidget::helpFileName(const QString &link) const
{
    return m_helpLinks->helpFileName(link);
}

HelpDialog *MainWidget::helpDialog() const
{
    return m_helpLinks->helpDialog();
}

void MainWidget::linkActivated(const QString &link)
{
    m_helpLinks->activate(link);
}

void MainWidget::helpButtonClicked()
{
    m_helpLinks->openHelp();
}

void MainWidget::onMyPaletteChanged()
{
    emit myPaletteChanged();
}

void MainWidget::onMyPaletteSelectionChanged()
{
    emit myPaletteSelectionChanged();
}

// The search box and My Palette's description edit are the edit boxes.
void MainWidget::onKeyboardFocusChanged(QWidget *, QWidget *now)
{
    const bool editBox
        = now && (now == m_searchWidget->lineEdit() || now == m_myPalette->descriptionEdit());
    if (editBox)
        emit anEditBoxGotFocus();
    else
        emit anEditBoxLostFocus();
}

// Navigation: each slot hands what the user chose to the navigator, which stores it for the
// collection on show; its signals repaint or refresh the widgets that show it.

void MainWidget::connectNavigator()
{
    connect(m_navigator, &Navigator::segmentChanged, m_colorWheel, qOverload<>(&QWidget::update));
    connect(m_navigator, &Navigator::filtersChanged, this, &MainWidget::refreshFilterViews);
    connect(m_navigator, &Navigator::cardChanged, this, &MainWidget::refreshCardViews);
    connect(m_navigator, &Navigator::rowChanged, this, &MainWidget::refreshRowViews);
    connect(m_navigator, &Navigator::schemeChanged, this, [this] { tabPages().refresh(true); });
    connect(m_navigator, &Navigator::tabPageChanged, this, [this](TabBarPage page) {
        m_tabBar->update();
        showTabPage(page);
    });
}

void MainWidget::refreshCardViews()
{
    m_cardRoller->update();
    m_readout->refresh();
    tabPages().refresh(true);
}

void MainWidget::refreshRowViews()
{
    m_cardRoller->update();
    m_readout->refresh();
    tabPages().refresh(false);
}

// The card roller's side cards and the duvalin chips' overlays follow the filters.
void MainWidget::refreshFilterViews()
{
    m_moodSelector->update();
    m_cardRoller->update();
    if (m_duvalinSchemer->isVisible())
        m_duvalinSchemer->update();
}

void MainWidget::segmentChangedInteractivelyByWheel(int newSegment)
{
    m_navigator->pointWheelAt(newSegment);
}

void MainWidget::pageChangedInteractively(int newPage)
{
    m_navigator->selectPage(newPage);
}

void MainWidget::rowChangedInteractively(int newRow)
{
    m_navigator->selectRow(newRow);
}

void MainWidget::moodFilterChangedInteractively(Mood newMood)
{
    m_navigator->setMoodFilter(newMood);
}

void MainWidget::exteriorFilterChangedInteractively(bool exteriorFilter)
{
    m_navigator->setExteriorFilter(exteriorFilter);
}

void MainWidget::showMtoChangedInteractively(bool newValue)
{
    m_navigator->setShowMto(newValue);
}

void MainWidget::schemeKindChangedInteractively(SchemeKind scheme)
{
    m_navigator->selectSchemeKind(scheme);
}

void MainWidget::schemeNeutralSubKindChangedInteractively(SchemeKind scheme)
{
    m_navigator->selectNeutralSubKind(scheme);
}

void MainWidget::tabPageSelected(TabBarPage newPage)
{
    m_navigator->selectTabPage(newPage);
}

// The Tab key goes through the picker as it reads: the left column from the top, the tab bar
// and its page, My Palette, then the task buttons from left to right.
void MainWidget::orderTabStops()
{
    QList<QWidget *> order {
        m_collectionSelector, m_colorWheel, m_moodSelector, m_cardRoller, m_readout,
        m_searchWidget,       m_tabBar};
    for (QWidget *page : tabPages().pages())
        order.append(page);
    order.append(m_myPalette);
    for (quint16 id : std::as_const(m_taskButtonOrder))
        order.append(m_taskButtons.value(id));
    setTabOrderAlong(order);
}

// Tab pages.

void MainWidget::createTabPages()
{
    const TabPageSet pages = TabPageSet::create(this);
    m_schemer = pages.schemer;
    m_duvalinSchemer = pages.duvalinSchemer;
    m_trendColorsPage = pages.trendColors;
    m_texturesPage = pages.textures;
    m_productsPage = pages.products;
}

TabPageSet MainWidget::tabPages() const
{
    return {m_schemer, m_duvalinSchemer, m_trendColorsPage, m_texturesPage, m_productsPage};
}

// The scheme page reports the kinds the user chooses; the cards and pages give chips to My Palette.
void MainWidget::connectTabPages()
{
    connect(m_schemer, &ColorSchemerWidget::schemeKindChangedInteractively, this,
            &MainWidget::schemeKindChangedInteractively);
    connect(m_schemer, &ColorSchemerWidget::schemeNeutralSubKindChangedInteractively, this,
            &MainWidget::schemeNeutralSubKindChangedInteractively);
    relayChipInserts(m_myPalette, m_cardRoller, m_schemer, m_duvalinSchemer, m_trendColorsPage);
}

void MainWidget::showTabPage(TabBarPage page)
{
    tabPages().show(page, CollectionSettings::cardType(currentCollection()));
}

void MainWidget::refilterCards()
{
    m_navigator->refilter();
}

void MainWidget::rollCards(Direction dir)
{
    m_navigator->roll(dir);
}

void MainWidget::searchForPhrase(const QString &phrase)
{
    if (!m_navigator->search(phrase))
        m_searchWidget->searchMissed();
}

void MainWidget::searchChipChosen(const DB::SearchWords::Hit &hit)
{
    m_navigator->goToSearchHit(hit);
}

// A colour text typed or pasted into the search strip lands where a paste onto the cards
// lands; a miss only when the collection has no chip near it at all.
void MainWidget::searchForColor(const QColor &color, const QStringList &codes)
{
    if (!goToColor(color, codes))
        m_searchWidget->searchMissed();
}

void MainWidget::colorArrivedInteractively(const QColor &color, const QStringList &codes)
{
    goToColor(color, codes);
}

// Goes to a chip in its own collection, switching collection if needed: the user chose the
// chip of that collection ("Matches in other collections").
void MainWidget::capsureItemSelectedInteractively(const QUuid &collectionId,
                                                  const DB::ColorEntry &colorEntry)
{
    if (!Navigator::hasCard(collectionId, colorEntry))
        return;
    collectionChangedInteractively(collectionId);
    m_navigator->goToChip(collectionId, colorEntry);
}

// A capture names chips of several collections; the picker stays in the one on show.
void MainWidget::capturedChipChosen(const QUuid &collectionId, const DB::ColorEntry &colorEntry)
{
    Q_UNUSED(collectionId);
    goToColor(colorEntry.color(), {colorEntry.code()});
}

void MainWidget::selectNearestColor(const QColor &color)
{
    goToColor(color);
}

bool MainWidget::landColor(const QColor &color, const QStringList &codes, ColorArrival::Reach reach,
                           QUuid &collection, DB::ColorEntry &chip, bool *asked)
{
    const ChipLookup lookUp = m_navigator->lookUp(
        color, [this]() -> const ChipLabValues & { return labValues(); }, codes, reach);
    if (asked)
        *asked = lookUp.needsChoice;
    collection = lookUp.collection;
    chip = lookUp.chip;
    return lookUp.needsChoice ? chooseNearChip(color, lookUp.candidates, chip) : lookUp.found;
}

bool MainWidget::goToColor(const QColor &color, const QStringList &codes)
{
    QUuid collection;
    DB::ColorEntry chip;
    bool asked = false;
    const bool landed
        = landColor(color, codes, ColorArrival::CollectionOnShow, collection, chip, &asked);
    if (landed)
        m_navigator->goToChip(collection, chip);
    return landed || asked;
}

// Slides the full palette view in from the right.
void MainWidget::zoomMyPaletteClicked()
{
    m_myPaletteFull->raise();
    m_myPaletteFull->move(width(), 0);
    m_myPaletteFull->show();
    startZoomAnimation(QPoint(width(), 0), QPoint(0, 0));
}

// Slides the full palette view out to the left and hides it at the end.
void MainWidget::unzoomMyPaletteClicked()
{
    m_myPaletteFull->raise();
    connect(m_zoomAnimation, &QAbstractAnimation::finished, this,
            &MainWidget::unzoomMyPaletteAnimationFinished, Qt::UniqueConnection);
    startZoomAnimation(m_myPaletteFull->pos(), QPoint(-width(), 0));
}

void MainWidget::unzoomMyPaletteAnimationFinished()
{
    disconnect(m_zoomAnimation, &QAbstractAnimation::finished, this,
               &MainWidget::unzoomMyPaletteAnimationFinished);
    m_myPaletteFull->hide();
}

void MainWidget::startZoomAnimation(const QPoint &from, const QPoint &to)
{
    m_zoomAnimation->stop();
    m_zoomAnimation->setTargetObject(m_myPaletteFull);
    m_zoomAnimation->setPropertyName("pos");
    m_zoomAnimation->setDuration(kZoomDuration);
    m_zoomAnimation->setEasingCurve(QEasingCurve::OutQuart);
    m_zoomAnimation->setStartValue(from);
    m_zoomAnimation->setEndValue(to);
    m_zoomAnimation->start();
}

// My Palette sits under the tab pages; its full view covers the whole widget, hidden until
// the zoom button slides it in. The save button follows My Palette (see its updateButtons).
void MainWidget::createMyPalette()
{
    m_myPalette = new MyPaletteWidget(this);
    m_myPaletteFull = new MyPaletteFullWidget(this);
    m_myPaletteFull->hide();
    m_myPaletteFull->setUndoStack(m_myPalette->undoStack());
    // Undo and redo work anywhere in the picker, not only in My Palette.
    m_myPalette->setUndoScope(this);

    m_paletteFiles = new PaletteFileActions(this, m_myPalette->model());
    connect(m_taskButtons.value(SaveButtonId), &QAbstractButton::clicked, this,
            &MainWidget::saveButtonClicked);
    connect(m_taskButtons.value(LoadButtonId), &QAbstractButton::clicked, this,
            &MainWidget::loadButtonClicked);
    // Importing another program's palette: the load button's context menu and Ctrl+I.
    addAction(m_paletteFiles->importAction());
    QWidget *loadButton = m_taskButtons.value(LoadButtonId);
    loadButton->setContextMenuPolicy(Qt::ActionsContextMenu);
    loadButton->addAction(m_paletteFiles->importAction());
    labelPaletteButtons(currentCollection());
    connect(m_paletteFiles, &PaletteFileActions::saveRequested, this, &MainWidget::savePaletteTo);
    connect(m_paletteFiles, &PaletteFileActions::loadRequested, this, &MainWidget::loadPaletteFrom);
    connect(m_paletteFiles, &PaletteFileActions::fillRequested, m_myPalette,
            &MyPaletteWidget::fillEmptyCells);
    connect(this, &MainWidget::savePaletteTo, m_myPalette, &MyPaletteWidget::savePaletteTo);
    connect(this, &MainWidget::loadPaletteFrom, m_myPalette, &MyPaletteWidget::loadPaletteFrom);
    connect(m_myPalette, &MyPaletteWidget::myPaletteChanged, this, &MainWidget::onMyPaletteChanged);
    connect(m_myPalette, &MyPaletteWidget::myPaletteSelectionChanged, this,
            &MainWidget::onMyPaletteSelectionChanged);
    connect(m_myPalette, &MyPaletteWidget::zoomMyPaletteClicked, this,
            &MainWidget::zoomMyPaletteClicked);
    connect(m_myPaletteFull, &MyPaletteFullWidget::backButtonClicked, this,
            &MainWidget::unzoomMyPaletteClicked);
}

void MainWidget::layoutMyPalette()
{
    m_myPaletteFull->setGeometry(rect());
    m_myPalette->setGeometry(m_layout.myPalette);
}

void MainWidget::saveButtonClicked()
{
    m_paletteFiles->save();
}

void MainWidget::loadButtonClicked()
{
    m_paletteFiles->load();
}

// A right click on a chip anywhere in the picker shows its matches in the other collections;
// choosing one goes to it in its collection.
void MainWidget::watchChipsForMatches()
{
    m_collectionMatches = new CollectionMatchesMenu(this);
    m_collectionMatches->watch(m_cardRoller, m_cardRoller);
    m_collectionMatches->watch(m_schemer, m_schemer);
    m_collectionMatches->watch(m_duvalinSchemer, m_duvalinSchemer);
    // A right click reaches the trend page's content; the context-menu key the page itself.
    m_collectionMatches->watch(m_trendColorsPage->content(), m_trendColorsPage->content());
    m_collectionMatches->watch(m_trendColorsPage, m_trendColorsPage);
    m_collectionMatches->watch(m_myPalette, m_myPalette);
    m_collectionMatches->watch(m_myPaletteFull, m_myPaletteFull);
    connect(m_collectionMatches, &CollectionMatchesMenu::chipChosen, this,
            &MainWidget::capsureItemSelectedInteractively);
}

// The nearest-colour dialog; false when it is cancelled, or left for a match in another
// collection.
bool MainWidget::chooseNearChip(const QColor &color, const QVector<DB::ColorEntry> &chips,
                                DB::ColorEntry &chosen)
{
    SelectNearestColorDialog dialog(color, chips, this);
    dialog.setWindowModality(Qt::WindowModal);
    connect(&dialog, &SelectNearestColorDialog::insertChipInteractively, m_myPalette,
            &MyPaletteWidget::insertChip);
    m_collectionMatches->watch(&dialog, &dialog);
    connect(m_collectionMatches, &CollectionMatchesMenu::chipChosen, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.chosenChip();
    return true;
}

// Capture watch.

QString MainWidget::captureFile() const
{
    return m_captureWatch->file();
}

void MainWidget::resetCaptureWatch()
{
    m_captureWatch->rearm();
}

QFileSystemWatcher *MainWidget::captureWatcher() const
{
    return m_captureWatch->watcher();
}

void MainWidget::capsureDirectoryChanged(const QString &path)
{
    m_captureWatch->folderChanged(path);
}

void MainWidget::capsureFileChanged(const QString &path)
{
    m_captureWatch->fileChanged(path);
}

// Browsing widgets: the collection selector, the filters, the search strip and the tab bar.

void MainWidget::connectBrowsingWidgets()
{
    connect(m_collectionSelector, &CollectionSelectWidget::collectionSelectedInteractively, this,
            &MainWidget::collectionChangedInteractively);
    connect(this, &MainWidget::onCapsureFileChanged, m_collectionSelector,
            &CollectionSelectWidget::capsureFileChanged);
    connect(m_moodSelector, &MoodSelectWidget::moodFilterChangedInteractively, this,
            &MainWidget::moodFilterChangedInteractively);
    connect(m_moodSelector, &MoodSelectWidget::exteriorFilterChangedInteractively, this,
            &MainWidget::exteriorFilterChangedInteractively);
    connect(m_moodSelector, &MoodSelectWidget::showMtoChangedInteractively, this,
            &MainWidget::showMtoChangedInteractively);
    connect(m_searchWidget, &SearchWidget::roll, this, &MainWidget::rollCards);
    connect(m_searchWidget, &SearchWidget::searchForPhrase, this, &MainWidget::searchForPhrase);
    connect(m_searchWidget, &SearchWidget::searchForColor, this, &MainWidget::searchForColor);
    connect(m_searchWidget, &SearchWidget::chipChosen, this, &MainWidget::searchChipChosen);
    connect(m_tabBar, &TabBarWidget::tabPageSelected, this, &MainWidget::tabPageSelected);
    connect(m_collectionSelector, &CollectionSelectWidget::capsureItemSelectedInteractively, this,
            &MainWidget::capturedChipChosen);
    connect(m_cardRoller, &CardRollerWidget::colorArrivedInteractively, this,
            &MainWidget::colorArrivedInteractively);
}

// The loupe names the nearest chip of the collection on show; a click goes where a colour
// handed to the picker goes.
void MainWidget::createScreenPicker()
{
    m_screenPicker = new ScreenColorPicker(this, [this](const QColor &color) {
        QVector<ChipMatch> matches;
        nearestChips(currentCollection(), labValues(), labFromColor(color), 1, matches);
        return matches.value(0);
    });
    m_collectionSelector->setScreenAccess(m_screenPicker->access());
    connect(m_collectionSelector, &CollectionSelectWidget::screenPickRequested, m_screenPicker,
            &ScreenColorPicker::start);
    addWidgetShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_E),
                      [this] { m_screenPicker->start(); });
    connect(m_screenPicker, &ScreenColorPicker::colorPicked, this, &MainWidget::selectNearestColor);
}

QSize MainWidget::moodSelectorSize(const QUuid &collection) const
{
    if (!CollectionSettings::moodVisible(collection))
        return QSize();
    m_moodSelector->runLayout();
    return m_moodSelector->size();
}

void MainWidget::layoutBrowsingWidgets()
{
    m_collectionSelector->move(m_layout.collectionSelector.topLeft());
    m_moodSelector->setVisible(CollectionSettings::moodVisible(currentCollection()));
    m_moodSelector->move(m_layout.moodSelector.topLeft());
    m_searchWidget->move(m_layout.searchWidget.topLeft());
    m_searchWidget->setBackgroundImage(backgroundBehind(m_searchWidget, m_searchWidget->rect()));
    m_tabBar->setGeometry(m_layout.tabBar);
}

} // namespace Corvane

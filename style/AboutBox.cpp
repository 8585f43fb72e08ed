/*
 * Builds a fixed-size about dialog with no layout manager. The constructor makes every child,
 * sizes the labels to their text and the two buttons to one width, and resizeEvent then places
 * them all by hand from the margin and gap constants. All visible text and the logo are looked up
 * for the last-used collection of the user's settings store, so the dialog follows that
 * collection's language and theme.
 */
#include "AboutBox.h"

#include "InterfaceFonts.h"
#include "StateStore.h"
#include "ThemeResources.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTextEdit>

namespace Corvane {

namespace {

// The project's version, as CMake's project() gives it.
const QString kEngineVersion = QStringLiteral(TESSARY_VERSION);
// The dialog's fixed size in pixels; setFixedSize uses it and the screen centring below uses
// kWidth.
constexpr int kWidth = 680;
constexpr int kHeight = 480;
constexpr int kMargin = 16;
constexpr int kLineGap = 4;
// The horizontal gap between the logo's right edge and the column of text, buttons and licence
// box.
constexpr int kLogoGap = 32;
// Added to the wider button's natural width, so both buttons end up a little wider than their
// widest caption.
constexpr int kButtonExtraWidth = 6;
// The logo label's fixed size; kLogoPlaceholder is only the size passed along with the theme image
// lookup.
constexpr QSize kLogoSize(128, 48);
constexpr QSize kLogoPlaceholder(128, 64);
const QString kBackgroundStyle = QStringLiteral(
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0.5, y2:1, stop:0 rgba(238, "
    "238, 238, 255), stop:1 rgba(218, 218, 218, 255));");

// Keeps the base family but drops every other attribute of base, such as its style strategy, and
// never sets italic.
QFont fontAt(const QFont &base, int pointSizeChange, QFont::Weight weight)
{
    return QFont(base.family(), base.pointSize() + pointSizeChange, weight, false);
}

// One line of text, exactly as wide as the text.
void fitToText(QLabel *label)
{
    // The label needs an explicit size because no layout will size it; without this its text could
    // be clipped at its default width.
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

} // namespace

AboutBox::AboutBox(QWidget *parent, const QString &versionText)
    : QDialog(parent), m_versionText(versionText)
{
    // Read once, so every text and image of this dialog comes from the same collection even if the
    // setting changes while it is open.
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    // Each key is resolved against that one collection; the lambda captures it by reference, so it
    // is used only within the constructor.
    const auto text = [&collection](const char *key) {
        return DB::localeString(collection, QLatin1String(key));
    };
    setAttribute(Qt::WA_NativeWindow);
    setWindowTitle(text("aboutbox.caption"));
    setWindowIcon(pickerWindowIcon());
    // Keeps the close button and removes minimise, maximise and context-help buttons, which makes
    // no sense for a fixed-size box.
    setWindowFlags(
        (windowFlags() | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
        & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowContextHelpButtonHint));
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);

    // Size step 2 plus the dialog's own increase; this font is the base that the title derives its
    // larger bold font from.
    QFont dialogFont = normalFont(2);
    dialogFont.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality));
    setFont(dialogFont);

    m_background = new QWidget(this);
    m_background->setStyleSheet(kBackgroundStyle);

    m_logoLabel = new QLabel(this);
    m_logoLabel->setFrameShape(QFrame::NoFrame);
    m_logoLabel->setPixmap(QPixmap::fromImage(
        DB::themeImage(collection, QStringLiteral("image.about.logo"), kLogoPlaceholder)));
    m_logoLabel->setAlignment(Qt::AlignCenter);
    m_logoLabel->setFixedSize(kLogoSize);

    m_titleLabel = new QLabel(text("aboutbox.main"), this);
    m_titleLabel->setFont(fontAt(dialogFont, 2, QFont::Bold));
    m_copyrightLabel = new QLabel(text("aboutbox.copyright"), this);
    m_copyrightLabel->setFont(dialogFont);
    m_versionLabel = new QLabel(this);
    // The dialog's own size: a smaller line would be hard to read.
    m_versionLabel->setFont(dialogFont);
    // With no version text from the caller the line reads, e.g., "<version caption> 1.2.3
    // (64bit)"; with "Studio 5" it reads "Studio 5 (engine 1.2.3) (64bit)". The bit count is
    // QSysInfo::WordSize.
    m_versionLabel->setText(m_versionText.isEmpty()
                                ? QStringLiteral("%1 %2 (%3bit)")
                                      .arg(text("aboutbox.version"), kEngineVersion)
                                      .arg(QSysInfo::WordSize)
                                : QStringLiteral("%1 (engine %2) (%3bit)")
                                      .arg(m_versionText, kEngineVersion)
                                      .arg(QSysInfo::WordSize));
    // Must follow setFont and setText, since the width is measured from the label's current font
    // and text.
    for (QLabel *label : {m_titleLabel, m_copyrightLabel, m_versionLabel})
        fitToText(label);

    m_licenseText = new QTextEdit(this);
    m_licenseText->setHtml(text("license.copyright"));
    m_licenseText->setReadOnly(true);

    m_qtLicenseButton = new QPushButton(text("aboutbox.qt.license.button"), this);
    // Neither button takes Enter by focus; only the close button is the default, so Enter closes
    // the dialog.
    m_qtLicenseButton->setAutoDefault(false);
    m_qtLicenseButton->adjustSize();
    m_closeButton = new QPushButton(text("aboutbox.close.button"), this);
    m_closeButton->setAutoDefault(false);
    m_closeButton->setDefault(true);
    m_closeButton->adjustSize();
    // E.g. natural widths 90 and 70 give both buttons 96 pixels.
    const int buttonWidth
        = qMax(m_qtLicenseButton->width(), m_closeButton->width()) + kButtonExtraWidth;
    m_qtLicenseButton->resize(buttonWidth, m_qtLicenseButton->height());
    m_closeButton->resize(buttonWidth, m_closeButton->height());
    // The background was made first but must sit behind every later child, including the labels
    // and the text box.
    m_background->lower();

    // The size change this causes reaches resizeEvent, which does the first placement of the
    // children.
    setFixedSize(kWidth, kHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred across the primary screen's width, top edge at one third of its height: a 1920
        // by 1080 screen gives (620, 360).
        move((area.width() - kWidth) / 2, area.height() / 3);
    }
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_qtLicenseButton, &QPushButton::clicked, this, &AboutBox::onQtLicenseClicked);
}

// The version line as built in the constructor, for callers that need the exact text shown.
QString AboutBox::versionLine() const
{
    return m_versionLabel->text();
}

void AboutBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Placement needs the children; the background is made first, so its absence means none exist
    // yet.
    if (!m_background)
        return;
    m_background->setGeometry(rect());
    m_logoLabel->move(kMargin, kMargin);
    // The text column starts right of the logo: 128 + 32 = 160 pixels from the left.
    const int left = m_logoLabel->width() + kLogoGap;
    m_titleLabel->move(left, kMargin);
    m_copyrightLabel->move(left, m_titleLabel->height() + kMargin + kLineGap);
    // geometry().bottom() is the last pixel row, hence the + 1 before the line gap.
    m_versionLabel->move(left, m_copyrightLabel->geometry().bottom() + 1 + kLineGap);
    const int buttonHeight = m_qtLicenseButton->height();
    // Fills from below the version line to the right margin and down to one margin above the
    // buttons' row.
    m_licenseText->setGeometry(
        QRect(QPoint(left, m_versionLabel->geometry().bottom() + 1 + kLineGap),
              QPoint(width() - kMargin - 1, height() - buttonHeight - 2 * kMargin - 1)));
    m_qtLicenseButton->move(left, height() - buttonHeight - kMargin);
    m_closeButton->move(width() - m_closeButton->width() - kMargin,
                        height() - m_closeButton->height() - kMargin);
}

void AboutBox::onQtLicenseClicked()
{
    // Shows the Qt toolkit's own about box with its licence text.
    QApplication::aboutQt();
}

} // namespace Corvane

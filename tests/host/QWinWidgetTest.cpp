/*
 * Runs against a real X server using raw xcb calls on a second client connection. initTestCase
 * makes a foreign top-level window marked with this process's ID, which findHostWindow is then
 * expected to return. The tests embed a QWinWidget under it by window ID and check several things:
 * a modal dialog covers the host with one mapped input-only child; the dialog is centred on the
 * host; keyboard focus returns to the host afterwards; Tab hands focus between host and embedded
 * widgets; Qt's windows for the host go away with the embedder. m_connection and m_host are shared
 * by every test, so initTestCase must have run first, and all of it is skipped off the xcb
 * platform.
 */
#include "QWinWidgetTest.h"

#include "HostPlatform.h"
#include "QWinWidget.h"
#include "TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// The host's rectangle on the root window; a centred dialog must share its centre, (100 + 600 / 2,
// 80 + 400 / 2) = (400, 280).
constexpr QRect kHostGeometry(100, 80, 600, 400);

// xcb hands back each reply in memory the caller must free(), and this owner releases it on every
// return path; a null pointer means the request failed.
template<typename T> using Reply = std::unique_ptr<T, decltype(&free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // Passing 0 for only_if_exists creates the atom if the server does not know the name yet, so a
    // valid name always gives an atom unless the round trip fails.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The mapped input-only children of a window: what keeps the pointer away from it.
int inputCovers(xcb_connection_t *connection, xcb_window_t window)
{
    // The children are counted only when both input-only and viewable, so a cover that was
    // unmapped after a dialog closed counts as 0.
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &free);
    int covers = 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr),
            &free);
        if (attributes && attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY
            && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            ++covers;
    }
    return covers;
}

// VIEWABLE in X means the window and all its ancestors are mapped, so an unmapped or withdrawn
// host gives false.
bool isViewable(xcb_connection_t *connection, xcb_window_t window)
{
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t inputFocus(xcb_connection_t *connection)
{
    const Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &free);
    // Gives XCB_WINDOW_NONE when the reply is missing, which never equals a real host ID in the
    // comparisons.
    return focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
}

void focusWindow(xcb_connection_t *connection, xcb_window_t window)
{
    // With the parent as revert target, focus falls back to the parent if the window becomes
    // unviewable; the flush is needed because xcb only buffers requests, and an unsent request
    // would leave the following QTRY_COMPARE waiting until it times out.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

} // namespace

void QWinWidgetTest::initTestCase()
{
    // All helpers talk to the X server directly, so under any other platform plugin there is no
    // host to make.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    // A foreign host window, made the way a host application would make its main window.
    m_connection = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(m_connection));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_host = xcb_generate_id(m_connection);
    const uint32_t background[] = {screen->white_pixel};
    // An input-output child of the root with a white background: an ordinary top-level window,
    // like a host's main window.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_host, screen->root,
                      int16_t(kHostGeometry.x()), int16_t(kHostGeometry.y()),
                      uint16_t(kHostGeometry.width()), uint16_t(kHostGeometry.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      background);
    const uint32_t pid = uint32_t(getpid());
    // Marks the window as belonging to this process, as a host's own window would be;
    // findHostWindow is then expected to return it.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_host,
                        atom(m_connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_map_window(m_connection, m_host);
    xcb_flush(m_connection);
    // Mapping completes asynchronously on the server, so the lookup is retried until the window
    // shows up.
    QTRY_VERIFY(Corvane::findHostWindow() == m_host);
}

void QWinWidgetTest::cleanupTestCase()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void QWinWidgetTest::hostWindowIsFound()
{
    QCOMPARE(Corvane::findHostWindow(), WId(m_host));
}

void QWinWidgetTest::modalDialogDisablesHost()
{
    // The host has the focus before the pick, so there is a known window the embedder must hand
    // the focus back to.
    focusWindow(m_connection, m_host);
    QTRY_COMPARE(inputFocus(m_connection), m_host);

    QWinWidget embedder(m_host);
    QCOMPARE(embedder.parentWindow(), WId(m_host));
    embedder.showCentered();
    QDialog dialog(&embedder);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFixedSize(200, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The flag changes as soon as the dialog is shown, but the cover is an X window whose mapping
    // arrives later, hence the retrying check after it.
    QVERIFY(embedder.hostDisabled());
    QTRY_COMPARE(inputCovers(m_connection, m_host), 1);
    // Centred on the foreign host's rectangle, not on the screen.
    QCOMPARE(dialog.geometry().center(), kHostGeometry.center());

    dialog.hide();
    // Hiding undoes all three effects: the flag at once, then the cover unmapped and the focus
    // back on the host as the server catches up.
    QVERIFY(!embedder.hostDisabled());
    QTRY_COMPARE(inputCovers(m_connection, m_host), 0);
    QTRY_COMPARE(inputFocus(m_connection), m_host);
}

// The first show records the host as the focus to restore; after the focus moves to the root, a
// second show must leave that record alone, so closing the dialog returns focus to the host rather
// than the root.
void QWinWidgetTest::focusIsSavedOnce()
{
    focusWindow(m_connection, m_host);
    QTRY_COMPARE(inputFocus(m_connection), m_host);
    QWinWidget embedder(m_host);
    embedder.show();
    // The focus moves elsewhere; a second show must not take that as the one to restore.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    focusWindow(m_connection, screen->root);
    QTRY_COMPARE(inputFocus(m_connection), screen->root);
    embedder.show();

    QDialog dialog(&embedder);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.hide();
    QTRY_COMPARE(inputFocus(m_connection), m_host);
}

void QWinWidgetTest::qtHostWindowIsDisabled()
{
    // A host owned by Qt in this process: here disabling shows as QWidget::isEnabled rather than
    // as an X cover.
    QWidget host;
    host.setGeometry(50, 50, 500, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QWinWidget embedder(host.winId());
    embedder.showCentered();
    QDialog dialog(&embedder);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!host.isEnabled());
    dialog.hide();
    QVERIFY(host.isEnabled());
}

void QWinWidgetTest::tabPassesBetweenHostAndWidgets()
{
    focusWindow(m_connection, m_host);
    QTRY_COMPARE(inputFocus(m_connection), m_host);
    QWinWidget embedder(m_host);
    embedder.setGeometry(10, 10, 300, 100);
    auto *first = new QLineEdit(&embedder);
    auto *last = new QLineEdit(&embedder);
    // Moved 40 pixels down so the two line edits do not overlap; the creation order sets the Tab
    // chain, first then last.
    last->move(0, 40);
    embedder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&embedder));

    // The host hands the keyboard focus to the embedded window on Shift+Tab; the focus lands
    // on the last Tab-focusable widget.
    focusWindow(m_connection, xcb_window_t(embedder.winId()));
    // The embedder must be the active window before the focus event, or the focus widget would not
    // be set.
    QVERIFY(QTest::qWaitForWindowActive(&embedder));
    // Stands in for the FocusIn the host sends when it passes the focus on with Shift+Tab; the
    // Backtab reason makes the embedder pick the last widget in the chain.
    QFocusEvent backtab(QEvent::FocusIn, Qt::BacktabFocusReason);
    QCoreApplication::sendEvent(&embedder, &backtab);
    QCOMPARE(QApplication::focusWidget(), last);

    // Tab on the last widget hands the focus back to the host window.
    QTest::keyClick(last, Qt::Key_Tab);
    // Tab past the last widget leaves the embedder, and the X focus moves back to the host window.
    QTRY_COMPARE(inputFocus(m_connection), m_host);
    // Only needed to exist as the first Tab stop; Q_UNUSED silences the unused-variable warning.
    Q_UNUSED(first);
}

void QWinWidgetTest::hostStandInGoesWithTheWidget_data()
{
    // The dialog row checks that showing and hiding a modal dialog leaves no extra window behind
    // once the embedder goes.
    QTest::addColumn<bool>("withDialog");
    QTest::newRow("embedded widget only") << false;
    QTest::newRow("a modal dialog shown and hidden") << true;
}

// Every pick embeds a new widget: Qt's window for the host must not outlive it, and the
// host's own window must stay.
void QWinWidgetTest::hostStandInGoesWithTheWidget()
{
    QFETCH(bool, withDialog);
    // The window count before the embedder; the scoped block below must end with this same count.
    const qsizetype windowsBefore = QGuiApplication::allWindows().size();
    {
        QWinWidget embedder(m_host);
        embedder.showCentered();
        if (withDialog) {
            QDialog dialog(&embedder);
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.hide();
        }
        // The widget's own window and the host's.
        QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore + 2);
    }
    // Leaving the block destroyed the embedder, and with it the window Qt made to stand for the
    // host.
    QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore);
    // The foreign host window itself is untouched and still found, so the next pick can embed
    // under it again.
    QVERIFY(isViewable(m_connection, m_host));
    QCOMPARE(Corvane::findHostWindow(), WId(m_host));
}

TESSARY_REGISTER_TEST(QWinWidgetTest);

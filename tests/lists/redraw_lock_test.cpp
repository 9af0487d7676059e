// The redraw lock's rules: one window at a time, refusal without effect, a release that
// names no window, and a locked window that goes away; what it does to painting: nothing
// of a locked window is painted, and the release paints what changed meanwhile and nothing
// else; and the locker that holds it for a scope.
#include "lists/redraw_lock.h"

#include "platform/steps.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kelamor {
namespace {

// A widget that counts the paint events it gets.
class CountedWidget : public QWidget {
  public:
    using QWidget::QWidget;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
};

// A shown window with two children side by side, every paint counted.
class ShownWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(200, 100);
        left.setGeometry(0, 0, 100, 100);
        right.setGeometry(100, 0, 100, 100);
        // Opaque, so that repainting one asks nothing of the window behind it.
        left.setAttribute(Qt::WA_OpaquePaintEvent);
        right.setAttribute(Qt::WA_OpaquePaintEvent);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        paintPending();
        resetCounts();
    }

    // Lets the event loop paint whatever is pending.
    static void paintPending() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    void resetCounts() { window.paints = left.paints = right.paints = 0; }

    CountedWidget window;
    CountedWidget left{&window};
    CountedWidget right{&window};
};

TEST_F(ShownWindow, LocksOneWindowAtATime) {
    RedrawLock lock;
    CountedWidget other;

    ASSERT_TRUE(lock.request(window));
    EXPECT_EQ(lock.lockedWindow(), &window);
    EXPECT_TRUE(lock.holds(window));
    EXPECT_TRUE(lock.holds(left));
    EXPECT_FALSE(lock.holds(other));

    // Refused without effect, for another window and for the same one.
    EXPECT_FALSE(lock.request(other));
    EXPECT_FALSE(lock.request(window));
    EXPECT_EQ(lock.lockedWindow(), &window);

    // One release ends the lock, whoever asked for it.
    lock.release();
    EXPECT_EQ(lock.lockedWindow(), nullptr);
    EXPECT_FALSE(lock.holds(left));
    EXPECT_TRUE(lock.request(other));
    EXPECT_EQ(lock.lockedWindow(), &other);
    lock.release();
}

TEST_F(ShownWindow, NothingIsPaintedWhileLockedAndTheReleasePaintsWhatChanged) {
    RedrawLock lock;
    ASSERT_TRUE(lock.request(left));
    // A request for a repaint now, and one for later: neither paints under the lock,
    // not even with the event loop running.
    left.repaint();
    left.update();
    paintPending();
    EXPECT_EQ(left.paints, 0);
    EXPECT_EQ(right.paints, 0);
    EXPECT_EQ(window.paints, 0);

    lock.release();
    paintPending();
    EXPECT_EQ(left.paints, 1);
    // Nothing changed there: the release leaves it alone.
    EXPECT_EQ(right.paints, 0);
    EXPECT_EQ(window.paints, 0);
}

TEST_F(ShownWindow, TheReleaseOfAControlsLockEndsTheWindowsLock) {
    // As the sort does inside a lookup: its request is refused, its release ends the
    // lookup's lock, and from then on changes are painted as they come.
    RedrawLock lock;
    ASSERT_TRUE(lock.request(window));
    right.update();
    EXPECT_FALSE(lock.request(left));
    lock.release();
    left.repaint();  // painted at once, with the lock gone
    EXPECT_EQ(left.paints, 1);
    paintPending();
    EXPECT_EQ(right.paints, 1);
    lock.release();  // nothing locked: no effect
    paintPending();
    EXPECT_EQ(left.paints, 1);
    EXPECT_EQ(right.paints, 1);
    EXPECT_EQ(window.paints, 0);
}

TEST_F(ShownWindow, ReleaseWithNothingLockedDoesNothing) {
    RedrawLock lock;
    window.setUpdatesEnabled(false);  // someone else's doing, not the lock's
    lock.release();
    EXPECT_FALSE(window.updatesEnabled());
    EXPECT_EQ(lock.lockedWindow(), nullptr);
    window.setUpdatesEnabled(true);
    paintPending();
}

TEST(RedrawLock, AWindowThatGoesAwayHoldsNoLock) {
    RedrawLock lock;
    auto window = std::make_unique<QWidget>();
    ASSERT_TRUE(lock.request(*window));
    window.reset();
    EXPECT_EQ(lock.lockedWindow(), nullptr);
    lock.release();  // nothing to touch

    QWidget next;
    EXPECT_TRUE(lock.request(next));
    EXPECT_EQ(lock.lockedWindow(), &next);
}

TEST_F(ShownWindow, EndsItsLockWhenItGoes) {
    {
        RedrawLock lock;
        ASSERT_TRUE(lock.request(window));
        left.update();
    }
    paintPending();
    EXPECT_EQ(left.paints, 1);
    EXPECT_EQ(right.paints, 0);
}

TEST(RedrawLocker, RequestsInTurnAndReleasesOnEveryWayOut) {
    RedrawLock lock;
    QWidget window;
    QWidget control(&window);
    const auto lockedRun = [&](bool leaveEarly) {
        const RedrawLocker locked(lock, window, control);
        // The control's request is refused: the window holds the lock.
        EXPECT_EQ(lock.lockedWindow(), &window);
        EXPECT_TRUE(lock.holds(window));
        if (leaveEarly) {
            return;
        }
        fail("a step that fails under the lock");
    };

    lockedRun(true);
    EXPECT_EQ(lock.lockedWindow(), nullptr);
    EXPECT_FALSE(lock.holds(window));
    EXPECT_FALSE(step([&] { lockedRun(false); }));
    EXPECT_EQ(lock.lockedWindow(), nullptr);
    EXPECT_FALSE(lock.holds(window));
}

TEST(RedrawLocker, ARefusedLockerStillEndsTheLockThatIsHeld) {
    RedrawLock lock;
    QWidget window;
    QWidget list;
    ASSERT_TRUE(lock.request(window));
    {
        const RedrawLocker locked(lock, list);
        EXPECT_EQ(lock.lockedWindow(), &window);
        EXPECT_FALSE(lock.holds(list));
    }
    EXPECT_EQ(lock.lockedWindow(), nullptr);
    EXPECT_FALSE(lock.holds(window));
}

}  // namespace
}  // namespace kelamor

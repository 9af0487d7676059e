// The redraw lock's rules: one window at a time, refusal without effect, a release that
// names no window and ends whatever lock is held, and a locked window that goes away; and
// the locker that holds it for a scope.
#include "lists/redraw_lock.h"

#include "platform/steps.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kelamor {
namespace {

TEST(RedrawLock, LocksOneWindowAtATime) {
    RedrawLock lock;
    QWidget window;
    QWidget left(&window);
    QWidget other;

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

TEST(RedrawLock, ReleaseWithNothingLockedDoesNothing) {
    RedrawLock lock;
    QWidget window;
    window.setUpdatesEnabled(false);  // someone else's doing, not the lock's
    lock.release();
    EXPECT_FALSE(window.updatesEnabled());
    EXPECT_EQ(lock.lockedWindow(), nullptr);
    EXPECT_TRUE(lock.request(window));
    lock.release();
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

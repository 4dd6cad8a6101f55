#pragma once

class QWidget;

// The window's thread is about to block on a call that may take seconds. While
// an object of this class lives, the pointer shows the wait cursor; when it
// goes, every click and key press that queued up meanwhile is dropped rather
// than replayed, so impatient clicks start nothing once the window answers again.
//
// What is not input still goes through at that point, a screen reader's
// "press" on a button among it, while the handler that waits is still on the
// stack. A widget that handler belongs to must not be deleted under it: see
// release_after_handler().
class BlockingWait {
public:
    BlockingWait();
    ~BlockingWait();
    BlockingWait(const BlockingWait&) = delete;
    BlockingWait& operator=(const BlockingWait&) = delete;

    // Whether a wait is under way, the events let through at its end included.
    static bool running();
    // For a widget given up while a wait runs: it is released once the
    // outermost waiting handler has returned to the event loop, not before.
    static void release_after_handler(QWidget* widget);
};

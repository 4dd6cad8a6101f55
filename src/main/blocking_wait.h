#pragma once

class QWidget;

// The window's thread is about to block on a call that may take seconds (a
// weather lookup): the one place that decides what happens to everything that
// arrives meanwhile.
//
// While an object of this class lives, the pointer shows the wait cursor; where
// a screen reader listens, it is first answered for a moment, so that it can
// speak what was announced as the wait began. When
// it goes, what queued up meanwhile is taken in: every click and key press is
// dropped rather than replayed, so impatient clicks start nothing once the
// window answers again; what is not input goes through, a screen reader's
// "press" on a section button among it. Such a press is carried out then,
// after the lookup, and the section it chose is the one that stays:
//  - It is taken in once `waiting` (the widget whose handler waits) is on
//    screen: at once when it already is (a search), or when it comes on screen
//    (a panel that looks up while it is built), so that the panel the press
//    asked for replaces it rather than the other way round.
//  - Whatever it replaces is released through release(), which keeps a widget
//    alive until the handler that waits, and may belong to it, has returned.
class BlockingWait {
public:
    explicit BlockingWait(QWidget* waiting);
    ~BlockingWait();
    BlockingWait(const BlockingWait&) = delete;
    BlockingWait& operator=(const BlockingWait&) = delete;

    // Releases a widget that is no longer on show, with everything inside it:
    // at once, or, while what queued up during a wait is being taken in, hidden
    // now and released once the handler that waited has returned to the event
    // loop, not before.
    static void release(QWidget* widget);

private:
    QWidget* waiting_;
};

#pragma once

#include <QString>

#include <memory>

class TForm1;
class TMyLabel;

// The exam (three checks that say right or wrong, then the window closes),
// or practice (window/Practice.*), chosen by the command line.
enum class ExerciseMode { Exam, Practice };

// What differs between the modes of the one exercise. The window runs the
// exercise and asks its mode at these points only, never a mode by name.
class Mode {
public:
    virtual ~Mode() = default;

    // The window's title.
    virtual QString title() const = 0;
    // The end of "Go", once the marking has started and the exercise holds
    // the solution (and for Moore the state labels).
    virtual void markingStarted() = 0;
    // "OK".
    virtual void check() = 0;
    // A click on a state label (or a decoy).
    virtual void labelClick(TMyLabel* label) = 0;
    // Whether the exercise is over while the window stays.
    virtual bool isOver() const = 0;
    // Whether the window may close now (Escape, EXIT, the window manager):
    // the mode may ask the student first.
    virtual bool mayClose() = 0;
    // The window's content (selector, panels) has just been built for this
    // exercise.
    virtual void contentCreated() { }
};

// The mode the command line chose, for the window.
std::unique_ptr<Mode> CreateMode(ExerciseMode mode, TForm1* form);

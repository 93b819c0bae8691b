#pragma once

#include <set>

class QObject;

namespace testsupport {

// The answer key of one fragment as the course states it, written here
// independently of the program's catalogue so that the tests can judge it:
// the answer lines, the other clickable lines, and no click on any other
// line. A fragment's upper and lower twins share their key.
struct FragmentKey {
    std::set<int> answers;
    std::set<int> others;

    bool isAnswer(int line) const { return answers.count(line) != 0; }
    bool isClickable(int line) const { return isAnswer(line) || others.count(line) != 0; }
};

// The key of fragment digit, 0..9.
const FragmentKey& AnswerKey(int digit);

// The end frame's only line, an answer line in every variant.
inline constexpr int kEndAnswerLine = 1;

// The number n of a line named "PaintLinkn".
int LineNumber(const QObject* line);

} // namespace testsupport
